// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "listeditorpage.h"

#include "core/displaysettings.h"
#include "core/listsaver.h"
#include "core/readingaids.h"
#include "core/wordlibrary.h"
#include "core/wordtextfile.h"
#include "ui/controlnames.h"
#include "ui/drawnicon.h"
#include "ui/messages.h"
#include "ui/mnemonics.h"
#include "ui/splitcolumn.h"
#include "ui/wordsedit.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The memo's text with its line breaks as the user sees them. toPlainText() would turn no-break
// spaces into blanks, and a save must keep them.
QString memoText(const QPlainTextEdit *memo)
{
    // Raw text separates the lines with U+2029 instead of a newline, so the result goes through
    // ListSaver::lines before it is counted, compared, saved or exported.
    return memo->document()->toRawText();
}

// The name of a file for the list called name: the characters a file name cannot hold on this or
// another system (a USB stick) replaced, and a name of its own for a list without one.
QString fileNameFor(const QString &name, const QString &unnamed)
{
    // A list called " a/b: c " gives "a_b_ c.txt": the outer blanks go first, then the slash and
    // the colon each become an underscore.
    QString base = name.trimmed();
    for (QChar &c : base) {
        // Codes below 0x20 are control characters such as tab and line feed.
        if (c.unicode() < 0x20 || QStringView(u"/\\:*?\"<>|").contains(c)) {
            c = QLatin1Char('_');
        }
    }
    // A leading dot would make a hidden file on Unix systems, so ".x" gets the unnamed text in
    // front of it, just as an empty name does.
    if (base.isEmpty() || base.startsWith(QLatin1Char('.'))) {
        base.prepend(unnamed);
    }
    return base + QStringLiteral(".txt");
}

// The teacher's splits or pronunciations of a list by the word as a save writes it.
QHash<QString, QString> byKeptWord(const QHash<QString, QString> &byWord)
{
    // The page looks splits and pronunciations up by the cleaned word, so the keys must be cleaned
    // the same way or the lookup finds nothing. Should two keys clean to the same word, the one
    // met last in the hash's order stays.
    QHash<QString, QString> result;
    for (auto entry = byWord.cbegin(); entry != byWord.cend(); ++entry) {
        result.insert(ListSaver::cleaned(entry.key()), entry.value());
    }
    return result;
}

// The changes that differ from what the fields were filled with.
QHash<QString, QString> changedFrom(const QHash<QString, QString> &changes,
                                    const QHash<QString, QString> &shown)
{
    QHash<QString, QString> result;
    for (auto change = changes.cbegin(); change != changes.cend(); ++change) {
        // value() gives a null string for a word that had no entry, and Qt treats null and empty
        // strings as equal. So with an own split shown for one word only, clearing that one is
        // kept as an empty change, while an empty change for another word drops out.
        if (change.value() != shown.value(change.key())) {
            result.insert(change.key(), change.value());
        }
    }
    return result;
}

// What a line edit needs beside its text: its frame and the margins inside it.
constexpr int PlaceholderMargin = 16;

// A line edit that asks for no more room than its least: in a tight row the field beside it, whose
// text is longer, keeps the room, and this one grows only with what the row has left over.
class CompactLineEdit : public QLineEdit
{
public:
    using QLineEdit::QLineEdit;
    // retranslate() sets the minimum width from the placeholder, and the hint follows it from
    // there.
    QSize sizeHint() const override { return minimumSizeHint().expandedTo(minimumSize()); }
};

} // namespace

