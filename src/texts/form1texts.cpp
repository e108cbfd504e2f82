// The interface texts: the text table applied to the three windows, the resource file with its
// languages, and the translation page.

#include "app/mainunit.h"

#include "app/listbox.h"
#include "app/titlepanel.h"
#include "display/kleurunit.h"
#include "training/woordenunit.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

// Builds the translation page at fixed coordinates. TabSheet3 must exist before the call, because
// it becomes the parent of the widgets made here.
void TForm1::setUpTranslation()
{
    QWidget *page = TabSheet3;
    // Only the position is set, so Qt sizes each label to its text when it is first shown.
    const auto label = [page](const char *text, int left, int top) {
        auto *l = new QLabel(QString::fromUtf8(text), page);
        l->move(left, top);
        return l;
    };
    Label18 = label("The strings on this tab are not translated", 3, 3);
    Label13 = label("Languages:", 3, 40);
    lbLanguages = new ListBox(page);
    lbLanguages->setGeometry(88, 40, 209, 121);
    Label17 = label("<- Select the language you want to modify", 303, 40);
    btSaveResources = new QPushButton(QStringLiteral("Save Changes"), page);
    btSaveResources->setGeometry(303, 136, 114, 25);
    Label14 = label("Resource strings:", 3, 173);
    LV = new QTreeWidget(page);
    LV->setGeometry(3, 192, 479, 150);
    LV->setRootIsDecorated(false);
    LV->setUniformRowHeights(true);
    LV->setSelectionMode(QAbstractItemView::SingleSelection);
    LV->setSelectionBehavior(QAbstractItemView::SelectRows);
    LV->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A QTreeWidget starts out with one column; zero removes it, so the list shows no column until
    // a count is set.
    LV->setColumnCount(0);
    Label15 = label("Source language:", 3, 360);
    eSource = new QLineEdit(page);
    eSource->setGeometry(3, 379, 479, 24);
    Label16 = label("Translation:", 3, 416);
    eTarget = new QLineEdit(page);
    eTarget->setGeometry(3, 435, 479, 24);
}

// Puts the texts back to the built-in defaults and shows them; sId has no influence on the result.
void TForm1::ReadResources(const QString &sId)
{
    Q_UNUSED(sId);
    // The order matters: setDefaults brings back the "#" marks in sMessage3, applyLineBreaks turns
    // them into breaks, and only then may the widgets receive the texts.
    TextTable::setDefaults(Texts);    // R1
    TextTable::applyLineBreaks(Texts); // R5
    applyTexts();                      // R6
}

// Copies Texts into the widgets, which keep their own copy, so a later change to Texts shows only
// after another call. The main window's controls are used without a check and must have been built
// first; the two other windows may still be null.
void TForm1::applyTexts()
{
    btInfo->setText(Texts.sInfo);
    Panel1->setText(Texts.sTitle);
    PageControl1->setTabText(0, Texts.sTab1);
    PageControl1->setTabText(1, Texts.sTab2);
    PageControl1->setTabText(2, Texts.sTab3);
    const std::pair<QLabel *, const QString *> labels[] = {
        {Label1, &Texts.sSpeed},      {Label3, &Texts.sSize},
        {Label9, &Texts.sFont},       {Label10, &Texts.sDisplay},
        {Label11, &Texts.sWordColor}, {Label12, &Texts.sWordBackground},
        {Label8, &Texts.sNumber},
    };
    // A label that no layout manages keeps its size when its text changes, so without adjustSize a
    // longer text would be cut off.
    for (const auto &[control, text] : labels) {
        control->setText(*text);
        control->adjustSize();
    }
    // This caption is more than decoration: btStartStopClick compares it with Texts.sStart1 to
    // choose between starting and stopping.
    btStartStop->setText(Texts.sStart1);
    Button2->setText(Texts.sChange);
    Button3->setText(Texts.sChange);
    pWord->setText(Texts.sExample);

    // Emptying the box first keeps a second call from listing the five motions twice, but it also
    // loses the selection, which is set again below.
    cbTonen->clear();
    cbTonen->addItems({Texts.sDisplayItem1, Texts.sDisplayItem2, Texts.sDisplayItem3, Texts.sDisplayItem4,
                       Texts.sDisplayItem5});
    // The index must lie within the list just filled: with five items, iMove 4 selects the last
    // one, while 5 or -1 leaves nothing selected.
    cbTonen->setCurrentIndex(Store.iMove >= 0 && Store.iMove < cbTonen->count() ? Store.iMove : -1);

    setWindowTitle(Texts.sMainCaption + QLatin1Char(' ') + TextTable::Version);
    // A window that does not exist yet is skipped, so it needs another call once it has been
    // created.
    if (fmKleur) {
        fmKleur->setWindowTitle(Texts.sColorFormCaption);
        const std::pair<QLabel *, const QString *> kleurLabels[] = {
            {fmKleur->Label1, &Texts.sRed},
            {fmKleur->Label2, &Texts.sGreen},
            {fmKleur->Label3, &Texts.sBlue},
            {fmKleur->Label4, &Texts.sStandardColor},
        };
        for (const auto &[control, text] : kleurLabels) {
            control->setText(*text);
            control->adjustSize();
        }
        fmKleur->BitBtn1->setText(Texts.sOK);
        fmKleur->BitBtn2->setText(Texts.sCancel);
    }
    if (fmWoorden) {
        fmWoorden->setWindowTitle(Texts.sWordFormCaption);
    }
    btSave->setText(Texts.sSave);
}

void TForm1::cbLanguagesChange() {}

void TForm1::PageControl1Change() {}

void TForm1::LoadResources() {}

void TForm1::lbLanguagesClick() {}

void TForm1::LVSelectItem(QTreeWidgetItem *item) { Q_UNUSED(item); }

void TForm1::eTargetChange() {}

void TForm1::btSaveResourcesClick() {}
