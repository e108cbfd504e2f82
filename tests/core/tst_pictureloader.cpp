// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading reward pictures: the formats by extension, scaling into the picture control, files that
// are no pictures, decompression bombs, and the Windows metafiles through an outside converter.

#include "core/pictureloader.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

const QSize Box(529, 254); // the picture control at the word window's first size

QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (!writer.write(image)) {
        qWarning("cannot write %s: %s", format, qPrintable(writer.errorString()));
    }
    return data;
}

QImage colourImage(int width, int height, Qt::GlobalColor colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// A small JPEG whose frame header claims another size.
QByteArray jpegClaiming(int width, int height)
{
    QByteArray data = encoded(colourImage(16, 16, Qt::red), "jpeg");
    const int sof = int(data.indexOf(QByteArray("\xFF\xC0", 2)));
    if (sof < 0) {
        return QByteArray();
    }
    data[sof + 5] = char(height >> 8);
    data[sof + 6] = char(height & 0xFF);
    data[sof + 7] = char(width >> 8);
    data[sof + 8] = char(width & 0xFF);
    return data;
}

// A PNG header claiming a huge size, with almost no image data.
QByteArray pngClaiming(int width, int height)
{
    QByteArray data = encoded(colourImage(16, 16, Qt::red), "png");
    // IHDR's width and height follow the 8-byte signature, the chunk length and the chunk type.
    for (int i = 0; i < 4; ++i) {
        data[16 + i] = char((quint32(width) >> (24 - 8 * i)) & 0xFF);
        data[20 + i] = char((quint32(height) >> (24 - 8 * i)) & 0xFF);
    }
    return data;
}

bool writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

QString writeScript(const QString &path, const QByteArray &body)
{
    if (!writeFile(path, "#!/bin/sh\n" + body + "\n")) {
        return QString();
    }
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

} // namespace

class TestPictureLoader : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void formatsByExtension_data();
    void formatsByExtension();
    void scaledToFillTheBox_data();
    void scaledToFillTheBox();
    void photoTakenUprightShowsUpright();
    void cameraPhotoOf48Megapixels();
    void refusedQuietly_data();
    void refusedQuietly();
    void foldersAndPipesAreNotOpened();
    void misnamedPicture();
    void metafiles_data();
    void metafiles();
    void converterGetsThePathAsOneArgument();
    void converterFailures_data();
    void converterFailures();

private:
    QTemporaryDir m_dir;
};

void TestPictureLoader::init()
{
    PictureLoader::setConverterPrograms(QStringLiteral("wmf2svg"), QStringLiteral("emf2svg-conv"));
}

void TestPictureLoader::formatsByExtension_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("data");

    const QImage picture = colourImage(60, 40, Qt::red);
    QTest::addRow("bmp") << "a.bmp" << encoded(picture, "bmp");
    QTest::addRow("jpg") << "a.jpg" << encoded(picture, "jpeg");
    QTest::addRow("jpeg_upper_case") << "FOTO.JPEG" << encoded(picture, "jpeg");
    QTest::addRow("ico") << "a.ico" << encoded(picture, "ico");
    QTest::addRow("tif") << "a.tif" << encoded(picture, "tiff");
    QTest::addRow("tiff_mixed_case") << "a.TiFf" << encoded(picture, "tiff");
    QTest::addRow("png") << "a.png" << encoded(picture, "png");
    QTest::addRow("png_upper_case") << "Plaatje.PNG" << encoded(picture, "png");
    QTest::addRow("webp") << "a.webp" << encoded(picture, "webp");
    QFile gif(QFINDTESTDATA("data/rood.gif"));
    QVERIFY(gif.open(QIODevice::ReadOnly));
    QTest::addRow("gif") << "a.gif" << gif.readAll(); // 30 x 20: Qt writes no GIF
}

