// The developer program list: what its load shows and stores, what the boxes and pack
// buttons store, and what a button and closing the window do.
#include "launcher/developer/formselectprogram.h"

#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QFile>
#include <QLayout>
#include <QPushButton>
#include <QTest>

#include "core/editions/editionlookups.h"
#include "core/editions/editionstart.h"
#include "launcherfixture.h"

using core::appState;
using launcher::PackGroup;

namespace {

// Every test starts with a window that has already run its load. The window's services are lambdas
// that only record into the fields below, so a test sees which edition was started, how often the
// Persian table was asked for and how often the program end was called, without any of it really
// happening.
class FormSelectProgramTest : public launchertest::LauncherFixture {
protected:
    void SetUp() override {
        LauncherFixture::SetUp();
        // Set before any window exists, so that a later test can tell whether starting an edition
        // replaced it.
        appState().paths.tempFolder = QStringLiteral("/tmp/courseplayer-run/");
        makeWindow();
    }
    void makeWindow() {
        // Calling this again stands for a reload: the new window reads the same settings object
        // the previous one wrote to. The previous window is destroyed by the assignment, so
        // references to its buttons and groups must be fetched anew afterwards.
        window = std::make_unique<launcher::FormSelectProgram>(
            launcher::DeveloperPrograms::Services{*settings,
                                                  [this] {
                                                      started.append(appState().edition.editionId);
                                                      // Copied during the call, so the test proves that
                                                      // the selected program was already set when the
                                                      // start ran, not merely afterwards.
                                                      selectedAtStart = appState().modes.selectedProgram;
                                                  },
                                                  [this] { ++persianTables; },
                                                  [this](bool waveDevice) { pageSoundDevices.append(waveDevice); }},
            [this] { ++programEnds; });
        window->formLoad();
    }
    // A file that can't be opened reads as empty, so a store that was never written and an empty
    // one compare equal.
    QByteArray store() const {
        QFile file(workspace.filePath(QStringLiteral("user.reg")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QString setting(qint32 id, const char* key) const {
        return settings->getEditionSetting(id, QString::fromLatin1(key));
    }

    std::unique_ptr<launcher::FormSelectProgram> window;
    QList<qint32> started;
    qint16 selectedAtStart = 0;
    int persianTables = 0;
    QList<bool> pageSoundDevices;  // what each start handed the page sounds (true: the wave device)
    int programEnds = 0;
};

TEST_F(FormSelectProgramTest, AFirstLoadShowsTheDesignAndStoresNothing) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral("FormSelectProgram"));
    EXPECT_EQ(window->cmdSelectProgram(17).text(), QStringLiteral("NewGlenmor"));
    for (int i = 0; i < launcher::ProgramCount; ++i) {
        EXPECT_FALSE(window->checkDesign(i).isChecked()) << i;
        EXPECT_FALSE(window->checkCompile(i).isChecked()) << i;
    }
    EXPECT_EQ(window->packGroup(PackGroup::Corvelle).checkedId(), 0);
    // QButtonGroup gives -1 when no button is checked: this group has no design choice, unlike the
    // other three.
    EXPECT_EQ(window->packGroup(PackGroup::Dresk).checkedId(), -1);
    EXPECT_EQ(window->packGroup(PackGroup::Nimbrel).checkedId(), 2);
    EXPECT_EQ(window->packGroup(PackGroup::Sablewick).checkedId(), 2);
    // The group shows button 0, which stands for pack 1, yet the variable stays 0: loading shows
    // the design choice without taking it as the chosen pack.
    EXPECT_EQ(appState().edition.packNumber, 0);
    EXPECT_TRUE(appState().modes.developerMode);
    EXPECT_TRUE(appState().modes.reuseLastSound);
    EXPECT_EQ(appState().currentUser, QStringLiteral("default"));
    EXPECT_EQ(persianTables, 1);
    EXPECT_EQ(store(), QByteArray());
}

TEST_F(FormSelectProgramTest, BoxesStoreForTheEditionOfTheirListIndex) {
    // The list index is not the edition number: box 17 stores under edition 4 and box 1 under
    // edition 10. The check of edition 18 rules out a plain index plus one.
    QTest::mouseClick(&window->checkDesign(17), Qt::LeftButton);
    EXPECT_EQ(setting(4, "Design"), QStringLiteral("True"));
    EXPECT_EQ(setting(18, "Design"), QString());
    QTest::mouseClick(&window->checkCompile(1), Qt::LeftButton);
    EXPECT_EQ(setting(10, "Compile"), QStringLiteral("True"));
    // Clearing a box writes "False" rather than removing the entry.
    QTest::mouseClick(&window->checkCompile(1), Qt::LeftButton);
    EXPECT_EQ(setting(10, "Compile"), QStringLiteral("False"));

    // A reload shows them again and stores nothing more.
    const QByteArray before = store();
    makeWindow();
    EXPECT_TRUE(window->checkDesign(17).isChecked());
    EXPECT_FALSE(window->checkDesign(16).isChecked());
    EXPECT_FALSE(window->checkCompile(1).isChecked());
    EXPECT_EQ(store(), before);
}

TEST_F(FormSelectProgramTest, PackButtonsStoreTheirPackAndAReloadShowsIt) {
    struct Row {
        PackGroup group;
        int button;
        qint32 settingId;
        const char* stored;
        // A pointer to member lets one loop check a different pack variable of the edition setup
        // for each group.
        qint16 core::EditionSetup::*variable;
    };
    const Row rows[] = {
        {PackGroup::Sablewick, 2, 2100, "3", &core::EditionSetup::packSablewick},
        {PackGroup::Dresk, 3, 707, "4", &core::EditionSetup::packDresk},
        {PackGroup::Nimbrel, 0, 1515, "1", &core::EditionSetup::packNimbrel},
        {PackGroup::Corvelle, 1, 1010, "2", &core::EditionSetup::packNumber},
    };
    // Button ids count from 0 and packs from 1, so button 3 of the Dresk group stores "4" under
    // 707 and sets packDresk to 4.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.settingId);
        QTest::mouseClick(window->packGroup(row.group).button(row.button), Qt::LeftButton);
        EXPECT_EQ(setting(row.settingId, "Pack"), QString::fromLatin1(row.stored));
        EXPECT_EQ(appState().edition.*row.variable, row.button + 1);
        // Zeroed so that only the reload, reading the stored text, can bring the value back.
        appState().edition.*row.variable = 0;
        makeWindow();
        EXPECT_EQ(window->packGroup(row.group).checkedId(), row.button);
        EXPECT_EQ(appState().edition.*row.variable, row.button + 1);
    }
}

TEST_F(FormSelectProgramTest, StoredPacksReadAsRoundedNumbers) {
    struct Row {
        const char* text;
        qint16 pack;
        int shown;  // the button on: 2 is the design
    };
    // "2.6" rounds to pack 3, which is button 2. Text that is no number, or empty, gives pack 0
    // and leaves the design button on. "7" is kept as pack 7 in the variable, though the group
    // still shows its design button.
    const Row rows[] = {{"2", 2, 1}, {"2.6", 3, 2}, {"abc", 0, 2}, {"", 0, 2}, {"7", 7, 2}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        settings->setEditionSetting(1515, QStringLiteral("Pack"), QString::fromLatin1(row.text));
        makeWindow();
        EXPECT_EQ(appState().edition.packNimbrel, row.pack);
        EXPECT_EQ(window->packGroup(PackGroup::Nimbrel).checkedId(), row.shown);
    }
}

TEST_F(FormSelectProgramTest, AButtonStartsItsEditionAndClosingEndsTheProgram) {
    settings->setProgramFlag(QStringLiteral("WMP"), true);
    QTest::mouseClick(&window->cmdSelectProgram(17), Qt::LeftButton);
    EXPECT_EQ(started, QList<qint32>{4});
    EXPECT_EQ(selectedAtStart, 4);
    EXPECT_FALSE(appState().modes.useSoundControl1);
    EXPECT_EQ(pageSoundDevices, QList<bool>{false});  // the page sounds' device follows it
    // The run's own temp folder stays the folder of its files.
    EXPECT_EQ(appState().paths.tempFolder, QStringLiteral("/tmp/courseplayer-run/"));
    QTest::mouseClick(&window->cmdSelectProgram(9), Qt::LeftButton);
    EXPECT_EQ(started, (QList<qint32>{4, 11}));

    window->show();
    window->close();
    // The count covers the whole test, so 1 also shows that the two starts did not end the
    // program.
    EXPECT_EQ(programEnds, 1);
}

// The edition-10 group offers every pack of the edition, and the window keeps its size with
// them: the layout does not grow it.
TEST_F(FormSelectProgramTest, OffersEveryPackOfEditionTenAtItsOwnSize) {
    const std::vector<qint16> packs = core::editionPacks(10);
    const QList<QAbstractButton*> buttons = window->packGroup(PackGroup::Corvelle).buttons();
    // Stops the test on a mismatch, because the loop below dereferences the button of each index
    // and an absent id gives null.
    ASSERT_EQ(buttons.size(), static_cast<qsizetype>(packs.size()));
    for (size_t i = 0; i < packs.size(); ++i)
        EXPECT_EQ(window->packGroup(PackGroup::Corvelle).button(static_cast<int>(i))->text(),
                  QString::number(packs[i]));

    window->show();
    // The size and the children's visibility are checked only once the window is really on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    EXPECT_EQ(window->size(), QSize(750, 508));
    const QSize least = window->layout()->minimumSize();
    EXPECT_LE(least.width(), 750);
    EXPECT_LE(least.height(), 508);
    // Every control lies inside the window.
    for (QWidget* child : window->findChildren<QWidget*>()) {
        if (!child->isVisible())
            continue;
        // A child's position is relative to its own parent, which may be a nested container, so
        // its origin is mapped to window coordinates first.
        EXPECT_TRUE(window->rect().contains(QRect(child->mapTo(window.get(), QPoint()), child->size())))
            << child->metaObject()->className() << " " << child->objectName().toStdString();
    }

    QTest::mouseClick(window->packGroup(PackGroup::Corvelle).button(10), Qt::LeftButton);
    EXPECT_EQ(setting(1010, "Pack"), QStringLiteral("11"));
    EXPECT_EQ(appState().edition.packNumber, 11);
    makeWindow();
    EXPECT_EQ(window->packGroup(PackGroup::Corvelle).checkedId(), 10);
}

// A button starts its edition as the pack its group shows: the group's design when no pack was
// ever chosen (stored as the start reads it), else the pack chosen.
TEST_F(FormSelectProgramTest, AButtonStartsThePackItsGroupShows) {
    struct Row {
        int program;  // the list index of the edition's button
        qint32 settingId;
        const char* stored;  // "Pack" as the start finds it; empty: none
    };
    // Program 1 is edition 10, whose group shows button 0, so its start stores "1"; program 13
    // shows button 2 and stores "3". The group of program 6 has no button on, so nothing is stored
    // for it.
    const Row rows[] = {{1, 1010, "1"}, {13, 1515, "3"}, {6, 707, ""}, {20, 2100, "3"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.program);
        // Emptied for each row, so the size check counts this row's start alone.
        started.clear();
        QTest::mouseClick(&window->cmdSelectProgram(row.program), Qt::LeftButton);
        ASSERT_EQ(started.size(), 1);
        EXPECT_EQ(setting(row.settingId, "Pack"), QString::fromLatin1(row.stored));
    }
    EXPECT_EQ(appState().edition.packNumber, 1);
    EXPECT_EQ(appState().edition.packNimbrel, 3);

    // Button 5 replaces the "1" stored by the earlier start with "6", and the start that follows
    // must keep that choice instead of going back to the design.
    QTest::mouseClick(window->packGroup(PackGroup::Corvelle).button(5), Qt::LeftButton);
    QTest::mouseClick(&window->cmdSelectProgram(1), Qt::LeftButton);
    EXPECT_EQ(setting(1010, "Pack"), QStringLiteral("6"));
    EXPECT_EQ(appState().edition.packNumber, 6);
}

}  // namespace
