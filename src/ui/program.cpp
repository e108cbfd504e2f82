#include "program.h"

#include "core/displaysettings.h"
#include "core/fontlist.h"
#include "core/interfacetexts.h"
#include "core/trainingengine.h"
#include "core/wordlibrary.h"
#include "ui/colourpicker.h"
#include "ui/logo.h"
#include "ui/mainwindow.h"
#include "ui/messages.h"
#include "ui/wordwindow.h"

#include <QCoreApplication>

Program::Program(const AppPaths &paths)
    : m_paths(paths), m_texts(new InterfaceTexts(this)), m_library(new WordLibrary(this)),
      m_settings(new DisplaySettings(this)), m_engine(new TrainingEngine(m_library->current(), this))
{
    m_texts->setPath(m_paths.resourceFile);

    // The engine ticks at the speed's interval and moves the word as the motion says. A training
    // never runs over a list that changes under it.
    m_engine->setIntervalNs(m_settings->tickInterval());
    m_engine->setMotion(m_settings->motion());
    m_engine->setTeacherPace(m_settings->teacherPace());
    connect(m_settings, &DisplaySettings::paceChanged, m_engine,
            [this] { m_engine->setIntervalNs(m_settings->tickInterval()); });
    connect(m_settings, &DisplaySettings::motionChanged, m_engine, &TrainingEngine::setMotion);
    connect(m_settings, &DisplaySettings::teacherPaceChanged, m_engine, &TrainingEngine::setTeacherPace);
    connect(m_library, &WordLibrary::aboutToChange, m_engine, &TrainingEngine::stop);

    m_mainWindow = std::make_unique<MainWindow>(*m_texts, *m_library, *m_settings, *m_engine,
                                                [this]() -> ColourPicker & { return *colourPicker(); });
    m_wordWindow =
        new WordWindow(*m_engine, *m_settings, m_library->current(), m_pictures, m_mainWindow.get());
    connect(m_library, &WordLibrary::listLoaded, m_wordWindow,
            [this](const QString &, const QString &, const QStringList &words) {
                m_wordWindow->setListWords(words);
            });

    connect(m_texts, &InterfaceTexts::changed, this, [this](const TResources &texts) {
        m_textsRead = true;
        if (m_colourPicker) {
            m_colourPicker->retranslate(texts);
        }
        m_wordWindow->retranslate(texts);
    });
    connect(m_mainWindow.get(), &MainWindow::startUpDue, this, [this] { handle([this] { startUp(); }); });
    connect(m_mainWindow.get(), &MainWindow::infoRequested, this, [this] {
        if (m_logo.isNull()) {
            m_logo = makeLogo();
        }
        m_wordWindow->setPicture(m_logo);
    });
    connect(m_mainWindow.get(), &MainWindow::closing, this, &Program::close);
}

Program::~Program() = default;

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

template<typename Handler> void Program::handle(Handler &&handler)
{
    Messages::guarded(m_mainWindow.get(), m_texts->current(), std::forward<Handler>(handler));
}

void Program::startUp()
{
    // The window as a start shows it, with a first paint before the slower reading.
    const QStringList fonts = FontList::families();
    m_mainWindow->showFirstState(fonts);
    QCoreApplication::processEvents();

    // The settings and texts, on the defaults for what they do not hold. Why the settings could not
    // be read is told once the texts of the language they chose are read.
    const Wording settingsProblem = m_settings->read(m_paths.settingsFile, fonts);
    m_texts->read(m_settings->language());
    m_mainWindow->showWarning(settingsProblem);

    // A word data file that cannot be opened ends the start-up here.
    m_mainWindow->showWarning(m_library->open(m_paths.wordFile));

    m_pictures.scan(m_paths.pictureDir);
}

void Program::close()
{
    m_engine->stop();
    // A settings file that cannot be written is reported, and the program closes all the same.
    handle([this] { m_settings->save(m_paths.settingsFile); });
    m_wordWindow->hide();
}
