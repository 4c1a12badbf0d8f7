#include "player/toolbar/soundscriptmenu.h"

#include "core/system/files.h"
#include "coursedata/pageobjects/pageobject.h"
#include "player/audio/rolelinerecording.h"
#include "player/toolbar/clearwork.h"

namespace player {
namespace {

// VB's Val of a number text: the leading digits (with a sign), 0 when there are none.
qint32 leadingNumber(const QString& text) {
    qsizetype end = 0;
    if (end < text.size() && (text[end] == u'-' || text[end] == u'+'))
        ++end;
    while (end < text.size() && text[end].isDigit())
        ++end;
    bool ok = false;
    const qint32 value = text.left(end).toInt(&ok);
    return ok ? value : 0;
}

}  // namespace

SoundScriptMenuItems setPopupMenuItems(bool dictMode, const coursedata::PageObject& line,
                                       const core::PathManager& paths) {
    using Items = SoundScriptMenuItems;
    Items items;
    if (dictMode) {
        items.visible[Items::PlayMyVoice] = false;
        items.visible[Items::RolePlayThisItem] = false;
        items.visible[Items::PlayMainVoice] = true;
        items.visible[Items::PronounceCheck] = true;
        items.visible[Items::ShowDictionary] = true;
        return items;
    }
    for (const int item : {Items::PlayMainVoice, Items::PlayMyVoice, Items::RolePlayThisItem,
                           Items::PronounceCheck, Items::SaveMyVoice})
        items.visible[item] = true;
    items.visible[Items::ShowDictionary] = false;
    const QString soundFile = coursedata::trimmedFieldText(line.picID);
    const qint32 audioFrom = leadingNumber(coursedata::trimmedFieldText(line.picDown));
    items.currentSoundFile = soundFile;
    items.audioFrom = audioFrom;
    const QString recording = roleLineRecordingPath(paths, soundFile, audioFrom);
    items.enabled[Items::PlayMyVoice] = !recording.isEmpty() && core::fileExists(recording);
    return items;
}

}  // namespace player
