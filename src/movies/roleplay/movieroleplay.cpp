/*
 * Runs the role play inside the movie player: the learner picks a speaker, whose lines are then
 * recorded by the learner or replaced by earlier recordings. buttonRolePlayClick starts a run and
 * lays the tags; from then on the player's loop drives it through hooks(), where handleLine takes
 * a line and soundAfterLine gives the film its sound back. lastRoleLine_ stops a line from being
 * taken twice in a row, and tagPlayback_ keeps lines away from handleLine while a scene from the
 * tag menu plays. A tag's colour comes from the recording on disk, so showTagState has to follow
 * whatever may add or delete one.
 */
#include "movies/roleplay/movieroleplay.h"

#include <QFile>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include "contracts/sentencewindow.h"
#include "core/messages/messageboxes.h"
#include "core/state/appstate.h"
#include "coursedata/progress/rolelinerecording.h"
#include "movies/logging.h"
#include "movies/player/movieplayerwindow.h"
#include "movies/roleplay/movierolelines.h"
#include "movies/scriptdic/formmoviescriptdic.h"
#include "movies/scriptdic/moviescriptdictionary.h"
#include "movies/subtitles/subtitleediting.h"
#include "platform/files/winpath.h"
#include "platform/media/clipplayer.h"
#include "platform/media/mediaplayercontrol.h"
#include "skins/button/button.h"
#include "skins/button/plainbuttonpicture.h"
#include "skins/scrollbars/newhscrollbar.h"

namespace movies {
namespace {

// The captions double as state: buttonRolePlayClick compares the button's text with kStartRolePlay
// to choose between starting and stopping.
const QString kStartRolePlay = QStringLiteral("Start Role Play");
const QString kStopRolePlay = QStringLiteral("Stop Role Play");
constexpr quint32 kRed = 255;  // an OLE colour: blue, green, red from the high byte down
constexpr quint32 kBlack = 0;
const QSize kButtonSize(104, 22);
// The tags lie this far above the position slider (at 572 over the product line's slider at 597).
constexpr int kTagsAboveSlider = 25;
constexpr int kTagHeight = 10;
constexpr int kStopTimerMs = 10;

// An empty path counts as no file, which covers a line for which recordingPath can name no
// recording.
bool fileExists(const QString& pathText) {
    if (pathText.isEmpty())
        return false;
    const QString native = platform::resolvePath(pathText);
    return !native.isEmpty() && QFile::exists(native);
}

}  // namespace

void LineTag::setRed(bool red) {
    red_ = red;
    update();
}

void LineTag::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), red_ ? QColor(255, 0, 0) : QColor(160, 160, 160));
}

void LineTag::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        emit clicked();
}

MovieRolePlay::MovieRolePlay(MoviePlayerWindow& window, MoviePlayerServices& services)
    : QObject(&window), window_(window), services_(services) {
    button_ = new skins::Button(&window);
    button_->setObjectName(QStringLiteral("ButtonRolePLay"));
    button_->setFocusPolicy(Qt::NoFocus);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(10);
    font.setBold(true);
    button_->setFont(font);
    button_->setPicture(skins::plainButtonPicture(QString(), false, kButtonSize));
    button_->setPictureDown(skins::plainButtonPicture(QString(), true, kButtonSize));
    setButtonCaption(kStartRolePlay, kBlack);
    connect(button_, &skins::Button::click, this, &MovieRolePlay::buttonRolePlayClick);

    // Tag 0 is made once and kept for the object's life, so tags_.front() is valid even when no
    // line has a tag.
    auto* first = new LineTag(&window);
    first->setObjectName(QStringLiteral("ImageTag"));
    first->hide();
    connect(first, &LineTag::clicked, this, [this] { tagClick(0); });
    tags_.push_back(first);

    tagMenu_ = new QMenu(QStringLiteral("MovieTag"), &window);
    tagMenu_->setObjectName(QStringLiteral("MovieTag"));
    const QStringList entries{QStringLiteral("Play MyVoice"), QStringLiteral("Play Main Scene"),
                              QStringLiteral("Delete Tag")};
    // The entry's position is the index popupEvents switches on, so the order of the entries must
    // match its cases.
    for (int i = 0; i < entries.size(); ++i)
        connect(tagMenu_->addAction(entries[i]), &QAction::triggered, this, [this, i] { popupEvents(i); });

    timerMovie2_ = new QTimer(this);
    timerMovie2_->setInterval(kStopTimerMs);
    connect(timerMovie2_, &QTimer::timeout, this, [this] {
        platform::MediaPlayerControl& player = window_.player();
        // Positions are in seconds and the stop point in milliseconds: with a stop of 4500, a
        // position of 4.51 gives 4510 and pauses the film. A stop of 0 means none is set.
        const qint32 stop = window_.stopPosition();
        if (stop > 0 && player.currentPosition() * 1000 > stop) {
            player.pause();
            window_.setStopPosition(0);
            timerMovie2_->stop();
        }
    });
}

