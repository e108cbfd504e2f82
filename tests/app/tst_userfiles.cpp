// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// An installed program: the user's own word lists and texts, placed from the shared folder on the
// first start and never overwritten after; the pictures of both folders; the info box that says
// where the lists are.

#include "controls.h"
#include "core/interfacetexts.h"
#include "core/wordlibrary.h"
#include "testsupport.h"
#include "ui/mainwindow.h"
#include "ui/program.h"

#include <QDesktopServices>
#include <QDir>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QUrl>

namespace {

const QByteArray SharedWords = "<zorbelin><niveau naam='gedeeld'><lijst naam='een' soort='s'>"
                               "<woord>kam</woord></lijst></niveau></zorbelin>";
const QByteArray OwnWords = "<zorbelin><niveau naam='mijn niveau'><lijst naam='eigen' soort='s'>"
                            "<woord>pan</woord></lijst></niveau></zorbelin>";

// What the desktop would open.
class OpenedUrls : public QObject
{
    Q_OBJECT
public:
    OpenedUrls() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    ~OpenedUrls() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QList<QUrl> urls;
public Q_SLOTS:
    void open(const QUrl &url) { urls.append(url); }
};

} // namespace

class TestUserFiles : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void firstStartPlacesTheSharedFiles();
    void ownFilesAreNeverOverwritten();
    void textsMissingFromAnOlderFileComeFromTheShared();
    void aFolderThatCannotBeMadeIsNamed();
    void infoBoxNamesAndOpensTheFolder();
};

void TestUserFiles::firstStartPlacesTheSharedFiles()
{
    ProgramFixture fixture;
    fixture.makeInstalled();
    fixture.writeFile(QStringLiteral("share/zorbelin/zorbelin.xml"), SharedWords);
    fixture.writeFile(QStringLiteral("share/zorbelin/zorbelin Resources.xml"),
                      ProgramFixture::shippedResources());
    fixture.writeFile(QStringLiteral("share/zorbelin/plaatjes/zon.png"), "shared picture");
    fixture.writeFile(QStringLiteral("home/data/plaatjes/mijn.png"), "own picture");

    Program &program = fixture.start();
    QCOMPARE(fixture.messages.entries.size(), 0);
    QCOMPARE(fixture.readFile(QStringLiteral("home/data/zorbelin.xml")), SharedWords);
    QCOMPARE(fixture.readFile(QStringLiteral("home/data/zorbelin Resources.xml")),
             ProgramFixture::shippedResources());
    QCOMPARE(program.library().levelEntries(), QStringList{QStringLiteral("gedeeld")});
    QCOMPARE(program.texts().languageIds(), QStringList({"nl", "en", "de", "fr"}));
    // The user's pictures first, then the shared ones.
    QCOMPARE(program.pictures().paths(),
             QStringList({QDir(fixture.dir()).filePath(QStringLiteral("home/data/plaatjes/mijn.png")),
                          QDir(fixture.dir()).filePath(QStringLiteral("share/zorbelin/plaatjes/zon.png"))}));
    // What the program saves goes into the user's folder.
    QCOMPARE(program.library().path(),
             QDir(fixture.dir()).filePath(QStringLiteral("home/data/zorbelin.xml")));
}

void TestUserFiles::ownFilesAreNeverOverwritten()
{
    ProgramFixture fixture;
    fixture.makeInstalled();
    fixture.writeFile(QStringLiteral("share/zorbelin/zorbelin.xml"), SharedWords);
    fixture.writeFile(QStringLiteral("home/data/zorbelin.xml"), OwnWords);

    // On the first start and on a later one, after the shared lists changed (an update).
    for (const QByteArray &shared : {SharedWords, QByteArray(SharedWords).replace("kam", "dak")}) {
        fixture.writeFile(QStringLiteral("share/zorbelin/zorbelin.xml"), shared);
        Program &program = fixture.start();
        QCOMPARE(fixture.readFile(QStringLiteral("home/data/zorbelin.xml")), OwnWords);
        QCOMPARE(program.library().levelEntries(), QStringList{QStringLiteral("mijn niveau")});
        fixture.close();
    }
    // The resource file the user has none of is placed all the same.
    QVERIFY(fixture.messages.texts(Messages::Kind::Warning).isEmpty());
}

