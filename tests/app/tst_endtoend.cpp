// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The built program, started as a user starts it, driven through a real X server: a training to its
// reward picture, a change of language, a saved list, and a normal close. The files it leaves
// behind are compared byte for byte.

#include "controls.h"
#include "core/fontlist.h"
#include "testsupport.h"
#include "ui/mainwindow.h"
#include "ui/program.h"
#include "ui/titlepanel.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace {

const QByteArray WordFile = R"xml(<?xml version="1.0" encoding="UTF-8"?>
<zorbelin>
  <niveau naam="Niveau 1">
    <lijst naam="Week 1" soort="mkm">
      <woord>kam</woord>
      <woord>pot</woord>
      <woord>vis</woord>
    </lijst>
  </niveau>
</zorbelin>
)xml";

const QByteArray SavedWordFile = R"xml(<?xml version="1.0" encoding="UTF-8"?>
<zorbelin>
  <niveau naam="Niveau 1">
    <lijst naam="Week 1" soort="mkm">
      <woord>kam</woord>
      <woord>pot</woord>
      <woord>vis</woord>
    </lijst>
    <lijst naam="Dieren" soort="mkm">
      <woord>aap</woord>
      <woord>noot</woord>
    </lijst>
  </niveau>
</zorbelin>
)xml";

// The settings file with the program's defaults, in a language and a font; with the bold choice,
// the list chosen last and the folder of word list files as this version writes them after the
// session below, or without them as the versions before wrote it.
QByteArray settingsFile(const QByteArray &language, const QByteArray &font, bool asThisVersion)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
           "<zorbelin version=\"1.0\" creator=\"Het Zorbelin-team - https://zorbelin.org/\">\n"
           "  <snelheid>80</snelheid>\n"
           "  <grootte>24</grootte>\n" +
           (font.isEmpty() ? QByteArray("  <font/>\n") : "  <font>" + font + "</font>\n") +
           "  <tonen>0</tonen>\n"
           "  <wKleur>0</wKleur>\n"
           "  <aKleur>12632256</aKleur>\n" +
           (language.isEmpty() ? QByteArray("  <taal/>\n") : "  <taal>" + language + "</taal>\n") +
           "  <woordtijd>0</woordtijd>\n"
           "  <tempoLeerkracht>0</tempoLeerkracht>\n"
           "  <passend>0</passend>\n"
           "  <willekeurig>0</willekeurig>\n"
           "  <leerling/>\n" +
           (asThisVersion ? QByteArray("  <vet>1</vet>\n"
                                       // The list the session saved last, which the next start chooses.
                                       "  <niveauNummer>1</niveauNummer>\n"
                                       "  <niveau>Niveau 1</niveau>\n"
                                       "  <lijstNummer>2</lijstNummer>\n"
                                       "  <lijst>Dieren</lijst>\n"
                                       "  <lijstenMap/>\n")
                          : QByteArray()) +
           "</zorbelin>\n";
}

// Runs xdotool; returns its standard output, trimmed.
QString xdotool(const QStringList &arguments, int timeoutMs = 10000)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        return QString();
    }
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

QString findWindow(const QString &titlePattern)
{
    return xdotool({"search", "--onlyvisible", "--name", titlePattern}).section(QLatin1Char('\n'), 0, 0);
}

void click(const QString &window, QPoint at, int repeat = 1)
{
    xdotool({"mousemove", "--window", window, QString::number(at.x()), QString::number(at.y()), "click",
             "--repeat", QString::number(repeat), "--delay", "80", "1"});
    QTest::qWait(150);
}

QPoint centreOf(const QWidget *widget, const QWidget *window)
{
    return widget->mapTo(window, widget->rect().center());
}

// Where the controls are: the same windows, built in this process on the same platform.
struct Layout
{
    QPoint start, title, languages, listTab, name, words, save;
};

