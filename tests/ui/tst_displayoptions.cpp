// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The display options on the practice page, their preview, the colour request and the settings
// file as the program reads it at start-up and writes it at closing.

#include "controls.h"
#include "core/displaysettings.h"
#include "core/fontlist.h"
#include "core/pacetimer.h"
#include "core/spokenword.h"
#include "core/textspeaker.h"
#include "core/trainingengine.h"
#include "core/wordlibrary.h"
#include "testsupport.h"
#include "ui/colourpicker.h"
#include "ui/colourswatch.h"
#include "ui/listbox.h"
#include "ui/mainwindow.h"
#include "ui/mnemonics.h"
#include "ui/program.h"
#include "ui/wordlabel.h"
#include "ui/wordwindow.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>

namespace {

// The smallest word file the tests need: one level, one list, one word. The tests rely on its
// contents, such as a level count of 1, the names "Eerste" and "a" in the saved settings, and
// "kam" as the word that is flashed.
const QByteArray WordFile = "<zorbelin><niveau naam=\"Eerste\"><lijst naam=\"a\" soort=\"mkm\">"
                            "<woord>kam</woord></lijst></niveau></zorbelin>";

// The background of a first run. In the settings file it is one number, 192 * 65536 + 192 * 256 +
// 192 = 12632256.
const QColor Silver(192, 192, 192);

// The family the preview and the word window show on a first run: Andika where this machine has it,
// else the page's own font, which the word keeps while none is chosen.
QString firstRunFamily()
{
    // An empty name means that no first-run font was found; the preview then reports Tahoma as its
    // family.
    const QString font = FontList::firstRunFont(FontList::families());
    return font.isEmpty() ? QStringLiteral("Tahoma") : font;
}

// A file that is missing or cannot be opened gives an empty array. A test can thus poll for an
// element with QTRY_VERIFY before the file exists: the check is simply false until the text is
// there.
QByteArray settingsFile(const ProgramFixture &fixture)
{
    QFile file(fixture.paths().settingsFile);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// To have an effect on a start, this must come before fixture.start(), which reads the file.
void writeSettings(const ProgramFixture &fixture, const QByteArray &xml)
{
    fixture.writeFile(QStringLiteral("appdata/zorbelin.xml"), xml);
}

// The one colour a picture is filled with; invalid when it has another size or is not even.
QColor fill(const QLabel *image, QSize size)
{
    // The size is compared first, so a picture of the wrong size fails even when its colour is
    // right. Both failures give an invalid colour, which is unequal to any colour a test expects.
    const QImage picture = image->pixmap().toImage();
    if (picture.size() != size) {
        return QColor();
    }
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixelColor(x, y) != picture.pixelColor(0, 0)) {
                return QColor();
            }
        }
    }
    return picture.pixelColor(0, 0);
}

// Once the picker shows (modally): notes the values its edit boxes show, then runs act on it.
void whenPickerShows(ColourPicker *picker, QStringList *shown, std::function<void(ColourPicker *)> act)
{
    // Must be called before the click or call that opens the picker, since that blocks until the
    // picker closes; the zero timer then fires inside the picker's event loop. The lambda copies
    // its captures because this function has returned by then. The list behind shown has to live
    // until the picker has closed.
    QTimer::singleShot(0, picker, [=] {
        if (!picker->isVisible()) {
            return; // the test's comparisons fail on the missing values
        }
        // The values are noted before act runs, so a test sees what the picker opened with and not
        // what act made of it.
        const ColourPickerControls controls(picker);
        *shown = {controls.Edit1->text(), controls.Edit2->text(), controls.Edit3->text()};
        act(picker);
    });
}

// Has the signature whenPickerShows expects, so it can be passed as the whole action or called at
// the end of a longer one. The action has to close the picker one way or another, or the blocked
// click would not return.
void clickOk(ColourPicker *picker)
{
    QTest::mouseClick(ColourPickerControls(picker).BitBtn1, Qt::LeftButton);
}
void clickCancel(ColourPicker *picker)
{
    QTest::mouseClick(ColourPickerControls(picker).BitBtn2, Qt::LeftButton);
}

} // namespace

// The usual path of a test is to write a word file and perhaps a settings file into a
// ProgramFixture, start the program, work its controls or its settings object, and compare the two
// with each other and with the engine. fixture.close() writes the settings, and a second
// fixture.start() shows whether they come back. A slot whose name ends in _data supplies the rows
// for the slot of the same name, which runs once for each row.
class TestDisplayOptions : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void readingChoicesInTheirMenus_data();
    void readingChoicesInTheirMenus();
    void speakingGreyedWithoutAVoice();
    void speed_data();
    void speed();
    void speedInSecondsAndWordsAMinute_data();
    void speedInSecondsAndWordsAMinute();
    void accessibleNames_data();
    void accessibleNames();
    void markedLetters_data();
    void markedLetters();
    void altShortcutsReachTheirControls_data();
    void altShortcutsReachTheirControls();
    void previewFollowsOptions();
    void previewWidthFollowsPage();
    void keyboardOrder();
    void colourButtons();
    void askingKeepsAllBitsOnCancel();
    void fontList();
    void firstRun();
    void everythingComesBack();
    void valuesGoThroughTheControls_data();
    void valuesGoThroughTheControls();
    void classroomSettings_data();
    void classroomSettings();
    void choosingAWordTimeKeepsThePace();
    void typingAWordTime_data();
    void teacherPaceGreysWhatItOverrules_data();
    void teacherPaceGreysWhatItOverrules();
    void typingAWordTime();
    void learnerAndRandomOrder_data();
    void learnerAndRandomOrder();
    void boldChoice_data();
    void boldChoice();
    void optionBoxesFollowTheirRows_data();
    void optionBoxesFollowTheirRows();
    void wordWindowPlace_data();
    void wordWindowPlace();
    void unreadableSettingsFile_data();
    void unreadableSettingsFile();
    void unreadableSettingsFileWithoutCopy();
    void unwritableSettingsFile();
    void savedWhenTheyChange();
};

// The interval in milliseconds is 81 less the position: 1 gives 80, 10 gives 71 and 80 gives 1.
// The last two rows ask for positions outside 1 to 80, which the bar brings back to its nearest
// end.
void TestDisplayOptions::speed_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("interval");
    QTest::addRow("slowest") << 1 << "1" << 80;
    QTest::addRow("start value") << 10 << "10" << 71;
    QTest::addRow("one faster") << 11 << "11" << 70;
    QTest::addRow("fastest") << 80 << "80" << 1;
    QTest::addRow("beyond the end") << 81 << "80" << 1;
    QTest::addRow("below the start") << 0 << "1" << 80;
}

// Checks the start values before moving the bar. In the row for position 10 the bar does not move
// at all, so no signal comes and the label and the interval must already be right.
void TestDisplayOptions::speed()
{
    QFETCH(int, position);
    ProgramFixture fixture;
    fixture.writeWordFile(WordFile);
    Program &program = fixture.start();
    MainWindow &form = *program.mainWindow();
    const MainWindowControls ui(&form);
    QCOMPARE(ui.Label2->text(), QStringLiteral("10"));
    QCOMPARE(program.engine().interval(), 71);

    ui.sbSnelheid->setValue(position);
    QTEST(ui.Label2->text(), "shown");
    QTEST(program.engine().interval(), "interval");
}

// The window is not shown: the preview has to follow the settings while hidden too. The colours
// are set on the settings object and not through the buttons, which shows that the preview listens
// to the settings themselves.
void TestDisplayOptions::previewFollowsOptions()
{
    ProgramFixture fixture;
    fixture.writeWordFile(WordFile);
    Program &program = fixture.start();
    MainWindow &form = *program.mainWindow();
    const MainWindowControls ui(&form);

    // Black on silver, in the first run's font, until anything is chosen.
    QCOMPARE(fill(ui.Image1, QSize(72, 31)), QColor(Qt::black));
    // The two colour samples differ in size, 72 by 31 for the word and 73 by 33 for the
    // background, and fill() checks that along with the colour.
    QCOMPARE(fill(ui.Image2, QSize(73, 33)), Silver);
    QCOMPARE(ui.pWord->palette().color(QPalette::Window), Silver);
    QCOMPARE(ui.pWord->palette().color(QPalette::WindowText), QColor(Qt::black));
    QCOMPARE(ui.pWord->text(), program.texts().current().text(Text::Example));
    QCOMPARE(ui.pWord->font().family(), firstRunFamily());
    QCOMPARE(ui.pWord->font().pointSize(), 24);

    // 120 is the top of the size bar, as the rows with out-of-range values further down show.
    ui.sbGrootte->setValue(120);
    QCOMPARE(ui.Label4->text(), QStringLiteral("120"));
    QCOMPARE(ui.pWord->font().pointSize(), 120);
    // Bold is the default choice, and it has to survive a change of size.
    QVERIFY(ui.pWord->font().bold());
    QVERIFY(!ui.pWord->font().italic());
    QVERIFY(!ui.pWord->font().underline());

    program.settings().setWordColour(QColor(Qt::red));
    program.settings().setBackgroundColour(QColor(Qt::blue));
    QCOMPARE(fill(ui.Image1, QSize(72, 31)), QColor(Qt::red));
    QCOMPARE(fill(ui.Image2, QSize(73, 33)), QColor(Qt::blue));
    QCOMPARE(ui.pWord->palette().color(QPalette::Window), QColor(Qt::blue));
    QCOMPARE(ui.pWord->palette().color(QPalette::WindowText), QColor(Qt::red));
}

// The preview keeps 16 pixels free on either side, hence the page's width less 32 and x = 16. Its
// width grows with the window while its height stays 200.
void TestDisplayOptions::previewWidthFollowsPage()
{
    ProgramFixture fixture;
    fixture.writeWordFile(WordFile);
    Program &program = fixture.start();
    MainWindow &form = *program.mainWindow();
    const MainWindowControls ui(&form);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The layout settles through events that come after the window is exposed, so the width is
    // polled instead of read once.
    QTRY_COMPARE(ui.pWord->width(), ui.TabSheet1->width() - 32);
    // Guards the comparison above: a page that has not been laid out could have a small width that
    // fits the formula by chance.
    QVERIFY(ui.pWord->width() > 300);
    const int before = ui.pWord->width();

    form.resize(form.width() + 100, form.height());
    QTRY_COMPARE(ui.pWord->width(), before + 100);
    QCOMPARE(ui.pWord->x(), 16);
    QVERIFY(ui.pWord->y() > ui.btStartStop->geometry().bottom()); // below the options
    QCOMPARE(ui.pWord->height(), 200);
}

