#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>

namespace skins {

// The tabs of a TabButton: count, selection and per-tab caption and disabled flag. Both
// lists run 0 … TabTotal; index 0 stays unused.
class TabStripState {
public:
    // Every tab cell is this wide and the tab row this high.
    static constexpr int CellWidth = 63;
    static constexpr int RowHeight = 31;

    quint8 tabTotal() const { return tabTotal_; }
    // Resizes both lists to 0 … total, keeping their contents.
    void setTabTotal(quint8 total);

    quint8 tabCurrent() const { return tabCurrent_; }
    void setTabCurrent(quint8 current) { tabCurrent_ = current; }

    // Stores a caption; a number past the list first sizes it to TabTotal. A number past
    // TabTotal is refused (false).
    bool setCaption(int tabNumber, const QString& caption);
    // Marks a tab disabled; a number outside the list is refused (false).
    bool setDisable(int tabNumber);
    // The stored caption; empty for a number outside the list.
    QString caption(int index) const;
    // Last index of the caption list; -1 before the list is sized.
    int lastCaptionIndex() const { return int(captions_.size()) - 1; }
    // The tab's disabled flag; empty when the list does not reach it (not sized yet).
    std::optional<bool> disabledFlag(int tabNumber) const;
    bool isDisabled(int tabNumber) const { return disabledFlag(tabNumber).value_or(false); }

    // The tab whose cell holds column x, or 0 right of the last tab.
    int hitTest(int x) const;

private:
    quint8 tabTotal_ = 0;
    quint8 tabCurrent_ = 0;
    QStringList captions_;
    QList<bool> disabled_;
};

}  // namespace skins
