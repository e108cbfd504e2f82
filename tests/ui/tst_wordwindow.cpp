// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The word window in the running program: its controls, the drawing of a word, the progress line,
// showing and closing, the keys, the resize rule and the reward picture at the end of a list.

#include "controls.h"
#include "core/displaysettings.h"
#include "core/pacetimer.h"
#include "core/pictureloader.h"
#include "core/spokenword.h"
#include "core/trainingengine.h"
#include "core/wordlibrary.h"
#include "testsupport.h"
#include "ui/mainwindow.h"
#include "ui/picturebox.h"
#include "ui/program.h"
#include "ui/wordareacontrols.h"
#include "ui/wordlabel.h"
#include "ui/wordwindow.h"
#include "ui/wordwindowkeys.h"

#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QThreadPool>

namespace {

// Builds the XML of a word file with one level, "Niveau 1", holding one list, "Week 1" of kind
// "mkm". The words go in unescaped, so a test must not pass one with "&" or "<". They are written
// as UTF-8, as the XML declaration says. Without words the result is still a whole document, with
// an empty list, which emptyListLeavesTheWindowHidden uses.
QByteArray wordFile(const QStringList &words)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<zorbelin><niveau naam=\"Niveau 1\">"
                     "<lijst naam=\"Week 1\" soort=\"mkm\">";
    for (const QString &word : words) {
        xml += "<woord>" + word.toUtf8() + "</woord>";
    }
    return xml + "</lijst></niveau></zorbelin>\n";
}

// Makes the bytes of a JPEG of one colour, encoded in memory, so that a test can write a picture
// of exact size into the picture folder. JPEG is lossy: the colour read back may differ a little
// from the colour given, so a test that looks at a pixel must leave some room.
QByteArray jpeg(int width, int height, Qt::GlobalColor colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray data;
    QBuffer buffer(&data);
    // QImage::save() needs a device open for writing; the buffer puts what it is given straight
    // into data.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return data;
}

// The speed in the progress line in the built-in texts: a word and its blank last 75 ticks of
// 81 - speed milliseconds.
QString dutchPace(int speed)
{
    // Speed 10 gives 75 * 71 = 5325 ms, told as "5,3 s" and 60000 / 5325 = 11.3, so "11
    // woorden/min". Speed 80 gives 75 ms, told as "0,1 s" and 800 words. The "nl" locale supplies
    // the decimal comma, so the text does not depend on the locale of the machine that runs the
    // test.
    const int msec = 75 * (81 - speed);
    return QStringLiteral("%1 s per woord · %2 woorden/min")
        .arg(QLocale(QStringLiteral("nl")).toString(msec / 1000.0, 'f', 1))
        .arg(qRound(60000.0 / msec));
}

// A tick interval at which the training's own timer never ticks during a test.
constexpr qint64 OneHourNs = qint64(3600) * 1000 * 1000 * 1000;

// Ticks the training until `done` holds, at most `limit` times.
template<typename Done> void tickUntil(Program &program, Done done, int limit = 1000)
{
    for (int i = 0; i < limit && !done(); ++i) {
        program.engine().tick();
    }
}

} // namespace

// Qt Test runs the private slots as tests in the order declared here, and calls a slot ending in
// _data first to fill the rows for the test of the same name. Each test builds its own
// ProgramFixture and writes the word list, settings and pictures into it before start(), because
// the program is to find them when it starts. After that most of the control comes from ticking
// the engine by hand and from key and mouse events sent to the window.
class TestWordWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void saysTheWordOnRequest_data();
    void saysTheWordOnRequest();
    void voiceFailureToldOnceInTheProgressLine();
    void wordFirstInPartsThenWholeAsThePreview();
    void unreadSoundGroupsToldInALine();
    void controlsFromBackToFront();
    void resizeRule_data();
    void resizeRule();
    void startStopOnBothButtons();
    void firstTickShowsTheWindowAndEmptiesItsLines();
    void wordDrawnWithTheDisplayOptions();
    void fontNameKeptWhenNoFontIsSelected();
    void progressLineAndStepCounter();
    void progressLineCountsTheWordShown_data();
    void progressLineCountsTheWordShown();
    void closingStopsAndOnlyHides();
    void emptyListLeavesTheWindowHidden();
    void firstTrainingNeverShowsTheLabelsFirstText();
    void nextWordDrawnAheadDuringTheBlank();
    void startBringsTheWordWindowToTheFront_data();
    void startBringsTheWordWindowToTheFront();
    void keyLineTellsEveryKey_data();
    void keyLineTellsEveryKey();
    void keyLineTellsEveryKeyOfTheTable_data();
    void keyLineTellsEveryKeyOfTheTable();
    void keys_data();
    void keys();
    void heldKeyCountsOnce();
    void spacePausesAndResumes();
    void teacherPaceWaitsForTheAdult_data();
    void teacherPaceWaitsForTheAdult();
    void teacherPaceDoubleClickStaysOnTheWord();
    void speedKeysStepTheWordTime();
    void fittedWordFillsTheWordArea();
    void fittedToTheWordsTrained_data();
    void fittedToTheWordsTrained();
    void fullScreenShowsOnlyTheWord();
    void opensWhereItWasLast_data();
    void opensWhereItWasLast();
    void remembersItsPlaceBetweenRuns_data();
    void remembersItsPlaceBetweenRuns();
    void speedKeysAtTheEnds_data();
    void speedKeysAtTheEnds();
    void scanCountsEveryFileOfTheFolder();
    void rewardPictureAtTheEndOfTheList();
    void rewardPictureFillsItsBoxAfterTheWindowGrows();
    void rewardPictureFillsAWhiteboard();
    void slowPictureLeavesTheWindowResponding();
    void unreadablePictureKeepsTheOneBefore();
    void noPicturesShowsTheLogoOnceInfoWasPressed();
};

// Fixes the stacking order of the controls on Panel1 and the state in which the word window is
// created, before a training has run.
void TestWordWindow::controlsFromBackToFront()
{
    ProgramFixture fixture;
    fixture.writeWordFile(wordFile({"kam"}));
    Program &program = fixture.start();
    MainWindow &form = *program.mainWindow();
    WordWindow *window = program.wordWindow();
    const WordWindowControls wordUi(window);

    QList<QWidget *> order;
    // Qt keeps the children of a widget in stacking order, with the lowest first, and raise() and
    // lower() move a child within that list. The list therefore shows which control covers which:
    // the picture lies at the very back, the word directly over it and the summary panel on top of
    // all. Children that are not widgets are left out.
    for (QObject *child : wordUi.Panel1->children()) {
        if (auto *widget = qobject_cast<QWidget *>(child)) {
            order.append(widget);
        }
    }
    QCOMPARE(order,
             (QList<QWidget *>{wordUi.plaatje, wordUi.lWord, wordUi.Label2, wordUi.Label1, wordUi.btStartStop,
                               wordUi.Panel2, wordUi.fullScreenButton, wordUi.previousButton,
                               wordUi.nextButton, wordUi.markReadButton, wordUi.markMissedButton,
                               wordUi.speakButton, wordUi.markSign, wordUi.markWord, wordUi.summaryPanel}));
    QCOMPARE(window->windowTitle(), QStringLiteral("Woorden"));
    // The window has the main window as its parent, which therefore owns it, and is still a
    // top-level window of its own.
    QVERIFY(window->isWindow());
    QCOMPARE(window->parentWidget(), &form);
    QVERIFY(!window->isVisible());
    // This is the text the label is created with. firstTrainingNeverShowsTheLabelsFirstText uses
    // it to check that a child never gets to see it.
    QCOMPARE(wordUi.lWord->text(), QStringLiteral("lWord"));
    QVERIFY(wordUi.plaatje->picture().isNull());
    QCOMPARE(wordUi.btStartStop->size(), QSize(113, 41));
    QVERIFY(wordUi.btStartStop->font().bold());
    QCOMPARE(wordUi.btStartStop->font().pixelSize(), 19);
    QCOMPARE(wordUi.btStartStop->palette().color(QPalette::ButtonText), QColor(0, 0, 0x80));
}

// The picture starts at a tenth of the client's width and height and takes eight tenths of both;
// the button keeps 10 pixels to the right edge, so its left is the width - 113 - 10. A client of
// 661 x 317 gives 66.1, 31.7, 528.8 and 253.6, rounded to 66, 32, 529 and 254, and a button at
// 538.
void TestWordWindow::resizeRule_data()
{
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QRect>("picture");
    QTest::addColumn<int>("buttonLeft");

    QTest::addRow("created") << QSize(661, 317) << QRect(66, 32, 529, 254) << 538;
    // Exact halves go to the even neighbour: 66.5 becomes 66 and 32.5 becomes 32 here, while in
    // the next row 67.5 becomes 68 and 33.5 becomes 34. Rounding halves up would fail this row,
    // and cutting off the fraction would fail the next.
    QTest::addRow("half_to_even_down") << QSize(665, 325) << QRect(66, 32, 532, 260) << 542;
    QTest::addRow("half_to_even_up") << QSize(675, 335) << QRect(68, 34, 540, 268) << 552;
    QTest::addRow("width_times_0_8_half") << QSize(664, 317) << QRect(66, 32, 531, 254) << 541;
}

void TestWordWindow::resizeRule()
{
    QFETCH(QSize, client);
    QFETCH(QRect, picture);
    QFETCH(int, buttonLeft);

    ProgramFixture fixture;
    fixture.writeWordFile(wordFile({"kam"}));
    WordWindow *window = fixture.start().wordWindow();
    const WordWindowControls wordUi(window);
    // The window is shown before it is resized, and the size is awaited, because a window system
    // may carry out a new size later than the call.
    window->show();
    window->resize(client);
    QTRY_COMPARE(window->size(), client);
    QCOMPARE(wordUi.plaatje->geometry(), picture);
    QCOMPARE(wordUi.btStartStop->geometry(), QRect(buttonLeft, 8, 113, 41));
    // The key help follows the bottom edge over the full width, as high as its lines need.
    const int keyHeight = std::max(21, wordUi.Panel2->heightForWidth(client.width()));
    QTRY_COMPARE(wordUi.Panel2->geometry(), QRect(0, client.height() - keyHeight, client.width(), keyHeight));
}

// Both buttons start and stop the one training, and both captions follow it, whichever button was
// clicked.
void TestWordWindow::startStopOnBothButtons()
{
    ProgramFixture fixture;
    fixture.writeWordFile(wordFile({"kam", "pan"}));
    Program &program = fixture.start();
    MainWindow &form = *program.mainWindow();
    const MainWindowControls ui(&form);
    WordWindow *window = program.wordWindow();
    const WordWindowControls wordUi(window);

    // A counter other than 0, so that the 0 checked after the click shows that starting begins the
    // list anew.
    program.engine().setWordCounter(2);
    ui.btStartStop->click();
    QCOMPARE(ui.btStartStop->text(), QStringLiteral("Stop"));
    QCOMPARE(wordUi.btStartStop->text(), QStringLiteral("Stop"));
    QVERIFY(program.engine().timer().isActive());
    QCOMPARE(program.engine().wordCounter(), 0);
    QVERIFY(!window->isVisible()); // Start alone shows nothing

    wordUi.btStartStop->click();
    QCOMPARE(ui.btStartStop->text(), QStringLiteral("Start"));
    QCOMPARE(wordUi.btStartStop->text(), QStringLiteral("Start"));
    QVERIFY(!program.engine().timer().isActive());

    // The caption plays no part: a translation whose start and stop texts are equal still starts
    // and stops.
    fixture.writeFile(QStringLiteral("zorbelin Resources.xml"),
                      "<r><languages><language id='nl'>Nederlands</language><language id='xx'>Een</language>"
                      "</languages><data name='sStart1' id='xx'><value>Ga</value></data>"
                      "<data name='sStart2' id='xx'><value>Ga</value></data></r>");
    program.settings().setLanguage(QStringLiteral("xx"));
    // The program had already started when the file was written, so the test reads the texts
    // itself after choosing the language.
    program.texts().read(QStringLiteral("xx"));
    ui.btStartStop->click();
    QVERIFY(program.engine().isRunning());
    QCOMPARE(ui.btStartStop->text(), QStringLiteral("Ga"));
    wordUi.btStartStop->click();
    QVERIFY(!program.engine().isRunning());
    QCOMPARE(wordUi.btStartStop->text(), QStringLiteral("Ga"));
}

