// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A teacher's steps through the word library, written one a line, and what the word file holds
// after each of them: the bytes of the file, headed by a line that says how the step went. The
// word file tests compare these records with ones kept beside them.
//
// A step's message is recorded in the built-in texts. Steps:
//   level N                    choose the level of entry N
//   list N                     choose the list of entry N
//   save NAME|KIND|WORDS|SPLITS|SAID   save the fields into the list (WORDS a,b,c; SPLITS and SAID
//                              word=value;word=value, an empty value for the computed one)
//   new NAME|KIND|WORDS|SPLITS|SAID    the same as a new list
//   taught GROUPS              keep the taught sound groups on the level in force
//   block / unblock            saves fail (the file's folder cannot be made) / write again
//   release                    keep only the level in force in memory, where the library can

#include "core/texts.h"
#include "core/wordlibrary.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

namespace WordFileSteps {

inline QHash<QString, QString> changes(const QString &field)
{
    QHash<QString, QString> result;
    for (const QString &pair : field.split(u';', Qt::SkipEmptyParts)) {
        const qsizetype equals = pair.indexOf(u'=');
        result.insert(pair.left(equals), pair.mid(equals + 1));
    }
    return result;
}

// Opens the file at path in the library, runs steps over it, and records the file after each.
// `blocked` is a path whose folder cannot be made; `release` keeps only the level in force.
inline QByteArray run(WordLibrary &library, const QStringList &steps, const QString &path,
                      const QString &blocked, const std::function<void()> &release)
{
    Texts texts;
    TextTable::setDefaults(texts);
    const Outcome opened = library.open(path);
    QByteArray record =
        QByteArray("=== open") + (opened.failed() ? " | failed" : " | done") +
        (opened.message().isEmpty() ? QByteArray() : " | " + opened.message().toString(texts).toUtf8()) +
        "\n";
    for (const QString &step : steps) {
        const qsizetype blank = step.indexOf(u' ');
        const QString verb = blank < 0 ? step : step.left(blank);
        const QString rest = blank < 0 ? QString() : step.mid(blank + 1);
        Outcome outcome;
        if (verb == QLatin1String("level")) {
            outcome = library.chooseLevel(rest.toInt());
        } else if (verb == QLatin1String("list")) {
            outcome = library.chooseList(rest.toInt());
        } else if (verb == QLatin1String("save") || verb == QLatin1String("new")) {
            const QStringList fields = rest.split(u'|');
            const QStringList words = fields.value(2).split(u',', Qt::SkipEmptyParts);
            const auto splits = changes(fields.value(3));
            const auto said = changes(fields.value(4));
            outcome = verb == QLatin1String("save")
                          ? library.save(fields.value(0), fields.value(1), words, splits, said)
                          : library.saveNew(fields.value(0), fields.value(1), words, splits, said);
        } else if (verb == QLatin1String("taught")) {
            outcome = library.setLevelTaughtGroups(rest);
        } else if (verb == QLatin1String("block")) {
            library.setPath(blocked);
        } else if (verb == QLatin1String("unblock")) {
            library.setPath(path);
        } else if (verb == QLatin1String("release")) {
            if (release) {
                release();
            }
        } else {
            record += "unknown step " + step.toUtf8() + '\n';
            continue;
        }
        QFile file(path);
        const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
        record += "=== " + step.toUtf8() + (outcome.failed() ? " | failed" : " | done") +
                  (outcome.message().isEmpty() ? QByteArray()
                                               : " | " + outcome.message().toString(texts).toUtf8()) +
                  (library.hasUnwrittenChanges() ? " | unwritten" : "") + " | level " +
                  library.current().levelName().toUtf8() + " | list " +
                  library.current().listName().toUtf8() + " | taught " +
                  library.levelTaughtGroups().toUtf8() + '\n' + bytes;
    }
    // The messages name the walk's own folder.
    return record.replace(QDir::toNativeSeparators(QFileInfo(path).absolutePath()).toUtf8(), "FOLDER");
}

// A file and the steps taken over it; the record of the steps is kept as NAME.steps beside it.
struct Walk
{
    const char *name;
    const char *file;
    QStringList steps;
};

inline QList<Walk> walks()
{
    return {
        // Saves, new lists and taught groups on three levels, going back and forth between them;
        // words whose attributes are removed and come back, on elements of the file and new ones.
        {"switching-levels",
         "rich.xml",
         {"release",
          "save Week 1|mkm|kaam,de & kat,pot,maan,roos|roos=r-oo-s;pot=p-o-t|maan=maaan",
          "level 1",
          "taught ui eu",
          "new Nieuw|mkm|zeep,raam|raam=r-aa-m|zeep=zeeep",
          "save Nieuw|mkm|zeep,raam,vuur||raam=raaam",
          "level 0",
          "list 1",
          "save Dieren|dier|hond,vis,kip||hond=hont",
          "level 2",
          "save Tweeklanken||ei,één & twee,ui|ei=ei|",
          "level 1",
          "save Lange klanken|mkm|boom,roep|boom=b-oo-m|roep=",
          "taught ",
          "level 0",
          "save Leeg|x|eerst||",
          "level 1",
          "save Nieuw|mkm|zeep,raam,been|zeep=z-ee-p|",
          "taught aa",
          "level 2",
          "level 1",
          "taught ee"}},
        // The first saves before the start-up's choice of a level.
        {"whole-document",
         "rich.xml",
         {"save Week 1|mkm|kaam,pot|kaam=|kaam=", "level 2", "save Tweeklanken||ei|ei=e-i|", "level 0",
          "taught oo", "release", "level 1", "list 1", "level 0", "level 1", "list 1",
          "save Lange klanken||boom||", "level 0", "save Week 1|mkm|kaam,pot|kaam=k-aa-m|kaam=kaam",
          "taught ", "level 1", "level 0"}},
        // A change that could not be written goes along with the next save, on another level.
        {"failed-write-then-another-level",
         "rich.xml",
         {"release", "block", "save Week 1|mkm|kaam,pot,nieuw||", "level 1", "unblock",
          "save Lange klanken|mkm|boom,roep,zoet||"}},
        {"failed-writes-on-two-levels",
         "rich.xml",
         {"release", "block", "save Dieren||hond||", "level 2", "taught ij ei", "level 1", "unblock",
          "level 0", "taught oo", "level 2"}},
        // Line breaks of two characters, letters beyond the BMP and levels that share a line.
        {"crlf-and-shared-lines",
         "crlf.xml",
         {"release", "level 1", "save b|k|be,ce|ce=c-e|", "level 3", "level 0", "taught ee", "level 2",
          "new nieuw||x||", "level 3", "save c||cé,dé||dé=dee", "level 1", "level 0", "level 3",
          "save c||cé,dé|dé=d-é|"}},
        // A file in another encoding: written as UTF-8, then read again for another level.
        {"latin-1",
         "latin1.xml",
         {"release", "level 1", "save b||ab,cd|cd=c-d|", "level 0", "save café||caé,thé||", "level 1",
          "save b||ab,cd,ef||ab="}},
        // A level that is not well-formed after one that is: the file does not open.
        {"not-well-formed", "broken.xml", {"level 1"}},
        // Such a file is read whole: saves and a level while the document holds every level.
        {"latin-1-whole",
         "latin1.xml",
         {"save café||caé,thé||", "level 1", "save b||ab||ab=a-b", "release", "level 0", "level 1"}},
    };
}

} // namespace WordFileSteps