// The window has to be shown, because the search below passes over widgets that are not visible,
// and without a window on screen that would be all of them.
void TestDisplayOptions::keyboardOrder()
{
    ProgramFixture fixture;
    fixture.writeWordFile(WordFile);
    Program &program = fixture.start();
    MainWindow &form = *program.mainWindow();
    const MainWindowControls ui(&form);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The word time's spin box is left out while no word time is chosen.
    const QList<QWidget *> expected = {ui.sbSnelheid,  ui.wordTimeBox, ui.teacherPaceBox, ui.randomOrderBox,
                                       ui.btStartStop, ui.sbGrootte,   ui.fitWordBox,     ui.cbFonts,
                                       ui.boldBox,     ui.cbTonen,     ui.Button2,        ui.Button3};
    // The learner first.
    QWidget *widget = ui.learnerBox->lineEdit();
    // The walk starts in the line edit inside the learner's combo box. It must itself be reachable
    // with Tab, or the order checked from there would not be the one a user meets.
    QCOMPARE(widget->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
    for (QWidget *next : expected) {
        // Steps on at least once, then passes over whatever Tab would pass over: widgets without
        // Tab focus, hidden ones and disabled ones. That is how the disabled word time spin box
        // drops out between wordTimeBox and teacherPaceBox.
        do {
            widget = widget->nextInFocusChain();
        } while (!(widget->focusPolicy() & Qt::TabFocus) || !widget->isVisible() || !widget->isEnabled());
        QCOMPARE(widget, next);
    }
}

// One picker serves both colours, so what is left in its sliders by one request could leak into
// the next. Each request therefore first checks the values the picker opens with.
void TestDisplayOptions::colourButtons()
{
    ProgramFixture fixture;
    fixture.writeWordFile(WordFile);
    Program &program = fixture.start();
    MainWindow &form = *program.mainWindow();
    const MainWindowControls ui(&form);
    ColourPicker *picker = program.colourPicker();
    QStringList shown;

    // The red swatch, then OK: the word colour becomes red.
    whenPickerShows(picker, &shown, [](ColourPicker *p) {
        // Swatch 9 is pure red. The right button is used on purpose, as a swatch takes any of the
        // mouse buttons.
        QTest::mouseClick(ColourPickerControls(p).Shapes[9], Qt::RightButton);
        clickOk(p);
    });
    // The click opens the picker modally and returns only when the queued action has closed it, so
    // the checks below see the finished result.
    QTest::mouseClick(ui.Button2, Qt::LeftButton);
    QCOMPARE(shown, QStringList({"0", "0", "0"}));
    QCOMPARE(program.settings().wordColour(), QColor(Qt::red));
    QCOMPARE(fill(ui.Image1, QSize(72, 31)), QColor(Qt::red));
    QCOMPARE(ui.pWord->palette().color(QPalette::WindowText), QColor(Qt::red));

    // The background starts from its own colour, not from the sliders left by the word colour;
    // a colour chosen and then cancelled changes nothing.
    whenPickerShows(picker, &shown, [](ColourPicker *p) {
        // Swatch 15 is white, which differs from both the silver in force and the red chosen just
        // before. Either leak would show in the comparisons.
        QTest::mouseClick(ColourPickerControls(p).Shapes[15], Qt::LeftButton);
        clickCancel(p);
    });
    QTest::mouseClick(ui.Button3, Qt::LeftButton);
    QCOMPARE(shown, QStringList({"192", "192", "192"}));
    QCOMPARE(program.settings().backgroundColour(), Silver);

    // The close box cancels too, and the preview is still redrawn.
    ui.pWord->setPalette(QPalette());
    // The preview was just given a default palette. As the colour in the settings does not change
    // on a cancel, only a redraw done after the picker closes can bring the silver back.
    whenPickerShows(picker, &shown, [](ColourPicker *p) {
        ColourPickerControls(p).tbBlue->setValue(0);
        p->close();
    });
    QTest::mouseClick(ui.Button3, Qt::LeftButton);
    QCOMPARE(program.settings().backgroundColour(), Silver);
    QCOMPARE(ui.pWord->palette().color(QPalette::Window), Silver);
    // Shows that the check above means something: were the default palette's window colour silver
    // as well, a preview that was not redrawn would pass.
    QVERIFY(ui.pWord->palette().color(QPalette::Window) != QPalette().color(QPalette::Window));

    // Mixed with the sliders.
    whenPickerShows(picker, &shown, [](ColourPicker *p) {
        ColourPickerControls(p).tbRed->setValue(1);
        ColourPickerControls(p).tbGreen->setValue(2);
        ColourPickerControls(p).tbBlue->setValue(3);
        clickOk(p);
    });
    QTest::mouseClick(ui.Button3, Qt::LeftButton);
    // Three different small values, so that two sliders swapped on the way to the settings would
    // be noticed.
    QCOMPARE(program.settings().backgroundColour(), QColor(1, 2, 3));
    QVERIFY(fixture.messages.entries.isEmpty());
}

// A stored colour is a 32-bit number with red in its lowest byte: 0xFF0000FF shows as 255, 0, 0.
// The top byte is no part of the colour, and a cancelled request must not rewrite the number and
// lose it.
void TestDisplayOptions::askingKeepsAllBitsOnCancel()
{
    ProgramFixture fixture;
    fixture.writeWordFile(WordFile);
    Program &program = fixture.start();
    const MainWindowControls ui(program.mainWindow());
    QStringList shown;
    // A colour as a file may give it, with its top bits set.
    program.settings().setValue(Setting::WordColour, 0xFF0000FFu);

    whenPickerShows(program.colourPicker(), &shown, clickCancel);
    QTest::mouseClick(ui.Button2, Qt::LeftButton);
    QCOMPARE(shown, QStringList({"255", "0", "0"}));
    QCOMPARE(program.settings().value(Setting::WordColour).toUInt(), 0xFF0000FFu);
    // Not confirmed, the picker names no colour to take.
    whenPickerShows(program.colourPicker(), &shown, clickCancel);
    // ask() called directly blocks in the same way. An invalid colour is how it reports a cancel,
    // and its caller has to test for that before storing anything.
    QVERIFY(!program.colourPicker()->ask(QColor(Qt::red)).isValid());

    // Confirmed, the colour is made of the three parts alone.
    whenPickerShows(program.colourPicker(), &shown, clickOk);
    QTest::mouseClick(ui.Button2, Qt::LeftButton);
    // On OK the number is made anew from red 255, green 0 and blue 0, so the top byte is gone
    // although the colour looks the same.
    QCOMPARE(program.settings().value(Setting::WordColour).toUInt(), 0x000000FFu);
}

// Goes from what the list holds, through which names select an entry, to the arrow keys. The later
// parts depend on the fonts of the machine, so each is skipped where the fonts needed are absent;
// the checks before a skip have run by then.
void TestDisplayOptions::fontList()
{
    ProgramFixture fixture;
    fixture.writeWordFile(WordFile);
    // The font chosen once is no longer installed: none is chosen.
    writeSettings(fixture, "<zorbelin><font>No Such Font 12345</font></zorbelin>");
    Program &program = fixture.start();
    MainWindow &form = *program.mainWindow();
    const MainWindowControls ui(&form);
    QComboBox *fonts = ui.cbFonts;
    if (fonts->count() == 0) {
        QSKIP("no fonts are installed");
    }
    QCOMPARE(fonts->currentIndex(), -1);
    // With a settings file present this is not a first run, so no first-run font is put in the
    // place of the missing one, and the preview falls back to Tahoma.
    QCOMPARE(ui.pWord->font().family(), QStringLiteral("Tahoma"));

    // The installed families in their order: the beginners' fonts first, set apart from the others by
    // a separator that cannot be chosen, then the others sorted without regard to letter case.
    const QStringList families = FontList::families();
    // The beginners' fonts come first in the families, so their count is also the index of the
    // separator. With 2 beginners' fonts out of 5, the separator is entry 2 and the list has 6
    // entries.
    const int beginners = FontList::beginnersCount(families);
    // A separator is expected only when there are fonts on both sides of it.
    const bool separated = beginners > 0 && beginners < families.size();
    QStringList entries;
    for (int i = 0; i < fonts->count(); ++i) {
        // QComboBox marks an entry made by insertSeparator with this accessible description, which
        // is how it is told from a font.
        if (fonts->itemData(i, Qt::AccessibleDescriptionRole).toString() == QLatin1String("separator")) {
            QCOMPARE(i, beginners);
            QVERIFY(fonts->itemText(i).isEmpty());
            QVERIFY(!(fonts->model()->flags(fonts->model()->index(i, 0)) & Qt::ItemIsEnabled));
        } else {
            entries.append(fonts->itemText(i));
        }
    }
    QCOMPARE(entries, families);
    QCOMPARE(fonts->count(), families.size() + (separated ? 1 : 0));
    // entries has no separator in it, so index beginners is the first of the other fonts and
    // beginners + 1 the first that has a neighbour in its own group to be compared with. The order
    // within the beginners' fonts is not checked here.
    for (int i = beginners + 1; i < entries.size(); ++i) {
        QVERIFY2(entries.at(i - 1).compare(entries.at(i), Qt::CaseInsensitive) < 0,
                 qPrintable(entries.at(i - 1) + " before " + entries.at(i)));
    }
    if (QFontDatabase::families().contains(QStringLiteral("Andika"))) {
        QCOMPARE(fonts->itemText(0), QStringLiteral("Andika"));
    }
    // Each family once, without its foundry, and only fonts that write letters.
    QSet<QString> installed;
    // Gathers the names an entry may have and, along the way, checks that a family which writes
    // symbols is not offered.
    for (const QString &family : QFontDatabase::families()) {
        installed.insert(FontList::withoutFoundry(family));
        if (QFontDatabase::writingSystems(family).contains(QFontDatabase::Symbol)) {
            QVERIFY2(fonts->findText(FontList::withoutFoundry(family)) < 0, qPrintable(family));
        }
    }
    for (const QString &entry : entries) {
        // Qt adds the foundry in square brackets when two foundries supply the same family, as in
        // "Nimbus Sans [urw]". No entry may show that.
        QVERIFY2(!entry.contains(QStringLiteral(" [")), qPrintable(entry));
        QVERIFY2(installed.contains(entry), qPrintable(entry));
    }

    const QString name = entries.at(entries.size() / 2);
    // Needs a spelling that differs from the name in letter case alone. A name that is all
    // capitals already is turned to small letters instead.
    const QString otherCase = name.toUpper() != name ? name.toUpper() : name.toLower();
    QVERIFY(otherCase != name);
    // Were both spellings installed, the other one would rightly be selected, and the check that
    // follows would prove nothing.
    if (fonts->findText(otherCase, Qt::MatchFixedString | Qt::MatchCaseSensitive) >= 0) {
        QSKIP("the chosen font is installed under both spellings");
    }

    // Letter case counts: nothing is selected and the preview keeps its font.
    program.settings().chooseFont(otherCase, FontList::families());
    QCOMPARE(fonts->currentIndex(), -1);
    QCOMPARE(ui.pWord->font().family(), QStringLiteral("Tahoma"));

    program.settings().chooseFont(name, FontList::families());
    QCOMPARE(fonts->currentText(), name);
    QCOMPARE(ui.pWord->font().family(), name);

    // A name that is not installed leaves the selection as it was.
    program.settings().chooseFont(QStringLiteral("No Such Font 12345"), FontList::families());
    QCOMPARE(fonts->currentText(), name);
    if (QFontDatabase::families().contains(QStringLiteral("Nimbus Sans [urw]"))) {
        // The URW fonts that ImageMagick brings: a family of two foundries, and a dingbat font.
        QCOMPARE(fonts->findText(QStringLiteral("Nimbus Sans")) >= 0, true);
        QCOMPARE(fonts->findText(QStringLiteral("D050000L")), -1);
        QCOMPARE(fonts->findText(QStringLiteral("Standard Symbols PS")), -1);
        // A name stored with its foundry selects its family.
        program.settings().chooseFont(QStringLiteral("Nimbus Sans [urw]"), FontList::families());
        // The entry has no foundry in its text, so the name has to lose its foundry before it is
        // looked up.
        QCOMPARE(fonts->currentText(), QStringLiteral("Nimbus Sans"));
        program.settings().setFont(QString());
    }
    // No font chosen selects no entry, not the separator's empty text.
    program.settings().setFont(QString());
    QCOMPARE(fonts->currentIndex(), -1);

    // The arrow keys pass over the separator, both ways, and choose what they reach.
    if (!separated) {
        QSKIP("the installed fonts are not in two groups");
    }
    // Starts from the last of the beginners' fonts, directly above the separator.
    userPicks(fonts, beginners - 1);
    QCOMPARE(program.settings().font(), families.at(beginners - 1));
    QTest::keyClick(fonts, Qt::Key_Down);
    // One key press moves two entries, over the separator. Behind it an entry's index is one more
    // than its index in families: with 2 beginners' fonts, entry 3 is families.at(2).
    QCOMPARE(fonts->currentIndex(), beginners + 1);
    QCOMPARE(program.settings().font(), families.at(beginners));
    QCOMPARE(ui.pWord->font().family(), families.at(beginners));
    QTest::keyClick(fonts, Qt::Key_Up);
    QCOMPARE(fonts->currentIndex(), beginners - 1);
    QCOMPARE(program.settings().font(), families.at(beginners - 1));
}

// Pins down both the start values shown by the controls and the exact bytes written at closing.
// That includes the order of the elements, the indentation and the short form of empty ones, so a
// setting that is added, moved or given another default changes the text expected here.
void TestDisplayOptions::firstRun()
{
    ProgramFixture fixture;
    fixture.writeWordFile(WordFile);
    // The settings folder does not exist yet either.
    QVERIFY(QDir(fixture.dir() + "/appdata").removeRecursively());
    // The folder was removed before the start, so closing also has to create it. The check for
    // zero messages further down covers the start and the close together.
    Program &program = fixture.start();
    MainWindow &form = *program.mainWindow();
    const MainWindowControls ui(&form);
    QCOMPARE(ui.sbSnelheid->value(), 10);
    QCOMPARE(ui.sbGrootte->value(), 24);
    const QString font = FontList::firstRunFont(FontList::families());
    // An index of -1 stands for no font, matching the empty name that firstRunFont gives when it
    // finds none.
    QCOMPARE(ui.cbFonts->currentIndex() < 0 ? QString() : ui.cbFonts->currentText(), font);
    QVERIFY(ui.boldBox->isChecked());
    QCOMPARE(ui.cbTonen->currentIndex(), 0);
    QCOMPARE(program.settings().wordColour(), QColor(Qt::black));
    QCOMPARE(program.settings().backgroundColour(), Silver);

    fixture.close();
    QCOMPARE(fixture.messages.entries.size(), 0);
    // The font is the one part that depends on the machine. The level and the list come from
    // WordFile, with numbers that count from 1, and the colours are plain decimal numbers: black
    // is 0, silver 12632256.
    QCOMPARE(settingsFile(fixture),
             QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                        "<zorbelin version=\"1.0\" creator=\"Het Zorbelin-team - https://zorbelin.org/\">\n"
                        "  <snelheid>10</snelheid>\n"
                        "  <grootte>24</grootte>\n") +
                 (font.isEmpty() ? QByteArray("  <font/>\n") : "  <font>" + font.toUtf8() + "</font>\n") +
                 QByteArray("  <tonen>0</tonen>\n"
                            "  <wKleur>0</wKleur>\n"
                            "  <aKleur>12632256</aKleur>\n"
                            "  <taal/>\n"
                            "  <woordtijd>0</woordtijd>\n"
                            "  <tempoLeerkracht>0</tempoLeerkracht>\n"
                            "  <passend>0</passend>\n"
                            "  <willekeurig>0</willekeurig>\n"
                            "  <leerling/>\n"
                            "  <vet>1</vet>\n"
                            "  <niveauNummer>1</niveauNummer>\n"
                            "  <niveau>Eerste</niveau>\n"
                            "  <lijstNummer>1</lijstNummer>\n"
                            "  <lijst>a</lijst>\n"
                            "  <lijstenMap/>\n"
                            "  <woordvensterPlaats/>\n"
                            "  <woordvensterGrootte/>\n"
                            "  <woordvensterVolScherm>0</woordvensterVolScherm>\n"
                            "  <woordvensterScherm/>\n"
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
                            "</zorbelin>\n"));
}