// Start alone leaves the window hidden; the first tick shows it. Showing it empties the two lines
// at the top and fills in the key line, and from the second tick on the lines hold the progress.
void TestWordWindow::firstTickShowsTheWindowAndEmptiesItsLines()
{
    ProgramFixture fixture;
    fixture.writeWordFile(wordFile({"kam", "pan"}));
    Program &program = fixture.start();
    MainWindow &form = *program.mainWindow();
    const MainWindowControls ui(&form);
    WordWindow *window = program.wordWindow();
    const WordWindowControls wordUi(window);
    // A caption that belongs to no state, so that the "Stop" checked later must have been written
    // after this point.
    wordUi.btStartStop->setText(QStringLiteral("oud"));

    ui.btStartStop->click();
    program.engine().tick();
    QVERIFY(window->isVisible());
    QCOMPARE(wordUi.btStartStop->text(), QStringLiteral("Stop"));
    QCOMPARE(wordUi.Label1->text(), QString()); // written by the tick, emptied by the showing
    QCOMPARE(wordUi.Label2->text(), QString());
    QCOMPARE(wordUi.Panel2->text(), program.texts().current().text(Text::Message2) + QStringLiteral(", ") +
                                        program.texts().current().text(Text::MoreKeys));
    QVERIFY(wordUi.Panel2->text().startsWith(QStringLiteral("[-] = snelheid verlagen")));

    program.engine().tick();
    // The 0 in "0-2" says that no word has been shown yet: this is still the opening blank. The 48
    // beside it is the step counter at the second tick of that blank, since the value of the first
    // tick was emptied when the window was shown.
    QCOMPARE(wordUi.Label1->text(), QStringLiteral("0-2   Snelheid: 10   5,3 s per woord · 11 woorden/min"));
    QCOMPARE(wordUi.Label2->text(), QStringLiteral("48"));
}

