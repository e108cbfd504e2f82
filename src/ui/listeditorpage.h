// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/texts.h"
#include "core/wording.h"
#include "core/wordsplit.h"

#include <QHash>
#include <QList>
#include <QWidget>

#include <functional>

class DisplaySettings;
class QFrame;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QToolButton;
class ReadingAids;
class SplitColumn;
class WordLibrary;
class WordsEdit;

// The list editor: the name, kind and words of the list loaded last, and the button that saves
// them into the level in force. It shows what the word library loads and hands a save to it. Its
// memo can be filled from a text file and written into one; neither changes the word data file.
//
// Edits are never thrown away unasked: whatever replaces the fields or acts on the list in force
// (another list or level, a training, closing the program) settles them first, asking whether to
// save them.
//
// A new list, begun with the New list button or by an import, saves as a new list of the level in
// force: never into a list that is there (WordLibrary::saveNew).
//
// Beside the words, line by line, the split column shows each word as a child reads it (its
// syllables and sound groups, worked out by the reading aids, a teacher's own split winning), and
// under the memo the split field holds the split of the word on the cursor's line: the teacher
// writes one there ("ka-mer", "m|aa|n"), or takes the word back to its computed split. A changed
// split is an edit as a changed word is; a save stores it on the word ("splitsing"). Nothing is
// split before the page is on screen. What the reading aids could not read is told once, in a line
// under the field.
//
// Beside the split field, the pronunciation field holds how the voice is to say the word on the
// cursor's line ("uitspraak", such as "kahm" for kam), empty for the word itself; the speaker button
// after it says what the field holds, else the word. A changed pronunciation is an edit as a changed
// split is; a save stores it on the word.
//
// Its controls, by the names they carry: Panel2 (the fields' panel), Label5 and eLijst (name),
// Label6 and eSoort (kind), Label7 (the memo's line count), btSave, newListButton, btImport and
// btExport, finderButton (shows the word finder beside the editor), mWords (the words, one a
// line), splitColumn (beside it), splitLabel and splitEdit (the split of the cursor's word),
// computedSplitButton, pronunciationLabel and pronunciationEdit (how the cursor's word is said),
// speakWordButton, splitMessage (why a split was refused) and readingProblems (what the reading
// aids could not read).
class ListEditorPage : public QWidget
{
    Q_OBJECT
public:
    // The settings keep the folder where its file dialogs open.
    ListEditorPage(const Texts &texts, WordLibrary &library, DisplaySettings &settings,
                   QWidget *parent = nullptr);

    // Sets every text the page shows.
    void retranslate();
    // Empties the three fields.
    void clear();
    // The splitter of the words; until it is given, the column and the split field show nothing.
    void setReadingAids(ReadingAids *aids);
    // Why the speaker button's word cannot be said (no voice, or none for the words' language),
    // shown in the line under the split; empty when it can be.
    void tellSpeechProblem(const Wording &problem);

    // Empties the fields for a new list, once unsaved edits are settled; the list in force stays
    // what a training trains.
    void startNewList();
    // Whether the fields are a new list, not yet saved.
    bool showsNewList() const { return m_newList; }
    // Shows the list the library loaded last again, as it loaded it.
    void showLoadedList();

    // Whether the fields hold edits a save would keep: what a save would write of them differs from
    // the list they showed when the library last filled them.
    bool hasUnsavedEdits() const;
    // Settles unsaved edits before something replaces the fields or acts on the list in force: a
    // question over parent, naming the list, whether to save them. Save saves as the save button
    // does and answers whether the save succeeded; Discard puts back the list as loaded and answers
    // true; Cancel answers false and changes nothing. Without unsaved edits it asks nothing.
    bool settleEdits(QWidget *parent);
    // The same before the program closes, which asks also when a save that could not be written
    // left the change in the word library alone.
    bool settleEditsBeforeClosing(QWidget *parent);
    // Saves the fields as the save button does: whether the save succeeded. A failure is shown.
    bool save();

