#include "editor/pagetools/authortools.h"

#include "contracts/pageeditor.h"
#include "core/messages/messageboxes.h"
#include "core/state/appstate.h"
#include "coursedata/pageobjects/pagedocument.h"
#include "editor/logging.h"
#include "editor/pagetools/pagetools.h"
#include "editor/properties/formcontrolprops.h"
#include "editor/properties/formproperties.h"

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

void AuthorTools::attach(contracts::PageEditorHost* site) {
    closeWindows();
    site_ = site;
}

bool AuthorTools::askYes(const QString& question) {
    return services_.messages.msgBox(question, core::msgbox::YesNo, QString()) == core::msgbox::Yes;
}

void AuthorTools::showSelectAreaProperties(int areaIndex) {
    if (site_ == nullptr || !site_->document().contains(areaIndex))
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
    window->move(site_->windowFrame().topRight() + QPoint(1, 0));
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
            if (site_ == nullptr || !site_->document().contains(index) || !services_.editObject)
                return;
            const coursedata::PageObject& o = site_->document().at(index);
            services_.editObject(index, o.left - site_->hScroll().value, o.top - site_->vScroll().value, 0);
        });
    }
    controlProps_->fillGrid();
}

void AuthorTools::checkReadonlyClick() {
    if (site_ == nullptr)
        return;
    const ReadOnlyOutcome outcome =
        setPageFilesReadOnly(services_.paths, site_->pageCode(), site_->pageReadOnly());
    if (!outcome.failed.isEmpty()) {
        services_.messages.msgBox(
            QStringLiteral("The write protection of these files could not be changed:\r\n") +
                outcome.failed.join(QStringLiteral("\r\n")),
            core::msgbox::OkOnly, QString());
        // The box says what the files really are.
        site_->setPageReadOnly(outcome.readOnly, true);
    }
}

void AuthorTools::cmdSaveClick() {
    if (site_ == nullptr)
        return;
    site_->setPageReadOnly(false, false);
    site_->saveObjects2File();
    site_->showPageSaved();
    site_->setPageReadOnly(true, false);
}

void AuthorTools::cmdDelExtraControlsClick() {
    if (site_ == nullptr || !core::appState().modes.designMode)
        return;
    coursedata::PageDocument& document = site_->document();
    if (document.count() == 0)
        return;
    document.changeObjects([this](coursedata::PageObjectList& objects) {
        delExtraControls(objects, [this](const QString& question) { return askYes(question); });
    });
}

void AuthorTools::cmdConvertTextToTextboxClick() {
    if (site_ == nullptr || !askYes(QStringLiteral("Are you sure you want to change control type?")))
        return;
    site_->document().changeObjects(
        [](coursedata::PageObjectList& objects) { convertTextToTextBox(objects); });
}

void AuthorTools::sortDialogs(int rolePlayIndex) {
    if (site_ == nullptr)
        return;
    const coursedata::PageObject current = site_->currentObject();
    site_->document().changeObjects(
        [&](coursedata::PageObjectList& objects) { editor::sortDialogs(objects, rolePlayIndex, current); });
}

}  // namespace editor
