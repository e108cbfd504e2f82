// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QFont>

// How the parts of a flashed word are marked: its sound groups (klankgroepen) and its syllables
// (lettergrepen). Where both colour a letter, the syllable's colour is its own and a sound group's
// colour goes over it.
struct ReadingLook
{
    enum class Groups
    {
        Off,
        // Each sound group of more than one letter in the group colour.
        LongInColour,
        // Every second sound group of the word in the group colour, the others as the syllable has them.
        Alternating,
    };
    enum class Syllables
    {
        Off,
        Gap,         // a small gap between the syllables
        Dot,         // a middle dot between them, in the syllable colour
        Alternating, // every second syllable in the syllable colour
    };

    Groups groups = Groups::Off;
    QColor groupColour;
    Syllables syllables = Syllables::Off;
    QColor syllableColour;

    bool isOff() const { return groups == Groups::Off && syllables == Syllables::Off; }
    bool operator==(const ReadingLook &other) const
    {
        return groups == other.groups && syllables == other.syllables && groupColour == other.groupColour &&
               syllableColour == other.syllableColour;
    }
    bool operator!=(const ReadingLook &other) const { return !(*this == other); }
};

// How a flashed word looks: its font, its colour, the colour of the area behind it, and how its
// sound groups and syllables are marked.
struct WordLook
{
    QFont font;
    QColor colour;
    QColor background;
    ReadingLook reading;
};
