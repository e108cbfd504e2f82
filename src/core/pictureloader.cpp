// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pictureloader.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMutex>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

namespace {

struct Converters
{
    QString wmf = QStringLiteral("wmf2svg");
    QString emf = QStringLiteral("emf2svg-conv");
};

// Set on the window's thread, read by the pictures being read on workers.
Converters &converters()
{
    static Converters instance;
    return instance;
}

QMutex &convertersLock()
{
    static QMutex lock;
    return lock;
}

QString findProgram(const QString &name)
{
    if (QFileInfo(name).isAbsolute()) {
        return QFileInfo(name).isExecutable() ? name : QString();
    }
    return QStandardPaths::findExecutable(name);
}

// Runs a converter without a shell, the picture's path as an argument of its own, and returns the
// SVG it wrote, or nothing when it failed, took too long or wrote too much.
QByteArray runConverter(const QString &program, const QStringList &arguments, const QString &output)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setWorkingDirectory(QFileInfo(output).absolutePath());
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
#ifdef Q_OS_UNIX
    // A converter gone astray is stopped by the kernel: bounded memory, processor time and output.
    process.setChildProcessModifier([] {
        const rlimit memory{rlim_t(1) << 30, rlim_t(1) << 30};
        ::setrlimit(RLIMIT_AS, &memory);
        const rlimit cpu{5, 5};
        ::setrlimit(RLIMIT_CPU, &cpu);
        const rlimit fileSize{rlim_t(PictureLoader::MaxSvgBytes), rlim_t(PictureLoader::MaxSvgBytes)};
        ::setrlimit(RLIMIT_FSIZE, &fileSize);
        const rlimit core{0, 0};
        ::setrlimit(RLIMIT_CORE, &core);
    });
#endif
    process.start();
    if (!process.waitForStarted(PictureLoader::ConverterTimeoutMs)) {
        return QByteArray();
    }
    if (!process.waitForFinished(PictureLoader::ConverterTimeoutMs)) {
        process.kill();
        process.waitForFinished(1000);
        return QByteArray();
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        return QByteArray();
    }
    QFile file(output);
    if (!file.open(QIODevice::ReadOnly) || file.size() > PictureLoader::MaxSvgBytes) {
        return QByteArray();
    }
    return file.readAll();
}

// The pixel size of a picture shown at `shown` device-independent pixels with up to `ratio` device
// pixels each.
QSize deviceSize(const QSize &shown, qreal ratio)
{
    return (QSizeF(shown) * std::max<qreal>(ratio, 1.0)).toSize().expandedTo(QSize(1, 1));
}

// Marks `picture`, read at its pixel size, to show at `shown` device-independent pixels.
QImage shownAt(QImage picture, const QSize &shown)
{
    if (!picture.isNull() && shown.width() > 0) {
        picture.setDevicePixelRatio(qreal(picture.width()) / qreal(shown.width()));
    }
    return picture;
}

} // namespace

void PictureLoader::setConverterPrograms(const QString &wmf, const QString &emf)
{
    const QMutexLocker locker(&convertersLock());
    converters().wmf = wmf;
    converters().emf = emf;
}

