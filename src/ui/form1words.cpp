// The level and list boxes: they show the word library's levels and lists and choose through it.

#include "ui/mainunit.h"

#include "core/wordlibrary.h"
#include "ui/listbox.h"
#include "ui/practicepage.h"

void TForm1::setUpWordLibrary()
{
    connect(lbLevels, &ListBox::userSelected, this,
            [this] { handle([this] { showWarning(m_library->chooseLevel(lbLevels->selectedRow())); }); });
    connect(lbLijst, &ListBox::userSelected, this,
            [this] { handle([this] { showWarning(m_library->chooseList(lbLijst->selectedRow())); }); });

    connect(m_library, &WordLibrary::levelsChanged, this, [this] {
        lbLevels->clear();
        lbLevels->addItems(m_library->levelEntries());
        fitListBoxes();
    });
    connect(m_library, &WordLibrary::listsChanged, this, [this] {
        lbLevels->selectRow(m_library->levelRow());
        lbLijst->clear();
        lbLijst->addItems(m_library->listEntries());
        lbLijst->selectRow(m_library->listRow());
        fitListBoxes();
    });
    connect(m_library, &WordLibrary::listLoaded, this, [this] { lbLijst->selectRow(m_library->listRow()); });
    connect(m_library, &WordLibrary::wordCountShown, m_practice, &PracticePage::showWordCount);
    // A training never runs over a list that changes under it.
    connect(m_library, &WordLibrary::aboutToChange, m_engine, &TrainingEngine::stop);
}

void TForm1::showWarning(const Wording &warning)
{
    if (!warning.isEmpty()) {
        Messages::warning(this, warning.toString(m_texts->current()));
    }
}