MovieRolePlay::~MovieRolePlay() = default;

// The hooks capture this object, so they must not be called once it is destroyed.
MovieRolePlayHooks MovieRolePlay::hooks() {
    MovieRolePlayHooks hooks;
    hooks.rolePlayOn = [this] { return rolePlayOn_; };
    hooks.stopRolePlay = [this] { rolePlayStop(); };
    hooks.handleLine = [this](int line) { return handleLine(line); };
    hooks.soundAfterLine = [this](int line, bool handled) { soundAfterLine(line, handled); };
    // Ends a scene started from the tag menu: handleLine may take lines again, and soundAfterLine
    // has no muting left to undo.
    hooks.stopPointReached = [this] {
        tagPlayback_ = false;
        filmMutedForLine_ = false;
    };
    return hooks;
}

// Right of the first row of the player's buttons, inside the window.
void MovieRolePlay::placeButton() {
    const MoviePlayerControls& c = window_.controls();
    int right = 0;
    int top = c.myAudioButtons.front()->y();
    for (skins::Button* b : c.myAudioButtons)
        right = qMax(right, b->x() + b->width());
    // Of the first three player buttons, those starting no lower than one button height below the
    // row's top push the place to the right; lower ones do not matter.
    for (std::size_t i = 0; i < 3 && i < c.myButtons.size(); ++i)
        if (c.myButtons[i]->y() <= top + kButtonSize.height())
            right = qMax(right, c.myButtons[i]->x() + c.myButtons[i]->width());
    // Keeps the button inside the window: with right at 600, a window 640 wide and a button 104
    // wide, it goes to 536 instead of 608.
    button_->move(qMax(0, qMin(right + 8, window_.width() - button_->width())), top);
    button_->show();
    button_->raise();
}

void MovieRolePlay::setButtonCaption(const QString& caption, quint32 foreColor) {
    button_->setCaption(caption);
    button_->setForeColor(foreColor);
    button_->refresh();
}

void MovieRolePlay::buttonRolePlayClick() {
    if (button_->caption() != kStartRolePlay) {
        rolePlayStop();
        return;
    }
    // Forgets the line of the run before, so that the same line can be taken again in this one.
    lastRoleLine_ = -1;
    rolePlayOn_ = true;
    mode_ = NoMode;
    // Until a role is chosen the role text holds the speakers' list, which no line matches.
    role_ = rolePlaySpeakers(window_.subtitles());
    // Without a chooser the result is the same as a cancelled choice.
    const std::optional<MovieRoleChoice> choice =
        services_.roleLinks.chooseRole ? services_.roleLinks.chooseRole(role_) : std::nullopt;
    // The mode is still NoMode here, so handleLine takes no line. The window may also have been
    // closed while the choice was open.
    if (!choice || window_.isUnloaded())
        return;
    role_ = choice->role;
    mode_ = choice->mode;
    for (const int audioButton : {2, 0}) {
        window_.setLastMouseButton(Qt::LeftButton);
        window_.myAudioButtonsClick(audioButton);
    }
    // The tags come after role_ is set, because layTags selects the lines by it.
    setButtonCaption(kStopRolePlay, kRed);
    layTags();
}

void MovieRolePlay::rolePlayStop() {
    setButtonCaption(kStartRolePlay, kBlack);
    rolePlayOn_ = false;
    removeTags();
    // removeTags leaves tag 0 in place, so it has to be hidden separately.
    tags_.front()->hide();
}

// Deletes from the back down to tag 0, so the index bound to each remaining tag's click stays
// right.
void MovieRolePlay::removeTags() {
    while (tags_.size() > 1) {
        delete tags_.back();
        tags_.pop_back();
    }
}

// The line number only serves to fetch the start time and is not part of the path itself: a line
// that gets another number but keeps its start keeps its recording.
QString MovieRolePlay::recordingPath(int line) const {
    return coursedata::roleLineRecordingPath(services_.paths, movieSoundFile(window_.moviePath()),
                                             window_.subtitles().at(line).start);
}

void MovieRolePlay::showTagState(LineTag* tag) {
    tag->setRed(fileExists(recordingPath(tag->line)));
}

