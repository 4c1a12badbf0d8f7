#pragma once
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace platform {

// The text of an INI file held as lines, with the lookups of the Windows profile
// functions: section and key names match without regard to case, the first matching
// section and key win, values are the text after the first "=" with surrounding blanks
// removed. Lines it does not understand (comments, stray text) are kept as they are.
class IniDocument {
public:
    static IniDocument parse(const QString& text);
    QString serialize() const;  // lines end in CR LF, as the Windows program writes them

    bool hasSection(const QString& section) const;
    std::optional<QString> value(const QString& section, const QString& key) const;
    QStringList sectionNames() const;
    QStringList keyNames(const QString& section) const;

    // Adds the section when missing and sets the key, keeping its place when it exists.
    // What a line cannot hold (a line break in a value, a key that is empty, holds "=" or
    // would read as a section or a comment, a section name with a line break or surrounding
    // blanks) is refused.
    bool setValue(const QString& section, const QString& key, const QString& value);
    bool addSection(const QString& section);  // an empty section, when missing; false if refused
    bool removeKey(const QString& section, const QString& key);
    bool removeSection(const QString& section);

    static bool isStorableKey(const QString& key);
    // A header line gives its name back without surrounding blanks, so a name with them
    // would never be found again.
    static bool isStorableSection(const QString& section);

private:
    struct Line {
        enum class Kind { Other, Section, Entry };
        Kind kind = Kind::Other;
        QString raw;
        QString name;   // section name or key
        QString value;  // entries only
    };
    static Line parseLine(const QString& raw);
    int findSection(const QString& section) const;
    int sectionEnd(int header) const;
    int findKey(int header, const QString& key) const;

    std::vector<Line> lines_;
};

}  // namespace platform
