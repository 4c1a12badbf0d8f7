/*
 * Pushes an arrow onto Qt's stack of override cursors and pops it on destruction, so nested scopes
 * must end in reverse order.
 */
#include "core/pointer/arrowpointer.h"

#include <QCursor>
#include <QGuiApplication>

namespace core {

ArrowPointerScope::ArrowPointerScope() : set_(qGuiApp != nullptr) {
    if (set_)
        QGuiApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
}

ArrowPointerScope::~ArrowPointerScope() {
    if (set_)
        QGuiApplication::restoreOverrideCursor();
}

}  // namespace core
