// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>

// Icons drawn with a painter at whatever size and pixel density they are shown, so they are sharp
// on every screen and at every scale factor: no picture files to ship and none to blur.
namespace DrawnIcon {

// Four corners pointing outwards: full screen.
QIcon fullScreen();
// A triangle pointing left or right: the previous and the next word.
QIcon previous();
QIcon next();
// A green tick and a red cross: the word read well, and missed.
QIcon tick();
QIcon cross();
// A magnifying glass: finding words.
QIcon magnifier();
// A loudspeaker with two waves: saying the word.
QIcon speaker();

} // namespace DrawnIcon
