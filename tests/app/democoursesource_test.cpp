// The demo course's source format and its speech: what the generator reads and the line
// times the spoken-line highlight depends on.
#include <gtest/gtest.h>

#include <QBuffer>
#include <cstdlib>

#include "app/tools/democourse/codepagetext.h"
#include "app/tools/democourse/coursesource.h"
#include "app/tools/democourse/speech.h"
#include "platform/media/wavformat.h"

namespace {

using namespace democourse;

const char* const kBook = R"(# a small book
book I0 | Test Book
unit UAA | Unit Page | فهرست
page q01
title Welcome
link Go on | I0U01L01
unit U01 | Unit 1 | واحد ۱
page L01
dialogue hello | Listen
  Anna: Hi, Ben! | سلام بن!
  Ben: Hello. | سلام.
end
blank Good ___, Ben! | morning / afternoon
choose How are you? | I'm Ben. / *Fine, thanks.
)";

TEST(DemoCourseSource, ReadsABook) {
    const BookParse parse = parseBook(QString::fromUtf8(kBook));
    ASSERT_TRUE(parse.book) << parse.error.toStdString();
    const Book& book = *parse.book;
    ASSERT_EQ(book.units.size(), 2u);
    const Unit& unit = book.units[1];
    ASSERT_EQ(unit.pages.size(), 1u);
    EXPECT_EQ(book.pageCode(unit, unit.pages[0]), QStringLiteral("I0U01L01"));
    const std::vector<Element>& elements = unit.pages[0].elements;
    ASSERT_EQ(elements.size(), 3u);
    ASSERT_EQ(elements[0].lines.size(), 2u);
    EXPECT_EQ(elements[0].lines[1].speaker, QStringLiteral("Ben"));
    EXPECT_EQ(elements[0].lines[1].english, QStringLiteral("Hello."));
    EXPECT_EQ(elements[0].lines[1].persian, QStringLiteral("سلام."));
    EXPECT_EQ(elements[1].answers, (QStringList{QStringLiteral("morning"), QStringLiteral("afternoon")}));
    EXPECT_EQ(elements[2].rightOption, 1);
    EXPECT_EQ(elements[2].answers[1], QStringLiteral("Fine, thanks."));
}

TEST(DemoCourseSource, NamesTheLineOfWhatItCannotUse) {
    const QString head = QStringLiteral("book I0 | B\nunit U01 | U | و\npage L01\n");
    const struct {
        QString source;
        const char* error;
    } cases[] = {
        {QStringLiteral("unit U01 | U | و\n"), "line 1: the file must begin with \"book\""},
        {head + QStringLiteral("picture x | y\n"), "line 4: unknown statement \"picture\""},
        {head + QStringLiteral("link Next | I0U09L01\n"), "line 4: the link leads to I0U09L01"},
        {head + QStringLiteral("blank No gap here | x\n"), "line 4: a blank's sentence holds \"___\" once"},
        {head + QStringLiteral("choose Q | a / b\n"), "line 4: a question has two options or more"},
        {head + QStringLiteral("sound I0U01 | x | y\n"), "line 4: a name may not begin like a page code"},
        {head + QStringLiteral("sound a | x | y\nsound A | x | y\n"), "line 5: the name A is used twice"},
        {head + QStringLiteral("dialogue d | x\nno speaker | x\nend\n"),
         "line 5: a dialogue line begins with its speaker"},
        {head + QStringLiteral("words w | x\nhello | سلام\n"),
         "the list that begins on line 4 has no \"end\""},
        {head + QStringLiteral("page L01\n"), "line 4: page I0U01L01 comes twice"},
        {QStringLiteral("book I0 | B\nunit U1 | U | و\n"), "line 2: a unit code is"},
    };
    for (const auto& c : cases) {
        const BookParse parse = parseBook(c.source);
        EXPECT_FALSE(parse.book) << c.error;
        EXPECT_TRUE(parse.error.startsWith(QString::fromUtf8(c.error)) ||
                    parse.error.contains(QString::fromUtf8(c.error)))
            << parse.error.toStdString() << " / expected: " << c.error;
    }
}

TEST(DemoCourseSource, PersianTextIsStoredAsWindowsWritesIt) {
    // Farsi yeh and Persian digits are not in Windows-1256: Windows puts the Arabic yeh and
    // ASCII digits in their place. A character with no stand-in is refused, not turned into "?".
    EXPECT_EQ(forPersianCodePage(QStringLiteral("خیلی ۱۲")), QStringLiteral("خيلي 12"));
    EXPECT_EQ(forPersianCodePage(QStringLiteral("ok \u4E2D")), std::nullopt);
}

// Whether a stretch of 16-bit samples holds a voice.
bool loud(const QByteArray& samples, qint64 from, qint64 to) {
    const auto* s = reinterpret_cast<const qint16*>(samples.constData());
    for (qint64 i = from / 2; i < to / 2 && i < samples.size() / 2; ++i)
        if (std::abs(s[i]) > 1000)
            return true;
    return false;
}

TEST(DemoCourseSpeech, JoinedLinesAreSpokenWithinTheirTimes) {
    const SpeechResult result = speakLines({{QStringLiteral("Good morning."), QStringLiteral("en-us")},
                                            {QStringLiteral("See you later."), QStringLiteral("en-us+f3")}},
                                           300, 500);
    ASSERT_TRUE(result.sound) << result.error.toStdString();
    const JoinedSound& sound = *result.sound;
    QBuffer file;
    file.setData(sound.wave);
    file.open(QIODevice::ReadOnly);
    const std::optional<platform::WavLayout> layout = platform::readWavLayout(file);
    ASSERT_TRUE(layout);
    const QByteArray samples = sound.wave.mid(layout->dataOffset, layout->dataLength);
    const auto bytesAt = [&](int ms) { return platform::wavMsToBytes(layout->format, ms); };

    ASSERT_EQ(sound.lines.size(), 2u);
    EXPECT_EQ(sound.lines[0].startMs, 300);
    EXPECT_EQ(sound.lines[1].startMs, sound.lines[0].endMs + 500);
    EXPECT_LE(sound.lines[1].endMs + 300, platform::wavBytesToMs(layout->format, samples.size()));
    // Silence before the first line and between the lines; a voice within each line.
    EXPECT_FALSE(loud(samples, 0, bytesAt(sound.lines[0].startMs)));
    EXPECT_FALSE(loud(samples, bytesAt(sound.lines[0].endMs), bytesAt(sound.lines[1].startMs)));
    for (const LineTime& line : sound.lines)
        EXPECT_TRUE(loud(samples, bytesAt(line.startMs), bytesAt(line.startMs + 400)));
}

}  // namespace
