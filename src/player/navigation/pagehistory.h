#pragma once
#include <QString>
#include <QStringList>
#include <optional>

namespace player {

// The page history of the page window, as a browser keeps one: every page shown with
// Add2Stack True is recorded after the current entry, dropping the entries ahead of it; back
// and forward move along it without changing it. It has no size limit: an entry is one short
// page code, so even a day of page turning keeps well under a megabyte, and back always
// reaches the first page of the visit.
class PageHistory {
public:
    // Records a page after the current entry (`PageHistoryPos` + 1), dropping every entry
    // beyond it.
    void record(const QString& pageCode);

    // `FormMain.CmdPrev_Click` / `CmdNext_Click`: the entry one step back or forward, which
    // becomes the current one; nothing at either end.
    std::optional<QString> back();
    std::optional<QString> forward();

    bool canGoBack() const { return position_ > 0; }
    bool canGoForward() const { return position_ < lastIndex(); }

    // The window's load starts the history anew: the position goes to -1; the entries stay
    // until the next recorded page replaces them.
    void restart() { position_ = -1; }

    // `PageHistoryPos`: index of the current entry, -1 before the first.
    int position() const { return position_; }
    int lastIndex() const { return static_cast<int>(entries_.size()) - 1; }
    const QStringList& entries() const { return entries_; }

private:
    QStringList entries_;
    int position_ = -1;
};

}  // namespace player
