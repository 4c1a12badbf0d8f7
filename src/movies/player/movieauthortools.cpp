/*
 * Builds the author's panel inside a film window and keeps its boxes, the subtitle list and the
 * written file in step. The window hands in a line or a position to show; edits go the other way,
 * through `SubtitleEditing`, which is built on the window's subtitle list. Stepping stores the
 * boxes before it shows another line, while a change in a box just asks for a save. The window's
 * flavour decides at construction which controls exist, so the newer player's check box pointers
 * stay null in the older one.
 */
#include "movies/player/movieauthortools.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QTextOption>

#include "contracts/roleplaystarter.h"
#include "core/editions/editionbehaviour.h"
#include "core/messages/messageboxes.h"
#include "core/state/appstate.h"
#include "coursedata/progress/progressrecorder.h"
#include "coursedata/subtitles/subtitlenumbers.h"
#include "movies/logging.h"
#include "movies/player/movieplayerservices.h"
#include "movies/player/movieplayerwindow.h"
#include "movies/scriptdic/formmoviescriptdic.h"
#include "platform/media/mediaplayercontrol.h"

namespace movies {
namespace {

// A box that already shows the text is left alone: setting it again would move the cursor to the
// end and drop the selection while the author works in it.
void setBoxText(QLineEdit* box, const QString& text) {
    if (box->text() != text)
        box->setText(text);
}

// As above, and `setPlainText` would also clear the undo history and emit `textChanged`, which
// starts a save here.
void setBoxText(QPlainTextEdit* box, const QString& text) {
    if (box->toPlainText() != text)
        box->setPlainText(text);
}

QFont boxFont(const char* family) {
    QFont font{QString::fromLatin1(family)};
    // The size is a fraction of a point, which `setPointSize` with its whole number cannot take.
    font.setPointSizeF(9.75);
    return font;
}

}  // namespace

MovieAuthorTools::MovieAuthorTools(MoviePlayerWindow& window, MoviePlayerServices& services,
                                   QString authorPath)
    : QObject(&window),
      window_(window),
      services_(services),
      editing_(window.subtitles(), std::move(authorPath), true),
      panel_(new QWidget(&window)) {
    panel_->setObjectName(QStringLiteral("AuthorTools"));
    panel_->resize(330, 300);
    textEnglish = new QPlainTextEdit(panel_);
    QFont english = boxFont("Arial");
    english.setBold(true);
    textEnglish->setFont(english);
    textEnglish->setGeometry(0, 0, 330, 60);
    textFarsi = new QPlainTextEdit(panel_);
    textFarsi->setFont(boxFont("Tahoma"));
    textFarsi->setLayoutDirection(Qt::RightToLeft);
    textFarsi->setGeometry(0, 64, 330, 60);
    const auto lineBox = [this](int x, int y, const QString& text) {
        auto* box = new QLineEdit(text, panel_);
        box->setGeometry(x, y, 80, 24);
        return box;
    };
    textStart = lineBox(0, 130, QString());
    textEnd = lineBox(84, 130, QString());
    textPos = lineBox(168, 130, QString());
    textDelay = lineBox(252, 130, QStringLiteral("0"));
    textStart->setObjectName(QStringLiteral("TextStart"));
    textEnd->setObjectName(QStringLiteral("TextEnd"));
    connect(addButton(QStringLiteral("Start"), 0, 160), &QPushButton::clicked, this,
            &MovieAuthorTools::startClick);
    connect(addButton(QStringLiteral("End"), 84, 160), &QPushButton::clicked, this,
            &MovieAuthorTools::endClick);
    connect(addButton(QStringLiteral("Prev"), 0, 190), &QPushButton::clicked, this,
            [this] { step(-1, false); });
    connect(addButton(QStringLiteral("Next"), 84, 190), &QPushButton::clicked, this,
            [this] { step(1, false); });
    connect(addButton(QStringLiteral("Save"), 168, 190), &QPushButton::clicked, this, [this] { save(true); });
    connect(addButton(QStringLiteral("Play"), 252, 190), &QPushButton::clicked, this,
            &MovieAuthorTools::playClick);
    if (flavourRules(window.flavour()).authorRolePlayButton)
        connect(addButton(QStringLiteral("Role Play"), 0, 220), &QPushButton::clicked, this,
                &MovieAuthorTools::rolePlayClick);
    label2 = new QLabel(QStringLiteral("File Is Readonly and cant be save"), panel_);
    label2->setStyleSheet(QStringLiteral("color: red;"));
    label2->setGeometry(0, 252, 330, 24);
    label2->hide();
    // Every change of these boxes saves; a save writes only a list that changed.
    const auto autoSave = [this] { save(false); };
    // Connected once the boxes are built, so that filling them at construction saves nothing.
    // `textPos` and `textDelay` are left out because they are not part of what `boxes()` stores;
    // the position would otherwise ask for a save each time it changed.
    connect(textEnglish, &QPlainTextEdit::textChanged, this, autoSave);
    connect(textFarsi, &QPlainTextEdit::textChanged, this, autoSave);
    connect(textEnd, &QLineEdit::textChanged, this, autoSave);
    connect(textStart, &QLineEdit::textChanged, this, autoSave);
    // Has to come after `label2` is made, since `addNewerTools` restyles it. The Persian layout is
    // a further step, taken just in the newer player.
    if (flavourRules(window.flavour()).updateAndReadOnlySwitches) {
        addNewerTools();
        if (core::currentEditionBehaviour().movieScriptPersianBox)
            layOutPersianBox();
    }
}

void MovieAuthorTools::addNewerTools() {
    // Made taller for the read-only switch, whose lower edge lies at 280 + 26 = 306.
    panel_->resize(330, 310);
    label2->setStyleSheet(QStringLiteral("color: white; background: red;"));
    checkMovieUpdate = new QCheckBox(QStringLiteral("Update"), panel_);
    checkMovieUpdate->setObjectName(QStringLiteral("CheckMovieUpdate"));
    checkMovieUpdate->setChecked(true);
    checkMovieUpdate->setGeometry(168, 160, 80, 26);
    checkMovieUpdate->setFocusPolicy(Qt::NoFocus);
    // Ticked at first without touching the file.
    checkReadonly = new QCheckBox(QStringLiteral("File is Readonly"), panel_);
    checkReadonly->setObjectName(QStringLiteral("CheckReadonly"));
    checkReadonly->setChecked(true);
    checkReadonly->setGeometry(0, 280, 200, 26);
    checkReadonly->setFocusPolicy(Qt::NoFocus);
    // `clicked` comes from a user's click and not from `setChecked`, so `showReadOnly` can set the
    // tick without changing the file's permission. With `toggled` each such update would reach the
    // file.
    connect(checkReadonly, &QCheckBox::clicked, this, &MovieAuthorTools::readOnlyClick);
    QPushButton* command2 = addButton(QStringLiteral("Command2"), 0, 220);
    command2->setObjectName(QStringLiteral("Command2"));
    connect(command2, &QPushButton::clicked, this, &MovieAuthorTools::command2Click);
    QPushButton* dictionary = addButton(QStringLiteral("Movie Script Dictionary"), 84, 220);
    dictionary->setObjectName(QStringLiteral("CmdMovieScriptDic"));
    dictionary->resize(164, 26);
    connect(dictionary, &QPushButton::clicked, this, &MovieAuthorTools::scriptDictionaryClick);
}

// One Persian box only: the English one, right-to-left Tahoma under the film.
void MovieAuthorTools::layOutPersianBox() {
    // The box is hidden but stays in use: `showLine` still fills it and `boxes()` still reads it,
    // so a line's Persian text survives a step.
    textFarsi->hide();
    // A new parent hides the widget, hence the `show()` at the end. The position that follows is
    // in the window's coordinates, no longer the panel's.
    textEnglish->setParent(&window_);
    textEnglish->move(200, 450);
    QFont tahoma = textEnglish->font();
    tahoma.setFamily(QStringLiteral("tahoma"));
    textEnglish->setFont(tahoma);
    textEnglish->setLayoutDirection(Qt::RightToLeft);
    // The document's own option is taken, changed and set back, so its other settings are kept.
    QTextOption option = textEnglish->document()->defaultTextOption();
    option.setAlignment(Qt::AlignRight);
    option.setTextDirection(Qt::RightToLeft);
    textEnglish->document()->setDefaultTextOption(option);
    textEnglish->show();
}

MovieAuthorTools::~MovieAuthorTools() = default;

QPushButton* MovieAuthorTools::addButton(const QString& caption, int x, int y) {
    auto* button = new QPushButton(caption, panel_);
    // "Role Play" becomes "CmdRolePlay". `remove` changes the string in place, so it works on a
    // copy of the caption.
    button->setObjectName(QStringLiteral("Cmd") + QString(caption).remove(u' '));
    button->setGeometry(x, y, 80, 26);
    // A click leaves the keyboard focus where it was. A focused button would take the space key as
    // a press of its own.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// The line must exist in the list; `step` checks that before it calls. Each box whose text changes
// starts `save(false)` at once, while the later boxes still show the previous line. This does no
// harm to the list, because `save` passes on no box text.
void MovieAuthorTools::showLine(int line) {
    const coursedata::SubtitleLine& entry = window_.subtitles().at(line);
    setBoxText(textEnglish, entry.english);
    setBoxText(textFarsi, entry.persian);
    setBoxText(textStart, QString::number(entry.start));
    setBoxText(textEnd, QString::number(entry.end));
}

void MovieAuthorTools::setPosition(qint32 ms) {
    setBoxText(textPos, QString::number(ms));
}

double MovieAuthorTools::delayMs() const {
    return coursedata::leadingNumber(textDelay->text());
}

SubtitleBoxes MovieAuthorTools::boxes() const {
    // The order must follow the members of `SubtitleBoxes`. All four are strings, so a swapped
    // pair would still compile.
    return {textEnglish->toPlainText(), textFarsi->toPlainText(), textStart->text(), textEnd->text()};
}

void MovieAuthorTools::step(int delta, bool seek) {
    const int current = window_.currentLine();
    // Storing comes first because `showLine` below overwrites the boxes. The direction picks the
    // rule for reading the time boxes: `WholeText` going back, `LeadingNumber` going forward.
    const std::optional<QString> refused = editing_.storeBoxes(
        current, boxes(), delta < 0 ? TimeBoxRule::WholeText : TimeBoxRule::LeadingNumber);
    if (refused) {
        services_.messages.showMessageForm({*refused, 1, false, 0, QString()});
        return;
    }
    const int next = current + delta;
    // Before the first line or after the last there is nowhere to go: the boxes keep their line,
    // but what was stored above is still saved below. The current line is set before the boxes
    // change, so the saves they start already find the new line in the window.
    if (window_.subtitles().contains(next)) {
        window_.setCurrentLine(next);
        showLine(next);
        window_.showCaption(next);
        if (seek)
            window_.seekToLineStart(next);
    }
    save(false);
}

void MovieAuthorTools::save(bool explicitRequest) {
    window_.setNotSaving(false);
    const std::optional<coursedata::SubtitleSave> result = editing_.save(explicitRequest);
    // Set back before the early return below, which would otherwise leave the window's flag at
    // false after the call. Without a result the label and the switch stay as they were.
    window_.setNotSaving(true);
    if (!result)
        return;
    // A read-only file is shown by the red label after automatic saves too. Other failures open a
    // box just for an explicit request, since automatic saves run on each change and a box would
    // interrupt the author's typing.
    if (result->status == coursedata::SubtitleSaveStatus::ReadOnly) {
        label2->show();
        if (checkReadonly != nullptr)
            showReadOnly(true);
    } else if (result->status == coursedata::SubtitleSaveStatus::Saved && checkReadonly != nullptr) {
        // The file just written is writable: the switch shows so, and no file's protection is
        // cleared by a save.
        showReadOnly(false);
    } else if (result->status != coursedata::SubtitleSaveStatus::Saved && explicitRequest)
        services_.messages.showMessageForm({result->message, 1, false, 0, QString()});
}

void MovieAuthorTools::startClick() {
    // Copies what the position box shows, without asking the player. The changed text then starts
    // an automatic save, as it does in `endClick`.
    textStart->setText(textPos->text());
}

void MovieAuthorTools::endClick() {
    textEnd->setText(textPos->text());
}

// Plays from the line's start; the newer player's loop stops at the line's end, the older's
// never does.
void MovieAuthorTools::playClick() {
    platform::MediaPlayerControl& player = window_.player();
    // The boxes hold milliseconds and the player takes seconds: "12500" starts the film at 12.5.
    // The stop position below stays in milliseconds.
    player.setCurrentPosition(coursedata::leadingNumber(textStart->text()) / 1000.0);
    if (flavourRules(window_.flavour()).updateAndReadOnlySwitches)
        window_.setStopPosition(coursedata::leadingWholeNumber(textEnd->text()));
    player.play();
}

bool MovieAuthorTools::f8Key() {
    if (!flavourRules(window_.flavour()).updateAndReadOnlySwitches)
        return false;
    const double lowered = coursedata::leadingNumber(textStart->text()) - 100;
    // Fifteen digits keep long times in plain notation: 1234567 becomes "1234467", where the
    // default six digits would give "1.23447e+06". The new text also starts an automatic save.
    textStart->setText(QString::number(lowered, 'g', 15));
    return true;
}

bool MovieAuthorTools::updateOn() const {
    return checkMovieUpdate == nullptr || checkMovieUpdate->isChecked();
}

void MovieAuthorTools::readOnlyClick(bool ticked) {
    if (!editing_.setFileReadOnly(ticked))
        qCWarning(lcMovies) << "Cannot change the write permission of" << editing_.authorPath();
    showReadOnly(ticked);
}

// Needs `checkReadonly`, which the older player does not have; `save` tests the pointer before it
// calls. Tick, caption and label change together here, so they cannot disagree.
void MovieAuthorTools::showReadOnly(bool readOnly) {
    checkReadonly->setChecked(readOnly);
    checkReadonly->setText(readOnly ? QStringLiteral("File is ReadOnly")
                                    : QStringLiteral("File IS being Save"));
    label2->setVisible(readOnly);
}

void MovieAuthorTools::scriptDictionaryClick() {
    showMovieScriptDictionary(services_.paths, services_.messages, &window_, services_.shown);
}

// The movie game of the film playing.
void MovieAuthorTools::command2Click() {
    // The game's hook may be unset, and the button then does nothing.
    if (services_.movieGame)
        services_.movieGame(window_.moviePath());
}

void MovieAuthorTools::rolePlayClick() {
    contracts::RolePlayRequest request;
    request.rolePlayType = 0;
    // The speakers come from the subtitle list, so a name that stands just in the boxes and was
    // not stored yet does not count.
    request.definition = rolePlaySpeakers(window_.subtitles());
    request.selectedRole = 1;
    services_.rolePlay.closeStartWindow();
    services_.rolePlay.startRolePlay(request);
}

bool MovieAuthorTools::key(QChar character) {
    // True tells the caller that the key was used up. Characters are matched exactly: "z" sets the
    // start, while "Z" falls through to false.
    switch (character.unicode()) {
        case u' ':
            if (!flavourRules(window_.flavour()).authorSpaceKey)
                return false;
            window_.myAudioButtonsClick(window_.player().playState() == platform::wmp::PlayStatePlaying ? 1
                                                                                                        : 0);
            return true;
        // The keys step without seeking, like the "Next" and "Prev" buttons, so the film keeps its
        // position.
        case u'.': step(1, false); return true;
        case u',': step(-1, false); return true;
        case u'z': startClick(); return true;
        case u'x': endClick(); return true;
        default: return false;
    }
}

}  // namespace movies
