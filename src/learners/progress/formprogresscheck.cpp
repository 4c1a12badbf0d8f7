/*
 * Shows a learner's progress report as tabs, two charts, a legend and a panel of personal data.
 * The ProgressReport holds the selection and the figures; a click is passed to it first, and
 * showReport() then brings the widgets in line with it. Drawing is separate from that:
 * showReport() only marks the charts as pending until the window has been painted once, and
 * drawPendingCharts() does the work. load() has to run first, since it creates the main tabs and
 * fills the report. The section tabs are rebuilt whenever the report's generation number differs
 * from the one shown.
 */
#include "learners/progress/formprogresscheck.h"

#include <QDomDocument>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "core/dialogs/commondialogs.h"
#include "core/messages/messageboxes.h"
#include "core/state/appstate.h"
#include "coursedata/progress/progressimport.h"
#include "learners/logging.h"
#include "learners/progress/chartlook.h"
#include "learners/progress/largechartview.h"
#include "learners/progress/progresscharts.h"
#include "learners/progress/progresswindowskin.h"
#include "learners/window/learnerwindowservices.h"
#include "platform/charts3d/chart3dsupport.h"
#include "skins/button/button.h"
#include "skins/button/plainbuttonpicture.h"
#include "skins/button/voicebuttons.h"
#include "skins/drawing/windowopacity.h"
#include "skins/pictures/resourcepicture.h"
#include "skins/windows/formroutines.h"

namespace learners {
namespace {

// The same colour as chartBackdrop(), so the info panel and the small chart's first backdrop match
// the charts. Change both together.
const QColor kPanelColour(32, 69, 110);
const QColor kLegendColour(41, 97, 164);
constexpr QPoint kFirstMainTab(14, 32);
constexpr QPoint kFirstSectionTab(14, 80);
constexpr int kSoundsRowGap = 10;
const QString kSounds = QStringLiteral("Sounds");
const QString kImportFilter = QStringLiteral("All (*.apc)| *.apc");

QFont arialBold(double pointSize) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(pointSize);
    font.setBold(true);
    return font;
}

QLabel* makeLabel(QWidget* parent, const QString& text, const QRect& place, const QColor& colour,
                  double size) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(place);
    label->setFont(arialBold(size));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

QWidget* makePanel(QWidget* parent, const QString& name, const QRect& place, const QColor& colour) {
    auto* panel = new QWidget(parent);
    panel->setObjectName(name);
    panel->setGeometry(place);
    // A plain child widget does not paint its palette's window colour by itself; without this the
    // panels and colour squares would stay unfilled.
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, colour);
    panel->setPalette(palette);
    return panel;
}

QWidget* makeChartView(QWidget* parent, const QString& name, const QRect& place, const QColor& backdrop) {
    QWidget* view = makeProgressChartView(parent, backdrop);
    view->setObjectName(name);
    view->setGeometry(place);
    return view;
}

}  // namespace

// Each phrase ends with a slash, the last one included, because registerVoiceWords() appends the
// section phrases directly behind it.
const QString FormProgressCheck::FixedPhrases = QStringLiteral(
    "Unit 1/Unit 2/Unit 3/Unit 4/Unit 1 To 4/Unit 1 To 4 Progress Bar/Close Window/Exit Window/Close/Exit/");

// report_ takes over the report before chart2_ is made, since the place of the small chart depends
// on the report's style. After the move the parameter is empty, so the code reads report_ only.
// The report must not be null.
FormProgressCheck::FormProgressCheck(LearnerWindowServices& services, std::unique_ptr<ProgressReport> report,
                                     QWidget* parent)
    : LearnerDialog(core::appState().edition.resourceDllHandle.get(), parent),
      services_(services),
      report_(std::move(report)),
      chart1_(new LargeChartView(platform::programChart3DSupport(), this)),
      chart2_(makeChartView(
          this, QStringLiteral("MSChart2"),
          report_->setup().style.productLine ? QRect(793, 305, 218, 297) : QRect(792, 306, 218, 297),
          kPanelColour)),
      pictureInfo_(makePanel(this, QStringLiteral("PictureInfo"), QRect(792, 124, 217, 177), kPanelColour)),
      picture4_(makePanel(this, QStringLiteral("Picture4"), QRect(792, 607, 220, 133), kLegendColour)),
      cmdLoadXMLDateFile_(new QPushButton(QStringLiteral("Load Data File"), this)) {
    setObjectName(report_->setup().style.productLine ? QStringLiteral("FormProgressCheck")
                                                     : QStringLiteral("FormProgressCheck2"));
    chart1_->setObjectName(QStringLiteral("MSChart1"));
    chart1_->setGeometry(0, 167, 789, 597);
    cmdLoadXMLDateFile_->setObjectName(QStringLiteral("CmdLoadXMLDateFile"));
    cmdLoadXMLDateFile_->setGeometry(792, 96, 109, 25);
    // The button starts hidden but is connected all the same, so it works as soon as it is shown.
    cmdLoadXMLDateFile_->hide();
    connect(cmdLoadXMLDateFile_, &QPushButton::clicked, this, &FormProgressCheck::cmdLoadXMLDateFileClick);
    buildInfoPanel();
    buildLegendBox();
}

