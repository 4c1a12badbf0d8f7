/*
 * Dresses the player's page window with the edition skin and checks where the controls end up,
 * which pictures, tool tips and voice commands they carry and whether they are hidden. The fixture
 * writes two picture libraries with solid pictures, whose size and colour are computed from the
 * picture's name, so an expected place or pixel shows which picture was taken. A test first sets
 * the edition values in the application state, then calls dress(), which builds a window with
 * quiet parts and runs the skin on it. Tables of expected rows are then compared with the live
 * controls as lines of text. The last two tests build their windows themselves, because they need
 * the real page audio or the window's own skin.
 */
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <functional>

#include "platform/media/waveoutvolume.h"
#include "platform/winlib/resourcelibrary.h"
#include "player/display/pagesurface.h"
#include "player/formmain.h"
#include "player/skins/editionskin.h"
#include "player/skins/programbitmaps.h"
#include "player/window/pagewindowcontrols.h"
#include "quietparts.h"
#include "skins/button/button.h"
#include "skins/scrollbars/newhscrollbar.h"
#include "skins/scrollbars/newvscrollbar.h"
#include "skins/windows/picturewidget.h"
#include "support/bookfixture.h"
#include "support/fakemessageboxes.h"
#include "support/fakeneighbours.h"
#include "support/fixturelibrary.h"
#include "support/silentwaveaudio.h"

