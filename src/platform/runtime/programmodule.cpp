#include "platform/runtime/programmodule.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPluginLoader>

namespace platform {
namespace {

// An entry of a library folder that bears a name the module could have (the names the plugin
// loader tries: with or without "lib", with or without ".so") but is no file to load: a pipe, a
// folder, a link that leads to none. Empty when there is none.
QString moduleEntryThatIsNoFile(const QString& name) {
    for (const QString& folder : QCoreApplication::libraryPaths()) {
        for (const QString& prefix : {QString(), QStringLiteral("lib")}) {
            for (const QString& suffix : {QString(), QStringLiteral(".so")}) {
                const QString path = folder + u'/' + prefix + name + suffix;
                const QFileInfo entry(path);
                if ((entry.exists() || entry.isSymLink()) && !entry.isFile())
                    return path;
            }
        }
    }
    return {};
}

}  // namespace

QObject* loadProgramModule(const QString& name, QString& error, QString* file) {
    QPluginLoader loader(name);
    // A module it does not find leaves the loader without a file name, and its error says
    // nothing of what was looked for.
    if (loader.fileName().isEmpty()) {
        if (const QString entry = moduleEntryThatIsNoFile(name); !entry.isEmpty()) {
            error = QStringLiteral("the module %1: %2 is not a file").arg(name, entry);
            return nullptr;
        }
        error = QStringLiteral("the module %1 is in none of the folders %2")
                    .arg(name, QCoreApplication::libraryPaths().join(QStringLiteral(", ")));
        return nullptr;
    }
    if (file != nullptr)
        *file = loader.fileName();
    QObject* instance = loader.instance();
    if (instance == nullptr)
        error = QStringLiteral("the module %1 does not load: %2").arg(name, loader.errorString());
    return instance;
}

}  // namespace platform
