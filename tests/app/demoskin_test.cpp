// The demo course's skin against the program's own tables: every bitmap the windows of the
// demo's pack load is in the library the build drew, so that no control of the start page and
// the windows it opens, the page window, its tools and the objects they place, the object
// windows, the voice-command agent or the message box goes without its picture (the start
// page's calendar, which does nothing when pressed, among them). Windows that draw a plain
// picture of their own for any name the library lacks (the recording, sentence and
// pronunciation windows, the editor's icon lists) are not listed.
#include <gtest/gtest.h>

#include <QStringList>

#include "coursedata/pageobjects/defaultpropvalues.h"
#include "coursedata/pageobjects/pageobjectfields.h"
#include "editor/dialogs/dialogskins.h"
#include "editor/dialogs/formboxnew.h"
#include "editor/dialogs/formmemo.h"
#include "editor/newobjectfields.h"
#include "launcher/about/aboutskins.h"
#include "launcher/products/productlist.h"
#include "launcher/startpage/startpagedispatch.h"
#include "learners/progress/progresswindowskin.h"
#include "learners/window/learnerwindowskins.h"
#include "movies/player/movieplayerskins.h"
#include "platform/winlib/resourcelibrary.h"
#include "player/answers/answermarks.h"
#include "player/skins/skintables.h"
#include "speech/recording/recorderwindowcontroller.h"
#include "speech/voicecommand/facepictures.h"
#include "startpages/startpageskin.h"