// Follows the display settings into the word label: font, size, both colours and the place. It
// also checks that the preview on the main window is given the same look.
void TestWordWindow::wordDrawnWithTheDisplayOptions()
{
    ProgramFixture fixture;
    fixture.writeWordFile(wordFile({"kam", "pan"}));
    Program &program = fixture.start();
    MainWindow &form = *program.mainWindow();
    const MainWindowControls ui(&form);
    WordWindow *window = program.wordWindow();
    const WordWindowControls wordUi(window);
    QVERIFY(ui.cbFonts->count() > 0);
    // The last font of the list is picked the way a user would do it, so that the change goes
    // through the signals of the combo box and not only through its index.
    userPicks(ui.cbFonts, ui.cbFonts->count() - 1);
    const QString family = ui.cbFonts->currentText();
    ui.sbGrootte->setValue(40);
    program.settings().setWordColour(QColor(Qt::red));
    program.settings().setBackgroundColour(QColor(Qt::blue));
    // The picture is made visible on purpose, so that the check after the first word shows that a
    // word phase hides it.
    wordUi.plaatje->show();

    // The first training opens with a blank; the tick that ends it shows word 1.
    ui.btStartStop->click();
    tickUntil(program, [&] { return program.engine().wordCounter() == 1; });
    QCOMPARE(wordUi.lWord->text(), QStringLiteral("kam"));
    QVERIFY(wordUi.lWord->isVisible());
    QVERIFY(!wordUi.plaatje->isVisible());
    const QFont font = wordUi.lWord->font();
    QCOMPARE(font.family(), family);
    QCOMPARE(font.pointSize(), 40);
    QVERIFY(font.bold());
    QVERIFY(!font.italic() && !font.underline() && !font.strikeOut());
    QCOMPARE(wordUi.lWord->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QCOMPARE(wordUi.Panel1->palette().color(QPalette::Window), QColor(0, 0, 255));
    // The label is put exactly where the window's motion says; the window does not correct that
    // place afterwards.
    QCOMPARE(wordUi.lWord->pos(), window->motion().place());
    // The preview shows the word as the word window does.
    QCOMPARE(ui.pWord->font().family(), font.family());
    QCOMPARE(ui.pWord->font().pointSize(), font.pointSize());
    QCOMPARE(ui.pWord->font().bold(), font.bold());
    QCOMPARE(ui.pWord->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QCOMPARE(ui.pWord->palette().color(QPalette::Window), QColor(0, 0, 255));

    // The position of the first tick used the label's size before the new font; from the second
    // tick on the word stands in the middle of the client area at its new size.
    program.engine().tick();
    // The size has to be read after the second tick, for only then does the place rest on the size
    // the label has in the new font. Both halves are cut down to whole pixels separately, as in
    // the expected point below.
    const QSize word = wordUi.lWord->size();
    QCOMPARE(wordUi.lWord->pos(),
             QPoint(window->width() / 2 - word.width() / 2, window->height() / 2 - word.height() / 2));
    QCOMPARE(word, wordUi.lWord->sizeHint());

    // A change of colour during the training shows at the next tick.
    program.settings().setWordColour(QColor(Qt::green));
    program.engine().tick();
    QCOMPARE(wordUi.lWord->palette().color(QPalette::WindowText), QColor(0, 255, 0));
}

// If no font is chosen, the label keeps the family it has, while the size from the size bar is
// still applied.
void TestWordWindow::fontNameKeptWhenNoFontIsSelected()
{
    ProgramFixture fixture;
    fixture.writeWordFile(wordFile({"kam"}));
    // The font chosen once is no longer installed: none is chosen.
    fixture.writeFile(QStringLiteral("appdata/zorbelin.xml"),
                      "<zorbelin><font>Niet Meer Hier</font></zorbelin>");
    Program &program = fixture.start();
    MainWindow &form = *program.mainWindow();
    const MainWindowControls ui(&form);
    WordWindow *window = program.wordWindow();
    const WordWindowControls wordUi(window);
    QFont before = wordUi.lWord->font();
    // QFont::family() returns the family asked for, also if no such font is installed. An invented
    // name can therefore be followed through the training without depending on the fonts of the
    // machine.
    before.setFamily(QStringLiteral("Eerder Gekozen"));
    wordUi.lWord->setFont(before);
    QVERIFY(program.settings().font().isEmpty()); // no font chosen

    ui.btStartStop->click();
    tickUntil(program, [&] { return program.engine().wordCounter() == 1; });
    QCOMPARE(wordUi.lWord->font().family(), QStringLiteral("Eerder Gekozen"));
    QCOMPARE(wordUi.lWord->font().pointSize(), ui.sbGrootte->value());
}

// Checks the two lines at the top of the window: the word shown last, the length of the list, the
// speed and the pace on the left, and the step counter of the current phase on the right.
void TestWordWindow::progressLineAndStepCounter()
{
    ProgramFixture fixture;
    QStringList words;
    for (int i = 1; i <= 20; ++i) {
        words.append(QStringLiteral("w%1").arg(i));
    }
    fixture.writeWordFile(wordFile(words));
    Program &program = fixture.start();
    MainWindow &form = *program.mainWindow();
    const MainWindowControls ui(&form);
    WordWindow *window = program.wordWindow();
    const WordWindowControls wordUi(window);
    QCOMPARE(program.library().current().wordCount(), 20);
    window->show();
    // A training stopped at word 3.
    program.engine().start();
    // The training is stopped at word 3 so that the counter in the line has a value to keep: a
    // stopped training still names the word shown last.
    tickUntil(program, [&] { return program.engine().shownWord() == QStringLiteral("w3"); });
    program.engine().stop();
    QCOMPARE(ui.sbSnelheid->value(), 10);
    // The speed keys write the line, also where the speed does not move.
    ui.sbSnelheid->setValue(80);
    wordUi.Label1->setText(QString());
    QTest::keyRelease(window, Qt::Key_Plus, Qt::KeypadModifier);
    ui.sbSnelheid->setValue(10);
    QCOMPARE(wordUi.Label1->text(), QStringLiteral("3-20   Snelheid: 10   5,3 s per woord · 11 woorden/min"));

    // Start begins the list anew, so the counter in the line goes from 3 back to 1.
    ui.btStartStop->click();
    tickUntil(program, [&] { return program.engine().wordCounter() == 1; });
    QCOMPARE(wordUi.Label2->text(), QStringLiteral("100")); // the first tick of a word
    // The step counts down from 100 to 0 during a word. The label holds the value at the start of
    // each tick, so when the step has reached 0 the label still says 2.
    tickUntil(program, [&] { return program.engine().step() == 0; });
    QCOMPARE(wordUi.Label2->text(), QStringLiteral("2")); // its last
    QCOMPARE(wordUi.Label1->text(), QStringLiteral("1-20   Snelheid: 10   5,3 s per woord · 11 woorden/min"));

    // A speed change while the window is visible rewrites the line at once.
    ui.sbSnelheid->setValue(11);
    QCOMPARE(wordUi.Label1->text(), QStringLiteral("1-20   Snelheid: 11   5,3 s per woord · 11 woorden/min"));
}

// The first figure of the line counts the word that was last on screen, not the word the engine
// will show next. The rows are the cases where the two differ: after a key, in a blank, after a
// stop and after the end of a list.
void TestWordWindow::progressLineCountsTheWordShown_data()
{
    // Steps: "wN" ticks to word N, "tick" one tick, "next" or "previous" as the arrow keys, "stop",
    // "end" ticks to the end of the list, "missed" trains three words after that, "full" goes to full
    // screen (the lines hide) and "mouse" moves the mouse (they come back), "learner" names a learner.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("progress");
    QTest::addRow("word 3") << "w3"
                            << "3-10   Snelheid: 10   5,3 s per woord · 11 woorden/min";
    // The key makes word 1 the next, but the tick after it only begins the blank, so the word seen
    // last is still word 2.
    QTest::addRow("previous during word 2") << "w2 previous tick"
                                            << "2-10   Snelheid: 10   5,3 s per woord · 11 woorden/min";
    QTest::addRow("stopped at word 4") << "w4 stop"
                                       << "4-10   Snelheid: 10   5,3 s per woord · 11 woorden/min";
    QTest::addRow("after the list ended") << "end"
                                          << "10-10   Snelheid: 10   5,3 s per woord · 11 woorden/min";
    // The first press chooses word 10 and the second goes past the end of the list. Word 10 never
    // came on screen, so the line stays at 9.
    QTest::addRow("next twice on word 9 ends the list")
        << "w9 next next end"
        << "9-10   Snelheid: 10   5,3 s per woord · 11 woorden/min";
    // A training of missed words counts in its own list: 3 words, although the list loaded has 10.
    QTest::addRow("a training of three missed words")
        << "end missed w1"
        << "1-3   Snelheid: 10   5,3 s per woord · 11 woorden/min";
    QTest::addRow("after it ended") << "end missed end"
                                    << "3-3   Snelheid: 10   5,3 s per woord · 11 woorden/min";
    // The lines are hidden while word 8 and the end go by. When the mouse brings them back they
    // must hold the current figures, not those from when they were hidden.
    QTest::addRow("full screen, the lines back after the end")
        << "full w8 end mouse"
        << "10-10   Snelheid: 10   5,3 s per woord · 11 woorden/min";
    // Here the lines come back twice: at word 2, and at word 5 after the training has run on. The
    // second time shows that they are kept up to date.
    QTest::addRow("full screen, the lines back during word 5")
        << "full w2 mouse w5 mouse"
        << "5-10   Snelheid: 10   5,3 s per woord · 11 woorden/min";
    QTest::addRow("the learner") << "learner w2"
                                 << "2-10   Snelheid: 10   5,3 s per woord · 11 woorden/min   Leerling: Noor";
}

// Carries out the steps of a row one after the other on a list of the words "w1" to "w10", and
// compares the progress line only when they are done.
void TestWordWindow::progressLineCountsTheWordShown()
{
    QFETCH(QString, steps);
    ProgramFixture fixture;
    QStringList words;
    for (int i = 1; i <= 10; ++i) {
        words.append(QStringLiteral("w%1").arg(i));
    }
    fixture.writeWordFile(wordFile(words));
    Program &program = fixture.start();
    WordWindow *window = program.wordWindow();
    const WordWindowControls wordUi(window);
    TrainingEngine &engine = program.engine();
    window->show();
    engine.start();
    for (const QString &step : steps.split(QLatin1Char(' '))) {
        // A step beginning with "w" is taken as the word to tick to, so no other step may have a
        // name that begins with that letter.
        if (step.startsWith(QLatin1Char('w'))) {
            tickUntil(program, [&] { return engine.shownWord() == step; });
            // tickUntil() gives up silently at its limit; this check makes a word that never came
            // fail here and not in the comparison of the line.
            QCOMPARE(engine.shownWord(), step);
        } else if (step == QLatin1String("tick")) {
            engine.tick();
        } else if (step == QLatin1String("next")) {
            // The window acts on the release of a key, so the release alone is enough.
            QTest::keyRelease(window, Qt::Key_Right);
        } else if (step == QLatin1String("previous")) {
            QTest::keyRelease(window, Qt::Key_Left);
        } else if (step == QLatin1String("stop")) {
            wordUi.btStartStop->click();
        } else if (step == QLatin1String("end")) {
            tickUntil(program, [&] { return !engine.isRunning(); });
            QVERIFY(!engine.isRunning());
        } else if (step == QLatin1String("missed")) {
            engine.startWith({QStringLiteral("w1"), QStringLiteral("w2"), QStringLiteral("w3")});
        } else if (step == QLatin1String("full")) {
            window->showFullScreen();
            // isVisibleTo() asks whether the line would be seen if the window were, so the answer
            // does not depend on when the window system really shows it.
            QVERIFY(!wordUi.Label1->isVisibleTo(window));
        } else if (step == QLatin1String("mouse")) {
            // The event is made by hand and delivered at once by sendEvent(). It needs no real
            // pointer and no time to pass before the lines are checked.
            QMouseEvent move(QEvent::MouseMove, QPointF(50, 50), window->mapToGlobal(QPointF(50, 50)),
                             Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(window, &move);
            QVERIFY(wordUi.Label1->isVisibleTo(window));
        } else if (step == QLatin1String("learner")) {
            program.settings().setLearner(QStringLiteral("Noor"));
        } else {
            // A misspelt step in a row fails the test instead of being passed over.
            QFAIL(qPrintable(step));
        }
    }
    QTEST(wordUi.Label1->text(), "progress");
}

// Closing the word window stops the training and hides the window. The object stays, so the next
// training shows the same one again.
void TestWordWindow::closingStopsAndOnlyHides()
{
    ProgramFixture fixture;
    fixture.writeWordFile(wordFile({"kam", "pan"}));
    Program &program = fixture.start();
    MainWindow &form = *program.mainWindow();
    const MainWindowControls ui(&form);
    WordWindow *window = program.wordWindow();
    ui.btStartStop->click();
    program.engine().tick();
    QVERIFY(window->isVisible());

    QVERIFY(window->close());
    QVERIFY(!window->isVisible());
    QCOMPARE(ui.btStartStop->text(), QStringLiteral("Start"));
    QVERIFY(!program.engine().timer().isActive());
    QCOMPARE(program.wordWindow(), window); // kept, not destroyed

    // After being closed the window follows the same rule as the first time: Start leaves it
    // hidden and the first tick shows it.
    ui.btStartStop->click();
    QVERIFY(!window->isVisible());
    program.engine().tick();
    QVERIFY(window->isVisible());
}

// With an empty list Start does start the timer. The first tick then finds no word, stops the
// training and sets the button back to "Start", without ever showing the window. The counter
// stands at 1 afterwards, as it does after a list that was trained to its end.
void TestWordWindow::emptyListLeavesTheWindowHidden()
{
    ProgramFixture fixture;
    fixture.writeWordFile(wordFile({}));
    Program &program = fixture.start();
    MainWindow &form = *program.mainWindow();
    const MainWindowControls ui(&form);
    QCOMPARE(program.library().current().wordCount(), 0);
    ui.btStartStop->click();
    QVERIFY(program.engine().timer().isActive());
    program.engine().tick();
    QCOMPARE(ui.btStartStop->text(), QStringLiteral("Start"));
    QVERIFY(!program.engine().timer().isActive());
    QCOMPARE(program.engine().wordCounter(), 1);
    QVERIFY(!program.wordWindow()->isVisible());
}

// Looks at the label after each single tick of a whole training, because one tick with the wrong
// text would be seen as a flash on the screen.
void TestWordWindow::firstTrainingNeverShowsTheLabelsFirstText()
{
    ProgramFixture fixture;
    fixture.writeWordFile(wordFile({"kam", "pan", "dak"}));
    Program &program = fixture.start();
    MainWindow &form = *program.mainWindow();
    const MainWindowControls ui(&form);
    WordWindow *window = program.wordWindow();
    const WordWindowControls wordUi(window);
    ui.btStartStop->click();
    int ticks = 0;
    // The loop is written out here because the checks belong between the ticks. The bound of 1000
    // ends it if the training should never stop.
    while (program.engine().timer().isActive() && ticks < 1000) {
        program.engine().tick();
        ++ticks;
        QVERIFY(window->isVisible());
        QVERIFY(wordUi.lWord->text() != QStringLiteral("lWord"));
    }
    // Three words of 75 ticks, each with its blank, make 225; one more tick finds the end of the
    // list.
    QCOMPARE(ticks, 226);
    QCOMPARE(program.engine().wordCounter(), 1);
}

// A word is drawn during the blank before it, so that the tick that shows it has little left to
// do. The label counts how often it painted a picture made ahead and how often it had to draw on
// the spot.
void TestWordWindow::nextWordDrawnAheadDuringTheBlank()
{
    ProgramFixture fixture;
    fixture.writeWordFile(wordFile({"kam", "pan"}));
    Program &program = fixture.start();
    MainWindow &form = *program.mainWindow();
    const MainWindowControls ui(&form);
    WordWindow *window = program.wordWindow();
    const WordWindowControls wordUi(window);
    ui.sbGrootte->setValue(80);
    ui.btStartStop->click();
    program.engine().tick(); // the blank of the first training, which draws word 1 ahead
    // The window has to be on screen, because a widget that is not visible is not painted.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    tickUntil(program, [&] { return program.engine().shownWord() == QStringLiteral("kam"); });
    // repaint() paints at once and does not wait for the event loop, so the counters can be read
    // directly after it. Each word adds one to the pictures prepared, and the other counter has to
    // stay at 0.
    wordUi.lWord->repaint();
    QCOMPARE(wordUi.lWord->preparedCount(), 1);
    tickUntil(program, [&] { return program.engine().shownWord() == QStringLiteral("pan"); });
    wordUi.lWord->repaint();
    QCOMPARE(wordUi.lWord->preparedCount(), 2);
    QCOMPARE(wordUi.lWord->renderCount(), 0);
}

// The same steps with and without a window manager, because raising a window and giving it the
// focus is handled by the manager where there is one.
void TestWordWindow::startBringsTheWordWindowToTheFront_data()
{
    QTest::addColumn<bool>("withWindowManager");
    QTest::addRow("no_window_manager") << false;
    QTest::addRow("openbox") << true;
}

void TestWordWindow::startBringsTheWordWindowToTheFront()
{
    // What the child sees where the word window stands, after the teacher went back to the main
    // window between two trainings: the word area, not the settings.
    QFETCH(bool, withWindowManager);
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        QSKIP("Stacking and focus need a real window system; the X11 pass runs this");
    }
    // Declared before the fixture, so that it is destroyed after it: the window manager runs for
    // as long as the program has windows.
    std::unique_ptr<WindowManager> manager;
    if (withWindowManager) {
        manager = std::make_unique<WindowManager>();
        if (!manager->problem().isEmpty()) {
            QSKIP(qPrintable(manager->problem()));
        }
    }

    ProgramFixture fixture;
    fixture.writeWordFile(wordFile({"kam", "pan"}));
    Program &program = fixture.start();
    MainWindow &form = *program.mainWindow();
    const MainWindowControls ui(&form);
    WordWindow *window = program.wordWindow();
    program.settings().setBackgroundColour(QColor(Qt::red)); // a red word area, to find on the screen
    form.move(40, 40);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Forty pixels right of and below the main window, so that the two overlap and each can cover
    // the other.
    window->move(80, 80);

    // Tells whether the word area is really seen, by reading one pixel from the screen at the
    // middle of the width and 60 pixels above the lower edge, away from the word in the middle. It
    // is red only if no other window lies over that point. Asking the window itself would not do,
    // since a covered window still counts as visible.
    const auto wordAreaOnScreen = [&] {
        QCoreApplication::processEvents();
        const QPoint centre = window->mapToGlobal(QPoint(window->width() / 2, window->height() - 60));
        const QImage screen =
            QGuiApplication::primaryScreen()->grabWindow(0, centre.x(), centre.y(), 1, 1).toImage();
        return !screen.isNull() && QColor(screen.pixel(0, 0)) == QColor(255, 0, 0);
    };
    // Three rounds: in the first the word window has not been shown before, in the later ones it
    // is already open behind the main window.
    for (int training = 1; training <= 3; ++training) {
        form.activateWindow();
        form.raise();
        // The focus arrives with the event loop, some time after the request, so it is awaited
        // before the next step relies on it.
        QTRY_VERIFY_WITH_TIMEOUT(QGuiApplication::focusWindow() == form.windowHandle(), 5000);
        if (training > 1) {
            QTRY_VERIFY_WITH_TIMEOUT(!wordAreaOnScreen(), 5000); // the settings cover it now
        }

        ui.btStartStop->click();
        program.engine().tick();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_VERIFY_WITH_TIMEOUT(QGuiApplication::focusWindow() == window->windowHandle(), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(wordAreaOnScreen(), 5000);
        // The second click stops the training but leaves the word window open, which is the
        // situation the next round begins with.
        ui.btStartStop->click();
    }
}

// The expected keys for each language in both paces. The teacher's pace has no speed, so its line
// names Enter in place of the minus and plus keys.
void TestWordWindow::keyLineTellsEveryKey_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("teacherPace");
    QTest::addColumn<QStringList>("keys"); // each told in the line
    const QStringList common{"[F11]", "[↑]/[G]", "[↓]/[F]", "[<-]", "[->]"};
    for (const char *language : {"nl", "en", "de", "fr"}) {
        QTest::addRow("%s", language)
            << QString::fromLatin1(language) << false
            << common + QStringList{"[-]", "[+]", language == QByteArray("fr") ? "[Échap]" : "[Esc]"};
        QTest::addRow("%s, teacher's pace", language)
            << QString::fromLatin1(language) << true
            << common + QStringList{"[Enter]", language == QByteArray("fr") ? "[Échap]" : "[Esc]"};
    }
}

// Checks that the key line names the keys in the shipped translations, and that the longest of
// these lines still fits into the window at its first size.
void TestWordWindow::keyLineTellsEveryKey()
{
    QFETCH(QString, language);
    QFETCH(bool, teacherPace);
    QFETCH(QStringList, keys);
    ProgramFixture fixture;
    fixture.writeWordFile(wordFile({"kam"}));
    fixture.writeShippedResources();
    // The language stands in the settings before the program starts, so the window is built with
    // the texts of that language from the beginning.
    fixture.writeFile(QStringLiteral("appdata/zorbelin.xml"),
                      "<zorbelin><taal>" + language.toUtf8() + "</taal></zorbelin>");
    Program &program = fixture.start();
    WordWindow *window = program.wordWindow();
    const WordWindowControls wordUi(window);
    program.settings().setTeacherPace(teacherPace);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QString text = wordUi.Panel2->text();
    for (const QString &key : keys) {
        // The French line calls Enter "[Entrée]"; that counts as the same key.
        QVERIFY2(text.contains(key) ||
                     (key == QLatin1String("[Enter]") && text.contains(QStringLiteral("[Entrée]"))),
                 qPrintable(key + QStringLiteral(" in ") + text));
    }
    // All of it shows at the window's first size, which it keeps: wrapped, neither cut off nor
    // widening the window.
    QCOMPARE(window->size(), QSize(661, 317));
    // Measures the room the text needs when wrapped at the label's inner width. The height of
    // 10000 is only there to put no limit on it: needed then holds the real height of the wrapped
    // lines, which has to fit into the label.
    const auto fits = [&] {
        const QRect room = wordUi.Panel2->contentsRect();
        const QRect needed =
            QFontMetrics(wordUi.Panel2->font())
                .boundingRect(QRect(0, 0, room.width(), 10000), Qt::TextWordWrap | Qt::AlignCenter, text);
        return needed.width() <= room.width() && needed.height() <= room.height();
    };
    // The label gets its height from a later layout, so the check is repeated until it holds or
    // the time is up. If it fails, the message gives the size of the label.
    QTRY_VERIFY2(
        fits(),
        qPrintable(QStringLiteral("%1 x %2").arg(wordUi.Panel2->width()).arg(wordUi.Panel2->height())));
    // The word buttons stand above it.
    QVERIFY(wordUi.nextButton->geometry().bottom() < wordUi.Panel2->y());
}

// The texts built into the program are a fifth case beside the shipped languages. They are tested
// without a resource file, and their row has the name "built-in" because the language is empty
// there.
void TestWordWindow::keyLineTellsEveryKeyOfTheTable_data()
{
    QTest::addColumn<QString>("language"); // empty: the built-in texts
    QTest::addColumn<bool>("teacherPace");
    for (const char *language : {"", "nl", "en", "de", "fr"}) {
        const QByteArray name = *language ? QByteArray(language) : QByteArray("built-in");
        QTest::addRow("%s", name.constData()) << QString::fromLatin1(language) << false;
        QTest::addRow("%s, teacher's pace", name.constData()) << QString::fromLatin1(language) << true;
    }
}

void TestWordWindow::keyLineTellsEveryKeyOfTheTable()
{
    // Whatever key the window's table handles, the key line shown names it, in the text the table
    // says names it; a key added to the table without its text fails here.
    QFETCH(QString, language);
    QFETCH(bool, teacherPace);
    const bool french = language == QLatin1String("fr");
    const QString space = language == QLatin1String("en")   ? QStringLiteral("[Space]")
                          : language == QLatin1String("de") ? QStringLiteral("[Leertaste]")
                          : french                          ? QStringLiteral("[Espace]")
                                                            : QStringLiteral("[spatie]");
    const QString enter = french ? QStringLiteral("[Entrée]") : QStringLiteral("[Enter]");
    // How each key is written in the key line of the language tested. The plus sign stands for two
    // keys, since on many keyboards it is the shifted equal sign, and the two Enter keys share one
    // name.
    const QHash<int, QString> names{
        {Qt::Key_Left, "[<-]"},
        {Qt::Key_Right, "[->]"},
        {Qt::Key_Minus, "[-]"},
        {Qt::Key_Plus, "[+]"},
        {Qt::Key_Equal, "[+]"},
        {Qt::Key_Space, space},
        {Qt::Key_Return, enter},
        {Qt::Key_Enter, enter},
        {Qt::Key_Up, "[↑]"},
        {Qt::Key_G, "[G]"},
        {Qt::Key_Down, "[↓]"},
        {Qt::Key_F, "[F]"},
        {Qt::Key_F11, "[F11]"},
        {Qt::Key_Escape, french ? QStringLiteral("[Échap]") : QStringLiteral("[Esc]")},
        {Qt::Key_S, "[S]"},
    };
    ProgramFixture fixture;
    fixture.writeWordFile(wordFile({"kam"}));
    if (!language.isEmpty()) {
        fixture.writeShippedResources();
        fixture.writeFile(QStringLiteral("appdata/zorbelin.xml"),
                          "<zorbelin><taal>" + language.toUtf8() + "</taal></zorbelin>");
    }
    Program &program = fixture.start();
    const Texts &texts = program.texts().current();
    WordWindow *window = program.wordWindow();
    const WordWindowControls wordUi(window);
    program.settings().setTeacherPace(teacherPace);
    // The key that says the word is told while speaking is on.
    FakeSpeaker speaker;
    program.setSpeaker(&speaker);
    program.settings().setValue(Setting::Speaking, int(SpokenWord::Mode::OnRequest));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QString line = wordUi.Panel2->text();

    QList<int> untold;
    for (const WordWindowKeys::Key &key : WordWindowKeys::table()) {
        // The table gives each key one text for the timed pace and one for the teacher's pace. A
        // key without a text in the pace tested is collected, and the whole collection is compared
        // at the end.
        const std::optional<Text> id = teacherPace ? key.teacherText : key.timedText;
        if (!id) {
            untold.append(key.key);
            continue;
        }
        const QString name = names.value(key.key);
        // A key that was added to the table also needs its name in the list above. This message
        // tells which one has none.
        QVERIFY2(!name.isEmpty(), qPrintable(QStringLiteral("key %1 has no name in this test").arg(key.key)));
        const QString &text = texts.text(*id);
        QVERIFY2(text.contains(name), qPrintable(name + QStringLiteral(" in ") + text));
        // Both halves are needed: the text named by the table has to mention the key, and the line
        // on screen has to contain that text.
        QVERIFY2(line.contains(text), qPrintable(text + QStringLiteral(" in ") + line));
    }
    // Enter does nothing in the timed pace; the texts of the teacher's pace leave out the speed keys.
    const QList<int> untoldInPace = teacherPace ? QList<int>{Qt::Key_Minus, Qt::Key_Plus, Qt::Key_Equal}
                                                : QList<int>{Qt::Key_Return, Qt::Key_Enter};
    // The lists are compared in order, so this also depends on the order in which the table holds
    // these keys.
    QCOMPARE(untold, untoldInPace);
}

// Each row is one key released while the training stands at word 2 with speed 10. The arrows work
// with any of the modifiers listed, the plus and minus keys work on the keypad and on the main
// keyboard, and both also work while the window's button has the focus.
void TestWordWindow::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("toButton"); // released while the window's button has the focus
    QTest::addColumn<int>("nextWord");  // the word that comes next, during word 2; 0: no move
    QTest::addColumn<int>("speed");     // from 10

    const Qt::KeyboardModifiers none = Qt::NoModifier;
    QTest::addRow("left") << int(Qt::Key_Left) << none << false << 1 << 10;
    QTest::addRow("right") << int(Qt::Key_Right) << none << false << 3 << 10;
    QTest::addRow("shift_left") << int(Qt::Key_Left) << Qt::KeyboardModifiers(Qt::ShiftModifier) << false << 1
                                << 10;
    QTest::addRow("ctrl_right") << int(Qt::Key_Right) << Qt::KeyboardModifiers(Qt::ControlModifier) << false
                                << 3 << 10;
    QTest::addRow("keypad_left") << int(Qt::Key_Left) << Qt::KeyboardModifiers(Qt::KeypadModifier) << false
                                 << 1 << 10;
    QTest::addRow("right_on_the_button") << int(Qt::Key_Right) << none << true << 3 << 10;
    QTest::addRow("keypad_plus") << int(Qt::Key_Plus) << Qt::KeyboardModifiers(Qt::KeypadModifier) << false
                                 << 0 << 11;
    QTest::addRow("keypad_minus") << int(Qt::Key_Minus) << Qt::KeyboardModifiers(Qt::KeypadModifier) << false
                                  << 0 << 9;
    QTest::addRow("keypad_plus_on_the_button")
        << int(Qt::Key_Plus) << Qt::KeyboardModifiers(Qt::KeypadModifier) << true << 0 << 11;
    QTest::addRow("keypad_plus_with_shift")
        << int(Qt::Key_Plus) << Qt::KeyboardModifiers(Qt::KeypadModifier | Qt::ShiftModifier) << false << 0
        << 11;
    // Laptops and the computers beside a whiteboard have no keypad.
    QTest::addRow("main_keyboard_plus")
        << int(Qt::Key_Plus) << Qt::KeyboardModifiers(Qt::ShiftModifier) << false << 0 << 11;
    // The key that carries the plus sign on many keyboards reports itself as the equal sign when
    // Shift is not held; it has to count as plus too.
    QTest::addRow("main_keyboard_plus_unshifted") << int(Qt::Key_Equal) << none << false << 0 << 11;
    QTest::addRow("main_keyboard_minus") << int(Qt::Key_Minus) << none << false << 0 << 9;
    // The space bar changes neither the word, the step nor the speed. What it does to a running
    // training is tested in spacePausesAndResumes.
    QTest::addRow("other_key") << int(Qt::Key_Space) << none << false << 0 << 10;
}

// The key and the button, each in both paces: four ways to the same request.
void TestWordWindow::saysTheWordOnRequest_data()
{
    QTest::addColumn<bool>("teacherPace");
    QTest::addColumn<bool>("byButton");
    QTest::addRow("key S") << false << false;
    QTest::addRow("speaker button") << false << true;
    QTest::addRow("key S, teacher's pace") << true << false;
    QTest::addRow("speaker button, teacher's pace") << true << true;
}

void TestWordWindow::saysTheWordOnRequest()
{
    // S and the speaker button say the word on screen, as the teacher wrote it is said; Esc
    // silences the voice. The button is there, with the other word buttons, only while speaking is
    // on.
    QFETCH(bool, teacherPace);
    QFETCH(bool, byButton);
    ProgramFixture fixture;
    // The document is written out here because wordFile() gives words no attributes. The first
    // word has a text of its own for the voice, "kahm"; the second has none and is said as it is
    // written.
    fixture.writeWordFile(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<zorbelin><niveau naam=\"Niveau 1\">"
        "<lijst naam=\"Week 1\" soort=\"mkm\"><woord uitspraak=\"kahm\">kam</woord><woord>vis</woord>"
        "</lijst></niveau></zorbelin>\n");
    FakeSpeaker speaker;
    Program &program = fixture.start();
    program.setSpeaker(&speaker);
    WordWindow *window = program.wordWindow();
    const WordWindowControls wordUi(window);
    program.settings().setTeacherPace(teacherPace);
    program.settings().setValue(Setting::Speaking, int(SpokenWord::Mode::OnRequest));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // The word buttons come up with the mouse, so the window is told that the pointer has entered
    // it. Without that the speaker button would stay hidden and could not be clicked.
    QEnterEvent enter(QPointF(20, 20), QPointF(20, 20), QPointF(20, 20));
    QCoreApplication::sendEvent(window, &enter);
    QVERIFY(wordUi.speakButton->isVisible());
    QVERIFY(wordUi.Panel2->text().contains(program.texts().current().text(Text::SpeakKey)));

    QCOMPARE(program.engine().wordCount(), 2);
    program.engine().start();
    QVERIFY(program.engine().isRunning());
    // Past the blank a training opens with, to the first word.
    for (int tick = 0; tick < 500 && program.engine().shownWord().isEmpty(); ++tick) {
        program.engine().tick();
    }
    QCOMPARE(program.engine().shownPosition(), 1);
    // What was logged before the first word is thrown away, so the comparison after the request
    // sees that one entry only.
    speaker.log.clear();
    const auto request = [&] {
        if (byButton) {
            QTest::mouseClick(wordUi.speakButton, Qt::LeftButton);
        } else {
            QTest::keyRelease(window, Qt::Key_S);
        }
    };
    request();
    QCOMPARE(speaker.log, QStringList{QStringLiteral("say kahm")});
    // next() ends the first word early; the loop then ticks through the blank until the second
    // word is on screen.
    program.engine().next();
    for (int tick = 0; tick < 500 && program.engine().shownPosition() != 2; ++tick) {
        program.engine().tick();
    }
    QCOMPARE(program.engine().shownPosition(), 2);
    request();
    // Here only the last entry is looked at, because going to the next word may have added entries
    // of its own.
    QCOMPARE(speaker.log.last(), QStringLiteral("say vis"));
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, Qt::Key_Escape);
    QCOMPARE(speaker.log.last(), QStringLiteral("silence"));

    // Off, the button goes, S says nothing, and the key line no longer names it.
    program.settings().setValue(Setting::Speaking, int(SpokenWord::Mode::Off));
    QVERIFY(!wordUi.speakButton->isVisible());
    QVERIFY(!wordUi.Panel2->text().contains(program.texts().current().text(Text::SpeakKey)));
    // The log is emptied again, so that a word said in spite of the setting would be the only
    // entry.
    speaker.log.clear();
    QTest::keyRelease(window, Qt::Key_S);
    QCOMPARE(speaker.log, QStringList());
}

