// The Flash film view: a web view on a private, off-the-record profile of its own, whose page
// reads addresses of the film page's scheme only. The host answers each of them (the player's
// files, the film) and hears what the page logs (the film's commands among it); the profile
// refuses every other address before it is asked for, whatever the player or the film would
// open, the page follows no link and opens no window, and no document of it has peer
// connections (WebRTC), WebTransport or workers, which reach hosts past the profile.
#include "desktop/browser/webengine/flashview.h"

#include <QBuffer>
#include <QChildEvent>
#include <QFile>
#include <QLoggingCategory>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>
#include <QWebEngineView>

#include "platform/flash/flashfilmsite.h"

namespace webengine {
namespace {

Q_LOGGING_CATEGORY(lcFlash, "courseplayer.desktop.flash")

const QByteArray Scheme = QByteArray(platform::FlashFilmScheme);

class FilmSchemeHandler final : public QWebEngineUrlSchemeHandler {
public:
    FilmSchemeHandler(std::function<desktop::FlashViewReply(const QUrl&)> answer, QObject* parent)
        : QWebEngineUrlSchemeHandler(parent), answer_(std::move(answer)) {}

    void requestStarted(QWebEngineUrlRequestJob* job) override {
        const desktop::FlashViewReply reply = answer_(job->requestUrl());
        qCDebug(lcFlash) << "Asked for" << job->requestUrl().toDisplayString() << reply.found;
        if (!reply.found) {
            qCInfo(lcFlash) << "The Flash film's page may not read" << job->requestUrl().toDisplayString();
            job->fail(QWebEngineUrlRequestJob::UrlNotFound);
            return;
        }
        // The job owns what it reads from, and drops it when it is done.
        QIODevice* body = nullptr;
        if (!reply.filePath.isEmpty()) {
            auto* file = new QFile(reply.filePath, job);
            if (!file->open(QIODevice::ReadOnly)) {
                qCWarning(lcFlash) << "The Flash film's page cannot read" << reply.filePath << ":"
                                   << file->errorString();
                job->fail(QWebEngineUrlRequestJob::RequestFailed);
                return;
            }
            body = file;
        } else {
            auto* buffer = new QBuffer(job);
            buffer->setData(reply.bytes);
            buffer->open(QIODevice::ReadOnly);
            body = buffer;
        }
        job->reply(reply.contentType, body);
    }

private:
    std::function<desktop::FlashViewReply(const QUrl&)> answer_;
};

// Refuses every request of another scheme: the network, files, anything the film names.
class OwnSchemeOnly final : public QWebEngineUrlRequestInterceptor {
public:
    void interceptRequest(QWebEngineUrlRequestInfo& info) override {
        if (info.requestUrl().scheme().toLatin1() == Scheme)
            return;
        qCInfo(lcFlash) << "Refused for the Flash film:" << info.requestUrl().toDisplayString();
        info.block(true);
    }
};

// The ways of a page to a host that pass by the profile's refusal: peer connections (WebRTC,
// whose STUN and TURN servers the page names) and WebTransport (QUIC), which make no request
// the profile sees, and workers, whose WebTransport and (for a shared worker) WebSocket reach
// the host too. The engine has no switch that turns these off for one profile, so their
// constructors are taken from every document as it is made, before any script of the page
// runs. A frame that a script makes gets its document before that document's own scripts run,
// and the script could reach the frame's constructors first; so each window also takes them
// from the frames made in it the moment they are inserted (mutation events come at once,
// unlike observers) or reached through their element (for a frame in a shadow tree, where no
// mutation event comes). A frame of another origin (a sandboxed one) is out of the page's
// reach and is passed over. The script keeps what it calls from the start, so that a page
// cannot change it after.
const char WithoutDirectConnections[] = R"(
(() => {
  const taken = ['RTCPeerConnection', 'webkitRTCPeerConnection', 'WebTransport', 'Worker', 'SharedWorker'];
  const frameElements = ['HTMLIFrameElement', 'HTMLFrameElement', 'HTMLObjectElement'];
  const guardedMark = Symbol();
  const apply = Reflect.apply;
  const define = Object.defineProperty;
  const describe = Object.getOwnPropertyDescriptor;
  const frameCount = describe(window, 'length').get;
  const guard = (view) => {
    try {
      if (!view || view[guardedMark])
        return;
      view[guardedMark] = true;
    } catch (error) {
      return;
    }
    for (let i = 0; i < taken.length; ++i)
      delete view[taken[i]];
    view.open = () => null;
    const guardFrames = () => {
      const count = apply(frameCount, view, []);
      for (let i = 0; i < count; ++i)
        guard(view[i]);
    };
    view.addEventListener('DOMNodeInserted', guardFrames, true);
    for (let i = 0; i < frameElements.length; ++i) {
      const type = view[frameElements[i]];
      const windowOf = describe(type.prototype, 'contentWindow').get;
      const documentOf = describe(type.prototype, 'contentDocument').get;
      define(type.prototype, 'contentWindow', {configurable: true, enumerable: true, get() {
        const frame = apply(windowOf, this, []);
        guard(frame);
        return frame;
      }});
      define(type.prototype, 'contentDocument', {configurable: true, enumerable: true, get() {
        guard(apply(windowOf, this, []));
        return apply(documentOf, this, []);
      }});
    }
    guardFrames();
  };
  guard(window);
})();
)";

QWebEngineScript withoutDirectConnections() {
    QWebEngineScript script;
    script.setName(QStringLiteral("withoutDirectConnections"));
    script.setSourceCode(QString::fromLatin1(WithoutDirectConnections));
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setRunsOnSubFrames(true);
    return script;
}

class FilmPage final : public QWebEnginePage {
public:
    FilmPage(QWebEngineProfile* profile, std::function<void(const QString&)> consoleMessage, QObject* parent)
        : QWebEnginePage(profile, parent), consoleMessage_(std::move(consoleMessage)) {}

