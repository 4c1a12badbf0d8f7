#pragma once
#include <QString>
#include <memory>
#include <vector>

#include "core/state/lessonpart.h"

namespace platform {
class ResourceLibrary;
}

namespace core {

// Program-wide values. Every field starts as 0, False or empty text, as when the program
// starts; each has one family of writers, named beside it. Nothing else is global.

// The position of one control of the page window's tool bar, set per edition.
struct LayoutPoint {
    qint32 x = 0;  // left, in pixels of the page window
    qint32 y = 0;  // top, in pixels of the page window
    bool operator==(const LayoutPoint&) const = default;
};

// What an edition's start routine fills; the launcher's book buttons and pack menus may
// change some of it later (their writers say so).
struct EditionSetup {
    qint32 editionId = 0;  // Main, or the developer program list, before the start routine
    qint16 packNumber = 0;  // start routines of editions 10, 11, 20; launcher pack menus
    // Pack or level codes of the editions that have them (start routines, launcher menus).
    qint16 packSorbenne = 0;  // edition 2
    qint16 packDresk = 0;  // edition 7
    qint16 packNimbrel = 0;  // edition 15
    qint16 packYorvick = 0;  // edition 16
    qint16 packSablewick = 0;  // edition 21
    qint16 packZephiran = 0;  // edition 24
    qint16 packMirelund = 0;  // edition 26
    qint16 packTrenmoor = 0;  // edition 27
    QString bookCode;  // start routine (first book); launcher book buttons
    QString resourceDllName;  // start routine
    std::shared_ptr<platform::ResourceLibrary> resourceDllHandle;  // start routine; freed by ExitProgram
    qint16 productId = 0;  // start routine
    qint16 courseVersion = 0;  // start routine
    LayoutPoint checkAnswerPos;  // start routine
    LayoutPoint unitNavigatorPos;  // start routine
    LayoutPoint translateButtonPos;  // start routine; x = 0 hides the button
    qint16 skinStyle = 0;  // start routine: 1 the product-line window style
    bool filterContent = false;  // start routine
    qint16 largeScreen = 0;  // start routine: 1 the 1024 x 768 page window layout
    bool checkAnswerEnabled = false;  // start routine
    bool speechRecoEnabled = false;  // start routine
    qint32 answerColor = 0;  // start routine; a Windows colour value (0x00BBGGRR)
    bool flashButtons = false;  // start routine
    bool useBigDictionary = false;  // start routine
    bool frenchCourse = false;  // start routine
    bool dicSoundEnabled = false;  // start routine
    bool tabsInTwoRows = false;  // start routine
    qint16 tabsPerRow = 0;  // start routine
    bool openPartO = false;  // start routine (multi-pack edition)
    bool helpMovieEnabled = false;  // no start routine sets it
    bool invertedArchive = false;  // start routine; launcher book buttons
    QString xmlFileName;  // start routine where it sets it; launcher book buttons
    QString xmlRootTag;  // start routine where it sets it; launcher book buttons
    QString tagFileName;  // start routine where it sets it
    QString tagDatesFileName;  // start routine where it sets it
    bool startWithSplash = false;  // start routine (multi-pack edition)
};

// The mode switches; the writers are those named.
struct ModeSwitches {
    bool designMode = false;  // start routine: the edition's default, or "Design" in developer mode
    bool debugMode = false;  // every start routine sets False; nothing sets True
    bool traceMode = false;  // the multi-pack start routine
    bool runFromCd = false;  // start routine: default, "Compile" in developer mode, False on a hard-disk copy
    bool developerMode = false;  // the developer program list
    qint16 selectedProgram = 0;  // the developer program list
    bool iniMode = false;  // the multi-pack start routine (portable mode)
    QString iniFileName;  // the multi-pack start routine (portable mode)
    bool useSoundControl1 = false;  // Main: Not "WMP"
    bool chooseEngineByName = false;  // Main: True
    bool reuseLastSound = false;  // Main: True; the developer program list
    bool voiceCommandAvailable = false;  // the multi-pack start routine
    bool voiceCommandOn = false;  // the multi-pack start routine
    bool sr2ShowStopOption = false;  // the multi-pack start routine
};

// Folders and the archive pair. Folder texts end in a separator.
struct ProgramPaths {
    QString programFolder;  // start routine: the executable's folder
    QString dataRoot;  // start routine, course-disc routines, launcher book buttons
    QString tempFolder;  // Main: this run's private temp folder
    QString appDataFolder;  // Main: the per-user application-data folder of the program
    QString archiveIndexName;  // Main: "Index.idx"; launcher book buttons
    QString archiveDataName;  // Main: "joined.dlx"; launcher book buttons
};

// The layout of the current book that the page window reads: launcher book buttons write it,
// the page window moves unitCode as the learner pages through the book.
struct BookLayout {
    QString unitCode;  // "U" and digits of the current unit
    QString startUnitCode;  // e.g. "UAA"
    QString firstUnit;  // e.g. "01"
    qint16 bookCodeLength = 0;
    qint16 unitPrefixLength = 0;
    qint16 unitDigits = 0;
    qint16 pageDigits = 0;
    // Launcher book buttons, before the page window opens (the page window reads them):
    qint16 unitCount = 0;  // number of the book's last unit
    std::vector<LessonPart> lessonParts;  // tab order; its size is the lesson-part count.
                                          // The page window sets and clears `locked` per unit.
    qint16 lessonLetterLength = 0;
    qint16 recordSeparatorLength = 0;  // learner recordings: separator after the page code
    qint16 recordNumberDigits = 0;  // learner recordings: digits of the recording number
    // Launcher book buttons set both to 1; then the page window moves them.
    qint16 currentLessonPart = 0;  // index of the selected lesson-part tab
    qint16 currentPage = 0;  // zero-based page of the selected lesson part
};

// The size of a new sound link (`SoundLinkWidth`, `SoundLinkHeight`), in pixels.
struct SoundLinkSize {
    qint16 width = 0;
    qint16 height = 0;
};

struct ScreenSize {
    qint16 screenWidthPixels = 0;  // Main (StoreScreenSize)
    qint16 screenHeightPixels = 0;  // Main (StoreScreenSize)
};

struct AppState {
    EditionSetup edition;
    ModeSwitches modes;
    ProgramPaths paths;
    BookLayout book;
    ScreenSize screen;
    QString currentUser;  // Main: "default"; the launcher, with the learner the learner window chose
    // The learner window has been shown this run: launcher book buttons that show it once
    // per run; the launcher when a learner was chosen in it.
    bool userFormShown = false;
    // Written by the sound-link dialog (never below 4), read by the page editor's creation; 0
    // until then.
    SoundLinkSize soundLink;
    // The start page's load: 0 or -1, the row at which picture buttons copy their pictures.
    qint16 buttonPaintOffset = 0;
    // `LastSoundFileName` and `LastSoundEndPosition`: the sound-script editor's sound box's
    // latest text and its end box's latest value (a whole number of ms). Written by the
    // sound-script editor only; kept for the run, so that with `reuseLastSound` the next line
    // edited continues where the previous one ended.
    QString lastSoundFileName;
    qint32 lastSoundEndPosition = 0;
    // `ChosenPack`: the pack (6 to 9) of the Corvelle book last chosen on the all-packs start
    // page, 0 before any; its part menu opens that book's part.
    qint16 chosenPack = 0;
};

// The one program-wide state.
AppState& appState();

}  // namespace core
