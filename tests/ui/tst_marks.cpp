// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the child read: the adult's marks in the word window, the summary at the end of a list, a
// training of the missed words, saving them as a list, and the practice log.

#include "controls.h"
#include "core/displaysettings.h"
#include "core/practicelog.h"
#include "core/trainingengine.h"
#include "core/wordlibrary.h"
#include "testsupport.h"
#include "ui/mainwindow.h"
#include "ui/picturebox.h"
#include "ui/program.h"
#include "ui/wordlabel.h"
#include "ui/wordwindow.h"

#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

const QByteArray WordFile = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                            "<zorbelin>\n"
                            "  <niveau naam=\"Niveau 1\">\n"
                            "    <lijst naam=\"Week 1\" soort=\"mkm\">\n"
                            "      <woord>kam</woord>\n"
                            "      <woord>pan</woord>\n"
                            "      <woord>dak</woord>\n"
                            "    </lijst>\n"
                            "    <lijst naam=\"Week 2\" soort=\"mkm\">\n"
                            "      <woord>vis</woord>\n"
                            "    </lijst>\n"
                            "  </niveau>\n"
                            "  <niveau naam=\"Niveau 2\">\n"
                            "    <lijst naam=\"Week 3\">\n"
                            "      <woord>boom</woord>\n"
                            "    </lijst>\n"
                            "  </niveau>\n"
                            "</zorbelin>\n";

// Ticks until the word window shows `word`, or the training ends.
void tickToWord(Program &program, const QString &word)
{
    for (int i = 0; i < 1000 && program.engine().isRunning() && program.engine().shownWord() != word; ++i) {
        program.engine().tick();
    }
    QCOMPARE(program.engine().shownWord(), word);
}

// A red picture of width x height, as a JPEG file holds it.
QByteArray jpeg(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return data;
}

// Runs `action` with the message boxes shown for real, answering each as it comes; returns the
// windows they came over, in order. Afterwards messages go to `log` again.
template<typename Action> QList<QWidget *> parentsOfMessages(MessageLog &log, Action action)
{
    QList<QWidget *> parents;
    Messages::setRecorder({});
    QTimer answer;
    answer.setInterval(20);
    QObject::connect(&answer, &QTimer::timeout, [&parents] {
        if (QWidget *box = QApplication::activeModalWidget()) {
            parents.append(box->parentWidget());
            box->close();
        }
    });
    answer.start();
    action();
    Messages::setRecorder([&log](Messages::Kind kind, const QString &text) {
        log.entries.append({kind, text});
    });
    return parents;
}

void tickToEnd(Program &program)
{
    for (int i = 0; i < 1000 && program.engine().isRunning(); ++i) {
        program.engine().tick();
    }
    QVERIFY(!program.engine().isRunning());
}

// A training of Week 1 with kam read (up arrow), pan missed (F) and dak missed (the cross button).
void markedTraining(Program &program)
{
    WordWindow *window = program.wordWindow();
    const WordWindowControls ui(window);
    window->show();
    program.engine().start();
    tickToWord(program, QStringLiteral("kam"));
    QTest::keyClick(window, Qt::Key_Up);
    QVERIFY(ui.markSign->isVisible());
    QCOMPARE(ui.markSign->text(), QStringLiteral("✓"));
    QCOMPARE(ui.markWord->text(), QStringLiteral("kam"));
    tickToWord(program, QStringLiteral("pan"));
    QVERIFY(!ui.markSign->isVisible()); // the next word starts unmarked
    QVERIFY(!ui.markWord->isVisible());
    QTest::keyClick(window, Qt::Key_G); // read, then corrected
    QTest::keyClick(window, Qt::Key_F);
    QCOMPARE(ui.markSign->text(), QStringLiteral("✗"));
    tickToWord(program, QStringLiteral("dak"));
    ui.markMissedButton->click();
    QCOMPARE(ui.markWord->text(), QStringLiteral("dak"));
    // The sign and its word stand clear of the word.
    QVERIFY(!ui.markSign->geometry().intersects(ui.lWord->geometry()));
    QVERIFY(!ui.markWord->geometry().intersects(ui.lWord->geometry()));
    tickToEnd(program);
}

} // namespace

class TestMarks : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void summaryAndPractiseTheMissedWords();
    void noSummaryWithoutMarks();
    void teacherMarksAfterSpaceLandOnTheWordShown();
    void saveTheMissedWordsAsAList();
    void missedWordsNeverReplaceAnEarlierList();
    void summaryAtTheWhiteboard();
    void savingTellsOverTheWordWindow();
    void practiceLogLines();
    void logThatCannotBeWrittenIsToldOnce();
    void learnerBoxRemembersNames();
};