// A voice that fails must not interrupt the child: the failure is added to the end of the progress
// line, no message is shown, and the training goes on.
void TestWordWindow::voiceFailureToldOnceInTheProgressLine()
{
    ProgramFixture fixture;
    fixture.writeWordFile(wordFile({"kam", "vis"}));
    FakeSpeaker speaker;
    Program &program = fixture.start();
    program.setSpeaker(&speaker);
    program.settings().setValue(Setting::Speaking, int(SpokenWord::Mode::AfterWord));
    WordWindow *window = program.wordWindow();
    const WordWindowControls wordUi(window);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    MessageLog messages;
    program.engine().start();
    program.engine().next();
    // It fails twice in one training, and the text may still stand in the line only once.
    speaker.fail();
    speaker.fail();
    QVERIFY2(wordUi.Label1->text().endsWith(QStringLiteral("   voice gone")),
             qPrintable(wordUi.Label1->text()));
    QCOMPARE(wordUi.Label1->text().count(QStringLiteral("voice gone")), 1);
    QVERIFY(messages.entries.isEmpty());
    // The next training starts without it.
    program.engine().stop();
    program.engine().start();
    program.engine().next();
    QVERIFY(!wordUi.Label1->text().contains(QStringLiteral("voice gone")));
}

// Sends one key release during word 2 and checks where the training goes from there, the speed,
// the tick interval and the progress line.
void TestWordWindow::keys()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, toButton);
    QFETCH(int, nextWord);
    QFETCH(int, speed);

    ProgramFixture fixture;
    fixture.writeWordFile(wordFile({"a", "b", "c", "d", "e"}));
    Program &program = fixture.start();
    MainWindow &form = *program.mainWindow();
    const MainWindowControls ui(&form);
    WordWindow *window = program.wordWindow();
    const WordWindowControls wordUi(window);
    window->show();
    program.engine().start();
    program.engine().setWordCounter(2);
    program.engine().tick(); // a step under way, so that a key that moves sets it back to 0
    // The counter is set once more after the tick, so that the key finds it at 2 whatever the tick
    // did to it.
    program.engine().setWordCounter(2);
    const int stepBefore = program.engine().step();
    QVERIFY(stepBefore != 0);

    QWidget *target = window;
    // With the focus on the button the release goes to the button first; the window still has to
    // get hold of the key.
    if (toButton) {
        wordUi.btStartStop->setFocus();
        target = wordUi.btStartStop;
    }
    QTest::keyRelease(target, Qt::Key(key), modifiers);
    // The word phase that comes next shows word hw + 1.
    QCOMPARE(program.engine().wordCounter() + 1, nextWord != 0 ? nextWord : 3);
    QCOMPARE(program.engine().step(), nextWord != 0 ? 0 : stepBefore);
    QCOMPARE(ui.sbSnelheid->value(), speed);
    // The interval in milliseconds is 81 - speed: 71 at speed 10, 70 after plus and 72 after
    // minus.
    QCOMPARE(program.engine().interval(), 81 - speed);
    if (speed != 10) {
        // The counter names the word shown last (none yet after the opening blank), whatever the
        // keys chose.
        QCOMPARE(wordUi.Label1->text(),
                 QStringLiteral("0-5   Snelheid: %1   %2").arg(speed).arg(dutchPace(speed)));
    }
}

