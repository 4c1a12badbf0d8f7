#pragma once
#include <QString>
#include <QUrl>
#include <QtPlugin>
#include <functional>
#include <memory>

class QPrinter;
class QWidget;

namespace desktop {

// A web view of the browser engine (Chromium through Qt WebEngine). The engine lives in a
// module of its own (cp_webengine in the program folder), loaded when the first web address
// is shown; this header is all that the rest of the program sees of it, so that no other file
// includes the engine's headers or links its libraries.
class EngineView {
public:
    virtual ~EngineView() = default;

    // The view as a widget: a child of the parent it was made with, which owns it.
    virtual QWidget* widget() = 0;

    virtual void loadAddress(const QUrl& url) = 0;

    // The title of the page shown (its address while it has none).
    virtual QString pageTitle() const = 0;

    // The text of the page shown, handed to `result` when the engine has it.
    virtual void pageText(std::function<void(const QString&)> result) = 0;

    // Prints the page shown onto `printer`; the engine renders in the background and keeps
    // the printer until it is done.
    virtual void printPage(std::shared_ptr<QPrinter> printer) = 0;
};

// What the view asks of its host.
struct EngineViewHooks {
    // Before the view follows a link of its page (or opens one meant for a new window in its
    // place): false keeps the page where it is.
    std::function<bool(const QUrl& link)> followLink;
};

// The module's one export: it makes the views.
class EngineModule {
public:
    virtual ~EngineModule() = default;
    virtual EngineView* createView(QWidget* parent, EngineViewHooks hooks) = 0;
};

}  // namespace desktop

#define COURSEPLAYER_ENGINE_MODULE_IID "courseplayer.desktop.EngineModule/1"
Q_DECLARE_INTERFACE(desktop::EngineModule, COURSEPLAYER_ENGINE_MODULE_IID)
