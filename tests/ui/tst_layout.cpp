// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The windows in every shipped language: no control covers another, every text fits its control,
// and every tab shows its whole caption.

#include "controls.h"
#include "core/displaysettings.h"
#include "core/readingaids.h"
#include "core/trainingengine.h"
#include "testsupport.h"
#include "ui/colourpicker.h"
#include "ui/listeditorpage.h"
#include "ui/mainwindow.h"
#include "ui/program.h"
#include "ui/titlepanel.h"
#include "ui/wordwindow.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QByteArray WordFile("<woorden><niveau naam='Niveau 1'><lijst naam='korte u en herhaling' soort='mkm'>"
                          "<woord>kam</woord></lijst></niveau></woorden>");

QString describe(const QWidget *widget)
{
    QString name = widget->objectName();
    if (name.isEmpty()) {
        name = QString::fromLatin1(widget->metaObject()->className());
    }
    if (const auto *label = qobject_cast<const QLabel *>(widget)) {
        name += QStringLiteral(" \"%1\"").arg(label->text());
    } else if (const auto *button = qobject_cast<const QAbstractButton *>(widget)) {
        name += QStringLiteral(" \"%1\"").arg(button->text());
    }
    return name;
}

// What is wrong with the layout inside window, one line per fault. The word window's word and
// picture pass under its labels on purpose: `overlapsAllowed` leaves overlaps alone there.
QStringList layoutFaults(QWidget *window, bool overlapsAllowed)
{
    QStringList faults;
    const QList<QWidget *> widgets = window->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        if (!widget->isVisibleTo(window) || widget->isWindow()) {
            continue;
        }
        QWidget *parent = widget->parentWidget();
        // Inside its parent (the view's own inner widgets aside).
        if (!parent->rect().contains(widget->geometry()) && !qobject_cast<QAbstractScrollArea *>(parent) &&
            !qobject_cast<QAbstractScrollArea *>(parent->parentWidget())) {
            faults.append(describe(widget) + QStringLiteral(" reaches out of ") + describe(parent));
        }
        // Its text fits.
        const auto *label = qobject_cast<const QLabel *>(widget);
        const auto *button = qobject_cast<const QPushButton *>(widget);
        if ((label && !label->text().isEmpty() && label->pixmap().isNull()) ||
            (button && !button->text().isEmpty())) {
            // A button's size hint has a least width of its own; its text (without the mark of its
            // Alt shortcut) and frame are what count.
            // A label that wraps its text needs the height of its lines at the width it has.
            const QSize needed =
                button ? QSize(button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width() + 8,
                               button->fontMetrics().height())
                : label->wordWrap()
                    ? QSize(label->minimumSizeHint().width(), label->heightForWidth(label->width()))
                    : widget->sizeHint();
            if (needed.width() > widget->width() || needed.height() > widget->height()) {
                faults.append(describe(widget) + QStringLiteral(" is cut: %1 x %2 in %3 x %4")
                                                     .arg(needed.width())
                                                     .arg(needed.height())
                                                     .arg(widget->width())
                                                     .arg(widget->height()));
            }
        }
        if (const auto *tabs = qobject_cast<const QTabBar *>(widget)) {
            for (int i = 0; i < tabs->count(); ++i) {
                if (tabs->isTabVisible(i) &&
                    (tabs->tabRect(i).right() >= tabs->width() ||
                     tabs->tabRect(i).width() < tabs->fontMetrics().horizontalAdvance(tabs->tabText(i)))) {
                    faults.append(QStringLiteral("tab \"%1\" is cut").arg(tabs->tabText(i)));
                }
            }
        }
        // It covers none of its brothers.
        if (overlapsAllowed) {
            continue;
        }
        for (QObject *other : parent->children()) {
            auto *brother = qobject_cast<QWidget *>(other);
            if (brother && brother != widget && brother->isVisibleTo(window) && !brother->isWindow() &&
                widget < brother && widget->geometry().intersects(brother->geometry())) {
                faults.append(describe(widget) + QStringLiteral(" covers ") + describe(brother));
            }
        }
    }
    return faults;
}

