// The settings stores keep their parsed files between calls: a value changed on disk, by
// another program or in a way that leaves the file's times nearly untouched, is still read.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <cstdio>
#include <functional>

#include "filetimes.h"
#include "platform/ini/inifile.h"
#include "platform/registry/registry.h"
#include "support/tempworkspace.h"

using platform::IniFile;
using platform::Registry;
using platform::RegistryValue;

namespace {

const char* const kChildKind = "CP_TEST_STORE_KIND";
const char* const kChildFile = "CP_TEST_STORE_FILE";
const char* const kChildValue = "CP_TEST_STORE_VALUE";

const QString kKeyPath = QStringLiteral("Software\\Maker\\App");
const QString kSection = QStringLiteral("Options");
const QString kName = QStringLiteral("Name");

// One value in either store, written and read as the program does.
enum class StoreKind { Registry, Ini };

bool writeValue(StoreKind kind, const QString& file, const QString& value) {
    if (kind == StoreKind::Ini)
        return IniFile(file).writeString(kSection, kName, value);
    Registry registry(file, QString());
    Registry::Handle key = 0;
    return registry.createKey(Registry::CurrentUser, kKeyPath, &key) == Registry::Success &&
           registry.setValue(key, kName, RegistryValue::string(value)) == Registry::Success;
}

QString readValue(StoreKind kind, const QString& file) {
    if (kind == StoreKind::Ini)
        return IniFile(file).readString(kSection, kName);
    Registry registry(file, QString());
    Registry::Handle key = 0;
    RegistryValue value;
    if (registry.openKey(Registry::CurrentUser, kKeyPath, &key) != Registry::Success ||
        registry.queryValue(key, kName, &value) != Registry::Success)
        return QStringLiteral("(missing)");
    return value.text;
}

// Runs this test program again as another process that writes the value into the store.
bool writeInAnotherProcess(StoreKind kind, const QString& file, const QString& value) {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kChildKind), kind == StoreKind::Ini ? QStringLiteral("ini") : QStringLiteral("registry"));
    env.insert(QString::fromLatin1(kChildFile), file);
    env.insert(QString::fromLatin1(kChildValue), value);
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=StoreWriterChild.WritesTheValue")});
    return child.waitForFinished(30000) && child.exitCode() == 0 &&
           child.readAllStandardOutput().contains("written=1");
}

struct Change {
    const char* what;
    std::function<bool(StoreKind, const QString& file)> make;  // turns "old1" into "new2"
};

const Change kChanges[] = {
    {"another process saves the store",
     [](StoreKind kind, const QString& file) { return writeInAnotherProcess(kind, file, QStringLiteral("new2")); }},
    {"the bytes are rewritten in place, same size, modification time put back",
     [](StoreKind, const QString& file) {
         QFile in(file);
         if (!in.open(QIODevice::ReadOnly))
             return false;
         const QByteArray bytes = in.readAll().replace("old1", "new2");
         in.close();
         return filetimes::rewriteInPlace(file, bytes);
     }},
};

}  // namespace

// The child side of the test below, which runs it in a process of its own; CTest does not list
// it (tests/CMakeLists.txt); run with the others, outside a child, it is skipped.
TEST(StoreWriterChild, WritesTheValue) {
    if (qEnvironmentVariableIsEmpty(kChildFile))
        GTEST_SKIP() << "runs only as the child of another test";
    const StoreKind kind = qEnvironmentVariable(kChildKind) == u"ini" ? StoreKind::Ini : StoreKind::Registry;
    const bool written = writeValue(kind, qEnvironmentVariable(kChildFile), qEnvironmentVariable(kChildValue));
    std::printf("written=%d\n", written ? 1 : 0);
    std::fflush(stdout);
}

// The stores were read after their files had settled, so what they keep would be used again
// if nothing told them of the change.
TEST(StoreChanges, AValueChangedOnDiskAfterASettledReadIsRead) {
    testsupport::TempWorkspace ws;
    struct Case {
        StoreKind kind;
        const Change* change;
        QString file;
    };
    std::vector<Case> cases;
    for (StoreKind kind : {StoreKind::Registry, StoreKind::Ini}) {
        for (const Change& change : kChanges) {
            const QString file = ws.filePath(QStringLiteral("store%1.ini").arg(cases.size()));
            ASSERT_TRUE(writeValue(kind, file, QStringLiteral("old1")));
            cases.push_back({kind, &change, file});
        }
    }
    for (const Case& c : cases)
        ASSERT_TRUE(filetimes::waitUntilSettled(c.file));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change->what);
        SCOPED_TRACE(c.kind == StoreKind::Ini ? "INI file" : "registry");
        EXPECT_EQ(readValue(c.kind, c.file), QStringLiteral("old1"));
        ASSERT_TRUE(c.change->make(c.kind, c.file));
        EXPECT_EQ(readValue(c.kind, c.file), QStringLiteral("new2"));
    }
}

// A change within the same tick of the file system's clock as the read leaves every time as it
// was; the store must not keep what it read then.
TEST(StoreChanges, AValueRewrittenRightAfterAReadIsRead) {
    testsupport::TempWorkspace ws;
    for (StoreKind kind : {StoreKind::Registry, StoreKind::Ini}) {
        SCOPED_TRACE(kind == StoreKind::Ini ? "INI file" : "registry");
        const QString file = ws.filePath(kind == StoreKind::Ini ? QStringLiteral("a.ini") : QStringLiteral("r.ini"));
        ASSERT_TRUE(writeValue(kind, file, QStringLiteral("old1")));
        EXPECT_EQ(readValue(kind, file), QStringLiteral("old1"));
        ASSERT_TRUE(kChanges[1].make(kind, file));
        EXPECT_EQ(readValue(kind, file), QStringLiteral("new2"));
    }
}

// Where the file system's clock ticks coarsely, a change within the tick of a read leaves
// every time as it was: only a read made once the times lie further back than the coarsest
// tick may be kept. (Kernels with fine-grained change times never show this to the tests
// above.)
TEST(StoreChanges, OnlyReadsAfterTheTimesSettledAreKept) {
    constexpr qint64 second = 1'000'000'000;
    const qint64 now = platform::nowNs();
    struct Case {
        const char* what;
        qint64 modified;
        qint64 changed;
        bool settled;
    };
    const Case cases[] = {
        {"written this instant", now, now, false},
        {"written within a FAT tick", now - 2 * second, now - 2 * second, false},
        {"written an hour ago", now - 3600 * second, now - 3600 * second, true},
        {"written long ago, permissions changed now", now - 3600 * second, now, false},
        {"times ahead of this clock", now + 3600 * second, now + 3600 * second, false},
    };
    for (const Case& c : cases) {
        platform::FileStamp stamp;
        stamp.modifiedNs = c.modified;
        stamp.changedNs = c.changed;
        EXPECT_EQ(stamp.settledAt(now), c.settled) << c.what;
    }
}
