#include "editor/editobject.h"

#include <QLineEdit>

#include "core/editions/editionbehaviour.h"
#include "core/state/appstate.h"
#include "editor/dialogs/dialogpage.h"
#include "editor/dialogs/neighbourdialogs.h"
#include "editor/editorstate.h"
#include "editor/logging.h"
#include "player/actions/pageeditorlink.h"
#include "player/actions/pressstate.h"
#include "player/audio/pageaudio.h"
#include "player/display/pagesurface.h"
#include "player/pagecontext.h"
#include "player/window/pagewindowcontrols.h"

namespace editor {
namespace {

using coursedata::PageObject;
using T = coursedata::PageObjectType;
using K = ObjectDialogKind;
using Opener = EditDialogRow::Opener;

constexpr int ShiftAlone = 1;

const QString kOld = QStringLiteral("OLD");

bool designMode() {
    return core::appState().modes.designMode;
}

void setText1(player::PageEditorSite& site, const QString& text) {
    if (QLineEdit* text1 = site.controls().text1)
        text1->setText(text);
}

}  // namespace

EditDialogRow editDialogRow(quint8 typeCode) {
    //            opener          kind              design text1  default
    switch (static_cast<T>(typeCode)) {
        case T::Sound: return {Opener::Editor, K::Sound, true, true, true};
        case T::Movie: return {Opener::Movie, K::Text, true, false, false};
        case T::Text: return {Opener::Editor, K::Text, false, false, true};
        case T::Memo: return {Opener::Editor, K::Memo, false, false, true};
        case T::CheckMark: return {Opener::Editor, K::CheckMark, false, false, true};
        case T::Shape:
        case T::Line:
        case T::Box: return {Opener::Editor, K::BoxNew, false, false, true};
        case T::HyperLink: return {Opener::Editor, K::HyperLink, true, false, false};
        case T::Record: return {Opener::Speech, K::Text, false, false, true};
        case T::Message: return {Opener::Editor, K::Message, true, true, true};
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

int EditObject::editObject(player::PageEditorSite& site, int index, int x, int y, int shift) {
    player::PageContext& context = site.context();
    if (!context.document.contains(index))
        return 0;
    if (designMode() && shift == ShiftAlone)
        return editInProperties(site, index);
    const quint8 typeCode = context.document.at(index).type;
    const EditDialogRow row = editDialogRow(typeCode);
    if (row.opener == Opener::None)
        return 0;
    if (row.designOnly && !designMode())
        return 1;
    if (row.opener == Opener::SoundLink)
        return editSoundLink(site, index, x, y, shift);
    site.press().currentObjectIndex = index;
    if (row.opener == Opener::Select) {
        // The properties editor stays open beside the page and applies its changes itself.
        if (services_.showSelectAreaProperties)
            services_.showSelectAreaProperties(index);
        return 1;
    }
    const QString text = coursedata::trimmedFieldText(context.document.at(index).text);
    if (row.text1Before && !text.isEmpty())
        setText1(site, text);
    context.currentObject = context.document.at(index);
    openDialog(site, row, context.currentObject);
    if (typeCode == static_cast<quint8>(T::Record)) {
        context.lastMouseButton = 1;
        site.audio().stopPageAudio();
    }
    if (typeCode == static_cast<quint8>(T::RolePlay) && services_.sortDialogs)
        services_.sortDialogs(index);
    takeBack(site, index, row);
    if (typeCode == static_cast<quint8>(T::Record) && context.currentObject.lock)
        site.audio().resetAudioBarFor(coursedata::trimmedFieldText(context.currentObject.text));
    return 1;
}

// Shift + right press in design mode: the properties editor for the one object; every object
// under the point gets its turn.
int EditObject::editInProperties(player::PageEditorSite& site, int index) {
    player::PageContext& context = site.context();
    context.currentObject = context.document.at(index);
    if (services_.showObjectProperties)
        services_.showObjectProperties();
    if (context.document.contains(index)) {
        context.document.changeObject(index, [&context](PageObject& o) { o = context.currentObject; });
    }
    site.repaint();
    site.saveObjects2File();
    return 0;
}

int EditObject::editSoundLink(player::PageEditorSite& site, int index, int x, int y, int shift) {
    player::PageContext& context = site.context();
    const bool waveKeys = core::currentEditionBehaviour().scriptLinkWaveKeys;
    const bool authoring =
        designMode() &&
        (shift == 0 || (waveKeys && (shift == shift::CtrlShift || shift == shift::AltAlone)));
    if (authoring) {
        site.press().currentObjectIndex = index;
        const QString& stored = context.document.at(index).text;
        if (!stored.isEmpty() && stored.at(0) != QChar(0))
            setText1(site, coursedata::fieldText(stored));
        context.currentObject = context.document.at(index);
        const auto run = [&site](QDialog& d) { return site.runDialog(d); };
        if (context.currentObject.associate == 14) {
            site.audio().closePageAudio();
            const SoundScriptWave wave = shift == shift::CtrlShift  ? SoundScriptWave::SecondSound
                                         : shift == shift::AltAlone ? SoundScriptWave::None
                                                                    : SoundScriptWave::FirstSound;
            services_.speech.formSoundScript(context.currentObject, wave, run);
        } else {
            SiteDialogPage page(site);
            services_.dialogs.showPageObjectDialog(K::SoundHyperLink, context.currentObject, kOld, run, page);
        }
        takeBack(site, index, editDialogRow(static_cast<quint8>(T::SoundHL)));
        return 1;
    }
    // Ctrl in design mode: what a learner gets. Outside design mode the page pointer hands a
    // learner's script line to the page audio before it reaches the editor.
    if (designMode() && shift == shift::CtrlAlone)
        site.audio().showScriptLineMenu(index, site.controls().pictureMain->pos() + QPoint(x, y));
    return 1;
}

void EditObject::openDialog(player::PageEditorSite& site, const EditDialogRow& row, PageObject& current) {
    const auto run = [&site](QDialog& d) { return site.runDialog(d); };
    switch (row.opener) {
        case Opener::Editor: {
            SiteDialogPage page(site);
            services_.dialogs.showPageObjectDialog(row.kind, current, kOld, run, page);
            break;
        }
        case Opener::Speech:
            if (const std::optional<contracts::RecorderPageAudio> audio = site.audio().recorderPageAudio())
                services_.speech.formRec(current, *audio, run);
            else
                qCWarning(lcEditor) << "the page has no sound device to record on";
            break;
        case Opener::Movie:
            if (current.isType(T::RolePlay))
                services_.movies.formRolePlay1(current, run);
            else
                services_.movies.formMovie(current, run);
            break;
        default: break;
    }
}

void EditObject::takeBack(player::PageEditorSite& site, int index, const EditDialogRow& row) {
    player::PageContext& context = site.context();
    if (!context.document.contains(index)) {
        qCWarning(lcEditor) << "the edited object" << index
                            << "is no longer on the page; its record is dropped";
    } else {
        const quint8 typeCode = context.document.at(index).type;
        context.document.changeObject(index, [&context](PageObject& o) { o = context.currentObject; });
        if (row.writesDefault)
            context.defaultPropValues[typeCode] = context.currentObject;
    }
    context.document.deleteLockedObjects();
    site.repaint();
    site.saveObjects2File();
}

}  // namespace editor