    // Shows the words of the text file at path as a new list named after the file (its name
    // without the last suffix; the kind empty), once unsaved edits are settled. Nothing is saved.
    // A file that cannot be imported is told, naming it and why, and the fields stay as they were.
    void importFile(const QString &path);
    // Shows `words` as a new list named `name`, once unsaved edits are settled; nothing is saved: the
    // teacher saves it with the page's own save. Whether the fields show them.
    bool showWordsAsNewList(const QString &name, const QStringList &words);
    // Adds `words` that the fields do not hold yet at the end of the words shown, unsaved; the
    // teacher saves them with the page's own save. False when no list is shown to add them to.
    bool addWords(const QStringList &words);
    // The word finder's page, shown beside the editor while finderButton is down; made by `make`
    // when it is first shown.
    void setFinder(std::function<QWidget *()> make);
    // The word finder's page, made now if it was not; hidden until shown.
    QWidget *finder();
    bool showsFinder() const;
    void showFinder(bool shown);

signals:
    // The word finder came into view or went.
    void finderShown(bool shown);
    // The speaker button beside the pronunciation field asks the voice to say the word on the
    // cursor's line: `text` is how it is to be said (what the field holds, taken or not, else the
    // word).
    void sayRequested(const QString &text);

public:
    // Writes the memo's words into the text file at path, one a line, and tells where. A failure is
    // told, naming the file and the reason.
    void exportFile(const QString &path);

protected:
    void showEvent(QShowEvent *event) override;

private:
    // The fields as a save writes them.
    struct Fields
    {
        QString name;
        QString kind;
        QStringList words;
        QHash<QString, QString> splits;         // the teacher's splits of the words
        QHash<QString, QString> pronunciations; // how the words are to be said
        bool operator==(const Fields &other) const
        {
            return name == other.name && kind == other.kind && words == other.words &&
                   splits == other.splits && pronunciations == other.pronunciations;
        }
    };
    Fields fields() const;
    void showNewList(const QString &name, const QStringList &words);
    bool settle(QWidget *parent, bool unwrittenToo);
    void showList(const QString &name, const QString &kind, const QStringList &words,
                  const QHash<QString, QString> &splits, const QHash<QString, QString> &pronunciations);
    // The teacher's split of a word as the fields hold it; empty for the computed one.
    QString ownSplitOf(const QString &word) const;
    // The split of a word, the teacher's winning, worked out once for each word and split.
    WordSplit splitOf(const QString &word);
    // The teacher's pronunciation of a word as the fields hold it; empty for the word itself.
    QString ownPronunciationOf(const QString &word) const;
    // The splits and pronunciations changed since the fields were filled, for a save.
    QHash<QString, QString> splitChangesToSave() const;
    QHash<QString, QString> pronunciationChangesToSave() const;
    void showSplitOfLine();
    // Takes the split field's text for the word it shows, or refuses it with a message.
    void applySplit();
    void setOwnSplit(const QString &word, const QString &split);
    // Takes the pronunciation field's text for the word it shows.
    void applyPronunciation();
    void showSplitMessages();
    void showReadingProblems();
    void showLineCount();
    // Where the file dialogs open: the folder used last, while it exists, else the home folder.
    QString dialogFolder() const;
    void onImportClicked();
    void onExportClicked();
    bool offerToSplit(const QStringList &words);

    const Texts &m_texts;
    WordLibrary &m_library;
    DisplaySettings &m_settings;
    // The line count shows once the memo changed; until then the label holds its text alone.
    bool m_lineCountShown = false;
    // The list the library loaded last, as it loaded it, which Discard puts back.
    QString m_loadedName;
    QString m_loadedKind;
    QStringList m_loadedWords;
    // What the fields showed when they were last filled, as a save writes it.
    Fields m_shown;
    bool m_newList = false;

    ReadingAids *m_readingAids = nullptr;
    // The teacher's splits of the list loaded last, by the word as a save writes it, which Discard
    // puts back; those the fields were filled with (none for a new list); and the splits the
    // teacher changed since, an empty one for the computed split.
    QHash<QString, QString> m_loadedSplits;
    QHash<QString, QString> m_shownSplits;
    QHash<QString, QString> m_splitChanges;
    // The splits worked out, by the word and the teacher's split of it: typing in a list of a
    // thousand words splits only the line typed in.
    QHash<QString, WordSplit> m_splitCache;
    // The pronunciations of the list loaded last, those the fields were filled with and those the
    // teacher changed since, as the splits are kept.
    QHash<QString, QString> m_loadedPronunciations;
    QHash<QString, QString> m_shownPronunciations;
    QHash<QString, QString> m_pronunciationChanges;
    QString m_lineWord;       // the word on the cursor's line, while the page is on screen
    QString m_splitWord;      // the word whose split the field shows
    QString m_splitFieldText; // what the field showed for it
    Wording m_splitRefusal;
    Wording m_speechProblem;
    QList<Wording> m_readingProblems;
    bool m_readingProblemsAsked = false;

    QFrame *m_fields;
    QLabel *m_nameLabel;
    QLabel *m_kindLabel;
    QLabel *m_lineCountLabel;
    QLineEdit *m_nameEdit;
    QLineEdit *m_kindEdit;
    QPushButton *m_saveButton;
    QPushButton *m_newListButton;
    QPushButton *m_importButton;
    QPushButton *m_exportButton;
    QToolButton *m_finderButton;
    QScrollArea *m_finder = nullptr; // holds the word finder, made when first shown
    std::function<QWidget *()> m_makeFinder;
    QHBoxLayout *m_sides;
    WordsEdit *m_wordsEdit;
    SplitColumn *m_splitColumn;
    QLabel *m_splitLabel;
    QLineEdit *m_splitEdit;
    QPushButton *m_computedSplitButton;
    QLabel *m_pronunciationLabel;
    QLineEdit *m_pronunciationEdit;
    QToolButton *m_speakWordButton;
    QLabel *m_splitMessage;
    QLabel *m_readingProblemsLabel;
};