// Holding the right arrow moves on by one word, not by one word for each repeat.
void TestWordWindow::heldKeyCountsOnce()
{
    ProgramFixture fixture;
    fixture.writeWordFile(wordFile({"a", "b", "c", "d", "e"}));
    Program &program = fixture.start();
    WordWindow *window = program.wordWindow();
    window->show();
    program.engine().start();
    program.engine().setWordCounter(2);
    program.engine().tick();
    program.engine().setWordCounter(2);
    // A held key repeats; only the release that lets it go counts.
    for (int i = 0; i < 3; ++i) {
        // The last argument marks the release as one made by the keyboard's auto-repeat. Such
        // releases come in a row while the key is still down.
        QKeyEvent repeat(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier, QString(), true);
        QCoreApplication::sendEvent(window, &repeat);
    }
    QVERIFY(program.engine().step() != 0);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &release);
    // The real release sets the step back to 0, which is the sign of a move; after the repeats it
    // was still under way.
    QCOMPARE(program.engine().step(), 0);
    QCOMPARE(program.engine().wordCounter(), 2); // word 3 comes next
}

// The space bar pauses a training and lets it go on, the ticks have no effect in between, and the
// key line says how to continue.
void TestWordWindow::spacePausesAndResumes()
{
    ProgramFixture fixture;
    fixture.writeWordFile(wordFile({"kam", "pan"}));
    fixture.writeShippedResources();
    Program &program = fixture.start();
    WordWindow *window = program.wordWindow();
    const WordWindowControls wordUi(window);
    const Texts &texts = program.texts().current();
    TrainingEngine &engine = program.engine();
    engine.start();
    tickUntil(program, [&] { return program.engine().wordCounter() == 1; });
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    // The key acts while the Stop button has the focus, and does not press it.
    wordUi.btStartStop->setFocus();

    QTest::keyClick(wordUi.btStartStop, Qt::Key_Space);
    QVERIFY(engine.isPaused());
    // A paused training still counts as running, so the button keeps its stop text and stops the
    // training when clicked.
    QVERIFY(engine.isRunning());
    QCOMPARE(wordUi.btStartStop->text(), texts.text(Text::Start2));
    QCOMPARE(wordUi.Panel2->text(), QStringLiteral("Pauze: druk op de spatiebalk om verder te gaan"));
    QCOMPARE(wordUi.lWord->text(), QStringLiteral("kam"));
    const int step = engine.step();
    // A tick during the pause must change nothing, since the timer's ticks and those of the test
    // end in the same call.
    engine.tick();
    QCOMPARE(engine.step(), step);

    QTest::keyClick(wordUi.btStartStop, Qt::Key_Space);
    QVERIFY(!engine.isPaused());
    QVERIFY(wordUi.Panel2->text().startsWith(texts.text(Text::Message2) + QStringLiteral(", ")));
    engine.tick();
    // One tick after the pause lowers the step by exactly one tick's worth: the word goes on where
    // it was, without beginning again.
    QCOMPARE(engine.step(), step - TrainingEngine::StepPerTick);

    // The button stops a paused training, and the key line shows the keys again.
    QTest::keyClick(wordUi.btStartStop, Qt::Key_Space);
    QVERIFY(engine.isPaused());
    wordUi.btStartStop->click();
    QVERIFY(!engine.isRunning());
    QVERIFY(!engine.isPaused());
    QVERIFY(wordUi.Panel2->text().startsWith(texts.text(Text::Message2) + QStringLiteral(", ")));
    // Stopped, the key does nothing.
    QTest::keyClick(window, Qt::Key_Space);
    QVERIFY(!engine.isPaused());
    QVERIFY(!engine.isRunning());
}

// The five ways in which an adult can move on to the next word. The test expects the same result
// from each.
void TestWordWindow::teacherPaceWaitsForTheAdult_data()
{
    QTest::addColumn<QString>("action");
    QTest::addRow("space") << "space";
    QTest::addRow("enter") << "enter";
    QTest::addRow("right arrow") << "right";
    QTest::addRow("click on the word area") << "click";
    QTest::addRow("next button") << "button";
}

// In the teacher's pace a word stays on screen until someone moves on. Apart from that the phases
// are the usual ones: a short blank comes first, then the next word.
void TestWordWindow::teacherPaceWaitsForTheAdult()
{
    QFETCH(QString, action);
    ProgramFixture fixture;
    fixture.writeWordFile(wordFile({"kam", "pan", "dak"}));
    Program &program = fixture.start();
    const MainWindowControls ui(program.mainWindow());
    WordWindow *window = program.wordWindow();
    const WordWindowControls wordUi(window);
    const Texts &texts = program.texts().current();
    TrainingEngine &engine = program.engine();
    ui.teacherPaceBox->click();
    QVERIFY(program.settings().teacherPace());
    ui.btStartStop->click();
    tickUntil(program, [&] { return program.engine().wordCounter() == 1; });
    QCOMPARE(wordUi.Panel2->text(),
             texts.text(Text::TeacherKeys) + QStringLiteral(", ") + texts.text(Text::TeacherMoreKeys));
    // There is no time per word in this pace, so the progress line ends with the name of the pace
    // where the seconds and the words per minute stand otherwise.
    QVERIFY2(wordUi.Label1->text().endsWith(QStringLiteral("   ") + texts.text(Text::TeacherPace)),
             qPrintable(wordUi.Label1->text()));

    // However long the word stays, it waits.
    for (int i = 0; i < 500; ++i) {
        engine.tick();
    }
    QCOMPARE(wordUi.lWord->text(), QStringLiteral("kam"));
    QVERIFY(wordUi.lWord->isVisible());
    QCOMPARE(program.engine().wordCounter(), 1);

    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    if (action == QLatin1String("space")) {
        QTest::keyClick(window, Qt::Key_Space);
    } else if (action == QLatin1String("enter")) {
        QTest::keyClick(window, Qt::Key_Return);
    } else if (action == QLatin1String("right")) {
        QTest::keyClick(window, Qt::Key_Right);
    } else if (action == QLatin1String("click")) {
        // A click counts once no second click made it a double-click. While the test waits for that,
        // the training's own timer stays out of the way: the test steps the ticks.
        engine.setIntervalNs(OneHourNs);
        QTest::mouseClick(wordUi.Panel1, Qt::LeftButton, {}, QPoint(40, 120));
        // The click takes effect with a delay, from the event loop; a step of 0 shows that it has
        // been counted.
        QTRY_COMPARE(engine.step(), 0);
    } else {
        QTest::mouseMove(window, QPoint(100, 100)); // the buttons show with the mouse
        QTRY_VERIFY(wordUi.nextButton->isVisible());
        wordUi.nextButton->click();
    }
    QVERIFY(!engine.isPaused());
    // A short blank, then the next word comes.
    engine.tick();
    QCOMPARE(wordUi.lWord->text(), QString());
    tickUntil(program, [&] { return !wordUi.lWord->text().isEmpty(); });
    QCOMPARE(wordUi.lWord->text(), QStringLiteral("pan"));
    QCOMPARE(program.engine().wordCounter(), 2);

    // Back a word with the left arrow.
    QTest::keyClick(window, Qt::Key_Left);
    // After the key the old word is still on screen. The test therefore waits for the blank first;
    // waiting for a text alone would be satisfied at once by "pan".
    tickUntil(program, [&] { return wordUi.lWord->text().isEmpty(); });
    tickUntil(program, [&] { return !wordUi.lWord->text().isEmpty(); });
    QCOMPARE(wordUi.lWord->text(), QStringLiteral("kam"));
}

void TestWordWindow::teacherPaceDoubleClickStaysOnTheWord()
{
    // In the teacher's pace a click on the word area goes on, and a double-click goes to full screen
    // and back without moving on: the click waits until no second one can follow.
    ProgramFixture fixture;
    // Four words, so that moving on once too often is noticed: "dak" would then come instead of
    // "pan".
    fixture.writeWordFile(wordFile({"kam", "pan", "dak", "vis"}));
    Program &program = fixture.start();
    WordWindow *window = program.wordWindow();
    const WordWindowControls wordUi(window);
    TrainingEngine &engine = program.engine();
    program.settings().setTeacherPace(true);
    // The training's own timer stays out of the way while the test waits for a click to count.
    engine.setIntervalNs(OneHourNs);
    window->show();
    engine.start();
    tickUntil(program, [&] { return engine.shownWord() == QStringLiteral("kam"); });

    QTest::mouseDClick(wordUi.Panel1, Qt::LeftButton, {}, QPoint(40, 120));
    QVERIFY(window->isFullScreen());
    QTest::mouseDClick(wordUi.Panel1, Qt::LeftButton, {}, QPoint(40, 120));
    QVERIFY(!window->isFullScreen());
    // A move would have set the step to 0, so a step under way shows that neither double-click has
    // chosen a word.
    QVERIFY(engine.step() != 0); // nothing chosen yet

    // The one word a single click chooses is the next: the double-clicks chose none.
    QTest::mouseClick(wordUi.Panel1, Qt::LeftButton, {}, QPoint(40, 120));
    QTRY_COMPARE(engine.step(), 0);
    tickUntil(program, [&] { return engine.shownWord().isEmpty(); });
    tickUntil(program, [&] { return !engine.shownWord().isEmpty(); });
    QCOMPARE(engine.shownWord(), QStringLiteral("pan"));
}

// With a chosen word time the plus and minus keys change that time, in steps of 100 ms, and no
// longer the position of the speed bar. Plus makes the words go faster and so takes time off: 1000
// becomes 900, and two presses of minus make it 1100.
void TestWordWindow::speedKeysStepTheWordTime()
{
    ProgramFixture fixture;
    fixture.writeWordFile(wordFile({"kam"}));
    Program &program = fixture.start();
    WordWindow *window = program.wordWindow();
    const WordWindowControls wordUi(window);
    program.settings().setChosenWordTime(1000);
    window->show();
    QTest::keyRelease(window, Qt::Key_Plus);
    QCOMPARE(program.settings().chosenWordTime(), 900);
    QTest::keyRelease(window, Qt::Key_Minus);
    QTest::keyRelease(window, Qt::Key_Minus);
    QCOMPARE(program.settings().chosenWordTime(), 1100);
    QCOMPARE(program.settings().speed(), 10); // the position stays as it was
    // A word time of 1100 ms gives 60000 / 1100 = 54.5, rounded to 55 words a minute.
    QVERIFY2(wordUi.Label1->text().endsWith(QStringLiteral("1,1 s per woord · 55 woorden/min")),
             qPrintable(wordUi.Label1->text()));
}

