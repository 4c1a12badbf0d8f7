#pragma once
#include <QWidget>

#include "editor/dialogs/dialogsettings.h"
#include "skins/button/button.h"
#include "support/programstatefixture.h"

namespace editortest {

// A skinned dialog's picture button "MyButtons<index>".
inline skins::Button* myButton(QWidget& dialog, int index) {
    return dialog.findChild<skins::Button*>(QStringLiteral("MyButtons%1").arg(index));
}

inline void clickMyButton(QWidget& dialog, int index) {
    myButton(dialog, index)->click();
}

// The object dialogs as an author meets them: a fresh program state, the dialogs in design mode.
class DesignModeFixture : public testsupport::ProgramStateFixture {
protected:
    void SetUp() override {
        ProgramStateFixture::SetUp();
        settings.designMode = true;
    }

    editor::DialogSettings settings;
};

}  // namespace editortest
