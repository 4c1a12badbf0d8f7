/*
 * Checks how dialog requests become Windows flag words and how an answer is written back into the
 * same request, without showing a real dialog. The first tests call the request functions
 * directly. The last one goes through the fake dialogs, which use up scripted answers and report a
 * cancel when none is left. Requests are changed in place, so several checks depend on what an
 * earlier call left in them.
 */
#include <gtest/gtest.h>

#include "core/dialogs/dialogrequests.h"
#include "support/fakecommondialogs.h"

namespace {

const QChar kNul(0);

TEST(DialogRequests, FiltersSplitAtBarsOnly) {
    using core::FilterPair;
    // Parts are paired in order and not trimmed, so the blank before *.apc stays. The second
    // string has five parts: four make two pairs and the odd one, Dangling, is dropped.
    EXPECT_EQ(core::splitFilter(QStringLiteral("All (*.apc)| *.apc")),
              (QList<FilterPair>{{QStringLiteral("All (*.apc)"), QStringLiteral(" *.apc")}}));
    // A colon belongs to the text (the Windows wrapper split there too).
    EXPECT_EQ(core::splitFilter(QStringLiteral("Backup: learners|*.ndf|Text|*.txt;*.log|Dangling")),
              (QList<FilterPair>{{QStringLiteral("Backup: learners"), QStringLiteral("*.ndf")},
                                 {QStringLiteral("Text"), QStringLiteral("*.txt;*.log")}}));
    EXPECT_TRUE(core::splitFilter(QString()).isEmpty());
}

TEST(DialogRequests, FlagsHonourTheCallersOptions) {
    core::FileDialogRequest open;
    open.fileMustExist = true;
    open.hideReadOnly = true;
    // The hook and template bits must be stripped, while a bit with no request field, 0x80000,
    // passes through.
    open.flags = core::ofn::EnableHook | core::ofn::EnableTemplate | 0x80000;
    EXPECT_EQ(core::openDialogFlags(open), core::ofn::FileMustExist | core::ofn::HideReadOnly | 0x80000);
    core::FileDialogRequest save;
    save.overwritePrompt = true;
    // HideReadOnly is expected although this request never sets hideReadOnly.
    EXPECT_EQ(core::saveDialogFlags(save), core::ofn::OverwritePrompt | core::ofn::HideReadOnly);

    core::FontDialogRequest font;
    font.color = 0xFF;
    font.largestSize = 20;
    font.flags = core::cf::Apply | core::cf::EnableHook;
    EXPECT_EQ(core::fontDialogFlags(font), core::cf::ScreenFonts | core::cf::Effects | core::cf::LimitSize |
                                               core::cf::InitToLogFontStruct);
    font = {};
    font.printerFonts = true;
    // The fresh request has no colour or size limit, so Effects and LimitSize are gone, and
    // PrinterFonts takes the place of ScreenFonts.
    EXPECT_EQ(core::fontDialogFlags(font), core::cf::PrinterFonts | core::cf::InitToLogFontStruct);

    // Asking to hide or disable printing to a file reaches the dialog.
    core::PrintDialogRequest print;
    print.showPrintToFile = false;
    print.disablePrintToFile = true;
    print.printRange = 2;
    print.flags = 0x1000;  // a hook: removed
    const quint32 flags = core::printDialogFlags(print);
    EXPECT_TRUE(flags & core::pd::HidePrintToFile);
    EXPECT_TRUE(flags & core::pd::DisablePrintToFile);
    EXPECT_TRUE(flags & core::pd::PageNums);
    EXPECT_FALSE(flags & 0x1000);
    EXPECT_TRUE(flags & core::pd::ReturnDc);
}

TEST(DialogRequests, ConfirmedAndCancelledFileChoices) {
    core::FileDialogRequest r;
    r.filter = QStringLiteral("All (*.apc)| *.apc");
    // The filter index counts from 1, so 1 keeps the first pair, its two halves joined by a NUL.
    core::acceptFileChoice(r, {QStringLiteral("/home/a/Export.apc")}, 1, core::ofn::ReadOnly);
    EXPECT_EQ(r.file, QStringLiteral("/home/a/Export.apc"));
    EXPECT_EQ(r.fileTitle, QStringLiteral("Export.apc"));
    EXPECT_EQ(r.filter, QStringLiteral("All (*.apc)") + kNul + QStringLiteral(" *.apc"));
    EXPECT_TRUE(r.readOnly);

    r.filter = QStringLiteral("All (*.apc)| *.apc");
    core::acceptFileChoice(r, {QStringLiteral("x")}, 3, 0);
    EXPECT_EQ(r.filter, QString());  // no such pair
    EXPECT_TRUE(r.readOnly);         // never set back

    core::cancelFileChoice(r, true);
    EXPECT_EQ(r.filterIndex, -1);
    EXPECT_TRUE(r.file.isEmpty() && r.fileTitle.isEmpty() && r.filter.isEmpty());
    EXPECT_EQ(r.flags, 0u);
    core::cancelFileChoice(r, false);
    EXPECT_EQ(r.filterIndex, 0);

    // Red goes in the lowest byte: 1, 2, 3 gives 0x030201.
    EXPECT_EQ(core::toWindowsColor(1, 2, 3), 0x030201);
}

TEST(FakeCommonDialogs, ScriptedAnswersAndCancels) {
    testsupport::FakeCommonDialogs dialogs;
    dialogs.files.push_back({{QStringLiteral("/tmp/a.apc")}, 1});
    core::FileDialogRequest r;
    r.filter = QStringLiteral("All (*.apc)| *.apc");
    EXPECT_TRUE(dialogs.showSaveDialog(r));
    EXPECT_EQ(r.fileTitle, QStringLiteral("a.apc"));
    // The single scripted answer went to the save dialog, so this one is cancelled, yet it is
    // still recorded in opened.
    EXPECT_FALSE(dialogs.showOpenDialog(r));
    EXPECT_EQ(r.filterIndex, -1);
    core::ColorDialogRequest c;
    EXPECT_FALSE(dialogs.showColorDialog(c));
    EXPECT_EQ(c.color, -1);
    EXPECT_EQ(dialogs.saved.size(), 1u);
    EXPECT_EQ(dialogs.opened.size(), 1u);
}

}  // namespace
