#pragma once
#include <QPoint>
#include <QString>
#include <optional>
#include <vector>

#include "core/editions/editionstart.h"
#include "core/state/appstate.h"

// What an edition does differently once it runs, as data: the page window's, the tool bar's
// and the start page's edition differences, one column each. The rows sit beside the start
// rows of each edition (editionrows*.cpp); an edition without a row behaves as the defaults
// below. The page window and the launcher read the columns and never ask for an edition id.
namespace core {

// What a click on a word line does (the dictionary aside: see `wordLinesOpenDictionary`).
enum class WordLineClick {
    MeaningAndWordSounds,   // the short meaning in the label, then the sounds of its words
    WordSoundInDesignMode,  // the line's own sound, in design mode only; nothing for the learner
    WordPronunciation,      // the dictionary's recorded pronunciation of the line's English
};

// What a learner's press with another button than the left does on a sound-link or script
// line (its dialog is the author's).
enum class ScriptLineRightPress {
    Nothing,
    LearnerChoice,  // the "Sound Scripts" menu, or the voice comparison for a line without meaning
    CompareVoice,   // the voice comparison window, for every line
};

// The dress of the page window.
enum class PageWindowStyle { Default, ProductLine };

// Where the product-line window places its unit-number box, against its dress.
enum class UnitNumberBoxPlace { Unplaced, BeforeSkin, AfterSkin };

// The gap between the page buttons and whether the tab template goes to the left edge, where
// an edition has its own. The books "P…" and "E…" keep theirs in every edition.
struct PageButtonGap {
    qint16 gap = 0;
    bool moveTabToZero = false;
    bool beforeBookCodeRules = false;  // ahead of the "R2" and "C2" books' own rules too
};

struct EditionBehaviour {
    // --- The pointer on the page
    // A dialogue line without a sound (PicID) takes the learner's click.
    bool soundlessDialogueLinesClickable = false;
    // Outside design mode the other buttons open every object's dialog, not only the learner's own.
    bool otherButtonEditsEveryObject = false;
    ScriptLineRightPress scriptLineRightPress = ScriptLineRightPress::Nothing;
    WordLineClick wordLineClick = WordLineClick::MeaningAndWordSounds;
    // A word line opens the dictionary at its words. Read by the edition whose content the
    // current book is (bookEditionBehaviour): the all-in-one pack's books of edition 19 do it.
    bool wordLinesOpenDictionary = false;

    // --- Hover meanings
    QString hoverLabelFont = QStringLiteral("Arial");  // the family of the label over texts and words
    bool meaningMarkerHidesLabel = false;  // a word whose meaning is the "no meaning" marker shows no label
    // A text shows its meaning only when the dictionary knows its picture's word; else the whole text.
    bool textMeaningOnlyForKnownWords = false;
    bool wordsWithoutApostrophes = false;  // apostrophes are dropped from looked-up words and shown meanings
    bool meaningsKeepLineBreaks = false;   // shown meanings keep their line breaks and spaces

    // --- Page objects
    bool linkFramesShown = false;        // links and sound links show their violet frame to the learner too
    bool designMarksEmptyLinks = false;  // design mode tints links without text, as it tints unmarked ones
    // Design mode marks dialogue lines whose words have recorded pronunciations.
    bool pronunciationMarkers = false;
    bool checkBoxesRedOnYellow = false;  // check boxes draw a red tick on yellow, whatever their colours
    bool roundCheckBoxes = false;        // check boxes of the circle kind are drawn round
    // Frames, dialogue-line marks, hover outlines and redraws turn by the object's PointX degrees.
    bool objectsTurnByPointX = false;
    // A spoken line's mark is merged (blue) into the page, not filtered (green).
    bool dialogueMarksMerge = false;
    bool moviesInDBookFolders = false;  // movie paths take the "\D" book folders for "\I"

    // --- Answers and messages
    bool persianTypingInAnswerBox = false;  // the answer box types Persian, right to left
    bool persianMessageText = false;        // the message-text popup shows B Zar 16, right to left

    // --- Navigation
    std::optional<PageButtonGap> pageButtonGap{};
    bool startTabByCaption = false;         // the start tab is known by its caption as well as its name
    bool unitPageZeroesUnitNumber = false;  // on a unit page the unit-number box shows "0"

