#include "core/apppaths.h"
#include "ui/mainwindow.h"
#include "ui/program.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zorbelin"));

    Program program(AppPaths::forRunningProgram());
    program.mainWindow()->show();
    return app.exec();
}
