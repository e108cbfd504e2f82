#include "listeditorpage.h"

#include "core/listsaver.h"
#include "core/wordlibrary.h"
#include "ui/controlnames.h"
#include "ui/messages.h"
#include "ui/mnemonics.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {

// The memo's text with its line breaks as the user sees them. toPlainText() would turn no-break
// spaces into blanks, and a save must keep them.
QString memoText(const QPlainTextEdit *memo)
{
    return memo->document()->toRawText();
}

} // namespace

ListEditorPage::ListEditorPage(WordLibrary &library, QWidget *parent) : QWidget(parent), m_library(library)
{
    TextTable::setDefaults(m_texts);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_fields = new QFrame(this);
    m_fields->setFrameShape(QFrame::Panel);
    m_fields->setFrameShadow(QFrame::Sunken);
    layout->addWidget(m_fields);
    m_nameLabel = new QLabel(m_fields);
    m_kindLabel = new QLabel(m_fields);
    m_lineCountLabel = new QLabel(m_fields);
    m_nameEdit = new QLineEdit(m_fields);
    m_nameEdit->setMinimumSize(241, 27);
    m_kindEdit = new QLineEdit(m_fields);
    m_kindEdit->setMinimumSize(241, 27);
    m_saveButton = new QPushButton(m_fields);
    m_saveButton->setMinimumSize(113, 58);
    m_saveButton->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Expanding);
    m_wordsEdit = new QPlainTextEdit(this);
    m_wordsEdit->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_wordsEdit->setTabChangesFocus(true); // Tab moves on, as in the other fields
    m_wordsEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_wordsEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    layout->addWidget(m_wordsEdit, 1);

    m_nameLabel->setBuddy(m_nameEdit);
    m_kindLabel->setBuddy(m_kindEdit);
    m_lineCountLabel->setBuddy(m_wordsEdit);

    nameControls({
        {m_fields, "Panel2"},
        {m_nameLabel, "Label5"},
        {m_kindLabel, "Label6"},
        {m_lineCountLabel, "Label7"},
        {m_nameEdit, "eLijst"},
        {m_kindEdit, "eSoort"},
        {m_saveButton, "btSave"},
        {m_wordsEdit, "mWords"},
    });

    // The labels as wide as the longest of them in the language in force, the fields beside them,
    // the save button beside both fields, and the memo's line count below.
    auto *grid = new QGridLayout(m_fields);
    grid->setContentsMargins(8, 7, 8, 7);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(6);
    grid->addWidget(m_nameLabel, 0, 0);
    grid->addWidget(m_nameEdit, 0, 1);
    grid->addWidget(m_saveButton, 0, 2, 2, 1);
    grid->addWidget(m_kindLabel, 1, 0);
    grid->addWidget(m_kindEdit, 1, 1);
    grid->addWidget(m_lineCountLabel, 2, 0, 1, 3);
    grid->setColumnStretch(3, 1);
    setTabOrder(m_nameEdit, m_kindEdit);
    setTabOrder(m_kindEdit, m_saveButton);
    setTabOrder(m_saveButton, m_wordsEdit);

    connect(&library, &WordLibrary::listLoaded, this, &ListEditorPage::showList);
    connect(m_wordsEdit, &QPlainTextEdit::textChanged, this, [this] {
        m_lineCountShown = true;
        showLineCount();
    });
    connect(m_saveButton, &QPushButton::clicked, this,
            [this] { Messages::guarded(this, m_texts, [this] { onSaveClicked(); }); });

    retranslate(m_texts);
}

void ListEditorPage::retranslate(const TResources &texts)
{
    m_texts = texts;
    showLineCount();
}

void ListEditorPage::clear()
{
    m_nameEdit->clear();
    m_kindEdit->clear();
    m_wordsEdit->clear();
}

void ListEditorPage::showList(const QString &name, const QString &kind, const QStringList &words)
{
    m_nameEdit->setText(name);
    m_kindEdit->setText(kind);
    m_wordsEdit->clear();
    if (!words.isEmpty()) {
        m_wordsEdit->setPlainText(words.join(QLatin1Char('\n')));
    }
}

void ListEditorPage::showLineCount()
{
    QString words = m_texts.sWords;
    if (m_lineCountShown) {
        const qsizetype count = ListSaver::lines(memoText(m_wordsEdit)).size();
        words += QLatin1Char('(') + QString::number(count) + QStringLiteral("):");
    }
    // With their Alt shortcuts, which the line count must not move to another letter.
    Mnemonics::setTexts({
        {m_nameLabel, m_texts.sList},
        {m_kindLabel, m_texts.sKind},
        {m_lineCountLabel, words},
        {m_saveButton, m_texts.sSave},
    });
}

void ListEditorPage::onSaveClicked()
{
    // Without a level in force the save fails, and the failure is shown.
    const Wording warning =
        m_library.save(m_nameEdit->text(), m_kindEdit->text(), ListSaver::lines(memoText(m_wordsEdit)));
    if (!warning.isEmpty()) {
        Messages::warning(this, warning.toString(m_texts));
    }
}
