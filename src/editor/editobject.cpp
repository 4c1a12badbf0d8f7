/*
 * Opens the dialog that belongs to an existing page object and puts the edited record back into
 * the page. editObject() looks up the type's row, copies the record into the page window's
 * currentObject(), lets openDialog() work on that copy and ends in takeBack(), which writes it to
 * the document, repaints and saves. Sound links, select areas and the Shift route to the
 * properties editor leave this path early. The document's record and currentObject() are separate
 * copies, so an edit reaches the page only through changeObject().
 */
#include "editor/editobject.h"

#include "contracts/pageeditorhost.h"
#include "contracts/pageobjectdialogs.h"
#include "core/editions/editionbehaviour.h"
#include "coursedata/pageobjects/defaultpropvalues.h"
#include "coursedata/pageobjects/pagedocument.h"
#include "editor/dialogs/dialogpage.h"
#include "editor/editorstate.h"
#include "editor/logging.h"

namespace editor {
namespace {

using coursedata::PageObject;
using T = coursedata::PageObjectType;
using K = ObjectDialogKind;
using Opener = EditDialogRow::Opener;

const QString kOld = QStringLiteral("OLD");

// What the sound, link and message dialogs reach of the page window.
DialogPage dialogPageOf(const contracts::PageEditorHost& host) {
    return {host.controls, host.view, host.sounds};
}

}  // namespace

// openDialog() reads the kind only for Opener::Editor; in the Movie, Speech and Select rows
// K::Text is a mere filler. A code without a case gets the default row, whose opener None makes
// editObject() return 0.
EditDialogRow editDialogRow(quint8 typeCode) {
    //            opener          kind              design text1  default
    switch (static_cast<T>(typeCode)) {
        case T::Sound: return {Opener::Editor, K::Sound, true, true, true};
        case T::Movie: return {Opener::Movie, K::Text, true, false, false};
        case T::Text: return {Opener::Editor, K::Text, false, false, true};
        case T::Memo: return {Opener::Editor, K::Memo, false, false, true};
        case T::CheckMark: return {Opener::Editor, K::CheckMark, false, false, true};
        // The three types share one dialog but not one default: takeBack() files the record under
        // the object's own type code.
        case T::Shape:
        case T::Line:
        case T::Box: return {Opener::Editor, K::BoxNew, false, false, true};
        case T::HyperLink: return {Opener::Editor, K::HyperLink, true, false, false};
        case T::Record: return {Opener::Speech, K::Text, false, false, true};
        case T::Message: return {Opener::Editor, K::Message, true, true, true};
        // Not marked design only, because editSoundLink() tests design mode itself along with the
        // modifier keys.
        case T::SoundHL: return {Opener::SoundLink, K::SoundHyperLink, false, false, false};
        case T::HLI: return {Opener::Editor, K::HyperlinkIcon, true, false, true};
        case T::RolePlay: return {Opener::Movie, K::Text, true, true, true};
        case T::Select: return {Opener::Select, K::Text, false, false, false};
        case T::TextBox: return {Opener::Editor, K::TextBox, true, false, true};
        case T::CheckBox: return {Opener::Editor, K::CheckBox, true, false, true};
        case T::MessageText: return {Opener::Editor, K::MessageText, true, true, true};
        case T::ShapeTip: return {Opener::Editor, K::ShapeTip, false, false, true};
        default: return {};
    }
}

int EditObject::editObject(const contracts::PageEditorHost& host, int index, int x, int y,
                           Qt::KeyboardModifiers modifiers) {
    if (!host.page.document().contains(index))
        return 0;
    // Tested before the row lookup, so types without a dialog reach the properties editor too. The
    // comparison is exact: Shift with Ctrl does not come here.
    if (host.controls.designMode() && modifiers == Qt::ShiftModifier)
        return editInProperties(host, index);
    const quint8 typeCode = host.page.document().at(index).type;
    const EditDialogRow row = editDialogRow(typeCode);
    if (row.opener == Opener::None)
        return 0;
    // The result is 1 although nothing opens, so objects lying beneath do not get the press.
    if (row.designOnly && !host.controls.designMode())
        return 1;
    // Leaves before the current object index is set; editSoundLink() sets it only when it really
    // edits.
    if (row.opener == Opener::SoundLink)
        return editSoundLink(host, index, x, y, modifiers);
    host.page.press().currentObjectIndex = index;
    if (row.opener == Opener::Select) {
        // The properties editor stays open beside the page and applies its changes itself.
        if (services_.showSelectAreaProperties)
            services_.showSelectAreaProperties(index);
        // Returning here skips takeBack(), which would write currentObject() over the record the
        // open editor is changing.
        return 1;
    }
    const QString text = coursedata::trimmedFieldText(host.page.document().at(index).text);
    if (row.text1Before && !text.isEmpty())
        host.controls.setLastChosenFile(text);
    // The dialog gets this copy to edit. Without it currentObject() would still hold an earlier
    // object, and takeBack() would write that one to this index.
    host.page.currentObject() = host.page.document().at(index);
    openDialog(host, row, host.page.currentObject());
    if (typeCode == static_cast<quint8>(T::Record)) {
        host.sounds.stopPageAudioForRecorder();
    }
    // Must come before takeBack(): deleting locked objects there can shift the list, and the index
    // might then name another object.
    if (typeCode == static_cast<quint8>(T::RolePlay) && services_.sortDialogs)
        services_.sortDialogs(index);
    takeBack(host, index, row);
    // Reads currentObject() and not the document, since takeBack() has just removed locked records
    // and the index may no longer be valid.
    if (typeCode == static_cast<quint8>(T::Record) && host.page.currentObject().lock)
        host.sounds.resetAudioBarFor(coursedata::trimmedFieldText(host.page.currentObject().text));
    return 1;
}

// Shift + right press in design mode: the properties editor for the one object; every object
// under the point gets its turn.
int EditObject::editInProperties(const contracts::PageEditorHost& host, int index) {
    host.page.currentObject() = host.page.document().at(index);
    if (services_.showObjectProperties)
        services_.showObjectProperties();
    // Checked again because the object may have gone while the properties editor was open.
    if (host.page.document().contains(index)) {
        // Only this record goes back; unlike takeBack(), this route sets no type default and
        // deletes no locked objects.
        host.page.document().changeObject(index, [&host](PageObject& o) { o = host.page.currentObject(); });
    }
    host.view.repaint();
    host.page.savePage();
    return 0;
}

int EditObject::editSoundLink(const contracts::PageEditorHost& host, int index, int x, int y,
                              Qt::KeyboardModifiers modifiers) {
    const bool waveKeys = core::currentEditionBehaviour().scriptLinkWaveKeys;
    // No modifier always edits in design mode; Ctrl+Shift and Alt do so only in editions with the
    // wave keys. Elsewhere those two combinations fall through to the end, where the press is used
    // up without a dialog.
    const bool authoring =
        host.controls.designMode() && (modifiers == Qt::NoModifier ||
                                       (waveKeys && (modifiers == (Qt::ControlModifier | Qt::ShiftModifier) ||
                                                     modifiers == Qt::AltModifier)));
    if (authoring) {
        host.page.press().currentObjectIndex = index;
        const QString& stored = host.page.document().at(index).text;
        // A text that begins with a null character counts as blank, so the file chosen last stays
        // as it was.
        if (!stored.isEmpty() && stored.at(0) != QChar(0))
            host.controls.setLastChosenFile(coursedata::fieldText(stored));
        host.page.currentObject() = host.page.document().at(index);
        const auto run = [&host](QDialog& d) { return host.view.runDialog(d); };
        if (host.page.currentObject().associate == 14) {
            host.sounds.closePageAudio();
            // Only three modifier sets get this far, so the last branch means no modifier at all.
            const contracts::SoundScriptWave wave = modifiers == (Qt::ControlModifier | Qt::ShiftModifier)
                                                        ? contracts::SoundScriptWave::SecondSound
                                                    : modifiers == Qt::AltModifier
                                                        ? contracts::SoundScriptWave::None
                                                        : contracts::SoundScriptWave::FirstSound;
            services_.speech.formSoundScript(host.page.currentObject(), wave, run);
        } else {
            DialogPage page = dialogPageOf(host);
            services_.dialogs.showPageObjectDialog(K::SoundHyperLink, host.page.currentObject(), kOld, run,
                                                   page);
        }
        // The row is looked up again for its writesDefault, which is false: editing a sound link
        // leaves the default for new ones alone.
        takeBack(host, index, editDialogRow(static_cast<quint8>(T::SoundHL)));
        return 1;
    }
    // Ctrl in design mode: what a learner gets. Outside design mode the page pointer hands a
    // learner's script line to the page audio before it reaches the editor.
    if (host.controls.designMode() && modifiers == Qt::ControlModifier)
        host.sounds.showScriptLineMenu(index, QPoint(x, y));
    // Every route through this method returns 1, so a press on a sound link never passes to the
    // object beneath.
    return 1;
}

void EditObject::openDialog(const contracts::PageEditorHost& host, const EditDialogRow& row,
                            PageObject& current) {
    const auto run = [&host](QDialog& d) { return host.view.runDialog(d); };
    switch (row.opener) {
        case Opener::Editor: {
            DialogPage page = dialogPageOf(host);
            services_.dialogs.showPageObjectDialog(row.kind, current, kOld, run, page);
            break;
        }
        case Opener::Speech:
            // Without a sound device the record stays untouched, yet editObject() still goes on to
            // takeBack(), which repaints and saves.
            if (const std::optional<contracts::RecorderPageAudio> audio = host.sounds.recorderPageAudio())
                services_.speech.formRec(current, *audio, run);
            else
                qCWarning(lcEditor) << "the page has no sound device to record on";
            break;
        case Opener::Movie:
            // Movie and RolePlay rows share one opener, so the record's own type picks the form.
            if (current.isType(T::RolePlay))
                services_.movies.formRolePlay1(current, run);
            else
                services_.movies.formMovie(current, run);
            break;
        // SoundLink, Select and None never get here; editObject() has returned for them already.
        default: break;
    }
}

// No dialog result is looked at: a cancelled dialog also ends here, and whatever currentObject()
// then holds is written back.
void EditObject::takeBack(const contracts::PageEditorHost& host, int index, const EditDialogRow& row) {
    if (!host.page.document().contains(index)) {
        qCWarning(lcEditor) << "the edited object" << index
                            << "is no longer on the page; its record is dropped";
    } else {
        // Read before the write-back, so the default is filed under the type the page held.
        const quint8 typeCode = host.page.document().at(index).type;
        host.page.document().changeObject(index, [&host](PageObject& o) { o = host.page.currentObject(); });
        if (row.writesDefault)
            host.page.defaultPropValues()[typeCode] = host.page.currentObject();
    }
    // Has to follow the write-back, which brings a lock set in the dialog into the document.
    // Indexes held from before may be wrong afterwards.
    host.page.document().deleteLockedObjects();
    host.view.repaint();
    host.page.savePage();
}

}  // namespace editor
