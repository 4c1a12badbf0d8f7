#pragma once
#include <array>
#include <memory>
#include <vector>

#include "learners/progress/progressreport.h"
#include "learners/window/learnerdialog.h"

class QLabel;
class QPushButton;

namespace skins {
class Button;
}

namespace learners {

struct LearnerWindowServices;
class LargeChartView;

// `FormProgressCheck` (the product-line packs) and `FormProgressCheck2` (every other edition):
// the learner's progress in the current book as charts, one view per main tab (a unit, all
// units, the progress of each unit) and per section tab (a lesson part with exercises, or
// "Sounds"). What the tabs do and what the charts hold is ProgressReport's; the window shows it.
class FormProgressCheck : public LearnerDialog {
    Q_OBJECT
public:
    static constexpr int VoiceFormId = 15;
    static constexpr int Opacity = 240;
    // `FixedPhrases` of the first window.
    static const QString FixedPhrases;

    FormProgressCheck(LearnerWindowServices& services, std::unique_ptr<ProgressReport> report,
                      QWidget* parent = nullptr);
    ~FormProgressCheck() override;

    // `Form_Load`: dressed, the main tabs built, the view of the page window's unit opened,
    // the info panel filled.
    void load();
    // `Form_Activate` (first window): the voice-command words.
    void activate();

    void myButtonsClick(int index) override;  // the close button
    void cmdTabMainClick(int index);
    void cmdTabClick(int index);
    // "Load Data File": an exported progress file chosen in the open dialog replaces the shown
    // document; a file that cannot be imported changes nothing and is said.
    void cmdLoadXMLDateFileClick();

    const ProgressReport& report() const { return *report_; }
    const std::vector<skins::Button*>& mainTabs() const { return mainTabs_; }
    const std::vector<skins::Button*>& sectionTabs() const { return sectionTabs_; }
    // The large chart's flat view, and the view that draws it flat or in depth. The charts are
    // drawn once the window has painted the rest of itself (see paintEvent); these draw what is
    // still to be drawn first. The flat views are chart views (QChartView) of the program's
    // module of flat charts, or notes that the chart cannot be drawn where it does not load.
    QWidget* largeChart();
    LargeChartView* largeChartView();
    QWidget* smallChart();
    QWidget* pictureInfo() const { return pictureInfo_; }
    QWidget* legendBox() const { return picture4_; }
    QPushButton* loadDataFileButton() const { return cmdLoadXMLDateFile_; }
    // `textUserName`, `textName`, `textFamily`, `texttelephone`, `textmobile`, `textemail`.
    const std::array<QLabel*, 6>& infoLabels() const { return infoLabels_; }
    // `Label1` to `Label4`.
    const std::array<QLabel*, 4>& legendLabels() const { return legendLabels_; }
    // `LabelTotalQuestion`, `LabelCorrectAnswer`, `LabelWrongAnswer`, `LabelUnsolvedQuestions`.
    const std::array<QLabel*, 4>& valueLabels() const { return valueLabels_; }

protected:
    // The first paint puts the window on the screen without its charts, which cost as much
    // again to draw; they follow on the next turn of the event loop.
    void paintEvent(QPaintEvent* event) override;

private:
    void setPicturesToControls();
    void buildInfoPanel();
    void buildLegendBox();
    void buildMainTabs();
    void rebuildSectionTabs();
    void showReport();
    // Draws the report's charts when they changed since they were drawn.
    void drawPendingCharts();
    void fillInfo();
    void registerVoiceWords();

    LearnerWindowServices& services_;
    std::unique_ptr<ProgressReport> report_;
    LargeChartView* chart1_;
    QWidget* chart2_;  // the small chart's view, or the note that it cannot be drawn
    QWidget* pictureInfo_;
    QWidget* picture4_;
    std::array<QWidget*, 3> squares_{};
    std::array<QLabel*, 6> infoLabels_{};
    std::array<QLabel*, 4> legendLabels_{};
    std::array<QLabel*, 4> valueLabels_{};
    QPushButton* cmdLoadXMLDateFile_;
    std::vector<skins::Button*> mainTabs_;
    std::vector<skins::Button*> sectionTabs_;
    int shownSectionGeneration_ = -1;
    bool painted_ = false;
    bool chartsPending_ = false;
};

}  // namespace learners
