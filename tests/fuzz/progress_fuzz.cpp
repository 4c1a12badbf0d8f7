// Progress files from outside: a learner's progress file (or an exported one) is loaded, its
// entries read and changed by the walkers and the recorder as the page window records scores
// and sounds, and saved.
//
// Input: a flags byte (bit 0 the product-line pack, whose recorder marks sounds; bits 1-2 the
// walkers' field), the text the walkers write (Windows-1256, as the pages' texts are) as a
// length-prefixed part, then the progress file whole.
//
// Properties: what the store saves parses and loads as the document saved, and saving that
// again writes the same content, in the same bytes from then on; an exported file imports
// exactly when the file parses.
#include <QDomDocument>
#include <QFile>

#include "core/state/appstate.h"
#include "coursedata/archives/archiveextraction.h"
#include "coursedata/progress/progressdocument.h"
#include "coursedata/progress/progressfile.h"
#include "coursedata/progress/progressimport.h"
#include "coursedata/progress/progressrecorder.h"
#include "coursedata/progress/progresswalkers.h"
#include "coursedata/progress/xmlencoding.h"
#include "fuzz/support/fuzzinput.h"
#include "fuzz/support/fuzzprogramstate.h"

namespace {

using namespace coursedata;

const QString FileName = QStringLiteral("Book1.xml");
// Levels of the walkers' path below the root.
constexpr int MaxPathDepth = 6;

// The path of the first element at each level: "<Root><Unit01><L1><Exercise1>".
QString firstPath(const QDomDocument& document) {
    QString path;
    int depth = 0;
    for (QDomElement element = document.documentElement(); !element.isNull() && depth <= MaxPathDepth;
         element = element.firstChildElement(), ++depth)
        path += u'<' + element.tagName() + u'>';
    return path;
}

// Text that holds what no encoding writes back: the replacement character of bytes that did
// not decode, or half of a UTF-16 pair. A file that decodes so was damaged already, and its
// text cannot be expected to survive a save.
bool holdsUndecodable(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate() || text[i] == QChar::ReplacementCharacter)
            return true;
    }
    return false;
}

// What a document holds: its elements with their attributes and the texts that are not blank,
// in document order (a save may write an empty element either way, and blank texts between
// elements are layout). Walked without recursion, whatever the depth.
QStringList contentOf(const QDomDocument& document) {
    QStringList content;
    std::vector<QDomNode> pending{document.documentElement()};
    while (!pending.empty()) {
        const QDomNode node = pending.back();
        pending.pop_back();
        if (node.isElement()) {
            QString element = u'<' + node.nodeName();
            const QDomNamedNodeMap attributes = node.attributes();
            for (int i = 0; i < attributes.count(); ++i)
                element += u' ' + attributes.item(i).nodeName() + u'=' + attributes.item(i).nodeValue();
            content.append(element + u'>');
        } else if ((node.isText() || node.isCDATASection()) && !node.nodeValue().trimmed().isEmpty()) {
            content.append(node.nodeValue());
        }
        for (QDomNode child = node.lastChild(); !child.isNull(); child = child.previousSibling())
            pending.push_back(child);
    }
    return content;
}

void walk(QDomDocument& document, quint8 flags, const QString& written) {
    const QString path = firstPath(document);
    const qint16 fieldAction =
        std::array<qint16, 4>{progressaction::GetText, progressaction::SetField2, progressaction::SetField3,
                              progressaction::SetField4}[(flags >> 1) & 3];
    QString text;
    msXmlAction(document.childNodes(), path, text, progressaction::GetText);
    QString field = written;
    msXmlAction(document.childNodes(), path, field, fieldAction);
    QString whole = written;
    msXmlActionNew(document.childNodes(), path, whole, progressaction::SetText);
    QString find = QStringLiteral("clip");
    QString newValue = written;
    msXmlActionWave(document.childNodes(), path.section(u'>', 0, 1) + u'>', find, newValue, fieldAction);
    msXmlActionByName(document.childNodes(), path.section(u'>', 0, 0) + u'>', QStringLiteral("clip.wav"),
                      text, progressaction::GetText);
}

