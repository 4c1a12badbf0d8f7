#pragma once

namespace platform {
class ProgramFonts;
}

// The program's Persian font.
namespace core {

// Adds "LnKoodak.TTF" from the Windows folder (or, missing there, its "Fonts" folder) for this
// run, with the arrow pointer showing; the number of fonts added. The Windows program also
// registered the font in Win.ini for every program; nothing is written for other programs here.
int installPersianFont(platform::ProgramFonts& fonts);

}  // namespace core
