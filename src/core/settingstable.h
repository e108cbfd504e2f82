// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/texts.h"
#include "core/wordlook.h"

#include <QColor>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <optional>
#include <vector>

// Every value the settings file keeps, in the order of the table below.
enum class Setting
{
    Speed,
    Size,
    Font,
    Motion,
    WordColour,
    BackgroundColour,
    Language,
    ChosenWordTime,
    TeacherPace,
    FitWord,
    RandomOrder,
    Learner,
    Bold,
    LevelPlace,
    Level,
    ListPlace,
    List,
    ListFolder,
    WordWindowPlace,
    WordWindowSize,
    WordWindowFullScreen,
    WordWindowScreen,
    SoundGroups,
    SoundGroupColour,
    Syllables,
    SyllableColour,
    InParts,
    InPartsShare,
    TaughtGroups,
    TaughtUnit,
    UnitOrder,
    FinderWordList,
    Speaking,
    WordLanguage,
    SpeechRate,
};

// How a value is held and how the file writes it. Each type has its conversion between an
// element's text and the value, and its rule for bringing a value into range; a row may give its
// own where the type's does not fit.
enum class SettingType
{
    // An int, read with StringToInt, brought into [minimum, maximum].
    Number,
    // A bool: any number but 0 is on (what is no number reads as 0); written as 1 or 0.
    OnOff,
    // A QString, as it stands.
    Text,
    // The file's number 0x00BBGGRR (blue * 65536 + green * 256 + red) as a quint32, read with
    // StringToInt and written as a signed 32-bit number, so a number with its top bits set comes back
    // as it was read; DisplaySettings hands it out as a QColor (colourOf).
    Colour,
    // An entry's row, from 0 (-1 for none); the file counts from 1 (0 for none).
    Place,
    // A QPoint, written "x,y", each coordinate read with StringToInt and brought into [minimum,
    // maximum]; none (an invalid value) is written empty, and a text that is not two parts is passed by.
    Point,
    // A QSize, written "width,height"; an invalid size is written empty, and a text that is not two
    // numbers above 0 is passed by.
    Size,
};

// What reading a settings file knows besides the file.
struct ReadContext
{
    QStringList installedFonts;
};

// One value of the settings file: the element that holds it, its type, the value before any file
// is read and its range, and where it is shown or used. Reading, saving, bringing into range and
// signalling a change all walk the table of these rows (SettingsTable::rows()).
struct SettingRow
{
    Setting setting = Setting::Speed;
    // The element's name in the settings file, exactly as files hold it.
    const char *element = nullptr;
    SettingType type = SettingType::Number;
    QVariant initial;
    int minimum = 0;
    int maximum = 0;
    // The row's own rules, in place of its type's.
    QVariant (*bringing)(const QVariant &value) = nullptr;
    QVariant (*reading)(const QString &text, const ReadContext &context) = nullptr;
    // The value a file that stores none takes (no element, or only empty ones); invalid keeps the value.
    QVariant (*unstored)(const ReadContext &context) = nullptr;
    // What the value does to a flashed word's look (the word window and the preview alike).
    void (*shaping)(WordLook &look, const QVariant &value) = nullptr;
    // A display option (an OnOff row): the practice page shows a check box with this text and name.
    std::optional<Text> label;
    const char *control = nullptr;

    SettingRow broughtBy(QVariant (*rule)(const QVariant &)) const;
    SettingRow readBy(QVariant (*rule)(const QString &, const ReadContext &)) const;
    SettingRow whenNotStored(QVariant (*rule)(const ReadContext &)) const;
    SettingRow shapesWord(void (*rule)(WordLook &, const QVariant &)) const;
    SettingRow option(Text text, const char *objectName) const;

    bool isOption() const { return label && control; }
    QString elementName() const { return QString::fromLatin1(element); }
    // The value as this row keeps it: converted to its type and brought into range.
    QVariant brought(const QVariant &value) const;
    // The value an element's text stands for, brought into range; invalid when the element is passed by.
    QVariant fromText(const QString &text, const ReadContext &context) const;
    QString toText(const QVariant &value) const;
};

