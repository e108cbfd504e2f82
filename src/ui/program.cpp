// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "program.h"

#include "core/displaysettings.h"
#include "core/fontlist.h"
#include "core/interfacetexts.h"
#include "core/practicelog.h"
#include "core/readingaids.h"
#include "core/settingstable.h"
#include "core/spokenword.h"
#include "core/textspeaker.h"
#include "core/trainingengine.h"
#include "core/userfiles.h"
#include "core/wordfinder.h"
#include "core/wordlibrary.h"
#include "ui/colourpicker.h"
#include "ui/listeditorpage.h"
#include "ui/logo.h"
#include "ui/mainwindow.h"
#include "ui/messages.h"
#include "ui/practicepage.h"
#include "ui/wordwindow.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>

#include <utility>

namespace {

// How long the settings gather changes before they are saved: a bar dragged or a name typed is one
// save, and a crash or a power cut a moment later loses nothing.
constexpr int SettingsSaveDelayMs = 500;
// How long a window asked to the front has to become the active one before the program asks the
// window manager to mark it instead.
constexpr int FrontCheckDelayMs = 500;

} // namespace

Program::Program(const AppPaths &paths)
    : m_paths(paths), m_texts(new InterfaceTexts(this)), m_library(new WordLibrary(this)),
      m_settings(new DisplaySettings(this)), m_engine(new TrainingEngine(m_library->current(), this)),
      m_readingAids(std::make_unique<ReadingAids>(m_paths.soundGroupFiles())),
      m_finder(new WordFinder(m_paths.soundGroupFiles(), QString(), this)),
      m_spokenWord(new SpokenWord(*m_engine, nullptr, this))
{
    m_texts->setPath(m_paths.resourceFile);
    m_texts->setSharedPath(m_paths.sharedResourceFile());
    // Read while the windows are built, for the texts read before the main window shows.
    m_texts->readAhead();

    // The engine ticks at the speed's interval (the word window moves the word as the motion
    // says). A training never runs over a list that changes under it.
    m_engine->setIntervalNs(m_settings->tickInterval());
    m_engine->setTeacherPace(m_settings->teacherPace());
    connect(m_settings, &DisplaySettings::paceChanged, m_engine,
            [this] { m_engine->setIntervalNs(m_settings->tickInterval()); });
    connect(m_settings, &DisplaySettings::teacherPaceChanged, m_engine, &TrainingEngine::setTeacherPace);
    m_engine->setRandomOrder(m_settings->randomOrder());
    connect(m_settings, &DisplaySettings::randomOrderChanged, m_engine, &TrainingEngine::setRandomOrder);
    connect(m_library, &WordLibrary::aboutToChange, m_engine, &TrainingEngine::stop);
    connect(m_library, &WordLibrary::listLoaded, this, &Program::keepListChoice);
    connect(m_library, &WordLibrary::listsChanged, this, &Program::keepListChoice);

    // Settings are saved when they change, from the end of the start-up on.
    m_settingsSave = new QTimer(this);
    m_settingsSave->setSingleShot(true);
    m_settingsSave->setInterval(SettingsSaveDelayMs);
    connect(m_settingsSave, &QTimer::timeout, this, &Program::saveSettingsNow);
    // Every start, from whichever window, first settles the list editor's unsaved edits, asking in
    // the window the teacher acted in.
    m_engine->setStartCheck([this] { return m_mainWindow->settleListEdits(QApplication::activeWindow()); });

    m_mainWindow = std::make_unique<MainWindow>(*m_texts, *m_library, *m_settings, *m_engine, *m_finder,
                                                [this]() -> ColourPicker & { return *colourPicker(); });
    m_mainWindow->setWordListFolder(m_paths.dataDir);
    m_mainWindow->setReadingAids(*m_readingAids);
    m_wordWindow = new WordWindow(m_texts->current(), *m_engine, *m_settings, m_pictures, m_mainWindow.get());
    // Words are split once for a training's words and for the preview's list, never at a tick; the
    // engine shows a word first in its parts for the share chosen.
    m_wordWindow->setSplitter([this](const QStringList &words) { return splitsOf(words); });
    m_mainWindow->practicePage()->setSplitter([this](const QStringList &words) { return splitsOf(words); });
    m_engine->setPartsShare(m_settings->inPartsShare());
    connect(m_settings, &DisplaySettings::valueChanged, m_engine, [this](Setting setting) {
        if (setting == Setting::InParts || setting == Setting::InPartsShare) {
            m_engine->setPartsShare(m_settings->inPartsShare());
        }
    });

    // The word is said as the teacher wrote it should be, else as it is written. The mode, the
    // words' language and the rate follow the settings; the key S and the speaker buttons ask for
    // the word, Esc silences it, and a voice that fails is told in the progress line.
    m_spokenWord->setPronunciation(
        [this](const QString &word) { return m_library->current().pronunciation(word); });
    connect(m_settings, &DisplaySettings::valueChanged, this, [this](Setting setting) {
        if (setting == Setting::Speaking || setting == Setting::WordLanguage ||
            setting == Setting::SpeechRate) {
            followSpeechSettings();
        }
    });
    connect(m_wordWindow, &WordWindow::sayRequested, this, [this] {
        makeSpeaker();
        m_spokenWord->request();
    });
    connect(m_wordWindow, &WordWindow::silenceRequested, m_spokenWord, &SpokenWord::silence);
    connect(m_spokenWord, &SpokenWord::problem, m_wordWindow, &WordWindow::tellSpeechProblem);
    // The list editor's word is said whatever the mode; the first press starts the voice, which
    // says it once it is ready.
    connect(m_mainWindow.get(), &MainWindow::listWordSayRequested, this, [this](const QString &text) {
        Speaker *speaker = makeSpeaker();
        m_wordToSay.clear();
        if (speaker->isAvailable()) {
            speaker->say(text);
        } else if (speaker->isStarting()) {
            m_wordToSay = text;
        }
        // Without a voice the teacher is told why the button says nothing.
        m_mainWindow->listEditorPage()->tellSpeechProblem(
            speaker->isAvailable() || speaker->isStarting() ? Wording() : speaker->problem());
    });

    // What the summary's buttons bring is told over the word window.
    connect(m_wordWindow, &WordWindow::saveMissedRequested, this, &Program::saveMissedWords);
    // The missed words of a training are trained as of the same list.
    connect(m_wordWindow, &WordWindow::practiseMissedRequested, this, [this](const QStringList &words) {
        train(words, m_trainedLevel, m_trainedList, m_trainedKind, PracticeRecord::Kind::MissedWords);
    });
    m_mainWindow->setPracticeLog(m_paths.practiceLog);
    connect(m_mainWindow.get(), &MainWindow::practiseMostMissedRequested, this, &Program::practiseMostMissed);
    connect(m_engine, &TrainingEngine::stateChanged, this, [this](TrainingEngine::State state) {
        if (state == TrainingEngine::State::Stopped) {
            logTraining();
            return;
        }
        if (!m_namesGiven) {
            const CurrentList &current = m_library->current();
            m_trainedLevel = current.levelName();
            m_trainedList = current.listName();
            m_trainedKind = current.kind();
            m_trainedAs = PracticeRecord::Kind::List;
        }
        m_trainedSpeed = m_settings->speed();
        // In the teacher's pace the adult gives each word its time.
        m_trainedSecondsPerWord = m_settings->teacherPace() ? 0 : m_settings->wordTime() / 1000.0;
    });
    // The summary speaks of the list trained: once the lists change (a save among them) it goes.
    connect(m_library, &WordLibrary::aboutToChange, m_wordWindow, &WordWindow::hideSummary);

    connect(m_texts, &InterfaceTexts::changed, this, [this](const Texts &texts) {
        m_textsRead = true;
        useQtTranslations(m_settings->language());
        if (m_colourPicker) {
            m_colourPicker->retranslate(texts);
        }
        m_wordWindow->retranslate();
    });
    connect(m_mainWindow.get(), &MainWindow::startUpDue, this, &Program::finishStartUp);
    connect(m_mainWindow.get(), &MainWindow::infoRequested, this, [this] {
        if (m_logo.isNull()) {
            m_logo = makeLogo();
        }
        m_wordWindow->setPicture(m_logo);
    });
    connect(m_mainWindow.get(), &MainWindow::closing, this, &Program::close);
}

