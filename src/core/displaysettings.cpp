#include "displaysettings.h"

#include "core/fontlist.h"
#include "core/settingsfile.h"
#include "core/texts.h"

#include <QDir>
#include <QLocale>

#include <algorithm>
#include <optional>

namespace {

// The entry's row of a place as the settings file keeps it, counted from 1; -1 for none (0, a place
// before the first, or no number).
int rowOfPlace(const QString &text)
{
    const qint32 place = SettingsFile::StringToInt(text);
    return place >= 1 ? place - 1 : -1;
}

// "x,y": two numbers as the settings file keeps a place or a size, each read as the other values
// are (StringToInt, so what is no number reads as 0); nothing when the text is not two parts.
std::optional<QPoint> numberPair(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 2) {
        return std::nullopt;
    }
    return QPoint(SettingsFile::StringToInt(parts.at(0).trimmed()),
                  SettingsFile::StringToInt(parts.at(1).trimmed()));
}

QString numberPairText(int first, int second)
{
    return QString::number(first) + QLatin1Char(',') + QString::number(second);
}

} // namespace

DisplaySettings::DisplaySettings(QObject *parent) : QObject(parent)
{
    // Every change of a kept value, whichever it is, is a change of the settings file's content.
    connect(this, &DisplaySettings::speedChanged, this, &DisplaySettings::changed);
    connect(this, &DisplaySettings::paceChanged, this, &DisplaySettings::changed);
    connect(this, &DisplaySettings::teacherPaceChanged, this, &DisplaySettings::changed);
    connect(this, &DisplaySettings::randomOrderChanged, this, &DisplaySettings::changed);
    connect(this, &DisplaySettings::learnerChanged, this, &DisplaySettings::changed);
    connect(this, &DisplaySettings::fitWordChanged, this, &DisplaySettings::changed);
    connect(this, &DisplaySettings::sizeChanged, this, &DisplaySettings::changed);
    connect(this, &DisplaySettings::fontChanged, this, &DisplaySettings::changed);
    connect(this, &DisplaySettings::boldChanged, this, &DisplaySettings::changed);
    connect(this, &DisplaySettings::motionChanged, this, &DisplaySettings::changed);
    connect(this, &DisplaySettings::coloursChanged, this, &DisplaySettings::changed);
    connect(this, &DisplaySettings::languageChanged, this, &DisplaySettings::changed);
    connect(this, &DisplaySettings::lastListChanged, this, &DisplaySettings::changed);
    connect(this, &DisplaySettings::listFolderChanged, this, &DisplaySettings::changed);
    connect(this, &DisplaySettings::wordWindowPlaceChanged, this, &DisplaySettings::changed);
}

void DisplaySettings::setSpeed(int speed)
{
    speed = std::clamp(speed, MinSpeed, MaxSpeed);
    if (speed != m_speed) {
        m_speed = speed;
        emit speedChanged(speed);
        emit paceChanged();
    }
}

void DisplaySettings::setChosenWordTime(int msec)
{
    msec = msec <= 0 ? 0 : std::clamp(msec, MinWordTime, MaxWordTime);
    if (msec != m_chosenWordTime) {
        m_chosenWordTime = msec;
        emit paceChanged();
    }
}

void DisplaySettings::stepPace(int steps)
{
    if (m_chosenWordTime > 0) {
        setChosenWordTime(std::clamp(m_chosenWordTime - steps * WordTimeStep, MinWordTime, MaxWordTime));
    } else {
        setSpeed(m_speed + steps);
    }
}

void DisplaySettings::setRandomOrder(bool on)
{
    if (on != m_randomOrder) {
        m_randomOrder = on;
        emit randomOrderChanged(on);
    }
}

void DisplaySettings::setLearner(const QString &name)
{
    const QString trimmed = name.left(MaxLearnerLength).trimmed();
    if (trimmed != m_learner) {
        m_learner = trimmed;
        emit learnerChanged(m_learner);
    }
}

void DisplaySettings::setTeacherPace(bool on)
{
    if (on != m_teacherPace) {
        m_teacherPace = on;
        emit teacherPaceChanged(on);
    }
}

void DisplaySettings::setFitWord(bool on)
{
    if (on != m_fitWord) {
        m_fitWord = on;
        emit fitWordChanged(on);
    }
}

void DisplaySettings::setSize(int points)
{
    points = std::clamp(points, MinSize, MaxSize);
    if (points != m_size) {
        m_size = points;
        emit sizeChanged(points);
    }
}

void DisplaySettings::setFont(const QString &family)
{
    if (family != m_font) {
        m_font = family;
        emit fontChanged(family);
    }
}

void DisplaySettings::chooseFont(const QString &name, const QStringList &installed)
{
    for (const QString &family : {name, FontList::withoutFoundry(name)}) {
        if (installed.contains(family)) {
            setFont(family);
            return;
        }
    }
}

