#pragma once

#include <QDomElement>
#include <QString>

#include <array>

// The current level and list with their words. A null element means "none".
struct TInstellingen
{
    static constexpr int MaxWords = 1000;

    QDomElement xNivo;
    QString nNaam;
    QDomElement xLijst;
    QString lNaam;
    QString lSoort;
    // Slots 1 to iw hold the words of the current list; slot 0 is never used and slots above iw may
    // still hold words of an earlier list.
    std::array<QString, MaxWords + 1> woorden;
    qint32 iw = 0;
    qint32 hw = 0;
};