Layout measureLayout(const QByteArray &resources)
{
    ProgramFixture reference;
    reference.writeWordFile(WordFile);
    reference.writeFile(QStringLiteral("zorbelin Resources.xml"), resources);
    Program &program = reference.start();
    MainWindow &form = *program.mainWindow();
    const MainWindowControls ui(&form);
    form.resize(777, 665);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        return {};
    }
    Layout layout;
    layout.start = centreOf(ui.btStartStop, &form);
    layout.title = ui.Panel1->mapTo(&form, QPoint(ui.Panel1->width() / 2, ui.Panel1->height() / 2));
    layout.languages = centreOf(ui.cbLanguages, &form);
    userPicks(ui.cbLanguages, ui.cbLanguages->findText(QStringLiteral("English (en)")));
    QTest::mouseDClick(ui.Panel1, Qt::LeftButton);
    QTabBar *tabs = ui.PageControl1->tabBar();
    layout.listTab = tabs->mapTo(&form, tabs->tabRect(1).center());
    ui.PageControl1->setCurrentIndex(1);
    QCoreApplication::processEvents();
    layout.name = centreOf(ui.eLijst, &form);
    layout.words = centreOf(ui.mWords, &form);
    layout.save = centreOf(ui.btSave, &form);
    form.hide();
    return layout;
}