// Starts the program of fixture with the sample texts, in language, and shows its main window.
// Some weeks of one learner's trainings, so the results page shows its chart, its trainings and
// its words.
const QByteArray PracticeLog =
    "datum,leerling,niveau,lijst,snelheid,seconden per woord,getoond,goed,gemist,gemiste woorden,soort "
    "training,goed gelezen woorden\n"
    "2026-11-02 09:00,Noor,Niveau 1,korte a,10,5.0,4,2,2,vuur; kam,lijst,pan; vis\n"
    "2026-11-09 09:00,Noor,Niveau 1,korte a,20,,4,3,1,kam,gemiste woorden,vuur; pan; vis\n"
    "2026-11-16 09:00,Noor,,meest gemist,20,3.0,2,1,1,kam,meest gemist,vuur\n";

Program &startIn(ProgramFixture &fixture, const QString &language)
{
    fixture.writeWordFile(WordFile);
    fixture.writeShippedResources();
    fixture.writeFile(QStringLiteral("oefenlog.csv"), PracticeLog);
    fixture.writeFile(QStringLiteral("appdata/zorbelin.xml"),
                      "<zorbelin><taal>" + language.toUtf8() + "</taal></zorbelin>");
    Program &program = fixture.start();
    program.mainWindow()->show();
    return program;
}

// A 1920 x 1080 screen at a scale factor of 2 holds 960 x 540 pixels of the program's own, less
// a desktop panel and the window's frame and title bar.
const QSize FullHdAtScaleTwo(960 - 16, 540 - 64);

// The main window as it is now fits that room, and at its least size nothing overlaps or is cut.
void fitsFullHdAtScaleTwo(MainWindow &form, const QString &what)
{
    QCoreApplication::processEvents();
    const QSize least = form.minimumSizeHint();
    QVERIFY2(least.width() <= FullHdAtScaleTwo.width() && least.height() <= FullHdAtScaleTwo.height(),
             qPrintable(QStringLiteral("%1 needs %2 x %3").arg(what).arg(least.width()).arg(least.height())));
    form.resize(least);
    QStringList faults;
    QTRY_VERIFY2_WITH_TIMEOUT((faults = layoutFaults(&form, false)).isEmpty(),
                              qPrintable(what + QStringLiteral(": ") + faults.join("; ")), 2000);
}

} // namespace

class TestLayout : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void nothingOverlapsOrIsCut_data();
    void nothingOverlapsOrIsCut();
    void fitsAFullHdScreenAtScaleFactorTwo_data();
    void fitsAFullHdScreenAtScaleFactorTwo();
    void listEditorWithItsMessagesFits_data();
    void listEditorWithItsMessagesFits();
    void wordFinderFits_data();
    void wordFinderFits();
};

void TestLayout::init()
{
    // A layout that Qt refuses (one given two parents, a widget laid out twice) is a fault of the
    // window's layout, even where what shows looks right.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("^QLayout|^QWidget::setLayout")));
}

void TestLayout::nothingOverlapsOrIsCut_data()
{
    QTest::addColumn<QString>("language");
    for (const char *id : {"nl", "en", "de", "fr"}) {
        QTest::newRow(id) << QString::fromLatin1(id);
    }
}

void TestLayout::nothingOverlapsOrIsCut()
{
    QFETCH(QString, language);
    ProgramFixture fixture;
    Program &program = startIn(fixture, language);
    MainWindow &form = *program.mainWindow();
    const MainWindowControls ui(&form);
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(program.settings().language(), language);
    QTest::mouseDClick(ui.Panel1, Qt::LeftButton);

    for (int page = 0; page < ui.PageControl1->count(); ++page) {
        ui.PageControl1->setCurrentIndex(page);
        // The window grows to what the page and its tabs need once its layouts have settled.
        QStringList faults;
        QTRY_VERIFY2_WITH_TIMEOUT((faults = layoutFaults(&form, false)).isEmpty(),
                                  qPrintable(QStringLiteral("page %1: ").arg(page + 1) + faults.join("; ")),
                                  2000);
    }

    // The title stands free of the buttons and the language list on the title panel.
    const QFontMetrics metrics(ui.Panel1->font());
    const int titleWidth = metrics.horizontalAdvance(ui.Panel1->text());
    const QRect title((ui.Panel1->width() - titleWidth) / 2, 0, titleWidth, ui.Panel1->height());
    for (QWidget *control : {static_cast<QWidget *>(ui.btInfo), static_cast<QWidget *>(ui.btWeb),
                             static_cast<QWidget *>(ui.cbLanguages)}) {
        QVERIFY2(!control->isVisible() || !title.intersects(control->geometry()),
                 qPrintable(describe(control)));
    }

    ui.btStartStop->click();
    program.engine().tick();
    WordWindow *words = program.wordWindow();
    QVERIFY(QTest::qWaitForWindowExposed(words));
    const QStringList wordFaults = layoutFaults(words, true);
    QVERIFY2(wordFaults.isEmpty(), qPrintable(QStringLiteral("word window: ") + wordFaults.join("; ")));
    ui.btStartStop->click();

    ColourPicker *colours = program.colourPicker();
    colours->show();
    QVERIFY(QTest::qWaitForWindowExposed(colours));
    const QStringList colourFaults = layoutFaults(colours, false);
    QVERIFY2(colourFaults.isEmpty(), qPrintable(QStringLiteral("colour picker: ") + colourFaults.join("; ")));
    colours->hide();
}

