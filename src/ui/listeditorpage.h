#pragma once

#include "core/tresources.h"

#include <QWidget>

class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class WordLibrary;

// The list editor: the name, kind and words of the list loaded last, and the button that saves
// them into the level in force. It shows what the word library loads and hands a save to it.
//
// Its controls, by the names they carry: Panel2 (the fields' panel), Label5 and eLijst (name),
// Label6 and eSoort (kind), Label7 (the memo's line count), btSave and mWords (the words, one a
// line).
class ListEditorPage : public QWidget
{
    Q_OBJECT
public:
    explicit ListEditorPage(WordLibrary &library, QWidget *parent = nullptr);

    // Sets every text the page shows.
    void retranslate(const TResources &texts);
    // Empties the three fields.
    void clear();

private:
    void showList(const QString &name, const QString &kind, const QStringList &words);
    void showLineCount();
    void onSaveClicked();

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
    QPlainTextEdit *m_wordsEdit;
};
