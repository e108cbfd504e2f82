// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// Where the program's files live. Everything that needs a file location gets it from here, so a test
// can point the whole program at a temporary folder.
//
// A program whose own folder holds its word data file is a portable copy (on a USB stick, or in a
// build folder): its word lists, texts and pictures live beside it. An installed program keeps them
// in the user's data folder, where they are placed from the shared folder that came with the
// program (share/zorbelin) on the first start; its reward pictures come from the user's picture
// folder and from the shared one. The settings file is in the same place either way.
struct AppPaths
{
    QString exeDir;       // folder of the running program, without a trailing separator
    QString exeBase;      // the program's file name without its extension ("zorbelin")
    QString dataDir;      // folder of the word lists and texts: the program's folder, or the user's
    QString wordFile;     // {data dir}/{exe base}.xml
    QString resourceFile; // {data dir}/{exe base} Resources.xml
    QString settingsFile; // {APPDATA}/{exe base}.xml, or the user's config folder when APPDATA is unset
    QString pictureDir;   // {data dir}/plaatjes/, with the trailing separator
    QString practiceLog;  // {user's data folder}/oefenlog.csv: the log of marked trainings
    QString sharedDir;    // an installed program's shared folder; empty when there is none
    bool installed = false;
    // The folders the reward pictures come from: the user's, then the shared one.
    QStringList pictureDirs() const;
    // The word data file and resource file that come with an installed program; empty when there is
    // no shared folder.
    QString sharedWordFile() const;
    QString sharedResourceFile() const;
    // The tables of sound groups a word is split by, in the order they are tried: the one beside
    // the word lists (which a teacher may change), then the shared one of an installed program.
    QStringList soundGroupFiles() const;

    // Locations of a portable copy at programFile. appData is the value of APPDATA; when it is empty
    // the settings file goes into configDir instead (never into the working directory, where it
    // would land wherever the program happened to be started). The practice log goes into
    // userDataDir, or beside the program when that is empty.
    static AppPaths forProgram(const QString &programFile, const QString &appData, const QString &configDir,
                               const QString &userDataDir = QString());

    // Locations of an installed program: its files in userDataDir, its shared content in sharedDir.
    static AppPaths forInstalledProgram(const QString &programFile, const QString &userDataDir,
                                        const QString &sharedDir, const QString &appData,
                                        const QString &configDir);

    // A portable copy when the program's folder holds its word data file; otherwise installed, with
    // the first of sharedCandidates that exists as its shared folder (when none exists the user's
    // files are still used, and there is nothing to place them from).
    static AppPaths locate(const QString &programFile, const QString &userDataDir,
                           const QStringList &sharedCandidates, const QString &appData,
                           const QString &configDir);

    // Locations for the running program: its own path, the user's data folder, the shared folder
    // beside the program ({exe dir}/../share/{exe base}) or in the system's data folders, the APPDATA
    // variable and the XDG config folder.
    static AppPaths forRunningProgram();
};