void MovieRolePlay::layTags() {
    removeTags();
    const coursedata::SubtitleList& lines = window_.subtitles();
    const skins::NewHScrollBar* slider = window_.controls().hScrollMovie;
    const double duration = window_.player().duration();
    bool first = true;
    for (int n = 0; n <= lines.lastIndex(); ++n) {
        if (!isTaggedLine(lines.at(n), role_))
            continue;
        // The first matching line reuses tag 0; each further one gets a new tag.
        LineTag* tag = tags_.front();
        if (!first) {
            tag = new LineTag(&window_);
            tag->setObjectName(QStringLiteral("ImageTag"));
            // Taken before push_back, so it is the new tag's own place: with tag 0 alone the size
            // is 1 and the new tag answers as 1.
            const int index = static_cast<int>(tags_.size());
            connect(tag, &LineTag::clicked, this, [this, index] { tagClick(index); });
            tags_.push_back(tag);
        }
        first = false;
        tag->line = n;
        // For a slider at 20, 400 wide with a thumb of 20, and a film of 100 s, a line from 25000
        // to 30000 ms gets left 20 + 380 x 0.25 = 115 and width 400 x 0.05 = 20.
        const TagGeometry place =
            tagGeometry(slider->x(), slider->width(), slider->thumbPic().width(), lines.at(n), duration);
        tag->setGeometry(place.left, slider->y() - kTagsAboveSlider, place.width, kTagHeight);
        showTagState(tag);
        tag->show();
        tag->raise();
    }
}

LineTag* MovieRolePlay::tagOfLine(int line) const {
    for (LineTag* tag : tags_) {
        // A hidden tag 0 still carries a line number, so visibility decides whether the tag
        // counts.
        if (tag->line == line && tag->isVisible())
            return tag;
    }
    return nullptr;
}

bool MovieRolePlay::handleLine(int line) {
    if (!rolePlayOn_ || tagPlayback_ || line == lastRoleLine_ || mode_ == NoMode ||
        !isRoleLine(window_.subtitles().at(line), role_))
        return false;
    if (mode_ == Record)
        recordLine(line);
    else
        playLine(line);
    return true;
}

// The movie script dictionary's look-up, on the file as it is now.
std::function<QString(const QString&)> MovieRolePlay::scriptDictionary() const {
    // Shared ownership keeps the dictionary alive for as long as any copy of the returned function
    // exists.
    auto dictionary = std::make_shared<MovieScriptDictionary>(movieScriptDictionaryPath(services_.paths));
    return [dictionary](const QString& word) { return dictionary->findaword(word); };
}

// The words are looked up in author mode only.
QString MovieRolePlay::sentenceOf(int line) const {
    // For "Anna: Hello there" the speaker and colon are dropped before the title pairs are
    // applied; a null look-up leaves out the dictionary step.
    return expectedSentence(window_.subtitles().at(line).english, window_.titlePairs(),
                            core::appState().modes.designMode ? scriptDictionary() : nullptr);
}

// Record mode: the film waits while the learner says the line, then goes on after it.
void MovieRolePlay::recordLine(int line) {
    // A copy, because the times are needed again after the sentence window has returned.
    const coursedata::SubtitleLine subtitle = window_.subtitles().at(line);
    platform::MediaPlayerControl& player = window_.player();
    player.pause();
    // Must be set before the window opens: its replay, playaPartofMovie, finds the line through
    // lastRoleLine_.
    lastRoleLine_ = line;
    contracts::SentenceRequest request;
    request.srSentence = sentenceOf(line);
    request.modelWaveFile = window_.moviePath();
    request.audioFrom = subtitle.start;
    request.audioTo = subtitle.end;
    request.soundFile = movieSoundFile(window_.moviePath());
    request.recordingPath = recordingPath(line);
    request.rolePlayType = 2;
    MovieSentenceHooks sentenceHooks;
    sentenceHooks.playLine = [this] { playaPartofMovie(); };
    // The dictionary is read afresh after its window closes, so words just added there already
    // count for the sentence.
    sentenceHooks.addSelectedToDic = [this](const QString& sentence) {
        showMovieScriptDictionary(services_.paths, services_.messages, &window_, services_.shown);
        return replaceWordsFromScriptDictionary(sentence, scriptDictionary());
    };
    const bool stopRequest = services_.roleLinks.showSentenceWindow
                                 ? services_.roleLinks.showSentenceWindow(request, sentenceHooks)
                                 : false;
    // A replay may still be under way; its timer would pause the film again as soon as it ran past
    // the line's end.
    timerMovie2_->stop();
    // The player window can be closed while the sentence window is open; the film is then left
    // alone.
    if (window_.isUnloaded())
        return;
    // Stopping ends only the role play: the film still goes on from the line's end, and no visible
    // tag is left to recolour.
    if (stopRequest)
        rolePlayStop();
    player.setCurrentPosition(subtitle.end / 1000.0);
    if (LineTag* tag = tagOfLine(line))
        showTagState(tag);
    player.play();
    lastRoleLine_ = line;
}

