#pragma once
#include <QImage>
#include <QWidget>

#include "skins/tabstrip/tabstripstate.h"

namespace skins {

// A row of property-sheet tabs drawn in line art, with the frame of the page area below
// them. The host shows one frame of controls per tab in its tabClick handler.
//
// Everything is drawn onto the strip picture (the original's Picture1), which covers the
// whole control.
class TabButton : public QWidget {
    Q_OBJECT
public:
    explicit TabButton(QWidget* parent = nullptr);

    quint8 tabTotal() const { return state_.tabTotal(); }
    void setTabTotal(quint8 total);
    quint8 tabCurrent() const { return state_.tabCurrent(); }
    void setTabCurrent(quint8 current);

    // Selects the tab under column x and redraws the strip; y is not used. Returns the tab
    // (0 right of the last tab).
    quint8 tabPrint(int x, int y);
    // No redraw; a tab number past TabTotal is refused (false).
    bool setCaption(quint8 tabNumber, const QString& caption);
    bool setDisable(quint8 tabNumber);
    void printExtraLines();
    QString caption(int index) const { return state_.caption(index); }
    const TabStripState& state() const { return state_; }

    void refresh();

    // What the strip shows.
    const QImage& picture1() const { return picture1_; }

signals:
    void tabClick(quint8 tabNumber);
    void paint();
    void resized();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void showPicture1();

    TabStripState state_;
    QImage picture1_;
    bool repaintPending_ = true;
    bool inPaint_ = false;
};

}  // namespace skins
