/*
 * Lists the page's objects in a table and passes a chosen row back to the page. A press reaches
 * eventFilter() first, which stores the button; the view's pressed signal then names the row, and
 * pressRow() marks the object and, for the right button, calls openObject_. Row 0 is the heading,
 * so row n stands for object n - 1.
 */
#include "editor/properties/formcontrolprops.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QTableView>
#include <QVBoxLayout>

#include "contracts/pageeditorhost.h"
#include "coursedata/pageobjects/pagedocument.h"
#include "editor/dialogs/plaindialog.h"

namespace editor {
namespace {

constexpr int MarkPenWidth = 5;
// Columns of the model's cells; markRow() reads the object's edges from them.
constexpr int LeftColumn = 3, TopColumn = 4, RightColumn = 5, BottomColumn = 6;

}  // namespace

FormControlProps::FormControlProps(const contracts::PageEditorHost& host, std::function<void(int)> openObject,
                                   QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), host_(host), openObject_(std::move(openObject)) {
    setObjectName(QStringLiteral("FormControlProps"));
    setWindowTitle(QStringLiteral("Control Properties"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    resize(640, 400);
    msFlexGrid1 = new QTableView(this);
    msFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    // The view does not take ownership of the model, which is a member of this window.
    msFlexGrid1->setModel(&model_);
    msFlexGrid1->horizontalHeader()->hide();
    msFlexGrid1->verticalHeader()->hide();
    msFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msFlexGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    msFlexGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(msFlexGrid1);
    connect(msFlexGrid1, &QTableView::doubleClicked, this,
            [this](const QModelIndex& i) { markRow(i.row()); });
    // The view says which row a press hit; its button comes from the press itself.
    msFlexGrid1->viewport()->installEventFilter(this);
    connect(msFlexGrid1, &QTableView::pressed, this,
            [this](const QModelIndex& i) { pressRow(i.row(), pressedButton_ == Qt::RightButton); });
}

bool FormControlProps::eventFilter(QObject* watched, QEvent* event) {
    if (watched == msFlexGrid1->viewport() && event->type() == QEvent::MouseButtonPress)
        pressedButton_ = static_cast<QMouseEvent*>(event)->button();
    // The event is passed on, so the view still handles the press and sends its signal.
    return QWidget::eventFilter(watched, event);
}

void FormControlProps::fillGrid() {
    model_.setObjects(host_.page.document().objects());
    // Showing a window that is already open does not bring it forward, so raise() does that.
    show();
    raise();
}

void FormControlProps::markRow(int row) {
    // The model's own object count bounds the row, so the heading and rows past the end are
    // dropped.
    if (row < 1 || row > static_cast<int>(model_.objects().size()))
        return;
    const int h = host_.view.hScroll().value;
    const int v = host_.view.vScroll().value;
    const auto number = [this, row](int column) { return wholeNumber(model_.cell(row, column)); };
    // Page positions less the scroll values: an edge at 300 with the page scrolled by 120 is drawn
    // at 180.
    const QRect frame(QPoint(number(LeftColumn) - h, number(TopColumn) - v),
                      QPoint(number(RightColumn) - h, number(BottomColumn) - v));
    host_.view.markSurface([&frame](QImage& surface) {
        QPainter painter(&surface);
        painter.setPen(QPen(QColor(255, 0, 0), MarkPenWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(frame);
    });
}

void FormControlProps::pressRow(int row, bool rightButton) {
    markRow(row);
    // The row's own object, by its index: a press at its corner could open an earlier object
    // lying there.
    if (rightButton && row >= 1 && row <= static_cast<int>(model_.objects().size()) && openObject_)
        openObject_(row - 1);
}

}  // namespace editor
