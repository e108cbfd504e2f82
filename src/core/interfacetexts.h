// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/resourcefile.h"
#include "core/texts.h"
#include "core/translationtable.h"

#include <QObject>
#include <QStringList>

#include <future>

// The interface texts in force and the resource file they come from: the languages it offers, its
// entries for the translation page, and the save of a translation back into it.
//
// A reading starts from the built-in texts, so a text the file lacks in the chosen language reads
// in Dutch; a missing, unreadable or broken file leaves the built-in texts in force silently.
// An installed program also has the shared resource file it came with: its texts are read before the
// user's, so a text the user's file lacks (a file older than the text) reads from it, in the chosen
// language. Without a file of the user's, the shared file's languages and entries are shown.
class InterfaceTexts : public QObject
{
    Q_OBJECT
public:
    explicit InterfaceTexts(QObject *parent = nullptr);

    // The resource file.
    const QString &path() const { return m_path; }
    void setPath(const QString &path) { m_path = path; }
    // The shared resource file, read under the user's; empty when there is none.
    void setSharedPath(const QString &path) { m_sharedPath = path; }

    // The texts in force.
    const Texts &current() const { return m_current; }
    // The language of the last reading.
    const QString &language() const { return m_language; }

    // The languages of the last reading that found them: their ids and their items, "name (id)",
    // in the file's order.
    const QStringList &languageIds() const { return m_languageIds; }
    const QStringList &languageItems() const { return m_languageItems; }
    // Every language item read since the start, each once (capitals and small letters counting as
    // the same), in the order they were first read: the title panel offers them all.
    const QStringList &offeredItems() const { return m_offeredItems; }
    // The entries of the last reading that found them, in the file's order.
    const QList<ResourceEntry> &entries() const { return m_entries; }

    // Reads the texts of language id from the resource file and puts them in force. Never throws.
    void read(const QString &id);
    // Starts reading the resource files (as set now) on a thread of its own, for the next read(),
    // which then waits for it instead of reading them itself: the start-up builds its windows
    // meanwhile.
    void readAhead();

    // Whether there is a resource file to save a translation into.
    bool canSave() const;
    // Stores the rows into the resource file, cell k under columnIds[k]. Fails, naming the file and
    // the reason, when it cannot be read or written; the texts in force stay as they are.
    Outcome saveTranslation(const QStringList &columnIds, const QList<TranslationRow> &rows) const;

signals:
    // A reading found the resource file's languages (they may be the same as before).
    void languagesRead();
    // A reading ended: the texts in force are new.
    void changed(const Texts &texts);

private:
    // What the files gave: the shared one's reading, then the user's, each when the file is there.
    struct Readings
    {
        QString path;
        QString sharedPath;
        bool sharedThere = false; // the shared file is there (it may be the user's)
        bool shared = false;
        ResourceReading sharedReading;
        bool own = false;
        ResourceReading ownReading;
    };
    static Readings readFiles(const QString &path, const QString &sharedPath);

    QString m_path;
    QString m_sharedPath;
    Texts m_current;
    QString m_language;
    QStringList m_languageIds;
    QStringList m_languageItems;
    QStringList m_offeredItems;
    QList<ResourceEntry> m_entries;
    std::future<Readings> m_readAhead;
};
