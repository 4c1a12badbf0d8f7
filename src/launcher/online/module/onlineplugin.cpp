// The module that holds everything made on Qt Network (boundedfetch.h).
#include <QNetworkAccessManager>
#include <QObject>

#include "launcher/online/boundedfetch.h"
#include "launcher/online/module/qtboundedfetch.h"

namespace launcher {

class OnlinePlugin : public QObject, public OnlineModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID COURSEPLAYER_ONLINE_IID)
    Q_INTERFACES(launcher::OnlineModule)
public:
    std::unique_ptr<BoundedFetch> makeFetch(qint64 maxBytes, int timeoutMs) override {
        // One access manager for the process, made with the first fetch, on the thread that asks.
        if (network_ == nullptr)
            network_ = new QNetworkAccessManager(this);
        return std::make_unique<QtBoundedFetch>(*network_, maxBytes, timeoutMs);
    }

private:
    QNetworkAccessManager* network_ = nullptr;
};

}  // namespace launcher

#include "onlineplugin.moc"
