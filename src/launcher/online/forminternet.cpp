/*
 * Carries the announcement from the first request to the visible window. formLoad sends the
 * request, its callback parses the reply and starts a second fetch for the page, and that fetch's
 * callback sizes, shows and centres the window, so nothing appears before the page has arrived.
 * base_ and page_ hold the addresses between these stages. A time-out has to be set before
 * formLoad to cover both fetches, since each receives it when it is made.
 */
#include "launcher/online/forminternet.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include "core/editions/editionlookups.h"
#include "core/paths/pathmanager.h"
#include "core/settings/settingsstores.h"
#include "core/state/appstate.h"
#include "desktop/browser/webbrowser.h"
#include "launcher/logging.h"
#include "launcher/online/boundedfetch.h"
#include "platform/files/winpath.h"
#include "skins/windows/formroutines.h"

namespace launcher {

namespace {

QUrl baseAddress(const core::SettingsStores& settings, bool designMode) {
    const char* key = designMode ? FormInternet::DevelopmentAddressKey : FormInternet::BaseAddressKey;
    QString text = settings.getProgramSetting(QString::fromLatin1(key)).trimmed();
    if (text.isEmpty())
        text = QString::fromLatin1(designMode ? FormInternet::DefaultDevelopmentAddress
                                              : FormInternet::DefaultBaseAddress);
    // Resolving a relative address replaces what follows the last slash: against a path "/app" the
    // page would take the place of "app", against "/app/" it goes below it.
    if (!text.endsWith(u'/'))
        text += u'/';
    return QUrl(text);
}

QDateTime lastModified(const core::PathManager& paths, const QString& name) {
    const QFileInfo file(platform::resolvePath(paths.filePath(name)));
    // An invalid date becomes an empty value in the request, so a file that is not found does not
    // hold the request back.
    return file.isFile() ? file.lastModified() : QDateTime();
}

}  // namespace

FormInternet::FormInternet(FormInternetServices services, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      s_(std::move(services)),
      webBrowser1_(new desktop::WebBrowser(this)),
      labelStatus_(new QLabel(this)) {
    setWindowTitle(QStringLiteral("Velmora Online"));
    setAttribute(Qt::WA_DeleteOnClose);
    webBrowser1_->move(0, 0);
    labelStatus_->setAttribute(Qt::WA_TranslucentBackground);
    labelStatus_->setGeometry(8, 8, 300, 20);
    // A link of the announcement leaves for the learner's own browser; this window shows only
    // the page it checked.
    connect(webBrowser1_, &desktop::WebBrowser::beforeNavigate, this, [this](const QString& url, bool& cancel) {
        // Cancelled before the scheme is looked at, so a link that is neither http nor https leads
        // nowhere, here or in the other browser.
        cancel = true;
        const QUrl link(url);
        if ((link.scheme() == QLatin1String("https") || link.scheme() == QLatin1String("http")) && s_.openLink)
            s_.openLink(url);
    });
}

FormInternet::~FormInternet() = default;

AnnouncementRequest FormInternet::request() const {
    const core::AppState& state = core::appState();
    const qint32 edition = state.edition.editionId;
    return {QString::number(edition) + core::getPackSuffix(edition), QStringLiteral(COURSEPLAYER_VERSION),
            lastModified(s_.paths, QStringLiteral("index.COX")),
            lastModified(s_.paths, state.edition.resourceDllName)};
}

void FormInternet::formLoad() {
    base_ = baseAddress(s_.settings, core::appState().modes.designMode);
    const QUrl url = announcementRequestUrl(base_, request());
    QString error;
    fetch_ = makeBoundedFetch(MaxReplyBytes, timeoutMs_, error);
    if (!fetch_) {
        setStatus(QStringLiteral("Error! 0: ") + error);  // stays loaded and hidden
        return;
    }
    // Both callbacks hold a bare pointer to the window. fetch_ is its member, so destroying the
    // window also destroys the fetch and aborts the transfer before a callback could reach a dead
    // window.
    fetch_->get(
        url,
        [this](const BoundedFetch::Result& result) {
            if (!result.ok) {
                setStatus(result.error);  // stays loaded and hidden; nothing is retried
                return;
            }
            setStatus(QStringLiteral("Response Completed!"));
            reactToResponse(result.body);
        },
        [this](const QString& text) { setStatus(text); });
}

void FormInternet::setStatus(const QString& text) {
    status_ = text;
    labelStatus_->setText(text);
}

void FormInternet::reactToResponse(const QByteArray& reply) {
    const std::optional<AnnouncementReply> answer = parseAnnouncementReply(reply);
    if (!answer) {
        unload("the reply shows no page");
        return;
    }
    page_ = announcementPageUrl(base_, answer->page, core::appState().edition.productId);
    if (!page_) {
        qCWarning(lcLauncher) << "the announcement names a page that is not accepted:" << answer->page;
        unload("the page is not accepted");
        return;
    }
    const QSize size = answer->size;
    QString error;
    // This runs inside the callback of fetch_, so the page gets its own owner; assigning to fetch_
    // here would destroy the object that is still calling.
    pageFetch_ = makeBoundedFetch(MaxPageBytes, timeoutMs_, error);
    if (!pageFetch_) {
        setStatus(QStringLiteral("Error! 0: ") + error);
        return;
    }
    pageFetch_->get(*page_, [this, size](const BoundedFetch::Result& result) {
        if (!result.ok) {
            setStatus(result.error);
            return;
        }
        showPage(result.body, size);
    });
}

void FormInternet::showPage(const QByteArray& html, QSize replied) {
    webBrowser1_->showFetchedPage(QString::fromUtf8(html), *page_);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize outer = announcementWindowSize(replied, screen ? screen->availableGeometry().size() : replied);
    // The lower bound of 1 covers a reply without digits, whose size reads as 0 by 0.
    setFixedSize(outer.expandedTo(QSize(1, 1)));
    show();
    // The reply gives the outer size: once the window system has drawn a frame, the client area
    // gives way to it.
    const QSize frame = frameGeometry().size() - size();
    // For an outer size of 800 by 600 and a frame that adds 16 by 39, the client area becomes 784
    // by 561. The frame can be measured only after show(); while none is reported the first size
    // stands.
    if (!frame.isEmpty())
        setFixedSize((outer - frame).expandedTo(QSize(1, 1)));
    // The browser fills the client area and covers the status label.
    webBrowser1_->setGeometry(rect());
    webBrowser1_->raise();
    skins::centerForm(*this);
}

void FormInternet::unload(const char* why) {
    qCInfo(lcLauncher) << "no announcement:" << why;
    // Emitted before close(), because Qt::WA_DeleteOnClose has the closed window destroyed;
    // receivers still find it alive.
    emit unloaded();
    close();
}

}  // namespace launcher
