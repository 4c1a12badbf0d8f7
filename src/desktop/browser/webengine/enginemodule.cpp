// The browser engine module: web views of Qt WebEngine behind desktop::EngineView, and the
// Flash film view (flashview.cpp) behind desktop::FlashView. The files of this folder are the
// only ones of the program that include the engine's headers.
//
// The module is loaded after the application object exists, so the engine finds no shared
// OpenGL context and composites its pages in software, on a machine with a GPU as on one
// without. The program does not set up that shared context at start-up: on X it costs every
// start a GL context (some 50 MB and 50 ms with Mesa), for the few runs that show web pages.
#include <QLoggingCategory>
#include <QObject>
#include <QPrinter>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include "desktop/browser/engineview.h"
#include "desktop/browser/webengine/flashview.h"

namespace {

Q_LOGGING_CATEGORY(lcWebEngine, "courseplayer.desktop.webengine")

// A page that asks its host before it follows a link, and opens a link meant for a new window
// in its own place: the page window has no second browser window to give it.
class HostedPage final : public QWebEnginePage {
public:
    HostedPage(desktop::EngineViewHooks hooks, QObject* parent)
        : QWebEnginePage(parent), hooks_(std::move(hooks)) {
        connect(this, &QWebEnginePage::newWindowRequested, this,
                [this](QWebEngineNewWindowRequest& request) {
                    if (mayFollow(request.requestedUrl()))
                        load(request.requestedUrl());
                });
    }

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool) override {
        return type != NavigationTypeLinkClicked || mayFollow(url);
    }

private:
    bool mayFollow(const QUrl& link) const { return !hooks_.followLink || hooks_.followLink(link); }

    desktop::EngineViewHooks hooks_;
};

class WebEngineView final : public QWebEngineView, public desktop::EngineView {
public:
    WebEngineView(QWidget* parent, desktop::EngineViewHooks hooks) : QWebEngineView(parent) {
        setPage(new HostedPage(std::move(hooks), this));
        connect(this, &QWebEngineView::printFinished, this, [this](bool ok) {
            if (!ok)
                qCWarning(lcWebEngine) << "The web page could not be printed";
            printing_.reset();
        });
    }

    QWidget* widget() override { return this; }

    void loadAddress(const QUrl& url) override { load(url); }

    QString pageTitle() const override { return title(); }

    void pageText(std::function<void(const QString&)> result) override {
        page()->toPlainText(std::move(result));
    }

    void printPage(std::shared_ptr<QPrinter> printer) override {
        if (printing_) {
            qCWarning(lcWebEngine) << "The web page is being printed already";
            return;
        }
        printing_ = std::move(printer);
        print(printing_.get());
    }

private:
    std::shared_ptr<QPrinter> printing_;  // held until the engine has printed on it
};

class WebEngineModule final : public QObject, public desktop::EngineModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID COURSEPLAYER_ENGINE_MODULE_IID)
    Q_INTERFACES(desktop::EngineModule)

public:
    desktop::EngineView* createView(QWidget* parent, desktop::EngineViewHooks hooks) override {
        initialize();
        return new WebEngineView(parent, std::move(hooks));
    }

    desktop::FlashView* createFlashView(QWidget* parent, desktop::FlashViewHooks hooks) override {
        initialize();
        return webengine::createFlashView(parent, std::move(hooks));
    }

private:
    void initialize() {
        if (initialized_)
            return;
        // The Flash film page's scheme, which the engine takes only before its first page.
        webengine::registerFlashFilmScheme();
        // The engine's set-up, which a program linked to it runs before its application
        // object exists: the shared OpenGL context its views need (an invalid one where
        // there is no OpenGL, and the engine then renders in software). Late here, so Qt
        // warns that it should have come first; it works the same.
        QtWebEngineQuick::initialize();
        initialized_ = true;
    }

    bool initialized_ = false;
};

}  // namespace

#include "enginemodule.moc"
