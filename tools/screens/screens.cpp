// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// screens: shows the program's windows as a teacher sees them and saves what the screen shows.
//
//   screens --out DIR [--languages nl,en,de,fr]
//
// Run it on a real X server with a window manager (the pictures then hold the window frames):
//   xvfb-run -a -s "-screen 0 1280x1024x24" sh -c 'openbox & sleep 1; build/bin/screens --out shots'
// For every language it writes DIR/<id>-practice.png, -lists.png, -texts.png, -results.png (the four
// pages of the main window, on the sample word lists and a small practice log of two learners),
// -splits.png (the list editor on the list of longer words, with a teacher's split of one),
// -finder.png, -finder-grid.png and -finder-row.png (the word finder beside the list editor, over
// Debian's word list, with the groups of kern 1 to 3 taught and "k" required, its grid of sound
// groups to tick, then a wisselrijtje of "kam"),
// -words.png (the word window during a training), -whiteboard.png (the word window in full screen in
// the teacher's pace, a word marked, the mouse just moved), -summary.png (the reward picture with the
// summary of the marks in full screen), -reading.png (the practice page with the sound groups and
// syllables marked and the words first in parts), -parts.png and -whole.png (a word of two syllables
// in full screen, in its parts and then whole) and -colours.png (the colour picker). QT_SCALE_FACTOR=2 shows
// them on a screen of twice the density. Run it on a screen of 1920 x 1080 to see a whiteboard's.

#include "core/apppaths.h"
#include "core/displaysettings.h"
#include "core/resourcefile.h"
#include "core/spokenword.h"
#include "core/trainingengine.h"
#include "core/wordlibrary.h"
#include "ui/colourpicker.h"
#include "ui/mainwindow.h"
#include "ui/messages.h"
#include "ui/picturebox.h"
#include "ui/program.h"
#include "ui/wordwindow.h"

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <QToolButton>

#include <cstdio>

