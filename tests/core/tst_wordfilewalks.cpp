// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A teacher's walks through the levels of a word file, with saves, failed writes and the taught
// sound groups between them: after every step the file holds, byte for byte, what the program wrote
// when it kept the whole document in memory. The records (data/saves/*.steps) were written by that
// program (commit 7bae1de) for the same steps (wordfilesteps.h), where "release" did nothing.

#include "wordfilesteps.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestWordFileWalks : public QObject
{
    Q_OBJECT
private slots:
    void everyStepWritesWhatTheWholeDocumentWrote_data();
    void everyStepWritesWhatTheWholeDocumentWrote();
};

void TestWordFileWalks::everyStepWritesWhatTheWholeDocumentWrote_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("record");
    for (const WordFileSteps::Walk &walk : WordFileSteps::walks()) {
        QTest::newRow(walk.name) << QFINDTESTDATA(QStringLiteral("data/saves/") + QLatin1String(walk.file))
                                 << walk.steps
                                 << QFINDTESTDATA(QStringLiteral("data/saves/") + QLatin1String(walk.name) +
                                                  QStringLiteral(".steps"));
    }
}

void TestWordFileWalks::everyStepWritesWhatTheWholeDocumentWrote()
{
    QFETCH(QString, file);
    QFETCH(QStringList, steps);
    QFETCH(QString, record);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("zorbelin.xml"));
    QVERIFY(QFile::copy(file, path));
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
    // A file where the folder of the blocked path would have to be: no save gets past it, also as root.
    QFile blocker(dir.filePath(QStringLiteral("blocker")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    WordLibrary library;
    const QByteArray walked =
        WordFileSteps::run(library, steps, path, dir.filePath(QStringLiteral("blocker/zorbelin.xml")),
                           [&library] { library.releaseOtherLevels(); });

    QFile expected(record);
    QVERIFY(expected.open(QIODevice::ReadOnly));
    const QList<QByteArray> want = expected.readAll().split('\n');
    const QList<QByteArray> got = walked.split('\n');
    // Line by line, so that a difference is shown where it is.
    for (qsizetype line = 0; line < std::min(want.size(), got.size()); ++line) {
        QVERIFY2(got.at(line) == want.at(line),
                 qPrintable(QStringLiteral("line %1: %2 instead of %3")
                                .arg(line + 1)
                                .arg(QString::fromUtf8(got.at(line)), QString::fromUtf8(want.at(line)))));
    }
    QCOMPARE(got.size(), want.size());
}

QTEST_GUILESS_MAIN(TestWordFileWalks)
#include "tst_wordfilewalks.moc"