void TestPictureLoader::formatsByExtension()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, data);
    const QByteArray format = QFileInfo(name).suffix().toLower().toLatin1();
    if (!QImageReader::supportedImageFormats().contains(format)) {
        QSKIP(qPrintable(QStringLiteral("Qt reads no %1 here (qt6-image-formats-plugins)").arg(name)));
    }
    QVERIFY(!data.isEmpty());
    const QString path = m_dir.filePath(name);
    QVERIFY(writeFile(path, data));

    // 60 x 40 (30 x 20 for the GIF) fills the box's height.
    const QImage picture = PictureLoader::load(path, Box);
    QVERIFY(!picture.isNull());
    QCOMPARE(picture.size(), QSize(381, 254));
    const QColor centre = picture.pixelColor(picture.width() / 2, picture.height() / 2);
    QVERIFY2(centre.red() > 200 && centre.green() < 60 && centre.blue() < 60, qPrintable(centre.name()));
}

void TestPictureLoader::scaledToFillTheBox_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QSize>("shown"); // in device-independent pixels; the image has ratio times as many

    QTest::addRow("wide, scaled down")
        << "breed.png" << QSize(1200, 300) << QSize(300, 300) << 1.0 << QSize(300, 75);
    QTest::addRow("tall, scaled down") << "hoog.jpg" << QSize(200, 800) << Box << 1.0 << QSize(63, 254);
    // A picture of 640 x 480 in the box of a full screen of 1920 x 1080.
    QTest::addRow("enlarged to a full screen's box")
        << "klein.png" << QSize(640, 480) << QSize(1536, 864) << 1.0 << QSize(1152, 864);
    QTest::addRow("enlarged, on a screen of twice the density")
        << "klein.jpg" << QSize(640, 480) << QSize(768, 432) << 2.0 << QSize(576, 432);
    QTest::addRow("wide, enlarged") << "breed.bmp" << QSize(1200, 300) << QSize(2000, 2000) << 1.0
                                    << QSize(2000, 500);
    QTest::addRow("exactly the box") << "gelijk.png" << QSize(529, 254) << Box << 1.0 << QSize(529, 254);
}

void TestPictureLoader::scaledToFillTheBox()
{
    QFETCH(QString, name);
    QFETCH(QSize, picture);
    QFETCH(QSize, box);
    QFETCH(qreal, ratio);
    QFETCH(QSize, shown);
    const QString path = m_dir.filePath(name);
    const QByteArray format =
        QFileInfo(name).suffix().toLatin1() == "jpg" ? "jpeg" : QFileInfo(name).suffix().toLatin1();
    // A blue picture with a red square in its top left quarter.
    QImage image = colourImage(picture.width(), picture.height(), Qt::blue);
    for (int y = 0; y < picture.height() / 4; ++y) {
        for (int x = 0; x < picture.width() / 4; ++x) {
            image.setPixelColor(x, y, Qt::red);
        }
    }
    QVERIFY(writeFile(path, encoded(image, format.constData())));

    const QImage loaded = PictureLoader::load(path, box, ratio);
    QCOMPARE(loaded.deviceIndependentSize().toSize(), shown);
    QCOMPARE(loaded.size(), (QSizeF(shown) * ratio).toSize());
    QCOMPARE(loaded.devicePixelRatio(), ratio);
    // Scaled as a whole: the square is where it was, smoothly, in the picture's shape.
    QVERIFY(loaded.pixelColor(loaded.width() / 10, loaded.height() / 10).red() > 200);
    QVERIFY(loaded.pixelColor(loaded.width() * 9 / 10, loaded.height() * 9 / 10).blue() > 200);
}

void TestPictureLoader::photoTakenUprightShowsUpright()
{
    // Stored 40 x 20 with a blue band on the left, and marked to be turned a quarter clockwise.
    const QString path = QFINDTESTDATA("data/staand.jpg");
    const QImage upright = PictureLoader::load(path, Box);
    QCOMPARE(upright.size(), QSize(127, 254)); // 20 x 40 upright, enlarged to the box's height
    QVERIFY(upright.pixelColor(63, 12).blue() > 200);
    QVERIFY(upright.pixelColor(63, 240).red() > 200);
    // The control's box is turned with it: 10 x 10 fits the stored picture at 10 x 5.
    QCOMPARE(PictureLoader::load(path, QSize(10, 10)).size(), QSize(5, 10));
}

