// The demo course in the real program as a learner and an author meet it, with real input: the
// program runs on an X server of the test's own (Xvfb) under openbox, takes its clicks and key
// presses from the X server's test extension (xdotool) and plays to a private sound server
// whose output the tests record. The page window's keys act wherever the learner clicked
// before; an arrow moves a playing sound half a second; the author's keys act in design mode;
// the voice commands' agent stands above the window it belongs to; the learner's volume stays
// as the learner set it. This program's main starts the X server, openbox and the sound server;
// every test fails when one of them, or a tool it needs, is missing.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QLoggingCategory>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QStandardPaths>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <vector>

#include "demorun.h"
#include "launcher/products/formproducts.h"
#include "learners/progress/formprogresscheck.h"
#include "learners/progress/largechartview.h"
#include "learners/settings/formsettings.h"
#include "learners/settings/micvolumewindow.h"
#include "learners/window/learnerwindows.h"
#include "movies/roleplay/formroleplaystart.h"
#include "movies/roleplay/roleplaywindows.h"
#include "platform/charts3d/chart3dsupport.h"
#include "platform/files/winpath.h"
#include "platform/media/soundoutput.h"
#include "platform/media/soundserver.h"
#include "platform/media/waveaudio.h"
#include "platform/media/wavformat.h"
#include "player/audio/audiobar.h"
#include "player/audio/pageaudiocontroller.h"
#include "player/audio/pageaudiocore.h"
#include "player/audio/pageroleplay.h"
#include "skins/scrollbars/newhscrollbar.h"
#include "skins/tabstrip/tabbutton.h"
#include "skins/tabstrip/tabstripstate.h"
#include "speech/recording/formrec.h"
#include "speech/recording/recorderwindowcontroller.h"
#include "speech/voicecommand/agentwindow.h"
#include "speech/voicecommand/voicecommandwindows.h"
#include "support/busycores.h"
#include "support/heardsound.h"
#include "support/logcapture.h"
#include "support/privatepulseserver.h"
#include "support/refusingdisk.h"
#include "support/shownslowloadprompt.h"
#include "support/stallwatch.h"
#include "support/tempparent.h"
#include "support/waiting.h"
#include "support/wavfixtures.h"
#include "support/windowmanager.h"

namespace {

using namespace demotest;
using coursedata::PageObject;
using coursedata::PageObjectType;
using testsupport::hasTheFocus;
using testsupport::seenOnScreen;
using testsupport::standsAbove;
namespace xinput = testsupport::xinput;
namespace mci = platform::mci;

// Why the tests cannot run here; empty while the X server, openbox and the sound server run.
QString& whyNot() {
    static QString reason;
    return reason;
}

constexpr int RecordingRate = 16000;
// A recording's level that the demo's spoken words, played at full level, rise far above.
constexpr int SpokenLevel = 3000;

// A point of the page (page pixels) on the screen.
QPoint onScreen(player::FormMain& page, QPoint pagePoint) {
    return page.controls().pictureMain->mapToGlobal(onSurface(page, pagePoint));
}

QPoint middleOf(const PageObject& object) {
    return {(object.left + object.right) / 2, (object.top + object.bottom) / 2};
}

// A point of the page surface on no object, far from the page's edges.
std::optional<QPoint> blankSpot(player::FormMain& page) {
    const QSize surface = page.controls().pictureMain->size();
    for (int y = surface.height() - 40; y > 40; y -= 20) {
        for (int x = surface.width() - 60; x > 40; x -= 40) {
            const QPoint at(x + page.display().hScrollValue(), y + page.display().vScrollValue());
            bool onObject = false;
            for (const PageObject& o : page.context().document.objects())
                onObject = onObject || QRect(QPoint(o.left, o.top), QPoint(o.right, o.bottom))
                                           .adjusted(-8, -8, 8, 8)
                                           .contains(at);
            if (!onObject)
                return at;
        }
    }
    return std::nullopt;
}

// Notes the text of each plain message box the program shows and answers it as the learner
// does, with Enter, once the window manager has given it the focus.
class PlainBoxAnswers {
public:
    explicit PlainBoxAnswers(QStringList& shown) : shown_(shown) {
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || box == answered_ || !hasTheFocus(*box))
                return;
            answered_ = box;
            shown_ << box->text();
            xinput::keys({QStringLiteral("Return")});
        });
        poll_.start(50);
    }

private:
    QStringList& shown_;
    QTimer poll_;
    QPointer<QMessageBox> answered_;
};

// The program on the demo course under openbox, started on its start page: the start page's
// tutorial question is answered "no", every other box of the program is noted and answered
// with its first button, and the learner window that opens before the first book is closed.
class UnderAWindowManager : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(whyNot().isEmpty()) << whyNot().toStdString();
        program_ = std::make_unique<app::ProgramSetup>(kEdition, run_.programFolder(), [] {});
        program_->messageBoxes().setAnswerHook([this](skins::FormMessage& box) {
            const QString text = box.label1()->text();
            if (text == kTutorialQuestion) {
                tutorialAsked_ = true;
                box.myButtonsClick(2);
                return;
            }
            boxes_ << text;
            box.myButtonsClick(0);
        });
        program_->learnerWindows().setShownHook([this](QWidget& window) { learnerWindowShown(window); });
    }
    void TearDown() override { program_.reset(); }

    // Starts the program; its start page, up and focused.
    launcher::FormSelectBook* start() {
        if (!program_->start())
            return nullptr;
        auto* startPage = visibleWindow<launcher::FormSelectBook>("FormSelectBook");
        if (startPage == nullptr ||
            !testsupport::waitFor([&] { return tutorialAsked_ && hasTheFocus(*startPage); }))
            return nullptr;
        return startPage;
    }

    // Starts the program and opens Part One at `pageCode` (its unit page when none); the page
    // window, up and focused. The start page is `startPage_` then.
    player::FormMain* openPage(const QString& pageCode = {}) {
        startPage_ = start();
        player::FormMain* page = startPage_ != nullptr ? openPartOne(*startPage_) : nullptr;
        if (page != nullptr && !pageCode.isEmpty())
            page->setCurrentUnitLessonPartAndPage(pageCode, 0, 0, true);
        return page;
    }

    // A click on the start page's "Part One"; the page window, up and focused.
    player::FormMain* openPartOne(launcher::FormSelectBook& startPage) {
        skins::Button* partOne = startPage.buttonPush(0);
        if (partOne == nullptr || !xinput::click(*partOne))
            return nullptr;
        player::FormMain* page = waitForPageWindow();
        if (page == nullptr || !testsupport::waitFor([&] { return hasTheFocus(*page); }))
            return nullptr;
        return page;
    }

    // The learner windows as they come up: the learner window closes with its Exit button
    // unless a test answers it; others go to `learnerWindow_`.
    void learnerWindowShown(QWidget& window) {
        if (learnerWindow_) {
            learnerWindow_(window);
            return;
        }
        if (auto* learners = qobject_cast<learners::FormUser*>(&window))
            learners->myButtonsClick(2);
    }

    static platform::WaveAudio& pageSound(player::FormMain& page) {
        return dynamic_cast<player::PageAudioController&>(page.audio()).core().sounds().waveDevice();
    }

    // The program as the page editor on Unit 1's first page, whose dialogue's sound (in the
    // design copy's book folder) is a tone of `toneMs`: the page and its speaker, or none.
    std::pair<player::FormMain*, const PageObject*> openToneDialogue(int toneMs) {
        run_.copyDesignCopy();
        program_->startInDesignMode();
        player::FormMain* page = openPage(QStringLiteral("D0U01L01"));
        if (page == nullptr)
            return {nullptr, nullptr};
        const PageObject* speaker = firstOfType(page->context().document.objects(), PageObjectType::Sound);
        if (speaker != nullptr)
            run_.workspace.writeFile(QStringLiteral("program/123.tzh/D0/") + speaker->text.trimmed(),
                                     testsupport::toneWav(platform::WavFormat::pcm(22050, 1, 16), toneMs));
        return {page, speaker};
    }

    // How long the recording of the sound server's output sounded (pieces at or above
    // `threshold`), once it has been stopped; -1 when it could not be stopped. The recording lags
    // the output: it holds the end of what was played once it has grown by a second more.
    static qint64 heardOnceStopped(const QString& recording, int threshold) {
        const qint64 size = QFileInfo(recording).size();
        EXPECT_TRUE(
            testsupport::waitFor([&] { return QFileInfo(recording).size() > size + 2 * RecordingRate; }));
        if (!testsupport::SuitePulseServer::server().stopRecording())
            return -1;
        return testsupport::soundingMs(recording, threshold);
    }

    DemoRun run_;
    std::unique_ptr<app::ProgramSetup> program_;
    launcher::FormSelectBook* startPage_ = nullptr;
    QStringList boxes_;           // the texts of the boxes the program showed
    bool tutorialAsked_ = false;  // the start page's question about its tutorial came and went
    PlainBoxAnswers plainBoxes_{boxes_};
    std::function<void(QWidget&)> learnerWindow_;
};

