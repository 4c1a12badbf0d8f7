#pragma once
#include <QUrl>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "launcher/online/announcement.h"

class QLabel;

namespace core {
class PathManager;
class SettingsStores;
}  // namespace core
namespace desktop {
class WebBrowser;
}

namespace launcher {

class BoundedFetch;

struct FormInternetServices {
    core::SettingsStores& settings;
    const core::PathManager& paths;
    // Hands a link of the announcement page to the learner's own web browser.
    std::function<void(const QString& url)> openLink;
};

// `FormInternet`, the announcement page: loaded hidden once a run by the product-line start
// page, it asks the maker's service whether a page is to be shown to this program, and shows
// that page, modeless and centred, only when the reply says so. Any other reply, or a failed
// transfer, shows nothing: the window stays hidden (a failure keeps its text in the status
// label) or unloads itself. The page is fetched here and shown without scripts, plug-ins or
// anything else loaded for it.
// The request and the reading of the reply are announcement.h's, the transfer BoundedFetch's (Qt
// Network, in a module loaded with the first fetch); the window shows the page.
class FormInternet : public QWidget {
    Q_OBJECT
public:
    // Program settings of the two base addresses, and their defaults.
    static constexpr char BaseAddressKey[] = "OnlineBaseAddress";
    static constexpr char DevelopmentAddressKey[] = "OnlineDevelopmentAddress";
    static constexpr char DefaultBaseAddress[] = "https://online.velmora.example/";
    static constexpr char DefaultDevelopmentAddress[] = "https://dev.velmora.example/";
    // Only the reply's first line counts: reading stops past this many bytes.
    static constexpr qint64 MaxReplyBytes = 4096;
    static constexpr qint64 MaxPageBytes = 512 * 1024;
    static constexpr int TimeoutMs = 15000;

    explicit FormInternet(FormInternetServices services, QWidget* parent = nullptr);
    ~FormInternet() override;

    // `Form_Load`: sets the base address and sends the request.
    void formLoad();
    // How long each transfer may take (TimeoutMs unless a test shortens it).
    void setTimeoutMs(int ms) { timeoutMs_ = ms; }

    // `OnlineBaseAddress`: the development address in design mode, else the maker's service.
    QUrl onlineBaseAddress() const { return base_; }
    // The request of this program.
    AnnouncementRequest request() const;
    const QString& status() const { return status_; }
    desktop::WebBrowser& webBrowser1() const { return *webBrowser1_; }
    QLabel& labelStatus() const { return *labelStatus_; }
    // The announcement page's address once the reply named an accepted one.
    const std::optional<QUrl>& pageAddress() const { return page_; }

signals:
    // The window has unloaded itself (a reply that shows nothing).
    void unloaded();

private:
    void setStatus(const QString& text);
    void reactToResponse(const QByteArray& reply);
    void showPage(const QByteArray& html, QSize replied);
    void unload(const char* why);

    FormInternetServices s_;
    std::unique_ptr<BoundedFetch> fetch_;      // the announcement's request
    std::unique_ptr<BoundedFetch> pageFetch_;  // the page it names
    desktop::WebBrowser* webBrowser1_;
    QLabel* labelStatus_;
    QUrl base_;
    QString status_;
    std::optional<QUrl> page_;
    int timeoutMs_ = TimeoutMs;
};

}  // namespace launcher
