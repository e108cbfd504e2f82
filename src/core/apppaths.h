#pragma once

#include <QString>

// Where the program's files live. Everything that needs a file location gets it from here, so a test
// can point the whole program at a temporary folder.
struct AppPaths
{
    QString exeDir;       // folder of the running program, without a trailing separator
    QString exeBase;      // the program's file name without its extension ("zorbelin")
    QString wordFile;     // {exe dir}/{exe base}.xml
    QString resourceFile; // {exe dir}/{exe base} Resources.xml
    QString settingsFile; // {APPDATA}/{exe base}.xml, or the user's config folder when APPDATA is unset
    QString pictureDir;   // {exe dir}/plaatjes/, with the trailing separator

    // Locations for a program file at programFile. appData is the value of APPDATA; when it is
    // empty the settings file goes into configDir instead (never into the working directory, where
    // it would land wherever the program happened to be started).
    static AppPaths forProgram(const QString &programFile, const QString &appData, const QString &configDir);

    // Locations for the running program: its own path, the APPDATA variable and the XDG config folder.
    static AppPaths forRunningProgram();
};
