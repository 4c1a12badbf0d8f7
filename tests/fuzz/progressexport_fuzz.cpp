// Progress export and import from outside: the learner's progress file of the book gets its
// contact details (read, completed and saved, then saved with the fields the learner typed),
// is exported as an ".apc" file, and the export is imported by the progress window's "Load
// Data File", whose report then shows the imported contact details and draws every tab's
// chart from the imported file.
//
// Input: a flags byte (bit 0: the product-line report), the learner's name and the five
// fields typed (length-prefixed each, UTF-8), then the progress file whole.
//
// Properties: the export holds the progress file's bytes, each complemented; it imports
// exactly when the file parses as a progress file; fields that pass the window's checks are
// saved and load again as saved (trimmed), and the report of the imported export shows them;
// every chart has one value per series in each row.
#include <QDomDocument>
#include <QFile>

#include "core/state/appstate.h"
#include "coursedata/progress/progressdocument.h"
#include "coursedata/progress/progressfile.h"
#include "coursedata/progress/progressimport.h"
#include "fuzz/support/fuzzinput.h"
#include "fuzz/support/fuzzprogramstate.h"
#include "learners/details/contactdetails.h"
#include "learners/progress/progressreport.h"

namespace {

using learners::ContactFields;

const QString FileName = QStringLiteral("Book1.xml");

// What a text box holds after typing: the characters its key filter lets in (a control
// character is an editing key, never text), within the box's length.
QString typed(fuzzing::InputParts& parts, int length, bool (*filter)(QChar)) {
    QString text;
    for (const QChar c : QString::fromUtf8(parts.next()))
        if (c.unicode() >= 0x20 && c.unicode() != 0x7F && filter(c))
            text += c;
    return text.left(length);
}

void checkCharts(const learners::ProgressReport& report) {
    const learners::ProgressChart& chart = report.chart();
    for (const learners::ChartBar& bar : chart.bars)
        FUZZ_CHECK(int(bar.values.size()) == chart.seriesCount());
}

learners::ProgressReport importedReport(const QDomDocument& imported, bool productLine) {
    learners::ProgressReportSetup setup;
    setup.style.productLine = productLine;
    setup.book = {QStringLiteral("<CorVelleBook1XmlFileVer1.0>"),
                  1,
                  4,
                  {QStringLiteral("L"), QStringLiteral("C"), QStringLiteral("R")}};
    setup.firstUnitText = QStringLiteral("01");
    setup.unitCode = QStringLiteral("U01");
    setup.pressedLessonPart = QStringLiteral("L");
    setup.caption = [](const QString& letter) { return QStringLiteral("Part ") + letter; };
    learners::ExerciseScan scan(
        QStringLiteral("D0"), setup.book.letters, [](const QString&, const QString&) { return 2; },
        [](const QString&) { return std::optional<QByteArray>(); });
    learners::ProgressReport report(setup, QDomDocument(), scan);
    report.replaceDocument(imported);
    checkCharts(report);
    for (int tab = 0; tab < report.mainTabs().size(); ++tab) {
        report.cmdTabMainClick(tab);
        checkCharts(report);
        for (int section = 0; section < int(report.sectionTabs().size()); ++section) {
            report.cmdTabClick(section);
            checkCharts(report);
        }
    }
    return report;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::startApplication();
    fuzzing::ProgramState& state = fuzzing::ProgramState::instance();
    fuzzing::InputParts parts(data, size);
    const bool productLine = parts.byte() & 1;
    const QString learner = QString::fromUtf8(parts.next());
    ContactFields fields;
    fields.name = typed(parts, learners::NameLength, learners::filterLetter);
    fields.family = typed(parts, learners::NameLength, learners::filterLetter);
    fields.telephone = typed(parts, learners::PhoneLength, learners::filterPhoneKey);
    fields.mobile = typed(parts, learners::PhoneLength, learners::filterPhoneKey);
    fields.email = typed(parts, learners::EmailLength, learners::filterLetter);
    const QByteArray bytes = parts.rest();

    auto& app = core::appState();
    app.edition.xmlFileName = FileName;
    QDomDocument parsed;
    const bool parses = coursedata::parseProgressXml(bytes, parsed);
    app.edition.xmlRootTag = u'<' + parsed.documentElement().tagName() + u'>';
    QFile::remove(state.learnerFolder() + QStringLiteral("/Book1_Back.xml"));
    fuzzing::writeFile(QStringLiteral("program/Res/default/") + FileName, bytes);

    const coursedata::ProgressFile file(state.paths(), app.modes);
    const learners::ContactDetails details(file);
    // The export of the file as it came.
    const std::optional<QByteArray> exported = details.exportBytes();
    FUZZ_CHECK(exported && exported->size() == bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i)
        FUZZ_CHECK(quint8(exported->at(i)) == quint8(255 - quint8(bytes[i])));
    const QString exportPath = fuzzing::privateFolder() + QStringLiteral("/export.apc");
    FUZZ_CHECK(learners::ContactDetails::writeExport(exportPath, *exported));
    QDomDocument imported;
    FUZZ_CHECK(coursedata::importProgressFile(imported, exportPath, app.paths.tempFolder) == parses);
    if (parses)
        importedReport(imported, productLine);

    details.load(learner);
    if (learners::checkInfo(fields) || !details.save(learner, fields))
        return 0;
    const learners::ContactDetails::Loaded loaded = details.load(learner);
    const ContactFields trimmed{fields.name.trimmed(), fields.family.trimmed(), fields.telephone.trimmed(),
                                fields.mobile.trimmed(), fields.email.trimmed()};
    FUZZ_CHECK(loaded.fields == trimmed);

    const std::optional<QByteArray> saved = details.exportBytes();
    FUZZ_CHECK(saved && learners::ContactDetails::writeExport(exportPath, *saved));
    QDomDocument again;
    FUZZ_CHECK(coursedata::importProgressFile(again, exportPath, app.paths.tempFolder));
    const learners::ReportInfo info = importedReport(again, productLine).fillInfo();
    const auto shown = [&info](int i) { return info.texts[size_t(i)].value_or(QString()); };
    FUZZ_CHECK(shown(1) == trimmed.name && shown(2) == trimmed.family && shown(3) == trimmed.telephone &&
               shown(4) == trimmed.mobile && shown(5) == trimmed.email);
    return 0;
}
