#pragma once
#include <QHash>
#include <QString>

namespace platform {

// Font files the program adds for its own windows while it runs (TrueType, and the Windows
// bitmap fonts in .fon files, which FreeType reads). Nothing is installed for other programs.
class ProgramFonts {
public:
    // The number of font families the file added; 0 when it is missing or not a font.
    int addFontFile(const QString& nativePath);
    // Removes what addFontFile added from that file; false when nothing was added from it.
    bool removeFontFile(const QString& nativePath);
    // Removes every font added through this object.
    void removeAll();

private:
    QHash<QString, int> added_;  // file path → application font id
};

}  // namespace platform