namespace {

void settle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Chooses the sample list of longer words, in whichever level it is.
bool showListOfLongWords(Program &program)
{
    WordLibrary &library = program.library();
    for (int level = 0; level < library.levelEntries().size(); ++level) {
        const int list = library.chooseLevel(level).failed()
                             ? -1
                             : int(library.listEntries().indexOf(QStringLiteral("lange woorden")));
        if (list >= 0) {
            return !library.chooseList(list).failed();
        }
    }
    return false;
}

bool saveScreen(const QString &path)
{
    settle(400);
    const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
    if (!screen.save(path)) {
        std::fprintf(stderr, "screens: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// A practice log of two learners, as the program writes it.
const QByteArray PracticeLogSample =
    "datum,leerling,niveau,lijst,snelheid,seconden per woord,getoond,goed,gemist,gemiste woorden\n"
    "2026-03-02 09:15,Noor,Niveau 1,korte a,20,4.6,6,4,2,pan; dak\n"
    "2026-03-02 09:30,Sam,Niveau 1,korte a,20,4.6,6,5,1,kam\n"
    "2026-03-03 08:45,Noor,Niveau 1,korte o,25,4.2,6,3,3,pot; bom; dak\n"
    "2026-03-04 10:05,Noor,Niveau 2,slak en vlag,25,4.2,8,6,2,vlag; dak\n"
    "2026-03-05 09:10,Noor,,meest gemist,30,3.9,3,2,1,dak\n"
    // Later weeks, written with the kind of training and the words read well.
    "2026-03-10 09:05,Noor,Niveau 1,korte o,30,3.9,6,4,2,bom; dak,lijst,pot; vis; kam; pan\n"
    "2026-03-12 09:00,Noor,Niveau 2,slak en vlag,30,3.9,8,7,1,vlag,lijst,slak; dak; pot; bom\n"
    "2026-03-17 09:10,Noor,Niveau 1,korte o,35,3.5,6,5,1,bom,lijst,pot; dak; vis; kam; pan\n"
    "2026-03-19 09:20,Noor,Niveau 2,slak en vlag,35,,8,7,1,vlag,lijst,slak; dak; bom\n"
    "2026-03-24 09:00,Noor,Niveau 1,korte o,40,3.2,6,6,0,,lijst,pot; bom; dak; vis; kam; pan\n"
    "2026-03-26 09:15,Noor,,meest gemist,40,3.2,3,2,1,vlag,meest gemist,bom; dak\n";

bool copyFile(const QString &from, const QString &to)
{
    QFile::remove(to);
    return QFile::copy(from, to);
}

// Ticks the training until the word on screen is not `word` (the next word, a blank, or its end).
void tickPast(TrainingEngine &engine, const QString &word)
{
    for (int tick = 0; tick < 2000 && engine.isRunning() && engine.shownWord() == word; ++tick) {
        engine.tick();
    }
}

// Ticks the training until a word shows, or it ends.
void tickToAWord(TrainingEngine &engine)
{
    for (int tick = 0; tick < 2000 && engine.isRunning() && engine.shownWord().isEmpty(); ++tick) {
        engine.tick();
    }
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QString out;
    QStringList languages{QStringLiteral("nl"), QStringLiteral("en"), QStringLiteral("de"),
                          QStringLiteral("fr")};
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--out")) {
            out = args.at(++i);
        } else if (args.at(i) == QLatin1String("--languages")) {
            languages = args.at(++i).split(QLatin1Char(','), Qt::SkipEmptyParts);
        }
    }
    if (out.isEmpty() || !QDir().mkpath(out)) {
        std::fprintf(stderr, "usage: screens --out DIR [--languages nl,en,de,fr]\n");
        return 2;
    }

    // The program with its sample content, installed in a folder of its own.
    QTemporaryDir dir;
    const QString data = QStringLiteral(ZORBELIN_DATA_DIR);
    if (!dir.isValid() ||
        !copyFile(data + QStringLiteral("/zorbelin.xml"), dir.filePath(QStringLiteral("zorbelin.xml"))) ||
        !copyFile(data + QStringLiteral("/zorbelin Resources.xml"),
                  dir.filePath(QStringLiteral("zorbelin Resources.xml")))) {
        std::fprintf(stderr, "screens: cannot install the sample content\n");
        return 1;
    }
    // The reward pictures the build drew beside this program, when it drew them.
    const QDir builtPictures(QCoreApplication::applicationDirPath() + QStringLiteral("/plaatjes"));
    QDir(dir.path()).mkpath(QStringLiteral("plaatjes"));
    for (const QString &name : builtPictures.entryList(QDir::Files)) {
        copyFile(builtPictures.filePath(name), dir.filePath(QStringLiteral("plaatjes/") + name));
    }
    {
        QFile log(dir.filePath(QStringLiteral("oefenlog.csv")));
        if (!log.open(QIODevice::WriteOnly) || log.write(PracticeLogSample) != PracticeLogSample.size()) {
            std::fprintf(stderr, "screens: cannot write the practice log\n");
            return 1;
        }
    }
    Messages::setRecorder([](Messages::Kind, const QString &text) {
        std::fprintf(stderr, "screens: the program says: %s\n", qPrintable(text));
    });

    for (const QString &language : std::as_const(languages)) {
        QDir(dir.path()).mkpath(QStringLiteral("appdata"));
        QFile settings(dir.filePath(QStringLiteral("appdata/zorbelin.xml")));
        if (!settings.open(QIODevice::WriteOnly) ||
            settings.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<zorbelin><taal>" +
                           language.toUtf8() + "</taal></zorbelin>\n") < 0) {
            return 1;
        }
        settings.close();

        const AppPaths paths = AppPaths::forProgram(dir.filePath(QStringLiteral("zorbelin")),
                                                    dir.filePath(QStringLiteral("appdata")),
                                                    dir.filePath(QStringLiteral("config")));
        Program program(paths);
        MainWindow *form = program.mainWindow();
        form->move(20, 20);
        form->show();
        settle(300); // the deferred start-up
        const QString base = QDir(out).filePath(language + QLatin1Char('-'));

        bool ok = saveScreen(base + QStringLiteral("practice.png"));
        // The editing tabs show on a double-click on the title panel.
        auto *title = form->findChild<QWidget *>(QStringLiteral("Panel1"));
        auto *pages = form->findChild<QTabWidget *>(QStringLiteral("PageControl1"));
        if (!title || !pages) {
            return 1;
        }
        QTest::mouseDClick(title, Qt::LeftButton);
        pages->setCurrentIndex(1);
        ok = saveScreen(base + QStringLiteral("lists.png")) && ok;
        // The splits of longer words, a teacher's own among them, on the line of the cursor.
        if (showListOfLongWords(program)) {
            auto *memo = form->findChild<QPlainTextEdit *>(QStringLiteral("mWords"));
            auto *split = form->findChild<QLineEdit *>(QStringLiteral("splitEdit"));
            if (memo && split) {
                // A method that reads "sch" as s and ch.
                memo->setTextCursor(QTextCursor(memo->document()->findBlockByNumber(20)));
                split->setFocus();
                split->selectAll();
                QTest::keyClicks(split, QStringLiteral("s|ch|oo|l-t|a|s"));
                QTest::keyClick(split, Qt::Key_Return);
            }
            ok = saveScreen(base + QStringLiteral("splits.png")) && ok;
            // The other pictures show the first list, as a start does.
            ok = !program.library().chooseLevel(0).failed() && ok;
        }
        // The word finder beside the list editor, over Debian's word list: the groups of kern 1 to 3,
        // this week's "k", the structure mkm.
        if (auto *finderButton = form->findChild<QAbstractButton *>(QStringLiteral("finderButton"))) {
            finderButton->click();
            auto *status = form->findChild<QLabel *>(QStringLiteral("finderStatus"));
            for (int wait = 0; wait < 100 && status && !status->text().contains(QLatin1Char('1')); ++wait) {
                settle(50);
            }
            const auto type = [form](const char *name, const char *text) {
                if (auto *edit = form->findChild<QLineEdit *>(QString::fromLatin1(name))) {
                    edit->setText(QString::fromUtf8(text));
                }
            };
            type("finderTaughtEdit", "m r v i s aa p e t ee n b oo d oe k ij z");
            type("finderRequiredEdit", "k");
            type("finderStructureEdit", "mkm");
            settle(300);
            ok = saveScreen(base + QStringLiteral("finder.png")) && ok;
            // The grid of sound groups to tick, open under its button.
            if (auto *grid = form->findChild<QToolButton *>(QStringLiteral("finderGridButton"))) {
                QTimer::singleShot(100, grid, [&ok, base, grid] {
                    ok = saveScreen(base + QStringLiteral("finder-grid.png")) && ok;
                    grid->menu()->close();
                });
                grid->showMenu();
            }
            type("finderChangesEdit", "kam");
            settle(300);
            ok = saveScreen(base + QStringLiteral("finder-row.png")) && ok;
            finderButton->click();
        }
        pages->setCurrentIndex(2);
        ok = saveScreen(base + QStringLiteral("texts.png")) && ok;
        pages->setCurrentIndex(3);
        ok = saveScreen(base + QStringLiteral("results.png")) && ok;
        pages->setCurrentIndex(0);

        // A word on screen in the word window, placed beside the main window.
        WordWindow *words = program.wordWindow();
        words->move(form->frameGeometry().right() + 20, 20);
        program.engine().start();
        for (int tick = 0; tick < 40; ++tick) {
            program.engine().tick();
        }
        ok = saveScreen(base + QStringLiteral("words.png")) && ok;
        program.engine().stop();

        // At a whiteboard: full screen, the teacher's pace, the word fitted to the screen. The first
        // word read well, the second missed; the mouse moved, so the lines and buttons show.
        TrainingEngine &engine = program.engine();
        program.settings().setTeacherPace(true);
        program.settings().setFitWord(true);
        words->showFullScreen();
        settle(500);
        engine.start();
        engine.tick(); // the blank that opens it
        tickToAWord(engine);
        engine.markRead();
        engine.next();
        tickPast(engine, engine.shownWord());
        tickToAWord(engine);
        engine.markMissed();
        QTest::mouseMove(words, QPoint(words->width() / 3, words->height() / 3));
        QTest::mouseMove(words, QPoint(words->width() / 2, words->height() / 3));
        ok = saveScreen(base + QStringLiteral("whiteboard.png")) && ok;
        // The rest of the list, every third word missed, to its reward picture and summary.
        for (int word = 3; engine.isRunning(); ++word) {
            engine.next();
            tickPast(engine, engine.shownWord());
            tickToAWord(engine);
            if (engine.isRunning() && word % 3 == 0) {
                engine.markMissed();
            } else if (engine.isRunning()) {
                engine.markRead();
            }
        }
        auto *picture = words->findChild<PictureBox *>(QStringLiteral("plaatje"));
        for (int wait = 0; picture && picture->isReading() && wait < 100; ++wait) {
            settle(100);
        }
        ok = saveScreen(base + QStringLiteral("summary.png")) && ok;

        // Reading in parts: the long sound groups in colour and a dot between the syllables, each
        // word first in its parts. The practice page, then a word of two syllables in full screen,
        // in its parts and then whole.
        DisplaySettings &display = program.settings();
        display.setTeacherPace(false);
        display.setValue(Setting::SoundGroups, int(ReadingLook::Groups::LongInColour));
        display.setValue(Setting::Syllables, int(ReadingLook::Syllables::Dot));
        display.setOn(Setting::InParts, true);
        words->hideSummary();
        form->raise();
        form->activateWindow();
        ok = saveScreen(base + QStringLiteral("reading.png")) && ok;
        engine.startWith({QStringLiteral("boeken"), QStringLiteral("kamer")});
        tickToAWord(engine);
        ok = saveScreen(base + QStringLiteral("parts.png")) && ok;
        for (int tick = 0; tick < 30; ++tick) {
            engine.tick();
        }
        ok = saveScreen(base + QStringLiteral("whole.png")) && ok;
        engine.stop();
        words->showNormal();
        words->hide();

        // The spoken word: the practice page with the menu of its button open, then the word window
        // with its speaker button, speaking on request, the mouse over it.
        if (auto *speak = form->findChild<QToolButton *>(QStringLiteral("speakButton"))) {
            QTimer::singleShot(300, speak, [&ok, base, speak] {
                ok = saveScreen(base + QStringLiteral("speaking.png")) && ok;
                speak->menu()->close();
            });
            speak->showMenu();
        }
        display.setValue(Setting::Speaking, int(SpokenWord::Mode::OnRequest));
        settle(1500);
        words->move(60, 120);
        words->show();
        words->raise();
        words->activateWindow();
        settle(300);
        engine.start();
        engine.tick(); // the blank that opens it
        tickToAWord(engine);
        QCursor::setPos(words->mapToGlobal(QPoint(words->width() / 2, words->height() / 2)));
        QTest::mouseMove(words, QPoint(words->width() / 2, words->height() / 2));
        settle(300);
        ok = saveScreen(base + QStringLiteral("speaker.png")) && ok;
        engine.stop();
        words->hide();
        display.setValue(Setting::Speaking, int(SpokenWord::Mode::Off));

        ColourPicker *colours = program.colourPicker();
        QTimer::singleShot(0, colours, [&] {
            colours->move(form->frameGeometry().right() + 20, 20);
            ok = saveScreen(base + QStringLiteral("colours.png")) && ok;
            colours->reject();
        });
        colours->ask(QColor(0xFF, 0x80, 0x00));
        form->close();
        if (!ok) {
            return 1;
        }
        std::printf("%s: %s*.png\n", qPrintable(language), qPrintable(base));
    }
    return 0;
}
