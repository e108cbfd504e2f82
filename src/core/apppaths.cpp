#include "apppaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

AppPaths AppPaths::forProgram(const QString &programFile, const QString &appData, const QString &configDir)
{
    const QFileInfo program(programFile);
    AppPaths paths;
    paths.exeDir = QDir::cleanPath(program.absolutePath());
    paths.exeBase = program.completeBaseName();
    const QDir dir(paths.exeDir);
    paths.wordFile = dir.filePath(paths.exeBase + QStringLiteral(".xml"));
    paths.resourceFile = dir.filePath(paths.exeBase + QStringLiteral(" Resources.xml"));
    paths.pictureDir = dir.filePath(QStringLiteral("plaatjes")) + QLatin1Char('/');
    const QString settingsDir = appData.isEmpty() ? configDir : appData;
    paths.settingsFile =
        QDir::cleanPath(QDir(settingsDir).absoluteFilePath(paths.exeBase + QStringLiteral(".xml")));
    return paths;
}

AppPaths AppPaths::forRunningProgram()
{
    return forProgram(QCoreApplication::applicationFilePath(), qEnvironmentVariable("APPDATA"),
                      QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}
