#pragma once
#include <QLoggingCategory>
#include <QObject>
#include <QString>

// The program's modules: parts whose libraries are loaded only when first used (the browser
// engine, the media backend, the charts in depth, the flat charts, the speech engines, printing,
// the online fetches), each a Qt plugin in the program folder. Every one loads through
// programModuleOf; the loaders by name serve the tests.
namespace platform {

// The instance of the module of that name (a file name without its "lib" and suffix), loaded
// from the application's library paths (the program folder among them) and kept for the
// process, and the file it came from in `file` when asked; null when it is missing or broken,
// with the reason in `error`: the folders looked in, or the file and why it did not load.
QObject* loadProgramModule(const QString& name, QString& error, QString* file = nullptr);

// The same module as the interface it offers (declared with Q_DECLARE_INTERFACE); null with the
// reason in `error` also when the file of that name holds another module, `what` naming the
// one asked for.
template <typename Interface>
Interface* loadProgramModuleOf(const QString& name, const char* what, QString& error) {
    QString file;
    QObject* instance = loadProgramModule(name, error, &file);
    auto* module = qobject_cast<Interface*>(instance);
    if (instance != nullptr && module == nullptr)
        error = QStringLiteral("the module %1 is no %2: the file %3 holds another (%4)")
                    .arg(name, QString::fromLatin1(what), file,
                         QString::fromLatin1(instance->metaObject()->className()));
    return module;
}

// The program's module of that name as its interface, loaded on the first call (from any
// thread) and kept for the process. When it does not load, `unavailable` and the reason are
// logged once in `category`; the reason is given in `error`, when asked for, at every call.
template <typename Interface>
Interface* programModuleOf(const char* name, const char* what, const QLoggingCategory& (*category)(),
                           const char* unavailable, QString* error = nullptr) {
    struct Loaded {
        Interface* module = nullptr;
        QString error;
    };
    static const Loaded loaded = [&] {
        Loaded result;
        result.module = loadProgramModuleOf<Interface>(QString::fromLatin1(name), what, result.error);
        if (result.module == nullptr)
            qCWarning(category).noquote() << unavailable << result.error;
        return result;
    }();
    if (error != nullptr)
        *error = loaded.error;
    return loaded.module;
}

}  // namespace platform