FormProgressCheck::~FormProgressCheck() = default;

// The chart accessors draw what is pending before they return, so a caller gets the current report
// even when the window was never painted.
QWidget* FormProgressCheck::largeChart() {
    drawPendingCharts();
    return chart1_->flatView();
}

LargeChartView* FormProgressCheck::largeChartView() {
    drawPendingCharts();
    return chart1_;
}

QWidget* FormProgressCheck::smallChart() {
    drawPendingCharts();
    return chart2_;
}

void FormProgressCheck::paintEvent(QPaintEvent* event) {
    LearnerDialog::paintEvent(event);
    if (painted_)
        return;
    // Set before the timer starts, so later paints do not start another one. From now on
    // showReport() draws at once.
    painted_ = true;
    // A zero timer runs once this paint pass is over and on the screen.
    QTimer::singleShot(0, this, &FormProgressCheck::drawPendingCharts);
}

void FormProgressCheck::buildInfoPanel() {
    const QStringList captions{QStringLiteral("User:"),   QStringLiteral("Name:"), QStringLiteral("Family:"),
                               QStringLiteral("E-mail:"), QStringLiteral("Tel:"),  QStringLiteral("Mobile:")};
    // The value labels in the order `FillInfo` fills them; their rows follow the captions.
    constexpr int kRowOf[] = {0, 1, 2, 4, 5, 3};
    const QStringList names{QStringLiteral("textUserName"), QStringLiteral("textName"),
                            QStringLiteral("textFamily"),   QStringLiteral("texttelephone"),
                            QStringLiteral("textmobile"),   QStringLiteral("textemail")};
    for (int row = 0; row < captions.size(); ++row)
        makeLabel(pictureInfo_, captions[row], QRect(4, 4 + row * 28, 52, 25), QColor(0xE0, 0xE0, 0xE0),
                  9.75);
    // The e-mail label is the last of the six but belongs to row 3, so it stands at 4 + 3 * 28 =
    // 88, beside its caption. The telephone label, index 3, goes to row 4 at 116.
    for (std::size_t i = 0; i < infoLabels_.size(); ++i) {
        infoLabels_[i] =
            makeLabel(pictureInfo_, QString(), QRect(56, 4 + kRowOf[i] * 28, 156, 25), Qt::white, 9.75);
        infoLabels_[i]->setObjectName(names[static_cast<int>(i)]);
    }
}

void FormProgressCheck::buildLegendBox() {
    const QColor colours[] = {seriesColour(0), seriesColour(1), seriesColour(2)};
    const QPoint squares[] = {{13, 49}, {13, 73}, {12, 97}};
    for (std::size_t i = 0; i < squares_.size(); ++i)
        squares_[i] = makePanel(picture4_, QStringLiteral("Picture%1").arg(i + 1),
                                QRect(squares[i], QSize(20, 20)), colours[i]);
    // `Label1` to `Label3` beside the squares, `Label4` above them; the form's own captions.
    const int labelTops[] = {49, 73, 99, 15};
    const QStringList captions{QStringLiteral("Correct Answers:"), QStringLiteral("Wrong Answers:"),
                               QStringLiteral("Unsolved Questions:"), QStringLiteral("Total Questions:")};
    for (std::size_t i = 0; i < legendLabels_.size(); ++i)
        legendLabels_[i] = makeLabel(picture4_, captions[static_cast<int>(i)],
                                     QRect(38, labelTops[i], 122, 20), Qt::white, 8.25);
    // The values begin with the total, whereas the captions end with it. Value 0 therefore stands
    // beside caption 3, and value i from 1 on belongs to caption and square i - 1.
    const int valueTops[] = {12, 49, 73, 97};
    for (std::size_t i = 0; i < valueLabels_.size(); ++i) {
        QLabel* label = makeLabel(picture4_, QString(), QRect(162, valueTops[i], 33, 22),
                                  i == 0 ? QColor(Qt::black) : QColor(Qt::white), 8.25);
        label->setAlignment(Qt::AlignCenter);
        label->setFrameShape(QFrame::Box);
        // `LabelTotalQuestion` is opaque in the system's window colours.
        if (i == 0) {
            label->setAutoFillBackground(true);
            // The default palette replaces the colours that makeLabel() set.
            label->setPalette(QPalette());
        }
        valueLabels_[i] = label;
    }
}