// Space pauses and plays on the dialogue, Right and Left move it, after a click on the speaker,
// on a line, on a blank spot of the page, on a picture button, and after a word typed into the
// word search and a click on the page; F4 then goes back to the start page.
TEST_F(UnderAWindowManager, ThePageKeysActWhereverTheLearnerClicked) {
    player::FormMain* page = openPage(QStringLiteral("D0U01L01"));
    ASSERT_NE(page, nullptr);
    launcher::FormSelectBook* startPage = startPage_;
    ASSERT_TRUE(core::appState().modes.useSoundControl1);
    const PageObject* speaker = firstOfType(page->context().document.objects(), PageObjectType::Sound);
    const PageObject* line = firstDialogueLine(*page);
    const std::optional<QPoint> blank = blankSpot(*page);
    ASSERT_NE(speaker, nullptr);
    ASSERT_NE(line, nullptr);
    ASSERT_TRUE(blank.has_value());
    player::PageWindowControls& c = page->controls();
    platform::WaveAudio& sound = pageSound(*page);

    // The play's ends the device reports, by kind; a step of an arrow cuts the play short.
    QSignalSpy ended(&sound, &platform::WaveAudio::done);
    const auto endsOf = [&](int kind) {
        return std::count_if(ended.begin(), ended.end(),
                             [kind](const QList<QVariant>& e) { return e.at(0).toInt() == kind; });
    };
    // Each place: what the learner clicks once the dialogue plays. The program takes the X
    // server's events in their order: keys pressed after a click reach it after the click.
    struct Place {
        const char* name;
        std::function<bool()> click;
    };
    const Place places[] = {
        {"the speaker", [&] { return true; }},
        {"a line",
         [&] {
             // The line plays alone; once it has ended, Space plays the dialogue from its start.
             const qsizetype before = endsOf(mci::NotifySuccessful);
             return xinput::clickAt(onScreen(*page, middleOf(*line))) &&
                    testsupport::waitFor([&] { return endsOf(mci::NotifySuccessful) > before; }) &&
                    xinput::keys({QStringLiteral("space")}) &&
                    testsupport::waitFor([&] { return sound.mode() == mci::ModePlaying; });
         }},
        {"a blank spot", [&] { return xinput::clickAt(onScreen(*page, *blank)); }},
        {"a picture button", [&] { return xinput::click(*c.buttonTranslate); }},
        {"the word search, then the page",
         [&] {
             return xinput::click(*c.textwordSearch) &&
                    xinput::keys({QStringLiteral("c"), QStringLiteral("a")}) && testsupport::waitFor([&] {
                        return c.textwordSearch->currentText() == QStringLiteral("ca");
                    }) &&
                    xinput::clickAt(onScreen(*page, *blank));
         }},
    };
    for (const Place& place : places) {
        SCOPED_TRACE(place.name);
        ASSERT_NE(sound.mode(), mci::ModePlaying);
        ASSERT_TRUE(xinput::clickAt(onScreen(*page, middleOf(*speaker))));
        ASSERT_TRUE(testsupport::waitFor([&] { return sound.mode() == mci::ModePlaying; }));
        ASSERT_TRUE(place.click());

        ASSERT_TRUE(xinput::keys({QStringLiteral("space")}));
        EXPECT_TRUE(testsupport::waitFor([&] { return sound.mode() == mci::ModePaused; }));
        const qint64 paused = sound.position();
        ASSERT_TRUE(xinput::keys({QStringLiteral("space")}));
        EXPECT_TRUE(testsupport::waitFor([&] { return sound.mode() == mci::ModePlaying; }));
        EXPECT_GE(sound.position(), paused);
        const qsizetype steps = endsOf(mci::NotifyAborted);
        ASSERT_TRUE(xinput::keys({QStringLiteral("Right"), QStringLiteral("Left")}));
        EXPECT_TRUE(testsupport::waitFor([&] { return endsOf(mci::NotifyAborted) == steps + 2; }));
        EXPECT_EQ(sound.mode(), mci::ModePlaying);

        // The audio bar's stop button ends the dialogue for the next place.
        ASSERT_TRUE(xinput::click(*c.buttonAudio.at(2)));
        ASSERT_TRUE(testsupport::waitFor([&] { return sound.mode() == mci::ModeStopped; }));
    }
    EXPECT_EQ(c.textwordSearch->currentText(), QStringLiteral("ca"));  // the keys it typed stayed

    ASSERT_TRUE(xinput::keys({QStringLiteral("F4")}));
    EXPECT_TRUE(testsupport::waitFor([&] { return startPage->isVisible() && !page->isVisible(); }));
    EXPECT_NE(sound.mode(), mci::ModePlaying);
    EXPECT_TRUE(boxes_.isEmpty()) << boxes_.join(u'|').toStdString();
}

// A role play walks the dialogue; Esc, pressed as its first line plays, stops it before its end.
TEST_F(UnderAWindowManager, EscStopsARunningRolePlay) {
    player::FormMain* page = openPage(QStringLiteral("D0U01L01"));
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(core::appState().edition.speechRecoEnabled);
    const PageObject* rolePlay = firstOfType(page->context().document.objects(), PageObjectType::RolePlay);
    ASSERT_NE(rolePlay, nullptr);
    player::PageRolePlay* walk = page->audio().pageRolePlay();
    ASSERT_NE(walk, nullptr);

    int startWindows = 0;
    program_->rolePlayWindows().setShownHook([&](QWidget& shown) {
        auto* window = qobject_cast<movies::FormRolePlayStart*>(&shown);
        ASSERT_NE(window, nullptr);
        if (++startWindows > 1) {
            window->myButtonsClick(movies::FormRolePlayStart::Exit);
            return;
        }
        window->listChars->setCurrentRow(3);  // "All": every line from the dialogue's sound
        window->myButtonMediaClick(movies::FormRolePlayStart::Play);
        window->myButtonsClick(movies::FormRolePlayStart::Start);
    });
    int linesStarted = 0;
    QObject::connect(walk, &player::PageRolePlay::lineStarted, [&](int, qint32) {
        if (++linesStarted != 1)
            return;
        ASSERT_TRUE(testsupport::waitFor([&] { return hasTheFocus(*page); }));
        ASSERT_TRUE(xinput::keys({QStringLiteral("Escape")}));
    });
    ASSERT_TRUE(xinput::clickAt(onScreen(*page, middleOf(*rolePlay))));
    ASSERT_TRUE(testsupport::waitFor([&] {
        return linesStarted > 0 &&
               !dynamic_cast<player::PageAudioController&>(page->audio()).core().state().rolePlayRunning;
    }));
    constexpr int DialogueLines = 5;
    EXPECT_LT(linesStarted, DialogueLines);
    EXPECT_FALSE(dynamic_cast<player::PageAudioController&>(page->audio()).core().state().rolePlayRunning);
}

// A control of the window that notes the keys that reach it.
struct KeyProbe : QWidget {
    using QWidget::QWidget;
    void keyPressEvent(QKeyEvent* event) override { keys << event->key(); }
    void mousePressEvent(QMouseEvent*) override { setFocus(Qt::MouseFocusReason); }
    QList<int> keys;
};

// The author's keys in design mode: F1 to F3 choose the speaker, F4 goes back to the start
// page and chooses the fourth; F8, F9 and F10 copy the page's last object below, to the right
// and to the left; Ctrl+S saves the page. Keys the window does not act on reach the control
// with the focus in design mode, and outside it they do not.
TEST_F(UnderAWindowManager, TheAuthorsKeysActInDesignMode) {
    run_.copyDesignCopy();
    program_->startInDesignMode();
    player::FormMain* page = openPage();
    ASSERT_NE(page, nullptr);
    launcher::FormSelectBook* startPage = startPage_;
    ASSERT_TRUE(core::appState().modes.designMode);
    coursedata::PageDocument& document = page->context().document;

    for (const char* key : {"F1", "F2", "F3"}) {
        // Each key once the box of the one before has gone and the page has the focus again.
        ASSERT_TRUE(testsupport::waitFor([&] { return hasTheFocus(*page); })) << key;
        ASSERT_TRUE(xinput::keys({QString::fromLatin1(key)}));
        const QString said = QStringLiteral("Character ID Set To :") + QString::fromLatin1(key).mid(1);
        EXPECT_TRUE(testsupport::waitFor([&] { return boxes_.contains(said); })) << said.toStdString();
    }
    for (const char* key : {"F8", "F9", "F10"}) {
        SCOPED_TRACE(key);
        const int before = document.count();
        ASSERT_TRUE(xinput::keys({QString::fromLatin1(key)}));
        EXPECT_TRUE(testsupport::waitFor([&] { return document.count() > before; }));
    }
    EXPECT_TRUE(document.isModified());
    ASSERT_TRUE(xinput::keys({QStringLiteral("ctrl+s")}));
    EXPECT_TRUE(testsupport::waitFor([&] { return !document.isModified(); }));

    // A key the window does not act on goes on to the control in design mode.
    auto* probe = new KeyProbe(page->controls().pictureBackground);
    probe->setGeometry(2, 2, 40, 20);
    probe->setFocusPolicy(Qt::ClickFocus);
    probe->show();
    probe->raise();
    ASSERT_TRUE(xinput::click(*probe));
    ASSERT_TRUE(xinput::keys({QStringLiteral("Down")}));
    EXPECT_TRUE(testsupport::waitFor([&] { return probe->keys.contains(Qt::Key_Down); }));

    boxes_.clear();
    ASSERT_TRUE(xinput::keys({QStringLiteral("F4")}));
    EXPECT_TRUE(
        testsupport::waitFor([&] { return boxes_.contains(QStringLiteral("Character ID Set To :4")); }));
    EXPECT_TRUE(startPage->isVisible());
    EXPECT_FALSE(page->isVisible());

    // Outside design mode it does not.
    page = openPartOne(*startPage);
    ASSERT_NE(page, nullptr);
    page->setDesignMode(false);
    ASSERT_TRUE(probe->isVisible());
    probe->keys.clear();
    ASSERT_TRUE(xinput::click(*probe));
    ASSERT_TRUE(xinput::keys({QStringLiteral("Down"), QStringLiteral("F8")}));
    // The window acts on its F4 once the keys before it were handled.
    ASSERT_TRUE(xinput::keys({QStringLiteral("F4")}));
    EXPECT_TRUE(testsupport::waitFor([&] { return startPage->isVisible(); }));
    EXPECT_TRUE(probe->keys.isEmpty());
}

