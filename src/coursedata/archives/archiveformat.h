#pragma once
#include <QtGlobal>
#include <limits>

#include "platform/text/codepages.h"

// The one set of constants of joined archives. Every reader and writer takes them from here,
// so an archive packed by the workbench is read back by every extractor.
namespace coursedata {

// A stored entry is the file's last SplitLength bytes followed by the rest. The index keeps
// SplitLength encoded as SplitCode = SplitLength * SplitMultiplier - SplitAddend.
inline constexpr qint32 SplitMultiplier = 13;
inline constexpr qint32 SplitAddend = 8191;

// The longest split length whose code still fits a signed 32-bit field.
inline constexpr qint32 MaxSplitLength =
    static_cast<qint32>((qint64{std::numeric_limits<qint32>::max()} + SplitAddend) / SplitMultiplier);

constexpr qint32 encodeSplitCode(qint32 splitLength) {
    return splitLength * SplitMultiplier - SplitAddend;
}

// 64-bit, so that any code read from a damaged index decodes without overflow.
constexpr qint64 decodeSplitLength(qint32 splitCode) {
    return (qint64{splitCode} + SplitAddend) / SplitMultiplier;
}

// The packers' split draws. Readers do not depend on them.
inline constexpr qint32 MinSplitLength = 8;
inline constexpr qint32 SplitBackOff = 1;     // picture packers: a draw equal to the length
inline constexpr qint32 SplitTailMargin = 2;  // text packers: the draw stays this far below the length

// Index names are in the system's ANSI code page: Windows-1256, the code page of the Persian
// systems the courses come from. A name it cannot hold is never packed.
inline constexpr platform::CodePage ArchiveNameCodePage = platform::CodePage::Windows1256;

// Index records: a name padded with spaces, then Offset and SplitCode (32-bit little-endian).
struct IndexLayout {
    int recordSize;
    int nameWidth;
};
inline constexpr IndexLayout ShortIndexLayout{20, 12};  // ArchiveIndexEntry
inline constexpr IndexLayout LongIndexLayout{72, 64};   // LongArchiveIndexEntry (word sounds)

// The picture, content, word-sound and by-path readers of the Windows program count records
// in 16 bits, so no index we write holds more. Offsets are signed 32-bit and 1-based, so a
// data file stays below 2 GB.
inline constexpr qint32 MaxIndexRecords = 32767;
inline constexpr qint64 MaxDataFileLength = std::numeric_limits<qint32>::max();

// Fixed names in the temp folder under which callers take entries out.
inline constexpr char PagePictureTempName[] = "Temp134~2.tmp";
inline constexpr char HtmlPageTempName[] = "Temp134~2.htm";
inline constexpr char SoundTempName[] = "Temp134~2.wav";
inline constexpr char SecondSoundTempName[] = "Temp134~3.wav";
inline constexpr char RolePlayWalkTempName[] = "Temp134~6.wav";  // the page's role-play walk
inline constexpr char RolePlayTurnTempName[] = "Temp134~7.wav";  // the role-play test's turns
inline constexpr char SubtitleTempName[] = "Temp134~2.Txt";
inline constexpr char FlipAlbumLeftTempName[] = "Temp134~10.tmp";
inline constexpr char FlipAlbumRightTempName[] = "Temp134~11.tmp";
inline constexpr char PopupDictionarySoundTempName[] = "Temp135~2.wav";
inline constexpr char PronunciationTempName[] = "Temp1297.wav";

// Subtitle files go into the course text archive line by line, each line reversed and every
// character code raised by TextLineShift (subtitles/textlinecoding.h).
inline constexpr int TextLineShift = 3;

// Archive file names.
inline constexpr char ContentIndexName[] = "index.COX";
inline constexpr char ContentDataName[] = "Joined.COD";

}  // namespace coursedata
