#pragma once
#include <QtCore/qnamespace.h>
#include <QtGlobal>

namespace core {

// The program-wide mouse pointer, with nested busy periods: each hourglass request counts
// up, each default request counts down, and the hourglass stays while any busy period is
// open. The pointer is set as the application's override cursor.
class MousePointerNesting {
public:
    // The pointer codes the program uses (those of its window toolkit).
    static constexpr int Default = 0;
    static constexpr int Hourglass = 11;

    MousePointerNesting() = default;
    ~MousePointerNesting();
    MousePointerNesting(const MousePointerNesting&) = delete;
    MousePointerNesting& operator=(const MousePointerNesting&) = delete;

    // Hourglass counts up, Default counts down (never below 0); the pointer is then the
    // hourglass while the count is above 0, else the default. Any other code is set as it is.
    void setMousePointerNested(int pointer);

    qint16 count() const { return count_; }

private:
    void apply(int pointer);

    qint16 count_ = 0;
    bool overrideSet_ = false;  // one override cursor of ours is on the application's stack
};

// The arrow pointer while it lives (a message or a wait the learner should see as such), then
// the pointer that was showing before. Nothing without a GUI application.
class ArrowPointerScope {
public:
    ArrowPointerScope();
    ~ArrowPointerScope();
    ArrowPointerScope(const ArrowPointerScope&) = delete;
    ArrowPointerScope& operator=(const ArrowPointerScope&) = delete;

private:
    bool set_ = false;
};

// The cursor shape of a pointer code (1 arrow, 2 cross, 3 I-beam, 5 to 9 and 15 sizing,
// 10 up arrow, 11 hourglass, 12 no drop, 13 arrow and hourglass, 14 arrow and question
// mark); the arrow for codes without a shape of their own.
Qt::CursorShape cursorShapeOfPointer(int pointer);

}  // namespace core
