// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "displaysettings.h"

#include "core/settingsfile.h"
#include "core/texts.h"

#include <QDir>
#include <QLocale>

#include <algorithm>

// Keeps the settings in force, one value for each row of the settings table, and turns changes
// into signals. A value set goes through store(), which brings it into its row's range and tells
// whether anything changed; only then do signals go out, changed() last. read() passes the stored
// texts through the same setters, so loading a file signals as a user's change does, and it
// remembers the bytes of a file it could not read whole for save(). The word time, tick interval
// and word look are worked out from the values on every call, so they need no updating.
DisplaySettings::DisplaySettings(QObject *parent) : QObject(parent)
{
    // A value is found by its setting's number, so the rows must stand in the order of the Setting
    // values.
    for (const SettingRow &row : SettingsTable::rows()) {
        m_values.push_back(row.initial);
    }
}

bool DisplaySettings::store(Setting setting, const QVariant &value)
{
    // Comparing after the value is brought into range means that a speed beyond the maximum, set
    // while the maximum is in force, is no change and signals nothing.
    const QVariant kept = SettingsTable::row(setting).brought(value);
    QVariant &current = m_values[std::size_t(setting)];
    if (kept == current) {
        return false;
    }
    current = kept;
    return true;
}

void DisplaySettings::setValue(Setting setting, const QVariant &value)
{
    if (store(setting, value)) {
        announce(setting);
        emit changed();
    }
}

void DisplaySettings::announce(Setting setting)
{
    emit valueChanged(setting);
    if (SettingsTable::row(setting).shaping) {
        emit wordLookChanged();
    }
    switch (setting) {
    // paceChanged goes out even while a chosen word time rules and the pace itself stays the same.
    case Setting::Speed:
        emit speedChanged(speed());
        emit paceChanged();
        break;
    case Setting::ChosenWordTime:
        emit paceChanged();
        break;
    case Setting::TeacherPace:
        emit teacherPaceChanged(teacherPace());
        break;
    case Setting::FitWord:
        emit fitWordChanged(fitsWord());
        break;
    case Setting::RandomOrder:
        emit randomOrderChanged(randomOrder());
        break;
    case Setting::Learner:
        emit learnerChanged(learner());
        break;
    case Setting::Size:
        emit sizeChanged(size());
        break;
    case Setting::Font:
        emit fontChanged(font());
        break;
    case Setting::Motion:
        emit motionChanged(motion());
        break;
    case Setting::Language:
        emit languageChanged(language());
        break;
    // Reached when one of the four is set by itself, as read() does; setLastList() sends its own
    // single signal instead.
    case Setting::LevelPlace:
    case Setting::Level:
    case Setting::ListPlace:
    case Setting::List:
        emit lastListChanged();
        break;
    case Setting::ListFolder:
        emit listFolderChanged(listFolder());
        break;
    case Setting::WordWindowPlace:
    case Setting::WordWindowSize:
    case Setting::WordWindowFullScreen:
    case Setting::WordWindowScreen:
        emit wordWindowPlaceChanged();
        break;
    default:
        // Followed through valueChanged and wordLookChanged alone.
        break;
    }
}

void DisplaySettings::stepPace(int steps)
{
    if (chosenWordTime() > 0) {
        // Faster means a shorter time, so two steps up take 200 ms off. The clamp stops at
        // MinWordTime, because zero or less would drop the chosen time and let the speed rule
        // again.
        setChosenWordTime(std::clamp(chosenWordTime() - steps * WordTimeStep, MinWordTime, MaxWordTime));
    } else {
        setSpeed(speed() + steps);
    }
}

void DisplaySettings::chooseFont(const QString &name, const QStringList &installed)
{
    // The result is invalid when no installed family matches, and the font then stays as it was.
    const QVariant family = SettingsTable::installedFont(name, ReadContext{installed});
    if (family.isValid()) {
        setFont(family.toString());
    }
}

DisplaySettings::ListChoice DisplaySettings::lastList() const
{
    return {value(Setting::LevelPlace).toInt(), value(Setting::Level).toString(),
            value(Setting::ListPlace).toInt(), value(Setting::List).toString()};
}

void DisplaySettings::setLastList(const ListChoice &choice)
{
    // One change of the choice, however many of its four values it changes.
    bool any = false;
    // The values are stored without announce(), which would emit lastListChanged once for each.
    // During the first valueChanged signals lastList() can still mix old and new values;
    // lastListChanged comes when all four are kept.
    for (const auto &[setting, value] : {std::pair<Setting, QVariant>{Setting::LevelPlace, choice.levelRow},
                                         {Setting::Level, choice.level},
                                         {Setting::ListPlace, choice.listRow},
                                         {Setting::List, choice.list}}) {
        if (store(setting, value)) {
            emit valueChanged(setting);
            any = true;
        }
    }
    if (any) {
        emit lastListChanged();
        emit changed();
    }
}

