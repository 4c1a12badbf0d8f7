// The check-mark dialog over a hand-over record: the eight signs as the page object files store
// them, what it shows of a record, and what OK, Cancel, Exit, F4 and Delete leave in it; on the
// design-mode book a right click opens it and its answer is saved.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QSet>
#include <QTest>
#include <functional>

#include "coursedata/pageobjects/pageobjectcodec.h"
#include "coursedata/pageobjects/symbolfonts.h"
#include "editor/dialogs/formcheck.h"
#include "pageeditorfixture.h"
#include "platform/text/codepages.h"
#include "skinneddialogtest.h"
#include "skins/button/button.h"
#include "support/fakecommondialogs.h"

namespace {

using coursedata::PageObject;
using editor::FormCheck;

PageObject checkMark(const QString& text, qint16 fontSize, qint32 backColor) {
    PageObject o;
    o.type = static_cast<quint8>(coursedata::PageObjectType::CheckMark);
    o.text = text;
    o.font.fontName = QStringLiteral("Wingdings");
    o.font.fontSize = fontSize;
    o.color = 0x0000FF;
    o.backColor = backColor;
    return o;
}

skins::Button* skinned(QDialog& dialog, const QString& name) {
    return dialog.findChild<skins::Button*>(name);
}

// A click as the pointer makes it, so the option and toggle buttons change their state (the
// library of these tests has no bitmaps: the button gets a plain one to be hit).
void pointerClick(skins::Button* button) {
    ASSERT_NE(button, nullptr);
    if (button->size().isEmpty()) {
        QImage face(20, 20, QImage::Format_RGB32);
        face.fill(Qt::gray);
        button->setPicture(face);
    }
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(2, 2));
}

void myButton(QDialog& dialog, int index) {
    emit skinned(dialog, QStringLiteral("MyButtons%1").arg(index))->click();
}

class CheckMarkDialogTest : public editortest::DesignModeFixture {
protected:
    testsupport::FakeCommonDialogs common;
};

// Each sign is kept as its one byte in the page object code page and drawn as a symbol of its
// own; a text is matched trimmed, anything else is no sign.
TEST(CheckMarkSignsTest, StoredAsTheirByteAndDrawnDistinctly) {
    QSet<char16_t> symbols;
    for (int i = 0; i < 8; ++i) {
        const QString text = editor::checkMarkText(i);
        ASSERT_EQ(text.size(), 1) << i;
        EXPECT_EQ(platform::encodeText(text, coursedata::PageObjectCodePage),
                  QByteArray(1, static_cast<char>(editor::CheckMarkCodes[static_cast<std::size_t>(i)])))
            << i;
        EXPECT_EQ(editor::checkMarkSignOf(QStringLiteral(" ") + text + QStringLiteral("  ")), i);
        symbols.insert(coursedata::symbolForCode(coursedata::SymbolFont::Wingdings,
                                                 editor::CheckMarkCodes[static_cast<std::size_t>(i)]));
    }
    symbols.remove(0);
    EXPECT_EQ(symbols.size(), 8);
    for (const QString& other : {QString(), QStringLiteral("x"), editor::checkMarkText(0).repeated(2)})
        EXPECT_EQ(editor::checkMarkSignOf(other), -1) << other.toStdString();
}

// What the dialog shows of a record: the chosen sign (greyed), the pressed size, the
// transparent back with its disabled back-colour button.
TEST_F(CheckMarkDialogTest, LoadShowsTheRecord) {
    struct Row {
        QString text;
        qint16 fontSize;
        qint32 backColor;
        int sign;    // the sample's sign, -1 none
        int option;  // the pressed size, -1 none
        bool transparent;
    };
    const Row rows[] = {
        {editor::checkMarkText(2), 24, 0x00FF00, 2, 1, false},
        {QStringLiteral(" ") + editor::checkMarkText(7), 30, -1, 7, 2, true},
        {QStringLiteral("x"), 18, 0xFFFFFF, -1, 0, false},
        {editor::checkMarkText(0), 20, -1, 0, -1, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text.toStdString() + " " + std::to_string(row.fontSize));
        PageObject record = checkMark(row.text, row.fontSize, row.backColor);
        FormCheck dialog(record, settings, &common, nullptr);
        dialog.setTag(QStringLiteral("OLD"));
        dialog.show();
        EXPECT_EQ(dialog.sampleSign(), row.sign);
        EXPECT_EQ(dialog.signsSample->text().isEmpty(), row.sign < 0);
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(dialog.signs[static_cast<std::size_t>(i)]->isEnabled(), i != row.sign) << i;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(skinned(dialog, QStringLiteral("MyOptionButtons%1").arg(i))->value() != 0,
                      i == row.option)
                << i;
        EXPECT_EQ(dialog.transparent(), row.transparent);
        EXPECT_EQ(skinned(dialog, QStringLiteral("MyButtons1"))->isEnabled(), !row.transparent);
        EXPECT_EQ(dialog.signsSample->autoFillBackground(), !row.transparent);
        const QRect sample = dialog.signsSample->geometry();
        EXPECT_EQ(sample.left(), 313 + (48 - sample.width()) / 2);
        EXPECT_EQ(sample.top(), 90 + (48 - sample.height()) / 2);
    }
}