// The controls are made first, then the connections, then the texts, and the list in force is
// shown last: showList() writes into the controls and counts on the memo's signals to bring the
// line count and the split column up to date.
ListEditorPage::ListEditorPage(const Texts &texts, WordLibrary &library, DisplaySettings &settings,
                               QWidget *parent)
    : QWidget(parent), m_texts(texts), m_library(library), m_settings(settings)
{
    // The editor, and beside it the word finder while it is shown.
    auto *sides = new QHBoxLayout(this);
    sides->setContentsMargins(0, 0, 0, 0);
    sides->setSpacing(6);
    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    sides->addLayout(layout, 1);
    // Kept for finder(), which adds the word finder to this row the first time it is needed.
    m_sides = sides;
    m_fields = new QFrame(this);
    m_fields->setFrameShape(QFrame::Panel);
    m_fields->setFrameShadow(QFrame::Sunken);
    layout->addWidget(m_fields);
    m_nameLabel = new QLabel(m_fields);
    m_kindLabel = new QLabel(m_fields);
    m_lineCountLabel = new QLabel(m_fields);
    m_nameEdit = new QLineEdit(m_fields);
    m_nameEdit->setMinimumSize(241, 27);
    m_kindEdit = new QLineEdit(m_fields);
    m_kindEdit->setMinimumSize(241, 27);
    m_saveButton = new QPushButton(m_fields);
    m_saveButton->setMinimumSize(113, 58);
    m_saveButton->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Expanding);
    m_newListButton = new QPushButton(m_fields);
    m_importButton = new QPushButton(m_fields);
    m_exportButton = new QPushButton(m_fields);
    // A magnifier alone, its text the tip and accessible name: the row has no room for more.
    m_finderButton = new QToolButton(m_fields);
    m_finderButton->setIcon(DrawnIcon::magnifier());
    m_finderButton->setIconSize(QSize(20, 20));
    m_finderButton->setCheckable(true);
    m_finderButton->setEnabled(false); // until the window gives the finder
    m_wordsEdit = new WordsEdit(this);
    m_wordsEdit->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_wordsEdit->setTabChangesFocus(true); // Tab moves on, as in the other fields
    m_wordsEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_wordsEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    layout->addWidget(m_wordsEdit, 1);
    // The column calls this with a line as it stands in the memo. A blank line, or a page without
    // reading aids, gets an empty split. Asking again for the same word is cheap, because
    // splitOf() keeps its results.
    m_splitColumn = new SplitColumn(m_wordsEdit, [this](const QString &line) {
        SplitColumn::Split shown;
        const QString word = ListSaver::cleaned(line);
        if (!word.isEmpty() && m_readingAids) {
            shown.syllables = splitOf(word).syllables;
            shown.own = !ownSplitOf(word).isEmpty();
        }
        return shown;
    });

    // Under the memo: the split of the word on the cursor's line, and what there is to tell of it.
    m_splitLabel = new QLabel(this);
    m_splitEdit = new QLineEdit(this);
    // The fields for the split and the pronunciation start disabled; showSplitOfLine() enables
    // them once the cursor's line holds a word.
    m_splitEdit->setEnabled(false);
    m_computedSplitButton = new QPushButton(this);
    m_computedSplitButton->setEnabled(false);
    m_pronunciationLabel = new QLabel(this);
    m_pronunciationEdit = new CompactLineEdit(this);
    m_pronunciationEdit->setEnabled(false);
    m_pronunciationLabel->setBuddy(m_pronunciationEdit);
    m_speakWordButton = new QToolButton(this);
    m_speakWordButton->setIcon(DrawnIcon::speaker());
    m_speakWordButton->setEnabled(false);
    m_splitMessage = new QLabel(this);
    m_splitMessage->setWordWrap(true);
    m_splitMessage->hide();
    QPalette refusal = m_splitMessage->palette();
    // A QLabel draws its text in the WindowText colour, so this one role turns the message red.
    refusal.setColor(QPalette::WindowText, QColor(0xa0, 0x10, 0x10));
    m_splitMessage->setPalette(refusal);
    m_readingProblemsLabel = new QLabel(this);
    m_readingProblemsLabel->setWordWrap(true);
    m_readingProblemsLabel->hide();
    m_splitLabel->setBuddy(m_splitEdit);
    auto *splitRow = new QGridLayout;
    splitRow->setContentsMargins(8, 6, 8, 6);
    splitRow->setHorizontalSpacing(8);
    splitRow->setVerticalSpacing(4);
    splitRow->addWidget(m_splitLabel, 0, 0);
    splitRow->addWidget(m_splitEdit, 0, 1);
    splitRow->addWidget(m_computedSplitButton, 0, 2);
    splitRow->addWidget(m_pronunciationLabel, 0, 3);
    splitRow->addWidget(m_pronunciationEdit, 0, 4);
    splitRow->addWidget(m_speakWordButton, 0, 5);
    splitRow->addWidget(m_splitMessage, 1, 0, 1, 6);
    splitRow->addWidget(m_readingProblemsLabel, 2, 0, 1, 6);
    // Spare width is shared two to one between the split field and the pronunciation field.
    splitRow->setColumnStretch(1, 2);
    splitRow->setColumnStretch(4, 1);
    layout->addLayout(splitRow);

    m_nameLabel->setBuddy(m_nameEdit);
    m_kindLabel->setBuddy(m_kindEdit);
    m_lineCountLabel->setBuddy(m_wordsEdit);

    nameControls({
        {m_fields, "Panel2"},
        {m_nameLabel, "Label5"},
        {m_kindLabel, "Label6"},
        {m_lineCountLabel, "Label7"},
        {m_nameEdit, "eLijst"},
        {m_kindEdit, "eSoort"},
        {m_saveButton, "btSave"},
        {m_newListButton, "newListButton"},
        {m_importButton, "btImport"},
        {m_exportButton, "btExport"},
        {m_finderButton, "finderButton"},
        {m_wordsEdit, "mWords"},
        {m_splitColumn, "splitColumn"},
        {m_splitLabel, "splitLabel"},
        {m_splitEdit, "splitEdit"},
        {m_computedSplitButton, "computedSplitButton"},
        {m_pronunciationLabel, "pronunciationLabel"},
        {m_pronunciationEdit, "pronunciationEdit"},
        {m_speakWordButton, "speakWordButton"},
        {m_splitMessage, "splitMessage"},
        {m_readingProblemsLabel, "readingProblems"},
    });

    // The labels as wide as the longest of them in the language in force, the fields beside them,
    // the save button beside both fields, and below them the memo's line count, with the new list,
    // import and export buttons at the right: in the width the fields take, for the main window to
    // fit a small screen.
    auto *grid = new QGridLayout(m_fields);
    grid->setContentsMargins(8, 7, 8, 7);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(6);
    grid->addWidget(m_nameLabel, 0, 0);
    grid->addWidget(m_nameEdit, 0, 1);
    grid->addWidget(m_saveButton, 0, 2, 2, 1);
    grid->addWidget(m_kindLabel, 1, 0);
    grid->addWidget(m_kindEdit, 1, 1);
    auto *lineCountRow = new QHBoxLayout;
    lineCountRow->setSpacing(6);
    lineCountRow->addWidget(m_lineCountLabel);
    lineCountRow->addStretch(1);
    lineCountRow->addWidget(m_newListButton);
    lineCountRow->addWidget(m_importButton);
    lineCountRow->addWidget(m_exportButton);
    lineCountRow->addWidget(m_finderButton);
    grid->addLayout(lineCountRow, 2, 0, 1, 3);
    // Column 3 holds no control. It takes the spare width, so the fields and the save button stay
    // together at the left in a wide window.
    grid->setColumnStretch(3, 1);
    // Each call places its second control right after its first, so the chain has to be written
    // from front to back; a new control needs its own link here.
    setTabOrder(m_nameEdit, m_kindEdit);
    setTabOrder(m_kindEdit, m_saveButton);
    setTabOrder(m_saveButton, m_newListButton);
    setTabOrder(m_newListButton, m_importButton);
    setTabOrder(m_importButton, m_exportButton);
    setTabOrder(m_exportButton, m_finderButton);
    setTabOrder(m_finderButton, m_wordsEdit);
    setTabOrder(m_wordsEdit, m_splitEdit);
    setTabOrder(m_splitEdit, m_computedSplitButton);
    setTabOrder(m_computedSplitButton, m_pronunciationEdit);
    setTabOrder(m_pronunciationEdit, m_speakWordButton);

    connect(&library, &WordLibrary::listLoaded, this,
            [this](const QString &name, const QString &kind, const QStringList &words) {
                // The signal carries only the name, the kind and the words. The splits and
                // pronunciations are read from the library's current list, which must therefore
                // already be the loaded one when the signal comes.
                showList(name, kind, words, byKeptWord(m_library.current().writtenSplits()),
                         byKeptWord(m_library.current().pronunciations()));
            });
    connect(m_wordsEdit, &QPlainTextEdit::textChanged, this, [this] {
        // From the first change of the memo on, the label carries a count; before that it shows
        // the bare text.
        m_lineCountShown = true;
        showLineCount();
        m_splitColumn->linesChanged();
    });
    connect(m_wordsEdit, &QPlainTextEdit::cursorPositionChanged, this, &ListEditorPage::showSplitOfLine);
    // Sent on Enter and when the field loses the focus. applySplit() works on m_splitWord, not on
    // the cursor's line, so the text goes to the word it was written for.
    connect(m_splitEdit, &QLineEdit::editingFinished, this, &ListEditorPage::applySplit);
    connect(m_pronunciationEdit, &QLineEdit::editingFinished, this, &ListEditorPage::applyPronunciation);
    connect(m_speakWordButton, &QToolButton::clicked, this, [this] {
        if (!m_lineWord.isEmpty()) {
            // The field is read as it stands, taken or not, so a pronunciation can be heard while
            // it is being tried out. An empty field says the word itself.
            const QString written = ListSaver::cleaned(m_pronunciationEdit->text());
            emit sayRequested(written.isEmpty() ? m_lineWord : written);
        }
    });
    connect(m_computedSplitButton, &QPushButton::clicked, this, [this] {
        if (!m_splitWord.isEmpty()) {
            // An empty own split is stored as a change and hides the one the list was loaded with,
            // which brings the computed split back.
            setOwnSplit(m_splitWord, QString());
        }
    });
    // A click beside a word chooses its line, and the field to write its split in.
    connect(m_splitColumn, &SplitColumn::lineClicked, this, [this](int line) {
        // Moving the cursor runs showSplitOfLine() through cursorPositionChanged, so the split
        // field is already filled and enabled, or disabled for a blank line, when it is tested
        // below.
        m_wordsEdit->setTextCursor(QTextCursor(m_wordsEdit->document()->findBlockByNumber(line)));
        if (m_splitEdit->isEnabled()) {
            m_splitEdit->setFocus(Qt::MouseFocusReason);
            m_splitEdit->selectAll();
        }
    });
    connect(m_saveButton, &QPushButton::clicked, this, &ListEditorPage::save);
    connect(m_newListButton, &QPushButton::clicked, this, &ListEditorPage::startNewList);
    connect(m_importButton, &QPushButton::clicked, this, &ListEditorPage::onImportClicked);
    connect(m_exportButton, &QPushButton::clicked, this, &ListEditorPage::onExportClicked);
    connect(m_finderButton, &QToolButton::toggled, this, &ListEditorPage::showFinder);
    m_wordsEdit->setSplitOffer([this](const QStringList &words) { return offerToSplit(words); });

    retranslate();
    // Made while a list is in force (the page is made when first shown), it shows that list.
    if (const CurrentList &current = m_library.current(); !current.list().isNull()) {
        showList(current.listName(), current.kind(), current.allWords(), byKeptWord(current.writtenSplits()),
                 byKeptWord(current.pronunciations()));
    }
}

