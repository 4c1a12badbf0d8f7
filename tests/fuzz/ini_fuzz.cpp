// INI files from outside: a profile file (a portable installation's settings, a course's
// INI files) is parsed, written back and changed through the profile functions.
//
// Input: the INI file as a length-prefixed part, then a section, a key (length-prefixed) and
// a value (the rest), all Windows-1252.
//
// Properties: a document written and parsed again has the same sections, keys and values;
// a value the profile functions wrote reads back (with surrounding blanks and one pair of
// enclosing quotes removed, as the Windows functions read it); writing one key leaves every
// other key's value alone.
#include <QRegularExpression>

#include "fuzz/support/fuzzinput.h"
#include "platform/ini/inidocument.h"
#include "platform/ini/inifile.h"
#include "platform/text/codepages.h"

namespace {

using platform::IniDocument;

// Profile files are in the Windows ANSI code page.
constexpr platform::CodePage IniCodePage = platform::CodePage::Windows1252;

// Sections and keys compared per input.
constexpr int MaxCompared = 12;

// What the profile functions read back for a written value.
QString readBack(const QString& written) {
    // Blanks are spaces and tabs only.
    static const QRegularExpression blanks(QStringLiteral("^[ \t]+|[ \t]+$"));
    QString value = written;
    value.remove(blanks);
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') &&
        value.back() == value.front())
        value = value.mid(1, value.size() - 2);
    return value;
}

struct Entry {
    QString section;
    QString key;
    std::optional<QString> value;
};

// The first sections and keys of a document with their values as looked up.
QList<Entry> entriesOf(const IniDocument& document) {
    QList<Entry> entries;
    const QStringList sections = document.sectionNames();
    for (qsizetype s = 0; s < sections.size() && s < MaxCompared; ++s) {
        const QStringList keys = document.keyNames(sections[s]);
        for (qsizetype k = 0; k < keys.size() && k < MaxCompared; ++k)
            entries.append({sections[s], keys[k], document.value(sections[s], keys[k])});
    }
    return entries;
}

bool sameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::startApplication();
    fuzzing::InputParts parts(data, size);
    const QByteArray file = parts.next();
    const QString section = fuzzing::decoded(parts.next(), IniCodePage);
    const QString key = fuzzing::decoded(parts.next(), IniCodePage);
    const QString value = fuzzing::decoded(parts.rest(), IniCodePage);

    const IniDocument document = IniDocument::parse(fuzzing::decoded(file, IniCodePage));
    const IniDocument reparsed = IniDocument::parse(document.serialize());
    FUZZ_CHECK(reparsed.sectionNames() == document.sectionNames());
    const QList<Entry> before = entriesOf(document);
    const QList<Entry> again = entriesOf(reparsed);
    FUZZ_CHECK(again.size() == before.size());
    for (qsizetype i = 0; i < before.size(); ++i)
        FUZZ_CHECK(again[i].key == before[i].key && again[i].value == before[i].value);

    const QString path = fuzzing::writeFile(QStringLiteral("profile.ini"), file);
    platform::IniFile profile(path);
    FUZZ_CHECK(profile.sectionNames() == document.sectionNames());
    const bool written = profile.writeString(section, key, value);
    if (written && fuzzing::storable(section, IniCodePage) && fuzzing::storable(key, IniCodePage) &&
        fuzzing::storable(value, IniCodePage)) {
        FUZZ_CHECK(profile.readString(section, key, QStringLiteral("<none>")) == readBack(value));
        const IniDocument changed = profile.load();
        for (const Entry& entry : before) {
            if (!(sameName(entry.section, section) && sameName(entry.key, key)))
                FUZZ_CHECK(changed.value(entry.section, entry.key) == entry.value);
        }
    }
    profile.deleteKey(section, key);
    profile.deleteSection(section);
    return 0;
}
