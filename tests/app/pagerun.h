#pragma once
// One run of the real program on the demo course up to its page window at the unit page of
// Part One, as the learner or (in design mode) as the page editor opens it, with pointer
// gestures on the page surface at points of the page and answers to the dialogs the page
// window opens.
#include <QDialog>
#include <QMouseEvent>
#include <QTimer>
#include <functional>
#include <memory>

#include "demorun.h"
#include "launcher/startpage/formselectbook.h"
#include "skins/button/button.h"
#include "support/waiting.h"

namespace demotest {

inline QRect rectOf(const coursedata::PageObject& o) {
    return QRect(QPoint(o.left, o.top), QPoint(o.right, o.bottom));
}

// What the program said in its boxes besides the start page's question and the learner window.
inline QStringList complaintsIn(const BoxAnswers& boxes) {
    QStringList said = boxes.shown;
    said.removeAll(kTutorialQuestion);
    said.removeAll(kLearnerWindow);
    return said;
}

// One run of the program up to its page window at the unit page of Part One: in design mode on
// the run's design copy, or as the learner on the run's hard-disk copy.
class PageRun {
public:
    enum Mode { Design, Learner };

    explicit PageRun(const DemoRun& run, Mode mode = Design) {
        program_ = std::make_unique<app::ProgramSetup>(kEdition, run.programFolder(), [] {});
        if (mode == Design)
            program_->startInDesignMode();
        boxes = std::make_unique<BoxAnswers>(*program_);
        if (!program_->start())
            return;
        auto* startPage = visibleWindow<launcher::FormSelectBook>("FormSelectBook");
        if (startPage == nullptr ||
            !testsupport::waitFor([&] { return boxes->shown.contains(kTutorialQuestion); }))
            return;
        clickButton(startPage->buttonPush(0));
        page = waitForPageWindow();
        if (page != nullptr)
            page->setDialogRunner([this](QDialog& dialog) {
                if (answer_)
                    QTimer::singleShot(0, &dialog, [this, &dialog] { answer_(dialog); });
                return dialog.exec();
            });
    }
    // The program goes before the answers to its boxes.
    ~PageRun() { program_.reset(); }

    app::ProgramSetup& program() { return *program_; }

    // The next dialog the page window opens is worked by `answer`.
    void answerDialogs(std::function<void(QDialog&)> answer) { answer_ = std::move(answer); }

    QStringList complaints() const { return complaintsIn(*boxes); }

    const std::vector<coursedata::PageObject>& objects() const { return page->document().objects(); }

    // Pointer gestures on the page surface, at points of the page, as the pointer makes them.
    void send(QEvent::Type type, QPoint pagePoint, Qt::MouseButton button, Qt::MouseButtons held,
              Qt::KeyboardModifiers keys) {
        QWidget* surface = page->controls().pictureMain;
        const QPoint at = onSurface(*page, pagePoint);
        QMouseEvent event(type, at, surface->mapToGlobal(at), button, held, keys);
        QApplication::sendEvent(surface, &event);
    }
    void drag(QPoint from, QPoint to, Qt::KeyboardModifiers keys) {
        send(QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton, keys);
        send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton, keys);
        send(QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton, keys);
        send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, keys);
        send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton, keys);
    }
    // A press alone, as when it opens a dialog: the button then goes up over the dialog.
    void press(QPoint at, Qt::MouseButton button) {
        send(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton, {});
        send(QEvent::MouseButtonPress, at, button, button, {});
    }
    void click(QPoint at) {
        press(at, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, {});
    }

    // The tool column's Memo, then a press on the page at `at` that places the memo (its
    // window is worked by the dialog answer set before); the button goes up over the window.
    void placeMemo(QPoint at) {
        clickButton(page->controls().buttonTools.at(1));
        press(at, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, {});
    }

    // The page as the page surface shows it, in page points.
    QRgb pixel(QPoint pagePoint) const {
        return page->controls().pictureMain->image().pixel(onSurface(*page, pagePoint));
    }

    player::FormMain* page = nullptr;
    std::unique_ptr<BoxAnswers> boxes;

private:
    std::unique_ptr<app::ProgramSetup> program_;
    std::function<void(QDialog&)> answer_;
};

}  // namespace demotest
