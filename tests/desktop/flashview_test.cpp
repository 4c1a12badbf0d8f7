// The Flash film view of the browser engine, with a page of the test's own in place of the
// film's: whatever script runs in that page reaches no host by any way a page has.
#include <gtest/gtest.h>

#include <QUrlQuery>
#include <QWidget>
#include <optional>

#include "desktop/browser/enginemoduleloader.h"
#include "desktop/browser/engineview.h"
#include "support/loopbacklistener.h"
#include "support/networkprobe.h"
#include "support/waiting.h"

namespace {

const QUrl PageAddress(QStringLiteral("flashfilm://film/index.html"));

TEST(FlashView, AScriptOfItsPageReachesNoHost) {
    testsupport::LoopbackListener listener;
    ASSERT_TRUE(listener.listening());
    desktop::EngineModule* engine = desktop::engineModule();
    ASSERT_NE(engine, nullptr) << "The browser engine's module is not in the build's program folder";

    const QByteArray page = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"></head><body><script>(" +
                            testsupport::networkProbeScript().toUtf8() + ")(" +
                            QByteArray::number(listener.tcpPort()) + ", " +
                            QByteArray::number(listener.udpPort()) + ");</script></body></html>";
    std::optional<QUrlQuery> report;
    desktop::FlashViewHooks hooks;
    hooks.answer = [&](const QUrl& address) {
        desktop::FlashViewReply reply;
        if (address == PageAddress) {
            reply.found = true;
            reply.contentType = "text/html; charset=utf-8";
            reply.bytes = page;
        } else if (address.path() == QStringLiteral("/probed")) {
            report = QUrlQuery(address);
        }
        return reply;
    };
    QWidget window;
    window.resize(400, 300);
    desktop::FlashView* view = engine->createFlashView(&window, hooks);
    view->widget()->resize(window.size());
    window.show();
    view->loadPage(PageAddress);

    ASSERT_TRUE(testsupport::waitFor([&] { return report.has_value(); }, 60000));
    // What is on its way arrives within this time; later arrivals would only be missed.
    testsupport::runEventsFor(2000);
    EXPECT_EQ(listener.arrivals().join(u'\n').toStdString(), "");
    // No peer connection at all, in the page or in a frame it makes.
    EXPECT_EQ(report->queryItemValue(QStringLiteral("webrtc"), QUrl::FullyDecoded).toStdString(), "");
    // Every way was tried, and every frame made (a way the view lacks throws, which is noted
    // after a "!" and is fine; a frame that could not be made would be noted as a way).
    QStringList tried;
    for (const QString& way : report->queryItemValue(QStringLiteral("tried"), QUrl::FullyDecoded).split(u' '))
        tried << way.section(u'!', 0, 0);
    EXPECT_EQ(
        tried.join(u' ').toStdString(),
        "fetch xhr img css script iframe websocket eventsource beacon ping form audio preconnect prefetch "
        "webtransport open worker shared-worker webrtc");
}

}  // namespace