// Closes a window that came up as the learner does, with Esc once it has the focus (closed
// before the window manager has shown it, the window would leave the focus nowhere); a window
// that Esc does not close is closed by the program. True when Esc closed it.
bool closeWithEsc(QWidget& window) {
    QPointer<QWidget> shown(&window);
    if (testsupport::waitFor([&] { return shown && shown->isActiveWindow() && hasTheFocus(*shown); }) &&
        xinput::keys({QStringLiteral("Escape")}) &&
        testsupport::waitFor([&] { return !shown || !shown->isVisible(); }))
        return true;
    if (shown)
        shown->close();
    return false;
}

// Esc, pressed as the learner presses it, closes About and the product list.
TEST_F(UnderAWindowManager, EscClosesAboutAndTheProductList) {
    launcher::FormSelectBook* startPage = start();
    ASSERT_NE(startPage, nullptr);
    QStringList closedByEsc;
    program_->startPageWindows().setShownHook([&](QWidget& window) {
        if (closeWithEsc(window))
            closedByEsc << window.objectName();
    });
    constexpr int About = 4, Products = 7;
    for (const int button : {About, Products}) {
        const qsizetype before = closedByEsc.size();
        ASSERT_TRUE(xinput::click(*startPage->buttonPush(button))) << button;
        EXPECT_TRUE(testsupport::waitFor([&] {
            return closedByEsc.size() > before && hasTheFocus(*startPage);
        })) << button;
    }
    EXPECT_EQ(closedByEsc, (QStringList{QStringLiteral("FormAbout"), QStringLiteral("FormProducts")}));
}

// The progress report, opened after Check on the Work Book, closes with Esc at once; after a
// click on its large chart, on its learner panel or legend, on its small chart; and after the
// Work Book's section tab or the progress tab has put a chart in depth (an OpenGL window, which
// takes the focus) on show, also once that chart was clicked: wherever the focus is, the window
// takes its Esc.
TEST_F(UnderAWindowManager, EscClosesTheProgressReportWhereverTheFocusIs) {
    player::FormMain* page = openPage(QStringLiteral("D0U01W01"));
    ASSERT_NE(page, nullptr);
    const PageObject* checkBox = firstOfType(page->context().document.objects(), PageObjectType::CheckBox);
    ASSERT_NE(checkBox, nullptr);
    const QByteArray before = run_.progressFile();
    ASSERT_TRUE(xinput::clickAt(onScreen(*page, middleOf(*checkBox))));
    ASSERT_TRUE(xinput::click(*page->controls().checkCorrectAnswer));
    ASSERT_TRUE(testsupport::waitFor([&] { return run_.progressFile() != before; }));

    using Report = learners::FormProgressCheck;
    using Target = QWidget* (*)(Report&);
    const Target largeChart = [](Report& r) -> QWidget* { return r.largeChartView()->shown(); };
    const Target infoOrLegend = [](Report& r) -> QWidget* {
        return r.pictureInfo()->isVisible() ? r.pictureInfo() : r.legendBox();
    };
    const Target smallChart = [](Report& r) -> QWidget* { return r.smallChart(); };
    const Target firstSection = [](Report& r) -> QWidget* { return r.sectionTabs().front(); };
    const Target progressTab = [](Report& r) -> QWidget* { return r.mainTabs().back(); };
    // Once a step's click has acted: the large chart is flat, or it shows in depth and its graph
    // has taken the focus, as it does soon after it came up (the fault's condition). Where no
    // OpenGL context can be made (an X server without GLX), charts in depth are drawn flat.
    const bool depthDrawn = platform::programChart3DSupport().available();
    const auto chartAs = [depthDrawn](Report& r, bool depth) {
        const learners::LargeChartView& view = *r.largeChartView();
        if (!depth || !depthDrawn)
            return view.shown() == view.flatView();
        const QWindow* focused = QGuiApplication::focusWindow();
        return view.shown() != view.flatView() && focused != nullptr &&
               (focused == view.bars3D() || focused == view.area3D());
    };
    struct Step {
        Target click;
        bool chartInDepth;  // the large chart after the click
    };
    const std::pair<const char*, std::vector<Step>> places[] = {
        {"nothing", {}},
        {"the large chart", {{largeChart, false}}},
        {"the learner panel or the legend", {{infoOrLegend, false}}},
        {"the small chart", {{smallChart, false}}},
        {"the Work Book's section tab", {{firstSection, true}}},
        {"the Work Book's section tab, then its chart in depth", {{firstSection, true}, {largeChart, true}}},
        {"the progress tab", {{progressTab, true}}},
    };
    QStringList stayed;
    int reports = 0;
    for (const auto& [place, steps] : places) {
        learnerWindow_ = [&, &steps = steps, &place = place](QWidget& window) {
            auto* report = qobject_cast<Report*>(&window);
            ASSERT_NE(report, nullptr);
            ++reports;
            QPointer<QWidget> shown(&window);
            bool walked = testsupport::waitFor([&] { return shown->isActiveWindow() && hasTheFocus(*shown); });
            for (const Step& step : steps) {
                walked = walked && xinput::click(*step.click(*report)) &&
                         testsupport::waitFor([&] { return chartAs(*report, step.chartInDepth); });
            }
            EXPECT_TRUE(walked) << place;
            if (!walked || !xinput::keys({QStringLiteral("Escape")}) ||
                !testsupport::waitFor([&] { return !shown || !shown->isVisible(); })) {
                stayed << QString::fromLatin1(place);
                if (shown)
                    report->myButtonsClick(0);
            }
        };
        const int opened = reports;
        // Each press a little apart from the one before, so that two presses soon after one
        // another make two clicks and not a double click.
        QWidget& progress = *page->controls().buttonControl.at(5);
        const QPoint apart(reports % 2 == 0 ? -8 : 8, 0);
        ASSERT_TRUE(xinput::click(progress, QRect(progress.rect().center() + apart, QSize(1, 1)))) << place;
        ASSERT_TRUE(testsupport::waitFor([&] { return reports > opened && hasTheFocus(*page); })) << place;
    }
    EXPECT_TRUE(stayed.isEmpty()) << "Esc left the report open after a click on: "
                                  << stayed.join(QStringLiteral("; ")).toStdString();
    EXPECT_TRUE(boxes_.isEmpty()) << boxes_.join(u'|').toStdString();
}

// A point of a tab strip's tab `tab`, in the strip's coordinates.
QPoint tabPoint(const skins::TabButton& strip, int tab) {
    for (int x = 0; x < strip.width(); ++x)
        if (strip.state().hitTest(x) == tab)
            return {x + skins::TabStripState::CellWidth / 2, skins::TabStripState::RowHeight / 2};
    return {};
}

// The settings dialog driven by real clicks: the tab `tab`, then each control in turn, each
// once the one before it has acted.
bool clickTab(learners::FormSettings& settings, int tab) {
    skins::TabButton& strip = *settings.tabButton1();
    const QPoint at = tabPoint(strip, tab);
    return !at.isNull() && xinput::click(strip, QRect(at, QSize(1, 1))) &&
           testsupport::waitFor([&] { return settings.visibleFrame() == tab; });
}

// With voice commands available, the learner turns them on in the settings; the agent comes up
// above the start page, where the learner sees it and opens its menu with a right click; it
// stands above the page window once the book is open, and above the start page after F4.
TEST_F(UnderAWindowManager, TheVoiceCommandAgentStandsAboveTheWindowItBelongsTo) {
    program_->setVoiceCommandsAvailable(true);
    launcher::FormSelectBook* startPage = start();
    ASSERT_NE(startPage, nullptr);
    learnerWindow_ = [&](QWidget& window) {
        auto* settings = qobject_cast<learners::FormSettings*>(&window);
        if (settings == nullptr) {
            if (auto* learners = qobject_cast<learners::FormUser*>(&window))
                learners->myButtonsClick(2);
            return;
        }
        const bool turnedOn =
            testsupport::waitFor([&] { return hasTheFocus(*settings); }) &&
            clickTab(*settings, 5) &&                       // "Speech Reco"
            xinput::click(*settings->optionRolePlay(1)) &&  // level 2
            testsupport::waitFor([&] { return settings->checkVoiceCommand()->isVisible(); }) &&
            xinput::click(*settings->checkVoiceCommand()) &&
            testsupport::waitFor([&] { return settings->checkVoiceCommand()->isChecked(); }) &&
            xinput::click(*settings->cmdOk());
        EXPECT_TRUE(turnedOn);
        if (!turnedOn)
            settings->reject();
    };
    ASSERT_TRUE(xinput::click(startPage->cmdSettings()));
    ASSERT_TRUE(testsupport::waitFor([&] { return program_->voiceCommands().agent() != nullptr; }));
    auto* agent = dynamic_cast<speech::AgentWindow*>(program_->voiceCommands().agent());
    ASSERT_NE(agent, nullptr);
    QWidget& character = agent->window();
    const QRect face(16, 20, 32, 32);  // the middle of its face
    EXPECT_TRUE(testsupport::waitFor([&] { return standsAbove(character, *startPage); }));
    EXPECT_TRUE(testsupport::waitFor([&] { return seenOnScreen(character, face); }));

    ASSERT_TRUE(xinput::click(character, face, 3));
    QPointer<QMenu> menu;
    EXPECT_TRUE(testsupport::waitFor(
        [&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())); }));
    ASSERT_TRUE(xinput::keys({QStringLiteral("Escape")}));
    EXPECT_TRUE(testsupport::waitFor([&] { return menu.isNull() || !menu->isVisible(); }));

    player::FormMain* page = openPartOne(*startPage);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(testsupport::waitFor([&] { return standsAbove(character, *page); }));
    EXPECT_TRUE(testsupport::waitFor([&] { return seenOnScreen(character, face); }));
    EXPECT_TRUE(hasTheFocus(*page));

    ASSERT_TRUE(xinput::keys({QStringLiteral("F4")}));
    ASSERT_TRUE(testsupport::waitFor([&] { return startPage->isVisible() && !page->isVisible(); }));
    EXPECT_TRUE(testsupport::waitFor([&] { return standsAbove(character, *startPage); }));
    EXPECT_TRUE(testsupport::waitFor([&] { return seenOnScreen(character, face); }));
}