void DisplaySettings::setBold(bool on)
{
    if (on != m_bold) {
        m_bold = on;
        emit boldChanged(on);
    }
}

void DisplaySettings::setMotion(int motion)
{
    motion = motion >= 0 && motion < Motions ? motion : -1;
    if (motion != m_motion) {
        m_motion = motion;
        emit motionChanged(motion);
    }
}

void DisplaySettings::setWordColour(quint32 colour)
{
    if (colour != m_wordColour) {
        m_wordColour = colour;
        emit coloursChanged();
    }
}

void DisplaySettings::setBackgroundColour(quint32 colour)
{
    if (colour != m_backgroundColour) {
        m_backgroundColour = colour;
        emit coloursChanged();
    }
}

QColor DisplaySettings::toColor(quint32 colour)
{
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

void DisplaySettings::setLanguage(const QString &language)
{
    if (language != m_language) {
        m_language = language;
        emit languageChanged(language);
    }
}

void DisplaySettings::setLastList(const ListChoice &choice)
{
    if (!(choice == m_lastList)) {
        m_lastList = choice;
        emit lastListChanged();
    }
}

void DisplaySettings::setWordWindowPlace(const QPoint &place)
{
    const QPoint kept(std::clamp(place.x(), -MaxWordWindowPlace, MaxWordWindowPlace),
                      std::clamp(place.y(), -MaxWordWindowPlace, MaxWordWindowPlace));
    if (kept != m_wordWindowPlace) {
        m_wordWindowPlace = kept;
        emit wordWindowPlaceChanged();
    }
}

void DisplaySettings::setWordWindowSize(const QSize &size)
{
    const QSize kept = size.expandedTo(MinWordWindowSize).boundedTo(MaxWordWindowSize);
    if (kept != m_wordWindowSize) {
        m_wordWindowSize = kept;
        emit wordWindowPlaceChanged();
    }
}

void DisplaySettings::setWordWindowFullScreen(bool on)
{
    if (on != m_wordWindowFullScreen) {
        m_wordWindowFullScreen = on;
        emit wordWindowPlaceChanged();
    }
}

void DisplaySettings::setWordWindowScreen(const QString &name)
{
    if (name != m_wordWindowScreen) {
        m_wordWindowScreen = name;
        emit wordWindowPlaceChanged();
    }
}

int DisplaySettings::wordTime() const
{
    // A word phase is 50 ticks and the blank after it 25.
    return m_chosenWordTime > 0 ? m_chosenWordTime : 75 * interval();
}

qint64 DisplaySettings::tickInterval() const
{
    constexpr qint64 NsPerMs = 1000000;
    return m_chosenWordTime > 0 ? (qint64(m_chosenWordTime) * NsPerMs + 37) / 75
                                : qint64(interval()) * NsPerMs;
}

QString DisplaySettings::paceText(const QString &format) const
{
    // The built-in texts are Dutch; an id that names no locale writes numbers as C does.
    const QLocale locale(m_language.isEmpty() ? QStringLiteral("nl") : m_language);
    const int msec = wordTime();
    return format.arg(locale.toString(msec / 1000.0, 'f', 1), locale.toString(qRound(60000.0 / msec)));
}

void DisplaySettings::setListFolder(const QString &folder)
{
    if (folder != m_listFolder) {
        m_listFolder = folder;
        emit listFolderChanged(m_listFolder);
    }
}

WordLook DisplaySettings::wordLook(const QFont &base, int fittedPoints) const
{
    QFont font = base;
    if (!m_font.isEmpty()) {
        font.setFamily(m_font);
    }
    font.setPointSize(fittedPoints > 0 ? fittedPoints : m_size);
    font.setBold(m_bold);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return {font, toColor(m_wordColour), toColor(m_backgroundColour)};
}

Wording DisplaySettings::read(const QString &path, const QStringList &installedFonts)
{
    const SettingsFile::ReadResult result = SettingsFile::read(path);
    bool fontStored = false;
    ListChoice lastList = m_lastList;
    for (const SettingsFile::Setting &setting : result.settings) {
        const QString &name = setting.name;
        if (name == QLatin1String("snelheid")) {
            setSpeed(SettingsFile::StringToInt(setting.text));
        } else if (name == QLatin1String("grootte")) {
            setSize(SettingsFile::StringToInt(setting.text));
        } else if (name == QLatin1String("font")) {
            fontStored = fontStored || !setting.text.trimmed().isEmpty();
            chooseFont(setting.text, installedFonts);
        } else if (name == QLatin1String("tonen")) {
            setMotion(SettingsFile::StringToInt(setting.text));
        } else if (name == QLatin1String("wKleur")) {
            setWordColour(quint32(SettingsFile::StringToInt(setting.text)));
        } else if (name == QLatin1String("aKleur")) {
            setBackgroundColour(quint32(SettingsFile::StringToInt(setting.text)));
        } else if (name == QLatin1String("taal")) {
            setLanguage(setting.text);
        } else if (name == QLatin1String("woordtijd")) {
            setChosenWordTime(SettingsFile::StringToInt(setting.text));
        } else if (name == QLatin1String("tempoLeerkracht")) {
            setTeacherPace(SettingsFile::StringToInt(setting.text) != 0);
        } else if (name == QLatin1String("passend")) {
            setFitWord(SettingsFile::StringToInt(setting.text) != 0);
        } else if (name == QLatin1String("willekeurig")) {
            setRandomOrder(SettingsFile::StringToInt(setting.text) != 0);
        } else if (name == QLatin1String("leerling")) {
            setLearner(setting.text);
        } else if (name == QLatin1String("vet")) {
            setBold(SettingsFile::StringToInt(setting.text) != 0);
        } else if (name == QLatin1String("niveauNummer")) {
            lastList.levelRow = rowOfPlace(setting.text);
        } else if (name == QLatin1String("niveau")) {
            lastList.level = setting.text;
        } else if (name == QLatin1String("lijstNummer")) {
            lastList.listRow = rowOfPlace(setting.text);
        } else if (name == QLatin1String("lijst")) {
            lastList.list = setting.text;
        } else if (name == QLatin1String("lijstenMap")) {
            setListFolder(setting.text);
        } else if (name == QLatin1String("woordvensterPlaats")) {
            if (const std::optional<QPoint> place = numberPair(setting.text)) {
                setWordWindowPlace(*place);
            }
        } else if (name == QLatin1String("woordvensterGrootte")) {
            const std::optional<QPoint> size = numberPair(setting.text);
            if (size && size->x() > 0 && size->y() > 0) {
                setWordWindowSize(QSize(size->x(), size->y()));
            }
        } else if (name == QLatin1String("woordvensterVolScherm")) {
            setWordWindowFullScreen(SettingsFile::StringToInt(setting.text) != 0);
        } else if (name == QLatin1String("woordvensterScherm")) {
            setWordWindowScreen(setting.text);
        }
    }
    setLastList(lastList);
    if (!fontStored) {
        // A first run, or a user who never chose a font.
        const QString font = FontList::firstRunFont(installedFonts);
        if (!font.isEmpty()) {
            setFont(font);
        }
    }
    if (result.problem.isEmpty()) {
        return Wording();
    }

    // Either a copy is kept and the file is written anew at closing, or it stays untouched.
    Wording copyError(Text::ContentsUnreadable);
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
    // Colours are written as signed 32-bit numbers, the form they are read back in.
    const QList<SettingsFile::Setting> values = {
        {QStringLiteral("snelheid"), QString::number(m_speed)},
        {QStringLiteral("grootte"), QString::number(m_size)},
        {QStringLiteral("font"), m_font},
        {QStringLiteral("tonen"), QString::number(m_motion)},
        {QStringLiteral("wKleur"), QString::number(qint32(m_wordColour))},
        {QStringLiteral("aKleur"), QString::number(qint32(m_backgroundColour))},
        {QStringLiteral("taal"), m_language},
        // Beyond the first seven: a program that knows only those passes these by.
        {QStringLiteral("woordtijd"), QString::number(m_chosenWordTime)},
        {QStringLiteral("tempoLeerkracht"), QString::number(int(m_teacherPace))},
        {QStringLiteral("passend"), QString::number(int(m_fitWord))},
        {QStringLiteral("willekeurig"), QString::number(int(m_randomOrder))},
        {QStringLiteral("leerling"), m_learner},
        {QStringLiteral("vet"), QString::number(int(m_bold))},
        // The level and list chosen last: their places, counted from 1 (0 for none), and names.
        {QStringLiteral("niveauNummer"), QString::number(m_lastList.levelRow + 1)},
        {QStringLiteral("niveau"), m_lastList.level},
        {QStringLiteral("lijstNummer"), QString::number(m_lastList.listRow + 1)},
        {QStringLiteral("lijst"), m_lastList.list},
        {QStringLiteral("lijstenMap"), m_listFolder},
        // The word window's place and size as two numbers each, empty while unknown.
        {QStringLiteral("woordvensterPlaats"),
         m_wordWindowPlace ? numberPairText(m_wordWindowPlace->x(), m_wordWindowPlace->y()) : QString()},
        {QStringLiteral("woordvensterGrootte"),
         m_wordWindowSize.isValid() ? numberPairText(m_wordWindowSize.width(), m_wordWindowSize.height())
                                    : QString()},
        {QStringLiteral("woordvensterVolScherm"), QString::number(int(m_wordWindowFullScreen))},
        {QStringLiteral("woordvensterScherm"), m_wordWindowScreen},
    };
    return SettingsFile::save(path, values,
                              m_unreadableCopied ? std::optional<QByteArray>(m_unreadable) : std::nullopt);
}
