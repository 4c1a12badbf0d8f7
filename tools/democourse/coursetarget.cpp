/*
 * Works out what one book of an edition and pack must look like from the program's own tables,
 * then holds a parsed book against it. findCourseTarget joins the start routine's values with the
 * start-page elements that open the book, which give its unit ranges, archive pairs and lesson
 * parts. checkBookAgainstTarget uses that target to find the first unit, page or element that does
 * not fit. Both report a problem as text, and an empty text means success.
 */
#include "democourse/coursetarget.h"

#include <QRegularExpression>

#include "core/editions/editionstart.h"
#include "coursedata/archives/packers.h"
#include "launcher/launch/launchaction.h"
#include "launcher/startpage/startpagedispatch.h"

namespace democourse {
namespace {

// File names, book codes and unit codes are compared without regard to letter case; lesson-part
// letters are not compared through this.
bool same(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The number n of a pair "Index<n>.idx" + "joined<n>.dlx", as the per-group packer writes
// them; 0 for any other pair.
int groupPairNumber(const TargetBookPart& part) {
    static const QRegularExpression index(QStringLiteral("^Index([1-4])\\.idx$"),
                                          QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = index.match(part.indexName);
    // Both names must carry the same number: "Index2.idx" with "joined2.dlx" gives 2, with
    // "joined3.dlx" 0. Empty names give 0 as well.
    if (!match.hasMatch() || !same(part.dataName, QStringLiteral("joined%1.dlx").arg(match.captured(1))))
        return 0;
    return match.captured(1).toInt();
}

// The edition's values as its start routine sets them: the edition's row, then its pack's.
struct EditionValues {
    QString resourceLibrary;
    QString bookCode;
    QString progressFile;
    QString progressRootTag;
    bool inverted = false;
    bool designMode = false;
};

// On failure `error` is filled and nothing is returned; on success `error` is left untouched.
std::optional<EditionValues> editionValues(qint32 editionId, qint16 packNumber, QString& error) {
    const core::EditionStartRow* row = core::findEditionStartRow(editionId, false, packNumber);
    if (row == nullptr) {
        error = QStringLiteral("edition %1 has no start routine").arg(editionId);
        return std::nullopt;
    }
    EditionValues v{row->resourceDllName,
                    row->bookCode,
                    row->xmlFileName,
                    row->xmlRootTag,
                    (row->switches & core::editionswitch::Inverted) != 0,
                    row->designMode};
    // For an edition without packs the pack number is not looked up, so the edition's row alone
    // decides.
    if (!row->multiPack)
        return v;
    const core::PackStartRow* pack = core::findPackStartRow(packNumber);
    if (pack == nullptr) {
        error = QStringLiteral("edition %1 has no pack %2").arg(editionId).arg(packNumber);
        return std::nullopt;
    }
    // A pack overrides only what it fills in; an empty value leaves the edition's in force.
    if (!pack->resourceDllName.isEmpty())
        v.resourceLibrary = pack->resourceDllName;
    if (!pack->bookCode.isEmpty())
        v.bookCode = pack->bookCode;
    // File and root tag are taken together, so one pack's file is never paired with the edition's
    // tag.
    if (!pack->xmlFileName.isEmpty()) {
        v.progressFile = pack->xmlFileName;
        v.progressRootTag = pack->xmlRootTag;
    }
    // The switch adds up: the edition or the pack can turn it on, and neither can turn it off for
    // the other. Design mode comes from the edition's row alone.
    v.inverted = v.inverted || (pack->switches & core::editionswitch::Inverted) != 0;
    return v;
}

// The action whose elements open the books of a start page: the page's own, or for the
// all-packs page, whose book elements pop menus, its part menu's.
QString bookOpeningAction(const QString& startPageAction) {
    if (startPageAction == u"ButtonClickCorvelle3RelvanoAllPopup")
        return QStringLiteral("Parts_Click");
    return startPageAction;
}

// The all-packs page opens each Corvelle book with the progress file of the book's own
// product-line pack.
void takeProgressFileOfTheBooksPack(const QString& bookCode, EditionValues& values) {
    // The values stay as they are when no pack matches. The loop runs to its end, so with several
    // matches the last one counts.
    for (const qint16 number : core::editionPacks(10)) {
        const core::PackStartRow* pack = core::findPackStartRow(number);
        if (pack->productLine && same(pack->bookCode, bookCode)) {
            values.progressFile = pack->xmlFileName;
            values.progressRootTag = pack->xmlRootTag;
        }
    }
}

// The book an element opens, as the launch engine writes it.
QString elementBookCode(const launcher::LaunchAction& action, const launcher::BookElement& element,
                        qint16 packNumber, const QString& editionBook) {
    // The most specific source wins: the element's own code, then the action's code for this pack,
    // then the book of the edition or pack.
    if (!element.bookCode.isEmpty())
        return element.bookCode;
    for (const launcher::PackBookCode& pack : action.bookCodeByPack)
        if (pack.packNumber == packNumber)
            return pack.bookCode;
    return editionBook;
}

void addLessonParts(const launcher::LessonPartTable& table, CourseTarget& target) {
    for (const launcher::LessonPartRow& row : table.rows) {
        if (row.name == nullptr)
            continue;  // a gap the book does not write
        // Only the value 1 marks a part of HTML pages; any other number leaves it a part of drawn
        // pages.
        target.lessonParts.push_back(
            {QString::fromUtf8(row.letter), QString::fromUtf8(row.caption), row.htmlPages == 1});
    }
}

bool isHtmlElement(ElementKind kind) {
    return kind == ElementKind::Title || kind == ElementKind::Persian || kind == ElementKind::Text ||
           kind == ElementKind::Link;
}

}  // namespace

// The letter must match exactly, so a page "l01" does not find part "L". The pointer leads into
// this target's own list and lasts as long as that list is unchanged.
const TargetLessonPart* CourseTarget::lessonPart(const QString& letter) const {
    for (const TargetLessonPart& part : lessonParts)
        if (part.letter == letter)
            return &part;
    return nullptr;
}

// The parts are tried in table order and the first that fits is returned, whether by its unit code
// or by its range.
const TargetBookPart* CourseTarget::partOfUnit(const QString& unitCode) const {
    for (const TargetBookPart& part : parts) {
        if (same(part.unitCode, unitCode))
            return &part;
        bool number = false;
        // "U07" gives 7, while "UAA" gives no number and can be found by its code only. unitCount
        // is compared as the last unit's number, not as a length: first unit 5 and count 8 cover
        // units 5 to 8.
        const int unit = unitCode.mid(1).toInt(&number);
        if (number && unit >= part.firstUnit.toInt() && unit <= part.unitCount)
            return &part;
    }
    return nullptr;
}

QString CourseTarget::libraryStem() const {
    // Cuts the four characters of ".dll" by length, without looking at them.
    return resourceLibrary.left(resourceLibrary.size() - 4);
}

TargetLookup findCourseTarget(qint32 editionId, qint16 packNumber, const QString& bookCode) {
    QString error;
    std::optional<EditionValues> values = editionValues(editionId, packNumber, error);
    if (!values)
        return {std::nullopt, error};
    const launcher::StartPageRow* row = launcher::findStartPageRow(editionId, packNumber);
    const launcher::LaunchAction* action =
        row != nullptr ? launcher::findLaunchAction(bookOpeningAction(row->launchAction)) : nullptr;
    // The names differ only when bookOpeningAction put the part menu's action in place of the
    // page's. The progress file is then taken from the book's own pack, but one already set by the
    // edition or pack is kept.
    if (action != nullptr && action->name != row->launchAction && values->progressFile.isEmpty())
        takeProgressFileOfTheBooksPack(bookCode, *values);
    if (action == nullptr)
        return {std::nullopt, QStringLiteral("the start page of edition %1 pack %2 has no launch action")
                                  .arg(editionId)
                                  .arg(packNumber)};

    CourseTarget target;
    target.editionId = editionId;
    target.packNumber = packNumber;
    target.resourceLibrary = values->resourceLibrary;
    target.bookCode = bookCode;
    target.invertedTexts = values->inverted;
    target.progressFile = values->progressFile;
    target.progressRootTag = values->progressRootTag;
    target.readsUnpacked = values->designMode;
    for (const launcher::BookElement& element : action->books) {
        if (!same(elementBookCode(*action, element, packNumber, values->bookCode), bookCode))
            continue;
        // An element that reopens the current book with its current units has no units of its own.
        if (!element.firstUnit || !element.unitCount)
            continue;
        // The first element of the book whose table yields a part supplies the lesson parts for
        // the whole book; later tables are not added.
        if (target.lessonParts.empty() && element.lessonParts != nullptr)
            addLessonParts(*element.lessonParts, target);
        TargetBookPart part{element.unitCode, *element.firstUnit, *element.unitCount, {}, {}};
        // Without archives both names stay empty, which is how the check below recognises a part
        // that has no pair of its own.
        if (element.archives) {
            part.indexName = element.archives->indexName;
            part.dataName = element.archives->dataName;
        }
        target.parts.push_back(part);
    }
    if (target.parts.empty())
        return {std::nullopt, QStringLiteral("no start-page button of edition %1 pack %2 opens book %3")
                                  .arg(editionId)
                                  .arg(packNumber)
                                  .arg(bookCode)};
    // The first part decides and the others must agree: either each part names a numbered pair or
    // none names one. A first part with "Index1.idx" and a second without a name is refused.
    const bool ownPairs = !target.parts.front().indexName.isEmpty();
    for (const TargetBookPart& part : target.parts) {
        if (ownPairs != !part.indexName.isEmpty() || (ownPairs && groupPairNumber(part) == 0))
            return {std::nullopt,
                    QStringLiteral("the archive pairs of book %1 are not the ones the packers write")
                        .arg(bookCode)};
    }
    target.archivePerUnitGroup = ownPairs;
    return {std::move(target), {}};
}

// Stops at the first mismatch. Each message begins with the source line kept in the unit, page or
// element, in the form the parser's own errors have.
QString checkBookAgainstTarget(const Book& book, const CourseTarget& target) {
    for (const Unit& unit : book.units) {
        const TargetBookPart* part = target.partOfUnit(unit.code);
        if (part == nullptr)
            return QStringLiteral("line %1: no start-page button opens unit %2")
                .arg(unit.line)
                .arg(unit.code);
        // The packer chooses a group from the book and unit code, such as "D0U01", while the
        // button opens the pair named in its part. If the two numbers differ, the button would
        // open a pair that lacks the unit. The comparison is skipped when the target reads
        // unpacked files.
        if (target.archivePerUnitGroup && !target.readsUnpacked &&
            coursedata::unitGroup(book.code + unit.code) != groupPairNumber(*part))
            return QStringLiteral("line %1: unit %2 would be packed apart from its book part")
                .arg(unit.line)
                .arg(unit.code);
        for (const Page& page : unit.pages) {
            const TargetLessonPart* lessonPart = target.lessonPart(page.letter);
            if (lessonPart == nullptr)
                return QStringLiteral("line %1: the book has no lesson part \"%2\"")
                    .arg(page.line)
                    .arg(page.letter);
            // Pages outside the HTML parts may hold any kind of element.
            if (!lessonPart->htmlPages)
                continue;
            for (const Element& e : page.elements) {
                if (!isHtmlElement(e.kind))
                    return QStringLiteral(
                               "line %1: the pages of \"%2\" are HTML pages: title, fa, text and "
                               "link only")
                        .arg(e.line)
                        .arg(lessonPart->caption);
            }
        }
    }
    return {};
}

}  // namespace democourse
