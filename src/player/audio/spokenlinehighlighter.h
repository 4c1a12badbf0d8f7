#pragma once
#include <QString>
#include <vector>

#include "coursedata/pageobjects/pageobjectfiles.h"

// The spoken-line highlight: which dialogue lines of the playing sound are lit as the audio
// position moves. A plain class fed with positions; the page audio carries out its steps on
// the page surface.
namespace player {

// How old marks come off the page surface when other lines light up.
enum class HighlightErase {
    None,   // they stay until the surface is repainted (MCI page audio, most editions)
    Parts,  // the old lines' rectangles are copied back from the back buffer (MCI, some editions)
    Whole,  // the whole surface is copied back (media player)
};

// What one position step asks of the page surface, in this order: erase, then mark.
struct HighlightStep {
    bool repaintSurface = false;  // copy the whole back buffer onto the surface
    std::vector<int> erase;       // copy back these lines' rectangles
    std::vector<int> lit;         // mark these lines (indexes into the page objects, page order)
};

class SpokenLineHighlighter {
public:
    // `HighlightedLines`: the lines shown lit since the list last changed (page order).
    const std::vector<int>& highlightedLines() const { return highlighted_; }
    // Emptied: when a design-mode play starts and when the page window loads.
    void clear() { highlighted_.clear(); }

    // The lines spoken at `positionMs` of `sound` (letters compared without regard to case):
    // the dialogue lines whose trimmed PicID is the sound and whose start < position < end;
    // with `secondSounds`, also the lines whose PicID differs, whose trimmed FontName (their
    // second sound) is the sound and whose second range holds the position. Both bounds are
    // strict. Invisible lines are left to the marking, which skips them.
    static std::vector<int> currentLines(const coursedata::PageObjectList& objects, const QString& sound,
                                         qint64 positionMs, bool secondSounds);

    // `FormMain.CheckHighLighted`: the index is one of the list's members.
    static bool checkHighLighted(const std::vector<int>& list, int index);

    // One position step. The list is replaced only when none of the current lines is lit
    // already, so overlapping lines all stay lit. Old marks are erased only when the lit lines
    // change: a position between lines erases them once (and empties the list), not on every
    // step. Every current line is marked again on every step.
    HighlightStep follow(const coursedata::PageObjectList& objects, const QString& sound, qint64 positionMs,
                         bool secondSounds, HighlightErase erase);

private:
    std::vector<int> highlighted_;
};

}  // namespace player
