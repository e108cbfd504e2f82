// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/wordsplit.h"

#include <QHash>

#include "core/apppaths.h"
#include "core/practicelog.h"
#include "core/rewardpictures.h"
#include "core/speaker.h"
#include "core/wording.h"

#include <QObject>
#include <QPixmap>
#include <QPointer>

#include <memory>

class ColourPicker;
class DisplaySettings;
class InterfaceTexts;
class MainWindow;
class QTimer;
class QTranslator;
class ReadingAids;
class SpokenWord;
class TextSpeaker;
class WordFinder;
class TrainingEngine;
class WordLibrary;
class WordWindow;

// The running program: the files it works on, its state (the interface texts, the word library, the
// display settings, the training engine and the reward pictures) and its three windows, which it
// hands that state to. Its start-up reads the settings and texts before the main window first shows,
// and the word data file as soon as it is on screen; closing the main window ends the training and
// saves the settings.
//
// Only what the main window's first showing needs is made with it. The colour picker is made when
// it is first asked for, and the logo when the info button first shows it.
class Program : public QObject
{
    Q_OBJECT
public:
    explicit Program(const AppPaths &paths);
    ~Program() override;

    const AppPaths &paths() const { return m_paths; }
    InterfaceTexts &texts() const { return *m_texts; }
    WordLibrary &library() const { return *m_library; }
    DisplaySettings &settings() const { return *m_settings; }
    TrainingEngine &engine() const { return *m_engine; }
    const RewardPictures &pictures() const { return m_pictures; }
    // Splits words into syllables and sound groups; reads its files when first asked.
    ReadingAids &readingAids() const { return *m_readingAids; }
    // Decides what the voice says when; follows the settings of the spoken word.
    SpokenWord &spokenWord() const { return *m_spokenWord; }
    // The voice: the program's own speech engine, made when first needed (speaking chosen, a word
    // asked for), so a start with speaking off never loads it; none before. A voice handed in with
    // setSpeaker() (which must outlive the program) is used in its place, and none is made.
    Speaker *speaker() const { return m_speaker; }
    Speaker *makeSpeaker();
    void setSpeaker(Speaker *speaker);

    MainWindow *mainWindow() const { return m_mainWindow.get(); }
    WordWindow *wordWindow() const { return m_wordWindow; }
    // Made at the first call, in the texts in force.
    ColourPicker *colourPicker() const;
    // The window a message about a training comes over: the word window while it is on screen
    // (it may fill the screen), else the main window.
    QWidget *messageParent() const;

    // The start-up in two parts. First, before the main window first shows, so that it shows in
    // the language and at the size they choose: the installed fonts, the user's own files placed on
    // an installed program's first start, the settings and the texts of the language they choose.
    void readSettingsAndTexts();
    // Then, as soon as the window is shown (see showMainWindow(); for a window shown otherwise, at
    // its first paint, MainWindow::startUpDue): what kept
    // the settings from being read or the user's files from being placed is told, in the texts in
    // force; the word data file is opened, the level and list chosen last are chosen again, and the
    // reward pictures are found. A word data file that cannot be opened ends it, told as an error
    // over the main window. Runs the first part first when it has not run.
    void finishStartUp();
    // Both parts at once, the window's events handled between them.
    void startUp();
    // The start-up as the program runs it: the first part, the main window shown, and then the
    // second part at once when the word data file reads in moments (QuickWordFileBytes), so that
    // the window's first frame holds the levels; a larger file is read after that frame, so that
    // the window is on screen while it is read.
    void showMainWindow();
    static constexpr qint64 QuickWordFileBytes = 256 * 1024;

    // Saves the words as a new list of the level in force, named after the list trained last, the word
    // for missed and today's date (made unique in the level), through the list editor's save.
    // Refused with a message when there are none.
    void saveMissedWords(const QStringList &words);

