/*
 * Drives the application's override cursor in two ways. MousePointerNesting keeps at most one
 * entry on Qt's cursor stack and replaces it as its count changes, while ArrowPointerScope pushes
 * and pops an entry of its own. The stack is last in, first out, so scopes must end in the reverse
 * order of their start.
 */
#include "core/system/mousepointer.h"

#include <QCursor>
#include <QGuiApplication>
#include <limits>

namespace core {

Qt::CursorShape cursorShapeOfPointer(int pointer) {
    switch (pointer) {
    case 2: return Qt::CrossCursor;
    case 3: return Qt::IBeamCursor;
    case 5: return Qt::SizeAllCursor;
    case 6: return Qt::SizeBDiagCursor;
    case 7: return Qt::SizeVerCursor;
    case 8: return Qt::SizeFDiagCursor;
    case 9: return Qt::SizeHorCursor;
    case 10: return Qt::UpArrowCursor;
    case 11: return Qt::WaitCursor;
    case 12: return Qt::ForbiddenCursor;
    case 13: return Qt::BusyCursor;
    case 14: return Qt::WhatsThisCursor;
    case 15: return Qt::SizeAllCursor;
    default: return Qt::ArrowCursor;
    }
}

MousePointerNesting::~MousePointerNesting() {
    apply(Default);
}

void MousePointerNesting::setMousePointerNested(int pointer) {
    if (pointer == Hourglass) {
        // At its limit the count stays put instead of wrapping to a negative number, which would
        // show the default pointer.
        if (count_ < std::numeric_limits<qint16>::max())
            ++count_;
    } else if (pointer == Default) {
        if (count_ > 0)
            --count_;
    } else {
        // Leaves the count alone, so the next hourglass or default request replaces this pointer.
        apply(pointer);
        return;
    }
    apply(count_ > 0 ? Hourglass : Default);
}

void MousePointerNesting::apply(int pointer) {
    if (qGuiApp == nullptr)
        return;
    if (pointer == Default) {
        if (overrideSet_)
            QGuiApplication::restoreOverrideCursor();
        overrideSet_ = false;
        return;
    }
    const QCursor cursor(cursorShapeOfPointer(pointer));
    // Changing the entry in place keeps the stack one deep, so a single restore removes it.
    if (overrideSet_)
        QGuiApplication::changeOverrideCursor(cursor);
    else
        QGuiApplication::setOverrideCursor(cursor);
    overrideSet_ = true;
}

// Remembers whether a cursor was pushed, so that the destructor pops only in that case.
ArrowPointerScope::ArrowPointerScope() : set_(qGuiApp != nullptr) {
    if (set_)
        QGuiApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
}

ArrowPointerScope::~ArrowPointerScope() {
    if (set_)
        QGuiApplication::restoreOverrideCursor();
}

}  // namespace core
