// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// editortyping: typing in the list editor beside its column of splits. Loads a list of N words of
// the Dutch word list (wdutch's /usr/share/dict/dutch; made-up words where it is missing) into the
// real list editor, shows it, and types into the memo as a teacher does: a letter at the end of a
// word in the middle of the list, then another, each a word the column has not split yet, and
// Backspace back to the word, so every second key brings a split already known.
//
//   editortyping [--words 10,100,1000] [--keys 200]
//
// Run it under a real X server (xvfb-run -a ./editortyping) or offscreen
// (./editortyping -platform offscreen). The columns:
//
//   words   the words of the list
//   shown   from showing the page to its first drawing: every word split once and the column's
//           width measured (the first showing also reads the table of sound groups and the patterns)
//   key     one key: the key press and release handled and the memo and its column drawn at once
//           (median, 99th percentile, largest)

#include "benchsupport.h"
#include "core/apppaths.h"
#include "ui/mainwindow.h"
#include "ui/messages.h"
#include "ui/program.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

void settle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Words of the Dutch word list in lower case, of 3 to 14 letters, spread over the whole list.
QStringList dutchWords(int count)
{
    QStringList all;
    QFile dictionary(QStringLiteral("/usr/share/dict/dutch"));
    if (dictionary.open(QIODevice::ReadOnly)) {
        while (!dictionary.atEnd()) {
            const QString word = QString::fromUtf8(dictionary.readLine()).trimmed();
            if (word.size() >= 3 && word.size() <= 14 && word == word.toLower() &&
                !word.contains(QLatin1Char('-')) && !word.contains(QLatin1Char('\''))) {
                all.append(word);
            }
        }
    }
    QStringList words;
    if (all.isEmpty()) {
        std::fprintf(stderr, "editortyping: no /usr/share/dict/dutch (package wdutch); made-up words\n");
        QRandomGenerator random(7);
        const QString letters = QStringLiteral("aeioubdfgklmnprstvz");
        for (int i = 0; i < count; ++i) {
            QString word;
            const int length = 3 + int(random.bounded(9));
            for (int l = 0; l < length; ++l) {
                word += letters.at(int(random.bounded(letters.size())));
            }
            words.append(word);
        }
        return words;
    }
    for (int i = 0; i < count; ++i) {
        words.append(all.at(qsizetype(i) * all.size() / count));
    }
    return words;
}

QByteArray wordFile(const QStringList &words)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<zorbelin><niveau naam=\"Niveau 1\">"
                     "<lijst naam=\"Lijst\">";
    for (const QString &word : words) {
        xml += "<woord>" + word.toHtmlEscaped().toUtf8() + "</woord>";
    }
    return xml + "</lijst></niveau></zorbelin>\n";
}

// A key pressed and let go in `widget`, handled before this returns.
void typeKey(QWidget *widget, int key, const QString &text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(widget, &release);
}

double ms(qint64 ns)
{
    return double(ns) / 1e6;
}

qint64 percentile(QList<qint64> values, double share)
{
    std::sort(values.begin(), values.end());
    return values.at(std::min<qsizetype>(values.size() - 1, qsizetype(share * double(values.size()))));
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QList<int> sizes{10, 100, 1000};
    int keys = 200;
    const QStringList args = QCoreApplication::arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--words")) {
            sizes.clear();
            for (const QString &size : args.at(++i).split(QLatin1Char(','))) {
                sizes.append(size.toInt());
            }
        } else if (args.at(i) == QLatin1String("--keys")) {
            keys = std::max(2, args.at(++i).toInt());
        }
    }
    Messages::setRecorder([](Messages::Kind, const QString &text) {
        std::fprintf(stderr, "editortyping: the program says: %s\n", qPrintable(text));
    });

    std::printf("editortyping: %d keys a list, platform %s, load average %.2f\n", keys,
                qPrintable(QGuiApplication::platformName()), Bench::loadAverage());
    std::printf("%6s %9s %9s %9s %9s\n", "words", "shown", "key", "key", "key");
    std::printf("%6s %9s %9s %9s %9s\n", "", "ms", "p50 ms", "p99 ms", "max ms");
    for (const int size : std::as_const(sizes)) {
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("zorbelin.xml")));
        const QStringList words = dutchWords(std::max(1, size));
        if (!dir.isValid() || !file.open(QIODevice::WriteOnly) || file.write(wordFile(words)) < 0) {
            std::fprintf(stderr, "editortyping: cannot write the word file\n");
            return 1;
        }
        file.close();
        QDir(dir.path()).mkpath(QStringLiteral("appdata"));
        const AppPaths paths = AppPaths::forProgram(dir.filePath(QStringLiteral("zorbelin")),
                                                    dir.filePath(QStringLiteral("appdata")),
                                                    dir.filePath(QStringLiteral("config")));
        Program program(paths);
        QWidget *form = program.mainWindow();
        form->resize(900, 700);
        form->show();
        settle(300); // the deferred start-up
        auto *pages = form->findChild<QTabWidget *>(QStringLiteral("PageControl1"));
        auto *memo = form->findChild<QPlainTextEdit *>(QStringLiteral("mWords"));
        QWidget *column = form->findChild<QWidget *>(QStringLiteral("splitColumn"));
        QWidget *editor = form->findChild<QWidget *>(QStringLiteral("TabSheet2"));
        if (!pages || !memo || !column || !editor) {
            std::fprintf(stderr, "editortyping: the list editor is not there\n");
            return 1;
        }
        pages->setTabVisible(pages->indexOf(editor), true);

        QElapsedTimer timer;
        timer.start();
        pages->setCurrentWidget(editor);
        memo->viewport()->repaint();
        column->repaint();
        const qint64 shown = timer.nsecsElapsed();

        // At the end of a word in the middle of the list, in view.
        QTextCursor cursor(memo->document()->findBlockByNumber(memo->document()->blockCount() / 2));
        cursor.movePosition(QTextCursor::EndOfBlock);
        memo->setTextCursor(cursor);
        memo->centerCursor();
        memo->setFocus();
        settle(50);
        int changes = 0;
        QObject::connect(memo, &QPlainTextEdit::textChanged, memo, [&changes] { ++changes; });
        QList<qint64> times;
        for (int key = 0; key < keys; ++key) {
            const bool letter = key % 2 == 0;
            timer.restart();
            if (letter) {
                const int offset = (key / 2) % 26;
                typeKey(memo, Qt::Key_A + offset, QString(QChar(u'a' + offset)));
            } else {
                typeKey(memo, Qt::Key_Backspace, QString());
            }
            memo->viewport()->repaint();
            column->repaint();
            times.append(timer.nsecsElapsed());
        }
        if (changes != keys) {
            std::fprintf(stderr, "editortyping: %d of %d keys changed the words\n", changes, keys);
            return 1;
        }
        std::printf("%6d %9.2f %9.3f %9.3f %9.3f\n", size, ms(shown), ms(percentile(times, 0.5)),
                    ms(percentile(times, 0.99)), ms(*std::max_element(times.cbegin(), times.cend())));
        std::fflush(stdout);
        // Every letter typed is gone again: closing asks nothing.
        form->close();
    }
    std::printf("load average at the end %.2f\n", Bench::loadAverage());
    return 0;
}
