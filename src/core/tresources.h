#pragma once

#include <QString>

#include <array>

// The interface texts of one language, one field per text. The texts in force are InterfaceTexts'
// table; every window sets its texts from it when they change.
struct TResources
{
    QString sInfo;
    QString sTitle;
    QString sTab1;
    QString sTab2;
    QString sTab3;
    QString sSpeed;
    QString sSize;
    QString sFont;
    QString sDisplay;
    QString sWordColor;
    QString sWordBackground;
    QString sNumber;
    QString sStart1;
    QString sStart2;
    QString sChange;
    QString sExample;
    QString sList;
    QString sKind;
    QString sWords;
    QString sSave;
    QString sDisplayItem1;
    QString sDisplayItem2;
    QString sDisplayItem3;
    QString sDisplayItem4;
    QString sDisplayItem5;
    QString sMainCaption;
    QString sColorFormCaption;
    QString sWordFormCaption;
    QString sRed;
    QString sGreen;
    QString sBlue;
    QString sStandardColor;
    QString sOK;
    QString sCancel;
    QString sMessage1;
    QString sMessage2;
    QString sMessage3;

    // The texts the program shows beyond the 37 above, in the same table and resource file. A
    // resource file without them leaves the Dutch texts in force. In the messages, %1, %2, ... stand
    // for the values a message quotes, and "#" is a line break, as in the about text.
    QString sWebsite;
    QString sLevelHint;
    QString sListHint;
    QString sListTooLong;
    QString sListSavedTooLong;
    QString sNoWordFile;
    QString sWordNotText;
    QString sCannotRead;
    QString sCannotWrite;
    QString sFolderNotCreated;
    QString sNotXml;
    QString sLineColumn;
    QString sFileRefused;
    QString sTooLarge;
    QString sDeclaresEntities;
    QString sNestedTooDeep;
    QString sBadCharacter;
    QString sNoReadBack;
    QString sSettingsUnreadable;
    QString sSettingsCopyKept;
    QString sSettingsNoCopy;
    QString sSettingsNotSaved;
    QString sContentsUnreadable;
    QString sTooManyCopies;
    QString sNoRootElement;
    QString sNotOnlyAValue;
    QString sOutOfMemory;
    QString sUnknownFailure;
    // Shown in the word window's key line while a training is paused.
    QString sPaused;
    // The speed in seconds a word (with its blank) and words a minute: %1 and %2.
    QString sPace;
    // The hint of the button beside the tabs that shows or hides the editing tabs.
    QString sEditTabs;
    // The choice of a word time (a word and its blank, in seconds) instead of the speed.
    QString sWordTime;
    // The choice that each word stays until the adult goes on; also shown in the word window's progress line.
    QString sTeacherPace;
    // The word window's key line in the teacher's pace.
    QString sTeacherKeys;
    // The choice beside the size bar that fits the word to the word area.
    QString sFitWord;
    // The hint of the word window's full screen button.
    QString sFullScreen;
    // The hints of the word window's previous and next buttons.
    QString sPreviousWord;
    QString sNextWord;
    // The info box's line that says where the word lists are (%1, the folder), and its button that
    // opens that folder.
    QString sWordListsAt;
    QString sOpenFolder;
    // The marks of a training: the hints of the word window's two mark buttons, the summary at the end of a
    // list with its two buttons, the word in the name of a list of missed words, the message when there are
    // none to save and when they were saved.
    QString sMarkRead;
    QString sMarkMissed;
    QString sSummary;
    QString sMissedWords;
    QString sPractiseMissed;
    QString sSaveMissed;
    QString sMissedList;
    QString sNothingMissed;
    QString sMissedSaved;
    // The learner's name and the random order on the practice page.
    QString sLearner;
    QString sRandomOrder;
    // The list editor's buttons that fill the memo from a text file and write its words into one,
    // the titles of their file dialogs, and the names of the kinds of file those dialogs show.
    QString sImport;
    QString sExport;
    QString sImportTitle;
    QString sExportTitle;
    QString sWordListFiles;
    QString sTextFiles;
    QString sAllFiles;
    // Why a file is not imported: %1 the file, %2 the reason (sTooLarge, sBinaryData, sLineTooLong,
    // sNoWordsInFile).
    QString sImportRefused;
    QString sBinaryData;
    QString sLineTooLong;
    QString sNoWordsInFile;
    // The question when one line of words is pasted into the list editor's memo (%1, the number of
    // words), and its two answers.
    QString sSplitQuestion;
    QString sSplit;
    QString sPasteAsIs;
    // The choice beside the font list that flashes the word in bold letters.
    QString sBold;
    // The results page: its tab, the entry of the learner choice for trainings without a name, the
    // label of the trainings' table and its column headers, the label of the words missed most often
    // and the button that trains them, the name of such a training's list in the practice log, and
    // the hint shown while the log holds no training.
    QString sResults;
    QString sNoLearnerName;
    QString sTrainings;
    QString sWhenColumn;
    QString sLevelColumn;
    QString sListColumn;
    QString sPaceColumn;
    QString sShownColumn;
    QString sReadColumn;
    QString sMissedColumn;
    QString sMissedWordsColumn;
    QString sMostMissed;
    QString sPractiseMostMissed;
    QString sMostMissedList;
    QString sNoResults;
    // Why the speed bar and the word time are greyed in the teacher's pace.
    QString sTeacherPaceHint;
    // The list editor's unsaved edits: the button that goes on without saving them (beside sSave and
    // sCancel), the question whether to save them before going on (%1, the list), and the caption of
    // the editor's button that begins a new list, which the question names a new list by until it
    // has a name.
    QString sDiscard;
    QString sUnsavedChanges;
    QString sNewList;
    // Why a new list is not saved: it has no name, or the level has a list of its name (%1).
    QString sListNeedsName;
    QString sListExists;
    // The caption of the button beside the tabs that shows or hides the editing tabs (after a pencil).
    QString sEditButton;
    // Where an export of the list editor wrote the words: %1, the file.
    QString sExported;
    // The words read well, named under the summary of the marks (%1, the words).
    QString sReadWords;
    // The keys the key line tells after sMessage2: pause, the marks, full screen and Esc.
    QString sMoreKeys;
    // The keys the key line tells after sTeacherKeys in the teacher's pace: the marks and full screen.
    QString sTeacherMoreKeys;
};

namespace TextTable {

inline constexpr int FieldCount = 129;

// The program's version, shown after sMainCaption in the main window's caption.
inline const QString Version = QStringLiteral("1.3");

// The line break that "#" in the about text turns into: a carriage return alone.
inline constexpr QChar LineBreak = QChar(13);

struct Field
{
    const char16_t *name;
    QString TResources::*member;
    const char16_t *defaultText;
};

// The fields in table order; their names are also the keys of the resource file.
const std::array<Field, FieldCount> &fields();

// Puts the built-in Dutch text into every field, undoing any translation.
void setDefaults(TResources &texts);

// The built-in Dutch texts, with the about text's line breaks in place.
const TResources &defaults();

// Replaces the field called name (exact, case-sensitive). Returns false, changing nothing, when no
// field has that name.
bool assign(TResources &texts, const QString &name, const QString &value);

// Whether name is one of the field names.
bool isFieldName(const QString &name);

// Turns every "#" of the about text into LineBreak. No other field is touched.
void applyLineBreaks(TResources &texts);

} // namespace TextTable
