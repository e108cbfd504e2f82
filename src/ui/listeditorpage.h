#pragma once

#include "core/tresources.h"

#include <QWidget>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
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
// Its controls, by the names they carry: Panel2 (the fields' panel), Label5 and eLijst (name),
// Label6 and eSoort (kind), Label7 (the memo's line count), btSave, btImport and btExport, and
// mWords (the words, one a line).
class ListEditorPage : public QWidget
{
    Q_OBJECT
public:
    explicit ListEditorPage(WordLibrary &library, QWidget *parent = nullptr);

    // Sets every text the page shows.
    void retranslate(const TResources &texts);
    // Empties the three fields.
    void clear();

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

    // Replaces the memo's text with the words of the text file at path, as one step the user can
    // undo, once unsaved edits are settled. Only the memo changes, and nothing is saved. A file
    // that cannot be imported is told, naming it and why, and the memo stays as it was.
    void importFile(const QString &path);
    // Writes the memo's words into the text file at path, one a line. A failure is told, naming the
    // file and the reason.
    void exportFile(const QString &path);

private:
    // The fields as a save writes them.
    struct Fields
    {
        QString name;
        QString kind;
        QStringList words;
        bool operator==(const Fields &other) const
        {
            return name == other.name && kind == other.kind && words == other.words;
        }
    };
    Fields fields() const;
    bool settle(QWidget *parent, bool unwrittenToo);
    void showList(const QString &name, const QString &kind, const QStringList &words);
    void showLineCount();
    void onImportClicked();
    void onExportClicked();
    bool offerToSplit(const QStringList &words);

    WordLibrary &m_library;
    TResources m_texts;
    // The line count shows once the memo changed; until then the label holds its text alone.
    bool m_lineCountShown = false;
    // The list the library loaded last, as it loaded it, which Discard puts back.
    QString m_loadedName;
    QString m_loadedKind;
    QStringList m_loadedWords;
    // What the fields showed when they were last filled, as a save writes it.
    Fields m_shown;

    QFrame *m_fields;
    QLabel *m_nameLabel;
    QLabel *m_kindLabel;
    QLabel *m_lineCountLabel;
    QLineEdit *m_nameEdit;
    QLineEdit *m_kindEdit;
    QPushButton *m_saveButton;
    QPushButton *m_importButton;
    QPushButton *m_exportButton;
    WordsEdit *m_wordsEdit;
};
