#pragma once
#include <QDomDocument>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "learners/progress/exercisescan.h"
#include "learners/progress/progressmodel.h"

// What a progress report window shows and what its tabs do, without a widget: the main tabs
// (one per unit, all units, progress), the section tabs of the view, the pressed tabs and the
// chart the view draws. Both windows run on it; what differs between them is data.
namespace learners {

// The two progress windows.
struct ProgressWindowStyle {
    // `FormProgressCheck` (the product-line packs): four unit tabs "Unit 5" ... and "Unit 5 To 8",
    // the unit chart read page by page, voice commands. `FormProgressCheck2` (every other
    // edition): one tab per unit "Unit  5" ... and "Unit  1- 16", the unit chart found through
    // the unit element, no voice commands.
    bool productLine = false;

    // The captions of the main tabs: the unit tabs, the all-units tab and the progress tab.
    QStringList mainTabCaptions(int firstUnit, int unitCount) const;
    int unitTabCount(int firstUnit, int unitCount) const;
};

// What the report reads of the program and of the page window when it opens.
struct ProgressReportSetup {
    ProgressWindowStyle style;
    ProgressBook book;      // root tag, first unit, unit count, lesson-part letters
    QString firstUnitText;  // `FirstUnit` as the book gives it ("01")
    QString unitCode;       // the page window's `UnitCode` ("U03")
    // The letter (`Tag`) of the page window's pressed lesson-part tab.
    QString pressedLessonPart;
    // `FormMain.GetCaption`: the caption of a lesson part by its letter.
    std::function<QString(const QString& letter)> caption;
    // `CurrentUser`: the learner whose own progress file the report shows at load.
    QString learnerName;
};

enum class ProgressViewKind { None, Unit, AllUnits, Progress };
// The large chart's type, by the chart control's codes: a view of a unit or of all units opens
// flat, an answer chart turns it to bars in depth (a listening chart keeps the type it finds),
// the progress view draws an area in depth.
enum class ChartType { Bars3D = 0, Bars2D = 1, Area3D = 4 };
// Which legend the box shows: the form's own captions before any chart, answers or listening.
enum class LegendKind { Initial, Answers, Listening };

struct SectionTab {
    QString caption;
    QString tag;  // the lesson part's letter; empty on "Sounds"
};

// The contact details shown in the info panel (`FillInfo`): UserName, Name, Family, Telephone,
// Mobile and email, each none when its element is missing (its label keeps its text). The
// learner's own file names the learner even where its "UserName" is missing or empty (the
// book's progress template leaves it so), and the panel shows whenever it names someone or
// holds a name.
struct ReportInfo {
    std::array<std::optional<QString>, 6> texts;
    bool panelVisible = false;
};

class ProgressReport {
public:
    static constexpr int NoSectionTab = 1000;

    ProgressReport(ProgressReportSetup setup, QDomDocument document, ExerciseScan scan);

    const ProgressReportSetup& setup() const { return setup_; }
    const QDomDocument& document() const { return document_; }
    // The root element path the charts read: the book's, or the imported document's.
    const QString& rootTag() const { return model_.book().rootTag; }

    const QStringList& mainTabs() const { return mainTabs_; }
    int unitTabCount() const { return unitTabs_; }
    const std::vector<SectionTab>& sectionTabs() const { return sectionTabs_; }
    // Counts every rebuild of the section tabs.
    int sectionTabsGeneration() const { return sectionTabsGeneration_; }
    int selectedMainTab() const { return selectedMainTab_; }
    int selectedSectionTab() const { return selectedSectionTab_; }
    ProgressViewKind view() const { return view_; }
    int viewUnit() const { return viewUnit_; }
    const ProgressChart& chart() const { return chart_; }
    ChartType chartType() const { return chartType_; }
    LegendKind legend() const { return legend_; }
    bool legendVisible() const { return legendVisible_; }
    // First window: the captions of the section tabs of every view shown, each followed by "/".
    const QString& sectionPhrases() const { return sectionPhrases_; }
    const ExerciseScan& scan() const { return scan_; }

    // `SetControls`: opens the view of the page window's unit on the section of its pressed
    // lesson part.
    void setControls();
    // `CmdTabMain_Click` and `CmdTab_Click`.
    void cmdTabMainClick(int index);
    void cmdTabClick(int index);
    // `FillInfo`.
    ReportInfo fillInfo() const;

    // "Load Data File": the imported document replaces the shown one, with its own root
    // element, and the view opens again as at load. Nothing of the program's state changes.
    void replaceDocument(const QDomDocument& document);

private:
    void setTabButton(const QStringList& letters);
    int sectionIndexOfPressedPart() const;

    ProgressReportSetup setup_;
    QDomDocument document_;
    ProgressModel model_;
    ExerciseScan scan_;
    QStringList mainTabs_;
    int unitTabs_ = 0;
    std::vector<SectionTab> sectionTabs_;
    int sectionTabsGeneration_ = 0;
    int selectedMainTab_ = 0;
    int selectedSectionTab_ = NoSectionTab;
    ProgressViewKind view_ = ProgressViewKind::None;
    bool imported_ = false;  // the document shown is an import, not the learner's own file
    int viewUnit_ = 0;
    ProgressChart chart_;
    ChartType chartType_ = ChartType::Bars2D;
    LegendKind legend_ = LegendKind::Initial;
    bool legendVisible_ = true;
    QString sectionPhrases_;
};

// The number value of the last two characters of a text ("U05" gives 5, "01" gives 1).
int lastTwoDigits(const QString& text);

}  // namespace learners
