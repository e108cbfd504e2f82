// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The scan of the picture folder: every file counts, folders do not, at most the limit.

#include "core/picturefolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Runs PictureFolder::scan on real folders and checks the list of paths it returns. Each test
// builds its own QTemporaryDir and fills it through touch, so the tests share no state and can run
// in any order. The folder is removed again when the test function ends.
class TestPictureFolder : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void everyFileButNoFolder();
    void missingFolderGivesNothing();
    void stopsAtTheLimit();
};

namespace {

// The parent folder must exist already, as QFile creates none. A failed QVERIFY2 returns from this
// helper only, so the calling test runs on, already marked as failed.
void touch(const QString &path)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    file.write("x");
}

} // namespace

void TestPictureFolder::everyFileButNoFolder()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QDir(dir.path()).mkpath(QStringLiteral("submap/diep"));
    touch(dir.filePath(QStringLiteral("submap/diep/niet.jpg")));
    touch(dir.filePath(QStringLiteral("een.jpg")));
    touch(dir.filePath(QStringLiteral("twee.PNG")));
    touch(dir.filePath(QStringLiteral("tekst.txt")));
    touch(dir.filePath(QStringLiteral("zonder punt")));
    touch(dir.filePath(QStringLiteral(".verborgen")));
    // A link to a folder counts as a folder: its name is absent from the expected list.
    QVERIFY(
        QFile::link(dir.filePath(QStringLiteral("submap")), dir.filePath(QStringLiteral("link naar map"))));

    const QString prefix = dir.path() + QLatin1Char('/');
    QStringList found = PictureFolder::scan(dir.path(), prefix);
    // The order of the scan is not part of the test; sorted by code unit, the dot comes first and
    // "tekst.txt" precedes "twee.PNG".
    found.sort();
    QStringList expected;
    for (const char *name : {".verborgen", "een.jpg", "tekst.txt", "twee.PNG", "zonder punt"}) {
        expected.append(prefix + QLatin1String(name));
    }
    QCOMPARE(found, expected);
}

void TestPictureFolder::missingFolderGivesNothing()
{
    QTemporaryDir dir;
    QVERIFY(PictureFolder::scan(dir.filePath(QStringLiteral("bestaat niet")), QString()).isEmpty());
    QVERIFY(PictureFolder::scan(QString(), QString()).isEmpty());
    // A path that exists but names a plain file gives an empty list too.
    touch(dir.filePath(QStringLiteral("bestand")));
    QVERIFY(PictureFolder::scan(dir.filePath(QStringLiteral("bestand")), QString()).isEmpty());
}

void TestPictureFolder::stopsAtTheLimit()
{
    QTemporaryDir dir;
    for (int i = 0; i < 30; ++i) {
        touch(dir.filePath(QStringLiteral("p%1.jpg").arg(i)));
    }
    QCOMPARE(PictureFolder::scan(dir.path(), QString(), 12).size(), 12);
    QCOMPARE(PictureFolder::scan(dir.path(), QString()).size(), 30);
}

QTEST_GUILESS_MAIN(TestPictureFolder)
#include "tst_picturefolder.moc"
