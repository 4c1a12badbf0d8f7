// Whether charts are drawn in depth: only on a platform with windows and where an OpenGL
// context can be made; the machine is asked once and a "no" is logged once.
#include "platform/charts3d/chart3dsupport.h"

#include <gtest/gtest.h>

#include "support/logcapture.h"

namespace {

TEST(Chart3DSupport, DrawsInDepthOnlyWithWindowsAndOpenGL) {
    struct Case {
        const char* platform;
        bool contextMade;
        bool available;
        int probes;  // times the context is tried
    };
    const Case cases[] = {
        {"xcb", true, true, 1},
        {"xcb", false, false, 1},
        {"wayland", true, true, 1},
        // These draw into memory only: no context is even tried there.
        {"offscreen", true, false, 0},
        {"minimal", true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.platform) + (c.contextMade ? " with a context" : " without a context"));
        int probes = 0;
        platform::Chart3DSupport support({QString::fromLatin1(c.platform), [&] {
                                              ++probes;
                                              return c.contextMade;
                                          }});
        testsupport::LogCapture log;
        for (int ask = 0; ask < 3; ++ask)
            EXPECT_EQ(support.available(), c.available);
        EXPECT_EQ(probes, c.probes);
        const QStringList said = log.lines().filter(QStringLiteral("two dimensions"));
        EXPECT_EQ(said.size(), c.available ? 0 : 1) << said.join('\n').toStdString();
    }
}

}  // namespace
