// Role-play definitions from outside: the Role Play objects of a page's object records are
// read as the role-play windows read them (the sound, the character names, the start window's
// list) and opened in the object dialog, which stores them again with "Ok", unchanged or with
// the fields an author typed; the page's object file is written and read back.
//
// Input: the fields an author types (sound file name, names, personaj number; length-prefixed,
// Windows-1256), then whole page object records; each Role Play object among them (any record
// when none is) is read and stored.
//
// Properties: "Ok" on unchanged fields stores a definition that reads as the fields it was
// given (the names with their final ","), and a second "Ok" changes nothing more; "Ok" on
// typed fields either refuses them and leaves the object as it was, or stores a definition
// whose sound, names and start-window list read back as typed; what "Ok" stored comes back
// from the page's object file as it was.
#include "coursedata/pageobjects/pageobjectcodec.h"
#include "coursedata/pageobjects/pageobjectfields.h"
#include "coursedata/pageobjects/pageobjectfiles.h"
#include "fuzz/support/fuzzinput.h"
#include "movies/roleplay/roleplaydefinition.h"
#include "movies/roleplay/roleplayobjectfields.h"

namespace {

using coursedata::PageObject;
using movies::RolePlayObjectFields;

constexpr quint8 RolePlayType = 15;
constexpr size_t MostObjects = 8;

// The names as the dialog stores them: trimmed, ended by ",".
QString storedNames(const QString& typed) {
    QString names = typed.trimmed();
    if (!names.endsWith(u','))
        names += u',';
    return names;
}

bool sameFields(const RolePlayObjectFields& a, const RolePlayObjectFields& b) {
    return a.soundFile == b.soundFile && a.names == b.names && a.personajNumber == b.personajNumber &&
           a.icon == b.icon && a.colour == b.colour && a.kind == b.kind;
}

// "Ok" with the fields; the object as stored (or as it was after a refusal).
PageObject pressOk(const RolePlayObjectFields& fields, const PageObject& object, bool& refused) {
    PageObject stored = object;
    refused = movies::writeRolePlayObjectFields(fields, stored).has_value();
    if (refused)
        FUZZ_CHECK(stored == object);
    return stored;
}

void checkStored(const RolePlayObjectFields& fields, const PageObject& stored) {
    const QString definition = stored.text;
    FUZZ_CHECK(movies::rolePlaySound(definition) == fields.soundFile.trimmed());
    FUZZ_CHECK(movies::rolePlayNamesText(definition) == storedNames(fields.names));
    QStringList names = storedNames(fields.names).split(u',');
    names.removeLast();
    if (!storedNames(fields.names).startsWith(u','))
        FUZZ_CHECK(movies::rolePlayNames(definition) == names);
    const QStringList entries = movies::rolePlayListEntries(definition, coursedata::rolePlayType(stored));
    FUZZ_CHECK(entries.mid(0, movies::rolePlayNames(definition).size()) == movies::rolePlayNames(definition));
    const RolePlayObjectFields again = movies::readRolePlayObjectFields(stored);
    FUZZ_CHECK(again.soundFile == fields.soundFile.trimmed());
    FUZZ_CHECK(again.names == storedNames(fields.names));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::startApplication();
    fuzzing::InputParts parts(data, size);
    // What a text box can hold: anything but NUL.
    const auto typedText = [&parts] {
        return fuzzing::decoded(parts.next(), platform::CodePage::Windows1256).remove(QChar(0));
    };
    RolePlayObjectFields typed;
    typed.soundFile = typedText();
    typed.names = typedText();
    typed.personajNumber = typedText();
    std::vector<PageObject> objects = coursedata::decodePageObjects(parts.rest());
    if (objects.size() > MostObjects)
        objects.resize(MostObjects);
    const bool anyRolePlay = std::any_of(objects.begin(), objects.end(),
                                         [](const PageObject& o) { return o.type == RolePlayType; });

    coursedata::PageObjectList page;
    for (const PageObject& object : objects) {
        if (anyRolePlay && object.type != RolePlayType)
            continue;
        // Whatever the names, the windows read them without fault.
        movies::rolePlayStartSound(object.text);
        movies::rolePlayListEntries(object.text, coursedata::rolePlayType(object));

        const RolePlayObjectFields opened = movies::readRolePlayObjectFields(object);
        bool refused = false;
        const PageObject stored = pressOk(opened, object, refused);
        if (!refused) {
            checkStored(opened, stored);
            bool refusedAgain = false;
            const PageObject second = pressOk(movies::readRolePlayObjectFields(stored), stored, refusedAgain);
            FUZZ_CHECK(!refusedAgain && second == stored);
        }

        RolePlayObjectFields edited = opened;
        edited.soundFile = typed.soundFile;
        edited.names = typed.names;
        edited.personajNumber = typed.personajNumber;
        const PageObject typedStored = pressOk(edited, stored, refused);
        if (!refused) {
            checkStored(edited, typedStored);
            FUZZ_CHECK(sameFields(movies::readRolePlayObjectFields(typedStored),
                                  movies::readRolePlayObjectFields(pressOk(
                                      movies::readRolePlayObjectFields(typedStored), typedStored, refused))));
        }
        page.push_back(typedStored);
        page.back().fileType = 1;
    }

    const QString file = fuzzing::privateFolder() + QStringLiteral("/page.obj");
    FUZZ_CHECK(coursedata::writePageObjectFile(file, page, 1));
    const std::optional<coursedata::PageObjectList> read = coursedata::readPageObjectFile(file);
    FUZZ_CHECK(read.has_value());
    coursedata::PageObjectList kept;
    for (const PageObject& object : page)
        if (!object.lock)
            kept.push_back(object);
    FUZZ_CHECK(read->size() == kept.size());
    for (size_t i = 0; i < kept.size(); ++i)
        FUZZ_CHECK(sameFields(movies::readRolePlayObjectFields((*read)[i]),
                              movies::readRolePlayObjectFields(kept[i])));
    return 0;
}