void TestMarks::summaryAndPractiseTheMissedWords()
{
    ProgramFixture fixture;
    fixture.writeWordFile(WordFile);
    Program &program = fixture.start();
    const WordWindowControls ui(program.wordWindow());
    markedTraining(program);

    QVERIFY(ui.summaryPanel->isVisible());
    QCOMPARE(ui.summaryText->text(),
             QStringLiteral("Goed gelezen: 1   Gemist: 2   Niet gemarkeerd: 0\nGoed gelezen: kam\n"
                            "Gemist: pan, dak"));
    QVERIFY(!ui.markSign->isVisible());
    // The summary's buttons stand where the word buttons would, which stay away under the mouse.
    QTest::mouseMove(program.wordWindow(), program.wordWindow()->rect().center());
    QVERIFY(!ui.nextButton->isVisible());
    QVERIFY(!ui.previousButton->isVisible());

    // A training of exactly the missed words; the summary goes with the start.
    ui.practiseMissedButton->click();
    QVERIFY(program.engine().isRunning());
    QVERIFY(!ui.summaryPanel->isVisible());
    QTRY_VERIFY(ui.nextButton->isVisible());
    QVERIFY(ui.markMissedButton->isVisible());
    QCOMPARE(program.engine().wordCount(), 2);
    QStringList shown;
    connect(&program.engine(), &TrainingEngine::wordBegan, this,
            [&](const QString &word) { shown.append(word); });
    tickToEnd(program);
    QCOMPARE(shown, QStringList({"pan", "dak"}));
    // Without marks this time: the picture alone.
    QVERIFY(!ui.summaryPanel->isVisible());
}

void TestMarks::noSummaryWithoutMarks()
{
    ProgramFixture fixture;
    fixture.writeWordFile(WordFile);
    Program &program = fixture.start();
    const WordWindowControls ui(program.wordWindow());
    program.wordWindow()->show();
    program.engine().start();
    tickToEnd(program);
    QVERIFY(!ui.summaryPanel->isVisible());
    QVERIFY(!QFile::exists(program.paths().practiceLog));
}

void TestMarks::teacherMarksAfterSpaceLandOnTheWordShown()
{
    // In the teacher's pace at speed 10 the blank after Space is 4 ticks of 71 ms; a mark pressed in
    // it is for the word just shown, and the sign says which word that was.
    ProgramFixture fixture;
    fixture.writeWordFile(WordFile);
    Program &program = fixture.start();
    WordWindow *window = program.wordWindow();
    const WordWindowControls ui(window);
    TrainingEngine &engine = program.engine();
    program.settings().setTeacherPace(true);
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window)); // Space is the window's shortcut
    engine.start();
    tickToWord(program, QStringLiteral("kam"));

    QTest::keyClick(window, Qt::Key_Space);
    engine.tick();
    QCOMPARE(engine.shownWord(), QString()); // the blank
    QTest::keyClick(window, Qt::Key_F);
    QCOMPARE(engine.markOf(1), TrainingEngine::Mark::Missed);
    QVERIFY(ui.markSign->isVisible());
    QCOMPARE(ui.markWord->text(), QStringLiteral("kam"));
    for (int i = 0; i < 4; ++i) {
        engine.tick();
    }
    QCOMPARE(engine.shownWord(), QStringLiteral("pan"));
    QVERIFY(!ui.markSign->isVisible());
    QTest::keyClick(window, Qt::Key_G);
    QCOMPARE(ui.markWord->text(), QStringLiteral("pan"));

    QTest::keyClick(window, Qt::Key_Space);
    tickToWord(program, QStringLiteral("dak"));
    QTest::keyClick(window, Qt::Key_Space);
    tickToEnd(program);
    QCOMPARE(
        ui.summaryText->text(),
        QStringLiteral("Goed gelezen: 1   Gemist: 1   Niet gemarkeerd: 1\nGoed gelezen: pan\nGemist: kam"));
}