QSize PictureLoader::fitted(const QSize &picture, const QSize &box)
{
    if (picture.isEmpty()) {
        return picture;
    }
    return picture.scaled(box.expandedTo(QSize(1, 1)), Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

QImage PictureLoader::load(const QString &path, const QSize &box, qreal ratio)
{
    if (path.isEmpty()) {
        return QImage();
    }
    // Folders, pipes and devices are no pictures; a pipe would block the program on opening.
    const QFileInfo info(path);
    if (!info.isFile()) {
        return QImage();
    }
    const QString extension = info.suffix().toLower();
    static const struct
    {
        const char *extension;
        const char *format;
    } rasters[] = {
        {"bmp", "bmp"},   {"jpg", "jpeg"}, {"jpeg", "jpeg"}, {"ico", "ico"},   {"tif", "tiff"},
        {"tiff", "tiff"}, {"png", "png"},  {"gif", "gif"},   {"webp", "webp"},
    };
    for (const auto &raster : rasters) {
        if (extension == QLatin1String(raster.extension)) {
            return loadRaster(info.absoluteFilePath(), raster.format, box, ratio);
        }
    }
    if (extension == QLatin1String("wmf") || extension == QLatin1String("emf")) {
        return loadMetafile(info.absoluteFilePath(), extension == QLatin1String("emf"), box, ratio);
    }
    return QImage();
}

QImage PictureLoader::loadRaster(const QString &path, const char *format, const QSize &box, qreal ratio)
{
    QImageReader reader(path, format);
    if (!reader.canRead()) {
        // A picture saved under the extension of another of these formats still shows.
        reader.setFileName(QString());
        reader.setFormat(QByteArray());
        reader.setDecideFormatFromContent(true);
        reader.setFileName(path);
        static const QByteArrayList offered{"bmp", "jpeg", "ico", "tiff", "png", "gif", "webp"};
        if (!offered.contains(reader.format())) {
            return QImage();
        }
    }
    // Photos taken upright show upright.
    reader.setAutoTransform(true);
    const QSize stored = reader.size();
    if (!stored.isValid()) {
        const QImage picture = reader.read();
        return picture.isNull() ? picture : scaledInto(picture, box, ratio);
    }
    const qint64 pixels = qint64(stored.width()) * stored.height();
    if (pixels > MaxPixels) {
        return QImage();
    }
    if (pixels > LargePixels && QFileInfo(path).size() * MinBytesPer < pixels) {
        return QImage();
    }
    // The box is turned with the picture when the picture is stored on its side.
    const bool turned = reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
    const QSize shown = fitted(stored, turned ? box.transposed() : box);
    const QSize target = deviceSize(shown, ratio);
    if (target.width() > stored.width() || target.height() > stored.height()) {
        // Enlarged: read as the file holds it, then scaled smoothly once, not at every paint.
        const QImage picture = reader.read();
        return picture.isNull() ? picture : scaledInto(picture, box, ratio);
    }
    if (target != stored) {
        reader.setScaledSize(target);
    }
    // Qt's allocation limit still refuses anything that would need too much memory.
    return shownAt(reader.read(), turned ? shown.transposed() : shown);
}

QImage PictureLoader::scaledInto(const QImage &picture, const QSize &box, qreal ratio)
{
    const QSize shown = fitted(picture.size(), box);
    const QSize target = deviceSize(shown, ratio);
    return shownAt(target == picture.size()
                       ? picture
                       : picture.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
                   shown);
}

QImage PictureLoader::loadMetafile(const QString &path, bool enhanced, const QSize &box, qreal ratio)
{
    QString converter;
    {
        const QMutexLocker locker(&convertersLock());
        converter = enhanced ? converters().emf : converters().wmf;
    }
    const QString program = findProgram(converter);
    if (program.isEmpty()) {
        return QImage();
    }
    QTemporaryDir work;
    if (!work.isValid()) {
        return QImage();
    }
    const QString output = work.filePath(QStringLiteral("picture.svg"));
    // The path is absolute, so it never reads as an option.
    const QStringList arguments =
        enhanced ? QStringList{QStringLiteral("-i"), path, QStringLiteral("-o"), output}
                 : QStringList{QStringLiteral("--inline"), QStringLiteral("-o"), output, path};
    const QByteArray svg = runConverter(program, arguments, output);
    if (svg.isEmpty()) {
        return QImage();
    }
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) {
        return QImage();
    }
    QSize natural = renderer.defaultSize();
    if (natural.isEmpty()) {
        natural = box;
    }
    const QSize shown = fitted(natural, box);
    if (shown.isEmpty()) {
        return QImage();
    }
    // A drawing has no pixels of its own: it is drawn at the size it is shown, at the screen's full
    // sharpness.
    QImage picture(deviceSize(shown, ratio), QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull()) {
        return QImage();
    }
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        renderer.render(&painter);
    }
    return shownAt(picture, shown);
}