void record(const ProgressFile& file, const QDomDocument& document) {
    QDomElement unit = document.documentElement().firstChildElement();
    while (!unit.isNull() && !unit.tagName().startsWith(QStringLiteral("Unit")))
        unit = unit.nextSiblingElement();
    const ProgressPlace place{FileName, u'<' + document.documentElement().tagName() + u'>',
                              u'U' + unit.tagName().mid(4)};
    const ProgressRecorder recorder(file, [&place] { return place; });
    QString entry;
    for (QDomElement e = unit.firstChildElement(); !e.isNull() && entry.count(u'<') < 2;
         e = e.firstChildElement())
        entry += u'<' + e.tagName() + u'>';
    recorder.saveExerciseScores({{entry, 1, 2, 3}});
    recorder.markSoundPlayed(QStringLiteral("clip.wav"));
    recorder.addListenedTime(QStringLiteral("clip.wav"), 1500);
}

// The store: load, change through the walkers and the recorder, save, load again.
void storeRoundTrip(const QByteArray& bytes, quint8 flags, const QString& written) {
    const QString learnerFolder = fuzzing::ProgramState::instance().learnerFolder();
    QFile::remove(learnerFolder + QStringLiteral("/Book1_Back.xml"));
    fuzzing::writeFile(QStringLiteral("program/Res/default/") + FileName, bytes);

    const core::ModeSwitches modes;
    const ProgressFile file(fuzzing::ProgramState::instance().paths(), modes);
    QDomDocument document;
    platform::FileSnapshot loaded;
    if (!file.loadXMLFile(document, FileName, &loaded).ok)
        return;
    walk(document, flags, written);
    if (file.saveXMLFile(document, FileName, loaded) != ProgressFile::Save::Saved)
        return;
    // The saved file itself parses: a load would otherwise go back to the backup in silence.
    QDomDocument parsed;
    FUZZ_CHECK(parseProgressXml(fuzzing::readFile(file.nativePath(FileName)), parsed));
    QDomDocument saved;
    FUZZ_CHECK(file.loadXMLFile(saved, FileName, &loaded).ok);
    if (!holdsUndecodable(decodeXmlBytes(bytes)))
        FUZZ_CHECK(contentOf(saved) == contentOf(document));
    // The save of what was read back may differ from the first in the form of an empty
    // element alone: one that held an empty text (a walk wrote "") is written "<X></X>", reads
    // back without a text and is written "<X/>", the same element to any XML reader. From the
    // second save on, the bytes never change.
    FUZZ_CHECK(file.saveXMLFile(saved, FileName, loaded) == ProgressFile::Save::Saved);
    const QByteArray second = fuzzing::readFile(file.nativePath(FileName));
    QDomDocument again;
    FUZZ_CHECK(file.loadXMLFile(again, FileName, &loaded).ok);
    FUZZ_CHECK(contentOf(again) == contentOf(saved));
    FUZZ_CHECK(file.saveXMLFile(again, FileName, loaded) == ProgressFile::Save::Saved);
    FUZZ_CHECK(fuzzing::readFile(file.nativePath(FileName)) == second);

    record(file, saved);
    QDomDocument recorded;
    FUZZ_CHECK(file.loadXMLFile(recorded, FileName).ok);
}

void importExported(const QByteArray& bytes) {
    QByteArray exported = bytes;
    complementBytes(exported);
    const QString path = fuzzing::writeFile(QStringLiteral("exported.xml"), exported);
    QDomDocument imported;
    QDomDocument parsed;
    FUZZ_CHECK(importProgressFile(imported, path, core::appState().paths.tempFolder) == parseProgressXml(bytes, parsed));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::startApplication();
    fuzzing::ProgramState::instance();
    fuzzing::InputParts parts(data, size);
    const quint8 flags = parts.byte();
    const QString written = fuzzing::decoded(parts.next(), platform::CodePage::Windows1256);
    const QByteArray bytes = parts.rest();

    auto& state = core::appState();
    state.edition.editionId = (flags & 1) ? 10 : 1;
    state.edition.packNumber = (flags & 1) ? 7 : 0;
    state.edition.xmlFileName = FileName;
    storeRoundTrip(bytes, flags, written);
    importExported(bytes);
    return 0;
}