// With fitting on, one font size is worked out for the whole list, such that its longest word
// fills the word area. The size bar is out of use meanwhile.
void TestWordWindow::fittedWordFillsTheWordArea()
{
    ProgramFixture fixture;
    fixture.writeWordFile(wordFile({"kam", "schoenveter", "pan"}));
    Program &program = fixture.start();
    const MainWindowControls ui(program.mainWindow());
    WordWindow *window = program.wordWindow();
    const WordWindowControls wordUi(window);
    // The preview at the size it is shown at, not one it had before the window was laid out.
    program.mainWindow()->show();
    QVERIFY(QTest::qWaitForWindowExposed(program.mainWindow()));
    const int previewBefore = ui.pWord->font().pointSize();
    ui.fitWordBox->click();
    QVERIFY(!ui.sbGrootte->isEnabled());
    // The preview is fitted by the same rule to its own panel.
    QVERIFY(ui.pWord->font().pointSize() != previewBefore);

    // Ticks on to the word given and returns the size of its label. The extra tick is needed
    // because the first tick of a word can still have the older size. The training only runs
    // forward, so the words have to be asked for in the order of the list.
    const auto wordOf = [&](const QString &word) {
        tickUntil(program, [&] { return wordUi.lWord->text() == word; });
        program.engine().tick(); // drawn in the look in force
        return wordUi.lWord->size();
    };
    ui.btStartStop->click();
    // The longest word fills at most 80 % of the width, and nearly that.
    QSize longest = wordOf(QStringLiteral("schoenveter"));
    const QSize area = wordUi.Panel1->size();
    QCOMPARE(wordUi.lWord->font().pointSize(), window->fittedPointSize());
    // The lower bound of 60 % matters as much as the upper one: without it a word that stayed
    // small would pass too.
    QVERIFY2(longest.width() <= area.width() * 8 / 10 && longest.width() > area.width() * 6 / 10,
             qPrintable(QStringLiteral("%1 of %2").arg(longest.width()).arg(area.width())));
    QVERIFY(longest.height() <= area.height() * 4 / 10);
    // A short word has the list's size too.
    QCOMPARE(wordOf(QStringLiteral("pan")).height(), longest.height());

    // It follows the window's size.
    const int before = window->fittedPointSize();
    window->resize(window->width() * 2, window->height() * 2);
    // The training starts again so that the long word, which has already gone by, comes once more
    // in the larger window.
    program.engine().stop();
    program.engine().start();
    longest = wordOf(QStringLiteral("schoenveter"));
    QVERIFY(window->fittedPointSize() > before);
    QCOMPARE(wordUi.lWord->font().pointSize(), window->fittedPointSize());
    QVERIFY(longest.width() <= wordUi.Panel1->width() * 8 / 10);

    // Off, the size bar rules again.
    ui.fitWordBox->click();
    // A fitted size of 0 means that the word is not fitted and that the size from the settings is
    // used.
    QCOMPARE(window->fittedPointSize(), 0);
    QCOMPARE(ui.pWord->font().pointSize(), previewBefore);
    const QSize shortWord = wordOf(QStringLiteral("pan"));
    // Without fitting the label is as high as one line of its font.
    QCOMPARE(shortWord.height(), QFontMetrics(wordUi.lWord->font()).height());
    QCOMPARE(wordUi.lWord->font().pointSize(), program.settings().size());
    QVERIFY(program.engine().isRunning());
    program.engine().stop();
}

void TestWordWindow::fittedToTheWordsTrained_data()
{
    // The list loaded holds the words of `list`; a training of `trained` starts by the way named.
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QStringList>("trained");
    // Three cases in which the words trained differ from the words loaded at the start. Fitting to
    // the loaded list would make "kam" far too small in the first row and the long word too large
    // in the other two.
    QTest::addRow("missed words, shorter than the list's longest")
        << QStringList{"kam", "schoenveterdiploma", "pan"} << "missed" << QStringList{"kam"};
    QTest::addRow("most missed, longer than any of the list")
        << QStringList{"kam", "pan"} << "most missed" << QStringList{"pan", "schoenveterdiploma"};
    QTest::addRow("a list saved since")
        << QStringList{"kam", "pan"} << "saved" << QStringList{"kam", "schoenveterdiploma"};
}

// Starts a training in the way named by the row, and checks that the font size was worked out from
// the words really trained.
void TestWordWindow::fittedToTheWordsTrained()
{
    QFETCH(QStringList, list);
    QFETCH(QString, start);
    QFETCH(QStringList, trained);
    ProgramFixture fixture;
    fixture.writeWordFile(wordFile(list));
    Program &program = fixture.start();
    WordWindow *window = program.wordWindow();
    const WordWindowControls wordUi(window);
    TrainingEngine &engine = program.engine();
    program.settings().setFitWord(true);
    window->show();
    if (start == QLatin1String("missed")) {
        // A training of the list in which only the first word is marked missed.
        engine.start();
        tickUntil(program, [&] { return engine.shownWord() == trained.first(); });
        // The word is marked while it is on screen. At the end of the list the summary then has
        // one missed word to practise, and its button starts the training of that word alone.
        engine.markMissed();
        tickUntil(program, [&] { return !engine.isRunning(); });
        wordUi.practiseMissedButton->click();
    } else if (start == QLatin1String("most missed")) {
        program.practiseMostMissed(trained);
    } else {
        // The list is saved under its own name with other words while the program runs; the
        // training started next has to use the new words.
        QVERIFY(program.library().save(QStringLiteral("Week 1"), QStringLiteral("mkm"), trained).isEmpty());
        engine.start();
    }
    QVERIFY(engine.isRunning());
    QCOMPARE(engine.wordCount(), trained.size());

    // The longest word trained fills the word area as far as the rule allows: 80 % of the width or
    // 40 % of the height, and nearly so.
    const QString longest =
        *std::max_element(trained.cbegin(), trained.cend(),
                          [](const QString &a, const QString &b) { return a.size() < b.size(); });
    tickUntil(program, [&] { return engine.shownWord() == longest; });
    engine.tick(); // drawn in the look in force
    const QSize word = wordUi.lWord->size();
    const QSize area = wordUi.Panel1->size();
    QCOMPARE(wordUi.lWord->font().pointSize(), window->fittedPointSize());
    const QString sizes = QStringLiteral("%1 x %2 in %3 x %4")
                              .arg(word.width())
                              .arg(word.height())
                              .arg(area.width())
                              .arg(area.height());
    QVERIFY2(word.width() <= area.width() * 8 / 10 && word.height() <= area.height() * 4 / 10,
             qPrintable(sizes));
    // One of the two limits has to be nearly reached, and which one depends on the word: a short
    // word such as "kam" grows until its height stops it, a long one until its width does.
    QVERIFY2(word.width() > area.width() * 7 / 10 || word.height() > area.height() * 3 / 10,
             qPrintable(sizes));
}

// Goes through full screen from beginning to end: only the word shows, it is fitted to the screen
// and moves over all of it, the mouse brings the controls back for a time, and Esc leaves full
// screen before it stops the training.
void TestWordWindow::fullScreenShowsOnlyTheWord()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        QSKIP("Full screen needs a real window system; the X11 pass runs this");
    }
    WindowManager manager;
    if (!manager.problem().isEmpty()) {
        QSKIP(qPrintable(manager.problem()));
    }
    ProgramFixture fixture;
    fixture.writeWordFile(wordFile({"kam", "schoenveter"}));
    Program &program = fixture.start();
    const MainWindowControls ui(program.mainWindow());
    WordWindow *window = program.wordWindow();
    const WordWindowControls wordUi(window);
    TrainingEngine &engine = program.engine();
    program.settings().setFitWord(true);
    program.settings().setMotion(1); // bottom to top
    ui.btStartStop->click();
    tickUntil(program, [&] { return program.engine().wordCounter() == 1; });
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // Kept for comparison: the same list has to get a larger font once the window fills the
    // screen.
    const int windowedSize = window->fittedPointSize();

    QTest::keyClick(window, Qt::Key_F11);
    const QRect screen = window->screen()->geometry();
    // The window system carries out the change in its own time, so both the state and the geometry
    // are awaited.
    QTRY_VERIFY_WITH_TIMEOUT(window->isFullScreen() && window->geometry() == screen, 5000);
    // The word area too, before a word phase measures it (on a busy machine the layout comes later).
    QTRY_COMPARE(wordUi.Panel1->size(), screen.size());
    // Only the word shows.
    const QList<QWidget *> controls = {wordUi.Label1,    wordUi.Label2,           wordUi.btStartStop,
                                       wordUi.Panel2,    wordUi.fullScreenButton, wordUi.previousButton,
                                       wordUi.nextButton};
    for (QWidget *control : controls) {
        QVERIFY2(!control->isVisible(), qPrintable(control->objectName()));
    }
    // The word is fitted to the screen, and glides over all of it: a word phase starts just below
    // the screen's lower edge.
    QVERIFY(window->fittedPointSize() > windowedSize);
    // First the rest of the current word, then the blank: the next word is the first whose phase
    // begins in full screen, so its starting place is worked out for the screen.
    tickUntil(program, [&] { return engine.shownWord().isEmpty(); });
    tickUntil(program, [&] { return !engine.shownWord().isEmpty(); });
    QCOMPARE(engine.shownWord(), QStringLiteral("schoenveter"));
    // Moving from bottom to top, the word begins with its upper edge at the height of the screen,
    // one pixel below the last visible row.
    QCOMPARE(window->motion().place().y(), screen.height());
    QCOMPARE(wordUi.lWord->font().pointSize(), window->fittedPointSize());

    // The mouse brings the controls back for a while (a move from wherever the pointer was before).
    QTest::mouseMove(window, QPoint(screen.width() / 3, screen.height() / 3));
    QTest::mouseMove(window, QPoint(screen.width() / 2, screen.height() / 2));
    QTRY_VERIFY(wordUi.btStartStop->isVisible());
    QVERIFY(wordUi.Label1->isVisible());
    QVERIFY(wordUi.nextButton->isVisible());
    // The controls go away by themselves when the mouse has been still for the show time. Three
    // times that time leaves room for a slow machine.
    QTRY_VERIFY_WITH_TIMEOUT(!wordUi.btStartStop->isVisible(), WordAreaControls::ShowTime * 3);
    QVERIFY(!wordUi.nextButton->isVisible());

    // Paused, the key line shows how to go on, at the lower edge.
    QTest::keyClick(window, Qt::Key_Space);
    QVERIFY(engine.isPaused());
    QVERIFY(wordUi.Panel2->isVisible());
    // The key line should not cover the word. A word that lies lower than the top of the line is
    // accepted, because this motion brings the word in from the lower edge.
    QVERIFY(!wordUi.Panel2->geometry().intersects(wordUi.lWord->geometry()) || !wordUi.lWord->isVisible() ||
            wordUi.lWord->y() > wordUi.Panel2->y());
    QTest::keyClick(window, Qt::Key_Space);

    // Esc leaves full screen and the training runs on; a second Esc stops it.
    QTest::keyClick(window, Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!window->isFullScreen(), 5000);
    QVERIFY(engine.isRunning());
    QVERIFY(wordUi.btStartStop->isVisible());
    QVERIFY(wordUi.Panel2->isVisible());
    QTest::keyClick(window, Qt::Key_Escape);
    QVERIFY(!engine.isRunning());

    // A double-click on the word area goes to full screen and back too.
    QTest::mouseDClick(wordUi.Panel1, Qt::LeftButton, {}, QPoint(30, 150));
    QTRY_VERIFY_WITH_TIMEOUT(window->isFullScreen(), 5000);
    QTest::mouseDClick(wordUi.Panel1, Qt::LeftButton, {}, QPoint(30, 150));
    QTRY_VERIFY_WITH_TIMEOUT(!window->isFullScreen(), 5000);
}

void TestWordWindow::opensWhereItWasLast_data()
{
    QTest::addColumn<bool>("sameScreen");
    QTest::addColumn<bool>("fullScreen");
    QTest::addRow("in a window on its screen") << true << false;
    QTest::addRow("in full screen on its screen") << true << true;
    // The screen it was on is gone: the size stays, the window system chooses the place.
    QTest::addRow("its screen gone") << false << false;
}

// Starts the program with a saved place, size, screen and full-screen state, and checks how the
// word window opens at the first tick.
void TestWordWindow::opensWhereItWasLast()
{
    QFETCH(bool, sameScreen);
    QFETCH(bool, fullScreen);
    // "Weg-1" stands for a screen that is no longer connected; the other rows use the name of the
    // screen that is really there.
    const QString screen = sameScreen ? QGuiApplication::primaryScreen()->name() : QStringLiteral("Weg-1");
    ProgramFixture fixture;
    fixture.writeWordFile(wordFile({"kam", "pan"}));
    fixture.writeFile(QStringLiteral("appdata/zorbelin.xml"),
                      "<zorbelin><woordvensterPlaats>40,50</woordvensterPlaats>"
                      "<woordvensterGrootte>700,400</woordvensterGrootte><woordvensterVolScherm>" +
                          QByteArray(fullScreen ? "1" : "0") +
                          "</woordvensterVolScherm><woordvensterScherm>" + screen.toUtf8() +
                          "</woordvensterScherm></zorbelin>");
    Program &program = fixture.start();
    WordWindow *window = program.wordWindow();
    program.engine().start();
    program.engine().tick();
    QVERIFY(window->isVisible());
    QCOMPARE(window->isFullScreen(), fullScreen);
    if (fullScreen) {
        QVERIFY(QTest::qWaitForWindowActive(window));
        // Leaving full screen has to bring back the saved place and size, which are checked below
        // for all rows.
        QTest::keyClick(window, Qt::Key_Escape);
        QVERIFY(!window->isFullScreen());
        QVERIFY(program.engine().isRunning());
    }
    QTRY_COMPARE(window->size(), QSize(700, 400));
    if (sameScreen) {
        QTRY_COMPARE(window->geometry().topLeft(), QPoint(40, 50));
    } else {
        // Without its screen the saved place could lie where nothing is seen, so it must not be
        // used.
        QVERIFY(window->geometry().topLeft() != QPoint(40, 50));
    }
    program.engine().stop();
}