void ListEditorPage::retranslate()
{
    // Sets the texts of the labels and buttons too, not just the count.
    showLineCount();
    const QString hint = m_texts.text(Text::SplitHint);
    m_splitColumn->setAccessibleName(m_texts.text(Text::SplitsColumn));
    for (QWidget *control : {static_cast<QWidget *>(m_splitColumn), static_cast<QWidget *>(m_splitLabel),
                             static_cast<QWidget *>(m_splitEdit)}) {
        control->setToolTip(hint);
        control->setAccessibleDescription(hint);
    }
    const QString pronunciationHint = m_texts.text(Text::PronunciationHint);
    for (QWidget *control :
         {static_cast<QWidget *>(m_pronunciationLabel), static_cast<QWidget *>(m_pronunciationEdit)}) {
        control->setToolTip(pronunciationHint);
        control->setAccessibleDescription(pronunciationHint);
    }
    // Wide enough for its placeholder, which says what an empty field means; the split field beside
    // it takes the rest of the row.
    const QString placeholder = m_texts.text(Text::PronunciationPlaceholder);
    m_pronunciationEdit->setPlaceholderText(placeholder);
    // Measured anew for each language, since the placeholder's length changes with it.
    m_pronunciationEdit->setMinimumWidth(m_pronunciationEdit->fontMetrics().horizontalAdvance(placeholder) +
                                         PlaceholderMargin);
    // Messages are held as Wording and turned into text at each showing, so the ones on screen
    // change language here as well.
    showSplitMessages();
}