Program::~Program()
{
    if (m_qtTranslator) {
        QCoreApplication::removeTranslator(m_qtTranslator.get());
    }
}

Speaker *Program::makeSpeaker()
{
    if (!m_speaker) {
        m_textSpeaker = new TextSpeaker(m_settings->value(Setting::WordLanguage).toString(), this);
        m_textSpeaker->setRate(m_settings->value(Setting::SpeechRate).toInt() / 10.0);
        setSpeaker(m_textSpeaker);
    }
    return m_speaker;
}

void Program::setSpeaker(Speaker *speaker)
{
    if (m_speaker) {
        disconnect(m_speaker, nullptr, this, nullptr);
    }
    m_speaker = speaker;
    m_spokenWord->setSpeaker(speaker);
    if (m_speaker) {
        connect(m_speaker, &Speaker::availabilityChanged, this, &Program::showSpeechState);
    }
    showSpeechState();
}

void Program::followSpeechSettings()
{
    const auto mode = SpokenWord::Mode(m_settings->value(Setting::Speaking).toInt());
    m_spokenWord->setMode(mode);
    if (mode != SpokenWord::Mode::Off) {
        makeSpeaker();
    }
    if (m_textSpeaker) {
        m_textSpeaker->setLanguage(m_settings->value(Setting::WordLanguage).toString());
        m_textSpeaker->setRate(m_settings->value(Setting::SpeechRate).toInt() / 10.0);
    }
    showSpeechState();
}

