#pragma once
#include <QString>

namespace contracts {

// What the role-play windows use of the page window: its dialogue lines of a sound and its
// walk through them. The program implements it over the page window's role play; the page's
// part of the running role play (its sound file, its number of lines, the line playing, whether
// it runs) stays there.
class RolePlayPage {
public:
    virtual ~RolePlayPage() = default;
    // The highest line number of the sound's dialogue lines (0 without any).
    virtual int getMaxRolePlay(const QString& sound) const = 0;
    // The start in ms of the sound's line numbered `roleNumber` (0 when there is none).
    virtual qint32 getNextRoleStartTime(int roleNumber, const QString& sound) const = 0;
    // Hides the page audio's buttons and bar before a walk.
    virtual void hideAudioBar() = 0;
    // The walk from line 1: the characters' walk for `selectedRole` (1 = first name), the
    // single-voice walk for -1; `mode` Play or Record. Returns when the walk is over.
    virtual void beginRolePlay(const QString& sound, int selectedRole, int mode) = 0;
    // Exit of the start window and the test's stop: the selected role -1, the line playing 0,
    // the role play not running, its sound file empty, its number of lines 0.
    virtual void clearRolePlayState() = 0;
};

}  // namespace contracts
