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

// Which subtitle file a learner's movie reads from the course text archive, where the
// edition has subtitles of its own (the product-line movie players aside: see
// `olderMoviePlayerProductLine`).
enum class LearnerSubtitles {
    None,
    MovieNameWithD,      // the movie's own subtitle name with its first letter "D"
    MovieNameNoEnglish,  // the movie's own subtitle name; the "English" button hidden outside the game
    FilmObjectName,      // the film object's subtitle name
};

// Where the help movie of `FormHelpMovie` lies.
enum class HelpMovieSource {
    CourseDataAvi,     // "Help" + id + pack text + ".avi" of the course data
    ProgramFolderAvi,  // "Help\HelpMovie\Help" + id + pack text + ".avi" below the program folder
    ProductLineWmv,    // "Help" + id + pack text + ".wmv" in the book's movies, else "Help" + id + ".wmv"
    CallersFile,       // the movie file the caller names
};

// The look of the about window.
enum class AboutLook {
    Plain,      // the background alone
    FlashArea,  // the partner brand's empty 800 x 600 Flash area, no skin (by its pack, never a row's)
    Relvano,    // the product line's
    Mirelund,   // edition 26's team
};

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

    bool pagesReadRightToLeft = false;  // the author's "Info" numbers a line's fill-in boxes right to left

    // --- Tool bar
    // The dictionary opens at the search box's word, which joins its list.
    bool dictionaryButtonSearchesTypedWord = false;
    bool productLineProgressReport = false;  // the progress report is the product line's

    // --- Dictionary
    bool dictionaryWithoutShortMeaning = false;  // the dictionary shows no short meaning of the typed word

    // --- Start page
    bool numberedStartPageHoverPictures = false;  // its buttons take hover and pressed pictures by number
    bool offersTutorialMovie = false;             // its first activation offers the tutorial movie
    bool startPageLogoAndInternet = false;        // the logo animates and the internet window opens once

    // --- Splash and about windows
    bool splashShowsLogo = false;  // the splash shows the maker's logo rather than the Persian picture
    AboutLook aboutLook = AboutLook::Plain;
    bool aboutRightsNotice = false;  // Ctrl and the right button on the about window show the rights notice

    // --- Course archives (the content archive follows `InvertedArchive` of the start routine)
    bool pictureArchivesInverted = false;   // the book's picture archives are stored inverted
    bool wordSoundArchiveInverted = false;  // the word-sound archive ("123.tzh\A") is stored inverted

    // --- The author's object dialogs
    // In design mode Ctrl+Shift and Alt on a sound link open its script dialog on the line's
    // second recording and on no wave; only Shift-less clicks open it elsewhere.
    bool scriptLinkWaveKeys = false;
    bool soundLinkEndPosition = false;     // the sound dialog shows and stores the end position
    bool textBoxDialogInTahoma = false;    // the text-box dialog shows the answer in Tahoma 12
    bool textDialogCharacterSets = false;  // the text dialog's list offers the character sets 0, 2, 128, 255
    bool indexLinkIcons = false;           // link icons 19 to 34 are "Fehrest1" to "Fehrest16"
    bool checkBoxTips = false;             // a check box keeps a tip after its number ("7:a tip")
    bool solidRedSoundBook = false;        // "SoundBook3Red" given to several objects marks them solid

    // --- Sound scripts and speech
    // The sound-script dialog of the French course: no waveform, a tall right-aligned meaning box
    // that takes Enter as a new line, and the "R" button.
    bool frenchSoundScripts = false;
    // A script line may have a colloquial second recording ("...B.wav"): the dialog proposes its
    // name and plays the wave's work copy.
    bool secondLineRecordings = false;
    bool soundScriptOkSkipsDictionary = false;  // "Ok" with "Use Dictionary" opens no dictionary
    bool everyFalseRecognitionCounts = false;  // a false recognition in sentence mode counts as recognised
    bool persianPracticeSentence = false;  // the pronunciation practice shows the line's Persian sentence

    // --- Movies
    // The older movie player is the product line's: it opens in the large rectangle, "Zoom In"
    // ends there, and a learner reads the film object's subtitles without the product line's
    // language button.
    bool olderMoviePlayerProductLine = false;
    bool newerMoviePlayerProductLine = false;  // the same for the newer player (and the movie game)
    bool productLineMovieTitleHidden = false;  // the older player's product-line dress shows no title
    bool frenchMovieTranslation = false;       // the language button calls the translation "French"
    LearnerSubtitles learnerSubtitles = LearnerSubtitles::None;
    bool authorSubtitlesWithD = false;  // the author's own subtitle name has its first letter "D"
    // The newer player's author tools: one Persian box, right to left in Tahoma below the film,
    // for the English and Farsi boxes.
    bool movieScriptPersianBox = false;
    HelpMovieSource helpMovie = HelpMovieSource::CourseDataAvi;
    bool helpMovieMainFormVolumeBar = false;  // the help movie's volume bar takes the page window's pictures

    // --- Learners
    bool registerExitButton = false;  // the learner window's exit button is the register's
    // A new learner gets the progress templates of every book (Intro and Books 1 to 3), not the
    // edition's one file, unless the program runs with limited rights.
    bool progressTemplatesOfEveryBook = false;
    QString contactDetailsExportName{};  // the contact details' proposed export file; empty: none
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