// The empty list becomes the loaded one too, so discarding later edits leads back to an empty
// page, and addWords() refuses words until there is a name or a new list.
void ListEditorPage::clear()
{
    showList(QString(), QString(), QStringList(), {}, {});
}

// aids may be null: the split field and column then stay empty, while pronunciations still work.
// The pointer is used until the next call, so the object must live that long.
void ListEditorPage::setReadingAids(ReadingAids *aids)
{
    m_readingAids = aids;
    // The kept splits came from the previous reading aids and would otherwise go on being shown.
    m_splitCache.clear();
    m_splitColumn->splitsChanged();
    showSplitOfLine();
}

// Keeps two copies of what it shows: the m_loaded members, which Discard returns to, and m_shown
// with the shown hashes, which edits are measured against. showLoadedList() passes the m_loaded
// members themselves in by reference, so none of them may be cleared before its parameter has been
// used.
void ListEditorPage::showList(const QString &name, const QString &kind, const QStringList &words,
                              const QHash<QString, QString> &splits,
                              const QHash<QString, QString> &pronunciations)
{
    m_loadedName = name;
    m_loadedKind = kind;
    m_loadedWords = words;
    m_loadedSplits = splits;
    m_shownSplits = splits;
    // The old changes must be gone before the memo is filled: filling it makes the column and the
    // fields look up splits, and a word that both lists share would still get the previous list's
    // change.
    m_splitChanges.clear();
    m_loadedPronunciations = pronunciations;
    m_shownPronunciations = pronunciations;
    m_pronunciationChanges.clear();
    m_splitRefusal = Wording();
    m_nameEdit->setText(name);
    m_kindEdit->setText(kind);
    m_wordsEdit->clear();
    if (!words.isEmpty()) {
        m_wordsEdit->setPlainText(words.join(QLatin1Char('\n')));
    }
    // Read back from the filled fields, not taken from the parameters, so both sides of the later
    // comparison have been cleaned alike. A list with stray blanks in its words does not count as
    // edited right after loading.
    m_shown = fields();
    m_newList = false;
    m_splitColumn->splitsChanged();
    showSplitOfLine();
    showSplitMessages();
}

void ListEditorPage::showLoadedList()
{
    showList(m_loadedName, m_loadedKind, m_loadedWords, m_loadedSplits, m_loadedPronunciations);
}

void ListEditorPage::startNewList()
{
    // False when the user cancels or the save fails; the edits then stay as they are.
    if (!settleEdits(this)) {
        return;
    }
    showNewList(QString(), QStringList());
    m_nameEdit->setFocus();
}