namespace {

void addElement(QStringList& names, const startpages::SkinElement& element) {
    const startpages::Suffixes& s = element.suffixes;
    for (const std::optional<QString>& suffix : {s.picture, s.pictureMove, s.pictureDown, s.pictureDisable})
        if (suffix && !suffix->isEmpty())
            names << element.stem + *suffix;
}

QStringList startPageNames() {
    const launcher::StartPageRow* row = launcher::findStartPageRow(10, 6);
    const startpages::StartPageSkin* skin =
        row != nullptr ? startpages::findStartPageSkin(row->skin) : nullptr;
    if (skin == nullptr)
        return {QStringLiteral("(no start page skin for pack 6)")};
    QStringList names{skin->background, QStringLiteral("RelvLogo_Move_Trans")};
    std::vector<startpages::SkinElement> elements = skin->elements;
    if (skin->settingsButton)
        elements.push_back(*skin->settingsButton);
    for (const startpages::SkinElement& element : elements)
        addElement(names, element);
    return names;
}

// The about window in the pack's (product-line) skin and the product list with its lists.
QStringList launcherWindowNames() {
    const launcher::AboutSkin about = launcher::aboutSkin(launcher::AboutLook::Relvano);
    QStringList names{about.background, QStringLiteral("ProductList_background")};
    for (const startpages::SkinElement& member : about.members)
        addElement(names, member);
    for (const QString& info : about.infoPictures)
        names << info;
    for (const startpages::SkinElement& button : launcher::productButtons())
        addElement(names, button);
    for (int n = 1; n <= 20; ++n)
        names << launcher::listPictureName(n);
    return names;
}

void addButtonRow(QStringList& names, const player::skin::ButtonRow& row) {
    for (const char* name : {row.pictures.up, row.pictures.down, row.pictures.move, row.pictures.disable})
        if (name != nullptr)
            names << QString::fromLatin1(name);
}

void addScrollBar(QStringList& names, const player::skin::ScrollBarPictures& bar) {
    for (const char* name : {bar.track, bar.prevUp, bar.prevDown, bar.nextUp, bar.nextDown, bar.thumb})
        if (name != nullptr)
            names << QString::fromLatin1(name);
}

// The product-line style in the large layout, as the pack's page window is dressed.
QStringList pageWindowNames() {
    using namespace player::skin;
    QStringList names{QString::fromLatin1(BackgroundLarge)};
    for (const ButtonRow& row : productLineRows()) {
        // The partner publisher's link belongs to pack 4 alone.
        if (row.control != Control::ButtonLinkKelvaro)
            addButtonRow(names, row);
    }
    for (const ButtonRow& row : toolRow().first(7))
        addButtonRow(names, row);
    for (const ScrollBarPictures& bar :
         {vScroll1Pictures(true), hScroll1Pictures(true), hScrollAudioPictures(), volume2Pictures()})
        addScrollBar(names, bar);
    return names;
}

// What the learner's tools and the page editor's place: each new object's pictures as the
// editor names them with no defaults of the learner's yet; the memo window's four icons and
// their mask; the page-object windows the tools and a right click open.
QStringList placedObjectsAndTheirWindows() {
    using T = coursedata::PageObjectType;
    QStringList names;
    for (const T type : {T::Memo, T::Record, T::Sound, T::Movie, T::Message, T::HLI, T::RolePlay, T::MessageText}) {
        coursedata::DefaultPropValues defaults;
        coursedata::PageObject record;
        record.type = static_cast<quint8>(type);
        editor::fillNewObject(record.type, record, defaults);
        for (const QString& picture : {record.picID, record.picMove, record.picDown, record.picmask})
            if (!coursedata::trimmedFieldText(picture).isEmpty())
                names << coursedata::trimmedFieldText(picture);
    }
    // A memo's icon is drawn through its mask where the memo names a mask picture.
    for (int icon = 0; icon < editor::FormMemo::IconCount; ++icon)
        for (const char* state : {"UP", "Down", "Move"})
            names << editor::FormMemo::iconStem(icon) + QLatin1String(state)
                  << editor::FormMemo::iconStem(icon) + QLatin1String(state) + QStringLiteral("Mask");
    names << QLatin1String(editor::FormMemo::IconMask) << QLatin1String(editor::FormBoxNew::LineStripPicture)
          << QLatin1String(editor::FormBoxNew::FillDisabledPicture);
    using K = editor::SkinnedDialogKind;
    for (const K kind : {K::FormText, K::FormTextBox, K::FormMemo, K::FormCheck, K::FormCheckBox, K::FormBoxNew,
                         K::FormShapeTip}) {
        const editor::DialogSkin& skin = editor::dialogSkin(kind);
        if (skin.background != nullptr)
            names << QLatin1String(skin.background);
        for (const editor::SkinButtonRow& row : skin.buttons)
            for (const char* picture : {row.up, row.down, row.move, row.disable})
                if (picture != nullptr)
                    names << QLatin1String(picture);
    }
    return names;
}

TEST(DemoSkin, TheLibraryHoldsEveryPictureThePacksWindowsLoad) {
    const auto library =
        platform::ResourceLibrary::open(QStringLiteral(DEMO_PROGRAM_FOLDER "/Res/dll/Relvano1.dll"));
    ASSERT_NE(library, nullptr);
    QStringList names = startPageNames() + launcherWindowNames() + pageWindowNames();
    names << QStringLiteral("MessageBox_Background") << QStringLiteral("Messagebox_Ok_Up")
          << QStringLiteral("Messagebox_Ok_Down") << QStringLiteral("Messagebox_Cancel_Up")
          << QStringLiteral("Messagebox_Cancel_Down");
    // The learner window in the pack's (product-line) style and the new-account window.
    for (const learners::LearnerWindowSkin& skin :
         {learners::formUserComboSkin(false), learners::formUserAddSkin(false)}) {
        names << QString::fromLatin1(skin.background);
        for (const learners::ButtonSkin& button : skin.buttons)
            for (const char* picture : {button.up, button.down, button.move})
                names << QString::fromLatin1(picture);
    }
    // The progress report windows and the contact details window.
    names << learners::progressWindowPictureNames(true) << learners::progressWindowPictureNames(false)
          << QLatin1String(learners::SendInfoPicture);
    names << placedObjectsAndTheirWindows();
    // The movie player in the pack's (product-line) skin, with its caption panel.
    const movies::MoviePlayerSkin movie =
        movies::moviePlayerSkin(movies::MovieSkinKind::ProductLine, [](int) { return QString(); });
    names << movie.background << movie.positionSlider.background << movie.positionSlider.thumb
          << movie.volumeSlider.background << movie.volumeSlider.thumb
          << QStringLiteral("Vscipte_background");
    for (const auto& buttons : {movie.audioButtons, movie.toolButtons,
                                std::vector{movie.englishToggle, movie.hideButton, movie.panelClose}})
        for (const movies::MovieButtonSkin& button : buttons)
            for (const QString& picture : {button.up, button.down, button.move})
                if (!picture.isEmpty())
                    names << picture;
    // The help viewers: the picture help with the help element's picture, the help movie's bar.
    for (const char* name :
         {"Help_BackGround", "Documnet", "Help_Exit_Up", "Help_Exit_Down", "Help_Scroll_background",
          "Help_scroll_thumb", "Help_scroll_Prev_Down", "Help_scroll_prev_Up", "Help_scroll_Next_Down",
          "Help_scroll_Next_Up", "HelpMovie_Back", "HelpMovie_HscrollBack", "HelpMovie_HscrollThumb",
          "HelpMovie_Aduio_Hscroll_background", "HelpMovie_Aduio_Hscroll_tumb"})
        names << QString::fromLatin1(name);
    for (const char* stem : {"HelpMovie_Exit_", "HelpMovie_Play_", "HelpMovie_Pause_", "HelpMovie_Stop_"})
        for (const char* state : {"up", "down", "move"})
            names << QString::fromLatin1(stem) + QString::fromLatin1(state);
    // The Record objects' icons as the recorder window names them, each drawn on a page
    // through the mask when its name with "Mask" is there too.
    names << QString::fromLatin1(speech::RecorderIconMask);
    for (const char* icon : speech::RecorderIcons)
        for (const char* state : {"Up", "Move", "Down"})
            names << QString::fromLatin1(icon) + QLatin1String(state)
                  << QString::fromLatin1(icon) + QLatin1String(state) + QStringLiteral("Mask");
    // The voice-command agent's face.
    names << speech::FacePictures::names();
    for (const char* mark : {player::TickPictureName, player::CrossPictureName})
        names << QString::fromLatin1(mark) << QString::fromLatin1(mark) + QStringLiteral("Mask");
    QStringList missing;
    for (const QString& name : names)
        if (library->picture(name).isNull())
            missing << name;
    EXPECT_TRUE(missing.isEmpty()) << missing.join(u' ').toStdString();
}

// In design mode the start page shows its "Media Path" button at (224, 0), 89 x 16 pixels, on
// the header of the page's background: nothing drawn there runs under it, on the start page of
// each pack and edition the demo makes.
TEST(DemoSkin, TheStartPagesHeaderIsPlainUnderTheMediaPathButton) {
    const QRect mediaPath(224, 0, 89, 16);
    const struct {
        int edition;
        int pack;
        const char* library;
    } pages[] = {{10, 6, "Relvano1.dll"}, {10, 11, "RelvanoAll.dll"}, {22, 0, "Farsi.dll"}};
    for (const auto& page : pages) {
        SCOPED_TRACE(page.library);
        const launcher::StartPageRow* row = launcher::findStartPageRow(page.edition, page.pack);
        ASSERT_NE(row, nullptr);
        const startpages::StartPageSkin* skin = startpages::findStartPageSkin(row->skin);
        ASSERT_NE(skin, nullptr);
        const auto library = platform::ResourceLibrary::open(QStringLiteral(DEMO_PROGRAM_FOLDER "/Res/dll/") +
                                                             QString::fromLatin1(page.library));
        ASSERT_NE(library, nullptr);
        const QImage background = library->picture(skin->background);
        ASSERT_TRUE(background.rect().contains(mediaPath));
        const QRgb header = background.pixel(mediaPath.topLeft());
        int otherPixels = 0;
        for (int y = mediaPath.top(); y <= mediaPath.bottom(); ++y)
            for (int x = mediaPath.left(); x <= mediaPath.right(); ++x)
                otherPixels += background.pixel(x, y) != header ? 1 : 0;
        EXPECT_EQ(otherPixels, 0);
    }
}

}  // namespace
