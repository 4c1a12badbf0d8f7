#include "launcher/developer/formselectprogram.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace launcher {

namespace {

constexpr int LeftColumnRows = 11;  // buttons 0 to 10 on the left, 11 to 20 on the right
constexpr QSize WindowSize(750, 508);

}  // namespace

FormSelectProgram::FormSelectProgram(DeveloperPrograms::Services services, std::function<void()> endProgram,
                                     QWidget* parent)
    : QWidget(parent), programs_(std::move(services)), endProgram_(std::move(endProgram)) {
    setWindowTitle(QStringLiteral("FormSelectProgram"));
    resize(WindowSize);
    auto* grid = new QGridLayout(this);

    for (int i = 0; i < ProgramCount; ++i) {
        const size_t at = static_cast<size_t>(i);
        auto* boxes = new QVBoxLayout;
        design_[at] = new QCheckBox(QStringLiteral("Design"), this);
        compile_[at] = new QCheckBox(QStringLiteral("Compile 4 CD"), this);
        boxes->addWidget(design_[at]);
        boxes->addWidget(compile_[at]);
        buttons_[at] = new QPushButton(QString::fromLatin1(ProgramCaptions[at]), this);
        const int row = i % LeftColumnRows;
        const int column = i < LeftColumnRows ? 0 : 3;
        grid->addLayout(boxes, row, column);
        grid->addWidget(buttons_[at], row, column + 1);
        connect(design_[at], &QCheckBox::toggled, this, [this, i](bool on) { programs_.checkDesignClick(i, on); });
        connect(compile_[at], &QCheckBox::toggled, this,
                [this, i](bool on) { programs_.checkCompileClick(i, on); });
        connect(buttons_[at], &QPushButton::clicked, this, [this, i] { programs_.selectProgram(i); });
    }

    for (const PackGroupRow& row : PackGroupRows) {
        auto* frame = new QGroupBox(this);
        frame->setObjectName(QString::fromLatin1(row.name));
        auto* line = new QHBoxLayout(frame);
        auto* group = new QButtonGroup(frame);
        group->setExclusive(true);
        for (int b = 0; b < row.buttons; ++b) {
            // Graphical option buttons: they look like toggle buttons.
            auto* button = new QToolButton(frame);
            button->setText(QString::number(b + 1));
            button->setCheckable(true);
            button->setChecked(b == row.designOn);
            group->addButton(button, b);
            line->addWidget(button);
        }
        const int at = row.besideProgram;
        grid->addWidget(frame, at % LeftColumnRows, at < LeftColumnRows ? 2 : 5);
        const PackGroup which = row.group;
        connect(group, &QButtonGroup::idClicked, this, [this, which, group] {
            programs_.packClick(which, group->checkedId());
        });
        packs_[static_cast<size_t>(row.group)] = group;
    }
}

void FormSelectProgram::formLoad() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const DeveloperView view = programs_.formLoad(screen ? screen->geometry().size() : QSize());
    // Showing the stored values stores nothing again.
    for (const PackGroupRow& row : PackGroupRows) {
        const int on = view.packOn[static_cast<size_t>(row.group)];
        if (on < 0)
            continue;
        QButtonGroup& group = packGroup(row.group);
        const QSignalBlocker blocker(group);
        group.button(on)->setChecked(true);
    }
    for (int i = 0; i < ProgramCount; ++i) {
        const size_t at = static_cast<size_t>(i);
        const QSignalBlocker designBlocker(design_[at]);
        const QSignalBlocker compileBlocker(compile_[at]);
        design_[at]->setChecked(view.design[at]);
        compile_[at]->setChecked(view.compile[at]);
    }
}

void FormSelectProgram::closeEvent(QCloseEvent* event) {
    event->accept();
    if (endProgram_)
        endProgram_();
}

}  // namespace launcher