// Changes the settings by way of controls and settings object alike, closes, and expects the
// second start to show the same. None of the values is a default, the font perhaps excepted, so a
// value that was not saved or not read would be noticed.
void TestDisplayOptions::everythingComesBack()
{
    ProgramFixture fixture;
    fixture.writeWordFile(WordFile);
    QString font;
    {
        // The block keeps the references to the first program and its controls from being used
        // after the close, when a second start follows.
        Program &program = fixture.start();
        MainWindow &form = *program.mainWindow();
        const MainWindowControls ui(&form);
        ui.sbSnelheid->setValue(33);
        ui.sbGrootte->setValue(57);
        if (ui.cbFonts->count() > 0) {
            // The last entry is a font and not the separator, which stands between two groups. On
            // a machine without fonts the name stays empty, and the check below then expects no
            // selection.
            font = ui.cbFonts->itemText(ui.cbFonts->count() - 1);
            program.settings().chooseFont(font, FontList::families());
        }
        userPicks(ui.cbTonen, 3);
        program.settings().setWordColour(QColor(0x56, 0x34, 0x12));
        // Whatever 32 bits a file gave come back unchanged.
        program.settings().setValue(Setting::BackgroundColour, 0xFFFFFFFFu);
        program.settings().setLanguage(QStringLiteral("en"));
        fixture.close();
    }
    // The number is written signed: all 32 bits set become -1 and not 4294967295.
    QVERIFY(settingsFile(fixture).contains("<aKleur>-1</aKleur>"));

    Program &program = fixture.start();
    MainWindow &form = *program.mainWindow();
    const MainWindowControls ui(&form);
    QCOMPARE(ui.sbSnelheid->value(), 33);
    QCOMPARE(ui.Label2->text(), QStringLiteral("33"));
    // 81 - 33 = 48, so the speed that was read has reached the engine and not just the bar and its
    // label.
    QCOMPARE(program.engine().interval(), 48);
    QCOMPARE(ui.sbGrootte->value(), 57);
    QCOMPARE(ui.Label4->text(), QStringLiteral("57"));
    QCOMPARE(ui.pWord->font().pointSize(), 57);
    QCOMPARE(ui.cbFonts->currentIndex() < 0 ? QString() : ui.cbFonts->currentText(), font);
    QCOMPARE(ui.cbTonen->currentIndex(), 3);
    QCOMPARE(program.settings().motion(), 3);
    QCOMPARE(program.settings().wordColour(), QColor(0x56, 0x34, 0x12));
    QCOMPARE(program.settings().value(Setting::BackgroundColour).toUInt(), 0xFFFFFFFFu);
    QCOMPARE(program.settings().language(), QStringLiteral("en"));
    QCOMPARE(ui.pWord->palette().color(QPalette::WindowText), QColor(0x56, 0x34, 0x12));
    QVERIFY(fixture.messages.entries.isEmpty());
}

// Numbers outside a bar's range go to its nearest end, and a text that is no number counts as 0,
// which for the speed means 1. A leading $ marks hexadecimal: $1F is 31. The motion has no such
// nearest end; a number outside the list chooses nothing.
void TestDisplayOptions::valuesGoThroughTheControls_data()
{
    QTest::addColumn<QByteArray>("children");
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("motion");
    QTest::addColumn<int>("motionIndex");

    QTest::addRow("speed 0") << QByteArray("<snelheid>0</snelheid>") << 1 << 24 << 0 << 0;
    QTest::addRow("speed 200") << QByteArray("<snelheid>200</snelheid>") << 80 << 24 << 0 << 0;
    QTest::addRow("speed abc") << QByteArray("<snelheid>abc</snelheid>") << 1 << 24 << 0 << 0;
    QTest::addRow("speed in hex") << QByteArray("<snelheid>$1F</snelheid>") << 31 << 24 << 0 << 0;
    // The speed keeps its default of 10. Of the two sizes the later one counts, and 500 is brought
    // back to 120.
    QTest::addRow("size 5 and 500") << QByteArray("<grootte>5</grootte><grootte>500</grootte>") << 10 << 120
                                    << 0 << 0;
    QTest::addRow("last of two wins")
        << QByteArray("<snelheid>20</snelheid><snelheid>30</snelheid>") << 30 << 24 << 0 << 0;
    // Element names are matched with their letter case, so this 40 is not taken as the speed and
    // the default of 10 stays.
    QTest::addRow("name in other case") << QByteArray("<Snelheid>40</Snelheid>") << 10 << 24 << 0 << 0;
    QTest::addRow("motion 4") << QByteArray("<tonen>4</tonen>") << 10 << 24 << 4 << 4;
    // A motion the list does not hold chooses none, and none is what is written back.
    QTest::addRow("motion 7") << QByteArray("<tonen>7</tonen>") << 10 << 24 << -1 << -1;
    QTest::addRow("motion -3") << QByteArray("<tonen>-3</tonen>") << 10 << 24 << -1 << -1;
}

// The root element has another name on purpose: the file is read all the same, and closing keeps
// the root as it was instead of replacing the document.
void TestDisplayOptions::valuesGoThroughTheControls()
{
    QFETCH(QByteArray, children);
    QFETCH(int, motionIndex);
    ProgramFixture fixture;
    fixture.writeWordFile(WordFile);
    writeSettings(fixture, "<andere>" + children + "</andere>");
    Program &program = fixture.start();
    MainWindow &form = *program.mainWindow();
    const MainWindowControls ui(&form);
    QTEST(ui.sbSnelheid->value(), "speed");
    QTEST(ui.Label2->text().toInt(), "speed");
    QTEST(ui.sbGrootte->value(), "size");
    QTEST(program.settings().motion(), "motion");
    QCOMPARE(ui.cbTonen->currentIndex(), motionIndex);

    fixture.close();
    QVERIFY(fixture.messages.entries.isEmpty());
    const QByteArray saved = settingsFile(fixture);
    QVERIFY2(saved.startsWith("<andere>"), saved.constData());
    // What is written is the choice the list shows and not the number that was read, so a file
    // that held 7 now holds -1.
    QVERIFY2(saved.contains("<tonen>" + QByteArray::number(motionIndex) + "</tonen>"), saved.constData());
}

