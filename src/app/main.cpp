#include "core/apppaths.h"
#include "core/programicon.h"
#include "ui/mainwindow.h"
#include "ui/program.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The name gives the user's data folder (~/.local/share/zorbelin); the desktop entry's name
    // lets the desktop match the windows to it.
    QApplication::setApplicationName(QStringLiteral("zorbelin"));
    QGuiApplication::setDesktopFileName(ProgramIcon::name());
    QApplication::setWindowIcon(ProgramIcon::icon());

    Program program(AppPaths::forRunningProgram());
    program.mainWindow()->show();
    return app.exec();
}
