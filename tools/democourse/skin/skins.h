#pragma once
#include "democourse/skin/faces.h"

// The pictures of the demo edition's resource library, window by window, under the names
// the windows load them by; and those of the hover-help library "Help.dll".
namespace democourse::skin {

SkinPictures startPagePictures();    // FormSelectBook, the product-line pack page
SkinPictures allPacksStartPagePictures();  // FormSelectBook, the all-packs page of pack 11
SkinPictures newerStartPagePictures();     // FormSelectBook, edition 22's newer-style page
SkinPictures pageWindowPictures();   // FormMain, the product-line style, large layout
SkinPictures messageBoxPictures();   // FormMessage, the product-line look
SkinPictures learnerWindowPictures();  // FormUser (the product-line style) and FormUserAdd
// FormProgressCheck and FormProgressCheck2
SkinPictures progressWindowPictures();
SkinPictures pageObjectPictures();   // the demo pages' object icons and the answer marks
// FormText, FormTextBox, FormCheckBox, FormMemo, FormBoxNew, FormShapeTip and FormCheck
SkinPictures objectDialogPictures();
SkinPictures moviePlayerPictures();  // FormPlayMovieWMP, the product-line style
SkinPictures dictionaryPictures();   // FormVelmoraDic (the product-line style) and FormDic
SkinPictures launcherWindowPictures();  // FormAbout (the product-line skin) and FormProducts
SkinPictures sentenceWindowPictures();  // SpokenSentenceWindow
SkinPictures pronunciationWindowPictures();  // PronunciationPracticeWindow
// FormRec, and the microphone icons of the Record objects
SkinPictures recorderWindowPictures();
// FormRolePlayStart, RolePlayTestWindow and FormMovieGame
SkinPictures rolePlayPictures();
// The voice-command agent's face (AgentWindow)
SkinPictures voiceCommandPictures();
SkinPictures helpViewerPictures();      // FormHelp and its picture, the bar of FormHelpMovie
SkinPictures helpLibraryPictures();  // "Help.dll": the hover-help switch and its cards

}  // namespace democourse::skin
