/*
 * Lets the learner pick a role and either Play or Record, start the role play, or delete the
 * recordings made so far. The constructor fills the list from the session's definition, adds
 * character pictures for a movie role play where a picture library is found, dresses the buttons
 * and presets the mode by whether recordings exist. The choice goes back through the shared
 * RolePlaySession, and outcome_ tells how the window was left. What Start does depends on the
 * session's kind: a page role play is begun on the page from here, while the test and the movie
 * kinds store the choice and unload the window.
 */
#include "movies/roleplay/formroleplaystart.h"

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QListWidget>
#include <QPainter>
#include <QTextDocument>

#include "contracts/roleplaypage.h"
#include "contracts/voicecommandhub.h"
#include "core/editions/editionlookups.h"
#include "core/messages/messageboxes.h"
#include "core/paths/pathmanager.h"
#include "core/state/appstate.h"
#include "movies/logging.h"
#include "movies/player/movieplayerlayout.h"
#include "movies/roleplay/roleplayrecordings.h"
#include "platform/files/winpath.h"
#include "platform/winlib/resourcelibrary.h"
#include "skins/button/button.h"
#include "skins/button/buttonskin.h"
#include "skins/button/voicebuttons.h"
#include "skins/pictures/resourcepicture.h"
#include "skins/windows/formroutines.h"

