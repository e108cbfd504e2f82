// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "practicelog.h"

#include "core/texts.h"
#include "core/xmlfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>

#include <algorithm>

bool PracticeRecord::operator==(const PracticeRecord &other) const
{
    return when == other.when && learner == other.learner && level == other.level && list == other.list &&
           speed == other.speed && qFuzzyCompare(secondsPerWord + 1, other.secondsPerWord + 1) &&
           shown == other.shown && read == other.read && missed == other.missed &&
           missedWords == other.missedWords && kind == other.kind && readWords == other.readWords;
}

namespace PracticeLog {
namespace {

const QString DateFormat = QStringLiteral("yyyy-MM-dd HH:mm");
// A line has the fields of the header; a line written before the words read well came has one fewer,
// and one written before the kind of training came two fewer.
constexpr int FieldCount = 12;
constexpr int KindFieldCount = 11;
constexpr int OldFieldCount = 10;

// The kinds of training as the log writes them.
struct KindName
{
    PracticeRecord::Kind kind;
    const char *name;
};
constexpr KindName KindNames[] = {
    {PracticeRecord::Kind::List, "lijst"},
    {PracticeRecord::Kind::MissedWords, "gemiste woorden"},
    {PracticeRecord::Kind::MostMissed, "meest gemist"},
};

QString kindName(PracticeRecord::Kind kind)
{
    for (const KindName &entry : KindNames) {
        if (entry.kind == kind) {
            return QString::fromLatin1(entry.name);
        }
    }
    return QString();
}

// A kind that a later program may write and this one does not know reads as a list.
PracticeRecord::Kind kindNamed(const QString &name)
{
    for (const KindName &entry : KindNames) {
        if (name == QLatin1String(entry.name)) {
            return entry.kind;
        }
    }
    return PracticeRecord::Kind::List;
}

// A single empty word: a joined field that is empty means no word at all.
const QString EmptyWordAlone = QStringLiteral("\\");

bool looksLikeAFormula(const QString &field)
{
    if (field.isEmpty()) {
        return false;
    }
    const QChar first = field.front();
    return first == QLatin1Char('=') || first == QLatin1Char('+') || first == QLatin1Char('-') ||
           first == QLatin1Char('@') || first == QLatin1Char('\t') || first == QLatin1Char('\r');
}

QString csvField(const QString &value)
{
    QString field = looksLikeAFormula(value) ? QLatin1Char('\'') + value : value;
    if (field.contains(QLatin1Char(',')) || field.contains(QLatin1Char('"')) ||
        field.contains(QLatin1Char('\n')) || field.contains(QLatin1Char('\r'))) {
        field.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        field = QLatin1Char('"') + field + QLatin1Char('"');
    }
    return field;
}

QString plainValue(const QString &field)
{
    if (field.size() > 1 && field.front() == QLatin1Char('\'') && looksLikeAFormula(field.mid(1))) {
        return field.mid(1);
    }
    return field;
}

QString joinWords(const QStringList &words)
{
    if (words.size() == 1 && words.constFirst().isEmpty()) {
        return EmptyWordAlone;
    }
    QStringList escaped;
    for (QString word : words) {
        word.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
            .replace(QLatin1Char(';'), QStringLiteral("\\;"));
        escaped.append(word);
    }
    return escaped.join(QStringLiteral("; "));
}

QStringList splitWords(const QString &joined)
{
    QStringList words;
    if (joined.isEmpty()) {
        return words;
    }
    if (joined == EmptyWordAlone) {
        return {QString()};
    }
    QString word;
    for (qsizetype i = 0; i < joined.size(); ++i) {
        const QChar c = joined.at(i);
        if (c == QLatin1Char('\\') && i + 1 < joined.size()) {
            word += joined.at(++i);
        } else if (c == QLatin1Char(';')) {
            words.append(word);
            word.clear();
            if (i + 1 < joined.size() && joined.at(i + 1) == QLatin1Char(' ')) {
                ++i;
            }
        } else {
            word += c;
        }
    }
    words.append(word);
    return words;
}

// The most line breaks one quoted field holds. The log's names and words hold one now and then; a
// quote left open by a line cut short must not take the lines after it into its field.
constexpr int MaxBreaksInField = 8;

// The CSV row that begins at `from`: its fields split at commas outside quotes, up to a line break
// outside quotes or the end of the text. Returns where the next row begins, or -1 when a quote is
// still open at the end of the text or after MaxBreaksInField line breaks: a row cut short.
qsizetype csvRow(const QString &text, qsizetype from, QStringList *fields)
{
    fields->clear();
    QString field;
    bool quoted = false;
    int breaksInField = 0;
    for (qsizetype i = from; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == QLatin1Char('"') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"')) {
                field += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else if (c == QLatin1Char('\n') && ++breaksInField > MaxBreaksInField) {
                return -1;
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
            breaksInField = 0;
        } else if (c == QLatin1Char(',')) {
            fields->append(field);
            field.clear();
        } else if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            // A line break of CR LF, or a lone LF or CR.
            fields->append(field);
            const bool crLf =
                c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n');
            return i + (crLf ? 2 : 1);
        } else {
            field += c;
        }
    }
    if (quoted) {
        return -1;
    }
    fields->append(field);
    return text.size();
}

bool toRecord(const QStringList &fields, PracticeRecord *record)
{
    if (fields.size() != FieldCount && fields.size() != KindFieldCount && fields.size() != OldFieldCount) {
        return false;
    }
    QStringList values;
    for (const QString &field : fields) {
        values.append(plainValue(field));
    }
    bool ok[6] = {};
    record->when = QDateTime::fromString(values.at(0), DateFormat);
    record->learner = values.at(1);
    record->level = values.at(2);
    record->list = values.at(3);
    record->speed = values.at(4).toInt(&ok[0]);
    // No seconds: the teacher's pace.
    ok[1] = values.at(5).isEmpty();
    record->secondsPerWord = ok[1] ? 0 : values.at(5).toDouble(&ok[1]);
    record->shown = values.at(6).toInt(&ok[2]);
    record->read = values.at(7).toInt(&ok[3]);
    record->missed = values.at(8).toInt(&ok[4]);
    record->missedWords = splitWords(values.at(9));
    if (values.size() > OldFieldCount) {
        record->kind = kindNamed(values.at(10));
    } else {
        record->kind =
            record->level.isEmpty() ? PracticeRecord::Kind::MostMissed : PracticeRecord::Kind::List;
    }
    if (values.size() > KindFieldCount) {
        record->readWords = splitWords(values.at(11));
    }
    ok[5] = record->when.isValid();
    return std::all_of(std::begin(ok), std::end(ok), [](bool b) { return b; });
}

} // namespace