namespace {

using player::PageWindowSkin;

// The skin pictures of the edition library and of "Help.dll", named as the skins ask for them.
const char* const kEditionPictures[] = {"Mainform_BackGround",
                                        "Mainform_BackGroundBig",
                                        "Translate_up",
                                        "Translate_Down",
                                        "Translate_Move",
                                        "MainForm_Header_exit_up",
                                        "MainForm_Header_exit_Down",
                                        "MainForm_Header_exit_Move",
                                        "MainForm_Header_min_up",
                                        "MainForm_Header_min_Down",
                                        "MainForm_Header_min_Move",
                                        "MainForm_Header_Dictionary_Up",
                                        "MainForm_Header_Dictionary_Down",
                                        "MainForm_Header_Dictionary_Move",
                                        "Mainform_GroupButton_Group_up",
                                        "Mainform_GroupButton_Group_Down",
                                        "Mainform_GroupButton_Group_Move",
                                        "Mainform_pagenumber_Up",
                                        "Mainform_pagenumber_Down",
                                        "MainForm_HyperText_vscroll_background",
                                        "MainForm_HyperText_vscroll_backgroundBig",
                                        "MainForm_HyperText_vscroll_Top_UP",
                                        "MainForm_HyperText_vscroll_Top_Down",
                                        "MainForm_HyperText_vscroll_Bottom_Up",
                                        "MainForm_HyperText_vscroll_Bottom_Down",
                                        "MainForm_HyperText_vscroll_tomb",
                                        "MainForm_HyperText_Hscroll_background",
                                        "MainForm_HyperText_Hscroll_backgroundBig",
                                        "MainForm_HyperText_Hscroll_Left_UP",
                                        "MainForm_HyperText_Hscroll_Left_Down",
                                        "MainForm_HyperText_Hscroll_Right_Up",
                                        "MainForm_HyperText_Hscroll_Right_Down",
                                        "MainForm_HyperText_Hscroll_tomb",
                                        "MainForm_OtherButton_showanswer_Up",
                                        "MainForm_OtherButton_showanswer_down",
                                        "MainForm_OtherButton_showanswer_Move",
                                        "MainForm_applicationButton_text_up",
                                        "MainForm_applicationButton_text_Down",
                                        "MainForm_applicationButton_text_Move",
                                        "MainForm_applicationButton_memo_up",
                                        "MainForm_applicationButton_memo_Down",
                                        "MainForm_applicationButton_memo_Move",
                                        "MainForm_applicationButton_check_Up",
                                        "MainForm_applicationButton_check_Down",
                                        "MainForm_applicationButton_check_Move",
                                        "MainForm_applicationButton_boxFill_Up",
                                        "MainForm_applicationButton_boxFill_Down",
                                        "MainForm_applicationButton_boxFill_Move",
                                        "MainForm_applicationButton_box_Up",
                                        "MainForm_applicationButton_box_Down",
                                        "MainForm_applicationButton_box_Move",
                                        "MainForm_applicationButton_Line_Up",
                                        "MainForm_applicationButton_Line_Down",
                                        "MainForm_applicationButton_Line_Move",
                                        "MainForm_applicationButton_Mic_Up",
                                        "MainForm_applicationButton_Mic_Down",
                                        "MainForm_applicationButton_Mic_Move",
                                        "MainForm_applicationButton_Def_Up",
                                        "MainForm_applicationButton_Def_Down",
                                        "MainForm_applicationButton_Def_Move",
                                        "MainForm_applicationButton_Print_Up",
                                        "MainForm_applicationButton_Print_Down",
                                        "MainForm_applicationButton_Print_Move",
                                        "Mainform_Aduio_play_up",
                                        "Mainform_Aduio_play_Down",
                                        "Mainform_Aduio_pause_up",
                                        "Mainform_Aduio_pause_Down",
                                        "Mainform_Aduio_stop_up",
                                        "Mainform_Aduio_stop_Down",
                                        "Mainform_Aduio_Backward_Up",
                                        "Mainform_Aduio_Backward_Down",
                                        "Mainform_Aduio_forward_Up",
                                        "Mainform_Aduio_forward_Down",
                                        "MainForm_Aduio_Hscroll_background",
                                        "MainForm_Aduio_Hscroll_tumb",
                                        "Mainform_OtherButton_Units_Prev_Up",
                                        "Mainform_OtherButton_Units_Prev_Down",
                                        "Mainform_OtherButton_Units_up",
                                        "Mainform_OtherButton_Units_Down",
                                        "Mainform_OtherButton_Units_Move",
                                        "Mainform_OtherButton_Units_Next_up",
                                        "Mainform_OtherButton_Units_Next_Down",
                                        "MainForm_Volume_background",
                                        "MainForm_Volume_backgroundBig",
                                        "MainForm_Volume_Next_Up",
                                        "MainForm_Volume_Next_Down",
                                        "MainForm_Volume_Prev_Up",
                                        "MainForm_Volume_Prev_Down",
                                        "MainForm_Volume_Next_UpBig",
                                        "MainForm_Volume_Next_DownBig",
                                        "MainForm_Volume_Prev_UpBig",
                                        "MainForm_Volume_Prev_DownBig",
                                        "MainForm_Volume_Tumb",
                                        "SiteKelvaro_Up",
                                        "SiteKelvaro_Down",
                                        "SiteKelvaro_Move",
                                        "MainForm_applicationButton_Help_up",
                                        "MainForm_applicationButton_Help_Down",
                                        "MainForm_applicationButton_Help_Move",
                                        "MainForm_applicationButton_Erase_up",
                                        "MainForm_applicationButton_Erase_Down",
                                        "MainForm_applicationButton_Erase_Move",
                                        "MainForm_applicationButton_Send_up",
                                        "MainForm_applicationButton_Send_Down",
                                        "MainForm_applicationButton_Send_Move",
                                        "MainForm_applicationButton_Chart_up",
                                        "MainForm_applicationButton_Chart_Down",
                                        "MainForm_applicationButton_Chart_Move",
                                        "MainFormNextup",
                                        "MainFormNextDown",
                                        "MainFormNextMove",
                                        "MainFormNextDisable",
                                        "MainFormHomeup",
                                        "MainFormHomeDown",
                                        "MainFormHomeMove",
                                        "MainFormHomeDisable",
                                        "MainFormBackup",
                                        "MainFormBackDown",
                                        "MainFormBackMove",
                                        "MainFormBackDisable"};
// These go into a library file of their own, apart from the edition pictures. The "Dresk" names
// are the second set of switch pictures, which DefaultStyleEditionCases expects; that set has no
// caption picture, so the caption stays empty there.
const char* const kHelpPictures[] = {"ShowHelpNo_up",        "ShowHelpNo_Down",     "ShowHelpYes_up",
                                     "ShowHelpYes_Down",     "ShowHelpText",        "ShowHelpNoDresk_up",
                                     "ShowHelpNoDresk_Down", "ShowHelpYesDresk_up", "ShowHelpYesDresk_Down"};

// Sizes that make every chain of buttons tell which pictures it took.
QSize sizeOf(const QString& name) {
    // The match is case-sensitive, and the size rules need that. "Mainform_BackGround" has a
    // capital B, while the scroll bars and volume bars spell "background" in small letters; a
    // match without regard to case would give them the size of the whole window.
    const auto has = [&name](const char* part) { return name.contains(QLatin1String(part)); };
    // The first match wins, so a longer name must be asked for before the shorter one it contains.
    // With the two background tests swapped, "Mainform_BackGroundBig" would come out as 800 by 600
    // and the large layout could not be told from the small one.
    if (has("BackGroundBig"))
        return {1024, 768};
    if (has("BackGround"))
        return {800, 600};
    if (has("vscroll_backgroundBig"))
        return {17, 560};
    if (has("vscroll_background"))
        return {17, 412};
    // Must stand before the plain "Hscroll_background" test, which this name contains too; the
    // audio bar would otherwise be 680 wide instead of 120.
    if (has("Aduio_Hscroll_background"))
        return {120, 15};
    if (has("Hscroll_backgroundBig"))
        return {900, 17};
    if (has("Hscroll_background"))
        return {680, 17};
    if (has("Volume_backgroundBig"))
        return {15, 140};
    if (has("Volume_background"))
        return {15, 100};
    // The picture names spell the thumb in three ways, so all three are asked for. The test comes
    // before the "HyperText", "Volume_" and "Aduio_" ones, which would otherwise claim the thumbs
    // and make them as large as the arrows or the audio buttons.
    if (has("tomb") || has("Tumb") || has("tumb"))
        return {10, 10};
    // What is left of these two groups here are the arrow buttons, as the backgrounds and thumbs
    // have returned above.
    if (has("HyperText") || has("Volume_"))
        return {17, 17};
    // The width of 30 shows up in the tool row of the default style: the buttons stand 35 apart,
    // which is 30 and a gap of 5, as in 78, 113 and 148.
    if (has("applicationButton_"))
        return {30, 28};
    // The unit buttons have the widths 22, 40 and 24, so a chain starting at 400 gives 400, 422
    // and 462. A wrong picture on the first or second button would shift the ones after it. The
    // two longer names come before the bare "Units_".
    if (has("Units_Prev"))
        return {22, 18};
    if (has("Units_Next"))
        return {24, 18};
    if (has("Units_"))
        return {40, 30};
    // Play, pause and stop differ in width, and the fast buttons differ from them too. From 580
    // the chain runs 580 + 26 = 606, + 24 = 630, + 28 = 658, + 24 = 682, which is the row the
    // default style is expected to give.
    if (has("Aduio_play"))
        return {26, 22};
    if (has("Aduio_pause"))
        return {28, 22};
    if (has("Aduio_stop"))
        return {30, 22};
    if (has("Aduio_"))
        return {24, 25};
    // Also matches the "ShowHelpNoDresk" names, as the test below does for "ShowHelpYesDresk". The
    // widths 16 and 18 place the second switch at 56 + 16 = 72 and the caption at 72 + 18 = 90.
    if (has("ShowHelpNo"))
        return {16, 12};
    if (has("ShowHelpYes"))
        return {18, 12};
    if (has("ShowHelpText"))
        return {50, 12};
    // Names that no rule above claims, such as the header, translate and navigation buttons, share
    // one size; for them the colour tells the pictures apart.
    return {20, 16};
}

// Gives a picture a colour from the low three bytes of its name's hash. The tests call the same
// function for the expected pixel, so the hash value itself does not matter, just that it stays
// the same within one run. Upper-casing the name first lets a test spell it in another case than
// the library does.
QRgb pictureColour(const QString& name) {
    const uint hash = qHash(name.toUpper());
    return qRgb(hash % 256, (hash >> 8) % 256, (hash >> 16) % 256);
}

// Takes a pointer and a count because an array passed to a function loses its length; the callers
// supply it with std::size. The library is returned unopened, and the caller chooses the path when
// it calls open().
testsupport::FixtureLibrary libraryOf(const char* const* names, std::size_t count) {
    testsupport::FixtureLibrary library;
    for (std::size_t i = 0; i < count; ++i) {
        const QString name = QString::fromLatin1(names[i]);
        const QSize size = sizeOf(name);
        // The size and the colour both come from the name, so adding a name to one of the lists is
        // enough to get a picture for it. A name that needs a width of its own also needs a rule
        // in sizeOf().
        library.addPicture(name, testsupport::solidImage(size.width(), size.height(), pictureColour(name)));
    }
    return library;
}

// One row of a layout table. It is turned into the same line of text as the live control it names,
// so a new field must be added to both describe() overloads.
struct Expected {
    // A plain name, or an array name with the index in brackets, as in "ButtonTools(3)"; control()
    // takes it apart and knows just the names in its two maps.
    const char* control;
    // Compared with the control's x() and y(), which count from the parent widget and not from the
    // screen.
    QPoint place;
    const char* toolTip;  // nullptr: none
    // True means that the control is not explicitly hidden. It says nothing about being on the
    // screen, since the layout tests do not show the window.
    bool visible;
};

class SkinTest : public BookFixture {
protected:
    void SetUp() override {
        // The base goes first, because the lines below already use the workspace, and
        // writeHelpLibrary() uses the paths.
        BookFixture::SetUp();
        core::EditionSetup& e = core::appState().edition;
        // These places are distinct, so a table shows whether a style follows the edition setup or
        // uses a place of its own. The default style puts the first unit button at 400, 70 as set
        // here, while the product line style puts it at 893, 72.
        e.translateButtonPos = {300, 10};
        e.unitNavigatorPos = {400, 70};
        e.checkAnswerPos = {700, 74};
        e.productId = 33;
        // A fatal failure here ends SetUp(), and GoogleTest then skips the test body, so no test
        // runs with a missing edition library.
        edition = libraryOf(kEditionPictures, std::size(kEditionPictures))
                      .open(workspace.filePath(QStringLiteral("edition.dll")));
        ASSERT_NE(edition, nullptr);
        // The skin is not handed the library by dress(); it gets there through the application
        // state, so this must be set before a window is dressed.
        e.resourceDllHandle = edition;
        writeHelpLibrary();
    }
    // The window was built on the paths and settings that come from the base, so it has to go
    // before the base takes those down.
    void TearDown() override {
        form.reset();
        BookFixture::TearDown();
    }