void Program::showSpeechState()
{
    // While the voice starts nothing is greyed: it is told only once it cannot speak.
    const bool cannot = m_speaker && !m_speaker->isAvailable() && !m_speaker->isStarting();
    if (m_speaker && m_speaker->isAvailable() && !m_wordToSay.isEmpty()) {
        m_speaker->say(std::exchange(m_wordToSay, QString()));
    } else if (cannot && !m_wordToSay.isEmpty()) {
        // The list editor's word waited for a voice that did not come: the editor tells why.
        m_wordToSay.clear();
        m_mainWindow->listEditorPage()->tellSpeechProblem(m_speaker->problem());
    }
    m_mainWindow->practicePage()->tellSpeechProblem(cannot ? m_speaker->problem() : Wording());
}

ColourPicker *Program::colourPicker() const
{
    // A dialog of the main window, which owns it.
    if (!m_colourPicker) {
        m_colourPicker = new ColourPicker(m_mainWindow.get());
        if (m_textsRead) {
            m_colourPicker->retranslate(m_texts->current());
        }
    }
    return m_colourPicker;
}

QWidget *Program::messageParent() const
{
    if (m_wordWindow->isVisible()) {
        return m_wordWindow;
    }
    return m_mainWindow.get();
}

void Program::showMainWindow()
{
    readSettingsAndTexts();
    m_mainWindow->show();
    if (QFileInfo(m_paths.wordFile).size() <= QuickWordFileBytes) {
        finishStartUp();
    }
}

void Program::startUp()
{
    readSettingsAndTexts();
    // As the window's first paint comes before the word data file in a real start.
    QCoreApplication::processEvents();
    finishStartUp();
}

void Program::readSettingsAndTexts()
{
    if (m_settingsRead) {
        return;
    }
    m_settingsRead = true;
    // The window as a start shows it, and the installed fonts.
    const QStringList fonts = FontList::families();
    m_mainWindow->showFirstState(fonts);

    // An installed program's first start gives the user their own word lists and texts.
    m_placingProblem = UserFiles::placeMissing(m_paths);

    // The settings and texts, on the defaults for what they do not hold. Why the settings could not
    // be read, or the user's files not placed, is told once the window is on screen, in the texts
    // of the language they chose.
    m_settingsProblem = m_settings->read(m_paths.settingsFile, fonts);
    m_texts->read(m_settings->language());
    followSpeechSettings();
}

