#pragma once
#include <QString>
#include <functional>

// The program's Persian font as a system font.
namespace core {

// Adds "LnKoodak.TTF" from the Windows folder through `loadProgramFont` (the start-up's font
// loader, which also looks in that folder's "Fonts" folder) with the arrow pointer showing.
// (The Windows program preferred its system folder, which does not exist here.) Nothing is
// written for other programs. The loader's count of fonts added.
int installPersianFont(const std::function<int(const QString& fontPath)>& loadProgramFont);

}  // namespace core
