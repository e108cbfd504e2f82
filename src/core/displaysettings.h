#pragma once

#include "core/outcome.h"
#include "core/wording.h"

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QObject>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

// How a flashed word looks: its font, its colour and the colour of the area behind it.
struct WordLook
{
    QFont font;
    QColor colour;
    QColor background;
};

// How the words are flashed (speed, letter size, font, motion, word and background colour) and the
// interface language: the settings in force, which the settings file keeps between runs. The
// windows show them and change them through here; nothing else holds them.
class DisplaySettings : public QObject
{
    Q_OBJECT
public:
    static constexpr int MinSpeed = 1;
    static constexpr int MaxSpeed = 80;
    static constexpr int MinSize = 10;
    static constexpr int MaxSize = 120;
    static constexpr int Motions = 5; // fixed, bottom to top, top to bottom, right to left, left to right
    static constexpr quint32 Black = 0;
    static constexpr quint32 Silver = 0xC0C0C0;
    // The word times that can be chosen instead of a speed, in milliseconds, and the step of the
    // speed keys through them.
    static constexpr int MinWordTime = 200;
    static constexpr int MaxWordTime = 10000;
    static constexpr int WordTimeStep = 100;

    explicit DisplaySettings(QObject *parent = nullptr);

    // A higher speed is faster. Values outside the range are brought into it.
    int speed() const { return m_speed; }
    void setSpeed(int speed);
    // The training's tick interval in milliseconds: 80 at speed 1, 71 at speed 10, 1 at speed 80.
    int interval() const { return MaxSpeed - m_speed + 1; }
    // A word time chosen instead of the speed: how long a word and the blank after it last together,
    // in milliseconds from MinWordTime to MaxWordTime; 0 while the speed rules. Values outside the
    // range are brought into it; zero or less chooses none.
    int chosenWordTime() const { return m_chosenWordTime; }
    void setChosenWordTime(int msec);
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
    bool teacherPace() const { return m_teacherPace; }
    void setTeacherPace(bool on);

    // Fitting the word to the screen: the word takes the size at which the longest word of the list
    // fills at most 80 % of the word area's width and 40 % of its height, instead of the size below.
    bool fitsWord() const { return m_fitWord; }
    void setFitWord(bool on);

    // The words of a training in a random order, drawn anew at every start.
    bool randomOrder() const { return m_randomOrder; }
    void setRandomOrder(bool on);

    // The name of the learner who practises, saved with each marked training; may be empty. Without
    // the spaces around it, and cut to MaxLearnerLength characters.
    static constexpr int MaxLearnerLength = 60;
    const QString &learner() const { return m_learner; }
    void setLearner(const QString &name);

    // The letter size of the flashed word and the preview, in points.
    int size() const { return m_size; }
    void setSize(int points);

    // The font family of the flashed word; empty while none is chosen, and then the word keeps the
    // font it had. A settings file that stores none chooses FontList::firstRunFont (Andika where it is
    // installed).
    const QString &font() const { return m_font; }
    void setFont(const QString &family);
    // Chooses the font a settings file names: the installed family of exactly that name, or of that
    // name without a foundry in brackets; with none installed the choice stays as it was.
    void chooseFont(const QString &name, const QStringList &installed);

    // The word in bold letters, as it is flashed by default; off, in the font's regular weight.
    bool bold() const { return m_bold; }
    void setBold(bool on);

    // 0 fixed in the middle, 1 bottom to top, 2 top to bottom, 3 right to left, 4 left to right;
    // -1 while none is chosen (placed as fixed). Other values choose none.
    int motion() const { return m_motion; }
    void setMotion(int motion);

    // Colours as 0x00BBGGRR (blue * 65536 + green * 256 + red), the form the settings file keeps.
    quint32 wordColour() const { return m_wordColour; }
    void setWordColour(quint32 colour);
    quint32 backgroundColour() const { return m_backgroundColour; }
    void setBackgroundColour(quint32 colour);
    static QColor toColor(quint32 colour);

    // The id of the interface language; empty for the built-in texts.
    const QString &language() const { return m_language; }
    void setLanguage(const QString &language);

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
    const ListChoice &lastList() const { return m_lastList; }
    void setLastList(const ListChoice &choice);
    // The folder of the word list file imported or exported last, where the list editor's file
    // dialogs open; empty before the first.
    const QString &listFolder() const { return m_listFolder; }
    void setListFolder(const QString &folder);
    // The word window as it was last on screen, to open it there again: the place of its inside's
    // top-left corner on the desktop (none while unknown), the size of its inside (empty while
    // unknown; brought into MinWordWindowSize to MaxWordWindowSize), whether it filled its screen, and
    // the name of that screen. The window keeps them up to date while it is on screen.
    static constexpr QSize MinWordWindowSize{200, 100};
    static constexpr QSize MaxWordWindowSize{16384, 16384};
    static constexpr int MaxWordWindowPlace = 100000;
    const std::optional<QPoint> &wordWindowPlace() const { return m_wordWindowPlace; }
    void setWordWindowPlace(const QPoint &place);
    QSize wordWindowSize() const { return m_wordWindowSize; }
    void setWordWindowSize(const QSize &size);
    bool wordWindowFullScreen() const { return m_wordWindowFullScreen; }
    void setWordWindowFullScreen(bool on);
    const QString &wordWindowScreen() const { return m_wordWindowScreen; }
    void setWordWindowScreen(const QString &name);

    // How a flashed word looks, in the word window and the preview alike: `base` in the chosen
    // family (none chosen keeps base's), at the chosen size in points, bold unless bold() is off and
    // nothing else, in the
    // word colour on the background colour. A size fitted to the word area, in points, takes the
    // chosen size's place; 0 keeps the chosen size.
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
    void speedChanged(int speed);
    // The speed or the chosen word time changed: the tick interval and the word time with them.
    void paceChanged();
    void teacherPaceChanged(bool on);
    void randomOrderChanged(bool on);
    void learnerChanged(const QString &name);
    void fitWordChanged(bool on);
    void sizeChanged(int points);
    void fontChanged(const QString &family);
    void boldChanged(bool on);
    void motionChanged(int motion);
    void coloursChanged();
    void languageChanged(const QString &language);
    void lastListChanged();
    // Any value the settings file keeps changed; after each of the signals above.
    void changed();
    void listFolderChanged(const QString &folder);
    // The word window's place, size, full screen or screen changed.
    void wordWindowPlaceChanged();

private:
    int m_speed = 10;
    int m_chosenWordTime = 0;
    bool m_teacherPace = false;
    bool m_fitWord = false;
    bool m_randomOrder = false;
    QString m_learner;
    int m_size = 24;
    QString m_font;
    bool m_bold = true;
    int m_motion = 0;
    quint32 m_wordColour = Black;
    quint32 m_backgroundColour = Silver;
    QString m_language;
    ListChoice m_lastList;
    QString m_listFolder;
    std::optional<QPoint> m_wordWindowPlace;
    QSize m_wordWindowSize;
    bool m_wordWindowFullScreen = false;
    QString m_wordWindowScreen;
    // The bytes of a settings file that could not be read and of which a copy was kept: only that
    // file may be replaced when the settings are saved.
    QByteArray m_unreadable;
    bool m_unreadableCopied = false;
};
