#pragma once
// What a loader of one of the program's modules by name says of a module that is missing and
// of a module of the program that offers another interface: no module, and the reason, which
// names the module, and the folders looked in or the file found.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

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
        QStringList reasonHolds;
    } cases[] = {
        {missing, {missing + QStringLiteral(" is in none of the folders /")}},
        {other,
         {other + QStringLiteral(" is no ") + QString::fromLatin1(kind),
          QStringLiteral("/lib") + other + QStringLiteral(".so holds another")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        QString error;
        EXPECT_EQ(load(c.name, error), nullptr);
        for (const QString& part : c.reasonHolds)
            EXPECT_TRUE(error.contains(part)) << error.toStdString();
    }
}

}  // namespace testsupport
