// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// Reads a reward picture from a file, chosen by the file's extension in any letter case: bmp,
// jpg, jpeg, ico, tif, tiff, png, gif and webp through Qt's image readers, and the Windows
// metafiles wmf and emf through an outside converter to SVG.
//
// A picture fills the box it is shown in as far as its shape allows: a large one is decoded scaled
// down to it, a small one is enlarged smoothly (a metafile is drawn at that size), so a reward
// picture fills a full screen at a whiteboard as well as a small window.
//
// Pictures come from a folder anyone can drop files into, so reading is careful: only regular
// files are opened; a picture is decoded scaled down to the box it is shown in, so a camera photo
// of tens of megapixels fits in Qt's allocation limit; a file that claims a huge size it cannot
// hold (a decompression bomb) is refused before decoding; and the metafile converters, old
// parsers that are not memory-safe, run as separate processes with a time and memory limit,
// never inside the program.
class PictureLoader
{
public:
    // The picture at `path`, scaled with its proportions kept to fill `box` as far as its shape
    // allows, larger or smaller. A null image when the file cannot be shown; nothing is reported.
    // It may take seconds (a metafile's converter), so the word window calls it on a worker thread;
    // it touches no state but the converter programs set before.
    //
    // `box` is in device-independent pixels; on a screen of `ratio` device pixels to one, the
    // picture is read with up to `ratio` times as many pixels (as many as the file has) and
    // carries that device pixel ratio, so it is as sharp as the screen allows.
    static QImage load(const QString &path, const QSize &box, qreal ratio = 1.0);

    // Pictures that claim more pixels than this are refused.
    static constexpr qint64 MaxPixels = qint64(16384) * 16384;
    // Above this many pixels a file must hold at least one byte per MinBytesPer pixels, or it is
    // taken for a decompression bomb.
    static constexpr qint64 LargePixels = qint64(16) * 1000 * 1000;
    static constexpr qint64 MinBytesPer = 1024;
    // How long a metafile converter may run, and the largest drawing it may hand back.
    static constexpr int ConverterTimeoutMs = 3000;
    static constexpr qint64 MaxSvgBytes = qint64(32) * 1024 * 1024;

    // The converter programs that are looked up on PATH; tests may point them elsewhere.
    static void setConverterPrograms(const QString &wmf, const QString &emf);
    // The size `picture` takes in `box`: scaled up or down with its proportions kept, to touch two
    // of the box's sides.
    static QSize fitted(const QSize &picture, const QSize &box);

private:
    static QImage loadRaster(const QString &path, const char *format, const QSize &box, qreal ratio);
    static QImage scaledInto(const QImage &picture, const QSize &box, qreal ratio);
    static QImage loadMetafile(const QString &path, bool enhanced, const QSize &box, qreal ratio);
};
