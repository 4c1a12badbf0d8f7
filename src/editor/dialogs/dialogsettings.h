#pragma once
#include <QString>
#include <functional>
#include <memory>

namespace platform {
class ResourceLibrary;
}

namespace editor {

// What the page editor's object dialogs take from the program, read when a dialog opens: the
// mode, the voice commands, the edition's resource library (their pictures) and the folders of
// the book open. The program's come from the program-wide state; a test gives its own.
struct DialogSettings {
    bool designMode = false;
    bool voiceCommandsOn = false;                          // voice commands are available and switched on
    std::shared_ptr<platform::ResourceLibrary> resources;  // none: the dialogs go without pictures
    QString programFolder;                                 // `AppPath`, a path text ending in a separator
    QString dataRoot;                                      // `DataRoot`, the course data's folder, likewise
    QString bookCode;                                      // `BookCode`
};
using DialogSettingsSource = std::function<DialogSettings()>;

}  // namespace editor
