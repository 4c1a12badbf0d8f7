#pragma once
#include <QDialog>

#include "editor/spelling/spellscan.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTextEdit;

namespace core {
class MessageBoxes;
}

namespace editor {

// The spell check window: the current text with the unknown word selected, the
// word, "Change To", the suggestions, and the buttons that drive the scan (SpellScan). It
// closes after "Finished", on "&Cancel" and on its close box; the scan's entries tell what
// changed.
class FormSpellIt : public QDialog {
    Q_OBJECT
public:
    FormSpellIt(SpellWorkList entries, platform::SpellChecker& checker, core::MessageBoxes& messages,
                QWidget* parent = nullptr);

    const SpellScan& scan() const { return scan_; }

    QTextEdit* rtfSpell = nullptr;
    QLabel* lblFind = nullptr;
    QLineEdit* txtSpell = nullptr;
    QListWidget* lstCorrect = nullptr;
    QPushButton* cmdStart = nullptr;
    QPushButton* cmdChange = nullptr;
    QPushButton* cmdIgnore = nullptr;
    QPushButton* cmdCancel = nullptr;
    QProgressBar* prgCount = nullptr;
    QLabel* lblInfo[3] = {};
    QListWidget* listDictionaries = nullptr;
    QPushButton* cmdAddToDic = nullptr;

private:
    void buildControls();
    void cmdStartClick();
    void cmdChangeClick();
    void cmdIgnoreClick();
    void cmdAddToDicClick();
    // Runs one step of the scan with the busy pointer; when it moved (`step` returns true),
    // shows where it stopped, or says "Finished" and closes.
    template <typename Step>
    void scanStep(Step step);
    void showScan();

    SpellScan scan_;
    core::MessageBoxes& messages_;
    QString userDictionaryFile_;
};

}  // namespace editor
