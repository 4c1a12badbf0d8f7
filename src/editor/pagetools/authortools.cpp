/*
 * Runs the author's commands on the page window last given to attach(); without one, each command
 * returns early. Changes to objects go through the document's changeObjects(), which hands the
 * list to the plain functions of pagetools, while questions and warnings go through the message
 * service. Two windows outlive the command that opens them: the modeless properties editor, which
 * deletes itself on close, and the object grid, which is built once per host and then reused.
 */
#include "editor/pagetools/authortools.h"

#include "contracts/pageeditorhost.h"
#include "core/messages/messageboxes.h"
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

// Deleting a null pointer does nothing, and the QPointer clears itself when its window goes, so
// this can run repeatedly.
void AuthorTools::closeWindows() {
    delete properties_.data();
    controlProps_.reset();
}

// The windows go before the pointer changes, because the grid keeps a reference to the old host
// and must not outlive it.
void AuthorTools::attach(const contracts::PageEditorHost* host) {
    closeWindows();
    host_ = host;
}

bool AuthorTools::askYes(const QString& question) {
    return services_.messages.msgBox(question, core::msgbox::YesNo, QString()) == core::msgbox::Yes;
}

void AuthorTools::showSelectAreaProperties(int areaIndex) {
    if (host_ == nullptr || !host_->page.document().contains(areaIndex))
        return;
    // An open select-area editor is reused rather than replaced; followArea() itself decides
    // whether to take on this index.
    if (properties_ != nullptr && properties_->selectAreaMode()) {
        properties_->followArea(areaIndex);
        return;
    }
    auto* window = new FormProperties(*host_, propertiesServices(services_), areaIndex);
    window->setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint);
    window->setAttribute(Qt::WA_ShowWithoutActivating);
    // Closing frees the window and so empties properties_, which makes the next call build a new
    // one.
    window->setAttribute(Qt::WA_DeleteOnClose);
    properties_ = window;
    // Beside the page window, so that the page stays in view and usable.
    window->move(host_->view.windowFrame().topRight() + QPoint(1, 0));
    window->show();
}

void AuthorTools::showObjectProperties() {
    if (host_ == nullptr)
        return;
    // Without an area index the editor works on the current object. It lives on the stack, so it
    // must not delete itself on close, and properties_ does not track it.
    FormProperties window(*host_, propertiesServices(services_), std::nullopt);
    window.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint);
    host_->view.runDialog(window);
}

void AuthorTools::refreshProperties(int areaIndex) {
    if (properties_ != nullptr && properties_->selectAreaMode())
        properties_->followArea(areaIndex);
}

void AuthorTools::cmdControlPropsClick() {
    if (host_ == nullptr)
        return;
    if (!controlProps_) {
        // The grid can be older than the page, so the handler checks the index again when a row is
        // opened.
        controlProps_ = std::make_unique<FormControlProps>(*host_, [this](int index) {
            if (host_ == nullptr || !host_->page.document().contains(index) || !services_.editObject)
                return;
            const coursedata::PageObject& o = host_->page.document().at(index);
            services_.editObject(index, o.left - host_->view.hScroll().value,
                                 o.top - host_->view.vScroll().value, Qt::NoModifier);
        });
    }
    controlProps_->fillGrid();
}

void AuthorTools::checkReadonlyClick() {
    if (host_ == nullptr)
        return;
    const ReadOnlyOutcome outcome =
        setPageFilesReadOnly(services_.paths, host_->page.pageCode(), host_->controls.pageReadOnly());
    if (!outcome.failed.isEmpty()) {
        services_.messages.msgBox(
            QStringLiteral("The write protection of these files could not be changed:\r\n") +
                outcome.failed.join(QStringLiteral("\r\n")),
            core::msgbox::OkOnly, QString());
        // The box says what the files really are.
        host_->controls.setPageReadOnly(outcome.readOnly, true);
    }
}

void AuthorTools::cmdSaveClick() {
    if (host_ == nullptr)
        return;
    // The read-only state is lifted before savePage() and set again after it, since protected
    // files would refuse the write.
    host_->controls.setPageReadOnly(false, false);
    host_->page.savePage();
    host_->controls.showPageSaved();
    host_->controls.setPageReadOnly(true, false);
}

void AuthorTools::cmdDelExtraControlsClick() {
    if (host_ == nullptr || !host_->controls.designMode())
        return;
    coursedata::PageDocument& document = host_->page.document();
    if (document.count() == 0)
        return;
    document.changeObjects([this](coursedata::PageObjectList& objects) {
        delExtraControls(objects, [this](const QString& question) { return askYes(question); });
    });
}

void AuthorTools::cmdConvertTextToTextboxClick() {
    if (host_ == nullptr || !askYes(QStringLiteral("Are you sure you want to change control type?")))
        return;
    host_->page.document().changeObjects(
        [](coursedata::PageObjectList& objects) { convertTextToTextBox(objects); });
}

void AuthorTools::sortDialogs(int rolePlayIndex) {
    if (host_ == nullptr)
        return;
    const coursedata::PageObject current = host_->page.currentObject();
    // The namespace is spelled out because the method of the same name hides the free function.
    host_->page.document().changeObjects(
        [&](coursedata::PageObjectList& objects) { editor::sortDialogs(objects, rolePlayIndex, current); });
}

}  // namespace editor
