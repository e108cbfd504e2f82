// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/outcome.h"
#include "core/settingstable.h"
#include "core/wording.h"
#include "core/wordlook.h"

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QObject>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <vector>

// How the words are flashed (speed, letter size, font, motion, word and background colour) and the
// interface language, with the classroom choices after them: the settings in force, which the
// settings file keeps between runs. Each value is a row of the settings table (settingstable.h),
// which says how it is read, saved, brought into range and shown. The windows show the values and
// change them through here; nothing else holds them.
class DisplaySettings : public QObject
{
    Q_OBJECT
public:
    static constexpr int MinSpeed = SettingsTable::MinSpeed;
    static constexpr int MaxSpeed = SettingsTable::MaxSpeed;
    static constexpr int MinSize = SettingsTable::MinSize;
    static constexpr int MaxSize = SettingsTable::MaxSize;
    static constexpr int Motions = SettingsTable::Motions;
    // The word times that can be chosen instead of a speed, in milliseconds, and the step of the
    // speed keys through them.
    static constexpr int MinWordTime = SettingsTable::MinWordTime;
    static constexpr int MaxWordTime = SettingsTable::MaxWordTime;
    static constexpr int WordTimeStep = 100;

    explicit DisplaySettings(QObject *parent = nullptr);

    // Any value by its row: as the table keeps it (a colour as the file's number, a place from 0).
    // A value set is brought into the row's range first; a change signals valueChanged(setting),
    // the value's own signal below where it has one, and changed().
    QVariant value(Setting setting) const { return m_values[std::size_t(setting)]; }
    void setValue(Setting setting, const QVariant &value);
    // An on/off value, such as a display option.
    bool isOn(Setting setting) const { return value(setting).toBool(); }
    void setOn(Setting setting, bool on) { setValue(setting, on); }

    // A higher speed is faster. Values outside the range are brought into it.
    int speed() const { return value(Setting::Speed).toInt(); }
    void setSpeed(int speed) { setValue(Setting::Speed, speed); }
    // The training's tick interval in milliseconds: 80 at speed 1, 71 at speed 10, 1 at speed 80.
    int interval() const { return MaxSpeed - speed() + 1; }
    // A word time chosen instead of the speed: how long a word and the blank after it last together,
    // in milliseconds from MinWordTime to MaxWordTime; 0 while the speed rules. Values outside the
    // range are brought into it; zero or less chooses none.
    int chosenWordTime() const { return value(Setting::ChosenWordTime).toInt(); }
    void setChosenWordTime(int msec) { setValue(Setting::ChosenWordTime, msec); }
    // The speed keys: `steps` positions faster (negative: slower), or while a word time is chosen,
    // that many tenths of a second shorter.
    void stepPace(int steps);
    // How long a word and the blank after it last together, in milliseconds: the chosen word time,
    // else 75 intervals.
    int wordTime() const;
    // The tick interval in force in nanoseconds: the interval, or a 75th of the chosen word time.
    qint64 tickInterval() const;
    // The speed as a person reads it: `format` with %1 the seconds a word and its blank last (one
    // decimal, with the decimal separator of the interface language) and %2 the words a minute.
    // At speed 10 in Dutch: "5,3 s per woord · 11 woorden/min".
    QString paceText(const QString &format) const;

    // In the teacher's pace each word stays until the adult goes on; the speed sets the blanks only.
    bool teacherPace() const { return isOn(Setting::TeacherPace); }
    void setTeacherPace(bool on) { setOn(Setting::TeacherPace, on); }

    // Fitting the word to the screen: the word takes the size at which the longest word of the list
    // fills at most 80 % of the word area's width and 40 % of its height, instead of the size below.
    bool fitsWord() const { return isOn(Setting::FitWord); }
    void setFitWord(bool on) { setOn(Setting::FitWord, on); }

    // The words of a training in a random order, drawn anew at every start.
    bool randomOrder() const { return isOn(Setting::RandomOrder); }
    void setRandomOrder(bool on) { setOn(Setting::RandomOrder, on); }

    // The name of the learner who practises, saved with each marked training; may be empty. Without
    // the spaces around it, and cut to MaxLearnerLength characters.
    static constexpr int MaxLearnerLength = SettingsTable::MaxLearnerLength;
    QString learner() const { return value(Setting::Learner).toString(); }
    void setLearner(const QString &name) { setValue(Setting::Learner, name); }

    // The letter size of the flashed word and the preview, in points.
    int size() const { return value(Setting::Size).toInt(); }
    void setSize(int points) { setValue(Setting::Size, points); }

    // The font family of the flashed word; empty while none is chosen, and then the word keeps the
    // font it had. A settings file that stores none chooses FontList::firstRunFont (Andika where it is
    // installed).
    QString font() const { return value(Setting::Font).toString(); }
    void setFont(const QString &family) { setValue(Setting::Font, family); }
    // Chooses the font a settings file names: the installed family of exactly that name, or of that
    // name without a foundry in brackets; with none installed the choice stays as it was.
    void chooseFont(const QString &name, const QStringList &installed);

    // The word in bold letters, as it is flashed by default; off, in the font's regular weight.
    bool bold() const { return isOn(Setting::Bold); }
    void setBold(bool on) { setOn(Setting::Bold, on); }

    // 0 fixed in the middle, 1 bottom to top, 2 top to bottom, 3 right to left, 4 left to right;
    // -1 while none is chosen (placed as fixed). Other values choose none.
    int motion() const { return value(Setting::Motion).toInt(); }
    void setMotion(int motion) { setValue(Setting::Motion, motion); }

