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

    // Replaces the memo's text with the words of the text file at path, as one step the user can
    // undo. Only the memo changes, and nothing is saved. A file that cannot be imported is told,
    // naming it and why, and the memo stays as it was.
    void importFile(const QString &path);
    // Writes the memo's words into the text file at path, one a line. A failure is told, naming the
    // file and the reason.
    void exportFile(const QString &path);

private:
    void showList(const QString &name, const QString &kind, const QStringList &words);
    void showLineCount();
    void onSaveClicked();
    void onImportClicked();
    void onExportClicked();
    bool offerToSplit(const QStringList &words);

    WordLibrary &m_library;
    TResources m_texts;
    // The line count shows once the memo changed; until then the label holds its text alone.
    bool m_lineCountShown = false;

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