namespace movies {

namespace {

constexpr int VoiceFormId = 17;
constexpr QSize PlainWindowSize(320, 380);  // without the skin's background
constexpr int TestLayoutHeight = 270;
// The test layout lifts things by 120 rows: the buttons from 319 to 199, and the background's
// lower edge from 318 to 198. Change these numbers together, or the buttons no longer sit on their
// part of the background.
constexpr int TestButtonTop = 199;
constexpr int TestEdgeSourceY = 318;  // the background's rows from here ...
constexpr int TestEdgeTargetY = 198;  // ... are drawn from here in the test layout
constexpr QRect ListPlace(28, 29, 236, 152);
constexpr int PersonajSize = 52;
constexpr QPoint PersonajOrigin(20, 26);
constexpr QPoint ZoomPlace(112, 168);

const QString DeleteQuestion = QStringLiteral("Are You sure you want to delete recorded files?");

// `MyButtons` 0 … 3, then `MyButtonMedia` 0 and 1.
const MovieButtonSkin ButtonSkins[] = {
    {{228, 319}, "RolePlayDeleteUp", "RolePlayDeleteDown", "RolePlayDeleteMove", "Delete"},
    {{129, 319}, "RolePlayExitUp", "RolePlayExitDown", "RolePlayExitMove", "Exit"},
    {{30, 319}, "RolePlayStartUp", "RolePlayStartDown", "RolePlayStartMove", "Start"},
    {{280, 0}, "RolePlayExitSmallDown", "RolePlayExitSmallUp", "", "Exit"},
};
const MovieButtonSkin MediaSkins[] = {
    {{233, 213}, "RolePlayPlayUp", "RolePlayPlayDown", "", "Play"},
    {{233, 261}, "RolePlayRecordUp", "RolePlayRecordDown", "", "Record"},
};

// Looked up at each call and not kept here; the edition state goes on owning the library.
const platform::ResourceLibrary* skinLibrary() {
    return core::appState().edition.resourceDllHandle.get();
}

}  // namespace

// Takes what follows the last separator of either sort, so "D:\films/abc.avi" gives "abc.avi". A
// name without a separator gives an empty string, not the name itself.
QString getMediaFileName(const QString& mediaName) {
    const qsizetype slash = std::max(mediaName.lastIndexOf(u'\\'), mediaName.lastIndexOf(u'/'));
    return slash < 0 ? QString() : mediaName.mid(slash + 1);
}

// Strips the characters that the picture names in the library do without: "Mr. O'Neil" becomes
// "MrONeil". Letter case and other punctuation stay.
QString myReplace(QString text) {
    for (const QChar c : {u' ', u'\'', u'.', u'`', u'-'})
        text.remove(c);
    return text;
}

// Five pictures to a row, filled from the left. Index 7 is column 2 of row 1: x = 20 + 2 * 52 =
// 124, y = 26 + 1 * 52 = 78.
QPoint personajPicturePlace(int index) {
    return PersonajOrigin + QPoint((index % 5) * PersonajSize, (index / 5) * PersonajSize);
}

FormRolePlayStart::FormRolePlayStart(RolePlayWindowServices& services, RolePlaySession& session,
                                     QWidget* parent)
    : DraggedModalWindow(parent), services_(services), session_(session) {
    setObjectName(QStringLiteral("FormRolePlayStart"));
    listChars = new QListWidget(this);
    listChars->setObjectName(QStringLiteral("ListChars"));
    listChars->setFont(QFont(QStringLiteral("MS Sans Serif"), 13, QFont::Bold));
    listChars->setFrameShape(QFrame::NoFrame);
    // The array's order is that of ButtonSkins and of the ButtonIndex values that myButtonsClick
    // switches on; all three must change together.
    myButtons = skins::makeButtonArray(*this, QStringLiteral("MyButtons"), 4);
    for (int index = 0; index < 4; ++index)
        connect(myButtons[std::size_t(index)], &skins::Button::click, this,
                [this, index] { myButtonsClick(index); });
    myButtonMedia = skins::makeButtonArray(*this, QStringLiteral("MyButtonMedia"), 2);
    for (int index = 0; index < 2; ++index) {
        myButtonMedia[std::size_t(index)]->setButtonStyle(skins::Button::OptionStyle);
        connect(myButtonMedia[std::size_t(index)], &skins::Button::click, this,
                [this, index] { myButtonMediaClick(index); });
    }
    imageZoom = new skins::PictureWidget(this);
    imageZoom->setObjectName(QStringLiteral("ImageZoom"));
    imageZoom->move(ZoomPlace);
    imageZoom->hide();

    // Opening (`Form_Load`).
    listChars->addItems(rolePlayListEntries(session_.definition, session_.kind));
    // The list has to be filled before this, since one picture is made for each of its entries.
    // When the library is absent or does not open, the list simply stays visible as the way to
    // choose.
    if (session_.kind == MovieRolePlayKind && core::isRelvanoEdition()) {
        const QString name =
            QStringLiteral("RelvanoMovie") + core::appState().edition.bookCode + QStringLiteral(".dll");
        const QString path = platform::resolvePath(services_.paths.filePath(name));
        if (QFileInfo(path).isFile())
            personajLibrary_ = platform::ResourceLibrary::open(path);
        if (personajLibrary_)
            loadPersonajBitmap(*personajLibrary_);
        else
            qCInfo(lcMovies) << "no character pictures:" << name;
    }
    // Preselects the first role so that Start has a row to work with; an empty list keeps the
    // current row at -1.
    if (listChars->count() > 0)
        listChars->setCurrentRow(0);
    // Comes before sizeFormToPicture, which needs the background set here.
    setPicturesToControls();
    const bool recordings = hasRoleRecordings(services_.page ? services_.page() : nullptr, services_.paths,
                                              rolePlaySound(session_.definition));
    // With recordings there is something to play, so Play is preset; otherwise Record is. Delete
    // follows the same answer.
    myButtonMediaClick(recordings ? Play : Record);
    myButtons[Delete]->setEnabled(recordings);
    listChars->setGeometry(ListPlace);
    skins::sizeFormToPicture(*this);
    if (picture().isNull()) {
        resize(PlainWindowSize);
        skins::centerForm(*this);
    }
    // Comes last because it overrides the button places and the window size set above.
    if (session_.kind == RolePlayTestKind)
        applyTestLayout();
    // The list stands on the background (`TransparentCtlColorProc3` and the pattern brush).
    listChars->setStyleSheet(QStringLiteral("QListWidget { background: transparent; border: none; }"));
    listChars->viewport()->setAutoFillBackground(false);
}

FormRolePlayStart::~FormRolePlayStart() = default;

// `SetPicturesToControls`.
void FormRolePlayStart::setPicturesToControls() {
    const QImage background = skins::loadResourcePicture(skinLibrary(), QStringLiteral("RolePlaybackground"));
    setPicture(background);
    if (background.isNull())
        setBackColor(QColor(58, 84, 110));
    for (std::size_t index = 0; index < myButtons.size(); ++index) {
        MoviePlayerLayout::dressButton(myButtons[index], ButtonSkins[index], ButtonSkins[index].toolTip);
        // Delete is the button this window disables, when there are no recordings, so it alone
        // gets a picture for that state; the others get an empty image.
        myButtons[index]->setPictureDisable(
            index == Delete
                ? skins::loadResourcePicture(skinLibrary(), QStringLiteral("RolePlayDeleteDisable"))
                : QImage());
        myButtons[index]->setMoveAnimate(true);
        myButtons[index]->show();
    }
    for (std::size_t index = 0; index < myButtonMedia.size(); ++index) {
        MoviePlayerLayout::dressButton(myButtonMedia[index], MediaSkins[index], MediaSkins[index].toolTip);
        myButtonMedia[index]->show();
    }
}

// `LoadPersonajBitmap`: a picture for every entry ("All" too), rows of five.
void FormRolePlayStart::loadPersonajBitmap(const platform::ResourceLibrary& library) {
    // The pictures take the list's place; pressing one brings the list back (see eventFilter).
    listChars->hide();
    for (int i = 0; i < listChars->count(); ++i) {
        const QString entry = listChars->item(i)->text();
        auto* image = new skins::PictureWidget(this);
        image->setObjectName(QStringLiteral("ImagePersonaj"));
        // Scaled without keeping the proportions, so a picture of another shape is stretched to
        // fill its 52 x 52 cell.
        image->setPicture(library.picture(personajPictureName(entry)).scaled(PersonajSize, PersonajSize));
        image->setGeometry(QRect(personajPicturePlace(i), QSize(PersonajSize, PersonajSize)));
        // The name as it is written: a tooltip that looks like markup would be read as markup.
        image->setToolTip(Qt::convertFromPlainText(entry));
        // Without tracking, moves would arrive only while a mouse button is held down.
        image->setMouseTracking(true);
        image->installEventFilter(this);
        image->show();
        // The position in this vector equals the row in the list; eventFilter hands it to showZoom
        // as the row.
        imagePersonaj.push_back(image);
    }
    // The window needs tracking as well, so that a plain move over its background reaches
    // mouseMoveEvent and hides the zoom.
    setMouseTracking(true);
}

QString FormRolePlayStart::personajPictureName(const QString& entry) const {
    const QString movie = getMediaFileName(session_.moviePath);
    // Cuts four characters, a dot and a three-letter extension: "abc.avi" with the entry "Mary
    // Ann" gives "abc_MaryAnn". The max keeps the count from going negative, for which left()
    // would return the whole name.
    return movie.left(std::max<qsizetype>(0, movie.size() - 4)) + u'_' + myReplace(entry.trimmed());
}

// Over a character picture: the picture enlarged, unless it is the one shown last.
void FormRolePlayStart::showZoom(int index) {
    const QString name = personajPictureName(listChars->item(index)->text());
    if (name == lastZoomName_ || !personajLibrary_)
        return;
    imageZoom->setPicture(personajLibrary_->picture(name));
    imageZoom->resize(imageZoom->picture().size());
    imageZoom->show();
    // The character pictures were created after imageZoom and would otherwise cover it.
    imageZoom->raise();
    lastZoomName_ = name;
}

// Watches the character pictures without consuming their events. A press shows the list but
// selects no role; that is left to the list.
bool FormRolePlayStart::eventFilter(QObject* watched, QEvent* event) {
    for (std::size_t i = 0; i < imagePersonaj.size(); ++i) {
        if (watched != imagePersonaj[i])
            continue;
        if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter)
            showZoom(static_cast<int>(i));
        else if (event->type() == QEvent::MouseButtonPress)
            listChars->show();
    }
    return DraggedModalWindow::eventFilter(watched, event);
}