// The element for an older file is missing, so both choices take their defaults and are added when
// saving. In the last row the elements stand in the opposite order and must keep it; the name
// loses its outer spaces, and "x" is no number and so counts as off.
void TestDisplayOptions::learnerAndRandomOrder_data()
{
    QTest::addColumn<QByteArray>("children");
    QTest::addColumn<QString>("learner");
    QTest::addColumn<bool>("random");
    QTest::addColumn<QByteArray>("saved");
    QTest::addRow("older file") << QByteArray("<snelheid>12</snelheid>") << "" << false
                                << QByteArray("<willekeurig>0</willekeurig><leerling/>");
    QTest::addRow("both") << QByteArray("<willekeurig>1</willekeurig><leerling>Noor</leerling>") << "Noor"
                          << true << QByteArray("<willekeurig>1</willekeurig><leerling>Noor</leerling>");
    QTest::addRow("a name to escape, trimmed")
        << QByteArray("<leerling>  Sam &amp; &lt;Bo&gt; </leerling><willekeurig>x</willekeurig>")
        << "Sam & <Bo>" << false
        << QByteArray("<leerling>Sam &amp; &lt;Bo&gt;</leerling><willekeurig>0</willekeurig>");
}

void TestDisplayOptions::learnerAndRandomOrder()
{
    QFETCH(QByteArray, children);
    QFETCH(QString, learner);
    QFETCH(bool, random);
    QFETCH(QByteArray, saved);
    ProgramFixture fixture;
    fixture.writeWordFile(WordFile);
    writeSettings(fixture, "<zorbelin>" + children + "</zorbelin>");
    // The second run reads what the first one wrote. Together they show that saving does not
    // change the meaning and that a second save gives the same elements.
    for (int run = 0; run < 2; ++run) {
        Program &program = fixture.start();
        QCOMPARE(program.settings().learner(), learner);
        QCOMPARE(program.settings().randomOrder(), random);
        QCOMPARE(program.engine().isRandomOrder(), random);
        const MainWindowControls ui(program.mainWindow());
        QCOMPARE(ui.randomOrderBox->isChecked(), random);
        // The box chooses for the next training, and the choice is kept.
        ui.randomOrderBox->click();
        // The engine takes over the box's choice at once, while the program runs. The second click
        // puts the choice back, so the saved file can be compared with the row's values.
        QCOMPARE(program.engine().isRandomOrder(), !random);
        ui.randomOrderBox->click();
        fixture.close();
        QByteArray compact = settingsFile(fixture);
        // Takes out line ends and the indentation of two spaces, so that neighbouring elements can
        // be sought as one text. The single spaces inside a learner's name are left alone.
        compact.replace("\n", "").replace("  ", "");
        QVERIFY2(compact.contains(saved), compact.constData());
    }
    QVERIFY(fixture.messages.entries.isEmpty());
}

void TestDisplayOptions::boldChoice_data()
{
    QTest::addColumn<QByteArray>("children");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QByteArray>("saved");
    // A file of an older version has no choice: the word is bold, as it always was, and the choice is
    // written after all the others.
    QTest::addRow("older file") << QByteArray("<snelheid>12</snelheid><leerling>Noor</leerling>") << true
                                << QByteArray("<willekeurig>0</willekeurig><vet>1</vet><niveauNummer>");
    QTest::addRow("off") << QByteArray("<vet>0</vet>") << false << QByteArray("<vet>0</vet>");
    QTest::addRow("on") << QByteArray("<vet>1</vet>") << true << QByteArray("<vet>1</vet>");
    // Read with the conversion of the other values.
    QTest::addRow("any number is on") << QByteArray("<vet>$10</vet>") << true << QByteArray("<vet>1</vet>");
    // A text that is no number counts as 0 and so as off. This differs from a missing element,
    // which leaves the default, on.
    QTest::addRow("not a number is off")
        << QByteArray("<vet>ja</vet>") << false << QByteArray("<vet>0</vet>");
}

// Follows the choice through its whole path: file, settings, check box, preview, and the word as
// it is flashed. The file is then written and the path followed once more from what was written.
void TestDisplayOptions::boldChoice()
{
    QFETCH(QByteArray, children);
    QFETCH(bool, bold);
    QFETCH(QByteArray, saved);
    ProgramFixture fixture;
    fixture.writeWordFile(WordFile);
    writeSettings(fixture, "<zorbelin>" + children + "</zorbelin>");
    for (int run = 0; run < 2; ++run) {
        Program &program = fixture.start();
        const MainWindowControls ui(program.mainWindow());
        const WordWindowControls wordUi(program.wordWindow());
        QCOMPARE(program.settings().bold(), bold);
        QCOMPARE(ui.boldBox->isChecked(), bold);
        QCOMPARE(ui.pWord->font().bold(), bold);

        // The flashed word looks as the preview does.
        ui.btStartStop->click();
        // The engine is driven by hand, without waiting for its timer, until the first word is
        // counted. The limit of 1000 ticks makes an engine that gets stuck fail at the next check
        // instead of hanging the test.
        for (int i = 0; i < 1000 && program.engine().wordCounter() != 1; ++i) {
            program.engine().tick();
        }
        QCOMPARE(wordUi.lWord->text(), QStringLiteral("kam"));
        QCOMPARE(wordUi.lWord->font().bold(), bold);
        QCOMPARE(wordUi.lWord->font().family(), ui.pWord->font().family());

        // The box changes both, the word at the next tick; the family stays.
        const QString family = ui.pWord->font().family();
        // Three things change at different moments: the setting and the preview with the click,
        // the word on show with the tick after it. A check of the word before that tick would be
        // too early.
        ui.boldBox->click();
        QCOMPARE(program.settings().bold(), !bold);
        QCOMPARE(ui.pWord->font().bold(), !bold);
        QCOMPARE(ui.pWord->font().family(), family);
        program.engine().tick();
        QCOMPARE(wordUi.lWord->font().bold(), !bold);
        // And back: what is saved is what the file held.
        ui.boldBox->click();
        program.engine().tick();
        QCOMPARE(wordUi.lWord->font().bold(), bold);
        // The training is ended before the close, so that the next run starts from a program at
        // rest.
        program.engine().stop();
        fixture.close();
        QByteArray compact = settingsFile(fixture);
        compact.replace("\n", "").replace("  ", "");
        QVERIFY2(compact.contains(saved), compact.constData());
    }
    QVERIFY(fixture.messages.entries.isEmpty());
}

// The rows are taken from the settings table itself. A new option in that table is tested here
// without a change to this file, provided its row names a label and the control on the practice
// page.
void TestDisplayOptions::optionBoxesFollowTheirRows_data()
{
    QTest::addColumn<Setting>("setting");
    for (const SettingRow &row : SettingsTable::rows()) {
        if (row.isOption()) {
            QTest::addRow("%s", row.element) << row.setting;
        }
    }
}

// Compares the table's row with the box it names, in both directions: a click changes the setting,
// and setting the value changes the box. The box is found by the object name in the row, so
// renaming the control alone makes this fail.
void TestDisplayOptions::optionBoxesFollowTheirRows()
{
    QFETCH(Setting, setting);
    const SettingRow &row = SettingsTable::row(setting);
    ProgramFixture fixture;
    fixture.writeWordFile(WordFile);
    Program &program = fixture.start();
    auto *box = program.mainWindow()->findChild<QCheckBox *>(QLatin1String(row.control));
    QVERIFY(box);
    // The practice page shows the row's text, with an Alt letter.
    QVERIFY(box->text().contains(QLatin1Char('&')));
    // The mark for the Alt letter is put in when the text is shown, so it has to be taken out
    // again before comparing with the plain text.
    QCOMPARE(box->text().remove(QLatin1Char('&')), program.texts().current().text(*row.label));
    // The box shows the value in force and changes it.
    const bool on = program.settings().isOn(setting);
    QCOMPARE(box->isChecked(), on);
    box->click();
    QCOMPARE(program.settings().isOn(setting), !on);
    program.settings().setOn(setting, on);
    QCOMPARE(box->isChecked(), on);
}

void TestDisplayOptions::wordWindowPlace_data()
{
    QTest::addColumn<QByteArray>("children");
    QTest::addColumn<QPoint>("place"); // (-1, -1): none
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("fullScreen");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QByteArray>("saved");
    const QPoint none(-1, -1);
    // An older file has none: the window system places the window, and the four elements are
    // written after all the others.
    QTest::addRow("older file") << QByteArray("<snelheid>12</snelheid>") << none << QSize() << false << ""
                                << QByteArray("<lijstenMap/><woordvensterPlaats/><woordvensterGrootte/>"
                                              "<woordvensterVolScherm>0</woordvensterVolScherm>"
                                              "<woordvensterScherm/><klankgroepen>0</klankgroepen>");
    // A place may be negative, as with a screen that lies above or to the left of the main one.
    QTest::addRow("all four") << QByteArray("<woordvensterPlaats>120,-40</woordvensterPlaats>"
                                            "<woordvensterGrootte>800,500</woordvensterGrootte>"
                                            "<woordvensterVolScherm>1</woordvensterVolScherm>"
                                            "<woordvensterScherm>HDMI-1</woordvensterScherm>")
                              << QPoint(120, -40) << QSize(800, 500) << true << "HDMI-1"
                              << QByteArray("<woordvensterPlaats>120,-40</woordvensterPlaats>"
                                            "<woordvensterGrootte>800,500</woordvensterGrootte>"
                                            "<woordvensterVolScherm>1</woordvensterVolScherm>"
                                            "<woordvensterScherm>HDMI-1</woordvensterScherm>");
    // Read with the conversion of the other values, and brought into range.
    QTest::addRow("numbers as the other values, in range")
        << QByteArray("<woordvensterGrootte>10, 99999</woordvensterGrootte><woordvensterPlaats>$10,7"
                      "</woordvensterPlaats>")
        << QPoint(16, 7) << QSize(200, 16384) << false << ""
        << QByteArray("<woordvensterGrootte>200,16384</woordvensterGrootte><woordvensterPlaats>16,7"
                      "</woordvensterPlaats>");
    // A text that is not two numbers gives no place, and a size of 0,0 counts as none instead of
    // being raised to the smallest size. Both are written back as empty elements.
    QTest::addRow("not two numbers") << QByteArray("<woordvensterPlaats>links</woordvensterPlaats>"
                                                   "<woordvensterGrootte>0,0</woordvensterGrootte>")
                                     << none << QSize() << false << ""
                                     << QByteArray("<woordvensterPlaats/><woordvensterGrootte/>");
}

// Reads the place through the settings object alone and does not open the word window, so the
// values saved at closing are those read and brought into range. The second run reads them back
// and must find nothing left to correct.
void TestDisplayOptions::wordWindowPlace()
{
    QFETCH(QByteArray, children);
    QFETCH(QPoint, place);
    QFETCH(QByteArray, saved);
    ProgramFixture fixture;
    fixture.writeWordFile(WordFile);
    writeSettings(fixture, "<zorbelin>" + children + "</zorbelin>");
    for (int run = 0; run < 2; ++run) {
        Program &program = fixture.start();
        const DisplaySettings &settings = program.settings();
        // The place is an optional value, and the point (-1, -1) stands in for none so that a
        // table row can hold it. A row can therefore not test that very point as a real place.
        QCOMPARE(settings.wordWindowPlace().value_or(QPoint(-1, -1)), place);
        QTEST(settings.wordWindowSize(), "size");
        QTEST(settings.wordWindowFullScreen(), "fullScreen");
        QTEST(settings.wordWindowScreen(), "screen");
        fixture.close();
        QByteArray compact = settingsFile(fixture);
        compact.replace("\n", "").replace("  ", "");
        QVERIFY2(compact.contains(saved), compact.constData());
    }
    QVERIFY(fixture.messages.entries.isEmpty());
}