void TestMarks::saveTheMissedWordsAsAList()
{
    // The teacher wrote a split of pan and a pronunciation of dak, which go with them.
    const QByteArray source = QByteArray(WordFile)
                                  .replace("<woord>pan</woord>", "<woord splitsing=\"p|an\">pan</woord>")
                                  .replace("<woord>dak</woord>", "<woord uitspraak=\"dahk\">dak</woord>");
    ProgramFixture fixture;
    fixture.writeWordFile(source);
    Program &program = fixture.start();
    const WordWindowControls ui(program.wordWindow());
    markedTraining(program);

    ui.saveMissedButton->click();
    const QString name =
        QStringLiteral("Week 1 - gemist ") + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    QCOMPARE(fixture.messages.texts(Messages::Kind::Information),
             QStringList{QStringLiteral("De gemiste woorden staan nu in de lijst \"%1\".").arg(name)});
    // The new list is in the same level, after its lists; the rest of the file (laid out as the
    // program writes it) is as it was, byte for byte.
    const QByteArray after = fixture.readFile(QStringLiteral("zorbelin.xml"));
    const QByteArray added = "<lijst naam=\"" + name.toUtf8() + "\" soort=\"mkm\">";
    const qsizetype start = after.indexOf(added);
    QVERIFY2(start > after.indexOf("Week 2") && start < after.indexOf("Niveau 2"), after.constData());
    const qsizetype end = after.indexOf("</lijst>", start) + int(strlen("</lijst>"));
    const QByteArray list = after.mid(start, end - start);
    QVERIFY2(list.contains("<woord splitsing=\"p|an\">pan</woord>") &&
                 list.contains("<woord uitspraak=\"dahk\">dak</woord>") && !list.contains("kam"),
             list.constData());
    // The list with its line: its indentation before it, its line break after it.
    const qsizetype lineStart = after.lastIndexOf('\n', start) + 1;
    QByteArray rest = after;
    rest.remove(lineStart, end + 1 - lineStart);
    QCOMPARE(rest, source);

    // The list editor shows the list saved, which is the list in force.
    const MainWindowControls editor(program.mainWindow());
    QCOMPARE(editor.eLijst->text(), name);
    QCOMPARE(editor.eSoort->text(), QStringLiteral("mkm"));
    QCOMPARE(editor.mWords->toPlainText(), QStringLiteral("pan\ndak"));
    QCOMPARE(program.library().current().listName(), name);

    // The summary went with the save. The list is trained again and its missed words saved again the
    // same day: a list of its own, never over the first.
    QVERIFY(!ui.summaryPanel->isVisible());
    QVERIFY(program.library().chooseList(0).isEmpty());
    markedTraining(program);
    ui.saveMissedButton->click();
    const QByteArray twice = fixture.readFile(QStringLiteral("zorbelin.xml"));
    QVERIFY(twice.contains(added));
    QVERIFY(twice.contains("<lijst naam=\"" + name.toUtf8() + " (2)\" soort=\"mkm\">"));

    // Nothing missed: refused, and the file stays.
    fixture.messages.clear();
    program.saveMissedWords({});
    QCOMPARE(fixture.messages.texts(Messages::Kind::Information),
             QStringList{QStringLiteral("Er zijn geen gemiste woorden om als lijst te bewaren.")});
    QCOMPARE(fixture.readFile(QStringLiteral("zorbelin.xml")), twice);
}

void TestMarks::missedWordsNeverReplaceAnEarlierList()
{
    // A list whose name has blanks around it: the name of its missed words' list, as it is saved,
    // has none, and a second save of the day finds the first by that name.
    ProgramFixture fixture;
    fixture.writeWordFile(QByteArray(WordFile).replace("naam=\"Week 1\"", "naam=\" Week 1 \""));
    Program &program = fixture.start();
    const WordWindowControls ui(program.wordWindow());
    const QString name =
        QStringLiteral("Week 1  - gemist ") + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    for (int save = 1; save <= 2; ++save) {
        QVERIFY(program.library().chooseList(0).isEmpty());
        markedTraining(program);
        ui.saveMissedButton->click();
    }
    QCOMPARE(program.library().listEntries(),
             (QStringList{" Week 1  (mkm)", "Week 2 (mkm)", name + " (mkm)", name + " (2) (mkm)"}));
    QCOMPARE(fixture.messages.texts(Messages::Kind::Information),
             (QStringList{QStringLiteral("De gemiste woorden staan nu in de lijst \"%1\".").arg(name),
                          QStringLiteral("De gemiste woorden staan nu in de lijst \"%1 (2)\".").arg(name)}));
    const QByteArray file = fixture.readFile(QStringLiteral("zorbelin.xml"));
    QCOMPARE(file.count("<woord>pan</woord>"), 3);
}

