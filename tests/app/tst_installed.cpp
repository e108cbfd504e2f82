// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The installed program (the folder in ZORBELIN_INSTALLED, a /usr as a package lays it out): its
// files are where the desktop looks for them, and started with an empty home folder it finds its
// shared content beside itself and gives the user their own word lists and texts.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLibrary>
#include <QPainter>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Checks an installed tree from the outside, with none of the program's own classes. Every path is
// built from one environment variable, which initTestCase() verifies first; when that fails, Qt
// Test runs none of the other tests. The middle tests compare the shipped files with the
// project's, load the results module, search the desktop entries and look at the icons' pixels.
// The last one runs the installed binary as a child process with a temporary home, and compares
// the files that appear there with the installed ones.
QString installed(const QString &relative)
{
    // filePath() returns an absolute argument unchanged, so relative must not begin with a slash,
    // or a check would look outside the installed tree.
    return QDir(qEnvironmentVariable("ZORBELIN_INSTALLED")).filePath(relative);
}

// A missing or unreadable file gives the same empty array as an empty one, so comparing two
// results means something only if one of them is known to hold data.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Base name of the desktop entry, the metadata and the icons, and the value of the entry's Icon
// key; these must stay equal.
const QString Id = QStringLiteral("org.zorbelin.zorbelin");

} // namespace

class TestInstalled : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void shippedFiles_data();
    void shippedFiles();
    void desktopFiles();
    void chartModule();
    void icons_data();
    void icons();
    void firstStartWithAnEmptyHome();
};

void TestInstalled::initTestCase()
{
    // With the variable unset, installed() would resolve its paths against the working directory.
    QVERIFY2(!qEnvironmentVariableIsEmpty("ZORBELIN_INSTALLED"),
             "ZORBELIN_INSTALLED names no installed tree: run this through check-install.sh");
    const QFileInfo program(installed(QStringLiteral("bin/zorbelin")));
    QVERIFY2(program.isFile() && program.isExecutable(), qPrintable(program.filePath()));
}

void TestInstalled::shippedFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("source");
    QTest::newRow("word lists") << QStringLiteral("share/zorbelin/zorbelin.xml")
                                << QStringLiteral("zorbelin.xml");
    QTest::newRow("interface texts") << QStringLiteral("share/zorbelin/zorbelin Resources.xml")
                                     << QStringLiteral("zorbelin Resources.xml");
    QTest::newRow("table of sound groups")
        << QStringLiteral("share/zorbelin/klankgroepen.txt") << QStringLiteral("klankgroepen.txt");
    QTest::newRow("copyright") << QStringLiteral("share/doc/zorbelin/copyright")
                               << QStringLiteral("debian/copyright");
}

void TestInstalled::shippedFiles()
{
    // As the project ships them, whatever the build folder's copies became.
    QFETCH(QString, file);
    QFETCH(QString, source);
    const QByteArray shipped = contents(QStringLiteral(ZORBELIN_DATA_DIR "/") + source);
    // Without this, a source file and an installed file that are both missing would compare as
    // equal.
    QVERIFY(!shipped.isEmpty());
    QCOMPARE(contents(installed(file)), shipped);
}

void TestInstalled::chartModule()
{
    // The results page's module: where the installed program looks for it, beside bin, and loadable.
    QLibrary module(installed(QStringLiteral(ZORBELIN_MODULE_DIR "/zorbelinresults.so")));
    // resolve() loads the library first, so this fails for a missing file, for a dependency that
    // does not load and for a symbol not exported under this plain name.
    QVERIFY2(module.resolve("zorbelinResultsModule"), qPrintable(module.errorString()));
}