// Needs lastRoleLine_ to name a real line, as recordLine sees to. The stop point is set before the
// timer starts, since the timer ignores a stop of 0.
void MovieRolePlay::playaPartofMovie() {
    const coursedata::SubtitleLine& line = window_.subtitles().at(lastRoleLine_);
    platform::MediaPlayerControl& player = window_.player();
    player.setCurrentPosition(line.start / 1000.0);
    window_.setStopPosition(line.end);
    player.play();
    timerMovie2_->start();
}

// Plays the learner's recording of the line on the clip player, without waiting; a missing
// recording plays nothing.
void MovieRolePlay::playRecording(int line) {
    platform::ClipPlayer* clips = services_.roleLinks.clips;
    if (!clips)
        return;
    // Closed before the file is looked for, so an earlier recording does not sound on over a line
    // that has none.
    clips->close();
    const QString path = recordingPath(line);
    if (!fileExists(path)) {
        qCInfo(lcMovies) << "No recording of line" << line << "to play:" << path;
        return;
    }
    clips->playaFile(path, 0, 0, false);
}

// Play mode: the film goes on silent while the learner's recording sounds in its place.
void MovieRolePlay::playLine(int line) {
    window_.player().setMute(true);
    filmMutedForLine_ = true;
    playRecording(line);
    // Also keeps soundAfterLine from unmuting the film when this same line is reported again.
    lastRoleLine_ = line;
}

// The film sounds again from the next line that role play did not take, or the next gap; a
// scene played from the tag menu stays as the menu left it until its stop point.
void MovieRolePlay::soundAfterLine(int line, bool handled) {
    if (tagPlayback_ || handled || !filmMutedForLine_ || line == lastRoleLine_)
        return;
    window_.player().setMute(false);
    filmMutedForLine_ = false;
}

void MovieRolePlay::tagClick(int tagIndex) {
    if (tagIndex < 0 || tagIndex >= static_cast<int>(tags_.size()))
        return;
    // popup() returns at once, so the tag is remembered here for popupEvents and deleteTag.
    tagIndex_ = tagIndex;
    const LineTag* tag = tags_[static_cast<std::size_t>(tagIndex)];
    tagMenu_->popup(tag->mapToGlobal(QPoint(0, 0)));
}

void MovieRolePlay::popupEvents(int index) {
    const int line =
        tagIndex_ < static_cast<int>(tags_.size()) ? tags_[static_cast<std::size_t>(tagIndex_)]->line : 0;
    const coursedata::SubtitleLine subtitle = window_.subtitles().at(line);
    platform::MediaPlayerControl& player = window_.player();
    switch (index) {
        case 0:
            // Set before the film moves, so that handleLine does not take the scene's line as part
            // of the role play. The stopPointReached hook clears it.
            tagPlayback_ = true;
            player.setCurrentPosition(subtitle.start / 1000.0);
            window_.setStopPosition(subtitle.end);
            player.setMute(true);
            filmMutedForLine_ = true;
            player.play();
            playRecording(line);
            break;
        case 1:
            tagPlayback_ = true;
            player.setCurrentPosition(subtitle.start / 1000.0);
            window_.setStopPosition(subtitle.end);
            player.setMute(false);
            player.play();
            break;
        case 2: deleteTag(); break;
        default: break;
    }
}

// "Delete Tag": after a question, the line's recording leaves the learner's folder and the tag
// turns grey.
void MovieRolePlay::deleteTag() {
    if (tagIndex_ >= static_cast<int>(tags_.size()))
        return;
    LineTag* tag = tags_[static_cast<std::size_t>(tagIndex_)];
    const QString path = recordingPath(tag->line);
    // The recording may have gone since the tag was drawn; the tag then turns grey without a
    // question.
    if (!fileExists(path)) {
        showTagState(tag);
        return;
    }
    core::MessageFormRequest question;
    question.text = QStringLiteral("Are you sure you want to delete the recording of this line?");
    question.style = -3355;
    // Only the answer 1 deletes; every other one keeps the recording.
    if (services_.messages.showMessageForm(question) != 1)
        return;
    if (!QFile::remove(platform::resolvePath(path))) {
        qCWarning(lcMovies) << "Cannot delete the recording" << path;
        services_.messages.showMessageForm(
            {QStringLiteral("The recording could not be deleted:\r\n") + path, 1, false, 0, QString()});
    }
    // Looks at the disk again, so the tag stays red if the file could not be removed.
    showTagState(tag);
}

}  // namespace movies