// Leaves the m_loaded members alone, so Discard goes back from an unsaved new list to the list
// that was loaded before it.
void ListEditorPage::showNewList(const QString &name, const QStringList &words)
{
    // Unsaved as soon as it holds anything a save would keep.
    m_shownSplits.clear();
    m_splitChanges.clear();
    m_shownPronunciations.clear();
    m_pronunciationChanges.clear();
    m_splitRefusal = Wording();
    m_nameEdit->clear();
    m_kindEdit->clear();
    m_wordsEdit->clear();
    // Taken while everything is still empty and before the name and words go in. With three
    // imported words m_shown holds none and fields() gives three, so the list counts as unsaved;
    // an untouched empty one does not. Moving this line down would let imported words be lost
    // without a question.
    m_shown = fields();
    // Makes save() add a list instead of saving over the current one, and lets addWords() work
    // before there is a name.
    m_newList = true;
    m_nameEdit->setText(name);
    if (!words.isEmpty()) {
        m_wordsEdit->setPlainText(words.join(QLatin1Char('\n')));
    }
    m_splitColumn->splitsChanged();
    showSplitOfLine();
    showSplitMessages();
}

// The content in the form a save would keep, as the base for telling whether anything was edited.
// A difference that cleaning removes is no edit.
ListEditorPage::Fields ListEditorPage::fields() const
{
    Fields shown{ListSaver::cleaned(m_nameEdit->text()),
                 ListSaver::cleaned(m_kindEdit->text()),
                 ListSaver::keptWords(ListSaver::lines(memoText(m_wordsEdit))),
                 {},
                 {}};
    // Only words now in the memo are looked up, so a split changed for a word that was deleted
    // afterwards does not by itself count as an unsaved edit.
    for (const QString &word : std::as_const(shown.words)) {
        if (const QString split = ownSplitOf(word); !split.isEmpty()) {
            shown.splits.insert(word, split);
        }
        if (const QString said = ownPronunciationOf(word); !said.isEmpty()) {
            shown.pronunciations.insert(word, said);
        }
    }
    return shown;
}

QString ListEditorPage::ownSplitOf(const QString &word) const
{
    const auto changed = m_splitChanges.constFind(word);
    // A change wins even when it is empty: the word then has no own split, although m_shownSplits
    // may still hold one. Testing the value for emptiness instead would bring the old split back.
    return changed != m_splitChanges.cend() ? *changed : m_shownSplits.value(word);
}

QString ListEditorPage::ownPronunciationOf(const QString &word) const
{
    const auto changed = m_pronunciationChanges.constFind(word);
    // The same rule as for splits: an empty change takes the loaded pronunciation away.
    return changed != m_pronunciationChanges.cend() ? *changed : m_shownPronunciations.value(word);
}

QHash<QString, QString> ListEditorPage::splitChangesToSave() const
{
    // An empty value in the result tells the library that the word's own split was taken back.
    return changedFrom(m_splitChanges, m_shownSplits);
}

QHash<QString, QString> ListEditorPage::pronunciationChangesToSave() const
{
    return changedFrom(m_pronunciationChanges, m_shownPronunciations);
}

WordSplit ListEditorPage::splitOf(const QString &word)
{
    if (!m_readingAids) {
        return WordSplit();
    }
    const QString own = ownSplitOf(word);
    // The own split is part of the key, so a changed split gets a new entry and nothing has to be
    // removed. The separator keeps pairs apart: without it "ab" with "c" and "a" with "bc" would
    // both be "abc".
    const QString key = word + QChar(0x1F) + own;
    auto split = m_splitCache.find(key);
    if (split == m_splitCache.end()) {
        split = m_splitCache.insert(key, m_readingAids->split(word, own));
        // The first split reads the reading aids' files: what they could not read is told once
        // the column has been drawn.
        if (!m_readingProblemsAsked) {
            m_readingProblemsAsked = true;
            // Queued, because this can run while the column is asking for its splits; showing a
            // label at that moment would change the layout under it.
            QMetaObject::invokeMethod(this, &ListEditorPage::showReadingProblems, Qt::QueuedConnection);
        }
    }
    return *split;
}

// Brings the fields under the memo in line with the cursor's line. It sets m_lineWord and
// m_splitWord, the words that applyPronunciation() and applySplit() write to, so it has to run
// after each change of line, list or split.
void ListEditorPage::showSplitOfLine()
{
    // Nothing is split before the page is on screen: the fields wait, empty, for its showing.
    m_lineWord = isVisible() ? ListSaver::cleaned(m_wordsEdit->textCursor().block().text()) : QString();
    const QString said = m_lineWord.isEmpty() ? QString() : ownPronunciationOf(m_lineWord);
    // setText() moves the cursor to the end and drops the undo history, so a field that already
    // shows the right text is left alone.
    if (m_pronunciationEdit->text() != said) {
        m_pronunciationEdit->setText(said);
    }
    m_pronunciationEdit->setEnabled(!m_lineWord.isEmpty());
    m_speakWordButton->setEnabled(!m_lineWord.isEmpty());

    // Without reading aids there is no word to split, and the split field stays empty and disabled
    // while the pronunciation field goes on working.
    const QString word = m_readingAids ? m_lineWord : QString();
    m_splitWord = word;
    const QString own = word.isEmpty() ? QString() : ownSplitOf(word);
    // Nothing without a word, otherwise the own split, otherwise the computed one. The text is
    // remembered so that applySplit() can tell whether the user changed it.
    m_splitFieldText = word.isEmpty() ? QString() : own.isEmpty() ? splitOf(word).written() : own;
    if (m_splitEdit->text() != m_splitFieldText) {
        m_splitEdit->setText(m_splitFieldText);
    }
    m_splitEdit->setEnabled(!word.isEmpty());
    m_computedSplitButton->setEnabled(!own.isEmpty());
}