// What OK stores after each change.
TEST_F(CheckMarkDialogTest, OkStoresTheSample) {
    struct Row {
        const char* name;
        PageObject record;
        std::function<void(FormCheck&)> act;
        QString text;
        qint16 fontSize;
        qint32 color;
        qint32 backColor;
    };
    const QString tick = editor::checkMarkText(0);
    const QString star = editor::checkMarkText(5);
    const Row rows[] = {
        {"sign only keeps the coloured back", checkMark(tick, 24, 0x00FF00),
         [](FormCheck& d) { d.signsClick(5); }, star, 24, 0x0000FF, 0x00FF00},
        {"no matching sign stores an empty text", checkMark(QStringLiteral("x"), 24, 0x00FF00),
         [](FormCheck&) {}, QString(), 24, 0x0000FF, 0x00FF00},
        {"an unknown size stays", checkMark(tick, 20, 0x00FF00), [](FormCheck&) {}, tick, 20, 0x0000FF,
         0x00FF00},
        {"Large", checkMark(tick, 18, 0x00FF00),
         [](FormCheck& d) { pointerClick(skinned(d, QStringLiteral("MyOptionButtons2"))); }, tick, 30,
         0x0000FF, 0x00FF00},
        {"colours", checkMark(tick, 18, 0x00FF00),
         [](FormCheck& d) {
             myButton(d, 0);
             myButton(d, 1);
         },
         tick, 18, 0x111111, 0x222222},
        {"transparent after a back colour", checkMark(tick, 18, 0x00FF00),
         [](FormCheck& d) {
             myButton(d, 1);
             pointerClick(skinned(d, QStringLiteral("MyCheckButton0")));
         },
         tick, 18, 0x0000FF, -1},
        {"opaque again", checkMark(tick, 18, -1),
         [](FormCheck& d) { pointerClick(skinned(d, QStringLiteral("MyCheckButton0"))); }, tick, 18, 0x0000FF,
         0xFFFFFF},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PageObject record = row.record;
        common.colors = {0x111111, 0x222222};
        FormCheck dialog(record, settings, &common, nullptr);
        dialog.setTag(QStringLiteral("OLD"));
        dialog.show();
        row.act(dialog);
        if (row.backColor == -1) {
            EXPECT_FALSE(skinned(dialog, QStringLiteral("MyButtons1"))->isEnabled());
            EXPECT_FALSE(dialog.signsSample->autoFillBackground());
        }
        myButton(dialog, 2);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_TRUE(dialog.closedWithOk());
        EXPECT_EQ(record.text, row.text);
        EXPECT_EQ(record.font.fontSize, row.fontSize);
        EXPECT_EQ(record.color, row.color);
        EXPECT_EQ(record.backColor, row.backColor);
        EXPECT_FALSE(record.lock);
    }
}

