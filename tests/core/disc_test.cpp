/*
 * Checks the tables that name course discs, then the search that uses them, against fake volumes
 * and message boxes. Edition, pack, course version, book code and first unit in the global
 * appState() select a label and a disc number. CourseDisc looks for a volume with that label,
 * prompts while there is none, and puts the root it finds in paths.dataRoot. Since the state is
 * global, the table tests reset it before and after their work.
 */
#include <gtest/gtest.h>

#include "core/disc/coursedisc.h"
#include "core/disc/disclabels.h"
#include "core/startup/programexit.h"
#include "corefixture.h"
#include "platform/fonts/programfonts.h"
#include "support/bookstate.h"
#include "support/fakemessageboxes.h"
#include "support/fakevolumes.h"

using core::appState;

namespace {

// One look-up: the state to set up, followed by the label, disc number and title it must give.
struct LabelCase {
    const char* code;
    qint32 edition;
    qint16 pack;
    qint16 courseVersion;
    const char* firstUnit;
    qint16 packSablewick;
    const char* label;  // "" for none
    qint16 disc;        // -1: left as it was
    const char* title;  // "" when the same as the label
};

TEST(DiscLabels, TableOfBooksAndDiscs) {
    // Rows sharing a code show which other field decides. In edition 10, D2 gives Pannix on disc 1
    // for pack 10 but KVL3 on disc 3 for pack 4. In edition 21, J7 gives Sablewick5 with
    // packSablewick 300 and nothing with 0. D0 of pack 6 has a disc for first unit 09 but none for
    // 02. The i1 row shows that the case of the code does not matter.
    const LabelCase cases[] = {
        {"I0", 1, 0, 2, "", 0, "VelmoraBrevanta1", 1, ""},
        {"i1", 1, 0, 1, "", 0, "Intro&Book1", 1, ""},
        {"I3", 1, 0, 2, "", 0, "VelmoraBrevanta2", 2, ""},
        {"I2", 1, 0, 1, "", 0, "Book2&Book3", 2, ""},
        {"R2", 2, 0, 1, "", 0, "SORBENNE2", 1, ""},
        {"T7", 3, 0, 1, "", 0, "Quillon2", 2, ""},
        {"P2", 5, 5, 1, "", 0, "Ombrith9", 2, "Ombrith9 Morvane Book2"},
        {"P1", 25, 0, 1, "", 0, "Morvane2", 1, ""},
        {"P1", 5, 0, 1, "", 0, "Morvane", 1, ""},
        {"H8", 4, 0, 1, "", 0, "NewGlenmor2", 2, ""},
        {"A4", 6, 0, 1, "", 0, "AmericanGlenmor2", 2, ""},
        {"E5", 8, 0, 1, "", 0, "", -1, ""},
        {"D2", 10, 10, 2, "", 0, "Pannix", 1, ""},
        {"D3", 10, 11, 2, "", 0, "RelvanoPackAll", 1, ""},
        {"D2", 10, 4, 2, "", 0, "KVL3", 3, ""},
        {"D3", 10, 5, 2, "", 0, "Ombrithe4", 4, "Ombrith4 Corvelle 3rd Edition Book3"},
        {"D1", 10, 3, 2, "", 0, "Glintor", 1, ""},
        {"D0", 10, 3, 2, "", 0, "Corvel3d_Intro", 1, ""},
        {"D0", 10, 6, 2, "09", 0, "RelvanoPack1CD3", 1, ""},
        {"D3", 10, 9, 2, "13", 0, "RelvanoPack4CD4", 1, ""},
        {"D0", 10, 6, 2, "02", 0, "", -1, ""},
        {"D3", 10, 2, 2, "", 0, "Corvel3d_Book3", 2, ""},
        {"F1", 11, 6, 1, "", 0, "VelmoraGorsewyn", 1, ""},
        {"F2", 10, 4, 1, "", 0, "KVL5", 5, ""},
        {"F3", 10, 5, 1, "", 0, "Ombrith7", 7, "Ombrith7 Gorsewyn For Listening Expanding"},
        {"F1", 10, 2, 1, "", 0, "", -1, ""},
        {"C3", 7, 0, 1, "", 0, "VelmoraDreskavel3", 1, ""},
        {"M4", 15, 0, 1, "", 0, "VelmoraNimbrel4", 2, ""},
        {"J5", 21, 0, 1, "", 0, "Sablewick5", 1, ""},
        {"J8", 21, 0, 1, "", 200, "Sablewick4", 2, ""},
        {"J7", 21, 0, 1, "", 300, "Sablewick5", 1, ""},
        {"J7", 21, 0, 1, "", 0, "", -1, ""},
        {"V7", 10, 10, 1, "", 0, "Pannix", 1, ""},
        {"V3", 19, 5, 1, "", 0, "Ombrith12", 3, "Ombrith12 Wrenfold Primer Pre-Intermediate"},
        {"V6", 19, 5, 1, "", 0, "", -1, ""},
        {"V6", 19, 0, 1, "", 0, "WrenPrimer", 1, ""},
        {"G2", 16, 0, 1, "", 0, "VelmoraYorvick2", 1, ""},
        {"Z4", 24, 0, 1, "", 0, "Zephiran4", 1, ""},
        {"TO6", 26, 0, 1, "", 0, "Mirelund6", 1, ""},
        {"WV2", 27, 0, 1, "", 0, "Trenmoor2", 1, ""},
        {"GO1", 28, 0, 1, "", 0, "Feldspira1", 1, ""},
        {"XX", 1, 0, 2, "", 0, "", -1, ""},
    };
    for (const LabelCase& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " edition " + std::to_string(c.edition) + " pack " +
                     std::to_string(c.pack));
        // Without a fresh state, a first unit or pack code from the previous row could decide this
        // one.
        appState() = core::AppState();
        testsupport::setEdition(c.edition, c.pack);
        appState().edition.courseVersion = c.courseVersion;
        appState().edition.packSablewick = c.packSablewick;
        appState().book.firstUnit = QString::fromLatin1(c.firstUnit);
        // No row expects a real disc number of -1, so finding it afterwards proves that the
        // look-up left the argument alone.
        qint16 disc = -1;
        EXPECT_EQ(core::getDiscLabel(QString::fromLatin1(c.code), disc), QString::fromUtf8(c.label));
        EXPECT_EQ(disc, c.disc);
        const QString title = *c.title ? QString::fromLatin1(c.title) : QString::fromLatin1(c.label);
        // With the third argument true the result is the wording for the user, which differs from
        // the volume label in a few rows, such as Ombrith9.
        EXPECT_EQ(core::getDiscLabel(QString::fromLatin1(c.code), disc, true), title);
    }
    appState() = core::AppState();
}