void TestWordWindow::remembersItsPlaceBetweenRuns_data()
{
    QTest::addColumn<bool>("withWindowManager");
    QTest::addRow("no window manager") << false;
    // Where frames and their places go through a window manager, as on a desktop.
    QTest::addRow("openbox") << true;
}

// Runs the program twice on the same settings. The first run moves the word window, puts it in
// full screen and ends; the second has to open it in the same way.
void TestWordWindow::remembersItsPlaceBetweenRuns()
{
    QFETCH(bool, withWindowManager);
    std::unique_ptr<WindowManager> manager;
    if (withWindowManager) {
        if (QGuiApplication::platformName() != QLatin1String("xcb")) {
            QSKIP("A window manager needs a real window system; the X11 pass runs this");
        }
        manager = std::make_unique<WindowManager>();
        if (!manager->problem().isEmpty()) {
            QSKIP(qPrintable(manager->problem()));
        }
    }
    ProgramFixture fixture;
    fixture.writeWordFile(wordFile({"kam", "pan"}));
    {
        Program &program = fixture.start();
        WordWindow *window = program.wordWindow();
        program.engine().start();
        program.engine().tick();
        // Where it first shows counts, also when it is never moved.
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_COMPARE(program.settings().wordWindowSize(), window->size());
        // The place is optional and not set before the window has been shown. The point -1,-1
        // stands for that case, so that the comparison waits for a real place.
        QTRY_COMPARE(program.settings().wordWindowPlace().value_or(QPoint(-1, -1)),
                     window->geometry().topLeft());
        QCOMPARE(program.settings().wordWindowScreen(), window->screen()->name());
        window->setGeometry(70, 90, 600, 350);
        QTRY_COMPARE(program.settings().wordWindowPlace().value_or(QPoint()), QPoint(70, 90));
        QTRY_COMPARE(program.settings().wordWindowSize(), QSize(600, 350));
        QCOMPARE(program.settings().wordWindowScreen(), window->screen()->name());
        // Between trainings it stays so, also when it was closed.
        window->showFullScreen();
        QVERIFY(program.settings().wordWindowFullScreen());
        program.engine().stop();
        window->close();
        program.engine().start();
        program.engine().tick();
        QVERIFY(window->isFullScreen());
        program.engine().stop();
        fixture.close();
    }
    // The settings are read after the program has ended, as the next run will find them: place,
    // size and full screen together.
    const QByteArray saved = fixture.readFile(QStringLiteral("appdata/zorbelin.xml"));
    QVERIFY2(saved.contains("<woordvensterPlaats>70,90</woordvensterPlaats>") &&
                 saved.contains("<woordvensterGrootte>600,350</woordvensterGrootte>") &&
                 saved.contains("<woordvensterVolScherm>1</woordvensterVolScherm>"),
             saved.constData());

    // The next run opens it so.
    Program &program = fixture.start();
    WordWindow *window = program.wordWindow();
    program.engine().start();
    program.engine().tick();
    QVERIFY(window->isFullScreen());
    // Leaving full screen in the second run has to give the place and size from the first, not
    // those of the screen.
    window->showNormal();
    QTRY_COMPARE(window->geometry(), QRect(70, 90, 600, 350));
    program.engine().stop();
}

// The bar runs from 1 to 80, and the interval is 81 - speed: 1 ms at 80 and 80 ms at 1. Each row
// presses the key that would go past the end, on the keypad and on the main keyboard.
void TestWordWindow::speedKeysAtTheEnds_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("interval");

    QTest::addRow("keypad_plus_at_80")
        << 80 << int(Qt::Key_Plus) << Qt::KeyboardModifiers(Qt::KeypadModifier) << 1;
    QTest::addRow("keypad_minus_at_1")
        << 1 << int(Qt::Key_Minus) << Qt::KeyboardModifiers(Qt::KeypadModifier) << 80;
    QTest::addRow("plus_at_80") << 80 << int(Qt::Key_Plus) << Qt::KeyboardModifiers(Qt::ShiftModifier) << 1;
    QTest::addRow("minus_at_1") << 1 << int(Qt::Key_Minus) << Qt::KeyboardModifiers() << 80;
}

void TestWordWindow::speedKeysAtTheEnds()
{
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, interval);

    ProgramFixture fixture;
    fixture.writeWordFile(wordFile({"a", "b"}));
    Program &program = fixture.start();
    MainWindow &form = *program.mainWindow();
    const MainWindowControls ui(&form);
    WordWindow *window = program.wordWindow();
    const WordWindowControls wordUi(window);
    window->show();
    ui.sbSnelheid->setValue(start);
    ui.btStartStop->click();
    program.engine().setWordCounter(0);
    // The moment of the next tick is noted before the key. Starting the timer again, even at the
    // same interval, would move it and let the word stand longer.
    const qint64 deadline = program.engine().timer().nextDeadline();
    wordUi.Label1->setText(QStringLiteral("oud"));
    QTest::keyRelease(window, Qt::Key(key), modifiers);
    QCOMPARE(ui.sbSnelheid->value(), start);
    QCOMPARE(program.engine().interval(), interval);
    // The handler still ran: the progress line is written again.
    QCOMPARE(wordUi.Label1->text(),
             QStringLiteral("0-2   Snelheid: %1   %2").arg(start).arg(dutchPace(start)));
    // The speed did not change, so neither did the wait for the next tick: the word on screen
    // lasts no longer for the key.
    QVERIFY(program.engine().timer().isActive());
    QCOMPARE(program.engine().timer().nextDeadline(), deadline);
}

// The scan takes the files directly in the picture folder, whatever their name or extension, and
// leaves subfolders out. A text file therefore counts too; whether a file can be read as a picture
// turns out only when it is shown.
void TestWordWindow::scanCountsEveryFileOfTheFolder()
{
    ProgramFixture fixture;
    fixture.writeWordFile(wordFile({"kam"}));
    fixture.writeFile(QStringLiteral("plaatjes/een.jpg"), jpeg(40, 30, Qt::red));
    fixture.writeFile(QStringLiteral("plaatjes/twee.JPG"), jpeg(40, 30, Qt::blue));
    fixture.writeFile(QStringLiteral("plaatjes/lees mij.txt"), "geen plaatje");
    fixture.writeFile(QStringLiteral("plaatjes/map/drie.jpg"), jpeg(40, 30, Qt::green));
    Program &program = fixture.start();

    QCOMPARE(program.pictures().count(), 3);
    QStringList names = program.pictures().paths();
    for (QString &name : names) {
        QVERIFY2(name.startsWith(program.paths().pictureDir), qPrintable(name));
        // What is left after cutting off the folder is the bare name, so the folder's path has to
        // end with a separator.
        name.remove(0, program.paths().pictureDir.size());
    }
    // The order in which a folder is read is not relied on, so the names are sorted before they
    // are compared.
    names.sort();
    QCOMPARE(names, QStringList({"een.jpg", "lees mij.txt", "twee.JPG"}));
}

// At the end of the list the word gives way to a picture. The control shows at once, and the
// picture itself follows when a worker has read it.
void TestWordWindow::rewardPictureAtTheEndOfTheList()
{
    ProgramFixture fixture;
    fixture.writeWordFile(wordFile({"kam"}));
    fixture.writeFile(QStringLiteral("plaatjes/groot.jpg"), jpeg(2000, 1000, Qt::red));
    Program &program = fixture.start();
    MainWindow &form = *program.mainWindow();
    const MainWindowControls ui(&form);
    WordWindow *window = program.wordWindow();
    const WordWindowControls wordUi(window);
    window->show();
    QCOMPARE(program.pictures().count(), 1);

    ui.btStartStop->click();
    tickUntil(program, [&] { return !program.engine().timer().isActive(); });
    QCOMPARE(ui.btStartStop->text(), QStringLiteral("Start"));
    QVERIFY(wordUi.plaatje->isVisible());
    QVERIFY(!wordUi.lWord->isVisible());
    QCOMPARE(wordUi.lWord->text(), QString());
    // Read on a worker; scaled down into the picture control with its proportions kept.
    QTRY_VERIFY(!wordUi.plaatje->isReading());
    const QImage shown = wordUi.plaatje->picture();
    QVERIFY(!shown.isNull());
    QCOMPARE(wordUi.plaatje->size(), QSize(529, 254));
    // The picture is twice as wide as it is high. At the full height of 254 it becomes 508 wide,
    // which fits into 529; the 21 pixels left over are divided, with 10 on the left.
    QCOMPARE(shown.size(), QSize(508, 254));
    QCOMPARE(wordUi.plaatje->pictureRect(), QRect(10, 0, 508, 254));
    // JPEG does not keep colours exactly, so the pixel has to be clearly red but not exactly 255.
    QVERIFY(QColor(shown.pixel(10, 10)).red() > 200);
}

void TestWordWindow::rewardPictureFillsItsBoxAfterTheWindowGrows()
{
    // Read at the box's size in device pixels, and again when the box has grown: sharp on a
    // high-density screen (this test runs at QT_SCALE_FACTOR=2 too) and as large as the box allows.
    ProgramFixture fixture;
    fixture.writeWordFile(wordFile({"kam"}));
    fixture.writeFile(QStringLiteral("plaatjes/groot.jpg"), jpeg(2000, 1000, Qt::red));
    Program &program = fixture.start();
    MainWindow &form = *program.mainWindow();
    const MainWindowControls ui(&form);
    WordWindow *window = program.wordWindow();
    const WordWindowControls wordUi(window);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    ui.btStartStop->click();
    tickUntil(program, [&] { return !program.engine().timer().isActive(); });
    const qreal ratio = wordUi.plaatje->devicePixelRatioF();
    // Holds if the picture takes up the size given on screen and also has as many device pixels as
    // that size needs. At a ratio of 2, a picture shown at 508 x 254 must have 1016 x 508 pixels;
    // enlarging a smaller one would be caught here.
    const auto sharp = [&](const QSize &shown) {
        const QImage picture = wordUi.plaatje->picture();
        return wordUi.plaatje->pictureRect().size() == shown && picture.devicePixelRatio() == ratio &&
               picture.size() == (QSizeF(shown) * ratio).toSize();
    };
    QTRY_VERIFY(sharp(QSize(508, 254)));

    window->resize(1061, 617); // the box becomes 849 x 494
    QTRY_COMPARE(wordUi.plaatje->size(), QSize(849, 494));
    // Now the width sets the limit: 849 wide makes 424 high, and the 70 pixels left of 494 are
    // divided into 35 above and 35 below. The picture is read again by a worker, so the larger
    // version is awaited.
    QTRY_VERIFY2(sharp(QSize(849, 424)), qPrintable(QStringLiteral("%1 x %2 at %3")
                                                        .arg(wordUi.plaatje->picture().width())
                                                        .arg(wordUi.plaatje->picture().height())
                                                        .arg(wordUi.plaatje->picture().devicePixelRatio())));
    QCOMPARE(wordUi.plaatje->pictureRect(), QRect(0, 35, 849, 424));
}

// The other direction from the large picture: one that is smaller than its box is enlarged.
void TestWordWindow::rewardPictureFillsAWhiteboard()
{
    // A picture of 640 x 480 in a word window of 1920 x 1080 fills the picture control's height,
    // enlarged smoothly in its own shape and read at that size, not shown at 640 x 480 in the middle
    // (this test runs at QT_SCALE_FACTOR=2 too).
    ProgramFixture fixture;
    fixture.writeWordFile(wordFile({"kam"}));
    fixture.writeFile(QStringLiteral("plaatjes/klein.jpg"), jpeg(640, 480, Qt::red));
    Program &program = fixture.start();
    WordWindow *window = program.wordWindow();
    const WordWindowControls wordUi(window);
    window->show();
    window->resize(1920, 1080);
    // Eight tenths of 1920 x 1080, by the resize rule.
    QTRY_COMPARE(wordUi.plaatje->size(), QSize(1536, 864));
    program.engine().start();
    tickUntil(program, [&] { return !program.engine().isRunning(); });
    QTRY_VERIFY(!wordUi.plaatje->isReading());
    // The height sets the limit: 864 / 480 = 1.8, so the width becomes 640 * 1.8 = 1152, and the
    // 384 pixels left of 1536 are divided into 192 on each side.
    QCOMPARE(wordUi.plaatje->pictureRect(), QRect(192, 0, 1152, 864));
    const QImage picture = wordUi.plaatje->picture();
    const qreal ratio = wordUi.plaatje->devicePixelRatioF();
    QCOMPARE(picture.size(), (QSizeF(1152, 864) * ratio).toSize());
    QCOMPARE(picture.devicePixelRatio(), ratio);
}

