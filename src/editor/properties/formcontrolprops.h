#pragma once
#include <QWidget>
#include <functional>

#include "editor/properties/objectgridmodel.h"

class QTableView;

namespace contracts {
struct PageEditorHost;
}

namespace editor {

// `FormControlProps` ("Control Properties"): the page's objects in a read-only grid, kept on
// top beside the page. A row's object can be marked on the page, and opened with the right
// button as a right click on the page would open it.
// The grid's headings and rows are ObjectGridModel's; the window marks and opens.
class FormControlProps : public QWidget {
    Q_OBJECT
public:
    // `openObject`(index): the object's dialog, as a right click on it opens it.
    FormControlProps(const contracts::PageEditorHost& host, std::function<void(int index)> openObject,
                     QWidget* parent = nullptr);

    // "Props": the grid filled anew with the page's objects as they are now; shown without
    // taking the focus.
    void fillGrid();
    // The object of grid row `row` framed in red on the visible page surface, less the scroll
    // values; the next repaint of the page takes the frame away. Rows without an object mark
    // nothing.
    void markRow(int row);
    // A mouse press on grid row `row`: marked, and with the right button opened.
    void pressRow(int row, bool rightButton);

    const ObjectGridModel& model() const { return model_; }
    QTableView* msFlexGrid1 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const contracts::PageEditorHost& host_;
    Qt::MouseButton pressedButton_ = Qt::NoButton;
    std::function<void(int)> openObject_;
    ObjectGridModel model_;
};

}  // namespace editor
