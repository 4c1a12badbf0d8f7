#pragma once
#include <QString>
#include <vector>

// The start-page dispatch table: by edition and pack, the skin that dresses the start page,
// the launch action its elements run, and the extras its load adds.
namespace launcher {

// What the load does with the media path button cmdEnglish.
enum class EnglishButton {
    Keep,
    Hide,
    HideOutsideDesign,        // hidden unless in design mode
    HideWhenPackSorbenne200,  // edition 2
    HideWhenPackDresk20,      // edition 7
};

// The workbook picture box PictureVelmora at (44, 17), with or without its picture timer.
enum class WorkbookBox { None, TimerOn, TimerOff };

struct StartPageExtras {
    EnglishButton english = EnglishButton::Keep;
    bool englishBeforeSkin = false;  // the cmdEnglish step comes before the skin
    WorkbookBox workbook = WorkbookBox::None;
    bool flashArea = false;  // the (empty) Flash area at (0, 17), 800 by 583
    // In design mode: the Persian typing test and shaping button shown and the Persian
    // shaping table loaded (edition 22).
    bool persianTypingTest = false;
};

struct StartPageRow {
    qint32 editionId = 0;
    std::vector<qint16> packNumbers;  // empty: any pack; else PackNumber is one of them
    QString skin;                     // the setPicturesToControls member
    QString launchAction;             // the ButtonClick member; empty: none
    bool launchShowsPopup = false;    // the all-packs action's second argument (True)
    StartPageExtras extras;
};

// The first row for the edition and pack; none for an edition outside the table.
const StartPageRow* findStartPageRow(qint32 editionId, qint16 packNumber);

}  // namespace launcher
