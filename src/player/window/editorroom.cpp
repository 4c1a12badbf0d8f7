#include "player/window/editorroom.h"

#include <QCheckBox>
#include <QCursor>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>

#include "core/state/appstate.h"
#include "player/actions/mouseover.h"
#include "player/audio/pageaudio.h"
#include "player/display/pagedisplay.h"
#include "player/display/pagesurface.h"
#include "player/formmain.h"
#include "player/window/pagewindowadapter.h"
#include "player/window/pagewindowcontrols.h"
#include "skins/button/button.h"
#include "skins/scrollbars/newhscrollbar.h"
#include "skins/scrollbars/newvscrollbar.h"
#include "skins/windows/picturewidget.h"

namespace player {
namespace {

bool roomInDesignMode() {
    return core::appState().modes.designMode;
}

contracts::ScrollBarState roomBarState(const skins::PictureScrollBar& bar) {
    return {!bar.isHidden(), bar.min(), bar.max(), bar.value()};
}

}  // namespace

EditorRoom::EditorRoom(contracts::PageEditor& editor, FormMain& window)
    : editor_(editor), window_(window), host_{*this, *this, *this, window.audio().editorAudio()} {
}

EditorRoom::~EditorRoom() {
    detachActions();
}

void EditorRoom::attachActions(PressState& press, PageWindowAdapter& adapter, MouseOver& hover) {
    press_ = &press;
    adapter_ = &adapter;
    hover_ = &hover;
    wireAuthorControls();
    editor_.attachPageWindow(&host_);
}

void EditorRoom::detachActions() {
    if (press_ == nullptr)
        return;
    for (const QMetaObject::Connection& c : connections_)
        disconnect(c);
    connections_.clear();
    window_.controls().picture1->removeEventFilter(this);
    editor_.attachPageWindow(nullptr);
    press_ = nullptr;
    adapter_ = nullptr;
    hover_ = nullptr;
}

// The author's buttons and the palette's tools go to the editor; "Info" shows or hides the
// objects' numbers at the next paint.
void EditorRoom::wireAuthorControls() {
    using B = contracts::AuthorButton;
    PageWindowControls& c = window_.controls();
    const auto button = [this](QPushButton* control, B which) {
        connections_.push_back(connect(control, &QPushButton::clicked, this,
                                       [this, which] { editor_.authorButtonClicked(which); }));
    };
    button(c.cmdSpell, B::SpellCheck);
    button(c.cmdCheckLinkedScripts, B::CheckLinkedScripts);
    button(c.cmdLinkedScriptGoftari, B::LinkedScriptGoftari);
    button(c.cmdSave, B::Save);
    button(c.cmdControlProps, B::ControlProps);
    button(c.cmdDelExtraControls, B::DelExtraControls);
    button(c.cmdConvertTextToTextbox, B::ConvertTextToTextBox);
    connections_.push_back(connect(c.checkReadonly, &QCheckBox::toggled, this,
                                   [this] { editor_.authorButtonClicked(B::ReadOnly); }));
    connections_.push_back(
        connect(c.checkInfo, &QCheckBox::toggled, this, [this] { editor_.authorButtonClicked(B::Info); }));
    for (int i = 0; i < c.cmdObject.count(); ++i)
        if (QPushButton* tool = c.cmdObject.at(i))
            connections_.push_back(
                connect(tool, &QPushButton::clicked, this, [this, i] { editor_.paletteToolClicked(i); }));
    panelDrag_.release();
    c.picture1->installEventFilter(this);
}

bool EditorRoom::eventFilter(QObject* watched, QEvent* event) {
    QWidget* panel = window_.controls().picture1;
    if (watched != panel)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            panelDrag_.press(static_cast<QMouseEvent*>(event)->position().toPoint());
            return true;
        case QEvent::MouseMove:
            if (const auto step = panelDrag_.move(static_cast<QMouseEvent*>(event)->position().toPoint()))
                panel->move(panel->pos() + *step);
            return true;
        case QEvent::MouseButtonRelease: panelDrag_.release(); return true;
        default: return QObject::eventFilter(watched, event);
    }
}

QPoint EditorRoom::scroll() const {
    return {window_.display().hScrollValue(), window_.display().vScrollValue()};
}

bool EditorRoom::offerPointer(contracts::PagePointerEvent::Kind kind, int button, int shift,
                              QPoint surfacePoint) {
    if (!roomInDesignMode())
        return false;
    return editor_.pagePointerEvent({kind, button, shift, surfacePoint + scroll()});
}

bool EditorRoom::offerKey(const contracts::PageKeyEvent& event) {
    return roomInDesignMode() && editor_.pageKeyEvent(event);
}

void EditorRoom::paintOverlay(QPainter& painter) const {
    if (!roomInDesignMode())
        return;
    painter.save();
    painter.translate(-scroll());
    editor_.paintOverlay(painter);
    painter.restore();
}