    // The colour of the flashed word and of the area behind it. The file keeps each as a number;
    // one read with bits 24 to 31 set keeps them until another colour is chosen.
    QColor wordColour() const { return SettingsTable::colourOf(value(Setting::WordColour)); }
    void setWordColour(const QColor &colour) { setValue(Setting::WordColour, colour); }
    QColor backgroundColour() const { return SettingsTable::colourOf(value(Setting::BackgroundColour)); }
    void setBackgroundColour(const QColor &colour) { setValue(Setting::BackgroundColour, colour); }

    // The id of the interface language; empty for the built-in texts.
    QString language() const { return value(Setting::Language).toString(); }
    void setLanguage(const QString &language) { setValue(Setting::Language, language); }

    // The level and list chosen last, by their entries' places (from 0; -1 for none) and names, so
    // that the next start comes back to them.
    struct ListChoice
    {
        int levelRow = -1;
        QString level;
        int listRow = -1;
        QString list;
        bool operator==(const ListChoice &other) const
        {
            return levelRow == other.levelRow && level == other.level && listRow == other.listRow &&
                   list == other.list;
        }
    };
    ListChoice lastList() const;
    void setLastList(const ListChoice &choice);
    // The folder of the word list file imported or exported last, where the list editor's file
    // dialogs open; empty before the first.
    QString listFolder() const { return value(Setting::ListFolder).toString(); }
    void setListFolder(const QString &folder) { setValue(Setting::ListFolder, folder); }
    // The word window as it was last on screen, to open it there again: the place of its inside's
    // top-left corner on the desktop (none while unknown), the size of its inside (empty while
    // unknown; brought into MinWordWindowSize to MaxWordWindowSize), whether it filled its screen, and
    // the name of that screen. The window keeps them up to date while it is on screen.
    static constexpr QSize MinWordWindowSize = SettingsTable::MinWordWindowSize;
    static constexpr QSize MaxWordWindowSize = SettingsTable::MaxWordWindowSize;
    static constexpr int MaxWordWindowPlace = SettingsTable::MaxWordWindowPlace;
    std::optional<QPoint> wordWindowPlace() const;
    void setWordWindowPlace(const QPoint &place) { setValue(Setting::WordWindowPlace, place); }
    QSize wordWindowSize() const { return value(Setting::WordWindowSize).toSize(); }
    void setWordWindowSize(const QSize &size) { setValue(Setting::WordWindowSize, size); }
    bool wordWindowFullScreen() const { return isOn(Setting::WordWindowFullScreen); }
    void setWordWindowFullScreen(bool on) { setOn(Setting::WordWindowFullScreen, on); }
    QString wordWindowScreen() const { return value(Setting::WordWindowScreen).toString(); }
    void setWordWindowScreen(const QString &name) { setValue(Setting::WordWindowScreen, name); }

    // The word first shown in its parts (its syllables and sound groups apart) for this share of
    // its time, in percent, then whole; 0 while it is shown whole from the start.
    int inPartsShare() const { return isOn(Setting::InParts) ? value(Setting::InPartsShare).toInt() : 0; }
    // The words are to be split into their sound groups and syllables: a mark of either, or the
    // parts shown first.
    bool showsWordParts() const { return !wordLook(QFont()).reading.isOff() || inPartsShare() > 0; }

    // How a flashed word looks, in the word window and the preview alike: `base`, not italic,
    // underlined or struck out, as every row that shapes the word makes it (the chosen family, none
    // chosen keeps base's; the chosen size in points; bold unless bold() is off; the word colour on
    // the background colour). A size fitted to the word area, in points, takes the chosen size's
    // place; 0 keeps the chosen size.
    WordLook wordLook(const QFont &base, int fittedPoints = 0) const;

    // Takes up the settings file at path, value by value in the file's order (a value given twice:
    // the last wins); values it does not hold keep what they were. A file that cannot be read
    // whole is never lost: a copy is kept beside it and it is written anew by save(), or, when no
    // copy can be made, save() leaves it alone. Returns why it could not be read whole, to tell the
    // user; empty when it was. A file that stores no font (none at all, no font element, or only
    // empty ones) chooses the first run's font among installedFonts; a stored font is chosen as
    // chooseFont does, and when it is not installed none is.
    Wording read(const QString &path, const QStringList &installedFonts);
    // Writes the settings in force into the file at path, keeping everything else the file holds.
    // Fails, naming the file and the reason.
    Outcome save(const QString &path) const;

signals:
    // Any value changed, by its row; the signals after it name the values many windows follow.
    void valueChanged(Setting setting);
    // A value that shapes the flashed word changed (a row with SettingRow::shaping).
    void wordLookChanged();
    void speedChanged(int speed);
    // The speed or the chosen word time changed: the tick interval and the word time with them.
    void paceChanged();
    void teacherPaceChanged(bool on);
    void randomOrderChanged(bool on);
    void learnerChanged(const QString &name);
    void fitWordChanged(bool on);
    void sizeChanged(int points);
    void fontChanged(const QString &family);
    void motionChanged(int motion);
    void languageChanged(const QString &language);
    void lastListChanged();
    void listFolderChanged(const QString &folder);
    // The word window's place, size, full screen or screen changed.
    void wordWindowPlaceChanged();
    // Any value the settings file keeps changed; after the signals above.
    void changed();

private:
    // Keeps the value, brought into its row's range; true when that changed it.
    bool store(Setting setting, const QVariant &value);
    // The signals of a value that changed, but changed().
    void announce(Setting setting);

    std::vector<QVariant> m_values;
    // The bytes of a settings file that could not be read and of which a copy was kept: only that
    // file may be replaced when the settings are saved.
    QByteArray m_unreadable;
    bool m_unreadableCopied = false;
};
