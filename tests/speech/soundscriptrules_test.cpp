/*
 * Checks the rules that carry a dialogue line between its stored page object and the fields a user
 * edits, and the helpers around them for sound names, times and trimming. Loading splits the text
 * and turns numbers into strings; storing cleans, converts and refuses what does not fit. Several
 * stored members hold something other than their names suggest, so writtenLine() gives distinct
 * values that show where each one ends up. The trimming test builds its own wave files and checks
 * the times found in them.
 */
#include "speech/soundscript/soundscriptrules.h"

#include <gtest/gtest.h>

#include "platform/records/recordwriter.h"
#include "support/tempworkspace.h"
#include "support/wavfixtures.h"

using coursedata::PageObject;
using speech::SoundScriptFields;

namespace {

// A dialogue line whose fields have all been written.
PageObject writtenLine() {
    PageObject o;
    o.type = 12;
    o.associate = 14;
    o.text = QStringLiteral("  A//B (c) ");
    o.picID = QStringLiteral("U01L03A.wav");
    o.picDown = QStringLiteral("1200");
    o.picMove = QStringLiteral("3400");
    o.picmask = QStringLiteral("7");
    o.color = 2;
    // -1 is the stored form of a set flag: this pair loads as useDictionary on and showTranslation
    // off, and the opposite choices store 0 in both.
    o.solid = -1;
    o.backColor = -1;
    // Holds a colour, not a position: it loads as the fields' backColor, while the stored
    // backColor is one of the flags above.
    o.endPosition = 0x00FF8000;
    o.pointX = 15;
    o.font.fontBold = true;
    // The font name carries the second sound's file name.
    o.font.fontName = QStringLiteral("U01L03B.wav");
    o.invisible = true;
    return o;
}

}  // namespace