void TestInstalled::desktopFiles()
{
    const QStringList pictures =
        QDir(installed(QStringLiteral("share/zorbelin/plaatjes"))).entryList(QDir::Files);
    // A missing folder gives an empty list too, and the loop below would then check nothing.
    QVERIFY2(pictures.size() >= 1, qPrintable(pictures.join(QLatin1Char(','))));
    for (const QString &picture : pictures) {
        QVERIFY2(!QImage(installed(QStringLiteral("share/zorbelin/plaatjes/") + picture)).isNull(),
                 qPrintable(picture));
    }

    const QString entry =
        QString::fromUtf8(contents(installed(QStringLiteral("share/applications/%1.desktop").arg(Id))));
    // The line breaks on both sides demand the whole line, so an added argument fails; Categories
    // is open at its end, so more categories may follow.
    QVERIFY(entry.contains(QStringLiteral("\nExec=zorbelin\n")));
    QVERIFY(entry.contains(QStringLiteral("\nIcon=%1\n").arg(Id)));
    QVERIFY(entry.contains(QStringLiteral("\nCategories=Education;")));
    const QString metadata =
        QString::fromUtf8(contents(installed(QStringLiteral("share/metainfo/%1.metainfo.xml").arg(Id))));
    QVERIFY(
        metadata.contains(QStringLiteral("<launchable type=\"desktop-id\">%1.desktop</launchable>").arg(Id)));
    QVERIFY(!metadata.contains(QLatin1Char('@')));
    // The software centre shows the licence of the program, which is the one of its copyright file.
    QVERIFY(metadata.contains(QStringLiteral("<project_license>GPL-3.0-or-later</project_license>")));
    QVERIFY(
        contents(installed(QStringLiteral("share/doc/zorbelin/copyright"))).contains("\nLicense: GPL-3+\n"));
}

void TestInstalled::icons_data()
{
    QTest::addColumn<int>("size");
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        QTest::addRow("%dx%d", size, size) << size;
    }
}

void TestInstalled::icons()
{
    QFETCH(int, size);
    // The first arg() fills both places of %1 and the second fills %2: size 16 gives
    // hicolor/16x16/apps/org.zorbelin.zorbelin.png.
    const QImage icon(installed(QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(Id)));
    // An icon that is missing or cannot be decoded is a null image of size 0x0 and stops here,
    // before its pixels are read.
    QCOMPARE(icon.size(), QSize(size, size));
    // Transparent corners around an opaque middle.
    QCOMPARE(icon.pixelColor(0, 0).alpha(), 0);
    QCOMPARE(icon.pixelColor(size / 2, size / 2).alpha(), 255);

    QSvgRenderer scalable(installed(QStringLiteral("share/icons/hicolor/scalable/apps/%1.svg").arg(Id)));
    QVERIFY(scalable.isValid());
    QImage drawn(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised memory; without the fill, the corner's alpha below could be
    // anything.
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    // With no target rectangle, the drawing is scaled to the whole image, so the one SVG is tested
    // at each size.
    scalable.render(&painter);
    painter.end();
    QCOMPARE(drawn.pixelColor(0, 0).alpha(), 0);
    QCOMPARE(drawn.pixelColor(size / 2, size / 2).alpha(), 255);
}

void TestInstalled::firstStartWithAnEmptyHome()
{
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    // The XDG folders take precedence over HOME. With XDG_DATA_HOME gone, user data falls back to
    // .local/share below the temporary home, where the files are awaited.
    for (const char *name : {"APPDATA", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"}) {
        environment.remove(QString::fromLatin1(name));
    }
    // The shared content must be found beside the program, not in a system folder.
    environment.insert(QStringLiteral("XDG_DATA_DIRS"), home.filePath(QStringLiteral("nowhere")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    QProcess program;
    program.setProcessEnvironment(environment);
    // Error output joins standard output, so the readAll() of a failure shows both.
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(installed(QStringLiteral("bin/zorbelin")), {});
    QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));

    const QString words = home.filePath(QStringLiteral(".local/share/zorbelin/zorbelin.xml"));
    const QString texts = home.filePath(QStringLiteral(".local/share/zorbelin/zorbelin Resources.xml"));
    QElapsedTimer waited;
    waited.start();
    // Ends when both files exist, after 60 seconds, or as soon as the program stops. No event loop
    // runs here, so waitForFinished() is both the pause and what keeps state() up to date.
    while (!(QFileInfo(words).isFile() && QFileInfo(texts).isFile()) && waited.elapsed() < 60000 &&
           program.state() == QProcess::Running) {
        program.waitForFinished(100);
    }
    // It keeps running, on its word lists.
    program.waitForFinished(1000);
    // Read before kill(), after which the state would no longer tell whether the program had
    // stopped by itself.
    const bool running = program.state() == QProcess::Running;
    program.kill();
    program.waitForFinished();
    QVERIFY2(running, program.readAll().constData());
    QCOMPARE(contents(words), contents(installed(QStringLiteral("share/zorbelin/zorbelin.xml"))));
    QCOMPARE(contents(texts), contents(installed(QStringLiteral("share/zorbelin/zorbelin Resources.xml"))));
}

// A core application is enough for drawing on a QImage, so the test needs no display; the child
// gets its own platform through its environment.
QTEST_GUILESS_MAIN(TestInstalled)
#include "tst_installed.moc"