void TestMarks::summaryAtTheWhiteboard()
{
    ProgramFixture fixture;
    fixture.writeWordFile(WordFile);
    fixture.writeFile(QStringLiteral("plaatjes/trein.jpg"), jpeg(400, 300));
    Program &program = fixture.start();
    WordWindow *window = program.wordWindow();
    const WordWindowControls ui(window);
    markedTraining(program);
    QTRY_VERIFY(!ui.plaatje->isReading());
    const auto clearOfThePicture = [&] {
        QCoreApplication::sendPostedEvents(); // the layout places the summary
        const QRect picture = ui.plaatje->pictureRect().translated(ui.plaatje->pos());
        return !picture.isEmpty() && !picture.intersects(ui.summaryPanel->geometry());
    };
    // The summary never covers the picture: the picture keeps its control, by the resize rule, and
    // draws in the part the summary leaves free.
    QVERIFY(ui.summaryPanel->isVisible());
    QCOMPARE(ui.plaatje->geometry(), QRect(66, 32, 529, 254));
    QTRY_VERIFY(clearOfThePicture());
    const int smallText = ui.summaryText->font().pixelSize();

    // At a whiteboard the summary can be read from the back of the class.
    window->resize(1920, 1080);
    QTRY_COMPARE(ui.plaatje->geometry(), QRect(192, 108, 1536, 864));
    QTRY_VERIFY(ui.summaryText->font().pixelSize() >= 36);
    QVERIFY(ui.summaryText->font().pixelSize() > 2 * smallText);
    QCOMPARE(ui.practiseMissedButton->font().pixelSize(), ui.summaryText->font().pixelSize());
    QCOMPARE(ui.saveMissedButton->font().pixelSize(), ui.summaryText->font().pixelSize());
    QTRY_VERIFY(clearOfThePicture());
    // The picture is read again for the part it has, and fills its height.
    QTRY_COMPARE(ui.plaatje->pictureRect().height(), ui.summaryPanel->y() - ui.plaatje->y() - 8);

    // In full screen the buttons stand still when the mouse brings the key line back.
    window->showFullScreen();
    QCoreApplication::sendPostedEvents();
    QVERIFY(!ui.Panel2->isVisible());
    const QPoint before = ui.practiseMissedButton->mapTo(window, QPoint());
    QMouseEvent move(QEvent::MouseMove, QPointF(50, 50), window->mapToGlobal(QPointF(50, 50)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &move);
    QVERIFY(ui.Panel2->isVisible());
    QCoreApplication::sendPostedEvents();
    QCOMPARE(ui.practiseMissedButton->mapTo(window, QPoint()), before);
}

void TestMarks::savingTellsOverTheWordWindow()
{
    // Saving the missed words tells over the word window on screen, never bringing the main window
    // over a full screen; with the word window closed it tells over the main window.
    ProgramFixture fixture;
    fixture.writeWordFile(WordFile);
    Program &program = fixture.start();
    WordWindow *window = program.wordWindow();
    const WordWindowControls ui(window);
    markedTraining(program);
    window->showFullScreen();
    MessageLog &log = fixture.messages;
    QCOMPARE(parentsOfMessages(log, [&] { ui.saveMissedButton->click(); }), QList<QWidget *>{window});
    QCOMPARE(parentsOfMessages(log, [&] { program.saveMissedWords({}); }), QList<QWidget *>{window});
    window->close();
    QCOMPARE(parentsOfMessages(log, [&] { program.saveMissedWords({}); }),
             QList<QWidget *>{program.mainWindow()});
}

void TestMarks::practiceLogLines()
{
    ProgramFixture fixture;
    fixture.writeWordFile(WordFile);
    fixture.writeFile(QStringLiteral("appdata/zorbelin.xml"),
                      "<zorbelin><snelheid>20</snelheid><leerling>Noor, \"de\" Vries</leerling></zorbelin>");
    Program &program = fixture.start();
    QCOMPARE(program.settings().learner(), QStringLiteral("Noor, \"de\" Vries"));
    const QDateTime before = QDateTime::currentDateTime().addSecs(-60);
    markedTraining(program);

    // A stopped training with a mark counts too, in the teacher's pace without seconds a word; one
    // without marks does not.
    program.settings().setTeacherPace(true);
    program.engine().start();
    tickToWord(program, QStringLiteral("kam"));
    program.engine().markMissed();
    program.engine().stop();
    program.engine().start();
    program.engine().stop();
    // The pace the training ran at, not the one set by the time it ends: here the teacher's pace,
    // left for speed 40 halfway. (The word window still shows kam of the training stopped before.)
    program.engine().start();
    program.engine().tick();
    tickToWord(program, QStringLiteral("kam"));
    program.engine().markRead();
    program.settings().setTeacherPace(false);
    program.settings().setSpeed(40);
    tickToEnd(program);

    const QList<PracticeRecord> records = PracticeLog::read(program.paths().practiceLog).value();
    QCOMPARE(records.size(), 3);
    const PracticeRecord &first = records.at(0);
    QVERIFY(first.when >= before && first.when <= QDateTime::currentDateTime().addSecs(60));
    QCOMPARE(first.learner, QStringLiteral("Noor, \"de\" Vries"));
    QCOMPARE(first.level, QStringLiteral("Niveau 1"));
    QCOMPARE(first.list, QStringLiteral("Week 1"));
    QCOMPARE(first.speed, 20);
    QCOMPARE(first.secondsPerWord, 4.6); // 75 ticks of 61 ms
    QCOMPARE(first.shown, 3);
    QCOMPARE(first.read, 1);
    QCOMPARE(first.missed, 2);
    QCOMPARE(first.missedWords, QStringList({"pan", "dak"}));
    const PracticeRecord &second = records.at(1);
    QCOMPARE(second.shown, 1);
    QCOMPARE(second.secondsPerWord, 0.0);
    QCOMPARE(second.missedWords, QStringList{QStringLiteral("kam")});
    const PracticeRecord &third = records.at(2);
    QCOMPARE(third.speed, 20);
    QCOMPARE(third.secondsPerWord, 0.0);
    QCOMPARE(third.read, 1);
    for (const PracticeRecord &record : records) {
        QCOMPARE(record.kind, PracticeRecord::Kind::List);
    }
    QVERIFY(fixture.messages.entries.isEmpty());
}

void TestMarks::logThatCannotBeWrittenIsToldOnce()
{
    ProgramFixture fixture;
    fixture.writeWordFile(WordFile);
    Program &program = fixture.start();
    // Where the log should be, there is a folder.
    QVERIFY(QDir().mkpath(program.paths().practiceLog));
    for (int training = 0; training < 2; ++training) {
        markedTraining(program);
        // The training ended as ever, with its summary.
        QVERIFY(WordWindowControls(program.wordWindow()).summaryPanel->isVisible());
    }
    const QStringList warnings = fixture.messages.texts(Messages::Kind::Warning);
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings.constFirst().contains(QDir::toNativeSeparators(program.paths().practiceLog)),
             qPrintable(warnings.constFirst()));
}

