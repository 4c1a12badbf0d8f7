/*
 * Keeps the state behind a progress report's tabs: the open view, its unit and section, and the
 * chart they lead to. setControls turns the page's unit code into a main tab, cmdTabMainClick sets
 * up the view and rebuilds the section tabs, and cmdTabClick has the model draw one section; the
 * progress view skips that last step and draws at once. Until a main tab has been opened there is
 * no view, and section clicks do nothing. An imported document gets a new model and goes through
 * setControls again, while the setup and the exercise scan stay.
 */
#include "learners/progress/progressreport.h"

#include "coursedata/progress/progresswalkers.h"

namespace learners {
namespace {

const QString kSounds = QStringLiteral("Sounds");
const QString kInfoPaths[] = {QStringLiteral("<Info><UserName>"), QStringLiteral("<Info><Name>"),
                              QStringLiteral("<Info><Family>"),   QStringLiteral("<Info><Telephone>"),
                              QStringLiteral("<Info><Mobile>"),   QStringLiteral("<Info><email>")};

ProgressBook withRootTag(ProgressBook book, const QString& rootTag) {
    book.rootTag = rootTag;
    return book;
}

}  // namespace

// Text that is no number gives 0, so a one-digit unit needs a zero or a blank before it: "U 5"
// gives 5, "U5" gives 0.
int lastTwoDigits(const QString& text) {
    return text.right(2).trimmed().toInt();
}

// unitCount serves as the number of the last unit: 5 and 8 on the product line give "Unit 5" to
// "Unit 8", then "Unit 5 To 8" and "Unit 5 To 8 Progress bar".
QStringList ProgressWindowStyle::mainTabCaptions(int firstUnit, int unitCount) const {
    QStringList captions;
    QString allUnits;
    if (productLine) {
        for (int k = 0; k < 4; ++k)
            captions << QStringLiteral("Unit %1").arg(firstUnit + k);
        allUnits = QStringLiteral("Unit %1 To %2").arg(firstUnit).arg(unitCount);
    } else {
        for (int unit = firstUnit; unit <= unitCount; ++unit)
            captions << unitLabelWithBlank(unit);
        allUnits = QStringLiteral("Unit  %1- %2").arg(firstUnit).arg(unitCount);
    }
    captions << allUnits << allUnits + QStringLiteral(" Progress bar");
    return captions;
}

// Must match the number of unit captions above, since it is also the index of the all-units tab.
// Units 1 to 16 give 16, so index 16 is all units and 17 the progress tab.
int ProgressWindowStyle::unitTabCount(int firstUnit, int unitCount) const {
    return productLine ? 4 : std::max(0, unitCount - firstUnit + 1);
}

// The parameters are moved from, so later members read setup_ and document_ instead; this relies
// on those two being declared first.
ProgressReport::ProgressReport(ProgressReportSetup setup, QDomDocument document, ExerciseScan scan)
    : setup_(std::move(setup)),
      document_(std::move(document)),
      model_(document_, setup_.book),
      scan_(std::move(scan)),
      mainTabs_(setup_.style.mainTabCaptions(setup_.book.firstUnit, setup_.book.unitCount)),
      unitTabs_(setup_.style.unitTabCount(setup_.book.firstUnit, setup_.book.unitCount)) {
}

int ProgressReport::sectionIndexOfPressedPart() const {
    static const QStringList kTags{QStringLiteral("L"), QStringLiteral("S"), QStringLiteral("F"),
                                   QStringLiteral("W")};
    return std::max<int>(0, static_cast<int>(kTags.indexOf(setup_.pressedLessonPart)));
}

void ProgressReport::setControls() {
    int index = lastTwoDigits(setup_.unitCode) - setup_.book.firstUnit;
    // A unit before the first, or past the tabs, opens the first unit tab.
    if (index < 0 || index >= mainTabs_.size())
        index = 0;
    selectedSectionTab_ = 1;
    // The main tab counts as changed, so that its view opens on the pressed lesson part.
    selectedMainTab_ = index == 0 ? 1 : 0;
    cmdTabMainClick(index);
}

void ProgressReport::cmdTabMainClick(int index) {
    if (index < 0 || index >= mainTabs_.size())
        return;
    // In a unit view, pressing the open main tab again returns to section 0; a change of tab goes
    // to the pressed lesson part.
    int section = 0;
    if (index != selectedMainTab_) {
        selectedMainTab_ = index;
        section = sectionIndexOfPressedPart();
    }
    if (index < unitTabs_) {
        view_ = ProgressViewKind::Unit;
        viewUnit_ = lastTwoDigits(setup_.firstUnitText) + index;
        legendVisible_ = true;
        chartType_ = ChartType::Bars2D;
        setTabButton(scan_.partsOfUnit(viewUnit_));
        // No section has this index, so cmdTabClick cannot take the section for one already open
        // and keep the previous unit's chart.
        selectedSectionTab_ = NoSectionTab;
        cmdTabClick(section);
    } else if (index == unitTabs_) {
        view_ = ProgressViewKind::AllUnits;
        legendVisible_ = true;
        chartType_ = ChartType::Bars2D;
        setTabButton(scan_.partsOfUnits(setup_.book.firstUnit, setup_.book.unitCount));
        selectedSectionTab_ = 1;
        cmdTabClick(0);
    } else {
        view_ = ProgressViewKind::Progress;
        legendVisible_ = false;
        chartType_ = ChartType::Area3D;
        sectionTabs_.clear();
        ++sectionTabsGeneration_;
        chart_ = model_.drawProgressBarChart(setup_.book.letters);
    }
    if (setup_.style.productLine)
        for (const SectionTab& tab : sectionTabs_)
            sectionPhrases_ += tab.caption + QLatin1Char('/');
}

void ProgressReport::cmdTabClick(int index) {
    if (index == selectedSectionTab_ || view_ == ProgressViewKind::Progress ||
        view_ == ProgressViewKind::None)
        return;
    selectedSectionTab_ = index;
    // "Sounds" is the last tab: after three lesson parts it has index 3, and the indexes below it
    // are letters.
    const int sounds = static_cast<int>(sectionTabs_.size()) - 1;
    if (index < sounds) {
        const QString& letter = sectionTabs_[static_cast<std::size_t>(index)].tag;
        if (view_ == ProgressViewKind::AllUnits)
            chart_ = model_.drawSectionChart4Units(letter);
        else if (setup_.style.productLine)
            chart_ = model_.drawUnitSectionChart(viewUnit_, letter);
        else
            chart_ = model_.drawUnitSectionChartXPath(viewUnit_, letter);
        legend_ = LegendKind::Answers;
        chartType_ = ChartType::Bars3D;
    } else {
        chart_ = view_ == ProgressViewKind::AllUnits ? model_.drawChart4UnitsDetailWave()
                                                     : model_.drawUnitSoundChart(viewUnit_);
        legend_ = LegendKind::Listening;
    }
}

void ProgressReport::setTabButton(const QStringList& letters) {
    sectionTabs_.clear();
    for (const QString& letter : letters)
        sectionTabs_.push_back({setup_.caption ? setup_.caption(letter) : letter, letter});
    sectionTabs_.push_back({kSounds, QString()});
    ++sectionTabsGeneration_;
}

ReportInfo ProgressReport::fillInfo() const {
    ReportInfo info;
    QString lastRead;
    // lastRead carries over between fields: when Name is missing, the panel test at index 1 still
    // sees UserName.
    for (std::size_t i = 0; i < info.texts.size(); ++i) {
        QString value;
        if (coursedata::msXmlActionNew(document_.childNodes(), rootTag() + kInfoPaths[i], value,
                                       coursedata::progressaction::GetText)) {
            info.texts[i] = value;
            lastRead = value;
        }
        // The panel shows once a name was read.
        if (i == 1)
            info.panelVisible = !lastRead.isEmpty();
    }
    // A reference into the result, so the name assigned below lands in info.texts. An imported
    // document is left without the learner's name.
    std::optional<QString>& userName = info.texts[0];
    if (!imported_ && !setup_.learnerName.isEmpty() && (!userName || userName->isEmpty()))
        userName = setup_.learnerName;
    if (userName && !userName->isEmpty())
        info.panelVisible = true;
    return info;
}

void ProgressReport::replaceDocument(const QDomDocument& document) {
    document_ = document;
    imported_ = true;
    const QString rootTag = QLatin1Char('<') + document_.documentElement().tagName() + QLatin1Char('>');
    // The model holds its own book, so a new root tag needs a new model; setup_.book is copied and
    // keeps its tag.
    model_ = ProgressModel(document_, withRootTag(setup_.book, rootTag));
    setControls();
}

}  // namespace learners