QByteArray header()
{
    return QByteArrayLiteral(
        "datum,leerling,niveau,lijst,snelheid,seconden per woord,getoond,goed,gemist,gemiste woorden,"
        "soort training,goed gelezen woorden");
}

namespace {

// With a decimal point; none in the teacher's pace, where the adult decides.
QString seconds(double secondsPerWord)
{
    return secondsPerWord > 0 ? QString::number(secondsPerWord, 'f', 1) : QString();
}

} // namespace

QByteArray line(const PracticeRecord &record)
{
    const QStringList fields{record.when.toString(DateFormat),
                             csvField(record.learner),
                             csvField(record.level),
                             csvField(record.list),
                             QString::number(record.speed),
                             seconds(record.secondsPerWord),
                             QString::number(record.shown),
                             QString::number(record.read),
                             QString::number(record.missed),
                             csvField(joinWords(record.missedWords)),
                             kindName(record.kind),
                             csvField(joinWords(record.readWords))};
    return fields.join(QLatin1Char(',')).toUtf8();
}

Outcome append(const QString &path, const PracticeRecord &record)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        return Outcome::failure(
            XmlFile::cannotWrite(path, Wording(Text::FolderNotCreated, {QDir::toNativeSeparators(folder)})));
    }
    // Appending only: the file is never opened in a way that cuts it short.
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append)) {
        return Outcome::failure(XmlFile::cannotWrite(path, file.errorString()));
    }
    QByteArray bytes;
    if (file.size() == 0) {
        bytes = header() + '\n';
    } else if (file.seek(file.size() - 1) && file.read(1) != "\n") {
        // A line that was cut short gets its end, so this one starts a line of its own.
        bytes = "\n";
    }
    bytes += line(record) + '\n';
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        return Outcome::failure(XmlFile::cannotWrite(path, file.errorString()));
    }
    return Outcome();
}

