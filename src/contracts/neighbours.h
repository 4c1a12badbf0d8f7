#pragma once
#include "contracts/dictionary.h"
#include "contracts/folderchooser.h"
#include "contracts/launcherwindows.h"
#include "contracts/learnerwindow.h"
#include "contracts/mediaviewers.h"
#include "contracts/movieplayer.h"
#include "contracts/pageeditor.h"
#include "contracts/pagewindow.h"
#include "contracts/pronunciationwindow.h"
#include "contracts/recorder.h"
#include "contracts/roleplaystarter.h"
#include "contracts/sentencewindow.h"
#include "contracts/startpage.h"
#include "contracts/voicecommandhub.h"

namespace contracts {

// Every window and service one subsystem reaches in another, as the program's setup wires
// them. The start page and the page window are each built with one of these.
struct Neighbours {
    StartPage& startPage;
    PageWindow& pageWindow;
    LauncherWindows& launcherWindows;
    LearnerWindow& learners;
    Dictionary& dictionary;
    WordSounds& wordSounds;
    MoviePlayer& movies;
    MediaViewers& mediaViewers;
    RolePlayStarter& rolePlay;
    SentenceWindow& sentenceWindow;
    PronunciationWindow& pronunciationWindow;
    Recorder& recorder;
    FolderChooser& folderChooser;
    VoiceCommandHub& voiceCommands;
    PageEditor& editor;
};

}  // namespace contracts