TEST(DiscLabels, PackDiscsAndDiscCounts) {
    appState() = core::AppState();
    testsupport::setEdition(10, 7);
    appState().book.firstUnit = QStringLiteral("05");
    qint16 disc = 0;
    EXPECT_EQ(core::getPackDiscLabel(QStringLiteral("d1"), disc), QStringLiteral("RelvanoPack2"));
    EXPECT_EQ(disc, 1);
    // The first look-up set disc to 1; back at 0, it can show that the failing look-ups below do
    // not write it.
    disc = 0;
    EXPECT_EQ(core::getPackDiscLabel(QStringLiteral("D0"), disc), QString());  // D0 belongs to pack 6
    appState().book.firstUnit = QStringLiteral("03");
    // The code alone is not enough: D1 of pack 7 has a pack disc when the first unit is 05, but
    // not when it is 03.
    EXPECT_EQ(core::getPackDiscLabel(QStringLiteral("D1"), disc), QString());
    EXPECT_EQ(disc, 0);

    EXPECT_EQ(core::getDiscCount(1), 2);
    EXPECT_EQ(core::getDiscCount(13), 1);
    EXPECT_EQ(core::getDiscCount(20), 0);
    // The count follows the edition passed in, but for edition 10 it also reads packNumber from
    // the state: packs 5 and 6 give 1, pack 2 gives 2.
    appState().edition.packNumber = 6;
    EXPECT_EQ(core::getDiscCount(10), 1);
    appState().edition.packNumber = 5;
    EXPECT_EQ(core::getDiscCount(10), 1);
    appState().edition.packNumber = 2;
    EXPECT_EQ(core::getDiscCount(10), 2);
    appState() = core::AppState();
}

// Starts each test as book I0 of course version 2, run from CD, whose label is VelmoraBrevanta1.
// The data root /before/ is a marker that shows whether a search has rewritten it.
class CourseDiscTest : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        appState().edition.bookCode = QStringLiteral("I0");
        appState().edition.courseVersion = 2;
        appState().modes.runFromCd = true;
        appState().paths.dataRoot = QStringLiteral("/before/");
        // The exit object has to exist first because CourseDisc is constructed with it. Its
        // callback does nothing, so the tests ask hasEnded() whether the program was told to end.
        exit = std::make_unique<core::ProgramExit>(messages, *paths, fonts, [] {});
        disc = std::make_unique<core::CourseDisc>(volumes, messages, *settings, *exit);
    }

    static platform::Volume cd(const QString& mountPoint, const QString& label) {
        return {mountPoint, label, true};
    }

    // Members are destroyed in reverse order, so disc goes before exit, and both go before the
    // fakes they were built with. Keep the fakes above them.
    testsupport::FakeVolumes volumes;
    testsupport::FakeMessageBoxes messages;
    platform::ProgramFonts fonts;
    std::unique_ptr<core::ProgramExit> exit;
    std::unique_ptr<core::CourseDisc> disc;
};

