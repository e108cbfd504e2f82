// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/apppaths.h"
#include "core/interfacetexts.h"
#include "core/programicon.h"
#include "core/singleinstance.h"
#include "ui/application.h"
#include "ui/mainwindow.h"
#include "ui/program.h"

#include <QIcon>

int main(int argc, char *argv[])
{
    // The token a Wayland launcher gives this start to take the focus with, before Qt's plugin uses
    // it up: a second start hands it to the running copy.
    const QString activationToken = qEnvironmentVariable("XDG_ACTIVATION_TOKEN");
    Application app(argc, argv);
    // The name gives the user's data folder (~/.local/share/zorbelin); the desktop entry's name
    // lets the desktop match the windows to it.
    QApplication::setApplicationName(QStringLiteral("zorbelin"));
    QGuiApplication::setDesktopFileName(ProgramIcon::name());

    // One copy runs on the same files: a second start brings it to the front and ends, before it
    // reads or writes any of them and before it shows a window.
    const AppPaths paths = AppPaths::forRunningProgram();
    SingleInstance instance(SingleInstance::serverNameForThisUser(paths));
    if (instance.claim(activationToken) == SingleInstance::Role::Second) {
        return 0;
    }
    if (!instance.problem().isEmpty()) {
        qWarning("A second start cannot reach this copy and would open another one: %s",
                 qPrintable(instance.problem()));
    }

    QApplication::setWindowIcon(ProgramIcon::icon());
    Program program(paths);
    QObject::connect(&instance, &SingleInstance::activationRequested, &program, &Program::comeToFront);
    app.setTexts([&program]() -> const Texts & { return program.texts().current(); });
    // The window shows in the language and at the size the settings choose; the word data file is
    // read as soon as it is shown.
    program.showMainWindow();
    const int status = app.exec();
    // Closing has saved the files: a start from now on opens the program anew.
    instance.release();
    // The program's windows go before the application: what they send on their way out is told,
    // should it fail, in the built-in texts.
    app.setTexts({});
    return status;
}