void FormProgressCheck::setPicturesToControls() {
    dressBackground(ReportBackgroundPicture, QSize(1024, 768));
    dressButtons({{QPoint(0, 0), ReportCloseUpPicture, ReportCloseDownPicture, nullptr, nullptr}},
                 {QStringLiteral("x")});
    skins::Button* close = myButtons().front();
    // The button is placed at the origin first and moved here, because its own width decides where
    // it meets the right edge.
    close->move(width() - close->width(), 0);
    buildMainTabs();
}

namespace {

// Makes a tab that can show its chosen state, with pictures from the library or, where there are
// none, drawn ones. The caller places, shows and connects it.
skins::Button* makeTab(QWidget* parent, const platform::ResourceLibrary* library, const TabPictures& pictures,
                       const QString& caption) {
    auto* tab = new skins::Button(parent);
    tab->setFocusPolicy(Qt::NoFocus);
    QImage up = skins::loadResourcePicture(library, QString::fromLatin1(pictures.up));
    QImage down = skins::loadResourcePicture(library, QString::fromLatin1(pictures.down));
    // A missing "up" picture replaces both states, even if the "down" picture was found, so the
    // two always match in size. The width is the caption plus 16 but at least 72: a caption of 40
    // pixels gives 72, one of 100 gives 116.
    if (up.isNull()) {
        const QSize size(std::max(72, QFontMetrics(tab->font()).horizontalAdvance(caption) + 16), 26);
        up = skins::plainButtonPicture(caption, false, size);
        down = skins::plainButtonPicture(caption, true, size);
    }
    tab->setPicture(up);
    tab->setPictureDown(down);
    tab->setPictureMove(skins::loadResourcePicture(library, QString::fromLatin1(pictures.move)));
    tab->setCaption(caption);
    tab->setButtonStyle(skins::Button::OptionStyle);
    return tab;
}

}  // namespace

// Adds to mainTabs_ without emptying it, so it is meant to run once per window, by way of load().
void FormProgressCheck::buildMainTabs() {
    const platform::ResourceLibrary* library = core::appState().edition.resourceDllHandle.get();
    const QStringList& captions = report_->mainTabs();
    const TabPictures& first =
        report_->setup().style.productLine ? FirstMainTabPictures : FirstMainTabPictures2;
    QPoint place = kFirstMainTab;
    // The last tab gets the progress pictures. With a single caption the first tab is also the
    // last and gets them too.
    for (int index = 0; index < captions.size(); ++index) {
        // The tabs between the first and the last are copies of the first.
        const TabPictures& pictures = index == captions.size() - 1 ? ProgressTabPictures : first;
        skins::Button* tab = makeTab(this, library, pictures, captions[index]);
        tab->setObjectName(QStringLiteral("CmdTabMain"));
        tab->setArrayIndex(index);
        tab->setCaptionOffsetY(4);
        tab->setLoopAnimate(true);
        // The first tab's caption is white; the others are made as copies of it, caption
        // colour included.
        tab->setForeColor(0xFFFFFF);
        tab->move(place);
        tab->show();
        // The next tab starts where this one ends, so the pictures have to be set before the width
        // is read.
        place.rx() += tab->width();
        connect(tab, &skins::Button::click, this, [this, index] { cmdTabMainClick(index); });
        mainTabs_.push_back(tab);
    }
}

