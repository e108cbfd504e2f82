#pragma once

#include <QPixmap>

// The program's logo, 144 x 64 pixels, drawn by the program itself.
QPixmap makeLogo();
