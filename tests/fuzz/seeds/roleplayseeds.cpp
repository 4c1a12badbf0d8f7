// Seeds of the role plays: Role Play objects of a page and the subtitle files of movie role
// plays.
#include <QtEndian>

#include "coursedata/pageobjects/pageobjectcodec.h"
#include "coursedata/subtitles/subtitleparser.h"
#include "fuzz/seeds/seeds.h"
#include "fuzz/support/fuzzinput.h"
#include "movies/roleplay/roleplayobjectfields.h"
#include "platform/text/codepages.h"

namespace fuzzseeds {
namespace {

using fuzzing::joinParts;

// A Role Play object as the object dialog's "Ok" stores it.
coursedata::PageObject rolePlayObject(const char* sound, const char* names, int kind) {
    coursedata::PageObject object;
    object.fileType = 1;
    object.type = static_cast<quint8>(coursedata::PageObjectType::RolePlay);
    object.right = 40;
    object.bottom = 40;
    movies::RolePlayObjectFields fields;
    // The number of roles is text while icon, colour and kind are numbers. Sound and names are
    // taken as given, blanks and stray commas included, so a caller can make untidy objects too.
    fields.soundFile = QString::fromLatin1(sound);
    fields.names = QString::fromLatin1(names);
    fields.personajNumber = QStringLiteral("2");
    fields.icon = 3;
    fields.colour = 0x00FF00;
    fields.kind = kind;
    movies::writeRolePlayObjectFields(fields, object);
    return object;
}

// Writes the lowest bytes of the value first: 600 is hex 0258, so two bytes give 58 02. Higher
// bytes are cut off, and the count must not exceed 4, the width of the value.
QByteArray littleEndian(quint32 value, int bytes) {
    QByteArray out;
    for (int i = 0; i < bytes; ++i)
        out.append(char((value >> (8 * i)) & 0xFF));
    return out;
}

}  // namespace

Seeds rolePlaySeeds() {
    // An ordinary sound line that names the same X.wav as the first role play object below, so the
    // page has both kinds for one sound.
    coursedata::PageObject line;
    line.fileType = 1;
    line.type = static_cast<quint8>(coursedata::PageObjectType::SoundHL);
    line.associate = 14;
    line.picID = QStringLiteral("X.wav");
    line.text = QStringLiteral("Persian//Hello there.");
    // The three records follow each other with nothing between them. The last one has blanks
    // around its sound and names and an empty name after the final comma.
    const QByteArray page = coursedata::encodePageObject(rolePlayObject("X.wav", "Man,Woman", 0)) +
                            coursedata::encodePageObject(line) +
                            coursedata::encodePageObject(rolePlayObject(" Talk.wav ", " Ann, Bob ,", 1));
    // The parts are a sound, the typed names, the typed number as text, and the page, which takes
    // the rest of the input. The second seed types an empty first name and a number in letters.
    return {
        {QStringLiteral("page"), joinParts({"Dialog.wav", "Man,Woman", "1", page})},
        {QStringLiteral("typed-refused"), joinParts({"X.wav", ",Man", "two", page})},
        {QStringLiteral("no-role-play"), joinParts({"", "", "0", coursedata::encodePageObject(line)})},
    };
}

Seeds roleTagSeeds() {
    coursedata::SubtitleList lines;
    const auto add = [&lines](qint32 start, qint32 end, const char* english, const char* speaker) {
        lines.append({start, end, QStringLiteral("farsi"), QString::fromLatin1(english),
                      QString::fromLatin1(speaker)});
    };
    // The first line carries the title and role names at time 0. The others vary how a speaker
    // shows: with a prefix, by the speaker field alone, in small letters with a blank before the
    // colon, and not at all.
    add(0, 0, "MovieTitle:Jack/Tom", "MovieTitle");
    add(1000, 2500, "Man: Hello there.", "Man");
    add(2600, 4000, "Fine - thanks.", "Man");
    add(4100, 6000, "woman : Jack, come here!", "woman");
    add(7000, 9000, "No speaker here", "");
    const QByteArray file = coursedata::subtitleFileBytes(lines).bytes.value_or(QByteArray());
    // Three 16-bit numbers, six bytes in all: 0A 00 58 02 0C 00.
    const QByteArray slider = littleEndian(10, 2) + littleEndian(600, 2) + littleEndian(12, 2);
    // Eleven bytes stand before the subtitle file: a 32-bit length, the slider numbers and one
    // choice byte. The lengths 60000, 9000 and 500 lie past the last line, exactly at its end, and
    // before the first spoken line at 1000.
    return {
        {QStringLiteral("speakers"), littleEndian(60000, 4) + slider + char(0) + file},
        {QStringLiteral("all-roles"), littleEndian(9000, 4) + slider + char(9) + file},
        {QStringLiteral("short-film"), littleEndian(500, 4) + slider + char(1) + file},
    };
}

}  // namespace fuzzseeds