void ListEditorPage::applyPronunciation()
{
    if (m_lineWord.isEmpty()) {
        return;
    }
    QString said = ListSaver::cleaned(m_pronunciationEdit->text());
    // The word itself written there is said as the word is: no pronunciation of its own.
    if (said == m_lineWord) {
        said.clear();
    }
    // A null and an empty string compare equal, so leaving an empty field of a word without a
    // pronunciation records nothing.
    if (said != ownPronunciationOf(m_lineWord)) {
        m_pronunciationChanges.insert(m_lineWord, said);
    }
    // Puts the cleaned text back in the field, or empties it when the word itself was written
    // there.
    showSplitOfLine();
}

void ListEditorPage::applySplit()
{
    const QString written = m_splitEdit->text();
    // Leaving the field untouched must change nothing: without the last test, a computed split
    // that was only looked at would be stored as the user's own.
    if (m_splitWord.isEmpty() || !m_readingAids || written == m_splitFieldText) {
        return;
    }
    const std::optional<QString> own = m_readingAids->ownSplit(m_splitWord, written);
    showReadingProblems();
    if (!own) {
        // No value means the text was refused. It stays in the field for correction, and
        // m_splitFieldText keeps its old value, so the next call judges the text again.
        m_splitRefusal = Wording(Text::SplitRefused, {written.trimmed(), m_splitWord});
        showSplitMessages();
        return;
    }
    setOwnSplit(m_splitWord, *own);
}

// The change is stored before the column and the fields are refreshed, since both read it back
// through ownSplitOf(). word can be a reference to m_splitWord, which showSplitOfLine() assigns
// anew, so it must not be used after that call.
void ListEditorPage::setOwnSplit(const QString &word, const QString &split)
{
    m_splitChanges.insert(word, split);
    m_splitRefusal = Wording();
    showSplitMessages();
    m_splitColumn->splitsChanged();
    showSplitOfLine();
}

// The problem stays until the next call; an empty Wording takes it off the page. While a split is
// refused it waits behind that message.
void ListEditorPage::tellSpeechProblem(const Wording &problem)
{
    m_speechProblem = problem;
    showSplitMessages();
}

void ListEditorPage::showSplitMessages()
{
    // One line: a refused split is about the text in the field, and comes first.
    const Wording &message = m_splitRefusal.isEmpty() ? m_speechProblem : m_splitRefusal;
    m_splitMessage->setText(message.isEmpty() ? QString() : message.toString(m_texts));
    m_splitMessage->setVisible(!message.isEmpty());
    QStringList problems;
    for (const Wording &problem : std::as_const(m_readingProblems)) {
        problems.append(problem.toString(m_texts));
    }
    m_readingProblemsLabel->setText(problems.join(QLatin1Char('\n')));
    m_readingProblemsLabel->setVisible(!problems.isEmpty());
}

void ListEditorPage::showReadingProblems()
{
    // A queued call can arrive after the reading aids have been taken away.
    if (!m_readingAids) {
        return;
    }
    const QList<Wording> problems = m_readingAids->takeProblems();
    if (!problems.isEmpty()) {
        // New problems join the ones already told, which stay on the page.
        m_readingProblems += problems;
        showSplitMessages();
    }
}

void ListEditorPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // isVisible() is true by now, so the word that was held back while the page was hidden gets
    // its fields.
    showSplitOfLine();
}

bool ListEditorPage::hasUnsavedEdits() const
{
    return !(fields() == m_shown);
}

// True means the content may be replaced: nothing was unsaved, or it was saved or discarded. On
// false the caller has to stop.
bool ListEditorPage::settleEdits(QWidget *parent)
{
    return settle(parent, false);
}

bool ListEditorPage::settleEditsBeforeClosing(QWidget *parent)
{
    // Asks as well when the library itself still has changes to write, even if the page has no
    // edits.
    return settle(parent, true);
}