void FormRolePlayStart::mouseMoveEvent(QMouseEvent* event) {
    imageZoom->hide();
    DraggedModalWindow::mouseMoveEvent(event);
}

// The test has no mode: the buttons move up and the window ends below them, its lower edge
// the background's own.
void FormRolePlayStart::applyTestLayout() {
    // Only the height changes; each button keeps its x.
    for (const ButtonIndex index : {Exit, Start})
        myButtons[index]->move(myButtons[index]->x(), TestButtonTop);
    for (const ButtonIndex index : {Delete, Exit, Start})
        myButtons[index]->raise();
    resize(width(), TestLayoutHeight);
    testLowerEdge_ = skins::loadResourcePicture(skinLibrary(), QStringLiteral("RolePlaybackground"));
    for (skins::Button* media : myButtonMedia)
        media->hide();
}

void FormRolePlayStart::paintEvent(QPaintEvent* event) {
    DraggedModalWindow::paintEvent(event);
    // The image is filled in the test layout alone. In the other kinds its height is 0, so nothing
    // more is drawn over the background.
    if (testLowerEdge_.height() <= TestEdgeSourceY)
        return;
    QPainter painter(this);
    // The window is 270 high in this layout, so 72 rows of the strip can show: rows 318 to 389 of
    // the background land on 198 to 269.
    painter.drawImage(QPoint(0, TestEdgeTargetY),
                      testLowerEdge_.copy(0, TestEdgeSourceY, width(), testLowerEdge_.height()));
}

