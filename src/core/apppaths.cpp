// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "apppaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// The word data file and the settings file both get their name here, such as "zorbelin.xml"; only
// their folders keep them apart.
QString wordFileName(const QString &exeBase)
{
    return exeBase + QStringLiteral(".xml");
}

QString resourceFileName(const QString &exeBase)
{
    return exeBase + QStringLiteral(" Resources.xml");
}

// QDir::filePath adds no separator at the end, so it is appended here: "/data" gives
// "/data/plaatjes/".
QString pictureFolder(const QString &dir)
{
    return QDir(dir).filePath(QStringLiteral("plaatjes")) + QLatin1Char('/');
}

// The part that the portable and installed layouts share. It works on path text alone and neither
// creates nor checks a file. An empty dataDir stands for the program's own folder; sharedDir and
// installed keep their defaults, for the caller to set.
AppPaths withDataIn(const QString &programFile, const QString &dataDir, const QString &appData,
                    const QString &configDir)
{
    const QFileInfo program(programFile);
    AppPaths paths;
    paths.exeDir = QDir::cleanPath(program.absolutePath());
    // Only the last suffix goes: "zorbelin.exe" gives "zorbelin", but a program renamed
    // "zorbelin-2.0" gives "zorbelin-2", and the names of its word, resource and settings files
    // change with it.
    paths.exeBase = program.completeBaseName();
    // The empty case is tested first because QDir takes an empty path for the working directory.
    paths.dataDir = QDir::cleanPath(dataDir.isEmpty() ? paths.exeDir : QDir(dataDir).absolutePath());
    const QDir dir(paths.dataDir);
    paths.wordFile = dir.filePath(wordFileName(paths.exeBase));
    paths.resourceFile = dir.filePath(resourceFileName(paths.exeBase));
    paths.pictureDir = pictureFolder(paths.dataDir);
    const QString settingsDir = appData.isEmpty() ? configDir : appData;
    paths.settingsFile = QDir::cleanPath(QDir(settingsDir).absoluteFilePath(wordFileName(paths.exeBase)));
    paths.practiceLog = dir.filePath(QStringLiteral("oefenlog.csv"));
    return paths;
}

} // namespace

QStringList AppPaths::pictureDirs() const
{
    QStringList dirs{pictureDir};
    if (!sharedDir.isEmpty()) {
        dirs.append(pictureFolder(sharedDir));
    }
    return dirs;
}

QString AppPaths::sharedWordFile() const
{
    // Without the test for an empty folder, QDir would give a path relative to the working
    // directory, which could name an unrelated file.
    return sharedDir.isEmpty() ? QString() : QDir(sharedDir).filePath(wordFileName(exeBase));
}

QString AppPaths::sharedResourceFile() const
{
    return sharedDir.isEmpty() ? QString() : QDir(sharedDir).filePath(resourceFileName(exeBase));
}

// The paths are given without a look at whether the files exist; a portable copy, having no shared
// folder, gets just one.
QStringList AppPaths::soundGroupFiles() const
{
    const QString name = QStringLiteral("klankgroepen.txt");
    QStringList files{QDir(dataDir).filePath(name)};
    if (!sharedDir.isEmpty()) {
        files.append(QDir(sharedDir).filePath(name));
    }
    return files;
}

AppPaths AppPaths::forProgram(const QString &programFile, const QString &appData, const QString &configDir,
                              const QString &userDataDir)
{
    // The empty data folder selects the program's own; userDataDir then moves nothing but the
    // practice log.
    AppPaths paths = withDataIn(programFile, QString(), appData, configDir);
    if (!userDataDir.isEmpty()) {
        paths.practiceLog =
            QDir::cleanPath(QDir(userDataDir).absoluteFilePath(QStringLiteral("oefenlog.csv")));
    }
    return paths;
}

AppPaths AppPaths::forInstalledProgram(const QString &programFile, const QString &userDataDir,
                                       const QString &sharedDir, const QString &appData,
                                       const QString &configDir)
{
    AppPaths paths = withDataIn(programFile, userDataDir, appData, configDir);
    paths.installed = true;
    if (!sharedDir.isEmpty()) {
        paths.sharedDir = QDir::cleanPath(QDir(sharedDir).absolutePath());
    }
    return paths;
}

AppPaths AppPaths::locate(const QString &programFile, const QString &userDataDir,
                          const QStringList &sharedCandidates, const QString &appData,
                          const QString &configDir)
{
    // Made absolute and cleaned in the same way as each candidate below, since the two are
    // compared as text.
    const QString userDir = QDir::cleanPath(QDir(userDataDir).absolutePath());
    const AppPaths portable = forProgram(programFile, appData, configDir, userDir);
    // The word data file alone decides: deleting it from a portable copy turns the next start into
    // an installed one, with its files in userDir.
    if (QFileInfo(portable.wordFile).isFile()) {
        return portable;
    }
    QString shared;
    for (const QString &candidate : sharedCandidates) {
        const QString dir = QDir::cleanPath(QDir(candidate).absolutePath());
        // The user's own folder is never the shared one, even when a data path lists both.
        if (dir != userDir && QFileInfo(dir).isDir()) {
            shared = dir;
            break;
        }
    }
    return forInstalledProgram(programFile, userDir, shared, appData, configDir);
}

// Needs the application object, for the program's path, and the application name set before it,
// since AppDataLocation is built from that name.
AppPaths AppPaths::forRunningProgram()
{
    const QString program = QCoreApplication::applicationFilePath();
    const QFileInfo info(program);
    // The folder beside the program comes first, so a copy under /opt/zorbelin/bin finds its own
    // share folder before one in the system's data folders.
    QStringList shared{
        QDir(info.absolutePath()).filePath(QStringLiteral("../share/") + info.completeBaseName())};
    for (const QString &dir : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        shared.append(QDir(dir).filePath(info.completeBaseName()));
    }
    return locate(program, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation), shared,
                  qEnvironmentVariable("APPDATA"),
                  QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}