void TestMarks::learnerBoxRemembersNames()
{
    ProgramFixture fixture;
    fixture.writeWordFile(WordFile);
    fixture.writeFile(QStringLiteral("appdata/zorbelin.xml"),
                      "<zorbelin><leerling>Sam</leerling></zorbelin>");
    PracticeRecord earlier;
    earlier.when = QDateTime::currentDateTime().addDays(-1);
    earlier.missed = 1;
    for (const char *name : {"Sam", "noor", "Noor", ""}) {
        earlier.learner = QString::fromUtf8(name);
        QVERIFY(PracticeLog::append(fixture.paths().practiceLog, earlier).isEmpty());
    }
    Program &program = fixture.start();
    const MainWindowControls ui(program.mainWindow());
    const auto offered = [&ui] {
        QStringList names;
        for (int i = 0; i < ui.learnerBox->count(); ++i) {
            names.append(ui.learnerBox->itemText(i));
        }
        return names;
    };
    // The names of the log, each once, and the stored one in the box.
    QCOMPARE(offered(), QStringList({"Noor", "Sam"}));
    QCOMPARE(ui.learnerBox->currentText(), QStringLiteral("Sam"));

    // A name typed is the learner of the next training; after a marked training the box offers it.
    ui.learnerBox->setFocus();
    ui.learnerBox->lineEdit()->selectAll();
    QTest::keyClicks(ui.learnerBox, QStringLiteral(" Bo "));
    QCOMPARE(program.settings().learner(), QStringLiteral("Bo"));
    markedTraining(program);
    QCOMPARE(PracticeLog::read(program.paths().practiceLog).value().constLast().learner,
             QStringLiteral("Bo"));
    QCOMPARE(offered(), QStringList({"Bo", "Noor", "Sam"}));
    QCOMPARE(ui.learnerBox->currentText(), QStringLiteral(" Bo "));

    // Picking a name from the list chooses it; the name is kept with the settings.
    ui.learnerBox->setCurrentIndex(1);
    QCOMPARE(program.settings().learner(), QStringLiteral("Noor"));
    fixture.close();
    QVERIFY(fixture.readFile(QStringLiteral("appdata/zorbelin.xml")).contains("<leerling>Noor</leerling>"));
    QVERIFY(fixture.messages.entries.isEmpty());
}

QTEST_MAIN(TestMarks)
#include "tst_marks.moc"
