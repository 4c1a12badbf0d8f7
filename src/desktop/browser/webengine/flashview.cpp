// The Flash film view: a web view on a private, off-the-record profile of its own, whose page
// reads addresses of the film page's scheme only. The host answers each of them (the player's
// files, the film, the film's commands); the profile refuses every other address before it is
// asked for, whatever the player or the film would open, and the page follows no link and
// opens no window.
#include "desktop/browser/webengine/flashview.h"

#include <QBuffer>
#include <QChildEvent>
#include <QFile>
#include <QLoggingCategory>
#include <QWebEnginePage>
#include <QWebEngineProfile>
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

class FilmPage final : public QWebEnginePage {
public:
    FilmPage(QWebEngineProfile* profile, QObject* parent) : QWebEnginePage(profile, parent) {}

    QUrl address;

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) override {
        const bool ours = isMainFrame && url == address;
        if (!ours)
            qCInfo(lcFlash) << "The Flash film's page does not go to" << url.toDisplayString();
        return ours;
    }

    // The player's messages, for a developer who asks for them.
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString& message, int line,
                                  const QString& source) override {
        qCDebug(lcFlash) << "Flash player:" << message << source << line;
    }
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
        // The film's sound plays with the film, as it did in the Flash control.
        settings->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, false);
        page_ = new FilmPage(profile_, this);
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
    // each of them hands key and mouse button presses to the host first.
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::ChildAdded:
            if (auto* child = static_cast<QChildEvent*>(event)->child(); child->isWidgetType())
                child->installEventFilter(this);
            break;
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (hooks_.input && hooks_.input(*event))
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