void TestWordWindow::slowPictureLeavesTheWindowResponding()
{
    // A metafile whose converter takes a second: the list ends at once, the window keeps answering
    // while it converts, the picture shows when it is ready, read for the size the window has then.
    ProgramFixture fixture;
    fixture.writeWordFile(wordFile({"kam"}));
    fixture.writeFile(QStringLiteral("plaatjes/trein.wmf"), "a metafile");
    const QString converter = QDir(fixture.dir()).filePath(QStringLiteral("trage-wmf2svg"));
    // A small shell script takes the place of the converter. It waits a second and then writes a
    // blue drawing of 40 x 20 to the path it gets as its third argument.
    fixture.writeFile(QStringLiteral("trage-wmf2svg"),
                      "#!/bin/sh\nsleep 1\nprintf '<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" "
                      "height=\"20\"><rect width=\"40\" height=\"20\" fill=\"blue\"/></svg>' > \"$3\"\n");
    // The script has just been written as an ordinary file and needs the right to be executed
    // before the loader can start it.
    QVERIFY(QFile::setPermissions(converter, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    PictureLoader::setConverterPrograms(converter, QString());
    // The converter names are static, shared by the whole process, so the tests that follow would
    // use the slow script too. The guard puts the usual names back on each way out, also when a
    // check fails and returns early.
    const auto restore = qScopeGuard([] {
        PictureLoader::setConverterPrograms(QStringLiteral("wmf2svg"), QStringLiteral("emf2svg-conv"));
    });
    Program &program = fixture.start();
    WordWindow *window = program.wordWindow();
    const WordWindowControls wordUi(window);
    TrainingEngine &engine = program.engine();
    window->show();
    engine.start();

    QElapsedTimer clock;
    clock.start();
    tickUntil(program, [&] { return !engine.isRunning(); });
    // Half a second is well below the second the converter sleeps, so a training that waited for
    // the picture could not pass.
    QVERIFY2(clock.elapsed() < 500, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(wordUi.plaatje->isReading());
    QVERIFY(wordUi.plaatje->picture().isNull());
    // The window answers meanwhile: it takes a new size by the resize rule at once.
    window->resize(861, 417);
    // The window is resized while the converter is still at work: 861 x 417 gives 86.1, 41.7,
    // 688.8 and 333.6, rounded to the rectangle expected here.
    QTRY_COMPARE(wordUi.plaatje->geometry(), QRect(86, 42, 689, 334));
    QVERIFY(wordUi.plaatje->isReading());
    // The picture comes, drawn for the size the window has now.
    QTRY_VERIFY_WITH_TIMEOUT(!wordUi.plaatje->picture().isNull(), 10000);
    // The drawing is twice as wide as it is high: at the new height of 334 it becomes 668 wide.
    // The size from before the resize would have given another result.
    QCOMPARE(wordUi.plaatje->pictureRect().size(), QSize(668, 334));
    QCOMPARE(wordUi.plaatje->picture().pixelColor(10, 10), QColor(0, 0, 255));

    // A picture that comes after the next training started never shows.
    const qint64 shownBefore = wordUi.plaatje->picture().cacheKey();
    engine.start();
    tickUntil(program, [&] { return !engine.isRunning(); });
    QVERIFY(wordUi.plaatje->isReading());
    engine.start();
    // Starting a training gives up the picture under way at once, although its worker goes on
    // until the converter is done.
    QVERIFY(!wordUi.plaatje->isReading());
    // The worker is given time to finish, and whatever it has posted to the window is then
    // delivered. Only after that does an unchanged picture show that a late result was dropped and
    // had not just failed to arrive yet.
    QVERIFY(QThreadPool::globalInstance()->waitForDone(10000));
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCOMPARE(wordUi.plaatje->picture().cacheKey(), shownBefore);
    engine.stop();
}

// If the file picked cannot be read as a picture, the control keeps the one it had, and the user
// gets no message.
void TestWordWindow::unreadablePictureKeepsTheOneBefore()
{
    ProgramFixture fixture;
    fixture.writeWordFile(wordFile({"kam"}));
    // This text file is the one entry in the picture folder, so it is certain to be the one picked
    // at the end of the list.
    fixture.writeFile(QStringLiteral("plaatjes/lees mij.txt"), "geen plaatje");
    Program &program = fixture.start();
    MainWindow &form = *program.mainWindow();
    const MainWindowControls ui(&form);
    WordWindow *window = program.wordWindow();
    const WordWindowControls wordUi(window);
    QCOMPARE(program.pictures().count(), 1);
    // A picture that is easy to recognise is set directly, without the loader, to stand for one
    // shown earlier.
    QImage before(20, 10, QImage::Format_RGB32);
    before.fill(Qt::yellow);
    wordUi.plaatje->setPicture(before);

    ui.btStartStop->click();
    tickUntil(program, [&] { return !program.engine().timer().isActive(); });
    QVERIFY(wordUi.plaatje->isVisibleTo(window));
    QTRY_VERIFY(!wordUi.plaatje->isReading());
    QCOMPARE(wordUi.plaatje->picture(), before);
    // It keeps its own 20 x 10 and stands in the middle of 529 x 254: half of 509 and half of 244
    // are 254.5 and 122, and the first is cut down to 254.
    QCOMPARE(wordUi.plaatje->pictureRect(), QRect(254, 122, 20, 10)); // drawn again, never enlarged
    QCOMPARE(wordUi.lWord->text(), QString());
    QVERIFY(fixture.messages.entries.isEmpty());
}

// With an empty picture folder the end of a list shows an empty picture control. Once the info
// button has been pressed, the logo stands there, also after the trainings that follow.
void TestWordWindow::noPicturesShowsTheLogoOnceInfoWasPressed()
{
    ProgramFixture fixture;
    fixture.writeWordFile(wordFile({"kam"}));
    Program &program = fixture.start();
    MainWindow &form = *program.mainWindow();
    const MainWindowControls ui(&form);
    WordWindow *window = program.wordWindow();
    const WordWindowControls wordUi(window);
    QCOMPARE(program.pictures().count(), 0);

    ui.btStartStop->click();
    tickUntil(program, [&] { return !program.engine().timer().isActive(); });
    QVERIFY(wordUi.plaatje->isVisible());
    QVERIFY(wordUi.plaatje->picture().isNull()); // the word area stays empty

    ui.btInfo->click();
    // The button also shows its information, as exactly one message; the fixture collects
    // messages, so the test does not stop at it.
    QCOMPARE(fixture.messages.texts(Messages::Kind::Information).size(), 1);
    QCOMPARE(wordUi.plaatje->picture().size(), QSize(144, 64)); // shown at once
    ui.btStartStop->click();
    tickUntil(program, [&] { return !program.engine().timer().isActive(); });
    QCOMPARE(wordUi.plaatje->picture().size(), QSize(144, 64));
    QVERIFY(wordUi.plaatje->isVisible());
}

// With parts switched on, a word first stands split into its sound groups for a share of its time
// and then as a whole. The test follows both halves in the label and compares the whole word with
// the preview.
void TestWordWindow::wordFirstInPartsThenWholeAsThePreview()
{
    // The example itself is trained, so the preview shows the word the word window shows.
    ProgramFixture fixture;
    fixture.writeWordFile(wordFile({"Voorbeeld"}));
    Program &program = fixture.start();
    program.mainWindow()->show();
    const MainWindowControls ui(program.mainWindow());
    DisplaySettings &settings = program.settings();
    settings.setValue(Setting::SoundGroups, int(ReadingLook::Groups::LongInColour));
    settings.setOn(Setting::InParts, true);
    settings.setValue(Setting::InPartsShare, 40);
    // A word is on screen for 50 of its 75 ticks, and 40 % of that is 20.
    QCOMPARE(program.engine().partsTicks(), 20);
    // Waiting for the window runs the event loop. With this interval the training's own timer adds
    // no ticks meanwhile, so the count of 20 below stays exact.
    program.engine().setIntervalNs(OneHourNs);
    program.engine().start();
    WordWindow *window = program.wordWindow();
    const WordWindowControls wordUi(window);
    tickUntil(program, [&] { return !program.engine().shownWord().isEmpty(); });
    QVERIFY(QTest::qWaitForWindowExposed(window));

    // In its parts: every sound group apart (V oo r, b ee l d), the long ones in the group colour.
    const QColor word = settings.wordColour();
    const QColor group = SettingsTable::colourOf(settings.value(Setting::SoundGroupColour));
    // Joins the pieces in which a word is drawn with slashes, so that one string shows where it is
    // split.
    const auto texts = [](const DrawnWord &drawn) {
        QStringList runs;
        for (const DrawnWord::Run &run : drawn.runs()) {
            runs.append(run.text);
        }
        return runs.join(QLatin1Char('/'));
    };
    QCOMPARE(texts(wordUi.lWord->drawnWord()), QStringLiteral("V/oo/r/b/ee/l/d"));
    QCOMPARE(wordUi.lWord->drawnWord().runs().at(1).colour, group);
    // The label takes over the size of the word in parts, with the room between the groups
    // included.
    QCOMPARE(wordUi.lWord->size(), wordUi.lWord->drawnWord().size());
    const int partsWidth = wordUi.lWord->width();
    // The tick that showed the word was the first of the 20, so 19 more bring it to the last one
    // in parts.
    for (int tick = 1; tick < 20; ++tick) {
        program.engine().tick();
    }
    QCOMPARE(texts(wordUi.lWord->drawnWord()), QStringLiteral("V/oo/r/b/ee/l/d"));

    // Then whole: letters of one colour together again, and narrower.
    program.engine().tick();
    // Neighbouring groups of the same colour are drawn as one piece again: "r" and "b" become
    // "rb", "l" and "d" become "ld". Only the change of colour still splits the word.
    QCOMPARE(texts(wordUi.lWord->drawnWord()), QStringLiteral("V/oo/rb/ee/ld"));
    QList<QColor> colours;
    for (const DrawnWord::Run &run : wordUi.lWord->drawnWord().runs()) {
        colours.append(run.colour);
    }
    QCOMPARE(colours, (QList<QColor>{word, group, word, group, word}));
    // The room between the groups is gone, so the whole word takes less width than its parts did.
    QVERIFY(wordUi.lWord->width() < partsWidth);

    // The preview draws the whole word as the word window does, pixel for pixel.
    QCoreApplication::processEvents();
    // Both pictures are brought into the same format first, so that a difference in how they are
    // stored does not count as a difference in what they show.
    const QImage shown = wordUi.lWord->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage preview = ui.pWord->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(preview.size(), shown.size());
    QVERIFY(preview == shown);
    program.engine().stop();
}

// A table of sound groups that gives no group is reported in the main window, and reading goes on
// with the groups the program has itself.
void TestWordWindow::unreadSoundGroupsToldInALine()
{
    // A table of sound groups without one group: told once, in a line of the practice page, and
    // the words still show in the built-in groups.
    ProgramFixture fixture;
    fixture.writeWordFile(wordFile({"maan"}));
    // The table holds nothing but a comment line.
    fixture.writeFile(QStringLiteral("klankgroepen.txt"), "# leeg\n");
    Program &program = fixture.start();
    program.mainWindow()->show();
    auto *line = program.mainWindow()->findChild<QLabel *>(QStringLiteral("readingProblem"));
    QVERIFY(line);
    // As long as the sound groups are not used, the problem is of no concern to the teacher and
    // the line stays hidden. Choosing a look that needs them brings it up.
    QVERIFY(line->isHidden());
    program.settings().setValue(Setting::SoundGroups, int(ReadingLook::Groups::LongInColour));
    QTRY_VERIFY(line->isVisible());
    QVERIFY2(line->text().contains(QStringLiteral("klankgroepen.txt")), qPrintable(line->text()));
    program.engine().setIntervalNs(OneHourNs);
    program.engine().start();
    const WordWindowControls wordUi(program.wordWindow());
    tickUntil(program, [&] { return !program.engine().shownWord().isEmpty(); });
    // "maan" falls into m, aa and n, with the long group in its own colour. Without any groups it
    // would be a single piece.
    QCOMPARE(wordUi.lWord->drawnWord().runs().size(), 3);
    QVERIFY(line->isVisible());
    QVERIFY(fixture.messages.entries.isEmpty());
    program.engine().stop();
}

// Supplies main() with the application object that the widgets need, and runs the slots of the
// class. The .moc included after it holds the code generated for the Q_OBJECT class; since that
// class is declared in a source and not in a header, it has to be included here for the program to
// link.
QTEST_MAIN(TestWordWindow)
#include "tst_wordwindow.moc"
