#pragma once

#include <QString>

// The stored settings: what the settings file keeps between runs.
struct TStore
{
    QString sLanguage;          // id of the interface language; empty for the built-in texts
    QString sFile;              // full path of the settings file
    qint32 iSpeed = 0;          // kept for the file's sake; the speed in force is sbSnelheid's position
    qint32 iSize = 0;           // kept for the file's sake; the size in force is sbGrootte's position
    QString sFont;              // kept for the file's sake; the font in force is cbFonts' selection
    qint32 iMove = 0;           // motion to select whenever cbTonen is refilled
    quint32 cVoor = 0;          // word colour, 0x00BBGGRR
    quint32 cAchter = 0xC0C0C0; // background colour, silver
};
