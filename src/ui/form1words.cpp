// The word library: the word data file, the level and list boxes, and the list editor page.

#include "ui/mainunit.h"

#include "core/listsaver.h"
#include "core/wordlibrary.h"
#include "core/xmlfile.h"
#include "ui/listbox.h"
#include "ui/practicepage.h"

#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>

void TForm1::setUpWordLibrary()
{
    auto *layout = new QVBoxLayout(TabSheet2);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    Panel2 = new QFrame(TabSheet2);
    Panel2->setFrameShape(QFrame::Panel);
    Panel2->setFrameShadow(QFrame::Sunken);
    layout->addWidget(Panel2);
    // The labels as wide as the longest of them in the language in force, the fields beside them,
    // the save button beside both fields, and the memo's line count below.
    auto *fields = new QGridLayout(Panel2);
    fields->setContentsMargins(8, 7, 8, 7);
    fields->setHorizontalSpacing(12);
    fields->setVerticalSpacing(6);
    Label5 = new QLabel(Panel2);
    Label6 = new QLabel(Panel2);
    Label7 = new QLabel(Panel2);
    eLijst = new QLineEdit(Panel2);
    eLijst->setMinimumSize(241, 27);
    eSoort = new QLineEdit(Panel2);
    eSoort->setMinimumSize(241, 27);
    btSave = new QPushButton(Panel2);
    btSave->setMinimumSize(113, 58);
    btSave->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Expanding);
    fields->addWidget(Label5, 0, 0);
    fields->addWidget(eLijst, 0, 1);
    fields->addWidget(btSave, 0, 2, 2, 1);
    fields->addWidget(Label6, 1, 0);
    fields->addWidget(eSoort, 1, 1);
    fields->addWidget(Label7, 2, 0, 1, 3);
    fields->setColumnStretch(3, 1);
    mWords = new QPlainTextEdit(TabSheet2);
    mWords->setLineWrapMode(QPlainTextEdit::NoWrap);
    mWords->setTabChangesFocus(true); // Tab moves on, as in the other fields
    mWords->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    mWords->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    layout->addWidget(mWords, 1);
    QWidget::setTabOrder(eLijst, eSoort);
    QWidget::setTabOrder(eSoort, btSave);
    QWidget::setTabOrder(btSave, mWords);

    connect(lbLevels, &ListBox::userSelected, this, [this] { handle([this] { lbLevelsClick(); }); });
    connect(lbLijst, &ListBox::userSelected, this, [this] { handle([this] { lbLijstClick(); }); });
    connect(mWords, &QPlainTextEdit::textChanged, this, [this] { handle([this] { mWordsChange(); }); });
    connect(btSave, &QPushButton::clicked, this, [this] { handle([this] { btSaveClick(); }); });
}

void TForm1::openWordFile()
{
    // The writer learns the attribute order from the very bytes the document is parsed from.
    const QByteArray source = XmlFile::readBytes(WordFile);
    WordDoc = XmlFile::parse(source, WordFile);
    WordDocActive = true;
    WordWriter = WordFileWriter::forSource(source);
    m_levels = WordLibrary::levels(WordDoc.documentElement());
    lbLevels->clear();
    for (const WordLibrary::Entry &level : std::as_const(m_levels)) {
        lbLevels->addItem(level.text);
    }
    lbLevels->selectRow(0);
    fitListBoxes();
    leesLevels();
    leesLijst();
}

void TForm1::showLists(const QDomElement &level)
{
    m_lists = WordLibrary::lists(level);
    lbLijst->clear();
    for (const WordLibrary::Entry &list : std::as_const(m_lists)) {
        lbLijst->addItem(list.text);
    }
    fitListBoxes();
}

void TForm1::leesLevels()
{
    stopTraining();
    const int row = lbLevels->selectedRow();
    if (row < 0) {
        return;
    }
    if (!WordDocActive) {
        throw Failure(Wording(&TResources::sNoWordFile, {QDir::toNativeSeparators(WordFile)}));
    }
    // The entry's place says which level it is, whatever its name.
    if (row >= m_levels.size()) {
        return;
    }
    const QDomElement level = m_levels.at(row).element;
    if (level == Current.xNivo) {
        return;
    }
    Current.xNivo = level;
    Current.nNaam = m_levels.at(row).text;
    Current.xLijst = QDomElement();
    Current.lNaam.clear();
    Current.lSoort.clear();
    Current.iw = 0;
    Current.hw = 0;
    showLists(level);
    lbLijst->selectRow(0);
}

