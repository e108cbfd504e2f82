// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dictionary.h"

#include "syllablesplitter.h"
#include "texts.h"
#include "wordsplit.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QStringDecoder>

#include <algorithm>
#include <atomic>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <thread>

namespace {

// The letters beyond a to z that get a group index of their own; any other letter is rare.
const char16_t *const accentedLetters = u"àáâäãåæçèéêëìíîïñòóôöõøœùúûüýÿß";

// The characters 0x80 to 0x9f of Windows-1252, which Latin-1 leaves to control characters.
const char16_t windows1252[32] = {0x20ac, 0x81,   0x201a, 0x0192, 0x201e, 0x2026, 0x2020, 0x2021,
                                  0x02c6, 0x2030, 0x0160, 0x2039, 0x0152, 0x8d,   0x017d, 0x8f,
                                  0x90,   0x2018, 0x2019, 0x201c, 0x201d, 0x2022, 0x2013, 0x2014,
                                  0x02dc, 0x2122, 0x0161, 0x203a, 0x0153, 0x9d,   0x017e, 0x0178};

// Turns the file's bytes into text and reports the encoding found. A byte order mark for anything
// but UTF-8 decides at once; otherwise UTF-8 is tried, and a decoding error leads to the
// single-byte reading, which accepts all input and so has to come last.
QString decode(const QByteArray &bytes, Dictionary::Encoding *encoding)
{
    const std::optional<QStringConverter::Encoding> marked = QStringConverter::encodingForData(bytes);
    if (marked && *marked != QStringConverter::Utf8) {
        QStringDecoder decoder(*marked);
        *encoding = Dictionary::Encoding::Utf16;
        return decoder(bytes);
    }
    QStringDecoder utf8(QStringConverter::Utf8);
    QString text = utf8(bytes);
    if (!utf8.hasError()) {
        *encoding = Dictionary::Encoding::Utf8;
        return text;
    }
    // Not UTF-8: a file of the older Dutch word lists, in Latin-1 or its Windows extension.
    *encoding = Dictionary::Encoding::Windows1252;
    // One byte becomes one character here, so the size is known beforehand. Byte 0x85 takes entry
    // 5 of the table, 0x2026, while 0xe9 keeps its value and becomes é.
    text.resize(bytes.size());
    QChar *out = text.data();
    for (const char c : bytes) {
        const uchar byte = uchar(c);
        *out++ = byte >= 0x80 && byte < 0xa0 ? QChar(windows1252[byte - 0x80]) : QChar(byte);
    }
    return text;
}

// The flags add up: "'s-Gravenhage" gets Name for its capital and OtherSigns for the apostrophe
// and hyphen. Combining marks are passed over, so an accent stored as a separate character does
// not count as a sign.
quint8 kindOf(QStringView word)
{
    quint8 kind = Dictionary::Plain;
    for (const QChar c : word) {
        if (c.isLetter()) {
            if (c.isUpper() || c.isTitleCase())
                kind |= Dictionary::Name;
        } else if (!c.isMark()) {
            kind |= Dictionary::OtherSigns;
        }
    }
    return kind;
}

// Both the filling of m_slots in read and the search in indexOf use this hash with its fixed seed;
// with different hashes a stored word would not be found.
size_t hashOf(QStringView word)
{
    return qHash(word, size_t(0));
}

} // namespace

// read compares its path with this text to choose the message that names the package to install;
// another spelling of the same path gets the general message.
QString Dictionary::dutchWordList()
{
    return QStringLiteral("/usr/share/dict/dutch");
}

// Gives a part of a split word its index: NoLetter when it is empty or does not start with a
// letter, RareLetter when it is a letter or group without an index. Case is ignored.
int Dictionary::groupIndexOfPart(const QString &part) const
{
    if (part.isEmpty() || !part.at(0).isLetter())
        return NoLetter;
    bool ascii = true;
    for (const QChar c : part)
        ascii = ascii && c.unicode() < 0x80;
    // Composing joins a letter and a separate accent into the single character that the index
    // holds. Plain ASCII has nothing to compose and skips that step.
    const QString form = ascii ? part.toLower() : part.normalized(QString::NormalizationForm_C).toLower();
    return m_groupIndex.value(form, RareLetter);
}

// Unlike groupIndexOfPart, this answers -1 for an unknown group, so that a caller can tell it from
// a rare letter.
int Dictionary::groupIndex(const QString &group) const
{
    const QString form = group.trimmed().normalized(QString::NormalizationForm_C).toLower();
    return m_groupIndex.value(form, -1);
}

// Splits by the sound group table alone, where read splits words through WordSplitter with
// syllables as well. Parts that are not letters stay in the result as NoLetter.
std::vector<quint8> Dictionary::sequenceOf(const QString &word) const
{
    std::vector<quint8> result;
    for (const QString &part : m_table->split(word))
        result.push_back(quint8(groupIndexOfPart(part)));
    return result;
}