    // Puts "Help.dll" at the path the program resolves for it, making the folder if needed. The
    // opened library is checked and not kept, since the skin finds this one by its file, as the
    // test that removes the file shows. The fatal assertions return from this method alone, which
    // is enough while it is the last step of SetUp().
    void writeHelpLibrary() {
        const QString path = platform::resolvePath(paths->filePath(QStringLiteral("Help.dll")));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        ASSERT_NE(libraryOf(kHelpPictures, std::size(kHelpPictures)).open(path), nullptr);
    }

    // Builds a new window and dresses it once in the given style. The result refers to the
    // controls of the window in `form`, so a reference from an earlier call must not be used after
    // the next one, which replaces that window.
    player::PageWindowControls& dress(PageWindowSkin::Style style) {
        player::FormMainServices services{*paths, *settings, messages, *clips};
        // With the quiet skin the window does not dress itself while it is built, so what the
        // tests see comes from the explicit call below.
        quietparts::skin(services);
        quietparts::audio(services);
        quietparts::objectActions(services);
        // The new window is complete before the assignment releases the old one, so on a second
        // call both exist for a moment.
        form = std::make_unique<player::FormMain>(services, neighbours.neighbours());
        // The page surface must have its large size before the skin runs; this step does here what
        // the fixture needs for the large layouts.
        if (core::appState().edition.largeScreen == 1)
            form->controls().pictureMain->resize(player::PageWindowControls::LargePage);
        player::PageWindowEditionSkin skin(*paths, *settings);
        skin.dress(style, form->controls());
        return form->controls();
    }

