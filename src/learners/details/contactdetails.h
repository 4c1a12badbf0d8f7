#pragma once
#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>
#include <optional>

namespace coursedata {
class ProgressFile;
}

// The learner's contact details, kept in the element "Info" of the progress file of the
// current book (the program-wide `XMLFileName` and `XMLRootTag`), and the export of that file
// as an ".apc" file: its bytes, each complemented (255 - b), as the import reads them back.
namespace learners {

// The five fields of the window, in the order of the "Info" element's children after
// "UserName".
struct ContactFields {
    QString name;       // "Name", at most 20 characters, required
    QString family;     // "Family", at most 20 characters, required
    QString telephone;  // "Telephone", digits, at most 15
    QString mobile;     // "Mobile", digits, at most 15
    QString email;      // "email", at most 50, required
    bool operator==(const ContactFields&) const = default;
};

inline constexpr int NameLength = 20;
inline constexpr int PhoneLength = 15;
inline constexpr int EmailLength = 50;

// Which field a refusal of `CheckInfo` puts the focus on.
enum class ContactField { Name, Family, Email };

struct InfoProblem {
    QString message;
    ContactField field;
    bool operator==(const InfoProblem&) const = default;
};

// `CheckInfo`: the first failure, or none: "Please Fill 'Name' Box", "Please Fill 'Family'
// Box", "Invalid email format".
std::optional<InfoProblem> checkInfo(const ContactFields& fields);

// `CheckEmailFormat`: letters a-z and A-Z, digits and "+-_.@" only; at most one "@", not first
// or last; at least one "."; not beginning with ".". An address without "@" passes.
bool checkEmailFormat(const QString& address);

// `FilterLetter`, the key filter of the name, family and e-mail boxes: a character below 128
// passes; any other is refused with LetterFilterMessage.
bool filterLetter(QChar character);
inline const QString LetterFilterMessage = QStringLiteral("Just Letters a-z, numbers and signs");

// The key filter of the telephone and mobile boxes: the digits and the editing keys (control
// characters such as Backspace) pass; any other character is dropped without a word.
bool filterPhoneKey(QChar character);


// The "Info" element of the current learner's progress file.
class ContactDetails {
public:
    explicit ContactDetails(const coursedata::ProgressFile& file);

    struct Loaded {
        QString userName;      // the stored "UserName", else (missing or empty) the learner's name
        ContactFields fields;  // empty for missing elements
        QStringList messages;  // the progress store's messages, for the plain message box
    };

    // `Form_Load`: reads the details, creating "Info" and any missing child ("UserName" with
    // the learner's name, the others empty), names the learner in an empty "UserName", and
    // saves the file back. A file another program saved between the load and the save is loaded
    // again, and the details completed in what it saved.
    Loaded load(const QString& currentUser) const;

    // `Saveinformation` once the fields passed `CheckInfo`: stores the six texts, trimmed.
    // False when the file could not be loaded or saved.
    bool save(const QString& userName, const ContactFields& fields) const;

    // The export's bytes: every byte of the progress file complemented. None when the file
    // cannot be read.
    std::optional<QByteArray> exportBytes() const;

    // Writes an export in one atomic step; false with the reason in `error`.
    static bool writeExport(const QString& nativePath, const QByteArray& bytes, QString* error = nullptr);

private:
    const coursedata::ProgressFile& file_;
};

}  // namespace learners
