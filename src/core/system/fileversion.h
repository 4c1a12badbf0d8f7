#pragma once
#include <QString>

// File versions: the fixed version information of a Windows file's version resource, or
// the "Version=" line of a text file such as a ".DEP" dependency file. Paths are the
// program's path texts; each routine resolves its path (platform::resolvePath) first.
namespace core {

// The fixed file information of a version resource (VS_FIXEDFILEINFO). The file version
// is split into its four 16-bit parts: major and minor are the high and low words of the
// first 32-bit word, build and revision those of the second.
struct FileVersionRecord {
    quint32 signature = 0;  // 0xFEEF04BD in a version resource
    quint32 structureVersion = 0;
    quint16 fileVersionMajor = 0;
    quint16 fileVersionMinor = 0;
    quint16 fileVersionBuild = 0;
    quint16 fileVersionRevision = 0;
    quint32 productVersionMS = 0;
    quint32 productVersionLS = 0;
    quint32 fileFlagsMask = 0;
    quint32 fileFlags = 0;
    quint32 fileOS = 0;
    quint32 fileType = 0;
    quint32 fileSubtype = 0;
    quint32 fileDateMS = 0;
    quint32 fileDateLS = 0;
    bool operator==(const FileVersionRecord&) const = default;
};

// Major, minor, build and revision in decimal, joined by ".".
QString versionText(const FileVersionRecord& record);

// The file's version text; empty when none can be read (see getFileVersionRecord).
QString getFileVersion(const QString& path, bool fromVersionLine = false);

// True when the record was filled: from the file's version resource or, with
// `fromVersionLine`, from its "Version=" line. A ".DEP" file whose version resource cannot
// be read falls back to its "Version=" line. The record is cleared first.
bool getFileVersionRecord(const QString& path, FileVersionRecord* record, bool fromVersionLine);

// True when a line of the text file begins with "Version=" (in any case); the rest of the
// first such line is parsed into the record (parseVersionText). Without such a line the
// major number is 32767. The record is cleared first.
bool readVersionLine(const QString& path, FileVersionRecord* record);

// As readVersionLine, then the third number moves to the revision and the build becomes 0.
bool readVersionLineAsRevision(const QString& path, FileVersionRecord* record);

// Up to four numbers joined by "." into major, minor, build and revision in that order
// (more are ignored); missing parts are 0. When a part is not a number from 0 to 65535 all
// four are 0 and the answer is false. The record's other fields are left alone.
bool parseVersionText(const QString& text, FileVersionRecord* record);

// True when the extension is "DEP" (in any case) and getFileVersion gives a text.
bool isVersionedDepFile(const QString& path);

}  // namespace core
