/*
 * Checks the paths that AppPaths::forProgram derives from a program path and an application data
 * folder. locations_data fills a table with two inputs and four expected paths per row, and Qt
 * Test runs locations once for each row. The config folder is the same in every row, as locations
 * passes it itself.
 */
#include "core/apppaths.h"

#include <QTest>

class TestAppPaths : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void locations_data();
    void locations();
};

void TestAppPaths::locations_data()
{
    // The values of each row below must follow this column order. All columns hold a QString, so
    // two swapped values would still compile and only show up as a failing comparison.
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("appData");
    QTest::addColumn<QString>("wordFile");
    QTest::addColumn<QString>("resourceFile");
    QTest::addColumn<QString>("settingsFile");
    QTest::addColumn<QString>("pictureDir");

    // The word file and the settings file are both called "lees.xml" and differ only in their
    // folder.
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
    // Cutting at the first dot would give "my.xml" instead of "my.prog.xml".
    QTest::addRow("only the last extension is replaced") << "/p/my.prog.exe"
                                                         << "/a"
                                                         << "/p/my.prog.xml"
                                                         << "/p/my.prog Resources.xml"
                                                         << "/a/my.prog.xml"
                                                         << "/p/plaatjes/";
    // The ".." cancels "b" and the closing slash goes, which leaves "/a/c" as the folder.
    QTest::addRow("APPDATA is normalised") << "/p/x"
                                           << "/a/b/../c/"
                                           << "/p/x.xml"
                                           << "/p/x Resources.xml"
                                           << "/a/c/x.xml"
                                           << "/p/plaatjes/";
    // The folder expected here is the third argument of forProgram in locations, so the two must
    // change together.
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
    // QTEST compares with the current row's column of that name and leaves the function at the
    // first mismatch, so later paths then go unchecked.
    QTEST(paths.wordFile, "wordFile");
    QTEST(paths.resourceFile, "resourceFile");
    QTEST(paths.settingsFile, "settingsFile");
    QTEST(paths.pictureDir, "pictureDir");
}

// Runs with a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(TestAppPaths)
#include "tst_apppaths.moc"