void TestPictureLoader::cameraPhotoOf48Megapixels()
{
    // 8000 x 6000, as a phone camera takes them: decoded whole it would exceed Qt's 128 MB limit.
    QImage photo(8000, 6000, QImage::Format_Grayscale8);
    for (int y = 0; y < photo.height(); ++y) {
        memset(photo.scanLine(y), (y / 24) % 256, std::size_t(photo.width()));
    }
    const QString path = m_dir.filePath(QStringLiteral("IMG_20240601_101010.jpg"));
    QVERIFY(writeFile(path, encoded(photo, "jpeg")));
    photo = QImage();

    const QImage shown = PictureLoader::load(path, Box);
    QCOMPARE(shown.size(), QSize(338, 254));
}

void TestPictureLoader::refusedQuietly_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("data");

    const QByteArray png = encoded(colourImage(20, 20, Qt::red), "png");
    QTest::addRow("text_named_jpg") << "tekst.jpg" << QByteArray("dit is geen plaatje\n");
    QTest::addRow("empty_file") << "leeg.png" << QByteArray();
    QTest::addRow("text_file") << "lees mij.txt" << QByteArray("hallo");
    QTest::addRow("picture_with_other_extension") << "plaatje.txt" << png;
    QTest::addRow("picture_without_extension") << "plaatje" << png;
    QTest::addRow("svg_is_not_offered")
        << "tekening.svg" << QByteArray("<svg xmlns='http://www.w3.org/2000/svg' width='9' height='9'/>");
    QTest::addRow("jpeg_bomb_16000") << "bom.jpg" << jpegClaiming(16000, 16000);
    QTest::addRow("jpeg_bomb_65000") << "bom2.jpg" << jpegClaiming(65000, 65000);
    QTest::addRow("jpeg_bomb_8000_by_6000") << "bom3.jpg" << jpegClaiming(8000, 6000);
    QTest::addRow("png_bomb") << "bom.png" << pngClaiming(60000, 60000);
    QTest::addRow("png_bomb_20000") << "bom2.png" << pngClaiming(20000, 20000);
}

void TestPictureLoader::refusedQuietly()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, data);
    const QString path = m_dir.filePath(name);
    QVERIFY(writeFile(path, data));
    QVERIFY(PictureLoader::load(path, Box).isNull());
}

void TestPictureLoader::foldersAndPipesAreNotOpened()
{
    const QString folder = m_dir.filePath(QStringLiteral("map.jpg"));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(PictureLoader::load(folder, Box).isNull());
    // Opening a pipe would wait for a writer for ever.
    const QString pipe = m_dir.filePath(QStringLiteral("pijp.jpg"));
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    QVERIFY(PictureLoader::load(pipe, Box).isNull());
    QVERIFY(PictureLoader::load(QString(), Box).isNull());
    QVERIFY(PictureLoader::load(m_dir.filePath(QStringLiteral("weg.jpg")), Box).isNull());
}

void TestPictureLoader::misnamedPicture()
{
    // The extension chooses the reader first; a PNG saved as .jpg still shows.
    const QString path = m_dir.filePath(QStringLiteral("eigenlijk-png.jpg"));
    QVERIFY(writeFile(path, encoded(colourImage(30, 10, Qt::green), "png")));
    QCOMPARE(PictureLoader::load(path, Box).size(), QSize(529, 176));
}

void TestPictureLoader::metafiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("converter");
    QTest::addRow("wmf") << "data/rechthoek.wmf"
                         << "wmf2svg";
    QTest::addRow("emf") << "data/rechthoek.emf"
                         << "emf2svg-conv";
}

