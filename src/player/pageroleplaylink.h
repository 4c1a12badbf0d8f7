#pragma once
#include "contracts/roleplaypage.h"

namespace player {

class PageRolePlay;
class PageWindowOpener;

// The role-play windows' way to the page window's role play (its dialogue lines and its walk):
// the page audio's PageRolePlay of the page window open now.
class PageRolePlayLink : public contracts::RolePlayPage {
public:
    explicit PageRolePlayLink(PageWindowOpener& pageWindow) : pageWindow_(pageWindow) {}

    // Itself while a page window with role play is open; nullptr otherwise.
    contracts::RolePlayPage* current() { return rolePlay() != nullptr ? this : nullptr; }

    int getMaxRolePlay(const QString& sound) const override;
    qint32 getNextRoleStartTime(int roleNumber, const QString& sound) const override;
    void hideAudioBar() override;
    void beginRolePlay(const QString& sound, int selectedRole, int mode) override;
    void clearRolePlayState() override;

private:
    PageRolePlay* rolePlay() const;

    PageWindowOpener& pageWindow_;
};

}  // namespace player