void TestDisplayOptions::classroomSettings_data()
{
    QTest::addColumn<QByteArray>("children");
    QTest::addColumn<int>("wordTime");
    QTest::addColumn<bool>("teacherPace");
    QTest::addColumn<bool>("fit");
    QTest::addColumn<QByteArray>("saved");

    // Used by the two rows that look like complete files. The rows after them hold just the
    // elements they are about.
    const QByteArray seven = "<snelheid>33</snelheid><grootte>50</grootte><font/><tonen>2</tonen>"
                             "<wKleur>255</wKleur><aKleur>0</aKleur><taal/>";
    // A file of an older version holds the seven values only: the new choices stay off.
    QTest::addRow("older file") << seven << 0 << false << false
                                << QByteArray("<woordtijd>0</woordtijd><tempoLeerkracht>0</tempoLeerkracht>"
                                              "<passend>0</passend>");
    QTest::addRow("all chosen") << seven + "<woordtijd>2500</woordtijd><tempoLeerkracht>1</tempoLeerkracht>"
                                           "<passend>1</passend>"
                                << 2500 << true << true
                                << QByteArray(
                                       "<woordtijd>2500</woordtijd><tempoLeerkracht>1</tempoLeerkracht>"
                                       "<passend>1</passend>");
    // Read with the conversion of the other values: hexadecimal, out of range, not a number.
    QTest::addRow("word time in hex") << QByteArray("<woordtijd>$3E8</woordtijd>") << 1000 << false << false
                                      << QByteArray("<woordtijd>1000</woordtijd>");
    // A word time other than 0 is brought between 200 and 10000 milliseconds, so 50 becomes 200.
    QTest::addRow("word time too short") << QByteArray("<woordtijd>50</woordtijd>") << 200 << false << false
                                         << QByteArray("<woordtijd>200</woordtijd>");
    QTest::addRow("word time too long") << QByteArray("<woordtijd>99999</woordtijd>") << 10000 << false
                                        << false << QByteArray("<woordtijd>10000</woordtijd>");
    // No number counts as 0, and 0 is not raised to 200: it means that no word time is chosen.
    QTest::addRow("word time not a number") << QByteArray("<woordtijd>snel</woordtijd>") << 0 << false
                                            << false << QByteArray("<woordtijd>0</woordtijd>");
    // Any number but 0 switches a choice on, a negative one too, and 1 is what is written back for
    // it.
    QTest::addRow("any number is on")
        << QByteArray("<tempoLeerkracht>-1</tempoLeerkracht><passend>7</passend>") << 0 << true << true
        << QByteArray("<tempoLeerkracht>1</tempoLeerkracht><passend>1</passend>");
    // The last element decides the value, but both are kept and both get the value in force. The
    // first, which held 1, therefore comes back as 0 in its old place.
    QTest::addRow("elements in the file's order, the last wins")
        << QByteArray("<passend>1</passend><woordtijd>400</woordtijd><passend>0</passend>") << 400 << false
        << false << QByteArray("<passend>0</passend><woordtijd>400</woordtijd><passend>0</passend>");
}

// Checks the three choices in the settings, in the controls and, for the teacher's pace, in the
// engine; then the saved file; then a second start from that file.
void TestDisplayOptions::classroomSettings()
{
    QFETCH(QByteArray, children);
    QFETCH(int, wordTime);
    QFETCH(bool, teacherPace);
    QFETCH(bool, fit);
    QFETCH(QByteArray, saved);
    ProgramFixture fixture;
    fixture.writeWordFile(WordFile);
    writeSettings(fixture, "<zorbelin>" + children + "</zorbelin>");
    {
        Program &program = fixture.start();
        const MainWindowControls ui(program.mainWindow());
        QCOMPARE(program.settings().chosenWordTime(), wordTime);
        QCOMPARE(program.settings().teacherPace(), teacherPace);
        QCOMPARE(program.settings().fitsWord(), fit);
        QCOMPARE(ui.wordTimeBox->isChecked(), wordTime > 0);
        QCOMPARE(ui.teacherPaceBox->isChecked(), teacherPace);
        QCOMPARE(program.engine().isTeacherPace(), teacherPace);
        QCOMPARE(ui.fitWordBox->isChecked(), fit);
        // A word that is fitted to the window has its size decided for it, so the size bar is
        // disabled while that choice is on.
        QCOMPARE(ui.sbGrootte->isEnabled(), !fit);
        fixture.close();
    }
    QVERIFY(fixture.messages.entries.isEmpty());
    // What was there stays in its place; values the file did not hold follow the seven.
    const QByteArray file = settingsFile(fixture);
    QByteArray compact = file;
    compact.replace("\n", "").replace("  ", "");
    QVERIFY2(compact.contains(saved), file.constData());
    // Sought without the closing bracket, so that both <taal/> and <taal> are found. A result of
    // -1 or 0 means that the element is missing, which the next line catches.
    const qsizetype language = file.indexOf("<taal");
    QVERIFY(language > 0);
    for (const char *name : {"<woordtijd>", "<tempoLeerkracht>", "<passend>"}) {
        // An element the row did not hold must come after the language, the last of the older
        // values. One that the row held stays where it was, so its position is not tested here.
        QVERIFY2(file.indexOf(name) > language || children.contains(name), file.constData());
    }

    // And they come back as they were.
    Program &program = fixture.start();
    QCOMPARE(program.settings().chosenWordTime(), wordTime);
    QCOMPARE(program.settings().teacherPace(), teacherPace);
    QCOMPARE(program.settings().fitsWord(), fit);
}

// A word lasts 75 ticks. At speed 40 a tick is 81 - 40 = 41 ms, so a word takes 75 * 41 = 3075 ms.
// That is the word time to start from when the box is switched on.
void TestDisplayOptions::choosingAWordTimeKeepsThePace()
{
    ProgramFixture fixture;
    fixture.writeWordFile(WordFile);
    Program &program = fixture.start();
    const MainWindowControls ui(program.mainWindow());
    ui.sbSnelheid->setValue(40);
    const qint64 interval = program.engine().timer().intervalNs();

    // Choosing a word time starts from the time a word takes at the speed.
    ui.wordTimeBox->click();
    // The exact time is kept, although the spin box shows it rounded to a tenth. Storing the 3.1 s
    // on show would give ticks of about 41.3 ms and change the pace by the mere switching on.
    QCOMPARE(program.settings().chosenWordTime(), 3075);
    QCOMPARE(ui.wordTimeSpin->value(), 3.1);
    QCOMPARE(program.engine().timer().intervalNs(), interval);
    QVERIFY(!ui.sbSnelheid->isEnabled());

    ui.wordTimeSpin->setValue(0.2);
    QCOMPARE(program.settings().chosenWordTime(), 200);
    // 200 ms over 75 ticks is 2.666667 ms. The timer works in nanoseconds because whole
    // milliseconds would be far too coarse here: 3 ms ticks would make the word last 225 ms.
    QCOMPARE(program.engine().timer().intervalNs(), qint64(2666667));
    ui.wordTimeSpin->setValue(10);
    // 10000 ms over 75 ticks, with the rest below a nanosecond dropped. One word in ten seconds
    // makes the 6 words a minute in the line below.
    QCOMPARE(program.engine().timer().intervalNs(), qint64(133333333));
    QCOMPARE(control<QLabel>(program.mainWindow(), "paceLabel")->text(),
             QStringLiteral("10,0 s per woord · 6 woorden/min"));

    // Off again, the speed rules as it did.
    ui.wordTimeBox->click();
    QCOMPARE(program.settings().chosenWordTime(), 0);
    QCOMPARE(program.engine().timer().intervalNs(), interval);
    QVERIFY(ui.sbSnelheid->isEnabled());
    // With the choice off the spin box shows the time that follows from the speed again, not the
    // 10 s that was set last.
    QCOMPARE(ui.wordTimeSpin->value(), 3.1);
}

void TestDisplayOptions::typingAWordTime_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("enter"); // Enter, or else the box loses the focus
    QTest::addColumn<int>("wordTime");
    QTest::addColumn<QString>("shown");
    // A comma or a point is the decimal separator in any language; the box takes the time when the
    // teacher is done, never rewriting it after the first digit.
    QTest::addRow("nl, a comma") << "nl"
                                 << "1,5" << true << 1500 << "1,5 s";
    QTest::addRow("nl, a point") << "nl"
                                 << "1.5" << true << 1500 << "1,5 s";
    QTest::addRow("nl, leaving the box") << "nl"
                                         << "2,5" << false << 2500 << "2,5 s";
    QTest::addRow("built-in texts") << ""
                                    << "2,5" << true << 2500 << "2,5 s";
    // A point is typed in some rows where the language uses a comma, and the other way round. What
    // is shown at the end follows the language, while the time in milliseconds must be the same
    // for both.
    QTest::addRow("en, a point") << "en"
                                 << "1.5" << true << 1500 << "1.5 s";
    QTest::addRow("en, a comma") << "en"
                                 << "1,5" << false << 1500 << "1.5 s";
    QTest::addRow("de, a point") << "de"
                                 << "0.7" << true << 700 << "0,7 s";
    QTest::addRow("fr, whole seconds") << "fr"
                                       << "8" << true << 8000 << "8,0 s";
}

// Tells three moments apart: before typing, while typing and after the box is left. A time taken
// over with the first digit would make 1,5 pass through 1 second and change the pace of a running
// training.
void TestDisplayOptions::typingAWordTime()
{
    QFETCH(QString, language);
    QFETCH(QString, typed);
    QFETCH(bool, enter);
    ProgramFixture fixture;
    fixture.writeWordFile(WordFile);
    fixture.writeShippedResources();
    fixture.writeFile(QStringLiteral("appdata/zorbelin.xml"),
                      "<zorbelin><snelheid>40</snelheid><taal>" + language.toUtf8() + "</taal></zorbelin>");
    Program &program = fixture.start();
    const MainWindowControls ui(program.mainWindow());
    ui.wordTimeBox->click();
    QCOMPARE(program.settings().chosenWordTime(), 3075);

    // The spin box has a line edit as its child, and that is where the text can be read while it
    // is being typed, with the " s" behind it.
    QLineEdit *edit = ui.wordTimeSpin->findChild<QLineEdit *>();
    QVERIFY(edit);
    // Selects the number without the " s", so the typed text replaces the 3,1 and the suffix
    // stays.
    ui.wordTimeSpin->selectAll();
    QTest::keyClicks(ui.wordTimeSpin, typed);
    // While typing, the time in force stays.
    QCOMPARE(program.settings().chosenWordTime(), 3075);
    // What was typed stays, with the decimal separator of the language.
    const QString separator = QLocale(language.isEmpty() ? QStringLiteral("nl") : language).decimalPoint();
    // Typing "1.5" in Dutch shows "1,5 s" at once, before Enter: the separator is exchanged key by
    // key, while the digits are left as typed.
    QCOMPARE(edit->text(), QString(typed).replace(QRegularExpression(QStringLiteral("[,.]")), separator) +
                               QStringLiteral(" s"));
    if (enter) {
        QTest::keyClick(ui.wordTimeSpin, Qt::Key_Return);
    } else {
        // The window is not shown in this test, so there is no real focus to move. The event that
        // a spin box gets on losing it is sent by hand instead.
        QFocusEvent leaving(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(ui.wordTimeSpin, &leaving);
    }
    QTEST(program.settings().chosenWordTime(), "wordTime");
    QTEST(edit->text(), "shown");
}

// One row starts with the speed in force and one with a word time. The teacher's pace disables the
// controls of both, so going back has to restore the right one.
void TestDisplayOptions::teacherPaceGreysWhatItOverrules_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("wordTimeChosen");
    QTest::addColumn<QString>("paceLine");
    QTest::addRow("nl, speed") << "nl" << false << "Tempo van de leerkracht";
    QTest::addRow("de, word time") << "de" << true << "Tempo der Lehrkraft";
}