void TestUserFiles::textsMissingFromAnOlderFileComeFromTheShared()
{
    ProgramFixture fixture;
    fixture.makeInstalled();
    fixture.writeFile(QStringLiteral("share/zorbelin/zorbelin.xml"), SharedWords);
    fixture.writeFile(QStringLiteral("share/zorbelin/zorbelin Resources.xml"),
                      ProgramFixture::shippedResources());
    // The user's file predates the info box's button and has a text of its own.
    QString own = QString::fromUtf8(ProgramFixture::shippedResources());
    own.remove(QRegularExpression(QStringLiteral("  <data name=\"sOpenFolder\"[^\\n]*\\n")));
    own.replace(QStringLiteral("<data name=\"sInfo\" id=\"de\"><value>Info<"),
                QStringLiteral("<data name=\"sInfo\" id=\"de\"><value>Über Zorbelin<"));
    QVERIFY(!own.contains(QStringLiteral("sOpenFolder")));
    fixture.writeFile(QStringLiteral("home/data/zorbelin Resources.xml"), own.toUtf8());
    fixture.writeFile(QStringLiteral("appdata/zorbelin.xml"), "<zorbelin><taal>de</taal></zorbelin>");

    Program &program = fixture.start();
    QCOMPARE(program.texts().current().text(Text::OpenFolder), QStringLiteral("Ordner öffnen"));
    QCOMPARE(program.texts().current().text(Text::Info), QStringLiteral("Über Zorbelin"));
    // The translation page edits the user's file.
    QCOMPARE(program.texts().path(),
             QDir(fixture.dir()).filePath(QStringLiteral("home/data/zorbelin Resources.xml")));
    QCOMPARE(fixture.readFile(QStringLiteral("home/data/zorbelin Resources.xml")), own.toUtf8());
}

void TestUserFiles::aFolderThatCannotBeMadeIsNamed()
{
    ProgramFixture fixture;
    fixture.makeInstalled();
    fixture.writeFile(QStringLiteral("share/zorbelin/zorbelin.xml"), SharedWords);
    // Where the user's data folder should be, there is a file.
    fixture.writeFile(QStringLiteral("home/data"), "a file");

    Program &program = fixture.start();
    const QStringList warnings = fixture.messages.texts(Messages::Kind::Warning);
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings.constFirst().contains(QDir::toNativeSeparators(
                 QDir(fixture.dir()).filePath(QStringLiteral("home/data/zorbelin.xml")))),
             qPrintable(warnings.constFirst()));
    QVERIFY2(warnings.constFirst().contains(QStringLiteral("kan niet worden opgeslagen")),
             qPrintable(warnings.constFirst()));
    // Then the word lists cannot be opened, which is told as always; the program goes on.
    QCOMPARE(fixture.messages.texts(Messages::Kind::Error).size(), 1);
    QVERIFY(program.library().levelEntries().isEmpty());
    QCOMPARE(fixture.readFile(QStringLiteral("home/data")), QByteArray("a file"));
}

void TestUserFiles::infoBoxNamesAndOpensTheFolder()
{
    ProgramFixture fixture;
    fixture.makeInstalled();
    fixture.writeFile(QStringLiteral("share/zorbelin/zorbelin.xml"), SharedWords);
    fixture.writeFile(QStringLiteral("appdata/zorbelin.xml"), "<zorbelin><taal>en</taal></zorbelin>");
    fixture.writeFile(QStringLiteral("share/zorbelin/zorbelin Resources.xml"),
                      ProgramFixture::shippedResources());
    Program &program = fixture.start();
    const QString folder = QDir(fixture.dir()).filePath(QStringLiteral("home/data"));

    MainWindowControls(program.mainWindow()).btInfo->click();
    const QStringList shown = fixture.messages.texts(Messages::Kind::Information);
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown.constFirst().endsWith(QStringLiteral("\n\nThe word lists are in the folder:\n") +
                                         QDir::toNativeSeparators(folder)),
             qPrintable(shown.constFirst()));

    OpenedUrls opened;
    program.mainWindow()->openWordListFolder();
    QCOMPARE(opened.urls, QList<QUrl>{QUrl::fromLocalFile(folder)});
}

QTEST_MAIN(TestUserFiles)
#include "tst_userfiles.moc"
