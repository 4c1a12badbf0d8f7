/*
 * Lays out the developer window and connects its controls to DeveloperPrograms, which does the
 * storing and starting. The constructor builds the controls in their designed state; formLoad then
 * shows the stored values and must not trigger the handlers that store them. The list index ties a
 * program's boxes, button and pack group together, and closing the window calls the host's end
 * routine.
 */
#include "launcher/developer/formselectprogram.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace launcher {

namespace {

constexpr int LeftColumnRows = 11;  // buttons 0 to 10 on the left, 11 to 20 on the right
constexpr QSize WindowSize(750, 508);
// The pack buttons stand in rows of six, so that edition 10's eleven take two rows.
constexpr int PackButtonsPerRow = 6;
constexpr QSize PackButtonSize(24, 20);
// Twenty-two boxes stand one above the other in the window's height, whatever the style's
// own box height would be.
constexpr int BoxHeight = 22;

}  // namespace

// The services are moved into programs_, which the click handlers use for as long as the window
// lives.
FormSelectProgram::FormSelectProgram(DeveloperPrograms::Services services, std::function<void()> endProgram,
                                     QWidget* parent)
    : QWidget(parent), programs_(std::move(services)), endProgram_(std::move(endProgram)) {
    setWindowTitle(QStringLiteral("FormSelectProgram"));
    auto* grid = new QGridLayout(this);
    // Eleven rows of two boxes each fill the window's height: the rows stand close.
    grid->setContentsMargins(8, 4, 8, 4);
    grid->setVerticalSpacing(0);
    grid->setHorizontalSpacing(6);

    for (int i = 0; i < ProgramCount; ++i) {
        const size_t at = static_cast<size_t>(i);
        auto* boxes = new QVBoxLayout;
        boxes->setSpacing(0);
        design_[at] = new QCheckBox(QStringLiteral("Design"), this);
        compile_[at] = new QCheckBox(QStringLiteral("Compile 4 CD"), this);
        design_[at]->setFixedHeight(BoxHeight);
        compile_[at]->setFixedHeight(BoxHeight);
        boxes->addWidget(design_[at]);
        boxes->addWidget(compile_[at]);
        buttons_[at] = new QPushButton(QString::fromLatin1(ProgramCaptions[at]), this);
        const int row = i % LeftColumnRows;
        // Each half of the grid has three columns: boxes, program button, pack group. Program 13
        // lands in row 2, with its boxes in column 3 and its button in column 4.
        const int column = i < LeftColumnRows ? 0 : 3;
        grid->addLayout(boxes, row, column);
        grid->addWidget(buttons_[at], row, column + 1);
        // `toggled` also fires when code changes the tick, so any later setChecked on a box writes
        // its setting unless signals are blocked.
        connect(design_[at], &QCheckBox::toggled, this, [this, i](bool on) { programs_.checkDesignClick(i, on); });
        connect(compile_[at], &QCheckBox::toggled, this,
                [this, i](bool on) { programs_.checkCompileClick(i, on); });
        connect(buttons_[at], &QPushButton::clicked, this, [this, i] { programs_.selectProgram(i); });
    }

    for (const PackGroupRow& row : PackGroupRows) {
        auto* frame = new QFrame(this);
        frame->setObjectName(QString::fromLatin1(row.name));
        auto* buttons = new QGridLayout(frame);
        buttons->setContentsMargins(0, 0, 0, 0);
        buttons->setSpacing(1);
        auto* group = new QButtonGroup(frame);
        group->setExclusive(true);
        for (int b = 0; b < row.buttons; ++b) {
            // Graphical option buttons: they look like toggle buttons.
            auto* button = new QToolButton(frame);
            button->setText(QString::number(b + 1));
            button->setCheckable(true);
            // A designOn of -1 matches no button, so the group starts with none on.
            button->setChecked(b == row.designOn);
            button->setFixedSize(PackButtonSize);
            // The id is the button's index from 0, the same number that packOn holds and packClick
            // expects; pack 1 has id 0.
            group->addButton(button, b);
            // Button 6, the seventh, starts the second row: 6 / 6 is row 1 and 6 % 6 is column 0.
            buttons->addWidget(button, b / PackButtonsPerRow, b % PackButtonsPerRow);
        }
        const int at = row.besideProgram;
        // The frame shares its program's row: program 1 gives row 1, column 2, and program 20
        // gives row 9, column 5.
        grid->addWidget(frame, at % LeftColumnRows, at < LeftColumnRows ? 2 : 5, Qt::AlignLeft);
        const PackGroup which = row.group;
        // `idClicked` answers to clicks and not to setChecked, so showing a stored pack does not
        // count as choosing it. A click on the button already on is reported again and stores the
        // same pack.
        connect(group, &QButtonGroup::idClicked, this, [this, which, group] {
            programs_.packClick(which, group->checkedId());
        });
        packs_[static_cast<size_t>(row.group)] = group;
    }
    resize(WindowSize);
}

void FormSelectProgram::formLoad() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen the size passed on is QSize(), which is -1 by -1.
    const DeveloperView view = programs_.formLoad(screen ? screen->geometry().size() : QSize());
    // Showing the stored values stores nothing again.
    for (const PackGroupRow& row : PackGroupRows) {
        const int on = view.packOn[static_cast<size_t>(row.group)];
        // No usable pack is stored, so the button set at construction stays as it is.
        if (on < 0)
            continue;
        QButtonGroup& group = packGroup(row.group);
        const QSignalBlocker blocker(group);
        // DeveloperPrograms::formLoad gives only indexes below the row's button count, so a button
        // with this id exists. The group is exclusive, so checking it releases the designed one.
        group.button(on)->setChecked(true);
    }
    for (int i = 0; i < ProgramCount; ++i) {
        const size_t at = static_cast<size_t>(i);
        // The blockers last to the end of this pass of the loop; without them each tick that
        // changes would be written back as if it had been clicked.
        const QSignalBlocker designBlocker(design_[at]);
        const QSignalBlocker compileBlocker(compile_[at]);
        design_[at]->setChecked(view.design[at]);
        compile_[at]->setChecked(view.compile[at]);
    }
}

void FormSelectProgram::closeEvent(QCloseEvent* event) {
    event->accept();
    // The end routine is optional; with none given, the window just closes.
    if (endProgram_)
        endProgram_();
}

}  // namespace launcher