    QUrl address;

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) override {
        const bool ours = isMainFrame && url == address;
        if (!ours)
            qCInfo(lcFlash) << "The Flash film's page does not go to" << url.toDisplayString();
        return ours;
    }

    // The player's messages: for the host, and for a developer who asks for them.
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString& message, int line,
                                  const QString& source) override {
        qCDebug(lcFlash) << "Flash player:" << message << source << line;
        if (consoleMessage_)
            consoleMessage_(message);
    }

private:
    std::function<void(const QString&)> consoleMessage_;
};

class WebEngineFlashView final : public QWebEngineView, public desktop::FlashView {
public:
    WebEngineFlashView(QWidget* parent, desktop::FlashViewHooks hooks)
        : QWebEngineView(parent), hooks_(std::move(hooks)), profile_(new QWebEngineProfile(this)) {
        profile_->setUrlRequestInterceptor(&ownSchemeOnly_);
        profile_->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
        profile_->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
        profile_->installUrlSchemeHandler(Scheme, new FilmSchemeHandler(hooks_.answer, profile_));
        QWebEngineSettings* settings = profile_->settings();
        settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
        settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
        settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
        settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
        settings->setAttribute(QWebEngineSettings::DnsPrefetchEnabled, false);
        settings->setAttribute(QWebEngineSettings::NavigateOnDropEnabled, false);
        profile_->scripts()->insert(withoutDirectConnections());
        // The film's sound plays with the film, as it did in the Flash control.
        settings->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, false);
        page_ = new FilmPage(profile_, hooks_.consoleMessage, this);
        setPage(page_);
        setContextMenuPolicy(Qt::NoContextMenu);
        installEventFilter(this);
    }

    // The page goes before its profile, as the engine requires.
    ~WebEngineFlashView() override {
        delete page_;
        delete profile_;
    }

    QWidget* widget() override { return this; }

    void loadPage(const QUrl& page) override {
        page_->address = page;
        load(page);
    }

protected:
    // The engine draws the page and takes its input in child widgets it makes as it goes;
    // each of them hands key presses to the host first.
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::ChildAdded:
            if (auto* child = static_cast<QChildEvent*>(event)->child(); child->isWidgetType())
                child->installEventFilter(this);
            break;
        case QEvent::KeyPress:
            if (hooks_.keyPress && hooks_.keyPress(*event))
                return true;
            break;
        default: break;
        }
        return QWebEngineView::eventFilter(watched, event);
    }

private:
    desktop::FlashViewHooks hooks_;
    OwnSchemeOnly ownSchemeOnly_;
    QWebEngineProfile* profile_;
    FilmPage* page_ = nullptr;
};

}  // namespace

void registerFlashFilmScheme() {
    QWebEngineUrlScheme scheme(Scheme);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    // A secure context for the player's code, which reads its files with requests. Only the
    // film view's own profile answers the scheme.
    scheme.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::CorsEnabled);
    QWebEngineUrlScheme::registerScheme(scheme);
}

desktop::FlashView* createFlashView(QWidget* parent, desktop::FlashViewHooks hooks) {
    return new WebEngineFlashView(parent, std::move(hooks));
}

}  // namespace webengine
