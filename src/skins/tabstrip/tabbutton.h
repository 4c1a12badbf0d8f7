#pragma once
#include <QImage>
#include <QWidget>

#include "skins/tabstrip/tabstripstate.h"

namespace skins {

// A row of property-sheet tabs drawn in line art, with the frame of the page area below
// them. The host shows one frame of controls per tab in its tabClick handler.
//
// Everything is drawn onto the strip picture (the original's Picture1), which covers the
// whole control; the control's own surface only carries the forwarded properties.
class TabButton : public QWidget {
    Q_OBJECT
public:
    explicit TabButton(QWidget* parent = nullptr);

    quint8 tabTotal() const { return state_.tabTotal(); }
    void setTabTotal(quint8 total);
    quint8 tabCurrent() const { return state_.tabCurrent(); }
    void setTabCurrent(quint8 current);
    // Stored only: cells are always 63 pixels wide.
    qint16 tabWidth() const { return state_.tabWidth(); }
    void setTabWidth(qint16 width);

    // Selects the tab under column x and redraws the strip; y is not used. Returns the tab
    // (0 right of the last tab).
    quint8 tabPrint(int x, int y);
    // No redraw; a tab number past TabTotal is refused (false).
    bool setCaption(quint8 tabNumber, const QString& caption);
    bool setDisable(quint8 tabNumber);
    void printExtraLines();
    QString caption(int index) const { return state_.caption(index); }
    const TabStripState& state() const { return state_; }

    // Forwarded to the control surface. Enabled and Font are the widget's own. Colours are
    // stored as the controls store them (0x00BBGGRR or a system colour, see olecolor.h).
    quint32 backColor() const { return backColor_; }
    void setBackColor(quint32 colour);
    quint32 foreColor() const { return foreColor_; }
    void setForeColor(quint32 colour);
    int backStyle() const { return backStyle_; }
    void setBackStyle(int style);
    bool fontBold() const { return font().bold(); }
    void setFontBold(bool on);
    bool fontItalic() const { return font().italic(); }
    void setFontItalic(bool on);
    double fontSize() const { return font().pointSizeF(); }
    void setFontSize(double points);
    QString fontName() const { return font().family(); }
    void setFontName(const QString& name);
    int textWidth(const QString& text) const;
    int textHeight(const QString& text) const;
    void refresh();

    // What the strip shows.
    const QImage& picture1() const { return picture1_; }

signals:
    void tabClick(quint8 tabNumber);
    void paint();
    void resized();
    // Every property assignment, under the property's bag key.
    void propertyChanged(const QString& key);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void changeFont(const QFont& font, const QString& key);
    void markChanged(const QString& key) { emit propertyChanged(key); }
    void showPicture1();

    TabStripState state_;
    QImage picture1_;
    quint32 picture1Back_;
    bool repaintPending_ = true;
    bool inPaint_ = false;

    quint32 backColor_;
    quint32 foreColor_;
    int backStyle_ = 1;
};

}  // namespace skins