namespace {

// Loads one list into Current and the editor's fields. The editor gets every word of the list, so
// that saving it loses none; a training uses the first MaxWords of them. Returns how many words
// were left out of Current.
int loadList(TForm1 &form, const QDomElement &list)
{
    TInstellingen &current = form.Current;
    current.xLijst = list;
    current.lNaam = getAttribute(list, WordLibrary::Naam);
    current.lSoort = getAttribute(list, WordLibrary::Soort);
    form.eLijst->setText(current.lNaam);
    form.eSoort->setText(current.lSoort);
    form.mWords->clear();
    current.iw = 0;
    current.hw = 1;

    QStringList lines;
    int skipped = 0;
    // A word that cannot be read ends the loading; the words before it stay loaded and shown.
    struct ShowLines
    {
        QPlainTextEdit *memo;
        QStringList &lines;
        ~ShowLines()
        {
            if (!lines.isEmpty()) {
                memo->setPlainText(lines.join(QLatin1Char('\n')));
            }
        }
    } show{form.mWords, lines};
    for (QDomElement woord = list.firstChildElement(WordLibrary::Woord); !woord.isNull();
         woord = woord.nextSiblingElement(WordLibrary::Woord)) {
        const QString word = WordLibrary::wordText(woord);
        if (current.iw < TInstellingen::MaxWords) {
            ++current.iw;
            current.woorden[size_t(current.iw)] = word;
        } else {
            ++skipped;
        }
        lines.append(word);
    }
    return skipped;
}

} // namespace

void TForm1::leesLijst()
{
    stopTraining();
    const int row = lbLijst->selectedRow();
    if (row < 0) {
        return;
    }
    // The entry's place says which list it is, whatever its name and kind hold.
    const QDomElement list = row < m_lists.size() ? m_lists.at(row).element : QDomElement();
    if (!list.isNull() && list != Current.xLijst) {
        const int skipped = loadList(*this, list);
        const QString key = Current.nNaam + QLatin1Char('\n') + Current.lNaam;
        if (skipped > 0 && !m_truncatedListsReported.contains(key)) {
            m_truncatedListsReported.append(key);
            Messages::warning(this,
                              Wording(&TResources::sListTooLong,
                                      {Current.lNaam, QString::number(Current.iw + skipped),
                                       QString::number(TInstellingen::MaxWords), QString::number(skipped)})
                                  .toString(Texts));
        }
    }
    showWordCount();
}

void TForm1::showWordCount()
{
    m_practice->showWordCount(Current.iw);
}

void TForm1::lbLevelsClick()
{
    leesLevels();
    leesLijst();
}

void TForm1::lbLijstClick()
{
    leesLijst();
}

namespace {

// The memo's text with its line breaks as the user sees them. toPlainText() would turn no-break
// spaces into blanks, and a save must keep them.
QString memoText(const QPlainTextEdit *memo)
{
    return memo->document()->toRawText();
}

} // namespace

void TForm1::mWordsChange()
{
    const qsizetype count = ListSaver::lines(memoText(mWords)).size();
    m_lineCountShown = true;
    Label7->setText(Texts.sWords + QLatin1Char('(') + QString::number(count) + QStringLiteral("):"));
    Label7->adjustSize();
}

// Saves the editor's fields as a list of the current level and writes the whole word data file.
// The saved list stays loaded and is the highlighted entry; when the save removed it, the first list
// of the level is loaded instead. When the write fails, the document and Current keep the change
// (the list box shows it) and the next save that succeeds writes it too.
void TForm1::btSaveClick()
{
    stopTraining();
    if (Current.xNivo.isNull()) {
        Messages::error(this, Texts.sMessage1);
        return;
    }
    const ListSaver::SavedList saved = ListSaver::save(Current.xNivo, Current.xLijst, eLijst->text(),
                                                       eSoort->text(), ListSaver::lines(memoText(mWords)));
    Current.xLijst = saved.list;
    Current.lNaam = saved.name;
    Current.lSoort = saved.kind;
    Current.iw = 0;
    Current.hw = 1;
    // Every kept line is in the file; a training uses the first MaxWords of them.
    for (const QString &word : saved.words) {
        if (Current.iw == TInstellingen::MaxWords) {
            break;
        }
        ++Current.iw;
        Current.woorden[size_t(Current.iw)] = word;
    }

    const auto showSaved = [this, &saved] {
        showLists(Current.xNivo);
        int row = -1;
        for (int i = 0; i < m_lists.size(); ++i) {
            if (m_lists.at(i).element == saved.list) {
                row = i;
            }
        }
        if (row >= 0) {
            lbLijst->selectRow(row);
            showWordCount();
            return;
        }
        // The list is gone from the level (or has no name to show): nothing of it stays loaded.
        Current.xLijst = QDomElement();
        Current.lNaam.clear();
        Current.lSoort.clear();
        Current.iw = 0;
        Current.hw = 0;
        lbLijst->selectRow(0);
        if (lbLijst->selectedRow() >= 0) {
            leesLijst();
        } else {
            showWordCount();
        }
    };
    try {
        WordWriter.write(WordDoc, WordFile);
    } catch (...) {
        showSaved();
        throw;
    }
    showSaved();

    const qsizetype total = saved.words.size();
    if (total > TInstellingen::MaxWords) {
        // Told once here; loading the list afterwards does not tell it again.
        const QString key = Current.nNaam + QLatin1Char('\n') + Current.lNaam;
        if (!m_truncatedListsReported.contains(key)) {
            m_truncatedListsReported.append(key);
        }
        Messages::warning(
            this, Wording(&TResources::sListSavedTooLong,
                          {saved.name, QString::number(total), QString::number(TInstellingen::MaxWords)})
                      .toString(Texts));
    }
}
