// Whether charts are drawn in depth: only on a platform with windows, where an OpenGL context
// can be made and the charts' module loads; the machine is asked once and a "no" is logged
// once, with its reason.
#include "platform/charts3d/chart3dsupport.h"

#include <gtest/gtest.h>

#include "platform/charts3d/chart3dmodule.h"
#include "support/logcapture.h"

namespace {

// A module that draws nothing: only its presence is asked for.
class NoDrawing : public platform::Chart3DModule {
public:
    QWindow* createBarsGraph() override { return nullptr; }
    QWindow* createAreaGraph() override { return nullptr; }
    void drawBars(QWindow&, const platform::Chart3D&) override {}
    void drawArea(QWindow&, const platform::Chart3D&) override {}
};

TEST(Chart3DSupport, DrawsInDepthOnlyWithWindowsOpenGLAndTheModule) {
    struct Case {
        const char* platform;
        bool contextMade;
        bool moduleLoads;
        bool available;
        int probes;   // times the context is tried
        int loads;    // times the module is loaded
        const char* reason;  // in the log line when not available
    };
    const Case cases[] = {
        {"xcb", true, true, true, 1, 1, ""},
        {"xcb", false, true, false, 1, 0, "no OpenGL context"},
        {"wayland", true, true, true, 1, 1, ""},
        // The module's own error is passed on, so that a broken installation says why.
        {"xcb", true, false, false, 1, 1, "not available: libcp_charts3d.so: cannot open shared object file"},
        // These draw into memory only: neither a context nor the module is even tried there.
        {"offscreen", true, true, false, 0, 0, "offscreen platform"},
        {"minimal", true, true, false, 0, 0, "minimal platform"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.platform) + (c.contextMade ? " with a context" : " without a context") +
                     (c.moduleLoads ? ", module" : ", no module"));
        int probes = 0;
        int loads = 0;
        NoDrawing module;
        platform::Chart3DSupport support({QString::fromLatin1(c.platform),
                                          [&] {
                                              ++probes;
                                              return c.contextMade;
                                          },
                                          [&](QString& error) -> platform::Chart3DModule* {
                                              ++loads;
                                              if (c.moduleLoads)
                                                  return &module;
                                              error = QStringLiteral(
                                                  "libcp_charts3d.so: cannot open shared object file");
                                              return nullptr;
                                          }});
        testsupport::LogCapture log;
        for (int ask = 0; ask < 3; ++ask) {
            EXPECT_EQ(support.available(), c.available);
            EXPECT_EQ(support.module(), c.available ? &module : nullptr);
        }
        EXPECT_EQ(probes, c.probes);
        EXPECT_EQ(loads, c.loads);
        const QStringList said = log.lines().filter(QStringLiteral("two dimensions"));
        ASSERT_EQ(said.size(), c.available ? 0 : 1) << said.join('\n').toStdString();
        if (!c.available) {
            EXPECT_TRUE(said.front().contains(QLatin1String(c.reason))) << said.front().toStdString();
        }
    }
}

// The program's module is built into the program folder (on the test programs' library path)
// and answers as the charts' module; a module that is not there says so.
TEST(Chart3DModule, LoadsFromTheProgramFolderAndNamesWhatIsMissing) {
    QString error;
    EXPECT_NE(platform::loadChart3DModule(QString::fromLatin1(platform::Chart3DModuleName), error), nullptr)
        << error.toStdString();
    QString missing;
    EXPECT_EQ(platform::loadChart3DModule(QStringLiteral("cp_no_such_module"), missing), nullptr);
    EXPECT_TRUE(missing.contains(QLatin1String("cp_no_such_module"))) << missing.toStdString();
}

}  // namespace
