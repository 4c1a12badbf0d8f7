/*
 * Runs the dialog for editing a page object's sound script: texts, sound names, start and end
 * positions, and display options. After construction, load copies the stored fields into the
 * boxes; the buttons then change only the boxes until cmdOkClick gathers them with fields and
 * stores them in object_. One player, player2_, serves the file list, both play buttons and the
 * buttons that take a position, so those positions belong to whichever sound was opened last. The
 * wave view draws a sound and lends its selection as times. Leaving by OK, Cancel or Delete ends
 * in done, which releases both.
 */
#include "speech/soundscript/formsoundscript.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

#include "contracts/dictionary.h"
#include "core/dialogs/commondialogs.h"
#include "core/editions/editionbehaviour.h"
#include "core/messages/messageboxes.h"
#include "core/paths/pathmanager.h"
#include "core/state/appstate.h"
#include "coursedata/dictionaryfiles/indexedwordsearch.h"
#include "coursedata/pageobjects/pageobjectfields.h"
#include "platform/files/winpath.h"
#include "platform/media/waveaudio.h"
#include "speech/logging.h"
#include "speech/waveform/waveformview.h"
#include "speech/waveform/waveworkcopy.h"

namespace speech {

namespace {

const core::EditionBehaviour& edition() {
    return core::currentEditionBehaviour();
}

// `Module1.FindIndexedWord` over the dictionary's entry words: the word, upper-cased, compared
// exactly and then as text.
bool isDictionaryWord(const core::PathManager& paths, const QString& word) {
    // Blanks around the word do not count, so " cat " is looked up as "CAT"; a blank word is
    // answered without touching the files.
    const QString key = word.trimmed().toUpper();
    if (key.isEmpty())
        return false;
    const QString words = paths.filePath(QStringLiteral("ahd4b.ind"), {.courseData = true});
    const QString fallback = paths.filePath(QStringLiteral("ahd4.ind"), {.courseData = true});
    // The looser text comparison is tried only after the exact one has failed, and both searches
    // get the same fallback index.
    if (coursedata::findIndexedWord(key, words, true, coursedata::CompareMode::Binary, fallback).found)
        return true;
    return coursedata::findIndexedWord(key, words, true, coursedata::CompareMode::Text, fallback).found;
}

}  // namespace

// player2_ is made from services_, not from the parameter, which has already been moved from by
// then.
FormSoundScript::FormSoundScript(const coursedata::PageObject& object, SoundScriptServices services,
                                 QWidget* parent)
    : QDialog(parent), object_(object), services_(std::move(services)), player2_(services_.makeWaveAudio()) {
    // The controls must be built before the event filters are installed, because findChildren
    // reaches only widgets that exist at that moment.
    buildControls();
    connect(player2_.get(), &platform::WaveAudio::statusUpdate, this, &FormSoundScript::secondPlayerUpdate);
    // The window sees every key before its controls do.
    installEventFilter(this);
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

FormSoundScript::~FormSoundScript() = default;

// No separator is put after dataRoot, so it has to end in one: "D:\data\" with book code "X1"
// gives "D:\data\123.tzh\X1\". The list and the wave graph use this folder, while playback asks
// the path manager through soundPath.
QString FormSoundScript::soundListFolder() const {
    const core::AppState& s = core::appState();
    return s.paths.dataRoot + QStringLiteral("123.tzh\\") + s.edition.bookCode + u'\\';
}

QString FormSoundScript::soundPath(const QString& name) const {
    return services_.paths.filePath(name.trimmed(),
                                    {.courseData = true, .mode = core::PathManager::BookSounds});
}

void FormSoundScript::load() {
    // These editions give the wave graph's room to a taller, right-aligned meaning box and show
    // the button that replaces question marks.
    if (edition().frenchSoundScripts) {
        waveView_->hide();
        textMeaning->setGeometry(textMeaning->x(), textMeaning->y(), textMeaning->width(), 150);
        textMeaning->setAlignment(Qt::AlignRight | Qt::AlignTop);
        cmdReplaceCharForDresk->show();
    }
    const SoundScriptFields stored = loadSoundScriptFields(object_);
    textMeaning->setText(stored.meaning);
    textEnglish->setText(stored.english);
    textSoundFileName->setText(stored.soundFileName);
    core::AppState& s = core::appState();
    // An object without a sound continues from the previous one: it is offered the last sound
    // name, starting where that stretch ended. If setFields runs below, the stored start position
    // replaces this proposal.
    if (textSoundFileName->text().trimmed().isEmpty() && s.modes.reuseLastSound) {
        const qint32 lastEnd = s.lastSoundEndPosition;
        textSoundFileName->setText(s.lastSoundFileName);
        textStartPos->setText(QString::number(lastEnd));
    }
    fillSoundList(textSoundFileName->text());
    // picDown serves as the test for earlier stored settings. When it is empty or begins with a
    // null character, setFields is skipped and the boxes keep what they already hold.
    if (!object_.picDown.isEmpty() && object_.picDown.at(0) != QChar(0))
        setFields(stored);
    // The page window's object box holds the object's trimmed text.
    const QString text1 = coursedata::trimmedFieldText(object_.text);
    // The list holds whole file names, extension included, so only a text equal to a full name
    // selects an entry.
    const QList<QListWidgetItem*> matches = fileSoundFileName->findItems(text1, Qt::MatchExactly);
    if (!text1.isEmpty() && !matches.isEmpty())
        fileSoundFileName->setCurrentItem(matches.first());
    // This comes after setFields, so a proposed second sound takes the place of the stored one;
    // without a proposal the stored name stays.
    if (edition().secondLineRecordings && !textSoundFileName->text().trimmed().isEmpty()) {
        if (const std::optional<QString> second = proposeSecondSound(textSoundFileName->text()))
            textSoundFileName2->setText(*second);
    }
    // Subtracting the dialog's own centre gives its top left corner. On a 1920 by 1080 screen at
    // the origin, an 800 by 600 dialog moves to (959 - 399, 539 - 299), that is (560, 240).
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    textSoundFileName->setFocus();
}

// Meaning, English text and the first sound name are not set here; load fills them itself, even
// for an object whose other settings are skipped. A new field has to be added here or in load, and
// also in fields, or it is lost on OK.
void FormSoundScript::setFields(const SoundScriptFields& f) {
    textStartPos->setText(f.startPos);
    textEndPos->setText(f.endPos);
    textSort->setText(f.sort);
    textCharacter->setText(f.character);
    checkUseDic->setChecked(f.useDictionary);
    checkShowTranslation->setChecked(f.showTranslation);
    backColor_ = f.backColor;
    paintBackColor();
    textRotateDegree->setText(f.rotateDegree);
    checkHidden->setChecked(f.hidden);
    textStartPos2->setText(f.startPos2);
    textEndPos2->setText(f.endPos2);
    textSoundFileName2->setText(f.soundFileName2);
    checkinVisible->setChecked(f.invisible);
    checkInvisibleErhsad->setChecked(f.invisibleErshad);
}

// Gathers the boxes as raw text, with no trimming or checking; storeSoundScriptFields may still
// refuse the result. backColor_ comes from the member, because the label only displays it.
SoundScriptFields FormSoundScript::fields() const {
    SoundScriptFields f;
    f.meaning = textMeaning->text();
    f.english = textEnglish->text();
    f.soundFileName = textSoundFileName->text();
    f.startPos = textStartPos->text();
    f.endPos = textEndPos->text();
    f.sort = textSort->text();
    f.character = textCharacter->text();
    f.useDictionary = checkUseDic->isChecked();
    f.showTranslation = checkShowTranslation->isChecked();
    f.backColor = backColor_;
    f.rotateDegree = textRotateDegree->text();
    f.hidden = checkHidden->isChecked();
    f.startPos2 = textStartPos2->text();
    f.endPos2 = textEndPos2->text();
    f.soundFileName2 = textSoundFileName2->text();
    f.invisible = checkinVisible->isChecked();
    f.invisibleErshad = checkInvisibleErhsad->isChecked();
    return f;
}

void FormSoundScript::drawWaveGraph(SoundScriptWaveChoice choice) {
    if (choice == SoundScriptWaveChoice::None)
        return;
    const QString name =
        choice == SoundScriptWaveChoice::FirstSound ? textSoundFileName->text() : textSoundFileName2->text();
    waveView_->drawWaveGraph(soundListFolder() + name);
}

// --- The sound box and the second player

void FormSoundScript::soundFileNameChanged(const QString& text) {
    // Each change of the name narrows the list, becomes the name offered to the next object and
    // reopens the player. The window title doubles as the dictionary answer here and as the
    // position display in secondPlayerUpdate, so the later of the two stays visible.
    fillSoundList(text);
    core::appState().lastSoundFileName = text;
    openSecondPlayer(text);
    if (checkUseDic->isChecked())
        setWindowTitle(isDictionaryWord(services_.paths, text) ? QStringLiteral("Found")
                                                               : QStringLiteral("Not Found"));
}

void FormSoundScript::fillSoundList(const QString& text) {
    fileSoundFileName->clear();
    const QDir folder(platform::resolvePath(soundListFolder()));
    if (!folder.exists())
        return;
    // The text works as a prefix: "ab " lists "ab*.wav", and an empty box lists every wave file in
    // the folder.
    fileSoundFileName->addItems(folder.entryList({text.trimmed() + QStringLiteral("*.wav")}, QDir::Files,
                                                 QDir::Name | QDir::IgnoreCase));
}

void FormSoundScript::openSecondPlayer(const QString& soundName) {
    // The previous sound is closed before the player gets a new name. A blank name leaves it
    // closed, and a failed open is only a debug note, since a half-typed name need not match a
    // file.
    player2_->close();
    player2_->setDeviceType(QString());
    player2_->setFileName(soundPath(soundName));
    if (!soundName.trimmed().isEmpty() && !player2_->open())
        qCDebug(lcSpeech) << "the second player stays closed:" << player2_->lastError();
}

void FormSoundScript::fileSoundFileNameClick(const QString& name) {
    textSoundFileName->setText(name);
    // The player is opened here explicitly, so clicking the name already in the box still plays
    // it; QLineEdit reports no change for equal text.
    openSecondPlayer(name);
    player2_->setFrom(0);
    player2_->setNotify(true);
    player2_->play();
}

void FormSoundScript::secondPlayerUpdate() {
    // Updates outside playback are ignored, so the last playing position stays in the box and the
    // title.
    if (player2_->mode() != platform::mci::ModePlaying)
        return;
    textPos->setText(QString::number(player2_->position()));
    setWindowTitle(playerPositionCaption(player2_->position(), player2_->length()));
}

void FormSoundScript::playStretch(const QString& pathText, const QString& start, const QString& end) {
    player2_->close();
    player2_->setDeviceType(QString());
    player2_->setFileName(pathText);
    if (!player2_->open()) {
        qCWarning(lcSpeech) << "cannot play" << pathText << player2_->lastError();
        return;
    }
    // Blank limits are not passed on: start "1200" with a blank end calls setFrom(1200) and leaves
    // setTo alone.
    if (!start.trimmed().isEmpty())
        player2_->setFrom(coursedata::fieldNumber(start));
    if (!end.trimmed().isEmpty())
        player2_->setTo(coursedata::fieldNumber(end));
    player2_->setNotify(true);
    player2_->play();
}

void FormSoundScript::cmdPlayClick() {
    QString path = soundPath(textSoundFileName->text());
    // In editions with second line recordings, an existing work copy in the temp folder is played
    // in place of the named sound. The positions in the boxes then apply to that copy, the same
    // file cmdTrimClick measures.
    const QString workCopy = core::appState().paths.tempFolder + QString::fromLatin1(WaveWorkCopyName);
    if (edition().secondLineRecordings && QFileInfo::exists(platform::resolvePath(workCopy)))
        path = workCopy;
    playStretch(path, textStartPos->text(), textEndPos->text());
}

void FormSoundScript::cmdPlay2Click() {
    playStretch(soundPath(textSoundFileName2->text()), textStartPos2->text(), textEndPos2->text());
}

// --- Timing tools

void FormSoundScript::cmdStartPosClick() {
    // Takes the position the player has at the moment of the click, so a start can be caught while
    // the sound is running.
    textStartPos->setText(QString::number(player2_->position()));
}

void FormSoundScript::cmdEndPosClick() {
    textEndPos->setText(QString::number(player2_->position()));
}

void FormSoundScript::cmdStartPos2Click() {
    textStartPos2->setText(QString::number(player2_->position()));
}

void FormSoundScript::cmdEndPos2Click() {
    textEndPos2->setText(QString::number(player2_->position()));
}

void FormSoundScript::cmdExchangeClick() {
    // Prepares the next stretch, which begins where this one ended: "1200" and "3400" become
    // "3400" and an empty end.
    textStartPos->setText(textEndPos->text());
    textEndPos->clear();
}

void FormSoundScript::setFromGraph(QLineEdit* start, QLineEdit* end) {
    const WaveViewModel& view = waveView_->model();
    // The selection is divided by 1000 before conversion, so a start of 1500 goes in as 1.5.
    // Without usable times the user gets a message and both boxes keep their contents.
    const auto times = timesFromSelection(static_cast<double>(view.selectionStart()) / 1000.0,
                                          static_cast<double>(view.selectionEnd()) / 1000.0);
    if (!times) {
        services_.messages.msgBox(QString::fromLatin1(SelectWaveGraphMessage));
        return;
    }
    start->setText(times->first);
    end->setText(times->second);
}

void FormSoundScript::cmdSetFromGraphClick() {
    setFromGraph(textStartPos, textEndPos);
}

void FormSoundScript::cmdSetFromGraph2Click() {
    setFromGraph(textStartPos2, textEndPos2);
}

void FormSoundScript::selectStretch(const QLineEdit* start, const QLineEdit* end) {
    // Both ends are required here, unlike in playStretch, because the wave view is given a
    // complete range to select.
    if (start->text().trimmed().isEmpty() || end->text().trimmed().isEmpty()) {
        services_.messages.msgBox(QString::fromLatin1(FillStartAndEndMessage));
        return;
    }
    waveView_->selectAndPlay(coursedata::fieldNumber(start->text()), coursedata::fieldNumber(end->text()));
}

void FormSoundScript::cmdSelectClick() {
    selectStretch(textStartPos, textEndPos);
}

void FormSoundScript::cmdSelect2Click() {
    selectStretch(textStartPos2, textEndPos2);
}

void FormSoundScript::cmdTrimClick() {
    const QString workCopy = core::appState().paths.tempFolder + QString::fromLatin1(WaveWorkCopyName);
    // The trimmed stretch comes back as a new start and end for the boxes; with no result they
    // stay as they were.
    const auto trimmed = trimStretch(workCopy, coursedata::fieldNumber(textStartPos->text()),
                                     coursedata::fieldNumber(textEndPos->text()));
    if (!trimmed)
        return;
    textStartPos->setText(QString::number(trimmed->first));
    textEndPos->setText(QString::number(trimmed->second));
}

void FormSoundScript::cmdDrawWaveChartClick() {
    drawWaveGraph(SoundScriptWaveChoice::FirstSound);
}

void FormSoundScript::cmdDrawWaveChart2Click() {
    drawWaveGraph(SoundScriptWaveChoice::SecondSound);
}

// --- The other buttons

void FormSoundScript::labelBackColorClick() {
    core::ColorDialogRequest request;
    request.color = backColor_;
    request.anyColor = true;
    request.owner = this;
    // The request carries the colour both ways: the current one goes in as the preselection, and
    // the chosen one is taken over only when the dialog is confirmed.
    if (services_.dialogs.showColorDialog(request)) {
        backColor_ = request.color;
        paintBackColor();
    }
}

void FormSoundScript::paintBackColor() {
    // A Windows colour value is 0x00BBGGRR.
    const QColor colour(backColor_ & 0xFF, (backColor_ >> 8) & 0xFF, (backColor_ >> 16) & 0xFF);
    labelBackColor->setStyleSheet(QStringLiteral("background-color: %1").arg(colour.name()));
}

void FormSoundScript::cmdReplaceCharForDreskClick() {
    textMeaning->setText(replaceQuestionMarksWithYeh(textMeaning->text()));
}

void FormSoundScript::cmdHelpClick() {
    services_.messages.msgBox(soundScriptHelpText());
}

void FormSoundScript::cmdShowDicClick() {
    const QString name = services_.dictionary.showDictionaryForSoundName(textEnglish->text());
    // An empty answer means no sound was picked, and the present name is kept.
    if (!name.isEmpty())
        textSoundFileName->setText(name);
}

void FormSoundScript::cmdOkClick() {
    // An empty refusal means the fields were stored. Otherwise its text is shown and the dialog
    // stays open with the input intact, so stored_ is set only after this test.
    const QString refusal = storeSoundScriptFields(fields(), object_);
    if (!refusal.isEmpty()) {
        services_.messages.msgBox(refusal);
        return;
    }
    stored_ = true;
    if (checkUseDic->isChecked() && !edition().soundScriptOkSkipsDictionary)
        services_.dictionary.showDictionary(textSoundFileName->text());
    accept();
}

void FormSoundScript::cmdCancelClick() {
    reject();
}

void FormSoundScript::cmdDeleteClick() {
    // Deleting sets the object's lock flag and leaves the edited boxes unstored. The dialog still
    // ends as accepted, so its result alone does not tell Delete from OK.
    object_.lock = true;
    stored_ = true;
    accept();
}

// accept and reject both arrive here, which makes it the one place to stop the player and let go
// of the sound files before the dialog closes.
void FormSoundScript::done(int result) {
    player2_->stop();
    player2_->close();
    waveView_->closeSound();
    QDialog::done(result);
}

// --- Keys

bool FormSoundScript::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // A key a control leaves goes on to the controls around it: it is the same key, handled
    // once, where it was typed.
    auto* widget = qobject_cast<QWidget*>(watched);
    // Qt offers an unhandled key event to the parent widgets in turn, as the same object. The
    // address alone is not enough, since a later event may reuse it, so the widget must also be an
    // ancestor of the one that saw the key first. Without this test a "z" typed on a button could
    // zoom once there and again at the dialog.
    const bool passedOn = key == lastKey_ && widget != nullptr && lastKeyWidget_ != nullptr &&
                          widget != lastKeyWidget_ && widget->isAncestorOf(lastKeyWidget_);
    if (passedOn)
        return false;
    lastKey_ = key;
    lastKeyWidget_ = widget;
    return handleKey(watched, key->key(), key->text());
}

bool FormSoundScript::handleKey(QObject* watched, int key, const QString& text) {
    switch (key) {
        case Qt::Key_F8:
            // F8 joins two buttons in one stroke, and the graph's times go to the first sound
            // only.
            cmdSetFromGraphClick();
            cmdOkClick();
            return true;
        case Qt::Key_F7: waveView_->zoom(); return true;
        case Qt::Key_Escape: cmdCancelClick(); return true;
        case Qt::Key_Return:
        case Qt::Key_Enter: {
            // Enter confirms only from these boxes, and in editions with French sound scripts not
            // from the meaning box. Returning true keeps the key from the box and from QDialog's
            // default button; elsewhere Enter takes its usual way.
            const bool okBox = watched == textSoundFileName || watched == textStartPos ||
                               watched == textEndPos ||
                               (watched == textMeaning && !edition().frenchSoundScripts);
            if (okBox) {
                cmdOkClick();
                return true;
            }
            return false;
        }
        default: break;
    }
    // Typed letters act anywhere in the window and still reach the box they were typed in.
    if (text.compare(QStringLiteral("z"), Qt::CaseInsensitive) == 0)
        waveView_->zoom();
    else if (text.compare(QStringLiteral("r"), Qt::CaseInsensitive) == 0)
        waveView_->restore();
    return false;
}

}  // namespace speech
