// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// makeicon: writes the program's icon as the files of the hicolor icon theme.
//
//   makeicon <folder> <size>...
//
// writes <folder>/scalable/apps/<name>.svg and <folder>/<n>x<n>/apps/<name>.png for each size n
// given (the sizes menus and panels ask for). The build runs it; the install puts <folder> under
// share/icons/hicolor.
//
//   makeicon --pixels <folder> <size>...
//
// writes <folder>/<n>.pixels for each size instead: the pictures the program builds in as its
// windows' icon.

#include "core/programicon.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

#include <cstdio>

namespace {

bool writeSvg(const QString &path)
{
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(QSize(128, 128));
    svg.setViewBox(QRect(0, 0, 128, 128));
    svg.setTitle(QStringLiteral("Zorbelin"));
    QPainter painter;
    if (!painter.begin(&svg)) {
        return false;
    }
    ProgramIcon::paint(painter, QRectF(0, 0, 128, 128));
    return painter.end();
}

// The icon's pixels as the program holds them: size x size pixels of premultiplied red, green, blue
// and alpha bytes, in the file <size>.pixels, which the program reads without an image format.
bool writePixels(const QDir &folder, int size)
{
    const QString path = folder.filePath(QStringLiteral("%1.pixels").arg(size));
    const QImage pixels = ProgramIcon::image(size).convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    QSaveFile out(path);
    const auto bytes = reinterpret_cast<const char *>(pixels.constBits());
    if (!QDir().mkpath(folder.path()) || !out.open(QIODevice::WriteOnly) ||
        out.write(bytes, pixels.sizeInBytes()) != pixels.sizeInBytes() || !out.flush() || !out.commit()) {
        std::fprintf(stderr, "makeicon: cannot write %s: %s\n", qPrintable(path),
                     qPrintable(out.errorString()));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    // The word on the icon is drawn as outlines, which needs the fonts but no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    const bool pixelsOnly = arguments.size() > 1 && arguments.at(1) == QLatin1String("--pixels");
    if (pixelsOnly) {
        arguments.removeAt(1);
    }
    QList<int> sizes;
    for (const QString &argument : arguments.mid(2)) {
        bool ok = false;
        const int size = argument.toInt(&ok);
        if (!ok || size < 1 || size > 1024) {
            sizes.clear();
            break;
        }
        sizes.append(size);
    }
    if (arguments.size() < 3 || sizes.isEmpty()) {
        std::fprintf(stderr, "usage: makeicon [--pixels] <folder> <size>...\n");
        return 2;
    }
    const QDir folder(arguments.at(1));
    const QString file = ProgramIcon::name();
    if (pixelsOnly) {
        for (const int size : sizes) {
            if (!writePixels(folder, size)) {
                return 1;
            }
        }
        return 0;
    }

    const QString scalable = folder.filePath(QStringLiteral("scalable/apps"));
    if (!QDir().mkpath(scalable) || !writeSvg(QDir(scalable).filePath(file + QStringLiteral(".svg")))) {
        std::fprintf(stderr, "makeicon: cannot write the scalable icon in %s\n", qPrintable(scalable));
        return 1;
    }
    for (const int size : sizes) {
        const QString dir = folder.filePath(QStringLiteral("%1x%1/apps").arg(size));
        const QString path = QDir(dir).filePath(file + QStringLiteral(".png"));
        if (!QDir().mkpath(dir) || !ProgramIcon::image(size).save(path)) {
            std::fprintf(stderr, "makeicon: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
