#pragma once
#include <QString>
#include <QStringList>
#include <memory>

#include "coursedata/archives/pictureindex.h"
#include "coursedata/pageobjects/defaultpropvalues.h"
#include "coursedata/pageobjects/pagedocument.h"
#include "player/navigation/pagehistory.h"

namespace platform {
class ResourceLibrary;
}

namespace player {

// The page window's own state: the page shown, its objects and the way there. One object per
// page window, shared by its parts (navigation, display, frame); the book position that other
// windows read (unit, lesson part, page) stays in the program-wide BookLayout.
struct PageContext {
    // A page without files (tests of the parts that only read objects).
    PageContext() = default;
    // The page window's: its objects come from and go to the page's object files.
    PageContext(const core::PathManager& paths, coursedata::AnswerFileRules* rules)
        : document(paths, rules) {}

    // The page's objects (`PageObjects`, with `PageFileKinds`), their files and their changes.
    coursedata::PageDocument document;
    // `PictureIndex`: the book's picture index in memory (outside design mode).
    coursedata::PictureIndex pictureIndex;
    // `File1`: the names of the loose page files of the book's folder (design mode).
    QStringList designFiles;
    // `DefaultPropValues`: what new objects start from ("param1.def").
    coursedata::DefaultPropValues defaultPropValues;
    // `CurrentObject`: the object being created, edited, animated or acted on.
    coursedata::PageObject currentObject;

    PageHistory history;              // `PageHistory` and `PageHistoryPos`
    QString currentPageCode;          // `CurrentPageCode`
    int selectedTab = 0;              // `SelectedTab`
    int selectedPageButton = 0;       // `SelectedPageButton`; -1 while the online page is shown
    int previewedPage = -1;           // `PreviewedPage`: the page button whose preview is shown
    int buttonGap = 5;                // `ButtonGap`
    bool pageWindowPrepared = false;  // `PageWindowPrepared` (`WindowLoaded`)
    int hoveredObject = -1;           // `HoveredObject`: the object under the pointer, -1 none
    int helpSwitchOption = 0;         // `HelpSwitchOption`
    // `LastMouseButton`: the button of the last press on an audio button (none after the audio
    // bar took it, left where code stands in for the learner's press).
    Qt::MouseButton lastMouseButton = Qt::NoButton;
    qint16 defaultFontSize = 0;   // `DefaultFontSize`
    qint32 defaultBackColor = 0;  // `DefaultBackColor`
    // `HelpLibraryHandle`: the hover-help picture library "Help.dll"; empty when missing.
    std::shared_ptr<platform::ResourceLibrary> helpLibraryHandle;
};

}  // namespace player