Result<QList<PracticeRecord>> read(const QString &path)
{
    QList<PracticeRecord> records;
    QFile file(path);
    if (!file.exists()) {
        return records;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        return Outcome::failure(
            Wording(Text::CannotRead, {QDir::toNativeSeparators(path), file.errorString()}));
    }
    if (file.size() > MaxSize) {
        return Outcome::failure(Wording(
            Text::CannotRead, {QDir::toNativeSeparators(path), XmlFile::tooLarge(file.size(), MaxSize)}));
    }
    // Row by row; where no record begins (the header, a line cut short, a line of something else),
    // the next line is tried, so that a quote left open never hides the records after it. Each
    // character is read at most MaxBreaksInField + 1 times.
    const QString text = QString::fromUtf8(file.readAll());
    QStringList fields;
    for (qsizetype at = 0; at < text.size();) {
        const qsizetype next = csvRow(text, at, &fields);
        PracticeRecord record;
        if (next >= 0 && toRecord(fields, &record)) {
            records.append(record);
            at = next;
        } else {
            while (at < text.size() && text.at(at) != QLatin1Char('\n') && text.at(at) != QLatin1Char('\r')) {
                ++at;
            }
            ++at;
        }
    }
    return records;
}

QList<PracticeRecord> ofLearner(const QList<PracticeRecord> &records, const QString &learner)
{
    // Spelt as learners() gives the names, so that every name it gives finds its records.
    const QString name = learner.trimmed();
    // Of two trainings in the same minute, the one written later is the newer.
    QList<PracticeRecord> result;
    for (auto record = records.crbegin(); record != records.crend(); ++record) {
        if (record->learner.trimmed().compare(name, Qt::CaseInsensitive) == 0) {
            result.append(*record);
        }
    }
    std::stable_sort(result.begin(), result.end(),
                     [](const PracticeRecord &a, const PracticeRecord &b) { return a.when > b.when; });
    return result;
}

namespace {

bool byName(const QString &a, const QString &b)
{
    const int order = a.compare(b, Qt::CaseInsensitive);
    return order != 0 ? order < 0 : a < b;
}

} // namespace

QStringList learners(const QList<PracticeRecord> &records)
{
    // The newest spelling of a name wins; the records may be in any order.
    QHash<QString, const PracticeRecord *> newest;
    for (const PracticeRecord &record : records) {
        const QString name = record.learner.trimmed();
        if (name.isEmpty()) {
            continue;
        }
        const PracticeRecord *&kept = newest[name.toCaseFolded()];
        if (!kept || record.when >= kept->when) {
            kept = &record;
        }
    }
    QStringList names;
    for (const PracticeRecord *record : std::as_const(newest)) {
        names.append(record->learner.trimmed());
    }
    std::sort(names.begin(), names.end(), byName);
    return names;
}

QStringList withLearner(const QStringList &names, const QString &learner)
{
    const QString name = learner.trimmed();
    if (name.isEmpty() || names.contains(name, Qt::CaseInsensitive)) {
        return names;
    }
    QStringList result = names;
    result.insert(std::upper_bound(result.cbegin(), result.cend(), name, byName) - result.cbegin(), name);
    return result;
}

Outcome exportTo(const QString &path, const QList<PracticeRecord> &records)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        return Outcome::failure(
            XmlFile::cannotWrite(path, Wording(Text::FolderNotCreated, {QDir::toNativeSeparators(folder)})));
    }
    QByteArray bytes = QByteArrayLiteral("\xEF\xBB\xBF") + header() + "\r\n";
    for (const PracticeRecord &record : records) {
        bytes += line(record) + "\r\n";
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush() ||
        !file.commit()) {
        return Outcome::failure(XmlFile::cannotWrite(path, file.errorString()));
    }
    return Outcome();
}

} // namespace PracticeLog
