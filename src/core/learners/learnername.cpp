/*
 * Checks a learner's name against rules in a fixed order; the first one broken supplies the
 * message.
 */
#include "core/learners/learnername.h"

namespace core {

QString learnerNameProblem(const QString& name) {
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return QStringLiteral("Please enter a user name.");
    // size() counts UTF-16 units, so a character outside the basic plane, such as an emoji, counts
    // as two.
    if (trimmed.size() > 50)
        return QStringLiteral("A user name can have at most 50 characters.");
    if (trimmed.startsWith(u'.'))
        return QStringLiteral("A user name cannot begin with a dot.");
    for (QChar c : trimmed) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return QStringLiteral("A user name cannot hold control characters.");
        if (c == u'/' || c == u'\\' || c == u']' || c == u'=')
            return QStringLiteral("A user name cannot hold the characters / \\ ] =");
    }
    // Catches dots further in, as in "a..b".
    if (trimmed.contains(QStringLiteral("..")))
        return QStringLiteral("A user name cannot hold \"..\".");
    return {};
}

}  // namespace core