// --- The program's temp folder lost while it runs

// Removes the program's temp folder as a cleaner of old temp files does; true once it is gone.
bool removeTheTempFolder() {
    const QString folder = QDir::cleanPath(core::appState().paths.tempFolder);
    return QProcess::execute(QStringLiteral("rm"), {QStringLiteral("-rf"), folder}) == 0 &&
           !QFileInfo::exists(folder);
}

// Runs the events queued until now, and the boxes they bring, until no box is open.
bool eventsQueuedNowHaveRun() {
    const auto ran = std::make_shared<bool>(false);
    QMetaObject::invokeMethod(
        qApp, [ran] { *ran = true; }, Qt::QueuedConnection);
    return testsupport::waitFor([&] { return *ran && QApplication::activeModalWidget() == nullptr; });
}

// The temp folder removed before each click, as the learner meets it after a cleaner ran: the
// dialogue's speaker and a line are heard, no box comes, and the folder is there again, the
// program's alone.
TEST_F(UnderAWindowManager, PageSoundsAreHeardAfterTheTempFolderWasRemoved) {
    player::FormMain* page = openPage(QStringLiteral("D0U01L01"));
    ASSERT_NE(page, nullptr);
    const PageObject* speaker = firstOfType(page->context().document.objects(), PageObjectType::Sound);
    const PageObject* line = firstDialogueLine(*page);
    ASSERT_NE(speaker, nullptr);
    ASSERT_NE(line, nullptr);
    platform::WaveAudio& sound = pageSound(*page);
    skins::Button* stop = page->controls().buttonAudio.at(2);
    ASSERT_NE(stop, nullptr);
    constexpr qint64 HeardAtLeastMs = 300;
    const struct {
        const char* click;
        const PageObject* object;
    } rows[] = {{"the speaker", speaker}, {"a line", line}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.click);
        ASSERT_TRUE(removeTheTempFolder());
        const QString recording = run_.workspace.filePath(
            QStringLiteral("lost-temp-%1.wav").arg(row.object == line ? "line" : "speaker"));
        ASSERT_TRUE(testsupport::SuitePulseServer::server().startRecording(recording, RecordingRate));
        ASSERT_TRUE(xinput::clickAt(onScreen(*page, middleOf(*row.object))));
        EXPECT_TRUE(testsupport::waitFor([&] { return sound.mode() == mci::ModePlaying; }));
        // The dialogue plays on for as long as it lasts: a second of it is enough.
        EXPECT_TRUE(testsupport::waitFor(
            [&] { return sound.mode() != mci::ModePlaying || sound.position() >= 1000; }));
        if (sound.mode() == mci::ModePlaying) {
            ASSERT_TRUE(xinput::click(*stop));
        }
        ASSERT_TRUE(testsupport::waitFor([&] { return sound.mode() != mci::ModePlaying; }));
        const qint64 heard = heardOnceStopped(recording, SpokenLevel);
        std::cout << row.click << ": heard " << heard << " ms" << std::endl;
        EXPECT_GT(heard, HeardAtLeastMs);
        const QByteArray folder = QFile::encodeName(QDir::cleanPath(core::appState().paths.tempFolder));
        struct stat info {};
        const bool there = ::lstat(folder.constData(), &info) == 0;
        EXPECT_TRUE(there && S_ISDIR(info.st_mode));
        if (there) {
            EXPECT_EQ(info.st_mode & 0777, 0700u);
        }
    }
    EXPECT_TRUE(boxes_.isEmpty()) << boxes_.join(u'|').toStdString();
}

// The program's temp folder on a disk of the test's own, which it can make read-only.
class UnderAWindowManagerWithATempDisk : public UnderAWindowManager {
protected:
    testsupport::RefusingDisk disk_;

private:
    testsupport::TempParent parent_{disk_.path()};  // before the fixture's setup makes the program
};

// The temp folder removed and not to be made again: each click on the speaker and on a line
// brings one box that says in the learner's words that the sound cannot be played and why, and
// nothing else (no "No sound is open", no empty "File not found"). Once what stood in the way is
// gone, the sound plays again.
TEST_F(UnderAWindowManagerWithATempDisk, APageSoundThatCannotBeWrittenSaysWhy) {
    player::FormMain* page = openPage(QStringLiteral("D0U01L01"));
    ASSERT_NE(page, nullptr);
    const QString folder = QDir::cleanPath(core::appState().paths.tempFolder);
    ASSERT_TRUE(folder.startsWith(disk_.path() + u'/')) << folder.toStdString();
    const PageObject* speaker = firstOfType(page->context().document.objects(), PageObjectType::Sound);
    const PageObject* line = firstDialogueLine(*page);
    ASSERT_NE(speaker, nullptr);
    ASSERT_NE(line, nullptr);
    platform::WaveAudio& sound = pageSound(*page);
    enum class Loss { ParentReadOnly, FileInItsPlace, NoneAnyMore };
    const struct {
        const char* loss;
        Loss way;
        const char* why;  // what the box says of the folder; none: no box, the sound plays
    } rows[] = {
        // The reason is the disk's: "Read-only file system", or an ordinary user's "Permission
        // denied" where no read-only disk can be mounted.
        {"its parent read-only", Loss::ParentReadOnly, "was removed and cannot be made again (%1)"},
        {"a file in its place", Loss::FileInItsPlace, "was removed and a file stands in its place"},
        {"the file taken away", Loss::NoneAnyMore, nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.loss);
        ASSERT_TRUE(removeTheTempFolder());
        if (row.way == Loss::ParentReadOnly && !disk_.refuse(testsupport::RefusingDisk::Way::ReadOnly))
            continue;
        if (row.way == Loss::FileInItsPlace)
            disk_.writeFile(QFileInfo(folder).fileName(), "left by someone");
        for (const PageObject* clicked : {speaker, line}) {
            const QString name = (clicked == speaker ? clicked->text : clicked->picID).trimmed();
            SCOPED_TRACE(name.toStdString());
            boxes_.clear();
            ASSERT_TRUE(xinput::clickAt(onScreen(*page, middleOf(*clicked))));
            if (row.why == nullptr) {
                EXPECT_TRUE(testsupport::waitFor([&] { return sound.mode() == mci::ModePlaying; }));
                ASSERT_TRUE(xinput::click(*page->controls().buttonAudio.at(2)));
                ASSERT_TRUE(testsupport::waitFor([&] { return sound.mode() != mci::ModePlaying; }));
                EXPECT_TRUE(boxes_.isEmpty()) << boxes_.join(u'|').toStdString();
                continue;
            }
            if (!testsupport::waitFor([&] { return !boxes_.isEmpty(); })) {
                ADD_FAILURE() << "no box came";
                continue;
            }
            ASSERT_TRUE(eventsQueuedNowHaveRun());  // a failed play's end would bring its box
            ASSERT_EQ(boxes_.size(), 1) << boxes_.join(u'|').toStdString();
            const QString expected =
                QStringLiteral(
                    "The sound \"%1\" cannot be played because no copy of it can be written in "
                    "the program's temporary folder: the folder %2 %3.")
                    .arg(name, folder,
                         QString::fromLatin1(row.why).replace(QStringLiteral("%1"), disk_.reason()));
            EXPECT_EQ(boxes_[0].toStdString(), expected.toStdString());
            EXPECT_NE(sound.mode(), mci::ModePlaying);
        }
        if (row.way == Loss::FileInItsPlace) {
            ASSERT_TRUE(QFile::remove(folder));
        }
        disk_.allowWrites();
    }
}

