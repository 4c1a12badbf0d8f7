#pragma once
#include <QString>
#include <Qt>

// The modifiers of a gesture as a fake writes them in its log: " Ctrl", " Ctrl+Shift", and
// nothing when none is held.
inline QString modifierNames(Qt::KeyboardModifiers modifiers) {
    QString names;
    const auto add = [&](Qt::KeyboardModifier modifier, const char* name) {
        if (modifiers.testFlag(modifier))
            names += (names.isEmpty() ? QStringLiteral(" ") : QStringLiteral("+")) + QLatin1String(name);
    };
    add(Qt::ControlModifier, "Ctrl");
    add(Qt::ShiftModifier, "Shift");
    add(Qt::AltModifier, "Alt");
    return names;
}
