/*
 * Moves an index along a list of page codes.
 */
#include "player/navigation/pagehistory.h"

namespace player {

void PageHistory::record(const QString& pageCode) {
    ++position_;
    // With entries A, B and the index back on A, recording C leaves A, C. After restart the whole
    // list goes.
    if (position_ < entries_.size())
        entries_.resize(position_);
    entries_.append(pageCode);
}

std::optional<QString> PageHistory::back() {
    if (!canGoBack())
        return std::nullopt;
    --position_;
    return entries_.at(position_);
}

std::optional<QString> PageHistory::forward() {
    if (!canGoForward())
        return std::nullopt;
    ++position_;
    return entries_.at(position_);
}

}  // namespace player