// Notes the pace line before the choice is made, so that the return to the old state is checked
// against the very text that stood there.
void TestDisplayOptions::teacherPaceGreysWhatItOverrules()
{
    QFETCH(QString, language);
    QFETCH(bool, wordTimeChosen);
    ProgramFixture fixture;
    fixture.writeWordFile(WordFile);
    fixture.writeShippedResources();
    fixture.writeFile(QStringLiteral("appdata/zorbelin.xml"),
                      "<zorbelin><taal>" + language.toUtf8() + "</taal><woordtijd>" +
                          (wordTimeChosen ? "1500" : "0") + "</woordtijd></zorbelin>");
    Program &program = fixture.start();
    const MainWindowControls ui(program.mainWindow());
    QLabel *paceLine = control<QLabel>(program.mainWindow(), "paceLabel");
    const QString paceText = paceLine->text();
    // Makes sure that the line shows a time to begin with. Otherwise the change to the teacher's
    // text, and back, would prove little.
    QVERIFY(paceText.contains(QStringLiteral(" s ")));

    // Each word stays until the teacher goes on: the speed bar and the word time decide nothing then,
    // and say why.
    ui.teacherPaceBox->click();
    QVERIFY(program.settings().teacherPace());
    // All four are disabled, whichever of the two paces was in force before.
    for (QWidget *overruled :
         std::initializer_list<QWidget *>{ui.sbSnelheid, ui.Label2, ui.wordTimeBox, ui.wordTimeSpin}) {
        QVERIFY2(!overruled->isEnabled(), qPrintable(overruled->objectName()));
    }
    QTEST(paceLine->text(), "paceLine");
    QVERIFY(!ui.sbSnelheid->toolTip().isEmpty());
    QCOMPARE(ui.wordTimeSpin->toolTip(), ui.sbSnelheid->toolTip());

    // Off again, they are as they were.
    ui.teacherPaceBox->click();
    // Just one of the two rules the pace again: the speed bar without a word time, the spin box
    // with one. The check box between them is enabled either way.
    QCOMPARE(ui.sbSnelheid->isEnabled(), !wordTimeChosen);
    QCOMPARE(ui.wordTimeSpin->isEnabled(), wordTimeChosen);
    QVERIFY(ui.wordTimeBox->isEnabled());
    QCOMPARE(paceLine->text(), paceText);
    QVERIFY(ui.sbSnelheid->toolTip().isEmpty());
    QVERIFY(fixture.messages.entries.isEmpty());
}

void TestDisplayOptions::unreadableSettingsFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<int>("speed");

    // The text is 55 characters long and the mismatch is found at its last one, hence the column.
    // Nothing from a file that is not well-formed is used, so the speed is 10 although a readable
    // 20 stood before the error.
    QTest::addRow("not well-formed") << QByteArray("<zorbelin><snelheid>20</snelheid><grootte>30</zorbelin>")
                                     << "regel 1, kolom 55: Opening and ending tag mismatch.\n"
                                     << 10;
    // This file is well-formed and only one value cannot be read. The speed of 20 before it is
    // taken over, and the message names the element at fault.
    QTest::addRow("value holds an element")
        << QByteArray("<zorbelin><snelheid>20</snelheid><grootte><b>30</b></grootte></zorbelin>")
        << "<grootte>" << 20;
}

// Follows a bad file through the whole cycle: the warning and the copy at start-up, a normal
// program after it, a good file at closing, and a second start without any message.
void TestDisplayOptions::unreadableSettingsFile()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    ProgramFixture fixture;
    fixture.writeWordFile(WordFile);
    writeSettings(fixture, content);
    const QString path = fixture.paths().settingsFile;
    const QString copy = path + ".unreadable";

    Program &program = fixture.start();
    MainWindow &form = *program.mainWindow();
    const MainWindowControls ui(&form);

    // One message, naming the file, the reason and where the copy is.
    QCOMPARE(fixture.messages.entries.size(), 1);
    const QString message = fixture.messages.entries.first().second;
    QCOMPARE(fixture.messages.entries.first().first, Messages::Kind::Warning);
    QVERIFY2(message.contains(QDir::toNativeSeparators(path) + " kon niet worden gelezen"),
             qPrintable(message));
    QVERIFY2(message.contains(reason), qPrintable(message));
    QVERIFY2(message.contains(QDir::toNativeSeparators(copy)), qPrintable(message));
    // The copy must hold the same bytes as the bad file, because closing will write over the
    // original.
    QCOMPARE(fixture.readFile("appdata/zorbelin.xml.unreadable"), content);

    // The rest of the start-up ran: what could be read is in force, the rest has its defaults,
    // the texts, the preview and the word lists are there.
    QTEST(ui.sbSnelheid->value(), "speed");
    // The size is 24 in both rows, although both files tried to give 30: in one the whole file is
    // refused, in the other just this value.
    QCOMPARE(ui.sbGrootte->value(), 24);
    QCOMPARE(shownText(ui.Label1->text()), program.texts().current().text(Text::Speed));
    QCOMPARE(ui.pWord->palette().color(QPalette::Window), Silver);
    QCOMPARE(ui.lbLevels->count(), 1);
    QCOMPARE(ui.lbLevels->item(0)->text(), QStringLiteral("Eerste"));

    // Closing writes a good file; the copy stays.
    ui.sbGrootte->setValue(44);
    fixture.close();
    // Still the one message from the start-up, so the save at closing went through without a new
    // one.
    QCOMPARE(fixture.messages.entries.size(), 1);
    QVERIFY2(settingsFile(fixture).contains("<grootte>44</grootte>"), settingsFile(fixture).constData());
    QCOMPARE(fixture.readFile("appdata/zorbelin.xml.unreadable"), content);

    fixture.messages.clear();
    const MainWindowControls againUi(fixture.start().mainWindow());
    QVERIFY(fixture.messages.entries.isEmpty());
    QCOMPARE(againUi.sbGrootte->value(), 44);
}

// Here the copy fails as well, so the message must not name one. It says instead that the file
// stays as it is, and the program then has to keep its word and leave the path alone at closing.
void TestDisplayOptions::unreadableSettingsFileWithoutCopy()
{
    ProgramFixture fixture;
    fixture.writeWordFile(WordFile);
    // A folder where the file should be: it cannot be read, nor copied.
    const QString path = fixture.paths().settingsFile;
    // Creating a folder inside makes the settings path itself a folder, and one that is not empty,
    // so it cannot simply be replaced by a file either.
    QVERIFY(QDir().mkpath(path + "/inside"));

    Program &program = fixture.start();
    MainWindow &form = *program.mainWindow();
    const MainWindowControls ui(&form);
    QCOMPARE(fixture.messages.entries.size(), 1);
    const QString message = fixture.messages.entries.first().second;
    QVERIFY2(message.contains(QDir::toNativeSeparators(path)), qPrintable(message));
    QVERIFY2(message.contains("blijft daarom zoals het is"), qPrintable(message));
    // The word list was loaded after the failure, so the start-up went on to its end.
    QCOMPARE(ui.lbLevels->count(), 1);

    // At closing the user hears that nothing was saved, and the window closes all the same.
    form.show();
    // close() gives false when a window refuses to close. The failed save may be told, but it must
    // not hold the user in the program.
    QVERIFY(form.close());
    QVERIFY(!form.isVisible());
    const QStringList errors = fixture.messages.texts(Messages::Kind::Error);
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.first().contains(QDir::toNativeSeparators(path)), qPrintable(errors.first()));
    // The folder and what it holds are still there: the failed save has removed nothing.
    QVERIFY(QDir(path + "/inside").exists());
}

void TestDisplayOptions::unwritableSettingsFile()
{
    ProgramFixture fixture;
    fixture.writeWordFile(WordFile);
    // The settings folder is a plain file: nothing to read, and no file can be made in it.
    QVERIFY(QDir(fixture.dir() + "/appdata").removeRecursively());
    fixture.writeFile("appdata", "not a folder");

    Program &program = fixture.start();
    MainWindow &form = *program.mainWindow();
    // A settings file that is not there is the normal state of a first run, so the start says
    // nothing. The trouble with the folder is told only when something has to be written.
    QVERIFY(fixture.messages.entries.isEmpty());
    form.show();
    QVERIFY(form.close());
    QVERIFY(!form.isVisible());
    const QStringList errors = fixture.messages.texts(Messages::Kind::Error);
    QCOMPARE(errors.size(), 1);
    const QString path = QDir::toNativeSeparators(fixture.paths().settingsFile);
    QVERIFY2(errors.first().startsWith("Het bestand " + path + " kan niet worden opgeslagen:\n"),
             qPrintable(errors.first()));
    // The plain file that stands where the folder should be is not replaced to make room for one.
    QCOMPARE(fixture.readFile("appdata"), QByteArray("not a folder"));
}

// Changes are saved after a short delay that gathers those close together. The test checks that
// nothing is written before a change, that one write carries several, and how a failing save is
// reported.
void TestDisplayOptions::savedWhenTheyChange()
{
    ProgramFixture fixture;
    fixture.writeWordFile(WordFile);
    Program &program = fixture.start();
    const MainWindowControls ui(program.mainWindow());
    // The start-up writes nothing.
    QTest::qWait(700);
    // The wait above has to be longer than the delay of a save. Otherwise a save started by
    // reading the settings could still be on its way, and this check would pass too early.
    QVERIFY(!QFile::exists(fixture.paths().settingsFile));

    // A change is saved a moment later, with the changes that follow it, without closing: a crash or
    // a power cut loses none of it.
    ui.sbSnelheid->setValue(33);
    ui.sbGrootte->setValue(50);
    // Still no file directly after the two changes: the save waits for the event loop and is not
    // done within setValue.
    QVERIFY(!QFile::exists(fixture.paths().settingsFile));
    QTRY_VERIFY(settingsFile(fixture).contains("<grootte>50</grootte>"));
    // Read after the size has appeared, so the speed, which was changed first, was written by the
    // same save or an earlier one.
    QVERIFY(settingsFile(fixture).contains("<snelheid>33</snelheid>"));
    program.settings().setLearner(QStringLiteral("Sam"));
    QTRY_VERIFY(settingsFile(fixture).contains("<leerling>Sam</leerling>"));

    // A settings file that cannot be written is told once, not at every change; closing tells it again.
    QVERIFY(QFile::remove(fixture.paths().settingsFile));
    // A folder takes the place of the removed file, which makes the next save fail while the
    // folder around it can still be used.
    QVERIFY(QDir().mkpath(fixture.paths().settingsFile));
    ui.sbSnelheid->setValue(34);
    QTRY_COMPARE(fixture.messages.texts(Messages::Kind::Warning).size(), 1);
    const QString path = QDir::toNativeSeparators(fixture.paths().settingsFile);
    QVERIFY2(fixture.messages.texts(Messages::Kind::Warning).constFirst().contains(path),
             qPrintable(fixture.messages.texts(Messages::Kind::Warning).constFirst()));
    ui.sbSnelheid->setValue(35);
    QTest::qWait(700);
    // The second change has had its full delay and its own failed save by now, and the number of
    // messages is still one.
    QCOMPARE(fixture.messages.entries.size(), 1);
    fixture.close();
    // During the run the failure is a warning; at closing, when the changes are really lost, it is
    // told as an error.
    QCOMPARE(fixture.messages.texts(Messages::Kind::Error).size(), 1);

    // Also when the word data file could not be opened and ended the start-up.
    ProgramFixture withoutWords;
    // This fixture has no word file, so the start-up ends early with one error. The saving of
    // changes must have been set up before that point.
    Program &second = withoutWords.start();
    QCOMPARE(withoutWords.messages.texts(Messages::Kind::Error).size(), 1);
    MainWindowControls(second.mainWindow()).sbSnelheid->setValue(44);
    QTRY_VERIFY(settingsFile(withoutWords).contains("<snelheid>44</snelheid>"));
}