void Program::finishStartUp()
{
    // Started without the first part (a window shown before it was read) it reads that first.
    readSettingsAndTexts();
    // A later showing of the window starts none.
    m_mainWindow->startUpBegun();
    m_mainWindow->showWarning(std::exchange(m_settingsProblem, {}));
    m_mainWindow->showWarning(std::exchange(m_placingProblem, {}));

    // From the end of the start-up on, also when it ends in a failure, a change of the settings is
    // saved a moment later.
    struct SaveOnChange
    {
        Program &program;
        ~SaveOnChange()
        {
            connect(program.m_settings, &DisplaySettings::changed, program.m_settingsSave,
                    qOverload<>(&QTimer::start), Qt::UniqueConnection);
        }
    } saveOnChange{*this};
    // The names of the learners before the word data file, which may fail to open.
    showLearners();

    // A word data file that cannot be opened ends the start-up here. Else the level and list chosen
    // last are chosen again.
    const DisplaySettings::ListChoice last = m_settings->lastList();
    const Outcome opened = m_library->open(m_paths.wordFile);
    if (opened.failed()) {
        // Open, with a first list that could not be read.
        m_library->releaseOtherLevels();
    }
    if (!Messages::tell(m_mainWindow.get(), opened, m_texts->current())) {
        return;
    }
    const Outcome chosen = last.levelRow >= 0 || !last.level.isEmpty()
                               ? m_library->chooseAgain(last.levelRow, last.level, last.listRow, last.list)
                               : Outcome();
    // Only the level chosen stays in memory, also when its list could not be read; another level is
    // read from the file's text when chosen.
    m_library->releaseOtherLevels();
    if (!Messages::tell(m_mainWindow.get(), chosen, m_texts->current())) {
        return;
    }

    m_pictures.scan(m_paths.pictureDirs());
}

void Program::showLearners(const QString &logged)
{
    if (logged.isEmpty()) {
        // A log that cannot be read offers no names; the results page tells why.
        m_learners = PracticeLog::learners(PracticeLog::read(m_paths.practiceLog).value());
    } else {
        const QStringList names = PracticeLog::withLearner(m_learners, logged);
        if (names == m_learners) {
            return;
        }
        m_learners = names;
    }
    m_mainWindow->setLearners(m_learners);
}

