#include "core/apppaths.h"
#include "core/interfacetexts.h"
#include "core/programicon.h"
#include "ui/application.h"
#include "ui/mainwindow.h"
#include "ui/program.h"

#include <QIcon>

int main(int argc, char *argv[])
{
    Application app(argc, argv);
    // The name gives the user's data folder (~/.local/share/zorbelin); the desktop entry's name
    // lets the desktop match the windows to it.
    QApplication::setApplicationName(QStringLiteral("zorbelin"));
    QGuiApplication::setDesktopFileName(ProgramIcon::name());
    QApplication::setWindowIcon(ProgramIcon::icon());

    Program program(AppPaths::forRunningProgram());
    app.setTexts([&program]() -> const Texts & { return program.texts().current(); });
    program.mainWindow()->show();
    const int status = app.exec();
    // The program's windows go before the application: what they send on their way out is told,
    // should it fail, in the built-in texts.
    app.setTexts({});
    return status;
}
