#pragma once
// What a loader of one of the program's modules by name says of a module that is missing and
// of a module of the program that offers another interface: no module, and the reason.
#include <gtest/gtest.h>

#include <QString>

namespace testsupport {

// `load` is the loader by name (name, error) -> module; `otherModule` a module of the program
// folder that is not of its kind; `kind` the words the loader's reason names its kind with.
template <typename Load>
void expectMissingAndOtherModulesRefused(Load load, const char* missingName, const char* otherModule,
                                         const char* kind) {
    const QString missing = QString::fromLatin1(missingName);
    const QString other = QString::fromLatin1(otherModule);
    const struct {
        QString name;
        QString reasonHolds;
    } cases[] = {
        {missing, missing + QStringLiteral(" is in none of the folders")},
        {other, other + QStringLiteral(" is no ") + QString::fromLatin1(kind)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        QString error;
        EXPECT_EQ(load(c.name, error), nullptr);
        EXPECT_TRUE(error.contains(c.reasonHolds)) << error.toStdString();
    }
}

}  // namespace testsupport