void FormProgressCheck::rebuildSectionTabs() {
    // A rebuild can start from the click of one of these very tabs. deleteLater() lets that signal
    // finish before the sender is destroyed.
    for (skins::Button* tab : sectionTabs_)
        tab->deleteLater();
    sectionTabs_.clear();
    const platform::ResourceLibrary* library = core::appState().edition.resourceDllHandle.get();
    const std::vector<SectionTab>& tabs = report_->sectionTabs();
    QPoint place = kFirstSectionTab;
    for (std::size_t index = 0; index < tabs.size(); ++index) {
        // The last tab counts as "Sounds" by its position, not by its caption, so the report has
        // to keep it at the end.
        const bool sounds = index + 1 == tabs.size();
        skins::Button* tab =
            makeTab(this, library, sounds ? SoundsTabPictures : SectionTabPictures, tabs[index].caption);
        tab->setObjectName(QStringLiteral("CmdTab"));
        tab->setArrayIndex(static_cast<int>(index));
        tab->setCaptionOffsetY(0);
        tab->setForeColor(0);
        if (report_->setup().style.productLine)
            tab->setVoiceCommand(tabs[index].caption);
        if (sounds) {
            // "Sounds" starts a second row under the first tab.
            const int rowHeight = sectionTabs_.empty() ? 0 : sectionTabs_.front()->height() + kSoundsRowGap;
            // With a first tab 30 pixels high, the row starts at 80 + 30 + 10 = 120. If "Sounds"
            // is the only tab, nothing is added and it takes the first place at 80.
            tab->move(kFirstSectionTab.x(), kFirstSectionTab.y() + rowHeight);
        } else {
            tab->move(place);
            place.rx() += tab->width();
        }
        tab->show();
        const int clicked = static_cast<int>(index);
        connect(tab, &skins::Button::click, this, [this, clicked] { cmdTabClick(clicked); });
        sectionTabs_.push_back(tab);
    }
    // Remembered so that showReport() leaves the tabs alone until the report changes them again.
    shownSectionGeneration_ = report_->sectionTabsGeneration();
}

void FormProgressCheck::load() {
    // The main tabs have to exist before showReport() marks the selected one, and setControls()
    // has to prepare the report before it is shown.
    setPicturesToControls();
    report_->setControls();
    showReport();
    fillInfo();
    skins::setWindowOpacity(this, Opacity);
    skins::sizeFormToPicture(*this);
}

void FormProgressCheck::activate() {
    if (report_->setup().style.productLine)
        registerVoiceWords();
}

void FormProgressCheck::registerVoiceWords() {
    contracts::VoiceCommandBinding binding = voiceBinding();
    // The tab rows are made anew as the report changes: each is read when a word comes.
    const auto row = [](const std::vector<skins::Button*>& tabs) {
        // The inner functions refer to the member vectors themselves, not to copies, so they see
        // later rebuilds but must not be called once the window is gone. An index outside the
        // current row gives a null pointer.
        return skins::voiceTabRow([&tabs] { return int(tabs.size()); },
                                  [&tabs](int index) -> skins::Button* {
                                      return index >= 0 && index < int(tabs.size()) ? tabs[std::size_t(index)]
                                                                                    : nullptr;
                                  });
    };
    binding.tabRows[QStringLiteral("CmdTabMain")] = row(mainTabs_);
    binding.tabRows[QStringLiteral("CmdTab")] = row(sectionTabs_);
    // The qualification is needed: inside the class the plain name would find this method instead
    // of the free function.
    learners::registerVoiceWords(services_, FixedPhrases + report_->sectionPhrases(), VoiceFormId,
                                 std::move(binding));
}

// The close button is the only picture button, so its index does not matter.
void FormProgressCheck::myButtonsClick(int) {
    unload();
}

void FormProgressCheck::cmdTabMainClick(int index) {
    report_->cmdTabMainClick(index);
    showReport();
    // Another main tab can bring other section phrases, so the words are registered again after
    // the report has switched.
    if (report_->setup().style.productLine)
        registerVoiceWords();
}

void FormProgressCheck::cmdTabClick(int index) {
    report_->cmdTabClick(index);
    showReport();
}

