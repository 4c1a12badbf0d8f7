#pragma once
#include <QStringList>

#include "contracts/authorcontrols.h"
#include "contracts/editedpage.h"
#include "core/editions/editionlookups.h"
#include "core/messages/messageboxes.h"
#include "core/state/appstate.h"
#include "coursedata/pageobjects/defaultpropvalues.h"
#include "coursedata/pageobjects/pagedocument.h"

namespace testsupport {

// The page the page editor works on, without a page window: a page document over the page's
// files, the current object, the defaults and the press state. A page is read and saved as
// the page window does, in the mode and edition of the program state as they are at that
// moment; a save writes nothing while the author's "ReadOnly" box is ticked, and says in the
// message box what it could not write. The Check Answers button and the edit box over a
// fill-in box are flags a test sets; each call to the window is noted in `calls`.
class FakeEditedPage : public contracts::EditedPage {
public:
    FakeEditedPage(const core::PathManager& paths, core::MessageBoxes& messages,
                   const contracts::AuthorControls& controls)
        : document_(paths), messages_(messages), controls_(controls) {}

    // The page window's read of a page: its objects, then the page is the one on show.
    coursedata::PageObjectFiles::ReadState load(const QString& pageCode) {
        shownPage = pageCode;
        return document_.load(pageCode, fileModes());
    }

    coursedata::PageDocument& document() override { return document_; }
    coursedata::PageObject& currentObject() override { return currentObject_; }
    coursedata::DefaultPropValues& defaultPropValues() override { return defaults_; }
    contracts::PressState& press() override { return press_; }
    QString pageCode() const override { return shownPage; }

    void savePage() override {
        calls << QStringLiteral("savePage");
        const coursedata::Outcome saved =
            document_.save(shownPage, fileModes(), true, controls_.pageReadOnly());
        core::showPlainMessages(messages_, saved.messages);
        core::showSaveFailure(messages_, saved.failure);
    }
    bool checkAnswersDown() const override { return answersDown; }
    void storeOpenEditBox() override {
        if (!editBoxShown)
            return;
        calls << QStringLiteral("setTextBoxToObject");
        editBoxShown = false;
    }

    QString shownPage;          // the page on show
    bool answersDown = false;   // the Check Answers button
    bool editBoxShown = false;  // the edit box over a fill-in box
    QStringList calls;

private:
    static coursedata::PageFileModes fileModes() {
        const core::AppState& state = core::appState();
        return {state.modes.designMode, state.edition.checkAnswerEnabled, core::isRelvanoEdition()};
    }

    coursedata::PageDocument document_;
    coursedata::PageObject currentObject_;
    coursedata::DefaultPropValues defaults_;
    contracts::PressState press_;
    core::MessageBoxes& messages_;
    const contracts::AuthorControls& controls_;
};

}  // namespace testsupport
