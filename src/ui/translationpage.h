// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

class InterfaceTexts;
class ListBox;
class QItemSelection;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The translation page: the resource file's entries in a table, a column per language, and two
// fields to translate the selected entry into the language chosen in the list of languages. Its own
// texts are English in every language: it is for the translator, who reads the source language.
//
// Its controls, by the names they carry: Label18 (the notice), Label13 and lbLanguages (the
// languages), Label17 (the hint), btSaveResources, Label14 and LV (the entries), Label15 and
// eSource (the source text), Label16 and eTarget (the translation).
class TranslationPage : public QWidget
{
    Q_OBJECT
public:
    explicit TranslationPage(InterfaceTexts &texts, QWidget *parent = nullptr);

    // Fills the table from the resource file's entries as last read. Changes that were not saved
    // are thrown away.
    void loadRows();

signals:
    // A translation was saved into the resource file.
    void saved();

private:
    void showLanguages();
    void showColumns();
    void onLanguageClicked();
    void onSelectionChanged(const QItemSelection &selected, const QItemSelection &deselected);
    void showRow(const QTreeWidgetItem *row);
    void onTranslationEdited();
    void onSaveClicked();
    QStringList columnIds() const;
    QTreeWidgetItem *selectedRow() const;

    InterfaceTexts &m_texts;

    QLabel *m_noticeLabel;
    QLabel *m_languagesLabel;
    ListBox *m_languageList;
    QLabel *m_hintLabel;
    QPushButton *m_saveButton;
    QLabel *m_entriesLabel;
    QTreeWidget *m_entries;
    QLabel *m_sourceLabel;
    QLineEdit *m_sourceEdit;
    QLabel *m_translationLabel;
    QLineEdit *m_translationEdit;
};