namespace SettingsTable {

inline constexpr int MinSpeed = 1;
inline constexpr int MaxSpeed = 80;
inline constexpr int MinSize = 10;
inline constexpr int MaxSize = 120;
inline constexpr int Motions = 5; // fixed, bottom to top, top to bottom, right to left, left to right
inline constexpr int MinWordTime = 200;
inline constexpr int MaxWordTime = 10000;
inline constexpr int MaxLearnerLength = 60;
inline constexpr QSize MinWordWindowSize{200, 100};
inline constexpr QSize MaxWordWindowSize{16384, 16384};
inline constexpr int MaxWordWindowPlace = 100000;
inline constexpr int MinInPartsShare = 10;
inline constexpr int MaxInPartsShare = 90;
// The voice's rate in tenths of its range (TextSpeaker::setRate).
inline constexpr int MinSpeechRate = -10;
inline constexpr int MaxSpeechRate = 10;

SettingRow number(Setting setting, const char *element, int initial, int minimum, int maximum);
SettingRow onOff(Setting setting, const char *element, bool initial);
SettingRow text(Setting setting, const char *element, const QString &initial = QString());
SettingRow colour(Setting setting, const char *element, const QColor &initial);
SettingRow place(Setting setting, const char *element);
SettingRow point(Setting setting, const char *element, int minimum, int maximum);
SettingRow size(Setting setting, const char *element);

// A colour as the program sees it, of a Colour row's value (bits 24 to 31 play no part), and back.
QColor colourOf(const QVariant &value);
quint32 numberOf(const QColor &colour);

// The installed family a stored font name chooses: exactly that name, or that name without a
// foundry in brackets; invalid when neither is installed.
QVariant installedFont(const QString &name, const ReadContext &context);
// The font of a first run (FontList::firstRunFont); invalid when none of its fonts is installed.
QVariant firstRunFont(const ReadContext &context);

// The rows, one for every Setting in its order: the order in which a new settings file holds them.
// A new setting is one row here (a display option with its label and check box name) and its enum
// value above, both after all others: older files still read, and older programs pass its element by.
inline const std::vector<SettingRow> &rows()
{
    static const std::vector<SettingRow> table = {
        number(Setting::Speed, "snelheid", 10, MinSpeed, MaxSpeed),
        number(Setting::Size, "grootte", 24, MinSize, MaxSize)
            .shapesWord(
                [](WordLook &look, const QVariant &points) { look.font.setPointSize(points.toInt()); }),
        text(Setting::Font, "font")
            .readBy(installedFont)
            .whenNotStored(firstRunFont)
            .shapesWord([](WordLook &look, const QVariant &family) {
                // None chosen keeps the family the word has.
                if (!family.toString().isEmpty()) {
                    look.font.setFamily(family.toString());
                }
            }),
        // 0 fixed in the middle, 1 bottom to top, 2 top to bottom, 3 right to left, 4 left to right;
        // -1 none (placed as fixed), which any other number chooses.
        number(Setting::Motion, "tonen", 0, 0, Motions - 1).broughtBy([](const QVariant &motion) {
            return QVariant(motion.toInt() >= 0 && motion.toInt() < Motions ? motion.toInt() : -1);
        }),
        colour(Setting::WordColour, "wKleur", Qt::black)
            .shapesWord([](WordLook &look, const QVariant &value) { look.colour = colourOf(value); }),
        colour(Setting::BackgroundColour, "aKleur", QColor(0xC0, 0xC0, 0xC0))
            .shapesWord([](WordLook &look, const QVariant &value) { look.background = colourOf(value); }),
        // The id of the interface language; empty for the built-in texts.
        text(Setting::Language, "taal"),
        // A word and its blank in milliseconds instead of the speed; 0 (any number up to 0) while the
        // speed rules.
        number(Setting::ChosenWordTime, "woordtijd", 0, MinWordTime, MaxWordTime)
            .broughtBy([](const QVariant &msec) {
                return QVariant(msec.toInt() <= 0 ? 0 : std::clamp(msec.toInt(), MinWordTime, MaxWordTime));
            }),
        onOff(Setting::TeacherPace, "tempoLeerkracht", false).option(Text::TeacherPace, "teacherPaceBox"),
        onOff(Setting::FitWord, "passend", false).option(Text::FitWord, "fitWordBox"),
        onOff(Setting::RandomOrder, "willekeurig", false).option(Text::RandomOrder, "randomOrderBox"),
        // Without the spaces around it, cut to MaxLearnerLength characters.
        text(Setting::Learner, "leerling").broughtBy([](const QVariant &name) {
            return QVariant(name.toString().left(MaxLearnerLength).trimmed());
        }),
        // Bold by default; a file without the element reads as bold.
        onOff(Setting::Bold, "vet", true)
            .option(Text::Bold, "boldBox")
            .shapesWord([](WordLook &look, const QVariant &on) { look.font.setBold(on.toBool()); }),
        // The level and list chosen last: their entries' places and names.
        place(Setting::LevelPlace, "niveauNummer"),
        text(Setting::Level, "niveau"),
        place(Setting::ListPlace, "lijstNummer"),
        text(Setting::List, "lijst"),
        // The folder of the list editor's file dialogs.
        text(Setting::ListFolder, "lijstenMap"),
        // The word window as it was last on screen: the place of its inside's top-left corner, the
        // size of its inside, full screen, and the name of its screen.
        point(Setting::WordWindowPlace, "woordvensterPlaats", -MaxWordWindowPlace, MaxWordWindowPlace),
        size(Setting::WordWindowSize, "woordvensterGrootte"),
        onOff(Setting::WordWindowFullScreen, "woordvensterVolScherm", false),
        text(Setting::WordWindowScreen, "woordvensterScherm"),
        // The sound groups of the flashed word: 0 not marked, 1 each group of more than one letter in
        // the group colour, 2 every second group in it (ReadingLook::Groups).
        number(Setting::SoundGroups, "klankgroepen", 0, 0, 2)
            .shapesWord([](WordLook &look, const QVariant &mode) {
                look.reading.groups = ReadingLook::Groups(mode.toInt());
            }),
        colour(Setting::SoundGroupColour, "klankgroepKleur", QColor(0xD0, 0x10, 0x10))
            .shapesWord(
                [](WordLook &look, const QVariant &value) { look.reading.groupColour = colourOf(value); }),
        // Its syllables: 0 not marked, 1 a small gap between them, 2 a middle dot, 3 every second one
        // in the syllable colour (ReadingLook::Syllables).
        number(Setting::Syllables, "lettergrepen", 0, 0, 3)
            .shapesWord([](WordLook &look, const QVariant &mode) {
                look.reading.syllables = ReadingLook::Syllables(mode.toInt());
            }),
        colour(Setting::SyllableColour, "lettergreepKleur", QColor(0x10, 0x50, 0xD0))
            .shapesWord(
                [](WordLook &look, const QVariant &value) { look.reading.syllableColour = colourOf(value); }),
        // The word first shown in its parts, for this share of its time in percent, then whole.
        onOff(Setting::InParts, "eerstInDelen", false),
        number(Setting::InPartsShare, "eerstInDelenProcent", 50, MinInPartsShare, MaxInPartsShare),
        // The word finder: the sound groups taught so far (typed, spaces between them), the unit
        // (kern) they were taught up to (0 for none chosen), the teacher's own order of the units (a
        // line of groups a unit, "|" between the lines; empty for the order most schools use), and the
        // word list it searches (empty for Debian's Dutch one).
        text(Setting::TaughtGroups, "geleerdeKlankgroepen"),
        number(Setting::TaughtUnit, "geleerdTotKern", 0, 0, 99),
        text(Setting::UnitOrder, "kernen"),
        text(Setting::FinderWordList, "woordenboek"),
        // The spoken word: 0 not spoken, 1 said as its blank begins, 2 said on request
        // (SpokenWord::Mode); the language the voice says the words in, a language id of its own,
        // since Dutch words are taught in any interface language; and the voice's rate in tenths,
        // from -10 (slow) to 10 (fast), a little slower than the voice's own for beginners.
        number(Setting::Speaking, "uitspreken", 0, 0, 2),
        text(Setting::WordLanguage, "woordTaal", QStringLiteral("nl")).broughtBy([](const QVariant &id) {
            const QString language = id.toString().trimmed();
            return QVariant(language.isEmpty() ? QStringLiteral("nl") : language);
        }),
        number(Setting::SpeechRate, "spreekTempo", -3, MinSpeechRate, MaxSpeechRate),
    };
    return table;
}

inline const SettingRow &row(Setting setting)
{
    return rows()[std::size_t(setting)];
}

// The row of an element name; none for a name the table does not hold.
const SettingRow *rowOf(const QString &element);

} // namespace SettingsTable
