#pragma once
#include <QTextBrowser>
#include <QUrl>

class QPagedPaintDevice;

namespace desktop {

// The web browser control of the page window: shows local HTML files (course pages in the
// temp folder) and tells its host before it follows a link, so that the host can act on the
// link itself and cancel the browser's own navigation.
//
// It renders the HTML subset of QTextDocument. Remote addresses cannot be shown here: such a
// navigation says so on the page and returns false.
class WebBrowser : public QTextBrowser {
    Q_OBJECT
public:
    explicit WebBrowser(QWidget* parent = nullptr);

    // `Navigate`: a local file path (or file URL) or a web address. A file is read again even
    // when it is the page already shown (the page window rewrites one temp file for every HTML
    // page). False when the page cannot be shown (a missing file, a remote address).
    bool navigate(const QString& address);

    // Empties the view (no page).
    void navigateBlank();

    // The address shown last, as given to navigate (empty when blank).
    const QString& locationName() const { return location_; }

    // `ExecWB` print: the page shown, onto the given device.
    void printPage(QPagedPaintDevice& device) const;

    // A free text the host keeps with the control (the online page marks "Ok").
    const QString& tag() const { return tag_; }
    void setTag(const QString& tag) { tag_ = tag; }

signals:
    // `BeforeNavigate2`: raised for every link the learner follows, with the link's full URL
    // (resolved against the page shown). Setting `cancel` keeps the browser where it is.
    void beforeNavigate(const QString& url, bool& cancel);

private:
    void onAnchorClicked(const QUrl& link);

    QString location_;
    QString tag_;
};

}  // namespace desktop
