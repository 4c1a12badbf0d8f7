/*
 * Runs a spell check as a dialogue over a SpellScan, which holds the texts and the position while
 * the window only shows them. Start, Change and Ignore each pass one step to scanStep, which runs
 * it and then either closes the window with a "Finished" message or calls showScan to display the
 * word the scan stopped at. Adding a word to the user dictionary goes past scanStep and leaves the
 * displayed word as it is.
 */
#include "editor/spelling/formspellit.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>
#include <algorithm>

#include "core/messages/messageboxes.h"
#include "platform/spelling/spellchecker.h"
#include "skins/windows/formroutines.h"

namespace editor {
namespace {

template <typename T>
T* named(QWidget* parent, const char* name) {
    auto* control = new T(parent);
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption) {
    auto* b = named<QPushButton>(parent, name);
    b->setText(caption);
    // A QDialog makes its push buttons auto-default, so Enter could press whichever has the focus.
    // Switched off here, it leaves the one button set as default in buildControls.
    b->setAutoDefault(false);
    return b;
}

}  // namespace

FormSpellIt::FormSpellIt(SpellWorkList entries, platform::SpellChecker& checker, core::MessageBoxes& messages,
                         QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      scan_(std::move(entries), checker),
      messages_(messages),
      userDictionaryFile_(checker.userDictionaryFile()) {
    setObjectName(QStringLiteral("frmSpellIt"));
    setWindowTitle(QStringLiteral("Spell Check"));
    buildControls();
    prgCount->setMinimum(1);
    // At least 1, because an empty work list would otherwise give the range 0 to 0, which Qt shows
    // as an endless busy bar.
    prgCount->setMaximum(std::max(1, scan_.entryCount()));
    prgCount->setValue(1);
    listDictionaries->addItems(checker.userWords());

    connect(cmdStart, &QPushButton::clicked, this, &FormSpellIt::cmdStartClick);
    connect(cmdChange, &QPushButton::clicked, this, &FormSpellIt::cmdChangeClick);
    connect(cmdIgnore, &QPushButton::clicked, this, &FormSpellIt::cmdIgnoreClick);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdAddToDic, &QPushButton::clicked, this, &FormSpellIt::cmdAddToDicClick);
    // This also fires when showScan clears and fills the field, so both buttons follow the field's
    // content without being set there.
    connect(txtSpell, &QLineEdit::textChanged, this, [this](const QString& text) {
        cmdChange->setEnabled(!text.isEmpty());
        cmdIgnore->setEnabled(!text.isEmpty());
    });
    connect(lstCorrect, &QListWidget::currentTextChanged, this, [this](const QString& text) {
        // Clearing the list reports an empty text, and the placeholder for "no suggestion" is a
        // row like the others; neither may overwrite what stands in "Change To".
        if (!text.isEmpty() && text != SpellScan::noSuggestion())
            txtSpell->setText(scan_.withWordsPunctuation(text));
    });
    connect(lstCorrect, &QListWidget::itemDoubleClicked, this, [this] {
        // The handler is called directly, which a disabled button would not prevent, hence the
        // check. The first click of the pair has already put the suggestion into "Change To".
        if (cmdChange->isEnabled())
            cmdChangeClick();
    });

    adjustSize();
    // The size is frozen only after adjustSize has fitted it to the layout, and centring comes
    // last because it needs the final size.
    setFixedSize(size());
    skins::centerForm(*this);
}

void FormSpellIt::buildControls() {
    auto* grid = new QGridLayout(this);
    rtfSpell = named<QTextEdit>(this, "rtfSpell");
    rtfSpell->setReadOnly(true);
    rtfSpell->setMinimumSize(360, 90);
    grid->addWidget(rtfSpell, 0, 0, 1, 3);

    grid->addWidget(new QLabel(QStringLiteral("Not In Dictionary"), this), 1, 0);
    lblFind = named<QLabel>(this, "lblFind");
    grid->addWidget(lblFind, 2, 0);
    grid->addWidget(new QLabel(QStringLiteral("Change To"), this), 3, 0);
    txtSpell = named<QLineEdit>(this, "txtSpell");
    grid->addWidget(txtSpell, 4, 0);
    grid->addWidget(new QLabel(QStringLiteral("Suggestions"), this), 5, 0);
    lstCorrect = named<QListWidget>(this, "lstCorrect");
    grid->addWidget(lstCorrect, 6, 0, 3, 1);

    cmdStart = button(this, "cmdStart", QStringLiteral("Start"));
    cmdChange = button(this, "cmdChange", QStringLiteral("Change"));
    cmdChange->setEnabled(false);
    cmdIgnore = button(this, "cmdIgnore", QStringLiteral("Ignore"));
    cmdIgnore->setEnabled(false);
    // Enter in "Change To" ignores the word.
    cmdIgnore->setDefault(true);
    cmdCancel = button(this, "cmdCancel", QStringLiteral("&Cancel"));
    int row = 1;
    for (QPushButton* b : {cmdStart, cmdChange, cmdIgnore, cmdCancel})
        grid->addWidget(b, row++, 1);

    listDictionaries = named<QListWidget>(this, "ListDictionaries");
    grid->addWidget(listDictionaries, 1, 2, 6, 1);
    cmdAddToDic = button(this, "CmdAddToDic", QStringLiteral("Add"));
    grid->addWidget(cmdAddToDic, 7, 2);

    prgCount = named<QProgressBar>(this, "prgCount");
    grid->addWidget(prgCount, 9, 0, 1, 3);
    for (int i = 0; i < 3; ++i) {
        lblInfo[i] = named<QLabel>(this, "lblInfo");
        // The three labels share one object name, so this property is what tells them apart in a
        // lookup.
        lblInfo[i]->setProperty("arrayIndex", i);
        grid->addWidget(lblInfo[i], 10, i);
    }
}

// Runs `step` under the busy cursor. A step that returns false has moved nothing, and the window
// then stays as it is, including what the user typed.
template <typename Step>
void FormSpellIt::scanStep(Step step) {
    QApplication::setOverrideCursor(Qt::BusyCursor);
    const bool moved = step();
    // Restored before any message box opens; each override must be matched by one restore, or the
    // busy cursor would stay.
    QApplication::restoreOverrideCursor();
    if (!moved)
        return;
    if (scan_.state() == SpellScan::State::Finished) {
        messages_.msgBox(QStringLiteral("Finished"), core::msgbox::Information);
        accept();
        return;
    }
    showScan();
}

void FormSpellIt::showScan() {
    const SpellEntry* entry = scan_.currentEntry();
    if (entry == nullptr)
        return;
    prgCount->setValue(scan_.entryNumber());
    lblInfo[0]->setText(QString::number(entry->typeCode));
    rtfSpell->setPlainText(scan_.text());
    QTextCursor cursor = rtfSpell->textCursor();
    // The text must be set first, since replacing it resets the cursor. Moving with KeepAnchor
    // selects the word: start 12 and length 5 select characters 12 to 16.
    cursor.setPosition(scan_.foundStart());
    cursor.setPosition(scan_.foundStart() + scan_.foundLength(), QTextCursor::KeepAnchor);
    rtfSpell->setTextCursor(cursor);
    lblFind->setText(scan_.foundWord());

    lstCorrect->clear();
    txtSpell->clear();
    lstCorrect->addItems(scan_.suggestions());
    lstCorrect->setEnabled(scan_.suggestionsEnabled());
    if (scan_.suggestionsEnabled()) {
        // Selecting the first row fills "Change To" through the list's currentTextChanged handler,
        // so the field has to be cleared before this and not after.
        lstCorrect->setCurrentRow(0);
    } else {
        txtSpell->setText(scan_.proposedChange());
        txtSpell->selectAll();
    }
    txtSpell->setFocus();
}

void FormSpellIt::cmdStartClick() {
    // Nothing enables the button again, so a window runs its scan once.
    cmdStart->setEnabled(false);
    scanStep([this] {
        scan_.start();
        return true;
    });
}

void FormSpellIt::cmdChangeClick() {
    // Typing in "Change To" enables Change even before Start, so the scan's state decides here,
    // not the button's.
    if (scan_.state() != SpellScan::State::Waiting)
        return;
    const QString replacement = txtSpell->text();
    bool refused = false;
    scanStep([&] {
        // scanStep returns nothing, so the refusal is carried out through `refused`. The message
        // follows after the step, when the normal cursor is back.
        refused = !scan_.change(replacement);
        return !refused;
    });
    if (refused)
        messages_.msgBox(
            QStringLiteral("The text would be longer than the %1 characters its field holds: the word "
                           "is not changed.")
                .arg(SpellScan::MaxTextLength),
            core::msgbox::Exclamation);
}

void FormSpellIt::cmdIgnoreClick() {
    scanStep([this] {
        scan_.ignore();
        return true;
    });
}

void FormSpellIt::cmdAddToDicClick() {
    const QString word = SpellScan::wordToAsk(scan_.foundWord());
    // No value means there is nothing to report, and the click ends silently. Otherwise the word
    // was added, or the dictionary file failed.
    const std::optional<platform::UserWordAdded> added = scan_.addWordToDictionary();
    if (!added)
        return;
    if (*added == platform::UserWordAdded::Added) {
        // The list was filled once in the constructor, so a new word has to be appended by hand.
        listDictionaries->addItem(word);
        return;
    }
    // Any result other than Added and Unreadable is reported as a write failure; a new enum value
    // would land here too.
    const QString why = *added == platform::UserWordAdded::Unreadable ? QStringLiteral("cannot be read")
                                                                      : QStringLiteral("cannot be written");
    messages_.msgBox(
        QStringLiteral("The user dictionary \"%1\" %2, so \"%3\" was not added to it. The file is "
                       "left as it was.")
            .arg(userDictionaryFile_, why, word),
        core::msgbox::Exclamation);
}

}  // namespace editor
