// The pop-up word dictionary: its pronounce button by the edition's flag and the wave-name
// file, its content filter with the exact letter case, the word's sound, and its keys.
#include "dictionary/window/formdic.h"

#include <gtest/gtest.h>

#include <QLineEdit>

#include "dictionary/window/meaninglabel.h"
#include "dictionarywindowfixture.h"
#include "skins/button/button.h"

namespace {

using dictionary::FormDic;

// Opens the pop-up over the fixture's small dictionary with sound and filter both on; a test that
// needs either one off changes the flag itself.
class WordDictionaryWindow : public DictionaryWindowFixture {
protected:
    void SetUp() override {
        DictionaryWindowFixture::SetUp();
        core::appState().edition.dicSoundEnabled = true;
        core::appState().edition.filterContent = true;
        // The only wave stored; the tests reach it through the word "bank".
        writePopupWaves({{QStringLiteral("W0000002"), QByteArray("RIFF-bank-popup")}});
    }
    void TearDown() override {
        // The window was built on the fixture's services, so it has to go before the base class
        // takes them down.
        window.reset();
        DictionaryWindowFixture::TearDown();
    }
    // Replaces the window of an earlier call, so a reference from that call must not be used
    // again.
    FormDic& open() {
        window = std::make_unique<FormDic>(services());
        window->load();
        window->show();
        window->activate();
        return *window;
    }
    std::unique_ptr<FormDic> window;
};

TEST_F(WordDictionaryWindow, ThePronounceButtonNeedsTheFlagAndTheWaveNames) {
    const struct {
        bool flag;
        bool file;
        bool shown;
    } cases[] = {{true, true, true}, {true, false, false}, {false, true, false}, {false, false, false}};
    for (const auto& c : cases) {
        // Flag and file are settled before open() builds a new window, so each case tests a fresh
        // load. Only the case with both of them shows the button.
        core::appState().edition.dicSoundEnabled = c.flag;
        if (!c.file)
            QFile::remove(workspace.filePath(QStringLiteral("program/Res/Far/WaveIdx.far")));
        EXPECT_EQ(open().button1()->isVisible(), c.shown) << c.flag << c.file;
        writeShortMeanings({{"APPLE", "sib"}, {"BANK", "bank-meaning"}, {"CAT", "gorbeh"}});
    }
}

TEST_F(WordDictionaryWindow, TheFilterClearsOnlyTheExactWord) {
    FormDic& w = open();
    // The box is cleared on the key that completes "jack". "Jack" below stays, because this window
    // compares the letter case, unlike isInvalidDicEntry(), which blocks "Jack" as well.
    QTest::keyClicks(w.textWord(), QStringLiteral("jack"));
    EXPECT_TRUE(w.textWord()->text().isEmpty());
    w.textWord()->setText(QStringLiteral("Jack"));
    EXPECT_EQ(w.textWord()->text(), QStringLiteral("Jack"));
    // The window is already open here, so the filter flag must be read at each text change, not
    // once at load.
    core::appState().edition.filterContent = false;
    w.textWord()->setText(QStringLiteral("jack"));
    EXPECT_EQ(w.textWord()->text(), QStringLiteral("jack"));
}

TEST_F(WordDictionaryWindow, AWordShowsItsMeaningAndPlaysItsSound) {
    FormDic& w = open();
    QTest::keyClicks(w.textWord(), QStringLiteral("bank"));
    EXPECT_EQ(w.labelMeaning()->text(), QStringLiteral("bank-meaning"));
    w.button1Click();
    ASSERT_EQ(played.size(), 1);
    EXPECT_TRUE(played.front().endsWith(QStringLiteral("Temp135~2.wav")));
    // The player receives only a path, so the file is read back to prove that it holds the wave of
    // this word.
    QFile wave(played.front());
    ASSERT_TRUE(wave.open(QIODevice::ReadOnly));
    EXPECT_EQ(wave.readAll(), QByteArray("RIFF-bank-popup"));
}

TEST_F(WordDictionaryWindow, AWordNotFoundOrWithoutItsWavePlaysNothing) {
    FormDic& w = open();
    for (const char* word : {"zebra", "apple", ""}) {  // not found; no wave in the archive; empty
        w.textWord()->setText(QString::fromLatin1(word));
        // The return value tells whether a sound was played; each of the three ways to have none
        // must give false.
        EXPECT_FALSE(w.button1Click()) << word;
    }
    EXPECT_TRUE(played.isEmpty());
    // Checked after the last word, the empty one: an empty box shows the same text as a word that
    // is not found.
    EXPECT_EQ(w.labelMeaning()->text(), coursedata::ShortMeanings::notFoundText());
}

TEST_F(WordDictionaryWindow, F4ClosesAndEscapeDoesNot) {
    FormDic& w = open();
    QTest::keyClick(w.textWord(), Qt::Key_Escape);
    EXPECT_FALSE(w.isUnloaded());
    QTest::keyClick(w.textWord(), Qt::Key_F4);
    EXPECT_TRUE(w.isUnloaded());
    // The first window is unloaded by now, so closing by the button needs a new one.
    FormDic& again = open();
    QTest::mouseClick(again.myButtons().at(1), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_TRUE(again.isUnloaded());
}

}  // namespace