void FormRolePlayStart::activate() {
    const core::ModeSwitches& modes = core::appState().modes;
    if (!modes.voiceCommandAvailable || !modes.voiceCommandOn)
        return;
    services_.voiceCommands.setVoiceCommand(QStringLiteral("VoiceCommandEnabled"), VoiceFormId, true);
    // Words are separated by slashes, and each role adds its own: "Anna" and "All" append
    // "Anna/All/".
    QString words = QStringLiteral("Start/Exit/Delete/Play/Record/Exit Window/Close window/Close/Exit/");
    for (int i = 0; i < listChars->count(); ++i)
        words += listChars->item(i)->text() + u'/';
    contracts::VoiceCommandBinding binding;
    binding.window = this;
    skins::bindVoiceButtons(binding, QStringLiteral("MyButtons"), myButtons);
    skins::bindVoiceButtons(binding, QStringLiteral("MyButtonMedia"), myButtonMedia);
    // A role's name selects it in the list.
    contracts::VoiceCommandTabRow roles;
    // The captions are read from the list at each call, and their order gives the row that press
    // selects. Both functions hold this window's pointer, so they must not be called once it is
    // gone.
    roles.captions = [this] {
        QStringList names;
        for (int i = 0; i < listChars->count(); ++i)
            names.append(listChars->item(i)->text());
        return names;
    };
    roles.press = [this](int index) { listChars->setCurrentRow(index); };
    binding.tabRows[QStringLiteral("ListChars")] = std::move(roles);
    services_.voiceCommands.bindVoiceCommands(VoiceFormId, std::move(binding));
    services_.voiceCommands.setVoiceCommand(words, VoiceFormId, true);
}

void FormRolePlayStart::myButtonMediaClick(int index) {
    // A press on the mode already set changes nothing. The value is checked too, so that a button
    // not yet shown as pressed is still set when pressedMode_ already names it.
    if (index == pressedMode_ && myButtonMedia[static_cast<std::size_t>(index)]->value() != 0)
        return;
    pressedMode_ = index;
    // Keeps exactly one of the two pressed, like a pair of radio buttons; startRolePlay reads
    // pressedMode_, not the buttons.
    for (std::size_t i = 0; i < myButtonMedia.size(); ++i)
        myButtonMedia[i]->setValue(static_cast<int>(i) == index ? 1 : 0);
}

