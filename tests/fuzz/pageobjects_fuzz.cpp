// Page object files from outside: the learner's object and answer files of a page are read as
// the page window reads them, saved as it saves them, and read again.
//
// Input: a flags byte (bit 0 design mode), the learner's object file ("var") as a
// length-prefixed part, the learner's answer file ("Cav") as the rest.
//
// Properties: a record decoded, encoded and decoded again is the same object; whatever the
// page's files are saved as reads back as the same objects.
#include <QFile>

#include "core/paths/pathmanager.h"
#include "core/state/appstate.h"
#include "coursedata/pageobjects/pageobjectcodec.h"
#include "coursedata/pageobjects/pageobjectfiles.h"
#include "fuzz/support/fuzzinput.h"
#include "fuzz/support/fuzzprogramstate.h"
#include "platform/files/winpath.h"

namespace {

using namespace coursedata;

const QString PageCode = QStringLiteral("D0U01L01");

void codecRoundTrip(const QByteArray& bytes) {
    const std::vector<PageObject> objects = decodePageObjects(bytes);
    FUZZ_CHECK(static_cast<qsizetype>(objects.size()) == bytes.size() / PageObjectRecordSize);
    for (const PageObject& object : objects) {
        const QByteArray record = encodePageObject(object);
        FUZZ_CHECK(record.size() == PageObjectRecordSize);
        FUZZ_CHECK(decodePageObject(record) == object);
    }
}

// The page's file of a kind on this machine, with its old contents removed.
QString pageFile(quint8 kind) {
    const auto& paths = fuzzing::ProgramState::instance().paths();
    const QString native = platform::resolvePath(
        paths.filePath(PageObjectFiles::objectFileName(PageCode, kind), {.courseData = true}));
    FUZZ_CHECK(!native.isEmpty());
    QFile::remove(native);
    return native;
}

// What the files hold after a save: per kind in reading order, the objects of that kind not
// marked deleted.
PageObjectList savedObjects(const PageObjectList& objects, const PageFileKinds& kinds, bool designMode) {
    PageObjectList saved;
    for (const quint8 kind : kinds) {
        if (kind != 2 && kind != 4 && !designMode)
            continue;
        for (const PageObject& object : objects) {
            if (object.fileType == kind && !object.lock)
                saved.push_back(object);
        }
    }
    return saved;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::startApplication();
    fuzzing::ProgramState::instance();
    fuzzing::InputParts parts(data, size);
    const bool designMode = parts.byte() & 1;
    const QByteArray learnerObjects = parts.next();
    const QByteArray learnerAnswers = parts.rest();
    codecRoundTrip(learnerObjects);
    codecRoundTrip(learnerAnswers);

    const PageFileModes modes{.designMode = designMode};
    pageFile(1);
    QFile::remove(pageFile(3));
    for (const auto& [kind, bytes] :
         {std::pair{quint8{2}, learnerObjects}, std::pair{quint8{4}, learnerAnswers}}) {
        QFile file(pageFile(kind));
        FUZZ_CHECK(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    }

    PageObjectFiles files(fuzzing::ProgramState::instance().paths());
    PageObjectList objects;
    files.setObjectProperties(PageCode, DefaultPageFileKinds, modes, objects);
    FUZZ_CHECK(static_cast<qsizetype>(objects.size()) <=
               (learnerObjects.size() + learnerAnswers.size()) / PageObjectRecordSize);

    FUZZ_CHECK(files.savePage(PageCode, DefaultPageFileKinds, objects, modes).ok);
    PageObjectList again;
    files.setObjectProperties(PageCode, DefaultPageFileKinds, modes, again);
    FUZZ_CHECK(again == savedObjects(objects, DefaultPageFileKinds, designMode));

    deleteAnObject(objects);
    for (const PageObject& object : objects)
        FUZZ_CHECK(!object.lock);
    return 0;
}
