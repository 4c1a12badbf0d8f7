#pragma once
#include <QByteArray>
#include <QString>
#include <QUrl>
#include <QtPlugin>
#include <functional>
#include <memory>

class QEvent;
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

// A view that plays a Flash film: the engine shows the page of a `platform::FlashFilmSite`,
// whose addresses (of the scheme `platform::FlashFilmScheme`) the host answers; the engine
// reads no other address. The view fills its parent's inside and follows its size when the
// parent lays it out.
class FlashView {
public:
    virtual ~FlashView() = default;

    // The view as a widget: a child of the parent it was made with, which owns it.
    virtual QWidget* widget() = 0;

    // Loads the page at the site's address `page`.
    virtual void loadPage(const QUrl& page) = 0;
};

// The file or bytes that answer an address of the film's page; neither for an address the
// page may not read.
struct FlashViewReply {
    QByteArray contentType;
    QByteArray bytes;
    QString filePath;  // read from this file when not empty, else `bytes`
    bool found = false;
};

// What the Flash view asks of its host.
struct FlashViewHooks {
    // The answer to every address of the scheme the page asks for.
    std::function<FlashViewReply(const QUrl& address)> answer;
    // Each message the page's scripts write to the console (the player logs there).
    std::function<void(const QString& message)> consoleMessage;
    // A key press on the film, before the film sees it: true takes it from the film. Mouse
    // buttons are the film's.
    std::function<bool(QEvent& event)> keyPress;
};

// The module's one export: it makes the views.
class EngineModule {
public:
    virtual ~EngineModule() = default;
    virtual EngineView* createView(QWidget* parent, EngineViewHooks hooks) = 0;
    virtual FlashView* createFlashView(QWidget* parent, FlashViewHooks hooks) = 0;
};

}  // namespace desktop

#define COURSEPLAYER_ENGINE_MODULE_IID "courseplayer.desktop.EngineModule/3"
Q_DECLARE_INTERFACE(desktop::EngineModule, COURSEPLAYER_ENGINE_MODULE_IID)