void TestPictureLoader::metafiles()
{
    QFETCH(QString, file);
    QFETCH(QString, converter);
    if (QStandardPaths::findExecutable(converter).isEmpty()) {
        QSKIP(qPrintable(converter + QStringLiteral(" is not installed")));
    }
    // A red rectangle from (10, 10) to (190, 90) on a drawing of 200 x 100; the extension in
    // capitals reads the same.
    const QString path =
        m_dir.filePath(QFileInfo(file).baseName() + QLatin1Char('.') + QFileInfo(file).suffix().toUpper());
    QVERIFY(QFile::copy(QFINDTESTDATA(file), path));
    // Drawn at the size it fills the box at, however small the drawing is.
    const QImage picture = PictureLoader::load(path, Box);
    QCOMPARE(picture.size(), QSize(508, 254));
    QCOMPARE(picture.pixelColor(254, 127), QColor(255, 0, 0));
    QCOMPARE(PictureLoader::load(path, QSize(100, 100)).size(), QSize(100, 50));
}

void TestPictureLoader::converterGetsThePathAsOneArgument()
{
    // A stand-in converter that notes its arguments and writes a blue drawing.
    const QString argsFile = m_dir.filePath(QStringLiteral("args.txt"));
    const QString script =
        writeScript(m_dir.filePath(QStringLiteral("fake-wmf2svg")),
                    "printf '%s\\n' \"$@\" > '" + argsFile.toUtf8() + "'\n" +
                        "printf '<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"20\">"
                        "<rect width=\"40\" height=\"20\" fill=\"blue\"/></svg>' > \"$3\"");
    QVERIFY(!script.isEmpty());
    PictureLoader::setConverterPrograms(script, QString());

    QDir(m_dir.path()).mkpath(QStringLiteral("shell"));
    const QString path = m_dir.filePath(QStringLiteral("shell/a b;$(touch gevaar) `touch gevaar2`.wmf"));
    QVERIFY(writeFile(path, "not really a metafile"));
    // The drawing of 40 x 20 is drawn at the size it fills the box at, sharp: at twice the density
    // with twice the pixels.
    const QImage picture = PictureLoader::load(path, Box, 2.0);
    QCOMPARE(picture.size(), QSize(1016, 508));
    QCOMPARE(picture.devicePixelRatio(), 2.0);
    QCOMPARE(picture.pixelColor(508, 254), QColor(0, 0, 255));

    QFile args(argsFile);
    QVERIFY(args.open(QIODevice::ReadOnly));
    const QStringList arguments =
        QString::fromUtf8(args.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(arguments.size(), 4);
    QCOMPARE(arguments.at(0), QStringLiteral("--inline"));
    QCOMPARE(arguments.at(1), QStringLiteral("-o"));
    QCOMPARE(arguments.at(3), path);
    QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("shell/gevaar"))));
    QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("gevaar"))));
    QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("gevaar2"))));
    // The drawing went to a temporary place that is gone again.
    QVERIFY(!QFile::exists(arguments.at(2)));
}

void TestPictureLoader::converterFailures_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::addRow("fails") << QByteArray("exit 1");
    QTest::addRow("crashes") << QByteArray("kill -SEGV $$");
    QTest::addRow("hangs") << QByteArray("exec sleep 60");
    QTest::addRow("writes_no_svg") << QByteArray("echo 'geen tekening' > \"$4\"");
    QTest::addRow("writes_nothing") << QByteArray("exit 0");
    QTest::addRow("writes_too_much") << QByteArray("head -c 40000000 /dev/zero > \"$4\"");
    QTest::addRow("not_installed") << QByteArray();
}

void TestPictureLoader::converterFailures()
{
    QFETCH(QByteArray, script);
    // The stand-in takes the place of the EMF converter: -i picture -o drawing.
    QString program = m_dir.filePath(QStringLiteral("bestaat-niet"));
    if (!script.isEmpty()) {
        program = writeScript(m_dir.filePath(QStringLiteral("fake-emf2svg-%1").arg(QTest::currentDataTag())),
                              script);
    }
    PictureLoader::setConverterPrograms(QString(), program);
    const QString path = m_dir.filePath(QStringLiteral("plaatje.emf"));
    QVERIFY(QFile::copy(QFINDTESTDATA("data/rechthoek.emf"), path) || QFile::exists(path));
    QVERIFY(PictureLoader::load(path, Box).isNull());
}

QTEST_MAIN(TestPictureLoader)
#include "tst_pictureloader.moc"
