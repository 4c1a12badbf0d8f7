// The voice-command hub in the real program on the demo course, with both voice-command
// switches forced on (no edition turns them on) and a recogniser that hears what the test
// says: each window registers its words under its id as it comes up, and a word heard presses
// what the command table binds to it in the window that registered last.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>

#include "core/messages/messageboxes.h"
#include "demorun.h"
#include "dictionary/window/formvelmoradic.h"
#include "launcher/startpage/formselectbook.h"
#include "learners/settings/formsettings.h"
#include "platform/speech/speechrecognizer.h"
#include "player/formmain.h"
#include "skins/messageform/formmessage.h"
#include "skins/windows/draggedmodalwindow.h"
#include "skins/windows/modalpicturewindow.h"
#include "speech/voicecommand/voicecommandhub.h"
#include "speech/voicecommand/voicecommandtable.h"
#include "speech/voicecommand/voicecommandwindows.h"
#include "support/waiting.h"

namespace demotest {
namespace {

// The hub's recogniser: it hears the words the test says, as the decoder reports a phrase of
// its grammar (the phrase's number and its words in lower case).
class HeardWords : public platform::SpeechRecognizer {
public:
    void setEvents(platform::RecognizerEvents events) override { events_ = std::move(events); }
    bool loadGrammar(const QString&, const QStringList&, QString*) override { return true; }
    bool setFreeDictation(bool, QString*) override { return true; }
    bool startListening(QString*) override { return true; }
    void stopListening() override {}
    void hear(const QString& words, int phraseIndex) {
        if (events_.utteranceEnded)
            events_.utteranceEnded(true, words.toLower(), phraseIndex, {});
    }

private:
    platform::RecognizerEvents events_;
};

class Voice {
public:
    explicit Voice(speech::VoiceCommandWindows& windows) : windows_(windows) {
        windows.setRecognizerFactory([this](const platform::SpeechEngine&, QString*) {
            auto made = std::make_unique<HeardWords>();
            recognizer_ = made.get();
            return made;
        });
    }
    // Says a word of the list registered last and waits until the hub has acted on it.
    void say(const QString& word) {
        speech::VoiceCommandHub* hub = windows_.hub();
        ASSERT_NE(hub, nullptr);
        ASSERT_NE(recognizer_, nullptr);
        const int position = int(hub->voiceCommandWords().indexOf(word));
        ASSERT_GE(position, 0) << word.toStdString() << " is not in "
                               << hub->voiceCommandWords().join(u'/').toStdString();
        const QString acted =
            speech::getFormnameByID(hub->voiceCommandForm()) + QStringLiteral("Phrase: ") + word;
        const qsizetype before = hub->log().count(acted);
        recognizer_->hear(word, position + 1);
        EXPECT_TRUE(testsupport::waitFor([&] { return windows_.hub()->log().count(acted) > before; }))
            << acted.toStdString();
    }
    // Dictates a phrase (the recogniser's free dictation) and waits until the hub has acted on it.
    void dictate(const QString& phrase) {
        speech::VoiceCommandHub* hub = windows_.hub();
        ASSERT_NE(recognizer_, nullptr);
        const QString acted =
            speech::getFormnameByID(hub->voiceCommandForm()) + QStringLiteral("Phrase: ") + phrase;
        recognizer_->hear(phrase, 0);
        EXPECT_TRUE(testsupport::waitFor([&] { return windows_.hub()->log().contains(acted); }))
            << acted.toStdString();
    }
    int form() const { return windows_.hub() != nullptr ? windows_.hub()->voiceCommandForm() : 0; }

private:
    speech::VoiceCommandWindows& windows_;
    HeardWords* recognizer_ = nullptr;  // the recogniser of the words registered last
};

TEST(DemoVoiceCommands, SpokenWordsPressTheButtonsOfTheWindowThatRegistered) {
    ASSERT_FALSE(platform::installedSpeechEngines().empty())
        << "no speech model is installed (scripts/setup installs pocketsphinx-en-us)";
    DemoRun run;
    app::ProgramSetup program(kEdition, run.programFolder(), [] {});
    BoxAnswers boxes(program);
    Voice voice(program.voiceCommands());
    ASSERT_TRUE(program.start());
    auto* startPage = visibleWindow<launcher::FormSelectBook>("FormSelectBook");
    ASSERT_NE(startPage, nullptr);
    ASSERT_TRUE(testsupport::waitFor([&] { return boxes.shown.contains(kTutorialQuestion); }));
    // As every edition sets the switches, nothing registered and the hub was never loaded.
    EXPECT_FALSE(program.voiceCommands().voiceCommandLoaded());

    core::appState().modes.voiceCommandAvailable = true;
    core::appState().modes.voiceCommandOn = true;
    program.loadVoiceCommandHub(true);
    ASSERT_NE(program.voiceCommands().agent(), nullptr);

    // The message box registers its words when it comes up; "Ok" is its first button.
    program.messageBoxes().setAnswerHook([&](skins::FormMessage&) {
        EXPECT_EQ(voice.form(), skins::ProgramMessageBoxes::VoiceFormId);
        voice.say(QStringLiteral("Ok"));
    });
    const int answer =
        program.messageBoxes().showMessageForm({QStringLiteral("Spoken"), 0, false, 0, QString()});
    EXPECT_EQ(answer, core::msgbox::Ok);

    // Back on the start page, which registers its words again as it is activated.
    startPage->activateWindow();
    ASSERT_TRUE(testsupport::waitFor([&] { return voice.form() == launcher::FormSelectBook::VoiceFormId; }));

    // A word of the start page opens a window; the window registers its own words, and those
    // said in it act on it (the last one closes it).
    struct Case {
        const char* startPageWord;
        const char* window;
        int formId;
        QStringList wordsInWindow;
        const char* seen;  // what the window shows before its last word, where the case checks it
    };
    const Case cases[] = {
        {"About Us", "FormAbout", 2, {"Close"}, ""},
        {"Products", "FormProducts", 3, {"Exit"}, ""},
        {"Select User", "FormUser", 5, {"Exit"}, ""},
        {"Settings", "FormSettings", 22, {"Effects", "Page Preview Off", "Cancel"}, "page preview off"},
    };
    QStringList opened;
    QString seen;
    const Case* current = nullptr;
    const auto inWindow = [&](QWidget& window) {
        if (current == nullptr) {  // the learner window before a book opens
            if (auto* learners = qobject_cast<learners::FormUser*>(&window))
                learners->myButtonsClick(2);
            return;
        }
        opened << window.objectName() + QStringLiteral(" %1").arg(voice.form());
        for (const QString& word : current->wordsInWindow) {
            if (auto* settings = qobject_cast<learners::FormSettings*>(&window);
                settings != nullptr && word == QStringLiteral("Cancel"))
                seen = settings->optionPagePreview(1)->isChecked() ? QStringLiteral("page preview off")
                                                                   : QStringLiteral("page preview on");
            voice.say(word);
        }
        // A window its last word did not close is closed here, so that the test goes on.
        bool open = window.isVisible();
        if (auto* picture = qobject_cast<skins::ModalPictureWindow*>(&window))
            open = !picture->isUnloaded();
        else if (auto* dragged = qobject_cast<skins::DraggedModalWindow*>(&window))
            open = !dragged->isUnloaded();
        if (open) {
            opened << QStringLiteral("still open");
            window.close();
        }
    };
    program.startPageWindows().setShownHook(inWindow);
    program.learnerWindows().setShownHook(inWindow);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.startPageWord);
        current = &c;
        opened.clear();
        seen.clear();
        startPage->activateWindow();
        ASSERT_TRUE(
            testsupport::waitFor([&] { return voice.form() == launcher::FormSelectBook::VoiceFormId; }));
        voice.say(QString::fromLatin1(c.startPageWord));
        EXPECT_EQ(opened, QStringList{QString::fromLatin1(c.window) + QStringLiteral(" %1").arg(c.formId)});
        EXPECT_EQ(seen, QString::fromLatin1(c.seen));
    }