bool showsColour(const QString &window, QRgb colour)
{
    QProcess import;
    import.start(QStringLiteral("import"), {"-window", window, "png:-"});
    if (!import.waitForFinished(10000)) {
        return false;
    }
    const QImage shot = QImage::fromData(import.readAllStandardOutput(), "PNG");
    for (int y = 0; y < shot.height(); y += 4) {
        for (int x = 0; x < shot.width(); x += 4) {
            if ((shot.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

class TestEndToEnd : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void aTeachersSession();
};

void TestEndToEnd::aTeachersSession()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        QSKIP("Drives the program through a real X server; runs in the X11 pass of the tests.");
    }
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("import")).isEmpty()) {
        QSKIP("Needs xdotool and ImageMagick's import (installed by scripts/test).");
    }

    const QByteArray resources = ProgramFixture::shippedResources();
    QVERIFY(!resources.isEmpty());
    const Layout layout = measureLayout(resources);
    QVERIFY(!layout.start.isNull());

    // The program installed in a folder of its own, with its own settings folder.
    ProgramFixture install;
    const QString program = install.dir() + QStringLiteral("/zorbelin");
    QVERIFY(QFile::copy(QStringLiteral(ZORBELIN_EXE), program));
    install.writeWordFile(WordFile);
    install.writeFile(QStringLiteral("zorbelin Resources.xml"), resources);
    QImage reward(160, 120, QImage::Format_RGB32);
    reward.fill(QColor(255, 0, 255));
    QVERIFY(QDir(install.dir()).mkpath(QStringLiteral("plaatjes")));
    QVERIFY(reward.save(install.dir() + QStringLiteral("/plaatjes/beloning.png")));
    install.writeFile(QStringLiteral("appdata/zorbelin.xml"), settingsFile("", "", false));

    QProcess zorbelin;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("APPDATA"), install.dir() + QStringLiteral("/appdata"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    zorbelin.setProcessEnvironment(environment);
    zorbelin.setProcessChannelMode(QProcess::ForwardedChannels);
    zorbelin.start(program, {});
    QVERIFY(zorbelin.waitForStarted());
    const auto stop = qScopeGuard([&zorbelin] {
        if (zorbelin.state() != QProcess::NotRunning) {
            zorbelin.kill();
            zorbelin.waitForFinished();
        }
    });

    QString main;
    QTRY_VERIFY_WITH_TIMEOUT(!(main = findWindow(QStringLiteral("^Zorbelin - versie 1.3$"))).isEmpty(),
                             20000);
    QTest::qWait(500);
    // The window system shows the title as it is, with nothing added.
    QCOMPARE(xdotool({"getwindowname", main}), QStringLiteral("Zorbelin - versie 1.3"));

    // A training at the highest speed runs to its reward picture.
    click(main, layout.start);
    QString words;
    QTRY_VERIFY_WITH_TIMEOUT(!(words = findWindow(QStringLiteral("^Woorden$"))).isEmpty(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(showsColour(words, qRgb(255, 0, 255)), 10000);
    QCOMPARE(xdotool({"getwindowname", words}), QStringLiteral("Woorden"));

    // The interface switches to English.
    xdotool({"windowraise", main});
    QTest::qWait(200);
    click(main, layout.languages);
    xdotool({"key", "Down", "Return"});
    QTRY_VERIFY_WITH_TIMEOUT(!findWindow(QStringLiteral("^Zorbelin - version 1.3$")).isEmpty(), 10000);
    QCOMPARE(xdotool({"getwindowname", main}), QStringLiteral("Zorbelin - version 1.3"));

    // A new list is saved on the hidden list-editing tab; the kind field still holds the kind of
    // the list loaded last, so the new list gets that kind.
    click(main, layout.title, 2);
    click(main, layout.listTab);
    click(main, layout.name);
    xdotool({"key", "ctrl+a"});
    xdotool({"type", "--delay", "30", "Dieren"});
    click(main, layout.words);
    xdotool({"key", "ctrl+a", "BackSpace"});
    xdotool({"type", "--delay", "30", "aap"});
    xdotool({"key", "Return"});
    xdotool({"type", "--delay", "30", "noot"});
    click(main, layout.save);
    QTRY_COMPARE_WITH_TIMEOUT(install.readFile(QStringLiteral("zorbelin.xml")), SavedWordFile, 10000);

    // The quit key closes the program as the close box does.
    click(main, layout.title);
    xdotool({"key", "ctrl+q"});
    QVERIFY(zorbelin.waitForFinished(10000));
    QCOMPARE(zorbelin.exitStatus(), QProcess::NormalExit);
    QCOMPARE(zorbelin.exitCode(), 0);

    // No font was stored: the program chose the first run's font, and keeps it. After the other
    // settings, the word window as it was last: its place, its first size, not in full screen, and
    // its screen; then the reading in parts as it is at first, and the word finder's fields, untouched.
    const QByteArray saved = install.readFile(QStringLiteral("appdata/zorbelin.xml"));
    const qsizetype windowPlace = saved.indexOf("  <woordvensterPlaats>");
    QVERIFY2(windowPlace > 0, saved.constData());
    QCOMPARE(saved.left(windowPlace) + "</zorbelin>\n",
             settingsFile("en", FontList::firstRunFont(FontList::families()).toUtf8(), true));
    const QRegularExpression wordWindow(
        QStringLiteral("^  <woordvensterPlaats>-?\\d+,-?\\d+</woordvensterPlaats>\n"
                       "  <woordvensterGrootte>661,317</woordvensterGrootte>\n"
                       "  <woordvensterVolScherm>0</woordvensterVolScherm>\n"
                       "  <woordvensterScherm>[^<]+</woordvensterScherm>\n"
                       "  <klankgroepen>0</klankgroepen>\n"
                       "  <klankgroepKleur>1052880</klankgroepKleur>\n"
                       "  <lettergrepen>0</lettergrepen>\n"
                       "  <lettergreepKleur>13651984</lettergreepKleur>\n"
                       "  <eerstInDelen>0</eerstInDelen>\n"
                       "  <eerstInDelenProcent>50</eerstInDelenProcent>\n"
                       "  <geleerdeKlankgroepen/>\n"
                       "  <geleerdTotKern>0</geleerdTotKern>\n"
                       "  <kernen/>\n"
                       "  <woordenboek/>\n"
                       "  <uitspreken>0</uitspreken>\n"
                       "  <woordTaal>nl</woordTaal>\n"
                       "  <spreekTempo>-3</spreekTempo>\n"
                       "</zorbelin>\n$"));
    QVERIFY2(wordWindow.match(QString::fromUtf8(saved.mid(windowPlace))).hasMatch(), saved.constData());
    QCOMPARE(install.readFile(QStringLiteral("zorbelin.xml")), SavedWordFile);
    QCOMPARE(install.readFile(QStringLiteral("zorbelin Resources.xml")), resources);
}

QTEST_MAIN(TestEndToEnd)
#include "tst_endtoend.moc"
