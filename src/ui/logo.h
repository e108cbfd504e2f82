// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPixmap>

// The program's logo, 144 x 64 pixels, drawn by the program itself.
QPixmap makeLogo();