TEST_F(CourseDiscTest, SearchesOpticalVolumesByLabelPrefix) {
    // The stick has the exact label but is not optical, so it is passed over. Of the two matching
    // discs the first in the list wins, although its label is in capitals and has extra text while
    // cd2 matches in full.
    volumes.list = {{QStringLiteral("/media/stick"), QStringLiteral("VelmoraBrevanta1"), false},
                    cd(QStringLiteral("/media/cd0"), QStringLiteral("Other")),
                    cd(QStringLiteral("/media/cd1"), QStringLiteral("VELMORABREVANTA1 extra")),
                    cd(QStringLiteral("/media/cd2"), QStringLiteral("velmorabrevanta1"))};
    QString root = QStringLiteral("untouched");
    EXPECT_TRUE(disc->findDiscByLabel(QStringLiteral("VelmoraBrevanta1"), root));
    // The mount point comes back with a slash added, ready to be put before a file name.
    EXPECT_EQ(root, QStringLiteral("/media/cd1/"));

    root = QStringLiteral("untouched");
    EXPECT_FALSE(disc->findDiscByLabel(QStringLiteral("Missing"), root));
    // An empty label names no disc: it never takes whatever disc is in the drive.
    EXPECT_FALSE(disc->findDiscByLabel(QString(), root));
    EXPECT_EQ(root, QStringLiteral("untouched"));
}

TEST_F(CourseDiscTest, DiscPresentAtOnce) {
    volumes.list = {cd(QStringLiteral("/media/E"), QStringLiteral("VelmoraBrevanta1 more"))};
    EXPECT_EQ(disc->ensureCourseDisc(-3355), core::CourseDisc::FoundAtOnce);
    EXPECT_EQ(appState().paths.dataRoot, QStringLiteral("/media/E/"));
    EXPECT_TRUE(messages.shown.empty());

    // The book's own disc must match exactly when a book button asks.
    appState().paths.dataRoot = QStringLiteral("/before/");
    // Answer 2 is Cancel. It is needed because the label still ends in " more", which the exact
    // search does not accept, so a prompt appears.
    messages.answers = {2};
    EXPECT_EQ(disc->findBookDisc(-3355), core::CourseDisc::Cancelled);
    EXPECT_EQ(appState().paths.dataRoot, QStringLiteral("/before/"));
}

TEST_F(CourseDiscTest, PromptRepeatsUntilTheDiscComes) {
    volumes.list = {cd(QStringLiteral("/media/E"), QStringLiteral("VelmoraBrevanta1"))};
    // The first three reads of the drives show no disc. The opening search and those after the
    // first two answers therefore fail, and the fourth read, after the third answer, succeeds:
    // three prompts in all.
    volumes.hiddenReads = 3;
    messages.answers = {1, 7, 1};  // OK, the close button, OK
    EXPECT_EQ(disc->ensureCourseDisc(-3355), core::CourseDisc::FoundAfterPrompt);
    ASSERT_EQ(messages.shown.size(), 3u);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("Please Insert CD Labeled: VelmoraBrevanta1"));
    EXPECT_EQ(messages.shown[0].buttonsOrStyle, -3355);
    EXPECT_EQ(appState().paths.dataRoot, QStringLiteral("/media/E/"));

    // Closing the box only, never OK: the disc was still found after a prompt, result 0.
    volumes.reads = 0;
    volumes.hiddenReads = 1;
    messages.shown.clear();
    messages.answers = {7};
    // FoundAtOnce therefore does not prove that no prompt was shown; only an OK answer leads to
    // FoundAfterPrompt.
    EXPECT_EQ(disc->findBookDisc(-3356), core::CourseDisc::FoundAtOnce);
    EXPECT_EQ(messages.shown.size(), 1u);
}

