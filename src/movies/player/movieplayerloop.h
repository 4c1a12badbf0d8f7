#pragma once
#include <QImage>

namespace movies {

class MovieCaptions;
class MoviePlayback;
class MoviePlayerLayout;
class MoviePlayerWindow;
class SubtitleLoop;
struct MovieRolePlayHooks;
struct SubtitleTick;

// The movie player's loop (`TimerMovie_Timer`): each tick hands the player's position to the
// plain SubtitleLoop, pauses the film at the newer player's stop point, hands role play its
// lines and the film's end (MovieRolePlayHooks), and shows what the tick found: the slider, the
// time, the author's line, the caption and the band frame. A tick never starts while another
// runs, so a modal window opened from inside one (role play's sentence window) holds the loop
// until it closes.
class MoviePlayerLoop {
public:
    MoviePlayerLoop(MoviePlayerWindow& window, SubtitleLoop& lines, MoviePlayback& playback,
                    MovieCaptions& captions, MoviePlayerLayout& layout, const MovieRolePlayHooks& hooks);

    void tick();
    // The band frame the window paints over its picture; none before the first.
    const QImage& bandFrame() const { return bandFrame_; }

private:
    void pauseAtStopPoint();
    void show(const SubtitleTick& tick);

    MoviePlayerWindow& window_;
    SubtitleLoop& lines_;
    MoviePlayback& playback_;
    MovieCaptions& captions_;
    MoviePlayerLayout& layout_;
    const MovieRolePlayHooks& hooks_;
    QImage bandFrame_;
    bool inTick_ = false;
};

}  // namespace movies