// The learner's way through the start page's windows before the book, as one walk took it:
// Help (the demo has no help movie), About, Products, the settings' Backup and Restore and
// Speech Reco tabs, Mic Volume twice with a microphone added between, Cancel, the learner
// window twice. The book's volume bar then stands at the right, where the program started, and
// the page's sound is heard at its full level.
TEST_F(UnderAWindowManager, TheLearnersVolumeStaysAsTheLearnerSetIt) {
    testsupport::PrivatePulseServer& server = testsupport::SuitePulseServer::server();
    ASSERT_TRUE(server.setDefaultInput("courseplayer_output.monitor"));  // no microphone yet
    launcher::FormSelectBook* startPage = start();
    ASSERT_NE(startPage, nullptr);
    QStringList windows;
    program_->startPageWindows().setShownHook([&](QWidget& window) {
        windows << window.objectName();
        // The product list closes with its close button, About with Esc.
        auto* products = qobject_cast<launcher::FormProducts*>(&window);
        if (products == nullptr || products->myButtons().empty() ||
            !xinput::click(*products->myButtons().back()))
            closeWithEsc(window);
    });
    int micWindows = 0;
    learnerWindow_ = [&](QWidget& window) {
        windows << window.objectName();
        if (window.objectName() == QLatin1String("MicVolumeWindow"))
            ++micWindows;
        auto* settings = qobject_cast<learners::FormSettings*>(&window);
        if (settings == nullptr) {
            closeWithEsc(window);
            return;
        }
        const std::pair<const char*, std::function<bool()>> steps[] = {
            {"focus", [&] { return testsupport::waitFor([&] { return hasTheFocus(*settings); }); }},
            {"Backup and Restore", [&] { return clickTab(*settings, 3); }},
            {"Speech Reco", [&] { return clickTab(*settings, 5); }},
            {"Mic Volume", [&] { return xinput::click(*settings->cmdMicTrain()); }},
            {"its window closed",
             [&] { return testsupport::waitFor([&] { return micWindows == 1 && hasTheFocus(*settings); }); }},
            {"a microphone comes",
             [&] { return server.setDefaultInput(testsupport::PrivatePulseServer::InputId); }},
            {"Mic Volume again", [&] { return xinput::click(*settings->cmdMicTrain()); }},
            {"its window closed again",
             [&] { return testsupport::waitFor([&] { return micWindows == 2 && hasTheFocus(*settings); }); }},
            {"Cancel", [&] { return xinput::click(*settings->cmdCancel()); }},
        };
        bool walked = true;
        for (const auto& [step, run] : steps) {
            walked = run();
            if (!walked) {
                ADD_FAILURE() << "the settings: " << step;
                break;
            }
        }
        if (!walked)
            settings->reject();
    };
    constexpr int Help = 5, About = 4, Products = 7, SelectLearner = 10;
    // A press that opens a window or a box, and the start page in front again once it closed.
    // A press `apart` pixels from the middle of the button, so that two presses of one button
    // make two clicks and not a double click, however soon the second follows the first.
    const auto press = [&](QWidget* button, int apart = 0) {
        const qsizetype before = windows.size() + boxes_.size();
        return button != nullptr &&
               xinput::click(*button, QRect(button->rect().center() + QPoint(apart, 0), QSize(1, 1))) &&
               testsupport::waitFor(
                   [&] { return windows.size() + boxes_.size() > before && hasTheFocus(*startPage); });
    };
    for (const int element : {Help, About, Products})
        ASSERT_TRUE(press(startPage->buttonPush(element))) << element;
    ASSERT_TRUE(press(&startPage->cmdSettings()));
    for (const int apart : {-10, 10})
        ASSERT_TRUE(press(startPage->buttonPush(SelectLearner), apart));
    EXPECT_EQ(windows, (QStringList{"FormAbout", "FormProducts", "FormSettings", "MicVolumeWindow",
                                    "MicVolumeWindow", "FormUser", "FormUser"}));
    ASSERT_EQ(boxes_.size(), 1) << boxes_.join(u'|').toStdString();
    EXPECT_TRUE(boxes_[0].startsWith(QStringLiteral("This course has no help movie")))
        << boxes_[0].toStdString();

    player::FormMain* page = openPartOne(*startPage);
    ASSERT_NE(page, nullptr);
    skins::NewHScrollBar* volume = page->controls().volume2;
    EXPECT_TRUE(volume->isVisible());
    EXPECT_EQ(volume->value(), volume->max());

    // The unit page's sound, recorded: heard at its own level, not silent.
    const PageObject* sound = firstOfType(page->context().document.objects(), PageObjectType::Sound);
    ASSERT_NE(sound, nullptr);
    const QString recording = run_.workspace.filePath(QStringLiteral("heard.wav"));
    ASSERT_TRUE(server.startRecording(recording, RecordingRate));
    platform::WaveAudio& played = pageSound(*page);
    ASSERT_TRUE(xinput::clickAt(onScreen(*page, middleOf(*sound))));
    ASSERT_TRUE(testsupport::waitFor([&] { return played.mode() == mci::ModePlaying; }));
    ASSERT_TRUE(testsupport::waitFor([&] { return played.mode() == mci::ModeStopped; }));
    EXPECT_GT(heardOnceStopped(recording, SpokenLevel), 100);
}

// The learner's four presses of Right, 0.2 seconds apart, while a ten-second sound plays on
// every busy core: two seconds of it are not heard. Four presses of Left once it has played
// three seconds: two seconds are heard again. What counts is how long the recording of the
// sound server's output sounds, so a slow start of each new play adds nothing.
TEST_F(UnderAWindowManager, EachArrowMovesThePlayingSoundHalfASecond) {
    constexpr int ToneMs = 10000;
    constexpr int ToneThreshold = 4000;  // the tone fixture peaks at a quarter of full scale
    constexpr int ToleranceMs = 250;
    const auto [page, speaker] = openToneDialogue(ToneMs);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(speaker, nullptr);
    platform::WaveAudio& sound = pageSound(*page);

    struct Row {
        const char* presses;
        QString key;
        int count;
        qint64 startAtMs;  // where the sound is when they are pressed
        qint64 heardMs;
    };
    const Row rows[] = {
        {"none", QString(), 0, 0, ToneMs},
        {"four times Right", QStringLiteral("Right"), 4, 1000, ToneMs - 2000},
        {"four times Left", QStringLiteral("Left"), 4, 3000, ToneMs + 2000},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.presses);
        const QString recording = run_.workspace.filePath(
            QStringLiteral("heard-%1.wav").arg(row.count * (row.key == u"Left" ? -1 : 1)));
        testsupport::PrivatePulseServer& server = testsupport::SuitePulseServer::server();
        ASSERT_TRUE(server.startRecording(recording, RecordingRate));
        {
            testsupport::BusyCores busy;
            ASSERT_TRUE(xinput::clickAt(onScreen(*page, middleOf(*speaker))));
            ASSERT_TRUE(testsupport::waitFor(
                [&] { return sound.mode() == mci::ModePlaying && sound.position() >= row.startAtMs; }));
            if (row.count > 0) {
                ASSERT_TRUE(xinput::keys(QStringList(row.count, row.key), 200));
            }
            // The sound stops at its end (its end reported, or seen by the position's follower).
            ASSERT_TRUE(testsupport::waitFor([&] { return sound.mode() == mci::ModeStopped; },
                                             2 * testsupport::PatientWaitMs));
        }
        const qint64 heard = heardOnceStopped(recording, ToneThreshold);
        ASSERT_GE(heard, 0);
        std::cout << row.presses << ": heard " << heard << " ms of " << ToneMs << std::endl;
        EXPECT_NEAR(heard, row.heardMs, ToleranceMs);
    }
}

// The fast buttons held with the learner's mouse while a ten-second sound plays on every busy
// core. Fast forward held from the middle jumps on and the sound plays to its end; held until
// past the end, the sound ends there (stopped, rewound, the bar at its start) and is not heard
// again for the rest of the hold or after it. Fast backward held past the start stays at the
// start and plays the whole sound from there once let go. Each hold lasts until the program has
// done what the row holds it for (its ticks), however late a busy machine lets it tick.
TEST_F(UnderAWindowManager, TheFastButtonsHeldStopAtTheSoundsEnds) {
    constexpr int ToneMs = 10000;
    constexpr int ToneThreshold = 4000;  // the tone fixture peaks at a quarter of full scale
    constexpr int ToleranceMs = 600;     // the starts and stops of the plays each tick makes
    const auto [page, speaker] = openToneDialogue(ToneMs);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(speaker, nullptr);
    player::PageWindowControls& c = page->controls();
    platform::WaveAudio& sound = pageSound(*page);
    QTimer* ticks = dynamic_cast<player::PageAudioController&>(page->audio()).bar().timerFastNavigate();

    // What a hold has done so far: where each tick of the held button left the sound (a forward
    // tick that reaches the end stops and rewinds it: 0), and how long ago the end was reached.
    struct Held {
        std::vector<qint64> afterTicks;
        QElapsedTimer sinceTheEnd;
        qint64 atTheStart() const { return std::count(afterTicks.begin(), afterTicks.end(), 0); }
    };
    struct Row {
        const char* hold;
        int button;         // 0 fast backward, 1 fast forward
        qint64 startAtMs;   // where the sound is when the button is pressed (at the least)
        std::function<bool(Held&)> heldUntil;
        bool endsInTheHold;  // the hold reaches the sound's end
        // The most heard: of the whole sound, or, `afterLetGo`, beyond the time from the click
        // to the let-go (the sound cannot have played longer than that before it was let go,
        // however late a busy machine pressed and let go).
        bool afterLetGo;
        qint64 mostHeardMs;
        qint64 leastHeardMs;
    };
    const Row rows[] = {
        // Four ticks, each half a second on: two seconds of the sound are not heard.
        {"forward in the middle", 1, 1000, [](Held& held) { return held.afterTicks.size() >= 4; }, false, false,
         ToneMs - 1000, 1000},
        // Held past the end and a second more: what follows the end is silence.
        {"forward past the end", 1, 6000,
         [](Held& held) {
             if (held.atTheStart() == 0)
                 return false;
             if (!held.sinceTheEnd.isValid())
                 held.sinceTheEnd.start();
             return held.sinceTheEnd.elapsed() >= 1000;
         },
         true, true, 0, 6000 - ToleranceMs},
        // Held at the start for two ticks; once let go the whole sound plays from its start, once.
        {"backward past the start", 0, 2000, [](Held& held) { return held.atTheStart() >= 2; }, false, true,
         ToneMs + ToleranceMs, 2000 + ToneMs - ToleranceMs},
    };
    testsupport::PrivatePulseServer& server = testsupport::SuitePulseServer::server();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.hold);
        const QString recording =
            run_.workspace.filePath(QStringLiteral("held-%1-%2.wav").arg(row.button).arg(row.startAtMs));
        ASSERT_TRUE(server.startRecording(recording, RecordingRate));
        qint64 letGoAtMs = 0;  // from the click
        {
            testsupport::BusyCores busy;
            QElapsedTimer sinceClick;
            sinceClick.start();
            ASSERT_TRUE(xinput::clickAt(onScreen(*page, middleOf(*speaker))));
            ASSERT_TRUE(testsupport::waitFor(
                [&] { return sound.mode() == mci::ModePlaying && sound.position() >= row.startAtMs; }));
            skins::Button* fast = c.buttonAudioF.at(row.button);
            ASSERT_NE(fast, nullptr);
            Held held;
            const QMetaObject::Connection afterTick = QObject::connect(  // runs after the bar's own
                ticks, &QTimer::timeout, [&] { held.afterTicks.push_back(sound.position()); });
            const bool heldAsLong = xinput::holdUntil(*fast, [&] { return row.heldUntil(held); });
            QObject::disconnect(afterTick);
            ASSERT_TRUE(heldAsLong) << held.afterTicks.size() << " ticks";
            ASSERT_TRUE(eventsQueuedNowHaveRun());  // the release taken
            letGoAtMs = sinceClick.elapsed();
            if (row.endsInTheHold) {
                EXPECT_NE(sound.mode(), mci::ModePlaying);
                testsupport::runEventsFor(1000);  // a sound started again would be playing now
                EXPECT_NE(sound.mode(), mci::ModePlaying);
                EXPECT_EQ(sound.position(), 0);
                EXPECT_EQ(c.hScrollAudio->value(), 0);
                EXPECT_EQ(c.buttonAudio.at(2)->value(), 1);  // the stop button shows it stopped
            }
            ASSERT_TRUE(testsupport::waitFor([&] { return sound.mode() == mci::ModeStopped; },
                                             2 * testsupport::PatientWaitMs));
        }
        const qint64 heard = heardOnceStopped(recording, ToneThreshold);
        ASSERT_GE(heard, 0);
        std::cout << row.hold << ": heard " << heard << " ms of " << ToneMs << ", let go " << letGoAtMs
                  << " ms after the click" << std::endl;
        EXPECT_LE(heard, row.mostHeardMs + (row.afterLetGo ? letGoAtMs : 0));
        EXPECT_GE(heard, row.leastHeardMs);
    }
}