TEST(SoundScriptFields, TheTextSplitsAtTheFirstSeparatorAndJoinsCleaned) {
    // Storing is not the exact reverse of splitting: brackets and quotation marks are dropped, and
    // a meaning alone gains the separator, "A" becoming "A//". A wholly empty line stays empty.
    struct Case {
        const char* stored;
        const char* meaning;
        const char* english;
        const char* storedAgain;
    } cases[] = {
        {"A//B (c)", "A", "B (c)", "A//B c"},
        {" A // B//C ", "A", "B//C", "A//B//C"},
        {"A", "A", "", "A//"},
        {"", "", "", ""},
        {"//\"Hi\"", "", "\"Hi\"", "//Hi"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Both parts are trimmed, and only the first separator splits: " A // B//C " gives "A" and
        // "B//C".
        const auto [meaning, english] = speech::splitScriptText(QString::fromUtf8(c.stored));
        EXPECT_EQ(meaning, QString::fromUtf8(c.meaning));
        EXPECT_EQ(english, QString::fromUtf8(c.english));
        EXPECT_EQ(speech::joinScriptText(meaning, english), QString::fromUtf8(c.storedAgain));
    }
}

TEST(SoundScriptFields, LoadsTheWrittenFieldsAndDefaultsForANeverWrittenLine) {
    const SoundScriptFields written = speech::loadSoundScriptFields(writtenLine());
    EXPECT_EQ(written.meaning, QStringLiteral("A"));
    EXPECT_EQ(written.english, QStringLiteral("B (c)"));
    EXPECT_EQ(written.startPos, QStringLiteral("1200"));
    EXPECT_EQ(written.endPos, QStringLiteral("3400"));
    EXPECT_EQ(written.character, QStringLiteral("2"));
    EXPECT_TRUE(written.useDictionary);
    EXPECT_FALSE(written.showTranslation);
    EXPECT_EQ(written.backColor, 0x00FF8000);
    EXPECT_EQ(written.startPos2, QString());  // stored 0 shows empty
    EXPECT_EQ(written.soundFileName2, QStringLiteral("U01L03B.wav"));

    // PicDown never written (its first character NUL): only Text and PicID load, whatever the
    // other fields hold.
    PageObject fresh = writtenLine();
    fresh.picDown = QString(25, QChar(0));
    SoundScriptFields expected;
    expected.meaning = QStringLiteral("A");
    expected.english = QStringLiteral("B (c)");
    expected.soundFileName = QStringLiteral("U01L03A.wav");
    // Compares the whole structure, so a stray value loaded from any of the other filled members
    // would show.
    EXPECT_EQ(speech::loadSoundScriptFields(fresh), expected);
    EXPECT_TRUE(expected.showTranslation);
}

TEST(SoundScriptFields, StoresEveryControlAndRefusesATextLongerThanItsField) {
    SoundScriptFields f = speech::loadSoundScriptFields(writtenLine());
    f.showTranslation = true;
    f.useDictionary = false;
    f.character = QStringLiteral("3.5x");  // the leading number, rounded
    f.startPos2 = QStringLiteral("250");
    // An empty time is stored as 0, the value that loads as empty again.
    f.endPos2 = QString();
    PageObject o = writtenLine();
    ASSERT_EQ(speech::storeSoundScriptFields(f, o), QString());
    EXPECT_EQ(o.text, QStringLiteral("A//B c"));
    EXPECT_EQ(o.backColor, 0);
    EXPECT_EQ(o.solid, 0);
    // 3.5 goes to 4; cutting off the fraction would give 3.
    EXPECT_EQ(o.color, 4);
    EXPECT_EQ(o.startPosition2, 250);
    EXPECT_EQ(o.endPosition2, 0);
    EXPECT_EQ(o.endPosition, 0x00FF8000);

    // Each setter makes a single field too long. The English "B (c)" is cleaned to "B c" before
    // the length is judged, so the meaning case comes to 1019 + 5 = 1024 characters.
    struct Case {
        const char* field;
        void (*set)(SoundScriptFields&);
    } cases[] = {
        {"Meaning", [](SoundScriptFields& g) { g.meaning = QString(1019, QChar(0x0633)); }},  // + "//B c"
        {"Sound File", [](SoundScriptFields& g) { g.soundFileName = QString(26, u'a'); }},
        {"Start", [](SoundScriptFields& g) { g.startPos = QString(26, u'1'); }},
        {"Sound File 2", [](SoundScriptFields& g) { g.soundFileName2 = QString(31, u'b'); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        SoundScriptFields longer = f;
        c.set(longer);
        PageObject untouched = writtenLine();
        const QString refusal = speech::storeSoundScriptFields(longer, untouched);
        EXPECT_TRUE(refusal.contains(QStringLiteral("\"%1\"").arg(QString::fromLatin1(c.field))))
            << refusal.toStdString();
        // A refusal writes nothing at all, so the lengths have to be checked before the first
        // member is assigned.
        EXPECT_EQ(untouched, writtenLine());
    }
    SoundScriptFields fits = f;
    // 25 characters fit and 26 were refused above, which fixes the limit.
    fits.soundFileName = QString(25, u'a');
    EXPECT_EQ(speech::storeSoundScriptFields(fits, o), QString());
}

TEST(SoundScriptRules, SecondSoundProposalAndTimesFromTheSelection) {
    EXPECT_EQ(speech::proposeSecondSound(QStringLiteral("U01L03A.wav")), QStringLiteral("U01L03B.wav"));
    EXPECT_EQ(speech::proposeSecondSound(QStringLiteral("A.wav")), QStringLiteral("B.wav"));
    EXPECT_EQ(speech::proposeSecondSound(QStringLiteral("a.wv")), std::nullopt);
    EXPECT_EQ(speech::proposeSecondSound(QStringLiteral("   ")), std::nullopt);

    EXPECT_EQ(speech::replaceQuestionMarksWithYeh(QStringLiteral("a?b?")), QStringLiteral("a\u064Ab\u064A"));

    const auto taken = speech::timesFromSelection(0.25, 1.5);
    ASSERT_TRUE(taken);
    // The selection is in seconds and the fields in milliseconds: 0.25 * 1000 = 250.
    EXPECT_EQ(taken->first, QStringLiteral("250"));
    EXPECT_EQ(taken->second, QStringLiteral("1500"));
    EXPECT_FALSE(speech::timesFromSelection(0, 1.5));  // from the very start: 0 means "no start"
    EXPECT_FALSE(speech::timesFromSelection(0.25, 0));

    EXPECT_EQ(speech::playerPositionCaption(1234, 5000), QStringLiteral(" 1234From  5000"));
    EXPECT_EQ(speech::soundScriptHelpText().split(u'\n').size(), 4);
}

// Trim finds the loud part in the work copy's own rate: a tone from 500 to 1000 ms between
// silences, at 44.1 kHz and at 22.05 kHz, mono and stereo.
TEST(SoundScriptRules, TrimFindsTheLoudPartAtTheSoundsOwnRate) {
    testsupport::TempWorkspace ws;
    struct Case {
        quint32 rate;
        // Counting samples instead of frames would double the times in the stereo case.
        int channels;
    } cases[] = {{44100, 1}, {22050, 1}, {22050, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rate << " Hz, " << c.channels << " channels");
        platform::RecordWriter data;
        // One and a half seconds: 33075 frames at 22050 Hz, loud from frame 11025 up to 22050.
        const int frames = static_cast<int>(c.rate * 3 / 2);
        for (int i = 0; i < frames; ++i) {
            // The quiet part is 300, not 0, so trimming needs a threshold. The loud part reaches
            // -32768, whose absolute value does not fit in 16 bits.
            const bool loud = i >= static_cast<int>(c.rate / 2) && i < static_cast<int>(c.rate);
            for (int ch = 0; ch < c.channels; ++ch)
                data.writeInt16(static_cast<qint16>(loud ? (i % 2 ? 20000 : -32768) : 300));
        }
        const QString path = ws.writeFile(
            "tone.wav",
            testsupport::formatAndDataWave(
                platform::WavFormat::pcm(c.rate, static_cast<quint16>(c.channels), 16), data.data()));
        // The search is limited to 100 to 1400 ms, which encloses the tone with silence on both
        // sides.
        const auto trimmed = speech::trimStretch(path, 100, 1400);
        ASSERT_TRUE(trimmed);
        EXPECT_EQ(trimmed->first, 500);
        // The last loud frame begins just under 1000 ms, so the end may come out one lower.
        EXPECT_NEAR(trimmed->second, 1000, 1);
        EXPECT_FALSE(speech::trimStretch(path, 1100, 1400));  // silence only: the times stay
    }
    // A file that cannot be read gives no times, just as silence does.
    EXPECT_FALSE(speech::trimStretch(ws.filePath("missing.wav"), 0, 100));
}