// The time is 75 ticks of 81 less the position in milliseconds, and the rate is 60000 divided by
// that time. At position 40 this is 75 * 41 = 3075 ms, shown as 3,1 s, and 60000 / 3075 = 19.5,
// shown as 20. The rate comes from the exact time; from the rounded 3,1 s it would be 19.
void TestDisplayOptions::speedInSecondsAndWordsAMinute_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("position");
    QTest::addColumn<QByteArray>("wordTime");
    QTest::addColumn<QString>("shown");
    // A word and its blank last 75 ticks: at position 10, 75 x 71 ms.
    QTest::addRow("nl, start value") << "nl" << 10 << QByteArray() << "5,3 s per woord · 11 woorden/min";
    QTest::addRow("nl, slowest") << "nl" << 1 << QByteArray() << "6,0 s per woord · 10 woorden/min";
    // 75 ticks of 1 ms make 75 ms, shown as 0,1 s, while the rate of 800 is right for 75 ms.
    QTest::addRow("nl, fastest") << "nl" << 80 << QByteArray() << "0,1 s per woord · 800 woorden/min";
    QTest::addRow("built-in texts") << "" << 10 << QByteArray() << "5,3 s per woord · 11 woorden/min";
    QTest::addRow("en, a decimal point") << "en" << 10 << QByteArray() << "5.3 s per word · 11 words/min";
    QTest::addRow("de") << "de" << 40 << QByteArray() << "3,1 s pro Wort · 20 Wörter/min";
    QTest::addRow("fr") << "fr" << 60 << QByteArray() << "1,6 s par mot · 38 mots/min";
    // A word time overrides the position, which is kept.
    QTest::addRow("nl, 0.2 s") << "nl" << 10 << QByteArray("200") << "0,2 s per woord · 300 woorden/min";
    QTest::addRow("de, 10 s") << "de" << 40 << QByteArray("10000") << "10,0 s pro Wort · 6 Wörter/min";
    QTest::addRow("en, 2.5 s") << "en" << 80 << QByteArray("2500") << "2.5 s per word · 24 words/min";
    QTest::addRow("fr, word time 0") << "fr" << 60 << QByteArray("0") << "1,6 s par mot · 38 mots/min";
}

// The spin box starts at 0.2 s, so it cannot show the shortest times. At position 80 a word takes
// 75 ms, which is 1 when rounded to tenths, and the expected value is raised to 2. An empty
// wordTime column writes an empty element, which counts as no word time.
void TestDisplayOptions::speedInSecondsAndWordsAMinute()
{
    QFETCH(QString, language);
    QFETCH(int, position);
    QFETCH(QByteArray, wordTime);
    QFETCH(QString, shown);
    ProgramFixture fixture;
    fixture.writeWordFile(WordFile);
    fixture.writeShippedResources();
    fixture.writeFile(QStringLiteral("appdata/zorbelin.xml"),
                      "<zorbelin><snelheid>" + QByteArray::number(position) + "</snelheid><taal>" +
                          language.toUtf8() + "</taal><woordtijd>" + wordTime + "</woordtijd></zorbelin>");
    Program &program = fixture.start();
    const MainWindowControls ui(program.mainWindow());
    // The position is read into the bar even where a word time overrules it, so it is still there
    // when the word time is switched off.
    QCOMPARE(ui.sbSnelheid->value(), position);
    // The speed bar rules unless a word time is chosen; the spin box shows the time a word takes.
    const bool chosen = wordTime.toInt() > 0;
    QCOMPARE(ui.wordTimeBox->isChecked(), chosen);
    QCOMPARE(ui.sbSnelheid->isEnabled(), !chosen);
    QCOMPARE(ui.wordTimeSpin->isEnabled(), chosen);
    // In tenths of a second, from 0.2 s.
    QCOMPARE(qRound(ui.wordTimeSpin->value() * 10),
             std::max(2, qRound(program.settings().wordTime() / 100.0)));
    // The settings work out the length of a tick from the speed or the word time, and the engine's
    // timer has to run with that same value.
    QCOMPARE(program.engine().timer().intervalNs(), program.settings().tickInterval());
    // Under the speed bar, and in the word window's progress line.
    QCOMPARE(control<QLabel>(program.mainWindow(), "paceLabel")->text(), shown);
    // The first tick shows the window, which empties its lines; the next writes them.
    ui.btStartStop->click();
    program.engine().tick();
    program.engine().tick();
    const QLabel *progress = WordWindowControls(program.wordWindow()).Label1;
    // The progress line holds more than the pace, so only its end is compared, together with the
    // three spaces that set the pace apart.
    QVERIFY2(progress->text().endsWith(QStringLiteral("   ") + shown), qPrintable(progress->text()));
    program.engine().stop();
}

// A screen reader gets these names. A label's colon is left out, and a colour's button, whose own
// text is just "Wijzig" or the like, has the text of its label put before it, or the two buttons
// would sound the same.
void TestDisplayOptions::accessibleNames_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("names");
    // sbSnelheid, sbGrootte, cbFonts, cbTonen, Button2, Button3, lbLevels, lbLijst.
    QTest::addRow("nl") << "nl"
                        << QStringList{"Snelheid",
                                       "Grootte",
                                       "Font",
                                       "Vertoning",
                                       "Woordkleur: Wijzig",
                                       "Achtergrond kleur: Wijzig",
                                       "Selecteer het niveau",
                                       "Selecteer de lijst"};
    QTest::addRow("en") << "en"
                        << QStringList{"Speed",
                                       "Size",
                                       "Font",
                                       "Display",
                                       "Word colour: Change",
                                       "Background colour: Change",
                                       "Choose the level",
                                       "Choose the list"};
    // French puts a space before the colon.
    QTest::addRow("fr") << "fr"
                        << QStringList{"Vitesse",
                                       "Taille",
                                       "Police",
                                       "Affichage",
                                       "Couleur du mot: Modifier",
                                       "Couleur de fond: Modifier",
                                       "Choisissez le niveau",
                                       "Choisissez la liste"};
}

// The controls are listed in the order of the names in the rows, and the two lists are compared as
// a whole, so a failure shows the first name that differs.
void TestDisplayOptions::accessibleNames()
{
    QFETCH(QString, language);
    QFETCH(QStringList, names);
    ProgramFixture fixture;
    fixture.writeWordFile(WordFile);
    fixture.writeShippedResources();
    fixture.writeFile(QStringLiteral("appdata/zorbelin.xml"),
                      "<zorbelin><taal>" + language.toUtf8() + "</taal></zorbelin>");
    Program &program = fixture.start();
    const MainWindowControls ui(program.mainWindow());
    const QList<QWidget *> controls{ui.sbSnelheid, ui.sbGrootte, ui.cbFonts,  ui.cbTonen,
                                    ui.Button2,    ui.Button3,   ui.lbLevels, ui.lbLijst};
    QStringList shown;
    for (const QWidget *control : controls) {
        shown.append(control->accessibleName());
    }
    QCOMPARE(shown, names);
}

// A text gets the first free letter that begins one of its words, or else the first free letter
// inside it. A letter given to an earlier text is no longer free.
void TestDisplayOptions::markedLetters_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("marked");
    QTest::addRow("first letters") << QStringList{"Snelheid:", "Woordtijd", "Tempo van de leerkracht"}
                                   << QStringList{"&Snelheid:", "&Woordtijd", "&Tempo van de leerkracht"};
    QTest::addRow("a later word") << QStringList{"Couleur du mot :", "Couleur de fond :"}
                                  << QStringList{"&Couleur du mot :", "Couleur &de fond :"};
    // "Woordkleur:" has a single word, and its W went to "Woordtijd". The next letter, o, is still
    // free and gets the mark.
    QTest::addRow("a letter inside a word")
        << QStringList{"Woordtijd", "Woordkleur:"} << QStringList{"&Woordtijd", "W&oordkleur:"};
    QTest::addRow("case does not count")
        << QStringList{"Taille :", "tempo"} << QStringList{"&Taille :", "t&empo"};
    // An ampersand that belongs to the text is doubled, as Qt shows "&&" as one "&". It is not a
    // letter, so the mark goes to the C in the first text.
    QTest::addRow("an ampersand stays one")
        << QStringList{"& Co", "Tom & Jerry"} << QStringList{"&& &Co", "&Tom && Jerry"};
    // The first two texts use up a and b. For "a:" nothing is left, as a colon cannot be a
    // shortcut letter, and the text stays without a mark.
    QTest::addRow("no letter left") << QStringList{"ab", "ba", "a:"} << QStringList{"&ab", "&ba", "a:"};
    QTest::addRow("letters of other scripts")
        << QStringList{"Скорость", "Über"} << QStringList{"&Скорость", "&Über"};
}

// The string taken is handed from call to call and collects the letters already given, so the
// order of the texts decides which of them gets its best letter.
void TestDisplayOptions::markedLetters()
{
    QFETCH(QStringList, texts);
    QString taken;
    QStringList marked;
    for (const QString &text : texts) {
        marked.append(Mnemonics::mark(text, &taken));
    }
    QTEST(marked, "marked");
}

void TestDisplayOptions::altShortcutsReachTheirControls_data()
{
    QTest::addColumn<QString>("language");
    QTest::addRow("nl") << "nl";
    QTest::addRow("de") << "de";
    QTest::addRow("fr") << "fr";
}