// Looks up the exact spelling, capitals included, and gives the word's index or -1. A slot holds
// the index plus one, so that 0 can mean empty; the search ends at the first empty slot.
qsizetype Dictionary::indexOf(QStringView word) const
{
    if (m_slots.empty())
        return -1;
    const size_t mask = m_slots.size() - 1;
    for (size_t slot = hashOf(word) & mask;; slot = (slot + 1) & mask) {
        const quint32 entry = m_slots[slot];
        if (entry == 0)
            return -1;
        if (this->word(entry - 1) == word)
            return entry - 1;
    }
}

qsizetype Dictionary::memoryUsed() const
{
    auto bytes = [](const auto &v) { return qsizetype(v.capacity() * sizeof(v[0])); };
    return m_text.capacity() * 2 + bytes(m_start) + bytes(m_length) + bytes(m_groups) + bytes(m_sequence) +
           bytes(m_vowels) + bytes(m_letterGroups) + bytes(m_syllables) + bytes(m_letters) + bytes(m_kinds) +
           bytes(m_slots);
}

// Reads the list in three stages: decode the file, store each distinct line as a position in
// m_text, then split the words on several threads. Later stages rely on m_text staying unchanged,
// since words are kept as offsets into it.
Result<std::shared_ptr<const Dictionary>> Dictionary::read(const QString &path, const SoundGroupTable &groups,
                                                           const QString &patternFile,
                                                           const std::function<void(int)> &progress)
{
    const QString shown = QDir::toNativeSeparators(path);
    QFile file(path);
    if (!file.exists()) {
        if (path == dutchWordList())
            return Outcome::failure(Wording(Text::WordListMissing, {shown, dutchWordListPackage()}));
        return Outcome::failure(Wording(Text::WordListUnread, {shown, file.errorString()}));
    }
    if (!file.open(QIODevice::ReadOnly))
        return Outcome::failure(Wording(Text::WordListUnread, {shown, file.errorString()}));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return Outcome::failure(Wording(Text::WordListUnread, {shown, file.errorString()}));
    file.close();

    std::shared_ptr<Dictionary> dictionary(new Dictionary);
    Dictionary &d = *dictionary;
    d.m_table = std::make_unique<SoundGroupTable>(groups);
    d.m_text = decode(bytes, &d.m_encoding);

    // The groups with an index of their own: the table's, then the letters.
    d.m_groupNames = groups.groups();
    for (char16_t c = u'a'; c <= u'z'; ++c)
        d.m_groupNames.append(QString(QChar(c)));
    for (const char16_t *c = accentedLetters; *c; ++c)
        d.m_groupNames.append(QString(QChar(*c)));
    // Group indexes must stay below NoLetter, which has its own meaning in a sequence. If the
    // table is so large that letters fall off the end, those letters count as rare.
    d.m_groupNames = d.m_groupNames.mid(0, NoLetter);
    for (int i = 0; i < d.m_groupNames.size(); ++i) {
        // A name that occurs twice, such as a single letter that is also in the table, ends up
        // with its last index.
        d.m_groupIndex.insert(d.m_groupNames.at(i), i);
        if (SoundGroupTable::isVowel(d.m_groupNames.at(i)))
            d.m_vowelGroups.insert(i);
    }

    // The lines, each word once.
    const QStringView text(d.m_text);
    // Newlines plus one is the highest number of words possible, as the last line may lack its
    // newline.
    const qsizetype estimate = std::max<qsizetype>(16, std::count(text.begin(), text.end(), u'\n') + 1);
    size_t slotCount = 16;
    // A power of two lets the mask replace a division, and at least twice the number of lines
    // keeps empty slots, without which the probing here and in indexOf might not end. An estimate
    // of 101 needs 202 and gets 256.
    while (slotCount < size_t(estimate) * 2)
        slotCount *= 2;
    d.m_slots.assign(slotCount, 0);
    d.m_start.reserve(estimate);
    d.m_length.reserve(estimate);
    d.m_kinds.reserve(estimate);
    const size_t slotMask = slotCount - 1;
    for (qsizetype begin = 0; begin < text.size();) {
        qsizetype end = text.indexOf(u'\n', begin);
        if (end < 0)
            end = text.size();
        // Trimming also removes the carriage return of a Windows line ending. The view still
        // points into m_text, so the subtraction below gives the word's offset.
        const QStringView line = text.mid(begin, end - begin).trimmed();
        const qsizetype lineStart = line.data() - text.data();
        begin = end + 1;
        if (line.isEmpty() || line.size() > LongestWord)
            continue;
        size_t slot = hashOf(line) & slotMask;
        bool known = false;
        while (d.m_slots[slot] != 0) {
            if (d.word(d.m_slots[slot] - 1) == line) {
                known = true;
                break;
            }
            slot = (slot + 1) & slotMask;
        }
        if (known) {
            ++d.m_duplicates;
            continue;
        }
        d.m_start.push_back(quint32(lineStart));
        // The length is kept in one byte, so LongestWord may not go above 255.
        d.m_length.push_back(quint8(line.size()));
        d.m_kinds.push_back(kindOf(line));
        // The size after the push is the new word's index plus one, as indexOf expects.
        d.m_slots[slot] = quint32(d.m_start.size());
    }

    // Every word's split, on several threads: each splitter of its own, since libhyphen's
    // dictionary is not documented as safe to share.
    const qsizetype count = d.size();
    // All arrays get their full size before the threads start: a vector that grew while others
    // write to it would move its contents.
    d.m_groups.assign(count, GroupSet());
    // A word's sequence begins at the same offset as its text, so words do not overlap and threads
    // need no lock. This holds as long as a word has no more parts than characters.
    d.m_sequence.assign(size_t(d.m_text.size()), 0);
    d.m_sequenceLength.assign(count, 0);
    d.m_vowels.assign(count, 0);
    d.m_letterGroups.assign(count, 0);
    d.m_syllables.assign(count, 0);
    d.m_letters.assign(count, 0);

    const QStringList tableGroups = groups.groups();
    constexpr qsizetype Block = 1024;
    std::atomic<qsizetype> next{0};
    std::atomic<qsizetype> done{0};
    auto work = [&](bool reporting) {
        const SoundGroupTable table(tableGroups);
        const SyllableSplitter syllables(patternFile);
        const WordSplitter splitter(table, syllables);
        int reported = -1;
        for (;;) {
            // Each thread takes the next free block: 2500 words go out as 0 to 1023, 1024 to 2047
            // and 2048 to 2499. An empty list stops at the test below, before the percentage could
            // divide by zero.
            const qsizetype first = next.fetch_add(Block);
            if (first >= count)
                break;
            const qsizetype last = std::min(count, first + Block);
            for (qsizetype i = first; i < last; ++i) {
                const QString word = d.text(i);
                const WordSplit split = splitter.split(word);
                quint8 *sequence = d.m_sequence.data() + d.m_start[i];
                int length = 0;
                int letterGroups = 0;
                quint64 vowels = 0;
                GroupSet set;
                for (const QStringList &syllable : split.syllables) {
                    for (const QString &part : syllable) {
                        const int index = d.groupIndexOfPart(part);
                        sequence[length++] = quint8(index);
                        if (index == NoLetter)
                            continue;
                        // Signs stay in the sequence but get no place in the set, the vowel bits
                        // or the count of letter groups.
                        set.insert(index);
                        // Bit n tells whether letter group n is a vowel: the parts k, a, t give
                        // the value 2. Groups past the 64th have no bit.
                        if (letterGroups < 64 && d.isVowel(index))
                            vowels |= quint64(1) << letterGroups;
                        ++letterGroups;
                    }
                }
                int letters = 0;
                for (const QChar c : word)
                    letters += c.isLetter() ? 1 : 0;
                if (!set.isEmpty() && (set.low & d.m_vowelGroups.low) == 0 &&
                    (set.high & d.m_vowelGroups.high) == 0)
                    d.m_kinds[i] |= OtherSigns; // no vowel at all: an abbreviation ("kg", "km")
                d.m_groups[i] = set;
                d.m_sequenceLength[i] = quint8(length);
                d.m_vowels[i] = vowels;
                d.m_letterGroups[i] = quint8(std::min(letterGroups, 255));
                d.m_syllables[i] = quint8(std::min<qsizetype>(split.syllables.size(), 255));
                d.m_letters[i] = quint8(letters);
            }
            // fetch_add returns the count before the addition, so this block is added again to get
            // the total over all threads.
            const qsizetype finished = done.fetch_add(last - first) + (last - first);
            // Only the calling thread reports, so progress never runs on a helper, and it is
            // called only when the percentage changes.
            if (reporting && progress) {
                const int percent = int(finished * 100 / count);
                if (percent != reported) {
                    reported = percent;
                    progress(percent);
                }
            }
        }
    };
    // hardware_concurrency may return 0 when the number is unknown; the clamp then leaves one
    // thread.
    const int threads = int(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
    std::vector<std::thread> helpers;
    // Counting starts at 1 because the calling thread works too. A list that fits in one block
    // starts no helpers.
    for (int t = 1; t < threads && count > Block; ++t)
        helpers.emplace_back(work, false);
    work(true);
    // The joins must come before the return: helpers write into the dictionary and use local
    // variables of this function.
    for (std::thread &helper : helpers)
        helper.join();
#ifdef __GLIBC__
    // The splitters' patterns and words were freed in each thread's own arena, which glibc keeps
    // for the process unless asked to give it back.
    malloc_trim(0);
#endif
    // The calling thread may run out of blocks while helpers are still busy, so its last report
    // can be below 100.
    if (progress)
        progress(100);
    return std::shared_ptr<const Dictionary>(std::move(dictionary));
}
