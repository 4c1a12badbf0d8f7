#pragma once
#include <vector>

#include "startpages/launchaction.h"
#include "startpages/startpageskin.h"

// The edition families' start pages. Each family has a folder of its own that holds both its
// start-page skins and its launch actions; families.cpp looks a skin or an action up among
// them. A new family adds its folder and its tables to the lists there.
namespace startpages {

// Edition 1 and the multi-pack edition 10 (its plain and its product-line packs).
namespace corvelle {
const std::vector<StartPageSkin>& skins();
const std::vector<StartPageSkin>& productLineSkins();
const std::vector<LaunchAction>& launchActions();
// The partner packs 4 and 10 and the all-packs page (pack 11) with its menus.
const std::vector<StartPageSkin>& partnerSkins();
const std::vector<LaunchAction>& partnerActions();
const std::vector<LaunchAction>& allPacksActions();
// Edition 10's lesson-part table D.
const LessonPartTable& tableD();
// Edition 1's lesson-part table T1, which editions 14 and 15 write too.
const LessonPartTable& tableT1();
}  // namespace corvelle

// Edition 11.
namespace gorsewyn {
const std::vector<StartPageSkin>& skins();
}

// Edition 13.
namespace duvessa {
const std::vector<StartPageSkin>& skins();
}

// The older single-course editions 2 to 9: their launch actions.
namespace earlier {
const std::vector<LaunchAction>& launchActions();
// Edition 2's action, with its two pack flows.
LaunchAction sorbenne();
// The start pages of editions 2 (its unit page and its book page), 3 and 7.
const std::vector<StartPageSkin>& skins();
}  // namespace earlier

// The loop-style start pages of editions 4, 6, 8, 9, 16 and 18.
namespace loopstyle {
const std::vector<StartPageSkin>& skins();
}

// The launch actions of the single-course editions 11 to 21.
namespace olderstyle {
const std::vector<LaunchAction>& launchActions();
// The start pages of editions 12, 14, 17 and 19 (books in a left column).
const std::vector<StartPageSkin>& columnSkins();
// Edition 11's lesson-part table, which the partner packs write too.
const LessonPartTable& tableGorsewyn();
// The start pages of editions 15 and 21, whose pack codes choose the books shown.
const std::vector<StartPageSkin>& packRuledSkins();
}  // namespace olderstyle

// The start pages of editions 5 and 20, every element in a block of its own.
namespace blockstyle {
const std::vector<StartPageSkin>& skins();
}

// The partner brand's header-only start pages: pack 5 of editions 5, 10 and 19.
namespace partnerbrand {
const std::vector<StartPageSkin>& skins();
}

// Editions 22 to 27, 29 and 30 in the newer style, and edition 28's fixed elements.
namespace newerstyle {
const std::vector<StartPageSkin>& skins();
const std::vector<LaunchAction>& launchActions();
}  // namespace newerstyle

}  // namespace startpages