void TestLayout::fitsAFullHdScreenAtScaleFactorTwo_data()
{
    nothingOverlapsOrIsCut_data();
}

void TestLayout::fitsAFullHdScreenAtScaleFactorTwo()
{
    QFETCH(QString, language);
    ProgramFixture fixture;
    Program &program = startIn(fixture, language);
    MainWindow &form = *program.mainWindow();
    const MainWindowControls ui(&form);
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTest::mouseDClick(ui.Panel1, Qt::LeftButton);
    for (int page = 0; page < ui.PageControl1->count(); ++page) {
        ui.PageControl1->setCurrentIndex(page);
        fitsFullHdAtScaleTwo(form, QStringLiteral("page %1").arg(page + 1));
        if (QTest::currentTestFailed()) {
            return;
        }
    }
    // The results page was measured with its chart.
    QVERIFY(form.findChild<QWidget *>(QStringLiteral("progressChart")));
}

void TestLayout::listEditorWithItsMessagesFits_data()
{
    nothingOverlapsOrIsCut_data();
}

void TestLayout::listEditorWithItsMessagesFits()
{
    // The lines under the split field show: a split refused, and the reading aids' files missing.
    QFETCH(QString, language);
    QTemporaryDir dir;
    ReadingAids aids({dir.filePath(QStringLiteral("klankgroepen.txt"))},
                     dir.filePath(QStringLiteral("geen.dic")));
    ProgramFixture fixture;
    Program &program = startIn(fixture, language);
    MainWindow &form = *program.mainWindow();
    const MainWindowControls ui(&form);
    ui.listEditor->setReadingAids(&aids);
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTest::mouseDClick(ui.Panel1, Qt::LeftButton);
    ui.PageControl1->setCurrentWidget(ui.TabSheet2);
    ui.splitEdit->setText(QStringLiteral("ka-mers"));
    Q_EMIT ui.splitEdit->editingFinished();
    QTRY_VERIFY(ui.readingProblems->isVisible());
    QVERIFY(ui.splitMessage->isVisible());
    fitsFullHdAtScaleTwo(form, QStringLiteral("the list editor"));
}

void TestLayout::wordFinderFits_data()
{
    nothingOverlapsOrIsCut_data();
}

void TestLayout::wordFinderFits()
{
    // The word finder open beside the list editor.
    QFETCH(QString, language);
    ProgramFixture fixture;
    Program &program = startIn(fixture, language);
    MainWindow &form = *program.mainWindow();
    const MainWindowControls ui(&form);
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTest::mouseDClick(ui.Panel1, Qt::LeftButton);
    ui.PageControl1->setCurrentWidget(ui.TabSheet2);
    auto *finderButton = form.findChild<QAbstractButton *>(QStringLiteral("finderButton"));
    QVERIFY(finderButton);
    finderButton->click();
    auto *finder = form.findChild<QWidget *>(QStringLiteral("finderPage"));
    QVERIFY(finder);
    QTRY_VERIFY(finder->isVisible());
    fitsFullHdAtScaleTwo(form, QStringLiteral("the word finder"));
}

QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
