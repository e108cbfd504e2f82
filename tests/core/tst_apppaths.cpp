// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/apppaths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Checks which files and folders AppPaths derives from a program's path and the folders around it.
// One test feeds fixed path strings to forProgram and compares the results as text. The other
// builds a small folder tree under a temporary root, lets locate choose between a portable and an
// installed layout, and compares every path that follows from that choice. Each test takes its
// cases from the function of the same name ending in _data, which Qt Test runs first.
class TestAppPaths : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void locations_data();
    void locations();
    void portableOrInstalled_data();
    void portableOrInstalled();
};

void TestAppPaths::locations_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("appData");
    QTest::addColumn<QString>("wordFile");
    QTest::addColumn<QString>("resourceFile");
    QTest::addColumn<QString>("settingsFile");
    QTest::addColumn<QString>("pictureDir");

    QTest::addRow("program with extension") << "/D/Apps/lees.exe"
                                            << "/C/Users/u/AppData/Roaming"
                                            << "/D/Apps/lees.xml"
                                            << "/D/Apps/lees Resources.xml"
                                            << "/C/Users/u/AppData/Roaming/lees.xml"
                                            << "/D/Apps/plaatjes/";
    QTest::addRow("program without extension") << "/opt/zorbelin/zorbelin"
                                               << "/home/u/appdata"
                                               << "/opt/zorbelin/zorbelin.xml"
                                               << "/opt/zorbelin/zorbelin Resources.xml"
                                               << "/home/u/appdata/zorbelin.xml"
                                               << "/opt/zorbelin/plaatjes/";
    // Only ".exe" goes, so the base name is "my.prog" and the dot inside it survives in all three
    // file names.
    QTest::addRow("only the last extension is replaced") << "/p/my.prog.exe"
                                                         << "/a"
                                                         << "/p/my.prog.xml"
                                                         << "/p/my.prog Resources.xml"
                                                         << "/a/my.prog.xml"
                                                         << "/p/plaatjes/";
    // "/a/b/../c/" becomes "/a/c" before the file name is added, so neither the ".." nor the final
    // slash shows up in the settings path.
    QTest::addRow("APPDATA is normalised") << "/p/x"
                                           << "/a/b/../c/"
                                           << "/p/x.xml"
                                           << "/p/x Resources.xml"
                                           << "/a/c/x.xml"
                                           << "/p/plaatjes/";
    // An empty value must not yield a relative "x.xml", which would depend on where the program
    // was started. The config folder that locations() passes in takes its place.
    QTest::addRow("no APPDATA: the config folder, not the working directory") << "/p/x"
                                                                              << ""
                                                                              << "/p/x.xml"
                                                                              << "/p/x Resources.xml"
                                                                              << "/home/u/.config/x.xml"
                                                                              << "/p/plaatjes/";
}

void TestAppPaths::locations()
{
    QFETCH(QString, program);
    QFETCH(QString, appData);
    const AppPaths paths = AppPaths::forProgram(program, appData, QStringLiteral("/home/u/.config"));
    // QTEST fetches the expected value from the named column itself, which is why only the two
    // inputs are fetched above.
    QTEST(paths.wordFile, "wordFile");
    QTEST(paths.resourceFile, "resourceFile");
    QTEST(paths.settingsFile, "settingsFile");
    QTEST(paths.pictureDir, "pictureDir");
}

void TestAppPaths::portableOrInstalled_data()
{
    // Folders under a temporary root: the program in prog/, the user's data in home/data. A listed
    // folder is created, "file" is a file.
    QTest::addColumn<QStringList>("present");
    // Order matters here: the candidates are tried from first to last.
    QTest::addColumn<QStringList>("sharedCandidates");
    QTest::addColumn<bool>("installed");
    QTest::addColumn<QString>("dataDir");
    QTest::addColumn<QString>("sharedDir");

    QTest::addRow("word file beside the program: portable, the shared folder is not looked at")
        << QStringList{"prog/zorbelin.xml", "share/zorbelin/"} << QStringList{"share/zorbelin"} << false
        << "prog"
        << "";
    QTest::addRow("no word file beside the program: installed")
        << QStringList{"prog/plaatjes/", "share/zorbelin/"} << QStringList{"share/zorbelin"} << true
        << "home/data"
        << "share/zorbelin";
    // "missing/zorbelin" is passed over because it was never created. Both others exist, and
    // "local" wins by its place among the candidates, not by the order of creation.
    QTest::addRow("the first shared folder that exists")
        << QStringList{"usr/share/zorbelin/", "local/share/zorbelin/"}
        << QStringList{"missing/zorbelin", "local/share/zorbelin", "usr/share/zorbelin"} << true
        << "home/data"
        << "local/share/zorbelin";
    // The second candidate is the data folder spelled differently, so comparing the raw strings
    // would let it through. Both spellings are skipped and the third candidate is taken.
    QTest::addRow("the user's own folder is never the shared one")
        << QStringList{"home/data/", "usr/share/zorbelin/"}
        << QStringList{"home/data", "home/data/../data/", "usr/share/zorbelin"} << true << "home/data"
        << "usr/share/zorbelin";
    // Without a final slash the entry is created as a file, so the path exists and yet must be
    // refused.
    QTest::addRow("a file is not a shared folder")
        << QStringList{"share/zorbelin"} << QStringList{"share/zorbelin"} << true << "home/data"
        << "";
    QTest::addRow("no shared folder: installed all the same")
        << QStringList{} << QStringList{"share/zorbelin"} << true << "home/data"
        << "";
    // The final slash makes "zorbelin.xml" a folder. Checking merely that the path exists would
    // wrongly report a portable copy.
    QTest::addRow("a folder named like the word file is not one")
        << QStringList{"prog/zorbelin.xml/", "share/zorbelin/"} << QStringList{"share/zorbelin"} << true
        << "home/data"
        << "share/zorbelin";
}

