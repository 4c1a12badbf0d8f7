#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>

#include "core/dialogs/dialogrequests.h"
#include "core/dialogs/qtcommondialogs.h"
#include "support/fakecommondialogs.h"
#include "support/tempworkspace.h"

namespace {

const QChar kNul(0);

TEST(DialogRequests, FiltersSplitAtBarsOnly) {
    using core::FilterPair;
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
    open.flags = core::ofn::EnableHook | core::ofn::EnableTemplate | 0x80000;
    EXPECT_EQ(core::openDialogFlags(open), core::ofn::FileMustExist | core::ofn::HideReadOnly | 0x80000);
    core::FileDialogRequest save;
    save.overwritePrompt = true;
    EXPECT_EQ(core::saveDialogFlags(save), core::ofn::OverwritePrompt | core::ofn::HideReadOnly);

    core::ColorDialogRequest color;
    EXPECT_EQ(core::colorDialogFlags(color), core::cc::SolidColor | core::cc::RgbInit);
    color.anyColor = color.preventFullOpen = true;
    EXPECT_EQ(core::colorDialogFlags(color),
              core::cc::AnyColor | core::cc::RgbInit | core::cc::PreventFullOpen);

    core::FontDialogRequest font;
    font.color = 0xFF;
    font.largestSize = 20;
    font.flags = core::cf::Apply | core::cf::EnableHook;
    EXPECT_EQ(core::fontDialogFlags(font), core::cf::ScreenFonts | core::cf::Effects | core::cf::LimitSize |
                                               core::cf::InitToLogFontStruct);
    font = {};
    font.printerFonts = true;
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

    EXPECT_EQ(core::toWindowsColor(1, 2, 3), 0x030201);
}

TEST(QtCommonDialogs, FileDialogsTakeTheChoice) {
    testsupport::TempWorkspace ws;
    const QString existing = ws.writeFile(QStringLiteral("Ali.ndf"), "x");
    core::QtCommonDialogs dialogs;
    QStringList filtersShown;
    dialogs.setAnswerHook([&](QDialog& d) {
        auto& file = dynamic_cast<QFileDialog&>(d);
        filtersShown = file.nameFilters();
        file.selectNameFilter(filtersShown.value(1));
        file.selectFile(existing);
        static_cast<QDialog&>(file).accept();
    });
    core::FileDialogRequest r;
    r.fileMustExist = true;
    r.initialFolder = ws.path();
    r.filter = QStringLiteral("All (*.apc)| *.apc|Backup|*.ndf");
    ASSERT_TRUE(dialogs.showOpenDialog(r));
    EXPECT_EQ(filtersShown, (QStringList{QStringLiteral("All (*.apc)"), QStringLiteral("Backup (*.ndf)")}));
    EXPECT_EQ(r.file, existing);
    EXPECT_EQ(r.fileTitle, QStringLiteral("Ali.ndf"));
    EXPECT_EQ(r.filterIndex, 2);
    EXPECT_EQ(r.filter, QStringLiteral("Backup") + kNul + QStringLiteral("*.ndf"));

    dialogs.setAnswerHook([](QDialog& d) { d.reject(); });
    core::FileDialogRequest s;
    s.file = QStringLiteral("name.apc");
    EXPECT_FALSE(dialogs.showSaveDialog(s));
    EXPECT_EQ(s.filterIndex, 0);
    EXPECT_TRUE(s.file.isEmpty());
}

TEST(QtCommonDialogs, ColourAndFontDialogs) {
    core::QtCommonDialogs dialogs;
    QList<QColor> customColors;
    dialogs.setAnswerHook([&](QDialog& d) {
        auto& color = dynamic_cast<QColorDialog&>(d);
        for (int i = 0; i < 16; ++i)
            customColors.append(QColorDialog::customColor(i));
        color.setCurrentColor(QColor(10, 20, 30));
        color.accept();
    });
    core::ColorDialogRequest c;
    c.color = 0xFF;
    ASSERT_TRUE(dialogs.showColorDialog(c));
    EXPECT_EQ(c.color, core::toWindowsColor(10, 20, 30));
    ASSERT_EQ(customColors.size(), 16);
    EXPECT_EQ(customColors[0], QApplication::palette().color(QPalette::Window));

    dialogs.setAnswerHook([](QDialog& d) { d.reject(); });
    EXPECT_FALSE(dialogs.showColorDialog(c));
    EXPECT_EQ(c.color, -1);

    dialogs.setAnswerHook([](QDialog& d) {
        auto& font = dynamic_cast<QFontDialog&>(d);
        QFont chosen(QStringLiteral("DejaVu Sans"));
        chosen.setPointSize(30);
        chosen.setBold(true);
        font.setCurrentFont(chosen);
        font.accept();
    });
    core::FontDialogRequest f;
    f.font.name = QStringLiteral("DejaVu Sans");
    f.font.size = 10;
    f.largestSize = 24;
    ASSERT_TRUE(dialogs.showFontDialog(f));
    EXPECT_EQ(f.font.name, QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(f.font.size, 24);  // within the caller's limit
    EXPECT_TRUE(f.font.bold);
    EXPECT_TRUE(f.flags & core::cf::LimitSize);

    dialogs.setAnswerHook([](QDialog& d) { d.reject(); });
    const core::DialogFont before = f.font;
    EXPECT_FALSE(dialogs.showFontDialog(f));
    EXPECT_EQ(f.font, before);
}

TEST(FakeCommonDialogs, ScriptedAnswersAndCancels) {
    testsupport::FakeCommonDialogs dialogs;
    dialogs.files.push_back({{QStringLiteral("/tmp/a.apc")}, 1});
    core::FileDialogRequest r;
    r.filter = QStringLiteral("All (*.apc)| *.apc");
    EXPECT_TRUE(dialogs.showSaveDialog(r));
    EXPECT_EQ(r.fileTitle, QStringLiteral("a.apc"));
    EXPECT_FALSE(dialogs.showOpenDialog(r));
    EXPECT_EQ(r.filterIndex, -1);
    core::ColorDialogRequest c;
    EXPECT_FALSE(dialogs.showColorDialog(c));
    EXPECT_EQ(c.color, -1);
    EXPECT_EQ(dialogs.saved.size(), 1u);
    EXPECT_EQ(dialogs.opened.size(), 1u);
}

}  // namespace
