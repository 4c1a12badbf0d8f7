/*
 * Builds the parts that answer the mouse and the exercise controls on a page, and passes the
 * window's calls on to them. The constructor holds most of the logic: it creates the parts in
 * order of dependency and supplies the lookups they need as lambdas. Pointer events go to
 * PagePointer, which is given the click and hover parts; these share one page context and, apart
 * from the hover, one PressState. Signals of the page document keep the hover and the answers in
 * step with its objects.
 */
#include "player/window/pagewindowactions.h"

#include <QFontMetricsF>
#include <QPushButton>

#include "core/paths/pathmanager.h"
#include "core/state/appstate.h"
#include "coursedata/archives/extractors.h"
#include "coursedata/dictionaryfiles/shortmeanings.h"
#include "coursedata/dictionaryfiles/wordpronunciations.h"
#include "coursedata/persian/persianshaper.h"
#include "coursedata/persian/persianwrap.h"
#include "coursedata/progress/progressfile.h"
#include "coursedata/progress/progressrecorder.h"
#include "platform/files/winpath.h"
#include "player/actions/clickonobject.h"
#include "player/actions/messagepopups.h"
#include "player/actions/mouseover.h"
#include "player/actions/objectfilenames.h"
#include "player/actions/pagepointer.h"
#include "player/actions/pressstate.h"
#include "player/actions/wordlineplayer.h"
#include "player/answers/pageanswers.h"
#include "player/audio/pageaudio.h"
#include "player/display/pagedisplay.h"
#include "player/display/pagesurface.h"
#include "player/formmain.h"
#include "player/pagefilemodes.h"
#include "player/painter/paintcontext.h"
#include "player/window/editorroom.h"
#include "player/window/pagehoversurface.h"
#include "player/window/pagewindowadapter.h"
#include "player/window/pagewindowcontrols.h"
#include "skins/button/button.h"
#include "skins/windows/picturewidget.h"

