// The sound-script editor's controls and their places: the sound list, the sound and text
// boxes and the timing buttons in the upper half, the waveform view below.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "core/state/appstate.h"
#include "coursedata/pageobjects/pageobjectfields.h"
#include "platform/media/waveaudio.h"
#include "speech/soundscript/formsoundscript.h"
#include "speech/waveform/waveformview.h"

namespace speech {

namespace {

// Puts a line edit at `place` and, unless the caption is empty, a label ending 4 pixels to its
// left. With the usual width of 80, a box at x 250 gets its label from 166 to 246. An empty
// caption makes no label, which suits the timing rows, where a button fills that space. `parent`
// owns both widgets, so nobody deletes them by hand.
QLineEdit* box(QWidget* parent, const QString& caption, const QRect& place, int captionWidth = 80) {
    if (!caption.isEmpty()) {
        auto* label = new QLabel(caption, parent);
        label->setGeometry(place.x() - captionWidth - 4, place.y() + 2, captionWidth, 18);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    auto* edit = new QLineEdit(parent);
    edit->setGeometry(place);
    return edit;
}

QCheckBox* check(QWidget* parent, const QString& caption, const QRect& place) {
    auto* c = new QCheckBox(caption, parent);
    c->setGeometry(place);
    return c;
}

// A button that never becomes the default (Enter is the window's own key) and runs `slot`.
QPushButton* addButton(FormSoundScript& form, const QString& caption, const QRect& place,
                       void (FormSoundScript::*slot)()) {
    // The form is both parent and receiver, so the button and its connection end with it. The slot
    // must be a member taking no arguments; clicked's checked flag is dropped.
    auto* b = new QPushButton(caption, &form);
    b->setGeometry(place);
    b->setAutoDefault(false);
    QObject::connect(b, &QPushButton::clicked, &form, slot);
    return b;
}

}  // namespace

// The public control pointers are null until this has run, so nothing may read or fill the fields
// earlier. Places are fixed pixels with no layout behind them, so a longer caption or a moved box
// has to be checked against its neighbours by hand. Tab order follows the order of creation here.
void FormSoundScript::buildControls() {
    setWindowTitle(QStringLiteral("Sound Script"));
    resize(790, 734);

    fileSoundFileName = new QListWidget(this);
    fileSoundFileName->setGeometry(5, 5, 150, 230);
    connect(fileSoundFileName, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { fileSoundFileNameClick(item->text()); });

    textMeaning = box(this, QStringLiteral("Meaning:"), QRect(250, 5, 530, 22));
    textMeaning->setLayoutDirection(Qt::RightToLeft);
    textMeaning->setAlignment(Qt::AlignRight);
    textEnglish = box(this, QStringLiteral("English:"), QRect(250, 32, 530, 22));
    textEnglish->setLayoutDirection(Qt::RightToLeft);
    // The explicit hide keeps the button out of sight even when the dialog is shown; it appears
    // only after show() is called on the button itself. It lies over the left end of the
    // "English:" label, whose text is aligned to the right.
    cmdReplaceCharForDresk = new QPushButton(QStringLiteral("R"), this);
    cmdReplaceCharForDresk->setGeometry(160, 32, 24, 22);
    cmdReplaceCharForDresk->hide();
    connect(cmdReplaceCharForDresk, &QPushButton::clicked, this,
            &FormSoundScript::cmdReplaceCharForDreskClick);

    textSoundFileName = box(this, QStringLiteral("Sound File:"), QRect(250, 60, 160, 22));
    // textChanged also fires when code sets a different text, so the handler runs when the fields
    // are loaded as well as when the author types. It is connected while the box is still empty,
    // so nothing fires during construction.
    connect(textSoundFileName, &QLineEdit::textChanged, this, &FormSoundScript::soundFileNameChanged);
    textSoundFileName2 = box(this, QStringLiteral("Sound File 2:"), QRect(520, 60, 160, 22), 100);

    textSort = box(this, QStringLiteral("Sort:"), QRect(250, 200, 50, 22));
    // The caption widths in this row are fitted to the gaps. This label runs from 306 to 346, just
    // clear of the Sort box that ends at 300; the default 80 would start it at 266, on top of that
    // box.
    textCharacter = box(this, QStringLiteral("P ID:"), QRect(350, 200, 40, 22), 40);
    textRotateDegree = box(this, QStringLiteral("Rotate Degree"), QRect(490, 200, 40, 22), 90);
    labelBackColor = new QPushButton(QStringLiteral("BackColor"), this);
    labelBackColor->setGeometry(540, 200, 70, 22);
    connect(labelBackColor, &QPushButton::clicked, this, &FormSoundScript::labelBackColorClick);
    textPos = box(this, QStringLiteral("Pos:"), QRect(660, 200, 60, 22), 30);

    checkUseDic = check(this, QStringLiteral("Use Dictionary"), QRect(170, 230, 120, 20));
    checkShowTranslation = check(this, QStringLiteral("Show Translation"), QRect(290, 230, 130, 20));
    checkHidden = check(this, QStringLiteral("Hidden"), QRect(420, 230, 70, 20));
    checkinVisible = check(this, QStringLiteral("Invisible"), QRect(490, 230, 80, 20));
    checkInvisibleErhsad = check(this, QStringLiteral("Invisible Ershad"), QRect(570, 230, 130, 20));
    // Agrees with the default of SoundScriptFields::showTranslation, the only check box that
    // starts set. Change the two together.
    checkShowTranslation->setChecked(true);

    buildTimingControls();

    cmdOk = addButton(*this, QStringLiteral("Ok"), QRect(5, 340, 70, 25), &FormSoundScript::cmdOkClick);
    cmdCancel =
        addButton(*this, QStringLiteral("Cancel"), QRect(80, 340, 70, 25), &FormSoundScript::cmdCancelClick);
    cmdDelete =
        addButton(*this, QStringLiteral("Delete"), QRect(155, 340, 70, 25), &FormSoundScript::cmdDeleteClick);
    cmdHelp =
        addButton(*this, QStringLiteral("Help"), QRect(230, 340, 70, 25), &FormSoundScript::cmdHelpClick);
    cmdShowDic = addButton(*this, QStringLiteral("Show Dic"), QRect(305, 340, 80, 25),
                           &FormSoundScript::cmdShowDicClick);

    // The view gets a wave device of its own from the maker, separate from `player2_`. The temp
    // folder is read from the application state once, at this moment.
    waveView_ = new WaveformView(services_.messages, services_.makeWaveAudio(),
                                 core::appState().paths.tempFolder, this);
    // Only the position is set here, 15 pixels below the button row, which ends at 365.
    waveView_->move(0, 380);
}

// Lays out rows by their y: 90 for the first stretch, 120 for the second, 145 for the second
// player's bar and 170 for the two drawing buttons. Both stretches share the same columns; the
// second has no exchange or trim button, so those places stay empty.
void FormSoundScript::buildTimingControls() {
    // The first stretch.
    textStartPos = box(this, QString(), QRect(250, 90, 70, 22));
    textEndPos = box(this, QString(), QRect(400, 90, 70, 22));
    // Each change of the first stretch's end, typed or set by code, goes straight into the shared
    // application state, without waiting for "Ok". The second stretch's end box has no such link.
    connect(textEndPos, &QLineEdit::textChanged, this, [](const QString& text) {
        core::appState().lastSoundEndPosition = coursedata::fieldNumber(text);
    });
    // "Start" and "End" double as the captions of their boxes: this one spans 170 to 246, and its
    // box begins at 250.
    addButton(*this, QStringLiteral("Start"), QRect(170, 90, 76, 22), &FormSoundScript::cmdStartPosClick);
    addButton(*this, QStringLiteral("End"), QRect(324, 90, 72, 22), &FormSoundScript::cmdEndPosClick);
    addButton(*this, QStringLiteral("<->"), QRect(474, 90, 40, 22), &FormSoundScript::cmdExchangeClick);
    addButton(*this, QStringLiteral("Set"), QRect(518, 90, 50, 22), &FormSoundScript::cmdSetFromGraphClick);
    addButton(*this, QStringLiteral("Select"), QRect(572, 90, 55, 22), &FormSoundScript::cmdSelectClick);
    addButton(*this, QStringLiteral("Trim"), QRect(631, 90, 45, 22), &FormSoundScript::cmdTrimClick);
    addButton(*this, QStringLiteral("Play"), QRect(680, 90, 45, 22), &FormSoundScript::cmdPlayClick);
    addButton(*this, QStringLiteral("Command9"), QRect(170, 170, 90, 22),
              &FormSoundScript::cmdDrawWaveChartClick);
    // The second stretch, of "Sound File 2:".
    textStartPos2 = box(this, QString(), QRect(250, 120, 70, 22));
    textEndPos2 = box(this, QString(), QRect(400, 120, 70, 22));
    addButton(*this, QStringLiteral("Start"), QRect(170, 120, 76, 22), &FormSoundScript::cmdStartPos2Click);
    addButton(*this, QStringLiteral("End"), QRect(324, 120, 72, 22), &FormSoundScript::cmdEndPos2Click);
    addButton(*this, QStringLiteral("Set"), QRect(518, 120, 50, 22), &FormSoundScript::cmdSetFromGraph2Click);
    addButton(*this, QStringLiteral("Select"), QRect(572, 120, 55, 22), &FormSoundScript::cmdSelect2Click);
    addButton(*this, QStringLiteral("Play"), QRect(680, 120, 45, 22), &FormSoundScript::cmdPlay2Click);
    addButton(*this, QStringLiteral("Draw Wave Chart"), QRect(265, 170, 120, 22),
              &FormSoundScript::cmdDrawWaveChart2Click);
    // The second player's own bar.
    cmdPlayer2Play = new QPushButton(QStringLiteral("Play"), this);
    cmdPlayer2Play->setGeometry(170, 145, 50, 22);
    // `player2_` is looked up at the click, not when connecting, so the player may be created
    // after the controls but must exist before the author can press these buttons. Notification is
    // switched on before play so that it is already in force when playback begins.
    connect(cmdPlayer2Play, &QPushButton::clicked, this, [this] {
        player2_->setNotify(true);
        player2_->play();
    });
    cmdPlayer2Pause = new QPushButton(QStringLiteral("Pause"), this);
    cmdPlayer2Pause->setGeometry(224, 145, 50, 22);
    connect(cmdPlayer2Pause, &QPushButton::clicked, this, [this] { player2_->pause(); });
    cmdPlayer2Stop = new QPushButton(QStringLiteral("Stop"), this);
    cmdPlayer2Stop->setGeometry(278, 145, 50, 22);
    connect(cmdPlayer2Stop, &QPushButton::clicked, this, [this] { player2_->stop(); });
    // These three run lambdas, which addButton cannot take, so its rule that Enter must not press
    // a button is repeated here.
    for (QPushButton* b : {cmdPlayer2Play, cmdPlayer2Pause, cmdPlayer2Stop})
        b->setAutoDefault(false);
}

}  // namespace speech
