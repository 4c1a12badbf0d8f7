// The page-object dialogs in the demo's skin, whose bitmaps give the picture buttons their sizes:
// every control a dialog shows stands whole inside its window, and no control lies over another,
// so the author sees and reaches each of them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>

#include "core/state/appstate.h"
#include "coursedata/pageobjects/pageobject.h"
#include "editor/dialogs/objectdialogs.h"
#include "platform/winlib/resourcelibrary.h"
#include "support/dialogsettings.h"
#include "support/fakecommondialogs.h"
#include "support/fakemessageboxes.h"

namespace {

using K = editor::ObjectDialogKind;
using T = coursedata::PageObjectType;

// The controls the dialog shows: its visible children with a size, at least partly in the
// window (the text and memo dialogs keep spare command buttons wholly below their window).
QList<QWidget*> shownControls(QWidget& dialog) {
    QList<QWidget*> shown;
    for (QWidget* control : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (control->isVisibleTo(&dialog) && !control->size().isEmpty() &&
            control->geometry().intersects(dialog.rect()))
            shown << control;
    return shown;
}

QString nameOf(const QWidget* control) {
    return control->objectName().isEmpty() ? control->property("text").toString() : control->objectName();
}

// What hides part of a control: a window edge cutting it, or another control over it. A
// control lying wholly inside the one below it (a line sample on its strip) hides nothing the
// author needs. `mayBeHidden` names the one control this dialog may stand in front of.
QStringList hiddenParts(QWidget& dialog, const QString& mayBeHidden) {
    QStringList faults;
    const QList<QWidget*> shown = shownControls(dialog);
    const QObjectList stacking = dialog.children();  // the later, the higher
    for (QWidget* control : shown)
        if (!dialog.rect().contains(control->geometry()))
            faults << nameOf(control) + " reaches past the window's edge";
    for (QWidget* lower : shown) {
        for (QWidget* upper : shown) {
            if (upper == lower || stacking.indexOf(upper) < stacking.indexOf(lower) ||
                !upper->geometry().intersects(lower->geometry()) ||
                lower->geometry().contains(upper->geometry()) || nameOf(lower) == mayBeHidden)
                continue;
            faults << nameOf(upper) + " lies over " + nameOf(lower);
        }
    }
    return faults;
}

class DemoDialogLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        core::appState() = core::AppState();
        core::appState().edition.editionId = 10;
        core::appState().edition.resourceDllHandle =
            platform::ResourceLibrary::open(QStringLiteral(DEMO_PROGRAM_FOLDER "/Res/dll/Relvano1.dll"));
        ASSERT_NE(core::appState().edition.resourceDllHandle, nullptr);
    }
    void TearDown() override { core::appState() = core::AppState(); }

    testsupport::FakeMessageBoxes messages;
    testsupport::FakeCommonDialogs common;
};

TEST_F(DemoDialogLayoutTest, EveryControlOfEachDialogShowsWhole) {
    const struct {
        const char* what;
        K kind;
        T type;
        bool designMode;
        qint16 personajID = 0;  // the message text's check-box name shows with a number here
        const char* mayBeHidden = "";
    } rows[] = {
        // The author's taller edit box stands in front of the sample; outside design mode,
        // below, the learner sees the sample whole.
        {"text, design mode", K::Text, T::Text, true, 0, "Label1"},
        {"text, learner", K::Text, T::Text, false},
        {"fill-in box", K::TextBox, T::TextBox, true},
        {"check box", K::CheckBox, T::CheckBox, true},
        {"memo, design mode", K::Memo, T::Memo, true},
        {"memo, learner", K::Memo, T::Memo, false},
        {"check mark", K::CheckMark, T::CheckMark, true},
        {"marker, with its Solid box", K::BoxNew, T::Shape, true},
        {"line, learner", K::BoxNew, T::Line, false},
        {"sound", K::Sound, T::Sound, true},
        {"page link", K::HyperLink, T::HyperLink, true},
        {"icon link", K::HyperlinkIcon, T::HLI, true},
        {"sound link", K::SoundHyperLink, T::SoundHL, true},
        {"message picture", K::Message, T::Message, true},
        {"message text", K::MessageText, T::MessageText, true},
        {"message text with a check-box name", K::MessageText, T::MessageText, true, 1},
        // Not here: the shape-tip dialog, whose line strips are centred on a design width wider
        // than its window and whose tip box lies over the third strip, with no free place of
        // the box's size in the window.
    };
    editor::EditorObjectDialogs dialogs({messages,
                                         [] { return testsupport::dialogSettingsOf(core::appState()); },
                                         core::appState().soundLink, nullptr, &common});
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        core::appState().modes.designMode = row.designMode;
        coursedata::PageObject record;
        record.type = static_cast<quint8>(row.type);
        record.text = QStringLiteral("word");
        record.personajID = row.personajID;
        int opened = 0;
        dialogs.showObjectDialog(row.kind, record, QStringLiteral("OLD"), [&](QDialog& dialog) {
            ++opened;
            dialog.show();
            QApplication::processEvents();
            EXPECT_GE(shownControls(dialog).size(), 3);
            const QStringList faults = hiddenParts(dialog, QString::fromLatin1(row.mayBeHidden));
            EXPECT_TRUE(faults.isEmpty()) << faults.join(QStringLiteral("; ")).toStdString();
            return 0;
        });
        EXPECT_EQ(opened, 1);
    }
}

}  // namespace