    // Starts a training of exactly these words, the ones the learner missed most often. Its line in
    // the practice log names the list sMostMissedList and no level, for the words come from any
    // list and level. Does nothing while a training runs or without words.
    void practiseMostMissed(const QStringList &words);

    // Brings the program to the front, as a second start asks: out of minimised, raised and
    // activated; the word window over the main window while it is on screen, and a question or
    // message over both. A window manager that refuses to hand over the focus marks it as wanting
    // attention instead. The activation token is the one the second start was given (Wayland).
    void comeToFront(const QString &activationToken = QString());

private:
    void close();
    // The mode, the words' language and the rate as the settings hold them; the voice is made when
    // the mode speaks.
    void followSpeechSettings();
    // Greys the choices that speak, and tells why, while the voice cannot speak.
    void showSpeechState();
    // The splits of `words`, a teacher's own split of a word of the current list winning; what kept
    // the program from reading its table of sound groups or its syllable patterns is told once, on
    // the practice page.
    QHash<QString, WordSplit> splitsOf(const QStringList &words);
    // Writes the settings a moment after they changed; a failure is told once, until a save succeeds.
    void saveSettingsNow();
    // Keeps the level and list in force in the settings, for the next start to come back to.
    void keepListChoice();
    // Qt's own texts (the buttons of message boxes, the file dialogs) in the interface language.
    void useQtTranslations(const QString &language);
    // Adds the training that just ended to the practice log, when the adult marked a word in it. A
    // log that cannot be written is told once; the training goes on as ever.
    void logTraining();
    // Offers the names of the learners in the practice log, and the one just logged.
    void showLearners(const QString &logged = QString());
    // Starts a training of the words, logged as one of the given level, list and kind of list, and as
    // a training of that kind.
    void train(const QStringList &words, const QString &level, const QString &list, const QString &kind,
               PracticeRecord::Kind training);

    const AppPaths m_paths;
    InterfaceTexts *m_texts;
    WordLibrary *m_library;
    DisplaySettings *m_settings;
    TrainingEngine *m_engine; // after the library, whose list it trains
    RewardPictures m_pictures;
    std::unique_ptr<ReadingAids> m_readingAids;
    WordFinder *m_finder; // reads its dictionary when its page is first shown
    SpokenWord *m_spokenWord;
    QPointer<Speaker> m_speaker;
    TextSpeaker *m_textSpeaker = nullptr; // when the program's own engine is the voice
    QString m_wordToSay;                  // the list editor's word, said once the voice is ready
    // The main window owns the other two windows.
    std::unique_ptr<MainWindow> m_mainWindow;
    mutable ColourPicker *m_colourPicker = nullptr;
    WordWindow *m_wordWindow;
    // Whether texts were read: a colour picker made later starts in them.
    bool m_textsRead = false;
    // The start-up's first part has run; what it could not do is told in its second part.
    bool m_settingsRead = false;
    Wording m_settingsProblem;
    Wording m_placingProblem;
    // The picture the word window shows with the program's information; made when first shown.
    QPixmap m_logo;
    bool m_logProblemTold = false;
    // Gathers the changes of the settings over a moment, then saves them.
    QTimer *m_settingsSave;
    bool m_settingsProblemTold = false;
    std::unique_ptr<QTranslator> m_qtTranslator;
    QString m_qtLanguage;
    QStringList m_learners; // those of the practice log, each once
    // The level, list and kind of the training that runs or ran last, as they were at its start.
    QString m_trainedLevel;
    QString m_trainedList;
    QString m_trainedKind;
    // The kind of that training, and the pace it ran at as it began: the log tells the pace the
    // training used, not the one set when it ended.
    PracticeRecord::Kind m_trainedAs = PracticeRecord::Kind::List;
    int m_trainedSpeed = 0;
    double m_trainedSecondsPerWord = 0;
    // While a training of given words starts: it keeps the names train() gave, not the current list's.
    bool m_namesGiven = false;
};