std::optional<QPoint> DisplaySettings::wordWindowPlace() const
{
    const QVariant place = value(Setting::WordWindowPlace);
    // An unknown place is an invalid QVariant, since the point (0, 0) is a place like any other.
    return place.isValid() ? std::optional<QPoint>(place.toPoint()) : std::nullopt;
}

// At speed 10 the interval is 71 ms, which makes 75 * 71 = 5325 ms.
int DisplaySettings::wordTime() const
{
    // A word phase is 50 ticks and the blank after it 25.
    return chosenWordTime() > 0 ? chosenWordTime() : 75 * interval();
}

qint64 DisplaySettings::tickInterval() const
{
    constexpr qint64 NsPerMs = 1000000;
    // Adding 37, half of 75 rounded down, rounds to the nearest nanosecond: 2000 ms gives 26666667
    // rather than 26666666. The product needs 64 bits, as an int would overflow from 2148 ms on.
    return chosenWordTime() > 0 ? (qint64(chosenWordTime()) * NsPerMs + 37) / 75
                                : qint64(interval()) * NsPerMs;
}

QString DisplaySettings::paceText(const QString &format) const
{
    // The built-in texts are Dutch; an id that names no locale writes numbers as C does.
    const QLocale locale(language().isEmpty() ? QStringLiteral("nl") : language());
    // This is at least 75 ms, as the interval is 1 ms at the highest speed, so the division below
    // never meets zero.
    const int msec = wordTime();
    return format.arg(locale.toString(msec / 1000.0, 'f', 1), locale.toString(qRound(60000.0 / msec)));
}

WordLook DisplaySettings::wordLook(const QFont &base, int fittedPoints) const
{
    WordLook look{base, QColor(), QColor(), ReadingLook()};
    look.font.setItalic(false);
    look.font.setUnderline(false);
    look.font.setStrikeOut(false);
    for (const SettingRow &row : SettingsTable::rows()) {
        if (row.shaping) {
            row.shaping(look, value(row.setting));
        }
    }
    // Must follow the rows, or the row of the chosen size would overwrite the fitted one.
    if (fittedPoints > 0) {
        look.font.setPointSize(fittedPoints);
    }
    return look;
}

Wording DisplaySettings::read(const QString &path, const QStringList &installedFonts)
{
    const SettingsFile::ReadResult result = SettingsFile::read(path);
    const ReadContext context{installedFonts};
    std::vector<bool> stored(m_values.size(), false);
    for (const SettingsFile::Setting &setting : result.settings) {
        const SettingRow *row = SettingsTable::rowOf(setting.name);
        if (!row) {
            continue;
        }
        // One element with text is enough, even when an empty one of the same name follows. A font
        // that is named but not installed also counts as stored, so the first run's font does not
        // replace it.
        stored[std::size_t(row->setting)] =
            stored[std::size_t(row->setting)] || !setting.text.trimmed().isEmpty();
        const QVariant value = row->fromText(setting.text, context);
        // An invalid value is passed over, so an earlier valid one of the same name stays.
        if (value.isValid()) {
            setValue(row->setting, value);
        }
    }
    for (const SettingRow &row : SettingsTable::rows()) {
        if (row.unstored && !stored[std::size_t(row.setting)]) {
            // A first run, or a user who never chose one.
            const QVariant value = row.unstored(context);
            if (value.isValid()) {
                setValue(row.setting, value);
            }
        }
    }
    // By now the settings that were read have been taken up, whether or not there was a problem.
    if (result.problem.isEmpty()) {
        return Wording();
    }

    // Either a copy is kept and the file is written anew at closing, or it stays untouched.
    Wording copyError(Text::ContentsUnreadable);
    // When the content could not be read no copy is tried, and copyError keeps the reason it
    // started with.
    const QString copy =
        result.contentRead ? SettingsFile::keepCopy(path, result.content, &copyError) : QString();
    Wording what;
    if (!copy.isEmpty()) {
        m_unreadable = result.content;
        m_unreadableCopied = true;
        what = Wording(Text::SettingsCopyKept, {QDir::toNativeSeparators(copy)});
    } else {
        what = Wording(Text::SettingsNoCopy, {copyError});
    }
    return Wording(Text::SettingsUnreadable, {QDir::toNativeSeparators(path), result.problem, what});
}

Outcome DisplaySettings::save(const QString &path) const
{
    QList<SettingsFile::Setting> values;
    for (const SettingRow &row : SettingsTable::rows()) {
        values.append({row.elementName(), row.toText(value(row.setting))});
    }
    // The flag decides, not the bytes, which could be empty themselves.
    return SettingsFile::save(path, values,
                              m_unreadableCopied ? std::optional<QByteArray>(m_unreadable) : std::nullopt);
}