    // "Part One" opens the book; the page window registers its tool words, its own words and
    // the captions of its lesson-part tabs and page buttons. "Tab " and a caption presses that
    // tab; a tool word places the tool's object on the page at once (the box: drawn out
    // without a dialog).
    current = nullptr;
    startPage->activateWindow();
    ASSERT_TRUE(testsupport::waitFor([&] { return voice.form() == launcher::FormSelectBook::VoiceFormId; }));
    voice.say(QStringLiteral("Part One"));
    player::FormMain* page = waitForPageWindow();
    ASSERT_NE(page, nullptr);
    const coursedata::PageObject* unitLink =
        firstOfType(page->context().document.objects(), coursedata::PageObjectType::HyperLink);
    ASSERT_NE(unitLink, nullptr);
    clickObject(*page, *unitLink);
    ASSERT_TRUE(testsupport::waitFor([&] { return page->context().currentPageCode == u"D0U01L01"; }));
    // Its own words come with its activation; its tabs' words with each page it loads.
    const auto registered = [&](const char* word) {
        return testsupport::waitFor([&] {
            const QStringList words = program.voiceCommands().hub()->voiceCommandWords();
            return voice.form() == 7 && words.contains(QStringLiteral("Previous Unit")) &&
                   words.contains(QString::fromLatin1(word));
        });
    };
    page->activateWindow();
    ASSERT_TRUE(registered("Tab Work Book"))
        << program.voiceCommands().hub()->voiceCommandWords().join(u'/').toStdString();
    voice.say(QStringLiteral("Tab Work Book"));
    EXPECT_TRUE(testsupport::waitFor([&] { return page->context().currentPageCode == u"D0U01W01"; }));

    ASSERT_TRUE(registered("Tools Rectangle"));
    const int objects = page->context().document.count();
    voice.say(QStringLiteral("Tools Rectangle"));  // the box tool
    EXPECT_EQ(page->context().document.count(), objects + 1);

    // "Dictionary" opens the dictionary, which registers its words; with free dictation a
    // phrase heard goes to its search box and is looked up as with Enter; "Close" closes it.
    QString searched;
    program.dictionaryWindows().setShownHook([&](QWidget& window) {
        auto* dictionary = qobject_cast<dictionary::FormVelmoraDic*>(&window);
        ASSERT_NE(dictionary, nullptr);
        EXPECT_EQ(voice.form(), dictionary::FormVelmoraDic::VoiceFormId);
        program.voiceCommands().freeDictationStatus(true);
        voice.dictate(QStringLiteral("coffee"));
        searched = dictionary->textSearch()->text();
        program.voiceCommands().freeDictationStatus(false);
        voice.say(QStringLiteral("Close"));
        if (!dictionary->isUnloaded()) {
            searched += QStringLiteral(" (still open)");
            window.close();
        }
    });
    ASSERT_TRUE(registered("Dictionary"));
    voice.say(QStringLiteral("Dictionary"));
    EXPECT_EQ(searched, QStringLiteral("coffee"));
}

}  // namespace
}  // namespace demotest