bool ListEditorPage::settle(QWidget *parent, bool unwrittenToo)
{
    // A split or pronunciation written in its field and not yet taken counts as written.
    applySplit();
    // Both fields are taken before the test below, which would otherwise miss text still being
    // typed.
    applyPronunciation();
    if (!hasUnsavedEdits() && !(unwrittenToo && m_library.hasUnwrittenChanges())) {
        return true;
    }
    QString name = ListSaver::cleaned(m_nameEdit->text());
    // A list without a name is asked about under the text for a new list.
    if (name.isEmpty()) {
        name = m_texts.text(Text::NewList);
    }
    const QString question = Wording(Text::UnsavedChanges, {name}).toString(m_texts);
    switch (Messages::askToSave(parent, question, m_texts.text(Text::Save), m_texts.text(Text::Discard),
                                m_texts.text(Text::Cancel))) {
    case Messages::SaveAnswer::Save:
        // A failed save counts as not settled, so the edits are not replaced or closed away.
        return save();
    case Messages::SaveAnswer::Discard:
        // Puts the page back on the loaded list, also when the edits were those of a new one.
        showLoadedList();
        return true;
    case Messages::SaveAnswer::Cancel:
        break;
    }
    return false;
}

void ListEditorPage::showLineCount()
{
    QString words = m_texts.text(Text::Words);
    if (m_lineCountShown) {
        // Counts what ListSaver::lines() gives, not the words keptWords() picks from it. Twelve
        // lines add "(12):" to the label's text.
        const qsizetype count = ListSaver::lines(memoText(m_wordsEdit)).size();
        words += QLatin1Char('(') + QString::number(count) + QStringLiteral("):");
    }
    // With their Alt shortcuts, which the line count must not move to another letter.
    Mnemonics::setTexts({
        {m_nameLabel, m_texts.text(Text::List)},
        {m_kindLabel, m_texts.text(Text::Kind)},
        {m_lineCountLabel, words},
        {m_saveButton, m_texts.text(Text::Save)},
        {m_newListButton, m_texts.text(Text::NewList)},
        {m_importButton, m_texts.text(Text::Import)},
        {m_exportButton, m_texts.text(Text::Export)},
        {m_splitLabel, m_texts.text(Text::SplitLabel)},
        {m_computedSplitButton, m_texts.text(Text::ComputedSplit)},
        {m_pronunciationLabel, m_texts.text(Text::PronunciationLabel)},
    });
    m_speakWordButton->setToolTip(m_texts.text(Text::SayListWord));
    m_speakWordButton->setAccessibleName(m_texts.text(Text::SayListWord));
    m_finderButton->setToolTip(m_texts.text(Text::FinderTab));
    m_finderButton->setAccessibleName(m_texts.text(Text::FinderTab));
}

void ListEditorPage::setFinder(std::function<QWidget *()> make)
{
    // Only stored here; the finder is built by finder() when it is first wanted, so a page that
    // never shows it never pays for it.
    m_makeFinder = std::move(make);
    m_finderButton->setEnabled(true);
}

QWidget *ListEditorPage::finder()
{
    // Runs once. Without a maker the result is null, which callers have to expect.
    if (!m_finder && m_makeFinder) {
        // In a scroll area of its own: beside the list, on a small screen or at a large scale
        // factor, the finder scrolls rather than making the window larger than the screen.
        QWidget *const finder = m_makeFinder();
        m_finder = new QScrollArea(this);
        m_finder->setObjectName(QStringLiteral("finderScroll"));
        m_finder->setFrameShape(QFrame::NoFrame);
        m_finder->setWidgetResizable(true);
        // The scroll area takes ownership of the finder.
        m_finder->setWidget(finder);
        // The finder and its scroll area are hidden separately, and showFinder() has to show both.
        finder->hide();
        m_finder->hide();
        m_sides->addWidget(m_finder, 1);
    }
    return m_finder ? m_finder->widget() : nullptr;
}

bool ListEditorPage::showsFinder() const
{
    // isHidden() tells whether the finder itself was hidden, not whether it is on screen, so the
    // answer stays true while the whole page is out of sight. isVisible() would give false then.
    return m_finder && !m_finder->isHidden();
}

void ListEditorPage::showFinder(bool shown)
{
    if (shown) {
        finder();
    }
    // There is nothing to show or hide: the button goes back up and finderShown is not sent.
    if (!m_finder) {
        const QSignalBlocker blocker(m_finderButton);
        m_finderButton->setChecked(false);
        return;
    }
    // This runs from the button's toggled signal and can also be called directly. Without the
    // blocker, setChecked() in a direct call would send toggled and run it a second time.
    const QSignalBlocker blocker(m_finderButton);
    m_finderButton->setChecked(shown);
    m_finder->widget()->setVisible(shown);
    m_finder->setVisible(shown);
    emit finderShown(shown);
}

