#include "core/apppaths.h"
#include "ui/mainunit.h"
#include "ui/program.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zorbelin"));

    const std::unique_ptr<TForm1> form1 = createWindows(AppPaths::forRunningProgram());
    form1->show();
    return app.exec();
}