    // --- Page audio
    bool pageAudioPlaysAcrossPages = false;  // the page's audio goes on playing when another page shows
    // The MCI line highlight takes the old lines' marks off as new ones light up.
    bool mciHighlightErasesParts = false;
    bool recordsListenedTime = false;  // a stopped or ended page sound adds its listened time to the progress
    // An MCI sound object with a start and end plays that range only.
    bool soundObjectsPlayStoredRange = false;
    bool shiftPlaysSecondSound = false;  // Shift and a dialogue line plays the line's second sound
    // MCI line ranges of compressed sounds are scaled to the device's length.
    bool correctsCompressedLineTimes = false;
    QString bookWithExactLineTimes{};     // the one book whose line ranges are never scaled
    bool mciLinesPlayWordSounds = false;  // an MCI script line plays its word's sound from the archive

    // --- The page window's look
    PageWindowStyle pageWindowStyle = PageWindowStyle::Default;
    bool dressesSkinOnce = false;  // dressed at the window's first load only, not at every book
    UnitNumberBoxPlace unitNumberBox = UnitNumberBoxPlace::Unplaced;
    bool helpToggleOnLoad = false;             // the load sets the hover-help toggle from "ShowHelp"
    bool hidesSendInfoAndProgress = false;     // the send-info and progress-report buttons are hidden
    QPoint checkAnswersShift{};                // the check-answers box moves this far from CheckAnswerPos
    std::optional<int> picture1Top{};          // Picture1 moves to this top
    std::optional<int> tabCaptionOffsetY{};    // the tab template's caption offset
    qint16 tabFontSize = 0;                    // the tab template's font size; 0 keeps the design's
    bool partnerLogoShown = false;             // the partner publisher's logo shows
    bool whiteLogoStrip = false;               // the logo is a white strip of 20 by 200 at (10, 200)
    bool hoverHelpWithoutEffectTimer = false;  // hover help on leaves the button-effect timer off
    bool pinkHelpSwitchCaption = false;        // the hover-help switch's caption is the pink one
    bool dreskHelpSwitch = false;  // the hover-help switch takes its own pictures and place, without caption
    bool secondLevelTabTemplate = false;          // the tab template takes the second level's group pictures
    std::optional<int> pageNumberTemplateLeft{};  // the page-number template moves to this left
    bool keepsDictionaryButton = false;  // the dictionary button shows even where the product hides it
    QString translateHelpPicture = QStringLiteral("HelpTranslate");  // the hover help of the translate button
    bool browserCoversVScroll = false;     // the web pages cover the page and its vertical scroll bar
    bool hidesUnusedHScroll = false;       // a page with nothing to scroll across hides its horizontal bar
    bool pageWindowVoiceCommands = false;  // the page window's controls answer voice commands

    // --- Tool bar
    // The dictionary opens at the search box's word, which joins its list.
    bool dictionaryButtonSearchesTypedWord = false;
    bool productLineProgressReport = false;  // the progress report is the product line's

    // --- Start page
    bool numberedStartPageHoverPictures = false;  // its buttons take hover and pressed pictures by number
    bool offersTutorialMovie = false;             // its first activation offers the tutorial movie
    bool startPageLogoAndInternet = false;        // the logo animates and the internet window opens once
};

// A variant of an edition's behaviour for one value of one of its pack codes.
struct PackBehaviour {
    PackCode code = PackCode::None;
    qint16 value = 0;
    EditionBehaviour behaviour{};
};

struct EditionBehaviourRow {
    qint32 editionId = 0;
    EditionBehaviour behaviour{};
    std::vector<PackBehaviour> packs{};  // the first whose pack code has its value wins
};

// The behaviour of the edition and pack that `edition` names; the defaults for an edition
// without a row.
const EditionBehaviour& editionBehaviour(const EditionSetup& edition);
// The behaviour of the edition being run (AppState's edition set-up).
const EditionBehaviour& currentEditionBehaviour();
// The behaviour of the edition whose content the current book is (getBookEditionId), for the
// columns that follow the book; the current edition's where the pack names no such edition.
const EditionBehaviour& bookEditionBehaviour();

}  // namespace core