bool ListEditorPage::save()
{
    // Without a level in force the save fails, and the failure is shown. A split written in the
    // field and not yet taken is saved too, and so is a pronunciation.
    applySplit();
    applyPronunciation();
    const QStringList lines = ListSaver::lines(memoText(m_wordsEdit));
    // Collected after the two calls above, which may still add a change.
    const QHash<QString, QString> splits = splitChangesToSave();
    const QHash<QString, QString> said = pronunciationChangesToSave();
    // m_newList and m_shown are not touched here; they change only in showList() and
    // showNewList().
    const Outcome saved = m_newList
                              ? m_library.saveNew(m_nameEdit->text(), m_kindEdit->text(), lines, splits, said)
                              : m_library.save(m_nameEdit->text(), m_kindEdit->text(), lines, splits, said);
    return Messages::tell(this, saved, m_texts);
}

void ListEditorPage::importFile(const QString &path)
{
    const Result<QStringList> words = WordTextFile::read(path);
    // The file is read first, so one that cannot be read gives its message without a question
    // about unsaved edits, and the page stays as it was.
    if (Messages::tell(this, words.outcome(), m_texts) && settleEdits(this)) {
        // Only the last extension is cut off: "fruit.v2.csv" becomes a list called "fruit.v2".
        showNewList(QFileInfo(path).completeBaseName(), words.value());
    }
}

bool ListEditorPage::showWordsAsNewList(const QString &name, const QStringList &words)
{
    // False tells the caller that the words were not taken and the page still holds the earlier
    // edits.
    if (!settleEdits(this)) {
        return false;
    }
    showNewList(name, words);
    return true;
}

bool ListEditorPage::addWords(const QStringList &words)
{
    // Refused when there is no list to add to: none started, none loaded under a name, and no name
    // typed.
    if (!m_newList && m_loadedName.isEmpty() && m_nameEdit->text().isEmpty()) {
        return false;
    }
    QStringList lines = ListSaver::keptWords(ListSaver::lines(memoText(m_wordsEdit)));
    for (const QString &word : words) {
        // The comparison is exact, capitals included. As lines grows along the way, a word given
        // twice is added once: "a" and "b" with "b", "c" and "c" added become "a", "b" and "c".
        if (!lines.contains(word)) {
            lines.append(word);
        }
    }
    // Replaces the whole text, which also drops the memo's undo history. m_shown stays as it was,
    // so the added words count as unsaved.
    m_wordsEdit->setPlainText(lines.join(QLatin1Char('\n')));
    return true;
}

void ListEditorPage::exportFile(const QString &path)
{
    // Writes the memo as it stands, unsaved edits included, and only its lines: splits and
    // pronunciations do not go into the file. The confirmation follows only when the writing
    // succeeded.
    if (Messages::tell(this, WordTextFile::write(ListSaver::lines(memoText(m_wordsEdit)), path), m_texts)) {
        Messages::information(this,
                              Wording(Text::Exported, {QDir::toNativeSeparators(path)}).toString(m_texts));
    }
}

QString ListEditorPage::dialogFolder() const
{
    const QString &folder = m_settings.listFolder();
    // The remembered folder may be gone, for instance on a USB stick that was taken out. The home
    // folder then serves for this time, and the setting is kept.
    if (!folder.isEmpty() && QFileInfo(folder).isDir()) {
        return folder;
    }
    return QDir::homePath();
}

void ListEditorPage::onImportClicked()
{
    const QString filter = m_texts.text(Text::WordListFiles) + QStringLiteral(" (*.txt *.csv *.tsv);;") +
                           m_texts.text(Text::AllFiles) + QStringLiteral(" (*)");
    const QString path =
        QFileDialog::getOpenFileName(this, m_texts.text(Text::ImportTitle), dialogFolder(), filter);
    // An empty path means the dialog was cancelled.
    if (!path.isEmpty()) {
        // Remembered before the file is read, so a second try after a failed import opens in the
        // same folder.
        m_settings.setListFolder(QFileInfo(path).absolutePath());
        importFile(path);
    }
}

void ListEditorPage::onExportClicked()
{
    const QString filter = m_texts.text(Text::TextFiles) + QStringLiteral(" (*.txt);;") +
                           m_texts.text(Text::AllFiles) + QStringLiteral(" (*)");
    // The name comes from the field as typed, so fileNameFor() has to make it fit for a file
    // first.
    const QString suggested =
        QDir(dialogFolder()).filePath(fileNameFor(m_nameEdit->text(), m_texts.text(Text::WordFormCaption)));
    const QString path =
        QFileDialog::getSaveFileName(this, m_texts.text(Text::ExportTitle), suggested, filter);
    if (!path.isEmpty()) {
        m_settings.setListFolder(QFileInfo(path).absolutePath());
        exportFile(path);
    }
}

bool ListEditorPage::offerToSplit(const QStringList &words)
{
    // The question names the number of words. Nothing is changed here; the answer goes back to the
    // WordsEdit that asked.
    const QString question = Wording(Text::SplitQuestion, {QString::number(words.size())}).toString(m_texts);
    return Messages::question(this, question, m_texts.text(Text::Split), m_texts.text(Text::PasteAsIs));
}
