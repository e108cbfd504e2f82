// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls.h"

#include "ui/colourswatch.h"
#include "ui/listbox.h"
#include "ui/listeditorpage.h"
#include "ui/mainwindow.h"
#include "ui/picturebox.h"
#include "ui/splitcolumn.h"
#include "ui/wordlabel.h"

#include <QByteArray>

namespace {

// Finds widgets in a window by object name and fills the structs that tests use to reach them.
// Each field goes through FIND and the control template to namedControl, which searches with
// findNamed and, if a main window lacks the name, has its pages made and searches once more. A
// name still not found ends the test run.
QWidget *findNamed(const QWidget *window, const char *name)
{
    const QList<QWidget *> found = window->findChildren<QWidget *>(QString::fromLatin1(name));
    for (QWidget *widget : found) {
        // findChildren also descends into other windows parented to this one, where a name such as
        // Label1 can occur again. A match counts only if it lies in this window itself or is a
        // window directly parented to it.
        if (widget->window() == window || (widget->isWindow() && widget->parentWidget() == window)) {
            return widget;
        }
    }
    return nullptr;
}

} // namespace

QWidget *namedControl(const QWidget *window, const char *name)
{
    if (QWidget *widget = findNamed(window, name)) {
        return widget;
    }
    // The main window makes its teacher's pages when they are first shown: a test that finds their
    // controls has them made.
    if (auto *mainWindow = qobject_cast<MainWindow *>(const_cast<QWidget *>(window))) {
        // Runs only after a failed search, so looking up controls that already exist leaves the
        // other pages unmade.
        mainWindow->makeEveryPage();
        if (QWidget *widget = findNamed(window, name)) {
            return widget;
        }
    }
    qFatal("no control named %s in %s", name, window->metaObject()->className());
}

QString shownText(const QString &text)
{
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The character after a mark is copied unexamined: "S&top" gives "Stop" and "A && B" gives
        // "A & B". An "&" at the very end marks nothing and stays.
        if (text.at(i) == QLatin1Char('&') && i + 1 < text.size()) {
            ++i;
        }
        shown += text.at(i);
    }
    return shown;
}

void userPicks(QComboBox *box, int index)
{
    box->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice by the user, so it is
    // emitted here, even if the index was already current.
    Q_EMIT box->activated(index);
}

// The field's name doubles as the object name, and its type without the pointer is the type cast
// to. That is a static_cast, so a field type that does not fit the widget goes unnoticed.
#define FIND(member) member(control<std::remove_pointer_t<decltype(member)>>(window, #member))

MainWindowControls::MainWindowControls(const QWidget *window)
    : FIND(Panel1), FIND(btInfo), FIND(btWeb), FIND(cbLanguages), FIND(lbLevels), FIND(lbLijst),
      FIND(Splitter1), FIND(PageControl1), FIND(TabSheet1), FIND(TabSheet2), FIND(TabSheet3), FIND(Label1),
      FIND(sbSnelheid), FIND(Label2), FIND(Label3), FIND(sbGrootte), FIND(Label4), FIND(Label9),
      FIND(cbFonts), FIND(Label10), FIND(cbTonen), FIND(Label11), FIND(Image1), FIND(Button2), FIND(Label12),
      FIND(Image2), FIND(Button3), FIND(pWord), FIND(btStartStop), FIND(Label8), FIND(paceLabel),
      FIND(wordTimeBox), FIND(wordTimeSpin), FIND(teacherPaceBox), FIND(fitWordBox), FIND(randomOrderBox),
      FIND(learnerLabel), FIND(learnerBox), FIND(boldBox), FIND(listEditor), FIND(Panel2), FIND(Label5),
      FIND(Label6), FIND(Label7), FIND(eLijst), FIND(eSoort), FIND(btSave), FIND(newListButton),
      FIND(btImport), FIND(btExport), FIND(mWords), FIND(splitColumn), FIND(splitLabel), FIND(splitEdit),
      FIND(computedSplitButton), FIND(pronunciationLabel), FIND(pronunciationEdit), FIND(speakWordButton),
      FIND(splitMessage), FIND(readingProblems), FIND(Label13), FIND(Label14), FIND(Label15), FIND(Label16),
      FIND(Label17), FIND(Label18), FIND(lbLanguages), FIND(btSaveResources), FIND(LV), FIND(eSource),
      FIND(eTarget)
{
}

ResultsPageControls::ResultsPageControls(const QWidget *window)
    : FIND(resultsPage), FIND(resultsLearnerLabel), FIND(resultsLearnerBox), FIND(resultsMessage),
      FIND(resultsTableLabel), FIND(resultsTable), FIND(mostMissedLabel), FIND(mostMissedList),
      FIND(practiseMostMissedButton)
{
}

WordWindowControls::WordWindowControls(const QWidget *window)
    : FIND(Panel1), FIND(plaatje), FIND(lWord), FIND(Label2), FIND(Label1), FIND(btStartStop), FIND(Panel2),
      FIND(fullScreenButton), FIND(previousButton), FIND(nextButton), FIND(markReadButton),
      FIND(markMissedButton), FIND(speakButton), FIND(markSign), FIND(markWord), FIND(summaryPanel),
      FIND(summaryText), FIND(practiseMissedButton), FIND(saveMissedButton)
{
}

ColourPickerControls::ColourPickerControls(const QWidget *window)
    : FIND(Label1), FIND(Edit1), FIND(tbRed), FIND(Label2), FIND(Edit2), FIND(tbGreen), FIND(Label3),
      FIND(Edit3), FIND(tbBlue), FIND(im), FIND(Label4), Shapes{}, FIND(BitBtn1), FIND(BitBtn2)
{
    for (std::size_t n = 0; n < Shapes.size(); ++n) {
        // The index starts at 0 but the names at 1: n = 0 finds Shape1 and n = 15 finds Shape16.
        Shapes[n] =
            control<ColourSwatch>(window, QByteArray("Shape" + QByteArray::number(int(n + 1))).constData());
    }
}