// Cancel, Exit and F4 after changes leave the record as it was; Delete marks it.
TEST_F(CheckMarkDialogTest, ClosingWithoutOk) {
    const std::pair<const char*, std::function<void(FormCheck&)>> rows[] = {
        {"Cancel", [](FormCheck& d) { myButton(d, 3); }},
        {"Exit", [](FormCheck& d) { myButton(d, 5); }},
        {"F4", [](FormCheck& d) { QTest::keyClick(&d, Qt::Key_F4); }},
    };
    for (const auto& [name, close] : rows) {
        SCOPED_TRACE(name);
        const PageObject original = checkMark(editor::checkMarkText(1), 24, 0x00FF00);
        PageObject record = original;
        FormCheck dialog(record, settings, &common, nullptr);
        dialog.setTag(QStringLiteral("OLD"));
        dialog.show();
        common.colors = {0x123456};
        myButton(dialog, 0);
        dialog.signsClick(4);
        pointerClick(skinned(dialog, QStringLiteral("MyOptionButtons0")));
        pointerClick(skinned(dialog, QStringLiteral("MyCheckButton0")));
        close(dialog);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(record, original);
    }
    PageObject record = checkMark(editor::checkMarkText(1), 24, 0x00FF00);
    FormCheck dialog(record, settings, &common, nullptr);
    dialog.show();
    myButton(dialog, 4);
    EXPECT_TRUE(record.lock);
}

// The colour dialogs start at the stored colours each time; a cancelled one leaves the sample.
// The chosen sign does not turn red under the pointer; another does until the pointer moves on.
TEST_F(CheckMarkDialogTest, ColoursAndHover) {
    PageObject record = checkMark(editor::checkMarkText(3), 18, 0x00FF00);
    FormCheck dialog(record, settings, &common, nullptr);
    dialog.show();
    common.colors = {0x111111};
    myButton(dialog, 0);
    myButton(dialog, 0);  // cancelled
    myButton(dialog, 1);  // cancelled
    ASSERT_EQ(common.colorRequests.size(), 3u);
    EXPECT_EQ(common.colorRequests[1].color, 0x0000FF);
    EXPECT_EQ(common.colorRequests[2].color, 0x00FF00);
    EXPECT_EQ(dialog.signsSample->palette().color(QPalette::WindowText), QColor(0x11, 0x11, 0x11));
    EXPECT_EQ(dialog.signsSample->palette().color(QPalette::Window), QColor(0, 255, 0));

    const auto colourOf = [&dialog](int i) {
        return dialog.signs[static_cast<std::size_t>(i)]->palette().color(QPalette::WindowText);
    };
    dialog.signsMouseMove(3);
    EXPECT_EQ(colourOf(3), QColor(0, 0, 0));
    QLabel* sign = dialog.signs[6];
    QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), sign->mapToGlobal(QPointF(3, 3)), Qt::NoButton,
                     Qt::NoButton, {});
    QApplication::sendEvent(sign, &move);
    EXPECT_EQ(colourOf(6), QColor(255, 0, 0));
    QMouseEvent overWindow(QEvent::MouseMove, QPointF(2, 2), dialog.mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                           Qt::NoButton, {});
    QApplication::sendEvent(&dialog, &overWindow);
    EXPECT_EQ(colourOf(6), QColor(0, 0, 0));

    QMouseEvent press(QEvent::MouseButtonPress, QPointF(3, 3), sign->mapToGlobal(QPointF(3, 3)),
                      Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(sign, &press);
    EXPECT_EQ(dialog.chosenSign(), 6);
    EXPECT_FALSE(sign->isEnabled());
    EXPECT_TRUE(dialog.signs[3]->isEnabled());
}

class CheckMarkOnThePageTest : public editortest::PageEditorTest {};

// A right click on a check mark opens its dialog; switched to transparent, OK saves BackColor -1.
TEST_F(CheckMarkOnThePageTest, SwitchedToTransparentIsSaved) {
    PageObject mark = pageObject(coursedata::PageObjectType::CheckMark, 20, 20, 60, 60);
    mark.text = editor::checkMarkText(0);
    mark.backColor = 0x00FF00;
    mark.font.fontSize = 24;
    buildDesignBook({{QStringLiteral("D0U01L01.Con"), {mark}}});
    open();
    QString shown;
    view.dialogRunner = ([&shown](QDialog& dialog) {
        dialog.show();
        shown = dialog.objectName();
        pointerClick(skinned(dialog, QStringLiteral("MyCheckButton0")));
        myButton(dialog, 2);
        return 0;
    });
    rightClick({30, 30});
    EXPECT_EQ(shown, QStringLiteral("FormCheck"));
    const coursedata::PageObjectList saved = objectsOnDisk(QStringLiteral("D0U01L01.Con"));
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].backColor, -1);
    EXPECT_EQ(coursedata::trimmedFieldText(saved[0].text), editor::checkMarkText(0));
    EXPECT_EQ(saved[0].font.fontSize, 24);
}

}  // namespace