// A learner's click on a page sound while the session's sound server stands still (SIGSTOP, as a
// stopped or overloaded server does) for a while and then runs on: how long the windows' thread
// stood at most meanwhile, whether the slow-sound prompt came up, and how much of the sound the
// server's sink played (recorded). With `giveUp` the learner presses Esc in the prompt.
struct StalledClick {
    qint64 longestStallMs = -1;
    bool promptShown = false;
    qint64 heardMs = -1;
};

// The most the windows' thread may stand while the sound server does not answer, beyond the most
// it stands in the same run while the server answers (what the machine's load makes it stand): a
// thread that waits for the server stands for the server's whole stop, seconds.
constexpr qint64 MostStallMs = 300;
class StalledSoundServer : public UnderAWindowManager {
protected:
    // The longest the windows' thread stood over `watchMs` from a click on `sound` while the server
    // answers (the sound played to its end meanwhile); -1 when the sound did not end.
    qint64 stallWhileServerAnswers(player::FormMain& page, const PageObject& sound, int watchMs) {
        player::PageSound& device = dynamic_cast<player::PageAudioController&>(page.audio()).core().sound();
        QElapsedTimer clock;
        clock.start();
        xinput::clickLater(onScreen(page, middleOf(sound)));
        const testsupport::StallWatch watch;
        if (!testsupport::waitFor([&] { return clock.elapsed() > watchMs; }, watchMs + 5000) ||
            !testsupport::waitFor([&] { return device.state() != player::AudioPlayerState::Playing; }))
            return -1;
        return watch.longestMs();
    }

    StalledClick clickWhileStalled(player::FormMain& page, const PageObject& sound, int stalledMs, bool giveUp) {
        StalledClick result;
        testsupport::PrivatePulseServer& server = testsupport::SuitePulseServer::server();
        const QString recording = run_.workspace.filePath(QStringLiteral("stalled-%1.wav").arg(++clicks_));
        if (!server.startRecording(recording, RecordingRate))
            return result;
        player::PageSound& device = dynamic_cast<player::PageAudioController&>(page.audio()).core().sound();
        bool escapePressed = false;
        const testsupport::SlowLoadPromptWatch prompts([&](QProgressDialog& prompt) {
            if (giveUp && !escapePressed && hasTheFocus(prompt)) {
                escapePressed = true;
                xinput::keysLater({QStringLiteral("Escape")});
            }
        });
        {
            QElapsedTimer clock;
            clock.start();
            server.suspendFor(stalledMs);
            xinput::clickLater(onScreen(page, middleOf(sound)));
            const testsupport::StallWatch watch;
            // The server runs again, and the sound plays to its end or was given up.
            if (!testsupport::waitFor([&] { return clock.elapsed() > stalledMs + 500; }, stalledMs + 5000) ||
                !testsupport::waitFor([&] { return device.state() != player::AudioPlayerState::Playing; }))
                return result;
            result.longestStallMs = watch.longestMs();
        }
        result.promptShown = prompts.seen();
        result.heardMs = heardOnceStopped(recording, SpokenLevel);
        return result;
    }

    int clicks_ = 0;
};

// The dialogue's speaker clicked while the server stands still: before the program's first sound
// (its connection to the server waits for an answer) and after one (the server has not taken the
// new play's stream). The windows go on answering meanwhile, the slow-sound prompt comes up and
// goes once the server answers, and the sound is heard then; a learner who gives it up with Esc in
// the prompt hears nothing. No box comes: the server answered within its limit.
TEST_F(StalledSoundServer, HoldsNoWindowAndThePromptShowsTheWait) {
    player::FormMain* page = openPage(QStringLiteral("D0U01L01"));
    ASSERT_NE(page, nullptr);
    const PageObject* speaker = firstOfType(page->context().document.objects(), PageObjectType::Sound);
    ASSERT_NE(speaker, nullptr);
    const struct {
        const char* when;
        int stalledMs;
        bool giveUp;
    } rows[] = {
        {"stopped 3 s around the first sound", 3000, false},
        {"stopped 7 s around a later sound", 7000, false},
        {"given up in the prompt", 4000, true},
    };
    std::vector<StalledClick> clicks;
    for (const auto& row : rows)
        clicks.push_back(clickWhileStalled(*page, *speaker, row.stalledMs, row.giveUp));
    const qint64 answering = stallWhileServerAnswers(*page, *speaker, 7000);
    std::cout << "while the server answers the windows stood at most " << answering << " ms" << std::endl;
    ASSERT_GE(answering, 0);
    for (std::size_t i = 0; i < clicks.size(); ++i) {
        const auto& row = rows[i];
        const StalledClick& click = clicks[i];
        SCOPED_TRACE(row.when);
        std::cout << row.when << ": the windows stood at most " << click.longestStallMs << " ms; heard "
                  << click.heardMs << " ms" << std::endl;
        ASSERT_GE(click.longestStallMs, 0);
        EXPECT_LT(click.longestStallMs, answering + MostStallMs);
        EXPECT_TRUE(click.promptShown);
        EXPECT_EQ(testsupport::shownSlowLoadPrompt(), nullptr);
        if (row.giveUp)
            EXPECT_EQ(click.heardMs, 0);
        else
            EXPECT_GT(click.heardMs, 300);
    }
    EXPECT_EQ(testsupport::shownSlowLoadPrompt(), nullptr);
    EXPECT_TRUE(boxes_.isEmpty()) << boxes_.join(u'|').toStdString();
}

// The same on the media player (the setting "WMP"), whose backend's own calls wait for the server
// on the windows' thread: they are made once the server answers.
class StalledSoundServerOnTheMediaPlayer : public StalledSoundServer {
protected:
    void SetUp() override {
        run_.playPageSoundsOnTheMediaPlayer();
        StalledSoundServer::SetUp();
    }
};

TEST_F(StalledSoundServerOnTheMediaPlayer, HoldsNoWindowAndThePromptShowsTheWait) {
    player::FormMain* page = openPage(QStringLiteral("D0U01L01"));
    ASSERT_NE(page, nullptr);
    ASSERT_FALSE(dynamic_cast<player::PageAudioController&>(page->audio()).core().sounds().waveDeviceServes());
    const PageObject* speaker = firstOfType(page->context().document.objects(), PageObjectType::Sound);
    ASSERT_NE(speaker, nullptr);
    // Played once and stopped, so that the media backend has a pipeline at the server.
    const QString first = run_.workspace.filePath(QStringLiteral("first.wav"));
    testsupport::PrivatePulseServer& server = testsupport::SuitePulseServer::server();
    ASSERT_TRUE(server.startRecording(first, RecordingRate));
    ASSERT_TRUE(xinput::clickAt(onScreen(*page, middleOf(*speaker))));
    player::PageSound& device = dynamic_cast<player::PageAudioController&>(page->audio()).core().sound();
    ASSERT_TRUE(testsupport::waitFor([&] { return device.state() == player::AudioPlayerState::Playing; }));
    ASSERT_TRUE(testsupport::waitFor([&] { return device.state() != player::AudioPlayerState::Playing; }));
    EXPECT_GT(heardOnceStopped(first, SpokenLevel), 300);

    const StalledClick click = clickWhileStalled(*page, *speaker, 4000, false);
    const qint64 answering = stallWhileServerAnswers(*page, *speaker, 4500);
    std::cout << "the windows stood at most " << click.longestStallMs << " ms (" << answering
              << " ms while the server answers); heard " << click.heardMs << " ms" << std::endl;
    ASSERT_GE(click.longestStallMs, 0);
    ASSERT_GE(answering, 0);
    EXPECT_LT(click.longestStallMs, answering + MostStallMs);
    EXPECT_TRUE(click.promptShown);
    EXPECT_GT(click.heardMs, 300);
    EXPECT_TRUE(boxes_.isEmpty()) << boxes_.join(u'|').toStdString();
}