void TestAppPaths::portableOrInstalled()
{
    QFETCH(QStringList, present);
    QFETCH(QStringList, sharedCandidates);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QDir dir(root.path());
    // The program's folder is made for every case, but the program file itself is not, so locate
    // has to work from its path alone.
    QVERIFY(dir.mkpath(QStringLiteral("prog")));
    for (const QString &entry : present) {
        if (entry.endsWith(QLatin1Char('/'))) {
            QVERIFY(dir.mkpath(entry));
        } else {
            // Opening a file for writing does not create missing folders, so its parent comes
            // first. The file stays empty: in these cases its presence counts, not its content.
            QVERIFY(dir.mkpath(QFileInfo(dir.filePath(entry)).path()));
            QFile file(dir.filePath(entry));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
    }
    QStringList candidates;
    for (const QString &candidate : sharedCandidates) {
        candidates.append(dir.filePath(candidate));
    }

    // The data folder is created beforehand in one case only, so in the other installed cases its
    // path has to come out right without the folder existing.
    const AppPaths paths = AppPaths::locate(
        dir.filePath(QStringLiteral("prog/zorbelin")), dir.filePath(QStringLiteral("home/data")), candidates,
        dir.filePath(QStringLiteral("appdata")), dir.filePath(QStringLiteral("config")));

    QFETCH(QString, dataDir);
    QFETCH(QString, sharedDir);
    // An empty expectation has to stay empty: joined to the root it would become a real path, and
    // "no shared folder" could not be expressed. Cleaning gives the plain spelling the results are
    // compared with.
    const auto under = [&dir](const QString &relative) {
        return relative.isEmpty() ? QString() : QDir::cleanPath(dir.filePath(relative));
    };
    QTEST(paths.installed, "installed");
    QCOMPARE(paths.dataDir, under(dataDir));
    QCOMPARE(paths.sharedDir, under(sharedDir));
    // In the portable case dataDir is "prog", so this expects prog/zorbelin.xml under the root. In
    // the installed cases it is home/data/zorbelin.xml.
    QCOMPARE(paths.wordFile, under(dataDir) + QStringLiteral("/zorbelin.xml"));
    QCOMPARE(paths.resourceFile, under(dataDir) + QStringLiteral("/zorbelin Resources.xml"));
    // Expected in appdata for both layouts, so a portable copy does not keep its settings beside
    // the program.
    QCOMPARE(paths.settingsFile, under(QStringLiteral("appdata/zorbelin.xml")));
    // The practice log is the user's, also beside a portable copy.
    QCOMPARE(paths.practiceLog, under(QStringLiteral("home/data/oefenlog.csv")));
    // The list is compared in order: the data folder's pictures come first and the shared ones
    // after them. With no shared folder there is exactly one entry.
    QStringList pictureDirs{under(dataDir) + QStringLiteral("/plaatjes/")};
    if (!sharedDir.isEmpty()) {
        pictureDirs.append(under(sharedDir) + QStringLiteral("/plaatjes/"));
        QCOMPARE(paths.sharedWordFile(), under(sharedDir) + QStringLiteral("/zorbelin.xml"));
        QCOMPARE(paths.sharedResourceFile(), under(sharedDir) + QStringLiteral("/zorbelin Resources.xml"));
    } else {
        // With no shared folder these must be empty strings, not "/zorbelin.xml", which would
        // point at the root of the file system.
        QVERIFY(paths.sharedWordFile().isEmpty());
        QVERIFY(paths.sharedResourceFile().isEmpty());
    }
    QCOMPARE(paths.pictureDirs(), pictureDirs);
}

// Only paths and files are involved, so a core application is enough and the test needs no
// display.
QTEST_GUILESS_MAIN(TestAppPaths)
#include "tst_apppaths.moc"
