/*
 * Makes a book's progress template in two passes. The first builds the XML text with every total
 * at 0 and saves it as the progress file of a scratch learner. The second points the global
 * application state at that learner's folder, lets the workbench's question count read the answer
 * files and save its totals there, and copies the finished file into the template folder. The
 * state is global, so nothing else that depends on it may run during the count.
 */
#include "democourse/progresstemplate.h"

#include <QDir>
#include <QFile>
#include <map>

#include "core/paths/pathmanager.h"
#include "core/settings/registryaccess.h"
#include "core/settings/settingsstores.h"
#include "core/state/appstate.h"
#include "coursedata/archives/questioncount.h"
#include "coursedata/progress/progressfile.h"
#include "platform/files/atomicsave.h"
#include "platform/files/winpath.h"
#include "platform/registry/registry.h"

namespace democourse {
namespace {

// Used as element names just as they stand, so each must be a valid XML name. The elements are
// written empty, in this order.
const QString kInfoFields[] = {QStringLiteral("UserName"), QStringLiteral("Name"),
                               QStringLiteral("Family"),   QStringLiteral("Telephone"),
                               QStringLiteral("Mobile"),   QStringLiteral("email")};

// Covers the angle brackets, the ampersand and the double quote, which is enough for element text.
// Tag names are not passed through it.
QString xmlEscaped(const QString& text) {
    return text.toHtmlEscaped();
}

// "<W1><Exercise2>" -> "Exercise2".
QString lastTag(const QString& path) {
    // In "<W1><Exercise2>" (15 characters) the last bracket opens at 4, so 15 - 4 - 2 = 9
    // characters are taken from position 5. The final character is dropped unchecked, so the path
    // has to end with its closing bracket.
    const qsizetype open = path.lastIndexOf(u'<');
    return path.mid(open + 1, path.size() - open - 2);
}

// The program-wide values the path manager reads, for the length of the count.
class CountState {
public:
    // The whole state is copied in the initializer, before the body changes it, so the destructor
    // can put everything back on whichever path the block is left.
    CountState(const TemplateBook& book, const QString& authorFolder) : saved_(core::appState()) {
        core::AppState& s = core::appState();
        s.edition.bookCode = book.bookCode;
        s.paths.programFolder = platform::folderText(authorFolder);
        // Must name the same learner as the "/Res/default" folder into which writeProgressTemplate
        // saves the skeleton.
        s.currentUser = QStringLiteral("default");
    }
    ~CountState() { core::appState() = saved_; }
    // A copy would put the saved state back a second time, at the end of its own life.
    CountState(const CountState&) = delete;
    CountState& operator=(const CountState&) = delete;

private:
    core::AppState saved_;
};

}  // namespace

QString progressTemplateSkeleton(const TemplateBook& book) {
    // Strips one bracket from each end, since the name is needed bare for both the opening and the
    // closing tag.
    const QString root = book.rootTag.mid(1, book.rootTag.size() - 2);
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<%1>\n  <Info>\n").arg(root);
    for (const QString& field : kInfoFields)
        xml += QStringLiteral("    <%1></%1>\n").arg(field);
    xml += QStringLiteral("  </Info>\n");
    // Units in the order of the book, each with its pages.
    std::vector<QString> units;
    // The map sorts by unit code, so the vector beside it keeps the order in which units first
    // appear. Pages of one unit need not be adjacent in the book. The pointers lead into
    // book.pages, which stays unchanged during the call.
    std::map<QString, std::vector<const TemplatePage*>> pagesOf;
    for (const TemplatePage& page : book.pages) {
        if (pagesOf.find(page.unitCode) == pagesOf.end())
            units.push_back(page.unitCode);
        pagesOf[page.unitCode].push_back(&page);
    }
    for (const QString& unit : units) {
        // "U01" becomes "Unit01": the first character is dropped, whatever it is.
        const QString unitTag = QStringLiteral("Unit") + unit.mid(1);
        xml += QStringLiteral("  <%1>\n").arg(unitTag);
        for (const TemplatePage* page : pagesOf[unit]) {
            // Passing both values in one arg call fills them in together, so a label that itself
            // contains "%1" is not substituted again.
            xml += QStringLiteral("    <%1>\n      <P>%2</P>\n").arg(page->entry, xmlEscaped(page->label));
            for (const QString& exercise : page->exercises) {
                const QString name = lastTag(exercise);
                // "Exercise2" yields two elements, Exercise2 with "0,0,0" and ExerciseTotal2 with
                // "0".
                QString total = name;
                total.replace(QStringLiteral("Exercise"), QStringLiteral("ExerciseTotal"));
                xml += QStringLiteral("      <%1>0,0,0</%1>\n      <%2>0</%2>\n").arg(name, total);
            }
            // Sounds are numbered from 1 within their page. A first sound "U01hello.wav" of 1500
            // ms gives Audio1 the text "U01hello.wav,False,0,1500".
            for (std::size_t i = 0; i < page->sounds.size(); ++i)
                xml += QStringLiteral("      <Audio%1>%2,False,0,%3</Audio%1>\n")
                           .arg(i + 1)
                           .arg(xmlEscaped(page->sounds[i].name))
                           .arg(page->sounds[i].lengthMs);
            xml += QStringLiteral("    </%1>\n").arg(page->entry);
        }
        xml += QStringLiteral("  </%1>\n").arg(unitTag);
    }
    xml += QStringLiteral("</%1>\n").arg(root);
    return xml;
}

QString writeProgressTemplate(const TemplateBook& book, const QString& answerFolder,
                              const QString& workFolder, const QString& templateFolder) {
    // The count works on the progress file of the learner "default" of a program folder; a
    // scratch one stands in for it.
    const QString author = workFolder + QStringLiteral("/template");
    const QString learnerFolder = author + QStringLiteral("/Res/default");
    if (!platform::saveFileAtomically(learnerFolder + u'/' + book.fileName,
                                      progressTemplateSkeleton(book).toUtf8()))
        return QStringLiteral("cannot write the progress template's skeleton in %1").arg(learnerFolder);
    {
        // Declared first in the block, so it is destroyed last: the path manager and the settings
        // are gone before the old state returns. The block closes before the finished file is
        // copied.
        const CountState state(book, author);
        // Built on two files in the work folder, which keeps the count's settings with its other
        // scratch files.
        platform::Registry registry(workFolder + QStringLiteral("/registry.ini"),
                                    workFolder + QStringLiteral("/machine.ini"));
        core::RegistryAccess access(registry);
        core::SettingsStores settings(access);
        core::PathManager paths(settings);
        const core::ModeSwitches learnerModes;  // outside design mode
        const coursedata::ProgressFile progress(paths, learnerModes);
        const coursedata::QuestionCountBook counted{book.bookCode, 3, book.fileName, book.rootTag};
        const coursedata::QuestionCount count = coursedata::countExerciseQuestions(progress, counted, answerFolder);
        // Any message of the count means the correct answers or the template are at fault; the
        // first question (an entry the template lacks) is answered No, which stops the count.
        QStringList problems;
        bool stopped = false;
        for (const coursedata::QuestionCountMessage& message : count.messages) {
            problems << message.text;
            if (message.question) {
                stopped = true;
                break;
            }
        }
        // A stopped count is not saved. One with plain messages is saved into the scratch file,
        // yet the return below still keeps it out of the template folder.
        if (!stopped)
            coursedata::saveExerciseQuestionCount(progress, count);
        if (!problems.isEmpty())
            return QStringLiteral("the question count of %1 failed: %2")
                .arg(book.fileName, problems.join(QStringLiteral(" / ")));
    }
    const QString target = templateFolder + u'/' + book.fileName;
    // The steps run left to right and end at the first failure. The old template has to go first
    // because QFile::copy does not overwrite an existing file.
    if (!QDir().mkpath(templateFolder) || (QFile::exists(target) && !QFile::remove(target)) ||
        !QFile::copy(learnerFolder + u'/' + book.fileName, target))
        return QStringLiteral("cannot write the progress template %1").arg(target);
    return {};
}

}  // namespace democourse