// Presses the real key combinations, where the test above looks only at the texts. Shortcuts are
// handled in the active window, so the window has to be active before the first key is sent.
void TestDisplayOptions::altShortcutsReachTheirControls()
{
    QFETCH(QString, language);
    ProgramFixture fixture;
    fixture.writeWordFile(WordFile);
    fixture.writeShippedResources();
    fixture.writeFile(QStringLiteral("appdata/zorbelin.xml"),
                      "<zorbelin><taal>" + language.toUtf8() + "</taal></zorbelin>");
    Program &program = fixture.start();
    MainWindow &form = *program.mainWindow();
    const MainWindowControls ui(&form);
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));

    // The letter after the "&" that marks a text's Alt shortcut.
    const auto markedLetter = [](const QString &text) {
        // The letter is made small, so that the marks "&S" and "&s" count as the same key. A text
        // without a mark gives a null QChar, which the checks below report with the text itself.
        const qsizetype at = text.indexOf(QRegularExpression(QStringLiteral("&[^&]")));
        return at < 0 ? QChar() : text.at(at + 1).toLower();
    };
    // Every label of the page has a letter of its own, and Alt with it reaches the control it names.
    const QList<std::pair<QLabel *, QWidget *>> labels = {
        {ui.Label1, ui.sbSnelheid},       {ui.Label3, ui.sbGrootte}, {ui.Label9, ui.cbFonts},
        {ui.Label10, ui.cbTonen},         {ui.Label11, ui.Button2},  {ui.Label12, ui.Button3},
        {ui.learnerLabel, ui.learnerBox},
    };
    // Collects the letters of the labels and then those of the check boxes. Two controls with the
    // same Alt letter would make the key ambiguous, whichever kind they are.
    QString letters;
    for (const auto &[label, control] : labels) {
        const QString text = label->text();
        const QChar letter = markedLetter(text);
        QVERIFY2(!letter.isNull(), qPrintable(text));
        QVERIFY2(!letters.contains(letter), qPrintable(text));
        letters += letter;
        QCOMPARE(label->buddy(), control);
        // The focus is moved to the level list first. Otherwise a control that had the focus
        // already would pass without its shortcut doing anything.
        ui.lbLevels->setFocus();
        if (control == ui.Button2 || control == ui.Button3) {
            continue; // a colour's label presses its button: last, below
        }
        QTest::keySequence(&form, QKeySequence(QStringLiteral("Alt+") + letter));
        QVERIFY2(control->hasFocus(), qPrintable(text));
    }
    // The check boxes are switched by theirs.
    for (QCheckBox *box : {ui.wordTimeBox, ui.teacherPaceBox, ui.fitWordBox, ui.boldBox}) {
        const QString text = box->text();
        const QChar letter = markedLetter(text);
        QVERIFY2(!letter.isNull(), qPrintable(text));
        QVERIFY2(!letters.contains(letter), qPrintable(text));
        letters += letter;
        // Noted beforehand, because some of the boxes start on and others off.
        const bool checked = box->isChecked();
        QTest::keySequence(&form, QKeySequence(QStringLiteral("Alt+") + letter));
        QTRY_COMPARE(box->isChecked(), !checked); // a shortcut clicks as a short press
    }
    // A colour's label presses its Change button: the picker asks, and is cancelled here.
    bool asked = false;
    // The shortcut presses the button for a moment before the picker opens, so a single zero timer
    // could fire too early. A repeating timer looks until the picker is there, and it goes on
    // running while the picker blocks.
    QTimer poll;
    poll.setInterval(10);
    connect(&poll, &QTimer::timeout, this, [&] {
        if (program.colourPicker()->isVisible()) {
            asked = true;
            // Stopped before the picker is cancelled, so that no later timeout acts on it again.
            poll.stop();
            clickCancel(program.colourPicker());
        }
    });
    poll.start();
    QTest::keySequence(&form, QKeySequence(QStringLiteral("Alt+") + markedLetter(ui.Label11->text())));
    // Runs the event loop until the poll has seen the picker, and fails after the time limit if it
    // does not open.
    QTRY_VERIFY(asked);

    // What the user reads is the text without the mark.
    QCOMPARE(shownText(ui.Label1->text()), program.texts().current().text(Text::Speed));
}

void TestDisplayOptions::readingChoicesInTheirMenus_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("entry"); // the menu entry chosen
    QTest::addColumn<QByteArray>("saved");
    QTest::addRow("long sound groups")
        << "soundGroupsButton"
        << "Lange klankgroepen in kleur" << QByteArray("<klankgroepen>1</klankgroepen>");
    QTest::addRow("alternating groups")
        << "soundGroupsButton"
        << "Om en om in twee kleuren" << QByteArray("<klankgroepen>2</klankgroepen>");
    QTest::addRow("syllables with a dot")
        << "syllablesButton"
        << "Met een punt in het midden" << QByteArray("<lettergrepen>2</lettergrepen>");
    QTest::addRow("first in parts") << "inPartsButton"
                                    << "Eerst in delen, dan heel"
                                    << QByteArray("<eerstInDelen>1</eerstInDelen>");
    // The share is a percentage of its own next to the on and off choice of the same menu.
    // Choosing it leaves the parts themselves off.
    QTest::addRow("the share in parts")
        << "inPartsButton"
        << "70 % van de tijd in delen" << QByteArray("<eerstInDelenProcent>70</eerstInDelenProcent>");
    // The voice's language and rate, chosen with speaking off: no engine is made for them.
    QTest::addRow("the words' language") << "speakButton"
                                         << "Deutsch" << QByteArray("<woordTaal>de</woordTaal>");
    QTest::addRow("the voice's rate") << "speakButton"
                                      << "Langzaam" << QByteArray("<spreekTempo>-6</spreekTempo>");
}

void TestDisplayOptions::speakingGreyedWithoutAVoice()
{
    // A start with speaking off makes no voice. While the voice cannot speak, the choices that
    // speak are greyed and the line under the reading buttons says why; once it can, they are
    // there again and the line goes.
    ProgramFixture fixture;
    fixture.writeWordFile(WordFile);
    FakeSpeaker speaker;
    Program &program = fixture.start();
    // Neither a speaker in use nor a TextSpeaker object exists yet: with speaking off, the speech
    // engine is not started at all.
    QVERIFY(!program.speaker());
    QVERIFY(!program.findChild<TextSpeaker *>());
    MainWindow &form = *program.mainWindow();
    form.show();
    auto *tool = form.findChild<QToolButton *>(QStringLiteral("speakButton"));
    auto *line = form.findChild<QLabel *>(QStringLiteral("readingProblem"));
    QVERIFY(tool && line);
    // From here on the program uses the fake, whose availability the test can switch at will
    // without a speech engine on the machine.
    program.setSpeaker(&speaker);
    // The menu's entries are brought up to date when it is about to open. Sending that signal by
    // hand has the same effect without opening it. The first three entries are the speaking
    // choices, with "Uit" first.
    const auto modes = [tool] {
        emit tool->menu()->aboutToShow();
        return tool->menu()->actions().mid(0, 3);
    };
    // Unavailable comes first and available last, so that the loop ends in the state which the
    // choice made below needs.
    for (const bool available : {false, true}) {
        speaker.setAvailable(available);
        const QList<QAction *> shown = modes();
        QCOMPARE(shown.at(0)->text(), QStringLiteral("Uit"));
        // Switching the speaking off must stay possible without a voice.
        QVERIFY(shown.at(0)->isEnabled());
        QCOMPARE(shown.at(1)->isEnabled(), available);
        QCOMPARE(shown.at(2)->isEnabled(), available);
        // Compared with the window as the ancestor, so the check concerns the line itself and not
        // whether the window is on screen at that moment.
        QCOMPARE(line->isVisibleTo(&form), !available);
        QCOMPARE(line->text().contains(QStringLiteral("no voice")), !available);
    }
    modes().at(2)->trigger();
    // The third entry stands for speaking on request. The choice is checked in the settings and,
    // on the next line, in the part that does the speaking.
    QCOMPARE(program.settings().value(Setting::Speaking).toInt(), int(SpokenWord::Mode::OnRequest));
    QCOMPARE(program.spokenWord().mode(), SpokenWord::Mode::OnRequest);
    // Switching the speaking on has still made no engine, because a speaker was already set.
    QVERIFY(!program.findChild<TextSpeaker *>());
    QVERIFY(tool->isChecked());
    // A voice that goes away keeps the choice, but the button is up and the line tells it.
    speaker.setAvailable(false);
    QVERIFY(!tool->isChecked());
    QVERIFY(line->isVisibleTo(&form));
}

void TestDisplayOptions::readingChoicesInTheirMenus()
{
    // A choice made in a button's menu is in force, saved, and there again at the next start.
    QFETCH(QString, button);
    // The rows name a menu entry but not the setting behind it. The first run finds that setting
    // by comparing the values before and after the choice; the second run checks that it comes
    // back. The check on the button relies on the order of Setting: what comes from Speaking on,
    // such as the language and the rate, does not press it.
    QFETCH(QString, entry);
    QFETCH(QByteArray, saved);
    ProgramFixture fixture;
    fixture.writeWordFile(WordFile);
    QVariant chosen;
    Setting setting = Setting::SoundGroups;
    for (int run = 0; run < 2; ++run) {
        Program &program = fixture.start();
        program.mainWindow()->show();
        auto *tool = program.mainWindow()->findChild<QToolButton *>(button);
        QVERIFY(tool && tool->menu());
        QVERIFY(!tool->accessibleName().isEmpty());
        if (run == 0) {
            // All of these choices are off at the start, so a button that is down later is down
            // because of the entry chosen here.
            QVERIFY(!tool->isChecked());
            // A snapshot of the settings from SoundGroups up to and including SpeechRate. It
            // depends on these values following one another without a gap in Setting.
            const QList<QVariant> before = [&] {
                QList<QVariant> values;
                for (int n = int(Setting::SoundGroups); n <= int(Setting::SpeechRate); ++n) {
                    values.append(program.settings().value(Setting(n)));
                }
                return values;
            }();
            // Sent before the entries are gone through, because their texts and states are brought
            // up to date at this moment, as they are when a user opens the menu.
            emit tool->menu()->aboutToShow();
            QAction *action = nullptr;
            for (QAction *candidate : tool->menu()->actions()) {
                if (candidate->text() == entry) {
                    action = candidate;
                }
            }
            // Fails with the wanted text when no entry has it, before the null pointer would be
            // used.
            QVERIFY2(action, qPrintable(entry));
            action->trigger();
            for (int n = int(Setting::SoundGroups); n <= int(Setting::SpeechRate); ++n) {
                // The snapshot starts at SoundGroups, so the index is the setting's number less
                // that of SoundGroups.
                if (program.settings().value(Setting(n)) != before.at(n - int(Setting::SoundGroups))) {
                    setting = Setting(n);
                    chosen = program.settings().value(setting);
                }
            }
            // Still invalid if the choice changed nothing in this range, in which case the second
            // run would have nothing to compare.
            QVERIFY(chosen.isValid());
        } else {
            QCOMPARE(program.settings().value(setting), chosen);
        }
        // The button is down while its choice is on (a share alone turns nothing on).
        QCOMPARE(tool->isChecked(), setting != Setting::InPartsShare && setting < Setting::Speaking);
        fixture.close();
        // Checked after each close: the first time the choice has just been made, the second time
        // it was read from the file and must be written back the same.
        QVERIFY2(settingsFile(fixture).contains(saved), settingsFile(fixture).constData());
    }
}

QTEST_MAIN(TestDisplayOptions)
#include "tst_displayoptions.moc"
