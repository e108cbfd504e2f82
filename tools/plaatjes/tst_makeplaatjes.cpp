// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs makeplaatjes the way the build does and looks at what it wrote.

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QStringList listedPictures()
{
    // An empty entry, as from a trailing comma, stays in the list and would count as an expected
    // picture without a name.
    return QString::fromUtf8(MAKEPLAATJES_PICTURES).split(QLatin1Char(','));
}

struct Run
{
    // Stays -1 when the tool did not start, crashed or ran past the time limit, so it fits neither
    // the tests for 0 nor the one for a code above 0.
    int exitCode = -1;
    QByteArray errors;
};

Run runMakePlaatjes(const QStringList &arguments)
{
    QProcess process;
    process.start(QString::fromUtf8(MAKEPLAATJES_PATH), arguments);
    Run run;
    // The wait also returns false when the program could not be started. One still running after
    // 60 seconds is killed as the QProcess goes out of scope.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.errors = process.readAllStandardError();
    return run;
}

} // namespace

// The tool is run twice up front, and the picture tests only read those two folders. The tests of
// bad arguments start it again in folders of their own.
class TestMakePlaatjes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void writesExactlyTheListedPictures();
    void pictureLooksCheerful_data();
    void pictureLooksCheerful();
    void sameBytesOnEveryRun();
    void refusesBadArguments_data();
    void refusesBadArguments();

private:
    // Owns both output folders and removes them with the test object, so it has to outlive each
    // test that reads them.
    QTemporaryDir m_scratch;
    QString m_first;
    QString m_second;
};

void TestMakePlaatjes::initTestCase()
{
    QVERIFY(m_scratch.isValid());
    m_first = m_scratch.filePath(QStringLiteral("first"));
    // The second run also has to create the folders on its way.
    m_second = m_scratch.filePath(QStringLiteral("second/plaatjes"));

    const Run first = runMakePlaatjes({m_first});
    QCOMPARE(first.exitCode, 0);
    QVERIFY2(first.errors.isEmpty(), first.errors.constData());
    const Run second = runMakePlaatjes({m_second});
    QCOMPARE(second.exitCode, 0);
}

void TestMakePlaatjes::writesExactlyTheListedPictures()
{
    QStringList expected = listedPictures();
    expected.sort();
    // Both lists are sorted by name, so one missing, extra or doubly listed picture makes them
    // differ.
    QCOMPARE(QDir(m_first).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name), expected);
}

void TestMakePlaatjes::pictureLooksCheerful_data()
{
    QTest::addColumn<QString>("fileName");
    // A row for each picture lets the others still be judged when one fails.
    for (const QString &name : listedPictures())
        QTest::newRow(qPrintable(name)) << name;
}

void TestMakePlaatjes::pictureLooksCheerful()
{
    QFETCH(QString, fileName);

    QImageReader reader(QDir(m_first).filePath(fileName));
    // The reader checks the content as well as the suffix, so a JPEG saved under a .png name fails
    // here.
    const QByteArray expectedFormat = fileName.endsWith(QLatin1String(".png")) ? "png" : "jpeg";
    QCOMPARE(reader.format(), expectedFormat);
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), QSize(640, 480));

    // A cheerful picture is mostly light, and shows at least three clear colours in real amounts
    // (sky, sun and grass, say), not one tint with a few specks of others. And it shows things:
    // a background on its own has soft gradients but hardly any sharp edges.
    const int hueBuckets = 12;
    QVector<qint64> perHue(hueBuckets, 0);
    double lightness = 0;
    qint64 edges = 0;
    const qint64 pixels = qint64(image.width()) * image.height();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            lightness += colour.lightnessF();
            // Greyish and dark pixels have no clear hue and are left out. The rest fall in buckets
            // of 30 degrees: hue 200 gives 200 * 12 / 360 = 6.
            if (colour.hsvSaturationF() > 0.2 && colour.valueF() > 0.45)
                ++perHue[qBound(0, colour.hsvHue() * hueBuckets / 360, hueBuckets - 1)];
            if (x > 0) {
                const QColor left = image.pixelColor(x - 1, y);
                // Sums the change over the three channels: 20 in each makes 60 and is not yet an
                // edge, 61 is.
                const int step = qAbs(left.red() - colour.red()) + qAbs(left.green() - colour.green()) +
                                 qAbs(left.blue() - colour.blue());
                edges += step > 60 ? 1 : 0;
            }
        }
    }
    int clearColours = 0;
    // A colour counts from one percent of the picture: 3072 of the 307200 pixels.
    for (const qint64 count : perHue)
        clearColours += count * 100 >= pixels ? 1 : 0;

    // A fully saturated pure colour has lightness 0.5, so the mean needs paler tints to get above
    // it.
    QVERIFY2(lightness / pixels > 0.5,
             qPrintable(QStringLiteral("mean lightness %1").arg(lightness / pixels)));
    QVERIFY2(clearColours >= 3, qPrintable(QStringLiteral("only %1 clear colours").arg(clearColours)));
    // Half a percent of the pixels, 1536 here, must differ sharply from their left neighbour.
    QVERIFY2(edges * 200 >= pixels, qPrintable(QStringLiteral("only %1 sharp edges").arg(edges)));
}

void TestMakePlaatjes::sameBytesOnEveryRun()
{
    // Whole files are compared, not decoded pixels, so a time stamp or random value in the output
    // would show too.
    for (const QString &name : listedPictures()) {
        QFile first(QDir(m_first).filePath(name));
        QFile second(QDir(m_second).filePath(name));
        QVERIFY(first.open(QIODevice::ReadOnly));
        QVERIFY(second.open(QIODevice::ReadOnly));
        QVERIFY2(first.readAll() == second.readAll(), qPrintable(name));
    }
}

void TestMakePlaatjes::refusesBadArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    // The blocking file's path exists only once the test has made its folder, so the row carries a
    // flag instead.
    QTest::addColumn<bool>("blockWithFile");

    QTest::newRow("no folder") << QStringList() << false;
    QTest::newRow("two folders") << QStringList{QStringLiteral("a"), QStringLiteral("b")} << false;
    QTest::newRow("folder is a file") << QStringList() << true;
}

void TestMakePlaatjes::refusesBadArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, blockWithFile);

    QTemporaryDir work;
    QVERIFY(work.isValid());
    if (blockWithFile) {
        const QString blocker = work.filePath(QStringLiteral("taken"));
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        arguments << blocker;
    } else {
        // Puts the names inside the scratch folder, so that nothing lands in the current directory
        // if the tool does write.
        for (QString &argument : arguments)
            argument = work.filePath(argument);
    }

    const Run run = runMakePlaatjes(arguments);
    // Above 0 rather than just not 0, because a crash or time-out leaves -1 and is no proper
    // refusal.
    QVERIFY(run.exitCode > 0);
    QVERIFY(!run.errors.isEmpty());
    QCOMPARE(QDir(work.path())
                 .entryList(QStringList{QStringLiteral("*.png"), QStringLiteral("*.jpg")}, QDir::Files),
             QStringList());
}

// QImage and QColor work without a GUI application, so the test needs no display.
QTEST_GUILESS_MAIN(TestMakePlaatjes)
#include "tst_makeplaatjes.moc"
