/*
 * Registers font files with Qt's application font database and keeps each returned id under its
 * path, since removal there goes by id.
 */
#include "platform/fonts/programfonts.h"

#include <QFileInfo>
#include <QFontDatabase>

namespace platform {

int ProgramFonts::addFontFile(const QString& nativePath) {
    if (nativePath.isEmpty() || !QFileInfo(nativePath).isFile())
        return 0;
    const int id = QFontDatabase::addApplicationFont(nativePath);
    if (id < 0)
        return 0;
    added_.insert(nativePath, id);
    return static_cast<int>(QFontDatabase::applicationFontFamilies(id).size());
}

bool ProgramFonts::removeFontFile(const QString& nativePath) {
    // Matches the path text exactly as it was given to addFontFile.
    const auto found = added_.find(nativePath);
    if (found == added_.end())
        return false;
    const bool removed = QFontDatabase::removeApplicationFont(*found);
    // The entry goes even when Qt reports failure, so a repeated call returns false.
    added_.erase(found);
    return removed;
}

void ProgramFonts::removeAll() {
    for (const int id : std::as_const(added_))
        QFontDatabase::removeApplicationFont(id);
    added_.clear();
}

}  // namespace platform