namespace player {
namespace {

const QString FlashFont = QStringLiteral("Flash");

}  // namespace

// The window must already have its services, controls, display, document, audio, neighbours and
// editor room, since all are used here. The header declares the members in the order they are
// built, which also matters at the end: they are destroyed in reverse, so a part goes before those
// it refers to. Keep both orders alike when adding one.
PageWindowActions::PageWindowActions(FormMain& window)
    : window_(window),
      progressFile_(std::make_unique<coursedata::ProgressFile>(window.services().paths, core::appState().modes)),
      progress_(std::make_unique<coursedata::ProgressRecorder>(*progressFile_, progressPlaceFromAppState)),
      press_(std::make_unique<PressState>()),
      popups_(std::make_unique<MessagePopups>(window.neighbours().voiceCommands, &window)) {
    const FormMainServices& services = window_.services();
    const core::PathManager& paths = services.paths;
    // Without a shaper `shortMeanings_` stays null, and the lookup below answers every word with
    // an empty text and record -1.
    if (services.shaper != nullptr)
        shortMeanings_ = std::make_unique<coursedata::ShortMeanings>(paths, *services.shaper);
    // The record is reset first, so a lookup that finds nothing cannot leave the caller with the
    // number of an earlier word. The lambda captures `this`, so its copies may be called only
    // while this object lives.
    const auto shortMeaning = [this](const QString& word, qint32& record) {
        record = -1;
        return shortMeanings_ ? shortMeanings_->getShortMeaning(word, record) : QString();
    };

    hoverSurface_ =
        std::make_unique<PageHoverSurface>(window_.controls(), window_.display(), window_.context());
    adapter_ = std::make_unique<PageWindowAdapter>(window_, window_.context(), *press_, *hoverSurface_);
    // The file object is dereferenced here, so the document must have one by now. The recorder is
    // only lent; `progress_` owns it.
    AnswerServices answerServices{
        *window_.document().files(), services.settings, progress_.get(), {}, &services.messages};
    answerServices.loadPicture = paintContextFromAppState().loadPicture;
    PageWindowControls& c = window_.controls();
    PageDisplay& display = window_.display();
    // The display is passed twice because it fills two of the constructor's parameters.
    answers_ = std::make_unique<PageAnswers>(AnswerControls{c.textBox, c.checkCorrectAnswer, &c.buttonTools},
                                             display, display, window_.context(), *press_, *adapter_,
                                             answerServices);
    // Closes a circle: the answers need the adapter when they are built, and the adapter needs the
    // answers to store an open edit box. Until this call the adapter has no answers to turn to.
    adapter_->setAnswers(answers_.get());

    PageAudio& audio = window_.audio();
    // The lookups for a word's sound: the meaning lookup also yields a record number, the next
    // turns a record number into a wave name, and the last extracts that wave and gives its path.
    WordSoundSource words;
    words.getShortMeaning = shortMeaning;
    // `paths` is captured by reference, so the window's path manager must outlive the parts that
    // hold this lambda.
    words.waveNameOf = [&paths](qint32 record) {
        return coursedata::readWaveNameRecord(paths.filePath(QStringLiteral("WaveIdx.far")), record);
    };
    // Each extraction is given the same target name in the temp folder, so a path from an earlier
    // word should not be kept for later use.
    words.extractWave = [](const QString& waveName) {
        const core::AppState& s = core::appState();
        const QString out =
            coursedata::extractDictionaryWave(s.paths.dataRoot, waveName,
                                              s.paths.tempFolder + QStringLiteral("Temp134~2.wav"),
                                              s.paths.archiveIndexName, s.paths.archiveDataName);
        // An empty result stays empty instead of being resolved, so the caller can tell that there
        // is no file.
        return out.isEmpty() ? QString() : platform::resolvePath(out);
    };
    wordLines_ = std::make_unique<WordLinePlayer>(audio, words);

    ClickServices clickServices(paths, services.messages, window_.neighbours());
    clickServices.wordLines = wordLines_.get();
    clickServices.ensureCourseDisc = services.ensureCourseDisc;
    // The click and the hover need just the text, so the record number is dropped. The lookup is
    // captured by value because the local one ends with the constructor.
    clickServices.getShortMeaning = [shortMeaning](const QString& word) {
        qint32 record = -1;
        return shortMeaning(word, record);
    };
    click_ = std::make_unique<ClickOnObject>(window_.context(), *press_, *adapter_, *popups_, *answers_,
                                             display, audio, clickServices);

    HoverServices hoverServices;
    hoverServices.getShortMeaning = clickServices.getShortMeaning;
    // Without a shaper the marker text and the wrapping function keep their defaults.
    if (const coursedata::PersianShaper* shaper = services.shaper) {
        hoverServices.meaningMarkerText = shaper->convertPersianText(
            coursedata::ShortMeanings::notFoundText(), QStringLiteral("Tarkib"), true);
        QWidget* measure = window_.controls().pictureProccess;
        hoverServices.wrapPersian = [shaper, measure](const QString& text, double width) {
            // The metrics are made at each call, so a changed font of the control counts at once.
            // Lines are broken first, by the measured width of the glyphs, and only then converted
            // for display.
            const QFontMetricsF metrics(measure->font());
            const coursedata::PersianWrap wrap(
                *shaper, [&metrics](const QString& glyphs) { return metrics.horizontalAdvance(glyphs); });
            return shaper->convertPersianLines(wrap.wrapPersianText(text, width, FlashFont, true, false),
                                               FlashFont, true);
        };
    }
    hoverServices.loadMessagePicture = [&paths](const QString& name) {
        return loadMessagePicture(paths, name);
    };
    hover_ = std::make_unique<MouseOver>(window_.context(), *hoverSurface_, *popups_, *answers_, display,
                                         hoverServices);

    // Built after the click and the hover, since it takes references to both.
    pointer_ = std::make_unique<PagePointer>(window_.context(), *press_, *click_, *hover_, *adapter_, display,
                                             display, window_.neighbours().editor);
    // The editor room gets the adapter only now that its answers are set.
    window_.editorRoom().attachActions(*adapter_);
    wireControls();
    // Connected last: the handlers use `hover_` and `answers_` without a null check.
    followDocument();
}

// The body runs before the members are destroyed, so the editor room lets go of the adapter while
// it still exists.
PageWindowActions::~PageWindowActions() {
    window_.editorRoom().detachActions();
}

// The answers are the receiver, so these connections end with them.
void PageWindowActions::wireControls() {
    PageWindowControls& c = window_.controls();
    connect(c.checkCorrectAnswer, &skins::Button::click, answers_.get(),
            &PageAnswers::checkCorrectAnswerClick);
    connect(c.command2, &QPushButton::clicked, answers_.get(), &PageAnswers::command2Click);
}

// The hover and the answers follow the page's objects: a page read anew, or objects that left
// the list, may leave their object indexes naming other objects.
void PageWindowActions::followDocument() {
    coursedata::PageDocument& document = window_.document();
    // The context is read when the signal arrives, not when it is connected, so the index passed
    // is the one hovered at that moment.
    const auto replaced = [this] { hover_->pageObjectsReplaced(window_.context().hoveredObject); };
    connect(&document, &coursedata::PageDocument::loaded, this, replaced);
    connect(&document, &coursedata::PageDocument::objectsChanged, this, replaced);
    // Connected after the hover's handler, and Qt calls slots in that order, so on a load the
    // hover is reset before the answers learn the new page code. A mere change of objects does not
    // reach the answers.
    connect(&document, &coursedata::PageDocument::loaded, this,
            [this] { answers_->pageLoaded(window_.document().pageCode()); });
}

void PageWindowActions::mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int pageX,
                                  int pageY) {
    pointer_->mouseDown(button, modifiers, pageX, pageY);
}

void PageWindowActions::mouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int pageX,
                                  int pageY) {
    pointer_->mouseMove(buttons, modifiers, pageX, pageY);
}

void PageWindowActions::mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int pageX,
                                int pageY) {
    pointer_->mouseUp(button, modifiers, pageX, pageY);
}

// A double click on the page that no object took closes the message popups.
void PageWindowActions::dblClick() {
    if (!press_->objectClickTaken)
        popups_->unloadAll();
}

// `oldIndex` is the caller's own variable, passed by reference so that the hover can update it
// between calls.
void PageWindowActions::mouseOver(int index, int& oldIndex, Qt::KeyboardModifiers modifiers) {
    hover_->mouseOver(index, oldIndex, modifiers);
}

// Tools belong to the editor among the window's neighbours; no part built here takes a share in
// them.
void PageWindowActions::buttonToolsClick(int index) {
    window_.neighbours().editor.buttonToolsClick(index);
}

bool PageWindowActions::toolActive() const {
    return window_.neighbours().editor.toolActive();
}

void PageWindowActions::storeOpenEditBox() {
    answers_->setTextBoxToObject();
}

void PageWindowActions::checkTextBoxAnswerCavFile() {
    answers_->checkTextBoxAnswerCavFile();
}

void PageWindowActions::unloadMessagePopups() {
    popups_->unloadAll();
}

}  // namespace player