void FormRolePlayStart::myButtonsClick(int index) {
    // Any button clears an earlier stop request, before its own action runs.
    session_.stopRequest = false;
    switch (index) {
        case Delete: deleteRecordings(); break;
        case Exit:
        case ExitSmall: exitWindow(); break;
        case Start: startRolePlay(); break;
        default: break;
    }
}

void FormRolePlayStart::deleteRecordings() {
    const QString sound = rolePlaySound(session_.definition);
    // Any answer other than Ok leaves the recordings alone.
    if (services_.messages.showMessageForm({DeleteQuestion, -3355, false, 0, QString()}) != core::msgbox::Ok)
        return;
    contracts::RolePlayPage* page = services_.page ? services_.page() : nullptr;
    const QStringList notDeleted = deleteRoleRecordings(page, services_.paths, sound);
    if (!notDeleted.isEmpty())
        services_.messages.msgBox(QStringLiteral("These recordings could not be deleted:\n") +
                                  notDeleted.join(u'\n'));
    // Checks again what is there instead of just disabling the button, so that Delete stays usable
    // when some recordings could not be removed.
    updateDelete();
}

void FormRolePlayStart::updateDelete() {
    myButtons[Delete]->setEnabled(hasRoleRecordings(services_.page ? services_.page() : nullptr,
                                                    services_.paths, rolePlaySound(session_.definition)));
}

void FormRolePlayStart::exitWindow() {
    // In a page role play -1 also stands for "All", so outcome_ is what tells leaving from that
    // choice. It is set before unload, ready for whoever looks once the window has closed.
    session_.selectedRole = -1;
    if (contracts::RolePlayPage* page = services_.page ? services_.page() : nullptr)
        page->clearRolePlayState();
    outcome_ = Outcome::Exited;
    unload();
}

// Roles count from 1 and rows from 0. With the entries "Anna", "Ben" and "All", row 1 gives role
// 2; row 2 gives -1 in a page role play but 3 in the other two kinds.
void FormRolePlayStart::startRolePlay() {
    const int row = listChars->currentRow();
    switch (session_.kind) {
        case PageRolePlayKind: {
            const core::ModeSwitches& modes = core::appState().modes;
            if (modes.voiceCommandAvailable && modes.voiceCommandOn)
                services_.voiceCommands.setVoiceCommand(QStringLiteral("VoiceCommandDeactive"), VoiceFormId,
                                                        false);
            session_.mode = pressedMode_ == Play ? RolePlayPlayMode : RolePlayRecordMode;
            session_.selectedRole = row + 1;
            session_.soundFile = rolePlayStartSound(session_.definition);
            contracts::RolePlayPage* page = services_.page ? services_.page() : nullptr;
            if (page == nullptr) {
                qCWarning(lcMovies) << "a page role play without a page window";
                return;
            }
            page->hideAudioBar();
            // Handles pending events, so that the hidden audio bar can vanish from the screen
            // before the role play begins. Handlers of this window may run in here as well.
            QApplication::processEvents();
            if (row == listChars->count() - 1)
                session_.selectedRole = -1;  // "All": every line is the learner's
            // Set before the call, so that code run from beginRolePlay already finds it. This case
            // does not unload the window itself.
            outcome_ = Outcome::WalkStarted;
            page->beginRolePlay(session_.soundFile, session_.selectedRole, session_.mode);
            break;
        }
        case RolePlayTestKind:
            session_.selectedRole = row + 1;
            outcome_ = Outcome::TestChosen;
            unload();
            break;
        case MovieRolePlayKind:
            // Without a selection there is no list item to read the name from below.
            if (row < 0)
                return;
            session_.selectedRole = row + 1;
            session_.mode = pressedMode_ == Play ? RolePlayPlayMode : RolePlayRecordMode;
            // Replaces the text the list was built from with the chosen entry's own, so the list
            // cannot be rebuilt from the session afterwards.
            session_.definition = listChars->item(row)->text();
            outcome_ = Outcome::MovieChosen;
            unload();
            break;
        default: break;
    }
}

}  // namespace movies