    // One line per control: its place, tool tip and visibility.
    static QString describe(const QString& name, const QWidget* control) {
        // The word "missing" makes a line that no expected row can equal, so an unknown name or an
        // absent control fails the table with its name instead of crashing the test.
        if (control == nullptr)
            return name + QStringLiteral(" missing");
        // The tool tip and the state are filled in by one arg() call with two strings. Place
        // markers are then replaced in a single pass, so a per cent sign in a tool tip cannot be
        // taken for the last marker. isHidden() is asked because isVisible() would be false for
        // every control of a window that is not shown.
        return QStringLiteral("%1 (%2, %3) \"%4\" %5")
            .arg(name)
            .arg(control->x())
            .arg(control->y())
            .arg(control->toolTip(),
                 control->isHidden() ? QStringLiteral("hidden") : QStringLiteral("shown"));
    }
    // The format must match the one above character by character, since the two lines are compared
    // as text. A null tool tip becomes an empty string, which is what a control without a tool tip
    // reports.
    static QString describe(const Expected& row) {
        return QStringLiteral("%1 (%2, %3) \"%4\" %5")
            .arg(QString::fromLatin1(row.control))
            .arg(row.place.x())
            .arg(row.place.y())
            .arg(row.toolTip != nullptr ? QString::fromLatin1(row.toolTip) : QString(),
                 row.visible ? QStringLiteral("shown") : QStringLiteral("hidden"));
    }

    // Finds a control of the current window by the name used in the tables, and gives null for a
    // name that is in neither map. The maps are built again on each call, because their pointers
    // belong to the window now in `form`, and that window changes with each dress().
    QWidget* control(const QString& name) {
        player::PageWindowControls& c = form->controls();
        const qsizetype open = name.indexOf(u'(');
        if (open < 0) {
            const std::map<QString, QWidget*> single{
                {QStringLiteral("ButtonTranslate"), c.buttonTranslate},
                {QStringLiteral("imageShowHelpText"), c.imageShowHelpText},
                {QStringLiteral("CheckCorrectAnswer"), c.checkCorrectAnswer},
                {QStringLiteral("ButtonPrint"), c.buttonPrint},
                {QStringLiteral("HScrollAudio"), c.hScrollAudio},
                {QStringLiteral("VScroll1"), c.vScroll1},
                {QStringLiteral("HScroll1"), c.hScroll1},
                {QStringLiteral("Volume"), c.volume},
                {QStringLiteral("Volume2"), c.volume2},
                {QStringLiteral("pictureVolumeEffect"), c.pictureVolumeEffect},
                {QStringLiteral("TextwordSearch"), c.textwordSearch},
                {QStringLiteral("PictureMain"), c.pictureMain},
                {QStringLiteral("ButtonLinkKelvaro"), c.buttonLinkKelvaro},
            };
            const auto it = single.find(name);
            return it != single.end() ? it->second : nullptr;
        }
        const QString array = name.left(open);
        // The length leaves out both brackets. For "ButtonTools(3)" the bracket is at 11 and the
        // size is 14, so one character is taken from position 12, which gives 3.
        const int index = name.mid(open + 1, name.size() - open - 2).toInt();
        // The map holds the addresses of the arrays, so at() below works on the window's own
        // elements. A new control array must be added here before a table can name it.
        const std::map<QString, player::ControlArray<skins::Button>*> arrays{
            {QStringLiteral("ButtonShowHelp"), &c.buttonShowHelp},
            {QStringLiteral("ButtonControl"), &c.buttonControl},
            {QStringLiteral("CmdTab"), &c.cmdTab},
            {QStringLiteral("CmdPageNumber"), &c.cmdPageNumber},
            {QStringLiteral("ButtonTools"), &c.buttonTools},
            {QStringLiteral("ButtonAudio"), &c.buttonAudio},
            {QStringLiteral("ButtonAudioF"), &c.buttonAudioF},
            {QStringLiteral("ButtonUnitnavigator"), &c.buttonUnitnavigator},
            {QStringLiteral("ButtonNavigate"), &c.buttonNavigate},
        };
        const auto it = arrays.find(array);
        return it != arrays.end() ? it->second->at(index) : nullptr;
    }

    // Compares the named controls with their rows. Both lists are filled before the one
    // comparison, so a failure shows the whole layout at once, which helps when one wrong width
    // has moved a chain of buttons. Controls without a row are not looked at.
    void expectTable(std::initializer_list<Expected> rows) {
        QStringList expected;
        QStringList actual;
        for (const Expected& row : rows) {
            expected << describe(row);
            actual << describe(QString::fromLatin1(row.control), control(QString::fromLatin1(row.control)));
        }
        EXPECT_EQ(actual, expected);
    }

    skins::Button* button(const char* name) {
        return qobject_cast<skins::Button*>(control(QString::fromLatin1(name)));
    }