void Program::saveMissedWords(const QStringList &words)
{
    const Texts &texts = m_texts->current();
    // Told over the word window, which may fill the screen.
    QWidget *const parent = messageParent();
    if (words.isEmpty()) {
        Messages::information(parent, texts.text(Text::NothingMissed));
        return;
    }
    // The list editor shows the saved list afterwards: its edits are settled first.
    if (!m_mainWindow->settleListEdits(QApplication::activeWindow())) {
        return;
    }
    // Never into a list that is there, compared by the name as it is saved: a second save of the
    // day gets a number.
    const QString name = m_library->freeListName(m_trainedList + QStringLiteral(" - ") +
                                                 texts.text(Text::MissedList) + QLatin1Char(' ') +
                                                 QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
    // A teacher's split and pronunciation of a word go with it into the new list.
    const QHash<QString, QString> splits = m_library->current().writtenSplits();
    const QHash<QString, QString> pronunciations = m_library->current().pronunciations();
    if (Messages::tell(parent, m_library->saveNew(name, m_trainedKind, words, splits, pronunciations),
                       texts)) {
        Messages::information(parent, Wording(Text::MissedSaved, {name}).toString(texts));
    }
}

void Program::practiseMostMissed(const QStringList &words)
{
    train(words, QString(), m_texts->current().text(Text::MostMissedList), QString(),
          PracticeRecord::Kind::MostMissed);
}

void Program::train(const QStringList &words, const QString &level, const QString &list, const QString &kind,
                    PracticeRecord::Kind training)
{
    if (words.isEmpty() || m_engine->isRunning()) {
        return;
    }
    m_trainedLevel = level;
    m_trainedList = list;
    m_trainedKind = kind;
    m_trainedAs = training;
    m_namesGiven = true;
    m_engine->startWith(words);
    m_namesGiven = false;
}

void Program::logTraining()
{
    if (!m_engine->hasMarks()) {
        return;
    }
    const TrainingEngine::Summary summary = m_engine->summary();
    PracticeRecord record;
    record.when = QDateTime::currentDateTime();
    record.learner = m_settings->learner();
    record.level = m_trainedLevel;
    record.list = m_trainedList;
    record.speed = m_trainedSpeed;
    record.secondsPerWord = m_trainedSecondsPerWord;
    record.kind = m_trainedAs;
    record.shown = summary.shown;
    record.read = summary.read;
    record.missed = summary.missed;
    record.missedWords = summary.missedWords;
    record.readWords = summary.readWords;
    if (const Outcome logged = PracticeLog::append(m_paths.practiceLog, record); logged.failed()) {
        if (!m_logProblemTold) {
            m_logProblemTold = true;
            // A training that ended in full screen is told of there.
            Messages::warning(messageParent(), logged.message().toString(m_texts->current()));
        }
        return;
    }
    if (!record.learner.isEmpty()) {
        showLearners(record.learner);
    }
    m_mainWindow->practiceLogChanged();
}

void Program::useQtTranslations(const QString &language)
{
    // The built-in texts are Dutch.
    const QString id = language.isEmpty() ? QStringLiteral("nl") : language;
    if (id == m_qtLanguage) {
        return;
    }
    m_qtLanguage = id;
    if (m_qtTranslator) {
        QCoreApplication::removeTranslator(m_qtTranslator.get());
    }
    m_qtTranslator = std::make_unique<QTranslator>();
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (m_qtTranslator->load(QLocale(id), QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
        QCoreApplication::installTranslator(m_qtTranslator.get());
    } else if (QLocale(id).language() != QLocale::English &&
               !QDir(folder).exists(QStringLiteral("qtbase_de.qm"))) {
        // Qt's own dialogs stay in English; the rest of the program speaks the language.
        qWarning("Qt's own translations are missing from %s: its dialogs stay in English. Install the "
                 "package qt6-translations-l10n.",
                 qPrintable(QDir::toNativeSeparators(folder)));
    }
}

void Program::keepListChoice()
{
    if (m_library->levelRow() < 0) {
        return;
    }
    const CurrentList &current = m_library->current();
    const int listRow = m_library->listRow();
    m_settings->setLastList(
        {m_library->levelRow(), current.levelName(), listRow, listRow >= 0 ? current.listName() : QString()});
}

void Program::saveSettingsNow()
{
    const Outcome saved = m_settings->save(m_paths.settingsFile);
    if (!saved.failed()) {
        m_settingsProblemTold = false;
        return;
    }
    // Told over the word window while it is on screen: a change there (a speed key, a move of the
    // window) may be what was saved.
    if (!m_settingsProblemTold) {
        m_settingsProblemTold = true;
        Messages::warning(messageParent(), saved.message().toString(m_texts->current()));
    }
}

void Program::close()
{
    m_settingsSave->stop();
    m_engine->stop();
    // A settings file that cannot be written is reported, and the program closes all the same.
    Messages::tell(m_mainWindow.get(), m_settings->save(m_paths.settingsFile), m_texts->current());
    m_wordWindow->hide();
}

QHash<QString, WordSplit> Program::splitsOf(const QStringList &words)
{
    const QList<WordSplit> splits = m_readingAids->splits(words, m_library->current().writtenSplits());
    QHash<QString, WordSplit> byWord;
    for (qsizetype i = 0; i < words.size(); ++i) {
        byWord.insert(words.at(i), splits.at(i));
    }
    const QList<Wording> problems = m_readingAids->takeProblems();
    if (!problems.isEmpty()) {
        m_mainWindow->practicePage()->tellReadingProblems(problems);
    }
    return byWord;
}

void Program::comeToFront(const QString &activationToken)
{
    // The windows in the order they stack: the main window, the word window over it while it is on
    // screen, and a question or message over both, which is the one to take the keys.
    QList<QWidget *> windows{m_mainWindow.get()};
    if (m_wordWindow->isVisible()) {
        windows.append(m_wordWindow);
    }
    if (QWidget *modal = QApplication::activeModalWidget(); modal && !windows.contains(modal)) {
        windows.append(modal);
    }
    for (QWidget *window : std::as_const(windows)) {
        // Out of minimised, keeping full screen or maximised.
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
        window->show();
        window->raise();
    }
    QWidget *front = windows.last();
    // On Wayland a window takes the focus with the token of the start the user made: Qt's plugin
    // reads it from the environment as it activates the window. It is good for one activation.
    if (!activationToken.isEmpty()) {
        qputenv("XDG_ACTIVATION_TOKEN", activationToken.toUtf8());
    }
    front->activateWindow();
    if (!activationToken.isEmpty()) {
        qunsetenv("XDG_ACTIVATION_TOKEN");
    }
    // A window manager that keeps the focus where the user had it (focus stealing prevention) gets
    // the request to mark the program as wanting attention, in the task bar.
    QTimer::singleShot(FrontCheckDelayMs, front, [front] {
        if (!front->isActiveWindow()) {
            QApplication::alert(front);
        }
    });
}