void FormProgressCheck::showReport() {
    // This comes first because the loop below marks the selected tab in sectionTabs_, which has to
    // hold the new tabs by then.
    if (shownSectionGeneration_ != report_->sectionTabsGeneration())
        rebuildSectionTabs();
    for (std::size_t i = 0; i < mainTabs_.size(); ++i)
        mainTabs_[i]->setValue(static_cast<int>(i) == report_->selectedMainTab() ? 1 : 0);
    for (std::size_t i = 0; i < sectionTabs_.size(); ++i)
        sectionTabs_[i]->setValue(static_cast<int>(i) == report_->selectedSectionTab() ? 1 : 0);

    const bool legendVisible = report_->legendVisible();
    for (QWidget* widget : {static_cast<QWidget*>(picture4_), static_cast<QWidget*>(chart2_)})
        widget->setVisible(legendVisible);
    // Without a view there is no chart to draw. The tabs and the legend's visibility are already
    // up to date here; the charts keep their last content.
    if (report_->view() == ProgressViewKind::None)
        return;
    // Before the first paint the drawing waits, so the window appears without being held up by the
    // charts.
    chartsPending_ = true;
    if (painted_)
        drawPendingCharts();
    // Hidden legend texts are left as they were; they are set again when a report shows the
    // legend.
    if (!legendVisible)
        return;
    const ProgressChart& chart = report_->chart();
    for (std::size_t i = 0; i < valueLabels_.size(); ++i)
        valueLabels_[i]->setText(chart.legendValues[i]);

    const bool listening = report_->legend() == LegendKind::Listening;
    switch (report_->legend()) {
        // Keeps the captions that the legend has at this moment, at first those from
        // buildLegendBox().
        case LegendKind::Initial: break;
        case LegendKind::Answers:
            legendLabels_[0]->setText(QStringLiteral("Correct Answers"));
            legendLabels_[1]->setText(QStringLiteral("Wrong Answers"));
            legendLabels_[2]->setText(QStringLiteral("Not Answered"));
            legendLabels_[3]->setText(QStringLiteral("Total Questions:"));
            break;
        // Caption 2 is not set here because listening has two values only; the loop below hides
        // that row.
        case LegendKind::Listening:
            legendLabels_[0]->setText(QStringLiteral("Listened (Sec):"));
            legendLabels_[1]->setText(QStringLiteral("Not Listened (Sec):"));
            legendLabels_[3]->setText(QStringLiteral("Total Sounds(Sec):"));
            break;
    }
    // Caption 2, value 3 and square 2 form the third row. It comes back as soon as the legend is
    // no longer the listening one.
    for (QWidget* widget : {static_cast<QWidget*>(legendLabels_[2]), static_cast<QWidget*>(valueLabels_[3]),
                            static_cast<QWidget*>(squares_[2])})
        widget->setVisible(!listening);
}

// Several report changes before the first paint lead to one drawing of the latest state. The
// accessors and the timer can call this freely, as it does nothing when no drawing is due.
void FormProgressCheck::drawPendingCharts() {
    if (!chartsPending_)
        return;
    chartsPending_ = false;
    const ProgressChart& chart = report_->chart();
    chart1_->present(chart, report_->chartType());
    // The small chart is hidden along with the legend, so it is left undrawn then. Showing it
    // again goes through showReport(), which marks the charts anew.
    if (report_->legendVisible())
        drawProgressChart(*chart2_, smallFlatChart(chart));
}

void FormProgressCheck::fillInfo() {
    const ReportInfo info = report_->fillInfo();
    for (std::size_t i = 0; i < infoLabels_.size(); ++i)
        if (info.texts[i])
            infoLabels_[i]->setText(*info.texts[i]);
    pictureInfo_->setVisible(info.panelVisible);
}

void FormProgressCheck::cmdLoadXMLDateFileClick() {
    if (services_.dialogs == nullptr)
        return;
    core::FileDialogRequest request;
    request.fileTitle = QStringLiteral("Open Progress");
    request.fileMustExist = true;
    request.readOnly = true;
    request.hideReadOnly = true;
    request.filter = kImportFilter;
    request.filterIndex = 1;
    // A cancelled dialog or an empty path ends the import without a message.
    if (!services_.dialogs->showOpenDialog(request) || request.file.isEmpty())
        return;
    // The import goes into a document of its own: one that fails leaves the shown one.
    QDomDocument imported;
    if (!coursedata::importProgressFile(imported, request.file, core::appState().paths.tempFolder)) {
        qCWarning(lcLearners) << "the progress file could not be imported" << request.file;
        services_.messages.showMessageForm(
            {QStringLiteral("This file is no progress file that can be shown: ") + request.file, 1, false, 0,
             QString()});
        // report_ has not been touched up to here, so the window goes on showing the earlier
        // progress.
        return;
    }
    // The report takes the new data first; then the charts and the personal data are refreshed in
    // the same order as in load(). The main tabs stay as they were built.
    report_->replaceDocument(imported);
    showReport();
    fillInfo();
}

}  // namespace learners
