/*
 * Reads and stores a learner's contact details in the XML progress file, checks what was typed,
 * and produces the complemented export of that file. Loading also repairs: it creates the elements
 * that are missing and saves the document, and saving later fills in those same elements. Both
 * hold the file's write lock and start over from a fresh load when the file changed on disk in
 * between, up to three times. The file name and root tag come from the program-wide edition state
 * at each call.
 */
#include "learners/details/contactdetails.h"

#include <QDomDocument>
#include <QFile>

#include "core/state/appstate.h"
#include "coursedata/archives/archiveextraction.h"
#include "coursedata/progress/progressfile.h"
#include "coursedata/progress/progresswalkers.h"
#include "learners/logging.h"
#include "platform/files/atomicsave.h"

namespace learners {
namespace {

// Loads and saves of a file that keeps changing under them (writers that take no folder lock).
constexpr int kAttempts = 3;

// The children of "Info", in the order they are created.
const QString kInfo = QStringLiteral("Info");
// The index is shared with `fieldOf`: 0 is the user name, 1 to 5 are the contact fields.
const QString kChildren[] = {QStringLiteral("UserName"),  QStringLiteral("Name"),   QStringLiteral("Family"),
                             QStringLiteral("Telephone"), QStringLiteral("Mobile"), QStringLiteral("email")};

// The root tag already carries its angle brackets: with "<Book>" the path for "Name" is
// "<Book><Info><Name>".
QString infoPath(const QString& child) {
    return core::appState().edition.xmlRootTag + QStringLiteral("<Info><") + child + QLatin1Char('>');
}

// Returns a reference, so it serves both reading and writing. Index 0 has no field here and would
// fall through to the e-mail, so callers must handle the user name themselves.
QString& fieldOf(ContactFields& fields, int child) {
    switch (child) {
        case 1: return fields.name;
        case 2: return fields.family;
        case 3: return fields.telephone;
        case 4: return fields.mobile;
        default: return fields.email;
    }
}

// The root element the root tag names (without regard to case).
QDomElement rootElement(const QDomDocument& document) {
    const QString rootTag = core::appState().edition.xmlRootTag;
    // Strips the brackets: "<Book>" becomes "Book". A null element is returned when the document's
    // root has another name or there is none.
    const QString name = rootTag.mid(1, rootTag.size() - 2);
    const QDomElement root = document.documentElement();
    return root.tagName().compare(name, Qt::CaseInsensitive) == 0 ? root : QDomElement();
}

// Needs a root that is not null. A missing element is appended to the document itself, since DOM
// elements are handles to shared nodes.
QDomElement infoElement(QDomElement root) {
    for (QDomElement child = root.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        if (child.tagName().compare(kInfo, Qt::CaseInsensitive) == 0)
            return child;
    return root.appendChild(root.ownerDocument().createElement(kInfo)).toElement();
}

}  // namespace

// Text of blanks alone counts as empty. The order of the tests decides which field is reported
// when several are wrong.
std::optional<InfoProblem> checkInfo(const ContactFields& fields) {
    if (fields.name.trimmed().isEmpty())
        return InfoProblem{QStringLiteral("Please Fill 'Name' Box"), ContactField::Name};
    if (fields.family.trimmed().isEmpty())
        return InfoProblem{QStringLiteral("Please Fill 'Family' Box"), ContactField::Family};
    if (!checkEmailFormat(fields.email))
        return InfoProblem{QStringLiteral("Invalid email format"), ContactField::Email};
    return std::nullopt;
}

bool checkEmailFormat(const QString& address) {
    for (const QChar c : address) {
        const char16_t u = c.unicode();
        const bool letter = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
        const bool digit = u >= '0' && u <= '9';
        if (!letter && !digit && !QStringLiteral("+-_.@").contains(c))
            return false;
    }
    // An empty address fails here for want of a dot, which is what makes the e-mail required. The
    // dot may stand anywhere but first: "a.b@c" passes, "a@b" does not.
    const qsizetype at = address.indexOf(u'@');
    if (address.count(u'@') > 1 || !address.contains(u'.') || address.startsWith(u'.'))
        return false;
    // An index of -1 means no "@" and passes. "@a.b" fails at index 0, and "a.b@" fails at index
    // 3, its last.
    return at < 0 || (at != 0 && at != address.size() - 1);
}

// Control characters are below 128 as well, so editing keys such as Backspace pass.
bool filterLetter(QChar character) {
    return character.unicode() < 128;
}

// Only the ASCII digits count; a space, "+", "-" and Persian digits are dropped.
bool filterPhoneKey(QChar character) {
    const char16_t u = character.unicode();
    return (u >= '0' && u <= '9') || u < 32 || u == 127;
}

// Only a reference is kept, so the progress file object must outlive this one.
ContactDetails::ContactDetails(const coursedata::ProgressFile& file) : file_(file) {
}

ContactDetails::Loaded ContactDetails::load(const QString& currentUser) const {
    const QString fileName = core::appState().edition.xmlFileName;
    // Held until the method returns, across the load, the changes and the save.
    const platform::FolderWriteLock lock = file_.lockForChange(fileName);
    Loaded loaded;
    // A file that another program changed between the load and the save is loaded again.
    for (int attempt = 1; attempt <= kAttempts; ++attempt) {
        // Starts afresh on each attempt, so that no value from a superseded version of the file
        // remains.
        loaded = Loaded();
        loaded.userName = currentUser;
        QDomDocument document;
        platform::FileSnapshot read;
        const coursedata::Outcome outcome = file_.loadXMLFile(document, fileName, &read);
        loaded.messages = outcome.messages;
        QDomElement root = rootElement(document);
        // Without the expected root nothing is created or saved; the caller gets the learner's
        // name, empty fields and the store's messages.
        if (root.isNull())
            return loaded;
        QDomElement info = infoElement(root);
        for (int child = 0; child < 6; ++child) {
            QString value;
            if (coursedata::msXmlActionNew(document.childNodes(), infoPath(kChildren[child]), value,
                                           coursedata::progressaction::GetText)) {
                if (child != 0)
                    fieldOf(loaded.fields, child) = value;
                else if (!value.isEmpty())
                    loaded.userName = value;
                else  // the book's progress template leaves it empty: the file names its learner
                    coursedata::msXmlActionNew(document.childNodes(), infoPath(kChildren[0]), loaded.userName,
                                               coursedata::progressaction::SetText);
                continue;
            }
            QDomElement element = document.createElement(kChildren[child]);
            if (child == 0)
                element.appendChild(document.createTextNode(currentUser));
            // Later elements are searched from the document again, so they are found whether they
            // were there before or have just been added.
            info.appendChild(element);
        }
        const coursedata::ProgressFile::Save saved = file_.saveXMLFile(document, fileName, read);
        // Only a change on disk leads to another attempt. Any other failure is logged, and the
        // details read are still returned.
        if (saved != coursedata::ProgressFile::Save::ChangedOnDisk) {
            if (saved != coursedata::ProgressFile::Save::Saved)
                qCWarning(lcLearners) << "cannot store the contact details in" << fileName;
            break;
        }
    }
    return loaded;
}

bool ContactDetails::save(const QString& userName, const ContactFields& fields) const {
    const QString fileName = core::appState().edition.xmlFileName;
    const platform::FolderWriteLock lock = file_.lockForChange(fileName);
    for (int attempt = 1; attempt <= kAttempts; ++attempt) {
        QDomDocument document;
        platform::FileSnapshot read;
        // Checked on every attempt, as the file may have been replaced by one with another root.
        if (!file_.loadXMLFile(document, fileName, &read) || rootElement(document).isNull())
            return false;
        // A copy, because `fieldOf` hands out a writable reference and `fields` is const.
        ContactFields texts = fields;
        for (int child = 0; child < 6; ++child) {
            QString value = child == 0 ? userName : fieldOf(texts, child);
            // A missing element is logged and passed over while the others are still stored;
            // `load()` is what creates them.
            if (!coursedata::msXmlActionNew(document.childNodes(), infoPath(kChildren[child]), value,
                                            coursedata::progressaction::SetText))
                qCWarning(lcLearners) << "no" << kChildren[child] << "element in" << fileName;
        }
        const coursedata::ProgressFile::Save saved = file_.saveXMLFile(document, fileName, read);
        // After a change on disk the same texts are set again in the newly loaded document, which
        // keeps what the other writer saved elsewhere in it.
        if (saved != coursedata::ProgressFile::Save::ChangedOnDisk)
            return saved == coursedata::ProgressFile::Save::Saved;
    }
    return false;
}

std::optional<QByteArray> ContactDetails::exportBytes() const {
    QFile file(file_.nativePath(core::appState().edition.xmlFileName));
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcLearners) << "cannot read the progress file to export" << file.fileName();
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    // Complementing is its own inverse: "<" is 60 and becomes 195, and 255 - 195 gives 60 again on
    // import.
    coursedata::complementBytes(bytes);
    return bytes;
}

bool ContactDetails::writeExport(const QString& nativePath, const QByteArray& bytes, QString* error) {
    return platform::saveFileAtomically(nativePath, bytes, platform::FileAccess::Shared, error);
}

}  // namespace learners
