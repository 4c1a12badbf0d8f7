/*
 * Checks how a sound link in an article becomes a played wave. The link is cut down to its file
 * name, the matching entry is taken from the archive of the "D" book folder into a temporary file,
 * and that file goes to the player. The extractor, player, stop and clipboard are passed in as
 * functions; the fixture records the last three, so tests can check the order of calls as well as
 * the result.
 */
#include "dictionary/articles/pronunciationlinks.h"

#include <gtest/gtest.h>

#include "coursedata/dictionaryfiles/joinedfile.h"
#include "dictionaryfixture.h"
#include "support/logcapture.h"

namespace {

class PronunciationLinks : public DictionaryFixture {
protected:
    void SetUp() override {
        DictionaryFixture::SetUp();
        // The waves of the "D" book folder; "BOOK_002" is stored as "BOOK-002".
        writeDictionaryArchive(QStringLiteral("disc/123.tzh/D"), {{QStringLiteral("BANK0001"), bankWave},
                                                                  {QStringLiteral("BOOK-002"), bookWave}});
    }

    // The functions hold a pointer to the fixture, so the returned object must not outlive the
    // test.
    dictionary::PronunciationLinks links() {
        return dictionary::PronunciationLinks(
            [](const QString& entry, const QString& output, const QString& index, const QString& data,
               bool complement) {
                return coursedata::extractJoinedFile(entry, output, index, data, complement,
                                                     coursedata::JoinedLookup::ByName);
            },
            [this](const QString& wave) {
                // The wave is read at the moment of playing, because the next link may write its
                // own wave over the same file. The event then shows which sound was really played.
                events << QStringLiteral("play ") + QString::fromLatin1(readAll(platform::resolvePath(wave)));
                return true;
            },
            [this] { events << QStringLiteral("stop"); }, [this](const QString& text) { clipboard << text; });
    }

    const QByteArray bankWave = "RIFF-bank-wave";
    const QByteArray bookWave = "RIFF-book-wave";
    QStringList events;
    QStringList clipboard;
};

TEST_F(PronunciationLinks, ALinkPlaysItsWaveWithoutSwitchingTheBook) {
    // A file address and a Windows path must both come down to the part after the last separator.
    auto player = links();
    EXPECT_TRUE(player.playLink(QStringLiteral("file:///tmp/run/bank0001.wav")));
    // A second link stops the first before its wave is written.
    EXPECT_TRUE(player.playLink(QStringLiteral("C:\\Temp\\book_002.WAV")));
    EXPECT_EQ(events, (QStringList{QStringLiteral("stop"), QStringLiteral("play RIFF-bank-wave"),
                                   QStringLiteral("stop"), QStringLiteral("play RIFF-book-wave")}));
    // Kept as written in the link, with its letter case and underscore, not as the archive stores
    // it.
    EXPECT_EQ(player.lastWaveName(), QStringLiteral("book_002.WAV"));
    // The waves come from the "D" folder, yet the current book code must stay as it was.
    EXPECT_EQ(core::appState().edition.bookCode, QStringLiteral("D0"));
    EXPECT_TRUE(clipboard.isEmpty());  // outside design mode
}

TEST_F(PronunciationLinks, AMissingSoundPlaysNothing) {
    auto player = links();
    testsupport::LogCapture log;
    EXPECT_FALSE(player.playLink(QStringLiteral("file:///tmp/cat00001.wav")));
    // The running sound is stopped before the lookup, so a missing wave leaves silence.
    EXPECT_EQ(events, QStringList{QStringLiteral("stop")});
    EXPECT_FALSE(log.lines().isEmpty());
    // A failed extraction must leave no file behind that could be played in its place.
    EXPECT_FALSE(exists(workspace.filePath(QStringLiteral("temp/Temp1297.wav"))));
    EXPECT_EQ(core::appState().edition.bookCode, QStringLiteral("D0"));
}

TEST_F(PronunciationLinks, DesignModeCopiesTheWaveName) {
    core::appState().modes.designMode = true;
    auto player = links();
    player.playLink(QStringLiteral("file:///tmp/bank0001.wav"));
    player.playLink(QStringLiteral("file:///tmp/cat00001.wav"));
    // Both names are copied, even that of the sound that is missing.
    EXPECT_EQ(clipboard, (QStringList{QStringLiteral("bank0001.wav"), QStringLiteral("cat00001.wav")}));
    // The last wave name moves on only after a successful link, so the missing "cat00001.wav" does
    // not replace it.
    EXPECT_EQ(player.lastWaveName(), QStringLiteral("bank0001.wav"));
}

}  // namespace