void EditorRoom::designModeChanged(bool on) {
    editor_.designModeChanged(on);
    window_.controls().pictureMain->update();
}

// --- contracts::EditedPage

coursedata::PageDocument& EditorRoom::document() {
    return window_.context().document;
}

coursedata::PageObject& EditorRoom::currentObject() {
    return window_.context().currentObject;
}

coursedata::DefaultPropValues& EditorRoom::defaultPropValues() {
    return window_.context().defaultPropValues;
}

QString EditorRoom::pageCode() const {
    return adapter_ != nullptr ? adapter_->pageCode() : QString();
}

void EditorRoom::saveObjects2File() {
    adapter_->saveObjects2File();
}

bool EditorRoom::checkAnswersDown() const {
    return adapter_->checkAnswersDown();
}

void EditorRoom::disableCorrectAnswer() {
    window_.display().disableCorrectAnswer();
}

bool EditorRoom::editBoxOpen() const {
    return adapter_->editBoxOpen();
}

void EditorRoom::setTextBoxToObject() {
    adapter_->setTextBoxToObject();
}

void EditorRoom::ensureCourseDisc(int style) {
    if (window_.services().ensureCourseDisc)
        window_.services().ensureCourseDisc(style);
}

// --- contracts::PageView

contracts::ScrollBarState EditorRoom::hScroll() const {
    return roomBarState(*window_.controls().hScroll1);
}

contracts::ScrollBarState EditorRoom::vScroll() const {
    return roomBarState(*window_.controls().vScroll1);
}

void EditorRoom::setHScrollValue(int value) {
    window_.controls().hScroll1->setValue(value);
}

void EditorRoom::setVScrollValue(int value) {
    window_.controls().vScroll1->setValue(value);
}

QSize EditorRoom::surfaceSize() const {
    return window_.controls().pictureMain->size();
}

int EditorRoom::backBufferWidth() const {
    return window_.display().canvas().pictureTemp().width();
}

void EditorRoom::setPointer(contracts::PagePointerShape shape) {
    using S = contracts::PagePointerShape;
    PageSurface* surface = window_.controls().pictureMain;
    switch (shape) {
        case S::Default: surface->unsetCursor(); break;
        case S::Cross: surface->setCursor(Qt::CrossCursor); break;
        case S::SizeNS: surface->setCursor(Qt::SizeVerCursor); break;
        case S::SizeNWSE: surface->setCursor(Qt::SizeFDiagCursor); break;
        case S::SizeWE: surface->setCursor(Qt::SizeHorCursor); break;
        case S::LinkHand: surface->setCursor(Qt::PointingHandCursor); break;
    }
}

void EditorRoom::repaint() {
    window_.display().repaintPage();
}

void EditorRoom::repaintWithMarks(const std::function<void(QImage&)>& draw) {
    PageDisplay& display = window_.display();
    display.printObjects2PictureBox();
    draw(display.canvas().pictureTemp());
    display.bitbltPicture();
}

void EditorRoom::markSurface(const std::function<void(QImage&)>& draw) {
    PageSurface* surface = window_.controls().pictureMain;
    draw(surface->image());
    surface->update();
}

void EditorRoom::updateOverlay() {
    window_.controls().pictureMain->update();
}

void EditorRoom::hoverOver(int index, int shift) {
    PageContext& context = window_.context();
    hover_->mouseOver(index, context.hoveredObject, shift);
    if (index < 0)
        context.hoveredObject = -1;
}

int EditorRoom::runDialog(QDialog& dialog) {
    return window_.runDialog(dialog);
}

QRect EditorRoom::windowFrame() const {
    return window_.frameGeometry();
}

// --- contracts::AuthorControls

void EditorRoom::showAuthorTools(bool on) {
    window_.controls().picture1->setVisible(on);
}

void EditorRoom::releaseToolButton(int index) {
    if (skins::Button* button = window_.controls().buttonTools.at(index))
        button->setValue(0);
}

bool EditorRoom::pageReadOnly() const {
    return window_.controls().checkReadonly->isChecked();
}

void EditorRoom::setPageReadOnly(bool on, bool quietly) {
    QCheckBox* box = window_.controls().checkReadonly;
    const QSignalBlocker quiet(quietly ? box : nullptr);
    box->setChecked(on);
}

// The box's text turns green.
void EditorRoom::showPageSaved() {
    QCheckBox* box = window_.controls().checkReadonly;
    QPalette palette = box->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 255, 0));
    box->setPalette(palette);
}

QString EditorRoom::lastChosenFile() const {
    const QLineEdit* box = window_.controls().text1;
    return box != nullptr ? box->text() : QString();
}

void EditorRoom::setLastChosenFile(const QString& name) {
    if (QLineEdit* box = window_.controls().text1)
        box->setText(name);
}

QString EditorRoom::pageFolder() const {
    const QLineEdit* box = window_.controls().dir1;
    return box != nullptr ? box->text() : QString();
}

}  // namespace player
