#include "editor/pagetools/authortools.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSignalBlocker>

#include "core/messages/messageboxes.h"
#include "core/state/appstate.h"
#include "editor/dialogs/dialogpaint.h"
#include "editor/logging.h"
#include "editor/pagetools/pagetools.h"
#include "editor/properties/formcontrolprops.h"
#include "editor/properties/formproperties.h"
#include "player/actions/pageeditorlink.h"
#include "player/display/pagesurface.h"
#include "player/pagecontext.h"
#include "player/window/pagewindowcontrols.h"
#include "skins/windows/picturewidget.h"

namespace editor {
namespace {

FormPropertiesServices propertiesServices(const AuthorToolsServices& s) {
    return {s.messages, s.commonDialogs, s.deleteSelectBox};
}

}  // namespace

AuthorTools::AuthorTools(AuthorToolsServices services) : services_(std::move(services)) {
}

AuthorTools::~AuthorTools() {
    closeWindows();
}

void AuthorTools::closeWindows() {
    delete properties_.data();
    controlProps_.reset();
}

void AuthorTools::attach(player::PageEditorSite* site) {
    for (const QMetaObject::Connection& c : connections_)
        disconnect(c);
    connections_.clear();
    closeWindows();
    site_ = site;
    if (site_ == nullptr)
        return;
    player::PageWindowControls& c = site_->controls();
    connections_.push_back(
        connect(c.checkReadonly, &QCheckBox::toggled, this, [this] { checkReadonlyClick(); }));
    connections_.push_back(connect(c.cmdSave, &QPushButton::clicked, this, [this] { cmdSaveClick(); }));
    connections_.push_back(
        connect(c.cmdControlProps, &QPushButton::clicked, this, [this] { cmdControlPropsClick(); }));
    connections_.push_back(
        connect(c.cmdDelExtraControls, &QPushButton::clicked, this, [this] { cmdDelExtraControlsClick(); }));
    connections_.push_back(connect(c.cmdConvertTextToTextbox, &QPushButton::clicked, this,
                                   [this] { cmdConvertTextToTextboxClick(); }));
    connections_.push_back(connect(c.checkInfo, &QCheckBox::toggled, this, [this] { site_->repaint(); }));
}

bool AuthorTools::askYes(const QString& question) {
    return services_.messages.msgBox(question, core::msgbox::YesNo, QString()) == core::msgbox::Yes;
}

void AuthorTools::showSelectAreaProperties(int areaIndex) {
    if (site_ == nullptr || !site_->context().document.contains(areaIndex))
        return;
    if (properties_ != nullptr && properties_->selectAreaMode()) {
        properties_->followArea(areaIndex);
        return;
    }
    auto* window = new FormProperties(*site_, propertiesServices(services_), areaIndex);
    window->setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint);
    window->setAttribute(Qt::WA_ShowWithoutActivating);
    window->setAttribute(Qt::WA_DeleteOnClose);
    properties_ = window;
    // Beside the page window, so that the page stays in view and usable.
    const QWidget* page = site_->controls().pictureMain->window();
    window->move(page->frameGeometry().topRight() + QPoint(1, 0));
    window->show();
}

void AuthorTools::showObjectProperties() {
    if (site_ == nullptr)
        return;
    FormProperties window(*site_, propertiesServices(services_), std::nullopt);
    window.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint);
    site_->runDialog(window);
}

void AuthorTools::refreshProperties(int areaIndex) {
    if (properties_ != nullptr && properties_->selectAreaMode())
        properties_->followArea(areaIndex);
}

void AuthorTools::cmdControlPropsClick() {
    if (site_ == nullptr)
        return;
    if (!controlProps_) {
        controlProps_ = std::make_unique<FormControlProps>(*site_, [this](int index) {
            if (site_ == nullptr || !site_->context().document.contains(index) || !services_.editObject)
                return;
            const coursedata::PageObject& o = site_->context().document.at(index);
            services_.editObject(index, o.left - site_->hScroll().value, o.top - site_->vScroll().value, 0);
        });
    }
    controlProps_->fillGrid();
}

void AuthorTools::checkReadonlyClick() {
    if (site_ == nullptr)
        return;
    QCheckBox* box = site_->controls().checkReadonly;
    const ReadOnlyOutcome outcome =
        setPageFilesReadOnly(services_.paths, site_->pageCode(), box->isChecked());
    if (!outcome.failed.isEmpty()) {
        services_.messages.msgBox(
            QStringLiteral("The write protection of these files could not be changed:\r\n") +
                outcome.failed.join(QStringLiteral("\r\n")),
            core::msgbox::OkOnly, QString());
        // The box says what the files really are.
        const QSignalBlocker quiet(box);
        box->setChecked(outcome.readOnly);
    }
}

void AuthorTools::cmdSaveClick() {
    if (site_ == nullptr)
        return;
    QCheckBox* box = site_->controls().checkReadonly;
    box->setChecked(false);
    site_->saveObjects2File();
    setPaletteColor(box, QPalette::WindowText, QColor(0, 255, 0));
    box->setChecked(true);
}

void AuthorTools::cmdDelExtraControlsClick() {
    if (site_ == nullptr || !core::appState().modes.designMode)
        return;
    coursedata::PageDocument& document = site_->context().document;
    if (document.count() == 0)
        return;
    document.changeObjects([this](coursedata::PageObjectList& objects) {
        delExtraControls(objects, [this](const QString& question) { return askYes(question); });
    });
}

void AuthorTools::cmdConvertTextToTextboxClick() {
    if (site_ == nullptr || !askYes(QStringLiteral("Are you sure you want to change control type?")))
        return;
    site_->context().document.changeObjects(
        [](coursedata::PageObjectList& objects) { convertTextToTextBox(objects); });
}

void AuthorTools::sortDialogs(int rolePlayIndex) {
    if (site_ == nullptr)
        return;
    player::PageContext& context = site_->context();
    const coursedata::PageObject current = context.currentObject;
    context.document.changeObjects(
        [&](coursedata::PageObjectList& objects) { editor::sortDialogs(objects, rolePlayIndex, current); });
}

}  // namespace editor
