// A press on the page that opens a modal dialog (a new text's) never sees its release: the
// button goes up over the dialog. The page takes that release when the dialog has closed, so
// the next gesture works on the object it presses, not on the one just made.
#include <QPlainTextEdit>
#include <QTimer>

#include "editor/dialogs/formtext.h"
#include "editorwindowfixture.h"

namespace {

using namespace editorwindowtest;

TEST_F(EditorInPageWindowTest, AfterANewTextsDialogTheNextDragMovesTheObjectItPresses) {
    buildDesignBook({{QStringLiteral("D0U01L01.Con"), {pageObject(T::HyperLink, 50, 250, 150, 280)}}});
    open();
    form->setDialogRunner([](QDialog& dialog) {
        QTimer::singleShot(0, &dialog, [&dialog] {
            auto* text = qobject_cast<editor::FormText*>(&dialog);
            ASSERT_NE(text, nullptr);
            text->textBox->setPlainText(QStringLiteral("A note"));
            text->myButtonsClickAt(3);  // OK
        });
        return dialog.exec();
    });
    form->objectActions().buttonToolsClick(0);
    hover({300, 300});
    press({300, 300});  // the release goes to the dialog's OK
    ASSERT_EQ(objects().size(), 2u);
    ASSERT_EQ(objects()[1].type, static_cast<quint8>(T::Text));

    drag({100, 265}, {130, 295}, Qt::ControlModifier);
    EXPECT_EQ(rectOf(objects()[0]), QRect(QPoint(80, 280), QPoint(180, 310)));
    EXPECT_EQ(objects()[1].left, 300);
    EXPECT_EQ(objects()[1].top, 300);
    EXPECT_EQ(objectsOnDisk(QStringLiteral("D0U01L01.var")).size(), 1u);
}

}  // namespace