TEST_F(CourseDiscTest, CancelReturnsOrEndsTheProgramByStyle) {
    testsupport::setEdition(10, 5);
    appState().edition.bookCode = QStringLiteral("D1");
    messages.answers = {2};
    EXPECT_EQ(disc->ensureCourseDisc(-3355), core::CourseDisc::Cancelled);
    // The prompt uses the long title, while the search further down matches the short label
    // Ombrith2.
    EXPECT_EQ(messages.shown.back().text,
              QStringLiteral("Please Insert CD Labeled: Ombrith2 Corvelle 3rd Edition Book1"));
    EXPECT_EQ(appState().paths.dataRoot, QStringLiteral("/before/"));
    EXPECT_FALSE(exit->hasEnded());

    messages.answers = {2};
    // Style -3356 makes Cancel end the program, where -3355 only returned. The call still comes
    // back with Cancelled, so a caller must be ready for that after the exit.
    EXPECT_EQ(disc->ensureCourseDisc(-3356), core::CourseDisc::Cancelled);
    EXPECT_TRUE(exit->hasEnded());

    // Another style: Cancel searches again.
    messages.answers = {2, 2};
    // Earlier searches have already raised the read count, so the limit is set relative to it. Two
    // reads fail, each followed by a Cancel, and the third finds the disc. No OK was given, hence
    // FoundAtOnce.
    volumes.hiddenReads = volumes.reads + 2;
    volumes.list = {cd(QStringLiteral("/media/F"), QStringLiteral("Ombrith2"))};
    EXPECT_EQ(disc->ensureCourseDisc(1), core::CourseDisc::FoundAtOnce);
    EXPECT_EQ(appState().paths.dataRoot, QStringLiteral("/media/F/"));
}

TEST_F(CourseDiscTest, PackDiscsServeTheRelvanoPacks) {
    testsupport::setEdition(10, 8);
    appState().edition.bookCode = QStringLiteral("D2");
    appState().book.firstUnit = QStringLiteral("01");
    // The all-in-one disc is listed first, yet the pack's own disc is taken, so the order of
    // labels tried outranks the order of drives.
    volumes.list = {cd(QStringLiteral("/media/all"), QStringLiteral("relvanopackall")),
                    cd(QStringLiteral("/media/pack"), QStringLiteral("RelvanoPack3"))};
    EXPECT_EQ(disc->ensureCourseDisc(-3355), core::CourseDisc::FoundAtOnce);
    EXPECT_EQ(appState().paths.dataRoot, QStringLiteral("/media/pack/"));

    // With the pack disc gone, the all-in-one disc serves instead, again whatever the case of its
    // label.
    volumes.list.removeLast();
    EXPECT_EQ(disc->ensureCourseDisc(-3355), core::CourseDisc::FoundAtOnce);
    EXPECT_EQ(appState().paths.dataRoot, QStringLiteral("/media/all/"));

    // The book button's search never takes a pack disc.
    messages.answers = {2};
    // The all-in-one disc is still in the list here, and this search refuses it.
    EXPECT_EQ(disc->findBookDisc(-3355), core::CourseDisc::Cancelled);
}

TEST_F(CourseDiscTest, HardDiskCopyAndDesignMode) {
    appState().modes.runFromCd = false;
    // The folders are read under edition 1, and the book's disc number selects HardPath1 or
    // HardPath2.
    settings->setEditionSetting(1, QStringLiteral("RunFromHard"), QStringLiteral("True"));
    settings->setEditionSetting(1, QStringLiteral("HardPath1"), QStringLiteral("/copy/one/"));
    settings->setEditionSetting(1, QStringLiteral("HardPath2"), QStringLiteral("/copy/two"));
    appState().edition.bookCode = QStringLiteral("I2");
    EXPECT_EQ(disc->ensureCourseDisc(-3355), core::CourseDisc::FoundAtOnce);
    // A path without a closing separator gets a backslash; /copy/one/ below already has one and
    // stays as it is.
    EXPECT_EQ(appState().paths.dataRoot, QStringLiteral("/copy/two\\"));
    appState().edition.bookCode = QStringLiteral("I0");
    EXPECT_EQ(disc->findBookDisc(-3355), core::CourseDisc::FoundAtOnce);
    EXPECT_EQ(appState().paths.dataRoot, QStringLiteral("/copy/one/"));
    appState().edition.bookCode = QStringLiteral("ZZ");  // no disc number: DataRoot stays
    disc->ensureCourseDisc(-3355);
    EXPECT_EQ(appState().paths.dataRoot, QStringLiteral("/copy/one/"));
    // Running from the hard disk must not read the drives at all.
    EXPECT_EQ(volumes.reads, 0);

    appState().modes.runFromCd = true;
    appState().modes.designMode = true;
    // Design mode wins over runFromCd: the call reports success without reading a drive, showing a
    // prompt or changing the data root, which still holds the hard-disk path from above.
    EXPECT_EQ(disc->ensureCourseDisc(-3356), core::CourseDisc::FoundAtOnce);
    EXPECT_EQ(appState().paths.dataRoot, QStringLiteral("/copy/one/"));
    EXPECT_EQ(volumes.reads, 0);
    EXPECT_TRUE(messages.shown.empty());
}

}  // namespace
