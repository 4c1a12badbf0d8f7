// The common dialogs drawn by Qt, answered through their hook.
#include "desktop/dialogs/qtcommondialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>

#include "core/dialogs/dialogrequests.h"
#include "support/tempworkspace.h"

namespace {

// Separates description and pattern in the filter text handed back, where the filter passed in
// uses a bar.
const QChar kNul(0);

TEST(QtCommonDialogs, FileDialogsTakeTheChoice) {
    testsupport::TempWorkspace ws;
    const QString existing = ws.writeFile(QStringLiteral("Ali.ndf"), "x");
    desktop::QtCommonDialogs dialogs;
    QStringList filtersShown;
    // The hook receives the dialog and answers in the user's place. The reference cast throws if a
    // dialog of another kind comes up.
    dialogs.setAnswerHook([&](QDialog& d) {
        auto& file = dynamic_cast<QFileDialog&>(d);
        filtersShown = file.nameFilters();
        file.selectNameFilter(filtersShown.value(1));
        file.selectFile(existing);
        // QFileDialog makes accept() protected, so it is called through QDialog, where it is
        // public; being virtual, it still runs the file dialog's own version.
        static_cast<QDialog&>(file).accept();
    });
    core::FileDialogRequest r;
    r.fileMustExist = true;
    r.initialFolder = ws.path();
    // Pairs of description and pattern. A description that already names its pattern is shown as
    // it is; "Backup" gets its pattern added.
    r.filter = QStringLiteral("All (*.apc)| *.apc|Backup|*.ndf");
    ASSERT_TRUE(dialogs.showOpenDialog(r));
    EXPECT_EQ(filtersShown, (QStringList{QStringLiteral("All (*.apc)"), QStringLiteral("Backup (*.ndf)")}));
    EXPECT_EQ(r.file, existing);
    EXPECT_EQ(r.fileTitle, QStringLiteral("Ali.ndf"));
    // Counts from 1: the hook chose nameFilters()[1], the second filter.
    EXPECT_EQ(r.filterIndex, 2);
    EXPECT_EQ(r.filter, QStringLiteral("Backup") + kNul + QStringLiteral("*.ndf"));

    dialogs.setAnswerHook([](QDialog& d) { d.reject(); });
    core::FileDialogRequest s;
    s.file = QStringLiteral("name.apc");
    EXPECT_FALSE(dialogs.showSaveDialog(s));
    EXPECT_EQ(s.filterIndex, 0);
    // Cancelling also clears the name that was passed in.
    EXPECT_TRUE(s.file.isEmpty());
}

TEST(QtCommonDialogs, ColourAndFontDialogs) {
    desktop::QtCommonDialogs dialogs;
    QList<QColor> customColors;
    dialogs.setAnswerHook([&](QDialog& d) {
        auto& color = dynamic_cast<QColorDialog&>(d);
        // The custom colours are read while the dialog is up, to see what it was prepared with.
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
    // Cancelling replaces the colour chosen before with -1, so callers must not use it as a
    // colour.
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
    // The hook picks 30 points, above this limit, so the request must come back with 24.
    f.largestSize = 24;
    ASSERT_TRUE(dialogs.showFontDialog(f));
    EXPECT_EQ(f.font.name, QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(f.font.size, 24);  // within the caller's limit
    EXPECT_TRUE(f.font.bold);
    EXPECT_TRUE(f.flags & core::cf::LimitSize);

    dialogs.setAnswerHook([](QDialog& d) { d.reject(); });
    const core::DialogFont before = f.font;
    EXPECT_FALSE(dialogs.showFontDialog(f));
    // Unlike the colour request, a cancelled font request keeps its earlier value.
    EXPECT_EQ(f.font, before);
}

}  // namespace
