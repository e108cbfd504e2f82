#pragma once

#include "core/apppaths.h"
#include "core/interfacetexts.h"
#include "core/rewardpictures.h"
#include "core/trainingengine.h"
#include "core/tresources.h"
#include "core/wording.h"
#include "ui/messages.h"

#include <QStringList>
#include <QWidget>

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QSplitter;
class QTabWidget;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class QFrame;
class ListBox;
class TitlePanel;
class ColourPicker;
class DisplaySettings;
class InterfaceTexts;
class ListEditorPage;
class TranslationPage;
class WordLibrary;
class PracticePage;
class WordWindow;

// The main window: title panel, level and list boxes, and the three pages (practice, list editing,
// translation). It holds the program's state and runs the deferred start-up.
//
// Its work is split by subsystem over several source files: the frame and start-up here
// (app/mainunit.cpp), the word library (words/form1words.cpp), the display options and settings
// (display/form1display.cpp), the training (training/form1training.cpp) and the interface texts
// (texts/form1texts.cpp).
class TForm1 : public QWidget
{
    Q_OBJECT
public:
    explicit TForm1(const AppPaths &paths, QWidget *parent = nullptr);
    ~TForm1() override;

    // The word window and the colour picker, made with the main window and kept for the whole run.
    WordWindow *wordWindow() const { return m_wordWindow; }
    ColourPicker *colourPicker() const { return m_colourPicker; }

    WordLibrary &library() const { return *m_library; }
    DisplaySettings &settings() const { return *m_settings; }
    TrainingEngine &engine() const { return *m_engine; }
    const RewardPictures &pictures() const { return m_pictures; }

    // ---- Application shell -------------------------------------------------------------------
    void OneShotTimer();
    void Panel1DblClick();
    void btInfoClick();
    void btWebClick();
    void stopTraining();

    QString WebAddress;
    const AppPaths Paths;

    TitlePanel *Panel1 = nullptr;
    QPushButton *btInfo = nullptr;
    QPushButton *btWeb = nullptr;
    QComboBox *cbLanguages = nullptr;
    ListBox *lbLevels = nullptr;
    ListBox *lbLijst = nullptr;
    QSplitter *Splitter1 = nullptr;
    QTabWidget *PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr;
    QWidget *TabSheet2 = nullptr;
    QWidget *TabSheet3 = nullptr; // the translation page
    QLabel *logoImage = nullptr;
    QTimer *OneShot = nullptr;

    InterfaceTexts &texts() const { return *m_texts; }

    // Chooses the language picked in the title panel's list; a training goes on in it.
    void cbLanguagesChange();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Each subsystem builds its own page and connects its own handlers.
    void setUpFrame();
    void setUpWordLibrary(); // ui/form1words.cpp
    void nameControls();
    void applyTexts(const TResources &texts); // into the controls of the three windows
    void showLanguageChoice();
    void onPageChanged();

    // Runs a user event's handler; a failure inside it is shown and the program goes on.
    template<typename Handler> void handle(Handler &&handler);

    void showWarning(const Wording &warning);
    // The widths of the level and list boxes.
    int listBoxWidth(const ListBox *box, int firstWidth) const;
    void setListWidths(int levels, int lists);
    void fitListBoxes(); // wide enough for their entries
    void placeLanguageList();

    InterfaceTexts *m_texts;
    WordLibrary *m_library; // before the engine, which trains its words
    DisplaySettings *m_settings;
    TrainingEngine *m_engine;
    RewardPictures m_pictures;
    ColourPicker *m_colourPicker = nullptr;
    WordWindow *m_wordWindow = nullptr;
    PracticePage *m_practice = nullptr;
    ListEditorPage *m_listEditor = nullptr;
    TranslationPage *m_translation = nullptr;
    bool m_startedUp = false;
    Wording m_settingsWarning; // why the settings file could not be read, to tell once the texts are read
};

template<typename Handler> void TForm1::handle(Handler &&handler)
{
    Messages::guarded(this, m_texts->current(), std::forward<Handler>(handler));
}
