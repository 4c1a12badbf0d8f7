#pragma once
#include "startpages/launchaction.h"

// The launch tables the launcher runs. They sit with each edition family's start-page skins
// in startpages (the lower library), so that one folder holds all of a family's start page;
// the launcher names them as its own.
namespace launcher {

using startpages::ArchivePair;
using startpages::BookElement;
using startpages::BookValue;
using startpages::CaptionOverride;
using startpages::DiscCheck;
using startpages::FieldWidths;
using startpages::findLaunchAction;
using startpages::FixedCommand;
using startpages::FixedElement;
using startpages::LaunchAction;
using startpages::layoutA;
using startpages::layoutB;
using startpages::layoutBWithHelpPicture;
using startpages::LessonPartRow;
using startpages::LessonPartTable;
using startpages::newerOrder;
using startpages::olderOrder;
using startpages::PackBookCode;
using startpages::PackFlow;
using startpages::ProgressFile;
using startpages::StepOrder;

}  // namespace launcher