// The fast forward button held while the program's first sound waits for a server that stands
// still: each tick of the hold moves the waiting play on without asking the server again (one
// connection is asked for in all), the windows go on, and once the server answers the sound plays
// from where the hold left it.
TEST_F(StalledSoundServer, AHeldFastButtonDoesNotAskTheServerAgain) {
    constexpr int ToneMs = 10000;
    constexpr int ToneThreshold = 4000;  // the tone fixture peaks at a quarter of full scale
    constexpr int HoldMs = 400;          // eight ticks, each half a second on
    const auto [page, speaker] = openToneDialogue(ToneMs);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(speaker, nullptr);
    platform::WaveAudio& sound = pageSound(*page);
    testsupport::PrivatePulseServer& server = testsupport::SuitePulseServer::server();
    const QString recording = run_.workspace.filePath(QStringLiteral("held.wav"));
    ASSERT_TRUE(server.startRecording(recording, RecordingRate));
    QLoggingCategory::setFilterRules(QStringLiteral("courseplayer.platform.debug=true"));
    testsupport::LogCapture log;
    // The click and the hold, until the sound has ended; how long the windows' thread stood at most.
    const auto clickAndHold = [&, page = page] {
        const testsupport::StallWatch watch;
        EXPECT_TRUE(testsupport::waitFor([&] { return sound.mode() == mci::ModePlaying; }));
        EXPECT_TRUE(xinput::hold(*page->controls().buttonAudioF.at(1), HoldMs));
        EXPECT_TRUE(testsupport::waitFor([&] { return sound.mode() == mci::ModePlaying && sound.position() > 5000; }));
        const qint64 longest = watch.longestMs();
        EXPECT_TRUE(testsupport::waitFor([&] { return sound.mode() == mci::ModeStopped; }));
        return longest;
    };
    server.suspendFor(4000);
    xinput::clickLater(onScreen(*page, middleOf(*speaker)));
    const qint64 stalled = clickAndHold();
    QLoggingCategory::setFilterRules(QString());
    EXPECT_EQ(log.lines().filter(QStringLiteral("Connecting to the sound server")).size(), 1) << log.lines().join(u'\n').toStdString();
    const qint64 heard = heardOnceStopped(recording, ToneThreshold);
    std::cout << "heard " << heard << " ms of " << ToneMs << std::endl;
    EXPECT_LE(heard, ToneMs - 1000);
    EXPECT_GE(heard, 1000);
    // The same while the server answers: what the machine's load alone makes the windows stand.
    xinput::clickLater(onScreen(*page, middleOf(*speaker)));
    const qint64 answering = clickAndHold();
    std::cout << "the windows stood at most " << stalled << " ms (" << answering << " ms while the server answers)"
              << std::endl;
    EXPECT_LT(stalled, answering + MostStallMs);
    EXPECT_TRUE(boxes_.isEmpty()) << boxes_.join(u'|').toStdString();
}

// A hold of the fast forward button that lasts until the slow-sound prompt comes up ends when it
// comes: the prompt, modal, keeps the button's release from the page window, and the hold would
// have run the waiting sound on to its end. Once the server answers, the sound plays from where
// the hold left it.
TEST_F(StalledSoundServer, AHoldEndsWhenThePromptComesUp) {
    const auto [page, speaker] = openToneDialogue(60000);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(speaker, nullptr);
    platform::WaveAudio& sound = pageSound(*page);
    testsupport::PrivatePulseServer& server = testsupport::SuitePulseServer::server();
    server.suspendFor(6000);
    xinput::clickLater(onScreen(*page, middleOf(*speaker)));
    ASSERT_TRUE(testsupport::waitFor([&] { return sound.mode() == mci::ModePlaying; }));
    const testsupport::SlowLoadPromptWatch prompts;
    skins::Button& fast = *page->controls().buttonAudioF.at(1);
    ASSERT_TRUE(xinput::hold(fast, 2500));
    EXPECT_TRUE(prompts.seen());
    // Let go while the prompt kept the release from it: shown let go.
    EXPECT_TRUE(testsupport::waitFor([&] { return !fast.pressedShown(); }));
    const qint64 heldTo = sound.position();
    EXPECT_GT(heldTo, 0);
    testsupport::runEventsFor(1000);  // a hold going on would move it half a second a tick
    EXPECT_EQ(sound.position(), heldTo);
    ASSERT_TRUE(testsupport::waitFor([&] { return sound.position() > heldTo + 500; }));
    EXPECT_EQ(sound.mode(), mci::ModePlaying);
    EXPECT_TRUE(boxes_.isEmpty()) << boxes_.join(u'|').toStdString();
}

// A page sound clicked after one was heard, while the server stands still past its limit: each
// time the play fails with the box that says that the computer's sound system does not
// answer, and the program goes on. The server's own failure of the play's stream and the wait's
// limit come about together; whichever comes first, the prompt is down before the box opens, and
// the box, answered a moment later as a learner reads it, is not taken down with the prompt.
TEST_F(StalledSoundServer, PastTheLimitTheBoxSaysSoEveryTimeAndTheProgramGoesOn) {
    constexpr int Tries = 3;
    constexpr int ReadingMs = 500;
    constexpr int StalledMs = platform::SoundServer::AnswerLimitMs + 3000;
    player::FormMain* page = openPage(QStringLiteral("D0U01L01"));
    ASSERT_NE(page, nullptr);
    program_->messageBoxes().setAnswerHook([this](skins::FormMessage& box) {
        boxes_ << box.label1()->text();
        QTimer::singleShot(ReadingMs, &box, [&box] { box.myButtonsClick(0); });
    });
    const PageObject* speaker = firstOfType(page->context().document.objects(), PageObjectType::Sound);
    ASSERT_NE(speaker, nullptr);
    player::PageSound& device = dynamic_cast<player::PageAudioController&>(page->audio()).core().sound();
    testsupport::PrivatePulseServer& server = testsupport::SuitePulseServer::server();
    const auto playToTheEnd = [&](const QString& name) {
        const QString recording = run_.workspace.filePath(name);
        EXPECT_TRUE(server.startRecording(recording, RecordingRate));
        EXPECT_TRUE(xinput::clickAt(onScreen(*page, middleOf(*speaker))));
        EXPECT_TRUE(testsupport::waitFor([&] { return device.state() == player::AudioPlayerState::Playing; }));
        EXPECT_TRUE(testsupport::waitFor([&] { return device.state() != player::AudioPlayerState::Playing; }));
        return heardOnceStopped(recording, SpokenLevel);
    };
    for (int attempt = 1; attempt <= Tries; ++attempt) {
        SCOPED_TRACE(attempt);
        // Heard first, so that the click waits for the server to take the play's stream.
        EXPECT_GT(playToTheEnd(QStringLiteral("before-%1.wav").arg(attempt)), 300);
        boxes_.clear();
        server.suspendFor(StalledMs);
        xinput::clickLater(onScreen(*page, middleOf(*speaker)));
        ASSERT_TRUE(testsupport::waitFor([&] { return !boxes_.isEmpty(); }, StalledMs + testsupport::PatientWaitMs));
        EXPECT_EQ(boxes_.size(), 1) << boxes_.join(u'|').toStdString();
        EXPECT_TRUE(boxes_.first().contains(QStringLiteral("the computer's sound system does not answer.")))
            << boxes_.first().toStdString();
        ASSERT_TRUE(testsupport::waitFor([&] { return !server.isSuspended(); }, StalledMs));
        EXPECT_TRUE(testsupport::waitFor([&] { return QApplication::activeModalWidget() == nullptr; }));
        EXPECT_EQ(testsupport::shownSlowLoadPrompt(), nullptr);
        EXPECT_NE(device.state(), player::AudioPlayerState::Playing);
    }
    // The program goes on: the sound is heard once the server answers.
    EXPECT_GT(playToTheEnd(QStringLiteral("after.wav")), 300);
    EXPECT_EQ(boxes_.size(), 1) << boxes_.join(u'|').toStdString();
}

// The microphone window, opened from the settings' "Mic Volume" and its volume moved, while the
// sound server stands still for a while and then runs on, and while it answers: how long the
// windows' thread stood at most, from the click until the window showed the microphone's level
// and from the volume's move until the server had it; whether the window said that it waited
// for the sound system while the server stood still; the level shown then; the volume the
// server has then.
struct MicrophoneWindowSeen {
    qint64 longestStallMs = -1;
    bool saidItWaits = false;
    QString microphone;
    int level = 0;
    std::vector<int> volumes;
};

// The settings' "Mic Volume" clicked, the server standing still for `stalledMs` from just before
// (none: 0); once the window shows the level, the volume set to `percent` while the server
// stands still as long again. The window closes with Esc.
TEST_F(StalledSoundServer, TheMicrophoneWindowWaitsForTheServerAndThenShowsTheLevel) {
    testsupport::PrivatePulseServer& server = testsupport::SuitePulseServer::server();
    const char* microphone = testsupport::PrivatePulseServer::InputId;  // a steady tone
    ASSERT_TRUE(server.setDefaultInput(microphone));
    launcher::FormSelectBook* startPage = start();
    ASSERT_NE(startPage, nullptr);
    const struct {
        const char* when;
        int stalledMs;
        int percent;
    } rows[] = {
        {"stopped 5 s as the window opens", 5000, 40},
        {"answering", 0, 70},
        {"stopped 5 s as it opens again", 5000, 55},
    };
    std::vector<MicrophoneWindowSeen> seen;
    int stalledMs = 0;
    int percent = 0;
    std::optional<testsupport::StallWatch> watch;
    learnerWindow_ = [&](QWidget& window) {
        if (auto* mic = qobject_cast<learners::MicVolumeWindow*>(&window)) {
            MicrophoneWindowSeen& now = seen.emplace_back();
            now.saidItWaits =
                server.isSuspended() && mic->noteText()->text() == platform::soundOutputWaitText();
            if (testsupport::waitFor([&] { return mic->levelMeter()->value() > 0; }, stalledMs + 5000)) {
                now.microphone = mic->inputName()->text();
                now.level = mic->levelMeter()->value();
                if (stalledMs > 0)
                    server.suspendFor(stalledMs);
                mic->volumeSlider()->setValue(percent);
                if (testsupport::waitFor([&] { return !server.isSuspended() && !mic->waitsForServer(); },
                                         stalledMs + 5000))
                    now.longestStallMs = watch->longestMs();
                now.volumes = testsupport::PrivatePulseServer::inputVolumes(microphone);
            }
            closeWithEsc(*mic);
            return;
        }
        auto* settings = qobject_cast<learners::FormSettings*>(&window);
        if (settings == nullptr) {
            closeWithEsc(window);
            return;
        }
        bool walked = testsupport::waitFor([&] { return hasTheFocus(*settings); }) && clickTab(*settings, 5);
        for (const auto& row : rows) {
            if (!walked)
                break;
            stalledMs = row.stalledMs;
            percent = row.percent;
            const std::size_t windows = seen.size();
            watch.emplace();
            if (stalledMs > 0)
                server.suspendFor(stalledMs);
            walked = xinput::click(*settings->cmdMicTrain()) &&
                     testsupport::waitFor([&] { return seen.size() > windows && hasTheFocus(*settings); },
                                          stalledMs * 2 + testsupport::PatientWaitMs);
            watch.reset();
        }
        EXPECT_TRUE(walked) << "the settings' Mic Volume, " << seen.size() << " times";
        if (!walked || !xinput::click(*settings->cmdCancel()))
            settings->reject();
    };
    ASSERT_TRUE(xinput::click(startPage->cmdSettings()));
    ASSERT_TRUE(
        testsupport::waitFor([&] { return seen.size() == std::size(rows) && hasTheFocus(*startPage); },
                             3 * testsupport::PatientWaitMs));
    const qint64 answeringStallMs = seen[1].longestStallMs;
    ASSERT_GE(answeringStallMs, 0);
    for (std::size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(rows[i].when);
        std::cout << rows[i].when << ": the windows stood at most " << seen[i].longestStallMs << " ms"
                  << std::endl;
        EXPECT_GE(seen[i].longestStallMs, 0);
        if (rows[i].stalledMs > 0) {
            EXPECT_LT(seen[i].longestStallMs, answeringStallMs + MostStallMs);
            EXPECT_TRUE(seen[i].saidItWaits);
        }
        EXPECT_FALSE(seen[i].microphone.isEmpty());
        EXPECT_NE(seen[i].microphone, QStringLiteral("None"));
        EXPECT_GT(seen[i].level, 0);
        EXPECT_EQ(seen[i].volumes, std::vector<int>{rows[i].percent});
    }
    EXPECT_TRUE(boxes_.isEmpty()) << boxes_.join(u'|').toStdString();
}