    // The window's services are built on the message boxes and the clip player, so these members
    // must outlive the window. They are declared before `form`, and members are destroyed in
    // reverse order.
    testsupport::FakeMessageBoxes messages;
    testsupport::FakeNeighbours neighbours;
    std::unique_ptr<platform::ClipPlayer> clips = testsupport::silentClipPlayer();
    // Keeps the edition library at hand for the whole test, next to the handle placed in the
    // application state.
    std::shared_ptr<platform::ResourceLibrary> edition;
    std::unique_ptr<player::FormMain> form;
};

// The basic case, with the edition values as SetUp() leaves them. The rows of the help switch,
// tools, audio and unit buttons are chains, where a place is the one before plus a picture width
// and, for the tools, a gap of 5; the print button ends the tool chain at 323 + 35 = 358.
TEST_F(SkinTest, DefaultStyleSmallLayout) {
    dress(PageWindowSkin::Style::Default);
    expectTable({
        {"ButtonTranslate", {300, 10}, "Translate", true},
        {"ButtonShowHelp(0)", {56, 0}, nullptr, true},
        {"ButtonShowHelp(1)", {72, 0}, nullptr, true},
        {"imageShowHelpText", {90, 0}, nullptr, true},
        {"ButtonControl(0)", {773, 0}, "Exit", true},
        {"ButtonControl(1)", {752, 0}, "Minimize", true},
        {"ButtonControl(2)", {653, 0}, "Dictionary", true},
        {"CmdTab(0)", {28, 23}, nullptr, true},
        {"CmdPageNumber(0)", {121, 74}, nullptr, true},
        {"VScroll1", {723, 104}, nullptr, true},
        {"HScroll1", {41, 518}, nullptr, true},
        {"CheckCorrectAnswer", {700, 74}, "Show Answer", false},
        {"ButtonTools(0)", {78, 543}, "Text", true},
        {"ButtonTools(1)", {113, 543}, "Memo", true},
        {"ButtonTools(2)", {148, 543}, "Check Mark", true},
        {"ButtonTools(3)", {183, 543}, "Marker", true},
        {"ButtonTools(4)", {218, 543}, "Rectangle", true},
        {"ButtonTools(5)", {253, 543}, "Line", true},
        {"ButtonTools(6)", {288, 543}, "Record Voice", true},
        {"ButtonTools(7)", {323, 543}, "Default", true},
        {"ButtonPrint", {358, 543}, "Print", true},
        {"ButtonAudio(0)", {580, 538}, "Play", true},
        {"ButtonAudioF(0)", {606, 538}, "Fast Rewind", true},
        {"ButtonAudio(1)", {630, 538}, "Pause", true},
        {"ButtonAudioF(1)", {658, 538}, "Fast Forward", true},
        {"ButtonAudio(2)", {682, 538}, "Stop", true},
        {"HScrollAudio", {585, 565}, nullptr, true},
        {"ButtonUnitnavigator(0)", {400, 70}, "Previous Unit", true},
        {"ButtonUnitnavigator(1)", {422, 70}, "Unit Page", true},
        {"ButtonUnitnavigator(2)", {462, 70}, "Next Unit", true},
        {"Volume", {764, 240}, nullptr, true},
        {"pictureVolumeEffect", {750, 235}, nullptr, false},
        {"ButtonLinkKelvaro", {564, 583}, nullptr, false},
        {"TextwordSearch", {50, 730}, nullptr, false},
    });
    player::PageWindowControls& c = form->controls();
    // The fast buttons carry the program's own bitmaps; the volume bar stands at silence.
    EXPECT_EQ(c.buttonAudioF.at(0)->picture().size(), QSize(24, 25));
    // The edition library holds fast buttons of the same names' group and the same 24 by 25 size,
    // so the size alone would not show which were taken. Comparing the whole picture with the
    // program bitmap does.
    EXPECT_EQ(c.buttonAudioF.at(0)->picture(), player::programBitmap(101));
    EXPECT_EQ(c.buttonAudioF.at(1)->pictureDown(), player::programBitmap(104));
    EXPECT_EQ(c.volume->value(), 32767);
    EXPECT_EQ(c.hScrollAudio->max(), 40);
    EXPECT_EQ(c.buttonTools.count(), 8);
    // Pictures come by name, without regard to case.
    EXPECT_EQ(c.buttonControl.at(2)->pictureMove().pixel(0, 0),
              pictureColour(QStringLiteral("MAINFORM_HEADER_DICTIONARY_MOVE")));
    // This picture is found in "Help.dll" and not in the edition library, so the check also proves
    // that the second library was opened.
    EXPECT_EQ(c.buttonShowHelp.at(1)->picture().pixel(0, 0), pictureColour(QStringLiteral("ShowHelpYes_up")));
    // "OptionBlackBack" True: the background is the window's own picture.
    EXPECT_EQ(form->picture().size(), QSize(800, 600));
    EXPECT_TRUE(c.pictureBackground->picture().isNull());
}

// The large layout with the black background option turned off. Both values are set before
// dress(), which reads the screen size itself and then runs the skin.
TEST_F(SkinTest, DefaultStyleLargeLayout) {
    core::appState().edition.largeScreen = 1;
    settings->setProgramFlag(QStringLiteral("OptionBlackBack"), false);
    dress(PageWindowSkin::Style::Default);
    expectTable({
        {"ButtonControl(0)", {997, 0}, "Exit", true},
        {"ButtonControl(1)", {976, 0}, "Minimize", true},
        {"ButtonControl(2)", {870, 0}, "Dictionary", true},
        {"VScroll1", {945, 104}, nullptr, true},
        {"HScroll1", {41, 668}, nullptr, true},
        {"ButtonTools(0)", {78, 700}, "Text", true},
        {"ButtonTools(7)", {323, 700}, "Default", true},
        {"ButtonPrint", {358, 700}, "Print", true},
        {"ButtonAudio(0)", {580, 693}, "Play", true},
        {"ButtonAudioF(0)", {606, 693}, "Fast Rewind", true},
        {"ButtonAudio(2)", {682, 693}, "Stop", true},
        {"HScrollAudio", {585, 720}, nullptr, true},
        {"Volume", {992, 265}, nullptr, true},
        {"pictureVolumeEffect", {976, 338}, nullptr, false},
    });
    player::PageWindowControls& c = form->controls();
    // The sizes 560 and 140 belong to the "Big" pictures; the small ones would give 412 and 100.
    EXPECT_EQ(c.vScroll1->size(), QSize(17, 560));
    EXPECT_EQ(c.volume->height(), 140);
    // With the option off, the large background goes to the background control, where the small
    // layout test expects no picture at all.
    EXPECT_EQ(c.pictureBackground->picture().size(), QSize(1024, 768));
    EXPECT_EQ(c.pictureBackground->size(), QSize(1024, 768));
}

// This style has mostly fixed places. The translate and check answer buttons still stand where the
// edition setup puts them, while the unit buttons ignore it. The tool column is written out row by
// row because its step is not quite regular: the rectangle button stands at 378, not at 377.
TEST_F(SkinTest, ProductLineStyleSmallLayout) {
    core::EditionSetup& e = core::appState().edition;
    e.editionId = 10;
    e.packNumber = 6;
    dress(PageWindowSkin::Style::ProductLine);
    expectTable({
        {"PictureMain", {12, 124}, nullptr, true},
        {"ButtonTranslate", {300, 10}, "Translate", true},
        {"ButtonShowHelp(0)", {997, 33}, nullptr, true},
        {"ButtonShowHelp(1)", {997, 33}, nullptr, false},  // a hidden copy of element 0
        {"ButtonControl(0)", {773, 0}, "Exit", true},
        {"ButtonControl(1)", {752, 0}, "Minimize", true},
        {"ButtonControl(2)", {653, 0}, "Dictionary", true},
        {"ButtonControl(3)", {947, 618}, "Erase", true},
        {"ButtonControl(4)", {654, 74}, "Send Info", true},
        {"ButtonControl(5)", {710, 74}, "Progress Report", true},
        {"CmdTab(0)", {2, 21}, nullptr, true},
        {"CmdPageNumber(0)", {131, 67}, nullptr, true},
        {"VScroll1", {723, 104}, nullptr, true},
        {"HScroll1", {41, 518}, nullptr, true},
        {"TextwordSearch", {50, 730}, nullptr, true},
        {"CheckCorrectAnswer", {700, 74}, "Check Answers", false},
        {"ButtonTools(0)", {950, 137}, "Text", true},
        {"ButtonTools(1)", {950, 197}, "Memo", true},
        {"ButtonTools(2)", {950, 257}, "Check Mark", true},
        {"ButtonTools(3)", {950, 317}, "Marker", true},
        {"ButtonTools(4)", {950, 378}, "Rectangle", true},
        {"ButtonTools(5)", {950, 437}, "Line", true},
        {"ButtonTools(6)", {950, 497}, "Record Voice", true},
        {"ButtonPrint", {950, 557}, "Print", true},
        {"ButtonAudioF(0)", {543, 715}, "Fast Rewind", true},
        {"ButtonAudio(0)", {573, 715}, "Play", true},
        {"ButtonAudio(1)", {605, 715}, "Pause", true},
        {"ButtonAudio(2)", {634, 715}, "Stop", true},
        {"ButtonAudioF(1)", {664, 715}, "Fast Forward", true},
        {"HScrollAudio", {585, 565}, nullptr, true},
        {"ButtonUnitnavigator(0)", {893, 72}, "Previous Unit", true},
        {"ButtonUnitnavigator(1)", {938, 63}, "Unit Page", true},
        {"ButtonUnitnavigator(2)", {980, 72}, "Next Unit", true},
        {"Volume", {770, 440}, nullptr, false},
        {"Volume2", {687, 744}, nullptr, true},
        {"ButtonNavigate(0)", {964, 717}, "Forward", true},
        {"ButtonNavigate(1)", {911, 717}, "Home Page", true},
        {"ButtonNavigate(2)", {849, 717}, "Back", true},
    });
    player::PageWindowControls& c = form->controls();
    // The style takes 10 from the height of the page surface. This value is checked again after a
    // second dressing below, which would give 20 less if the skin subtracted from the current
    // height.
    EXPECT_EQ(c.pictureMain->height(), player::PageWindowControls::SmallPage.height() - 10);
    EXPECT_EQ(c.buttonTools.count(), 7);  // no "no tool" button in the column
    EXPECT_EQ(c.buttonShowHelp.at(0)->buttonStyle(), skins::Button::ToggleStyle);
    EXPECT_EQ(c.buttonTools.at(4)->voiceCommand(), QStringLiteral("Tools Rectangle"));
    EXPECT_EQ(c.buttonControl.at(3)->voiceCommand(), QStringLiteral("Tools Erase"));
    EXPECT_EQ(c.buttonPrint->voiceCommand(), QStringLiteral("Tools Print"));
    EXPECT_FALSE(c.buttonNavigate.at(0)->isEnabled());
    EXPECT_EQ(c.volume2->max(), 32766);
    // Unlike the default style, this one takes the fast buttons from the edition library, as the
    // colour computed from the picture's name shows.
    EXPECT_EQ(c.buttonAudioF.at(1)->picture().pixel(0, 0),
              pictureColour(QStringLiteral("Mainform_Aduio_forward_Up")));
    // Element 2 is the Back button, and element 0 is Forward, so the index runs against the order
    // of the buttons from left to right.
    EXPECT_EQ(c.buttonNavigate.at(2)->pictureDisable().pixel(0, 0),
              pictureColour(QStringLiteral("MainFormBackDisable")));
    // Dressed again (the editions that dress on every load), the surface does not shrink again.
    player::PageWindowEditionSkin(*paths, *settings).dress(PageWindowSkin::Style::ProductLine, c);
    EXPECT_EQ(c.pictureMain->height(), player::PageWindowControls::SmallPage.height() - 10);
}

// Lists just the controls that tell this layout from the small one, plus a unit button and the
// play button, which keep the places they have there.
TEST_F(SkinTest, ProductLineStyleLargeLayout) {
    core::EditionSetup& e = core::appState().edition;
    e.editionId = 10;
    e.packNumber = 7;
    e.largeScreen = 1;
    e.unitNavigatorPos = {100, 100};  // not used by this style
    dress(PageWindowSkin::Style::ProductLine);
    expectTable({
        {"ButtonControl(0)", {973, 0}, "Exit", true},
        {"ButtonControl(1)", {947, 0}, "Minimize", true},
        {"ButtonControl(2)", {255, 713}, "Dictionary", true},
        {"VScroll1", {920, 124}, nullptr, true},
        {"HScroll1", {0, 680}, nullptr, true},
        {"HScrollAudio", {542, 741}, nullptr, true},
        {"ButtonUnitnavigator(0)", {893, 72}, "Previous Unit", true},
        {"ButtonAudio(0)", {573, 715}, "Play", true},
    });
    const player::PageWindowControls& c = form->controls();
    // The plain "Flip" and "Movie Game" buttons stand in the tool bar, clear of the page and of
    // each other.
    for (const QWidget* plain : {static_cast<QWidget*>(c.cmdFlip), static_cast<QWidget*>(c.cmdMovieGame)}) {
        // Names the button in a failure message, since both go through the same assertions. The
        // geometry of a widget is relative to its parent, so these comparisons mean something just
        // for controls with a common parent.
        SCOPED_TRACE(plain->objectName().toStdString());
        EXPECT_FALSE(plain->geometry().intersects(c.pictureMain->geometry()));
        EXPECT_FALSE(plain->geometry().intersects(c.buttonControl.at(4)->geometry()));
    }
    EXPECT_FALSE(c.cmdFlip->geometry().intersects(c.cmdMovieGame->geometry()));
}

// Checks what differs between editions within one style: whether the Send Info and Progress Report
// buttons are shown, and where the check answers button stands. The Erase button is expected in
// all of the cases.
TEST_F(SkinTest, ProductLineEditionRules) {
    struct Case {
        int edition;
        bool sendAndProgress;
        QPoint checkAnswers;
    };
    // Edition 22 is the one here with a place of its own for check answers; the others use 700, 74
    // from SetUp(). Edition 30 is the one that shows the two extra buttons.
    const Case cases[] = {
        {22, false, {750, 24}}, {23, false, {700, 74}}, {27, false, {700, 74}},
        {29, false, {700, 74}}, {30, true, {700, 74}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.edition);
        core::appState().edition.editionId = test.edition;
        // A new window for each edition keeps a button hidden by one case from staying hidden in
        // the next.
        player::PageWindowControls& c = dress(PageWindowSkin::Style::ProductLine);
        EXPECT_EQ(!c.buttonControl.at(4)->isHidden(), test.sendAndProgress);
        EXPECT_EQ(!c.buttonControl.at(5)->isHidden(), test.sendAndProgress);
        EXPECT_FALSE(c.buttonControl.at(3)->isHidden());
        EXPECT_EQ(c.checkCorrectAnswer->pos(), test.checkAnswers);
    }
}

// Controls that this style hides are still placed, and the table checks both. The tool chain runs
// on a step of 28 + 5 = 33, so the last tool stands at 78 + 7 * 33 = 309 and the print button at
// 342. The unit buttons keep the widths of their pictures, 400 + 22 + 40 = 462.
TEST_F(SkinTest, PartnerBrandStyle) {
    core::EditionSetup& e = core::appState().edition;
    e.editionId = 10;
    e.packNumber = 5;
    e.flashButtons = true;
    e.productId = 58;
    dress(PageWindowSkin::Style::PartnerBrand);
    // Tools without pictures keep the design's width (28) in the row, and stay hidden.
    expectTable({
        {"ButtonTranslate", {300, 10}, "Translate", false},
        {"ButtonTools(0)", {78, 543}, "Text", false},
        {"ButtonTools(1)", {111, 543}, "Memo", false},
        {"ButtonTools(7)", {309, 543}, "Default", false},
        {"ButtonPrint", {342, 543}, "Print", false},
        {"ButtonUnitnavigator(0)", {400, 70}, "Previous Unit", false},
        {"ButtonUnitnavigator(2)", {462, 70}, "Next Unit", false},
        {"ButtonControl(2)", {653, 0}, "Dictionary", true},
        {"Volume", {764, 240}, nullptr, false},
    });
    EXPECT_TRUE(form->controls().buttonTools.at(3)->picture().isNull());
}

// Goes through three setups in one test. Values not set again carry over: the second part still
// has product 8, and the third still has the translate button at x 0.
TEST_F(SkinTest, DefaultStyleEditionCases) {
    core::EditionSetup& e = core::appState().edition;
    // A product whose editions have no dictionary button, but edition 7 with pack 20 keeps it,
    // with its own hover-help switch at Left 36 and no caption picture.
    e.editionId = 7;
    e.packDresk = 20;
    e.productId = 8;
    e.translateButtonPos = {0, 40};
    player::PageWindowControls& c = dress(PageWindowSkin::Style::Default);
    EXPECT_FALSE(c.buttonControl.at(2)->isHidden());
    EXPECT_EQ(c.buttonShowHelp.at(0)->pos(), QPoint(36, 0));
    // The second set of switch pictures is expected here, and the caption without a picture below
    // belongs to the same case.
    EXPECT_EQ(c.buttonShowHelp.at(1)->picture().pixel(0, 0),
              pictureColour(QStringLiteral("ShowHelpYesDresk_up")));
    EXPECT_TRUE(c.imageShowHelpText->pixmap().isNull());
    // A translate button at x 0 is dressed and placed, but hidden.
    EXPECT_TRUE(c.buttonTranslate->isHidden());
    EXPECT_EQ(c.buttonTranslate->pos(), QPoint(0, 40));
    EXPECT_FALSE(c.buttonTranslate->picture().isNull());

    e.editionId = 1;
    e.packDresk = 0;
    // This replaces the window, so `c` from above must not be used from here on; the checks go
    // through form->controls() instead.
    dress(PageWindowSkin::Style::Default);
    // The same product without the exception for edition 7 and pack 20, so the dictionary button
    // is gone.
    EXPECT_TRUE(form->controls().buttonControl.at(2)->isHidden());

    // Pack 4: the partner link is dressed and placed with the site as its tool tip.
    e.editionId = 10;
    e.packNumber = 4;
    e.productId = 33;
    dress(PageWindowSkin::Style::Default);
    expectTable({{"ButtonLinkKelvaro", {564, 583}, "http://www.kelvaro.example", false}});
    EXPECT_EQ(form->controls().pictureLogo->backColor(), QColor(100, 126, 162));
}

// A missing library must not stop the dressing. The switch stays in place and shown, just without
// pictures, and the steps after it still run.
TEST_F(SkinTest, MissingHelpLibraryLeavesTheSwitchPlacedWithoutPictures) {
    // SetUp() has written the file, so it is removed before the window is dressed. The path is
    // resolved in the same way as when it was written.
    QFile::remove(platform::resolvePath(paths->filePath(QStringLiteral("Help.dll"))));
    player::PageWindowControls& c = dress(PageWindowSkin::Style::Default);
    EXPECT_TRUE(c.buttonShowHelp.at(0)->picture().isNull());
    EXPECT_TRUE(c.buttonShowHelp.at(1)->picture().isNull());
    EXPECT_FALSE(c.buttonShowHelp.at(1)->isHidden());
    // Nothing wide stands before them, so they and the caption share one place.
    EXPECT_EQ(c.buttonShowHelp.at(1)->pos(), QPoint(56, 0));
    EXPECT_EQ(c.imageShowHelpText->pos(), QPoint(56, 0));
    // The later steps ran.
    EXPECT_EQ(c.buttonTools.count(), 8);
    // The volume bar and the tool buttons checked above stand for the rest of the window, which is
    // dressed although the help pictures are not there.
    EXPECT_FALSE(c.volume->isHidden());
}

// The volume bar of either style stands at the learner's volume and sets none while the skin
// sets it up (its range and its start at silence on the way), so sounds go on at the learner's
// level; a move of the bar afterwards is the learner's and sets it.
TEST_F(SkinTest, TheVolumeBarsShowTheLearnersVolumeAndSetNone) {
    testsupport::setEdition(10, 6);
    platform::WaveOutVolume volume;
    volume.setWaveOutVolume(12000);
    struct Row {
        const char* style;
        PageWindowSkin::Style skinStyle;
        // A function and not a pointer, because the window that owns the bar is built later,
        // inside the loop, and anew for each row.
        std::function<skins::PictureScrollBar*(player::PageWindowControls&)> bar;
        qint32 shown;  // the bar's value at the learner's volume
    };
    // The bars run in opposite directions. At a volume of 12000 the default bar stands at 32767 -
    // 12000 = 20767, so its highest value is silence, while the product line bar shows 12000
    // itself.
    const Row rows[] = {
        {"default", PageWindowSkin::Style::Default, [](player::PageWindowControls& c) { return c.volume; },
         32767 - 12000},
        {"product line", PageWindowSkin::Style::ProductLine,
         [](player::PageWindowControls& c) { return c.volume2; }, 12000},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.style);
        player::FormMainServices services{*paths, *settings, messages, *clips};
        services.waveOutVolume = &volume;  // the window's page audio follows and sets it
        // The skin and the object actions are quiet, but the audio is not replaced, since the page
        // audio's handling of the volume is part of what is tested.
        quietparts::skin(services);
        quietparts::objectActions(services);
        form = std::make_unique<player::FormMain>(services, neighbours.neighbours());
        // Made after the window and before the dressing, so it counts changes made by the skin and
        // by the move below, and none from building the window.
        QSignalSpy changes(&volume, &platform::WaveOutVolume::volumeChanged);
        player::PageWindowEditionSkin(*paths, *settings, &volume).dress(row.skinStyle, form->controls());
        skins::PictureScrollBar* bar = row.bar(form->controls());
        EXPECT_EQ(bar->value(), row.shown);
        // The signal is checked as well as the final volume, because a skin that set silence and
        // then put the old volume back would leave 12000 and still interrupt the sound level on
        // the way.
        EXPECT_TRUE(changes.isEmpty());
        EXPECT_EQ(volume.getWaveOutVolume(), 12000);
        // The middle of the range differs from the value shown in both rows, so the bar really
        // moves. For the product line bar it is 32766 / 2 = 16383 against 12000.
        bar->setValue(bar->max() / 2);
        EXPECT_EQ(changes.size(), 1);
        // The volume object is shared by the rows, so it is put back for the next one, which
        // expects to start at 12000.
        volume.setWaveOutVolume(12000);
    }
}

// Follows the route of the program itself: no quiet skin is set and dress() is not called, so the
// window must pick its skin and style while it loads the current book.
TEST_F(SkinTest, TheLoadDressesTheWindowOnce) {
    buildStandardBook();
    testsupport::setEdition(10, 6);
    // The window's own skin, the edition skin.
    player::FormMainServices services{*paths, *settings, messages, *clips};
    quietparts::audio(services);
    quietparts::objectActions(services);
    form = std::make_unique<player::FormMain>(services, neighbours.neighbours());
    form->showForCurrentBook();
    player::PageWindowControls& c = form->controls();
    // This is the Erase button's place in the product line tables, so the load has chosen that
    // style for edition 10 and pack 6.
    EXPECT_EQ(c.buttonControl.at(3)->pos(), QPoint(947, 618));
    // The hover help is on (no "ShowHelp" yet): the toggle is down in look and in state.
    EXPECT_EQ(c.buttonShowHelp.at(0)->value(), 1);
    // The value and the drawn state are checked apart, because a toggle could hold the value 1 and
    // still look released.
    EXPECT_TRUE(c.buttonShowHelp.at(0)->isButtonDown());
    form->close();
}

}  // namespace