// The recording window's Record pressed while the sound server answers or stands still: how long
// the windows' thread stood at most from the press until the server answered again and the
// window recorded (or was given up), whether the slow-sound prompt came up meanwhile, and
// whether the window was recording then.
struct RecordPressed {
    qint64 longestStallMs = -1;
    bool promptShown = false;
    bool recording = false;
};

// The Record object of the unit's activities, its recording window opened with a right click,
// the learner speaking (a tone) once a recording runs: Record pressed while the server stands
// still 6 s and the learner gives the wait up with Esc in the prompt (the program's first
// recording), while it answers, and while it stands still 4 s and the learner waits. The windows
// go on meanwhile and the prompt comes up and goes; given up, nothing is recorded; waited for, the
// recording starts once the server answers and takes in what is said, which Save keeps.
TEST_F(StalledSoundServer, RecordWaitsForTheServerAndThenTakesInTheSound) {
    constexpr int ToneMs = 1500;
    // What the recording takes in after the tone ended: the server's own latency.
    constexpr int TailMs = 1000;
    // The most the windows' thread may stand in a row where the server stands still, beyond the
    // most it stands while the server answers. On a busy machine it stands there up to some 0.7 s
    // longer, none of it for the server: the prompt comes and goes (it waits for the X server's
    // answers and paints) and this test's own xprop and xdotool run from it, which the answering
    // row has not. A thread that waited for the server would stand for the rest of the stop, near
    // 3 s and more: the Esc comes 2 to 3 s into the stop of 6 s (the prompt waits 1.5 s), and the
    // press that is waited for comes within a second of the stop of 4 s.
    constexpr qint64 MostStallBeyondAnsweringMs = 1500;
    testsupport::PrivatePulseServer& server = testsupport::SuitePulseServer::server();
    // What the learner says, played to the server's output: the recording takes in the media
    // backend's default input, which here is the input that hears that output.
    const QString tone = run_.workspace.writeFile(
        QStringLiteral("said.wav"), testsupport::toneWav(platform::WavFormat::pcm(22050, 1, 16), ToneMs));
    player::FormMain* page = openPage(QStringLiteral("D0U01A01"));
    ASSERT_NE(page, nullptr);
    const PageObject* record = firstOfType(page->context().document.objects(), PageObjectType::Record);
    ASSERT_NE(record, nullptr);
    platform::WaveAudio& device = pageSound(*page);
    const struct {
        const char* when;
        int stalledMs;
        bool giveUp;
    } rows[] = {
        {"stopped 6 s, given up in the prompt", 6000, true},
        {"answering", 0, false},
        {"stopped 4 s", 4000, false},
    };
    std::vector<RecordPressed> presses;
    QString recording;
    int windows = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* window = visibleWindow<speech::FormRec>("FormRec");
        if (window == nullptr || !hasTheFocus(*window))
            return;
        poll.stop();
        ++windows;
        const speech::RecorderWindowController& controller = window->controller();
        const skins::Button& recordButton = *window->audioButtons().at(speech::AudioRecord);
        for (const auto& row : rows) {
            RecordPressed& press = presses.emplace_back();
            bool escapePressed = false;
            const testsupport::SlowLoadPromptWatch prompts([&](QProgressDialog& prompt) {
                if (row.giveUp && !escapePressed && hasTheFocus(prompt)) {
                    escapePressed = true;
                    xinput::keysLater({QStringLiteral("Escape")});
                }
            });
            QElapsedTimer clock;
            clock.start();
            if (row.stalledMs > 0)
                server.suspendFor(row.stalledMs);
            xinput::clickLater(recordButton.mapToGlobal(recordButton.rect().center()));
            {
                const testsupport::StallWatch watch;
                if (!testsupport::waitFor(
                        [&] { return clock.elapsed() > row.stalledMs + 500 && !server.isSuspended(); },
                        row.stalledMs + 5000))
                    break;
                if (!row.giveUp) {
                    if (!testsupport::waitFor([&] { return device.mode() == mci::ModeRecording; }))
                        break;
                    // The recording goes on until the tone has been played whole and a little
                    // after, however late paplay starts on a busy machine.
                    const QString output = QLatin1String(testsupport::PrivatePulseServer::OutputId);
                    QProcess paplay;
                    paplay.start(QStandardPaths::findExecutable(QStringLiteral("paplay")),
                                 {QStringLiteral("--device=") + output, tone});
                    if (!paplay.waitForStarted(testsupport::PatientWaitMs) ||
                        !testsupport::waitFor([&] { return paplay.state() == QProcess::NotRunning; },
                                              ToneMs + testsupport::PatientWaitMs))
                        break;
                    const qint64 playedAt = device.length();
                    if (!testsupport::waitFor([&] { return device.length() > playedAt + TailMs; }))
                        break;
                }
                press.longestStallMs = watch.longestMs();
            }
            press.promptShown = prompts.seen();
            press.recording = device.mode() == mci::ModeRecording &&
                              controller.pressedAudioButton() == speech::AudioRecord;
            if (!xinput::click(*window->audioButtons().at(speech::AudioStop)) ||
                !testsupport::waitFor([&] { return device.mode() != mci::ModeRecording; }))
                break;
        }
        recording = platform::resolvePath(device.fileName());
        if (!xinput::click(*window->myButtons().at(speech::SaveAndExit)))
            window->controller().myButtonsClick(speech::Cancel);
    });
    poll.start(20);
    ASSERT_TRUE(xinput::clickAt(onScreen(*page, middleOf(*record)), 3));
    ASSERT_TRUE(testsupport::waitFor(
        [&] { return windows == 1 && visibleWindow<QWidget>("FormRec") == nullptr; }, 3 * testsupport::PatientWaitMs));
    ASSERT_EQ(presses.size(), std::size(rows));
    const qint64 answeringStallMs = presses[1].longestStallMs;
    ASSERT_GE(answeringStallMs, 0);
    for (std::size_t i = 0; i < presses.size(); ++i) {
        SCOPED_TRACE(rows[i].when);
        const RecordPressed& press = presses[i];
        std::cout << rows[i].when << ": the windows stood at most " << press.longestStallMs << " ms"
                  << std::endl;
        EXPECT_GE(press.longestStallMs, 0);
        EXPECT_EQ(press.recording, !rows[i].giveUp);
        if (rows[i].stalledMs > 0) {
            EXPECT_LT(press.longestStallMs, answeringStallMs + MostStallBeyondAnsweringMs);
            EXPECT_TRUE(press.promptShown);
        }
    }
    EXPECT_EQ(testsupport::shownSlowLoadPrompt(), nullptr);
    // What Save kept is the last recording, made once the server answered: the tone.
    const qint64 sounding = testsupport::soundingMs(recording, SpokenLevel);
    std::cout << "the recording sounds " << sounding << " ms" << std::endl;
    EXPECT_GT(sounding, ToneMs - 500);
    EXPECT_TRUE(boxes_.isEmpty()) << boxes_.join(u'|').toStdString();
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests (as the build does) starts no server.
    std::unique_ptr<testsupport::WindowManagerSession> session;
    if (!GTEST_FLAG_GET(list_tests)) {
        whyNot() = testsupport::WindowManagerSession::missingTool(
            {QStringLiteral("xdotool"), QStringLiteral("xwininfo"), QStringLiteral("parecord"),
             QStringLiteral("pactl")});
        if (whyNot().isEmpty()) {
            session = std::make_unique<testsupport::WindowManagerSession>();
            whyNot() = session->start();
        }
        if (whyNot().isEmpty()) {
            // Before anything in the process asks for a sound server.
            testsupport::SuitePulseServer::start();
            whyNot() = testsupport::SuitePulseServer::problem();
        }
    } else {
        whyNot() = QStringLiteral("listing only");
    }
    const int result = testsupport::runTests(argc, argv, whyNot().isEmpty());
    testsupport::SuitePulseServer::stop();
    return result;
}
