/*
 * Edits the sound link of one page object and lets the user hear the chosen range before saving
 * it. formLoad copies the record into the controls, and cmdOkClick writes them back once the file
 * and icon are accepted. In between, the text boxes are the working state: list clicks, position
 * buttons and function keys write into them, and cmdPlayClick reads them. The preview device is
 * shared by the Play button, the transport buttons and the position label, and done closes it.
 */
#include "editor/dialogs/formsound.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <limits>

#include "contracts/authorcontrols.h"
#include "contracts/editorpageaudio.h"
#include "contracts/pageview.h"
#include "core/editions/editionbehaviour.h"
#include "editor/dialogs/dialogpage.h"
#include "editor/dialogs/iconfilelist.h"
#include "editor/logging.h"
#include "platform/files/winpath.h"
#include "platform/media/waveaudiodevice.h"

namespace editor {
namespace {

// Handed to the preview device as its update interval, so it sets how often showPosition refreshes
// the label.
constexpr int PositionUpdateMs = 100;
// The key hints below the buttons: one line each, this many pixels apart.
constexpr int HintPitch = 20;

// IconRow uses each name to look up the pictures and stores it in the record's picID, so a renamed
// entry would no longer be preselected for records that hold the old name.
const QStringList SoundIcons{"Sound",           "Sound2",        "SoundBook2", "SoundBook3", "SoundBook1blue",
                             "SoundBook2Green", "SoundBook3Red", "SBTape",     "Sound5",     "SoundQuillon2",
                             "SoundGorsewyn1",  "SBTape1",       "Soundintro", "Sound6",     "Sound7",
                             "Sound8",          "Sound9"};

// formLoad uses this to show the end controls and cmdOkClick to write the field. Both have to
// agree, or a hidden box could overwrite a stored end position.
bool withEndPosition() {
    return core::currentEditionBehaviour().soundLinkEndPosition;
}

}  // namespace

// No separator is put after dataRoot, so it has to end in one already.
QString soundPreviewPath(const DialogSettings& settings, const QString& fileName) {
    return settings.dataRoot + QStringLiteral("123.tzh\\") + settings.bookCode + u'\\' + fileName.trimmed();
}

// The box text is parsed afresh on each key, so repeated presses add up: "250" becomes "50" after
// F9, and one more F9 stops at "0".
QString startAfterStepBack(const QString& startBox, int key) {
    // Any key other than F8 and F9 counts as 300; eventFilter lets only F10 through as the third.
    // The 64-bit type keeps the subtraction from overflowing at the lowest 32-bit number.
    const qint64 step = key == Qt::Key_F8 ? 100 : key == Qt::Key_F9 ? 200 : 300;
    return QString::number(qMax<qint64>(0, static_cast<qint64>(wholeNumber(startBox)) - step));
}

// Builds and wires the controls; their contents come from formLoad. The event filter loop stands
// at the end because findChildren sees only controls that exist by then: one created after it
// would not react to F8 to F10.
FormSound::FormSound(coursedata::PageObject& currentObject, const DialogSettings& settings, DialogPage* page,
                     core::MessageBoxes& messages, std::unique_ptr<platform::WaveAudio> preview,
                     QWidget* parent)
    : PlainObjectDialog(currentObject, settings, page, messages, parent), preview_(std::move(preview)) {
    // This has to come before the connections and setUpdateInterval below, which use preview_
    // without a null check.
    if (!preview_)
        preview_ = std::make_unique<platform::WaveAudioDevice>();
    setObjectName(QStringLiteral("FormSound"));
    setWindowTitle(QStringLiteral("Sound Link"));
    setFixedSize(600, 300);
    // The 0 turns row wrapping off, so all the icons stand in one line from x = 44, and true asks
    // for the mask pictures as well.
    icons = new IconRow(this, settings.resources.get(), SoundIcons, {{44, 4}, 0, true});
    // Follows setFixedSize, which would otherwise set the width back. If each of the 17 icons is
    // 48 wide with 4 between them, the row ends near 44 + 17 x 52 = 928, well past 600.
    widenFor(*icons);
    fileSoundFileName = new BookFileList(this);
    fileSoundFileName->setGeometry(33, 32, 197, 123);
    textSoundFileName = lineBox(QStringLiteral("TextSoundFileName"), QRect(28, 157, 201, 25));
    cmdAddSilentBetwwen =
        button(QStringLiteral("CmdAddSilentBetwwen"), QStringLiteral("Add Silent"), {270, 40});
    cmdAddSilentBetwwen->setEnabled(false);
    cmdPlay = button(QStringLiteral("CmdPlay"), QStringLiteral("Play"), {270, 98});
    labelTime = label(QStringLiteral("LabelTime"), QString(), {354, 100});
    labelTime->setTextFormat(Qt::PlainText);  // names a sound file that cannot be played
    label(QStringLiteral("Label1"), QStringLiteral("Start Pos "), {264, 130});
    textStartPos = lineBox(QStringLiteral("TextStartPos"), QRect(264, 160, 81, 21));
    cmdStartPos = button(QStringLiteral("CmdStartPos"), QStringLiteral("Start"), {264, 184});
    label(QStringLiteral("Label2"), QStringLiteral("End Pos "), {388, 128});
    textEndPos = lineBox(QStringLiteral("TextEndPos"), QRect(387, 161, 81, 21));
    cmdEndPos = button(QStringLiteral("CmdEndPos"), QStringLiteral("End"), {387, 185});
    cmdExchange = button(QStringLiteral("CmdExchange"), QStringLiteral("<->"), {490, 160});
    cmdExchange->setFixedWidth(32);
    label(QStringLiteral("Label3"), QStringLiteral("Time Gap"), {526, 128});
    textTimeGap = lineBox(QStringLiteral("TextTimeGap"), QRect(524, 160, 57, 21));
    checkinVisible = checkBox(QStringLiteral("CheckinVisible"), QStringLiteral("Invisible"), {422, 46});
    checkInvisibleErhsad =
        checkBox(QStringLiteral("CheckInvisibleErhsad"), QStringLiteral("Invisible Ershad"), {422, 74});
    checkShowGraph = checkBox(QStringLiteral("CheckShowGraph"), QStringLiteral("Show Graph"), {422, 102});
    transportPlay = button(QStringLiteral("MMControl1Play"), QStringLiteral("Play"), {264, 222});
    transportPause = button(QStringLiteral("MMControl1Pause"), QStringLiteral("Pause"), {334, 222});
    transportStop = button(QStringLiteral("MMControl1Stop"), QStringLiteral("Stop"), {404, 222});
    QFont hintFont = font();
    hintFont.setPointSize(12);
    hintFont.setBold(true);
    const char* hints[] = {"F8 = StartPo -100", "F9 = StartPo -200", "F10 = StartPo -300"};
    for (int i = 0; i < 3; ++i) {
        QLabel* hint = label(QStringLiteral("Label4%1").arg(i), QString::fromLatin1(hints[i]),
                             {32, 232 + HintPitch * i});
        hint->setFont(hintFont);
        hint->adjustSize();
        hint->resize(hint->width(), HintPitch);  // one under the other, each on its own line
    }
    cmdOK = button(QStringLiteral("CmdOK"), QStringLiteral("Ok"), {42, 199});
    cmdCancel = button(QStringLiteral("CmdCancel"), QStringLiteral("Cancel"), {98, 199});
    cmdDelete = button(QStringLiteral("CmdDelete"), QStringLiteral("Delete"), {154, 199});

    // A click only copies the name. Play and OK read the text box, not the list's selection, so a
    // typed name counts just as much.
    connect(fileSoundFileName, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { textSoundFileName->setText(item->text()); });
    // Takes the device's position at the moment of the click, so a range can be marked while the
    // sound plays.
    connect(cmdStartPos, &QPushButton::clicked, this,
            [this] { textStartPos->setText(QString::number(preview_->position())); });
    connect(cmdEndPos, &QPushButton::clicked, this,
            [this] { textEndPos->setText(QString::number(preview_->position())); });
    // Moves the end to the start and empties the end: 1000 and 4500 become 4500 and nothing, ready
    // for the range that follows. The copy has to come before the clear.
    connect(cmdExchange, &QPushButton::clicked, this, [this] {
        textStartPos->setText(textEndPos->text());
        textEndPos->clear();
    });
    connect(cmdPlay, &QPushButton::clicked, this, &FormSound::cmdPlayClick);
    // Unlike cmdPlay, the transport buttons act on the device as it stands: they neither open the
    // file named in the box nor read the two positions.
    connect(transportPlay, &QPushButton::clicked, this, [this] { preview_->play(); });
    connect(transportPause, &QPushButton::clicked, this, [this] { preview_->pause(); });
    connect(transportStop, &QPushButton::clicked, this, [this] { preview_->stop(); });
    connect(preview_.get(), &platform::WaveAudio::statusUpdate, this, &FormSound::showPosition);
    connect(cmdOK, &QPushButton::clicked, this, &FormSound::cmdOkClick);
    connect(cmdCancel, &QPushButton::clicked, this, [this] { closeWithoutOk(); });
    connect(cmdDelete, &QPushButton::clicked, this, [this] { deleteObject(); });
    preview_->setUpdateInterval(PositionUpdateMs);
    // The window previews the keys: F8 to F10 from any of its controls.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

FormSound::~FormSound() = default;

// On loading: the icons' preselection, the boxes (0 shown empty; the end only where the edition
// keeps it), the flags whatever the Tag, and the file chosen last selected and taken.
void FormSound::formLoad() {
    const coursedata::PageObject& record = currentObject();
    textEndPos->setVisible(withEndPosition());
    cmdEndPos->setVisible(withEndPosition());
    // A new object has no stored values to show, so its boxes stay empty and no icon is
    // preselected here.
    if (!isNew()) {
        textSoundFileName->setText(coursedata::trimmedFieldText(record.text));
        // The record reuses general fields for a sound: backColor holds the start position,
        // personajID the time gap and solid the Show Graph flag. cmdOkClick must keep the same
        // mapping.
        textStartPos->setText(numberBoxText(record.backColor));
        textEndPos->setText(numberBoxText(record.endPosition));
        textTimeGap->setText(numberBoxText(record.personajID));
        icons->preselect(coursedata::fieldText(record.picID));
    }
    checkinVisible->setChecked(record.invisible);
    checkInvisibleErhsad->setChecked(record.invisibleErshad);
    checkShowGraph->setChecked(record.solid != 0);
    // The list has to be filled first, because the next call searches it.
    fileSoundFileName->showFolder(bookFolderText(settings()), {QStringLiteral("*.wav")});
    // Runs after the record's name was put into the box, so a match replaces that name; without a
    // match the box keeps it.
    fileSoundFileName->selectAndTake(lastChosenFile(), *textSoundFileName);
}

bool FormSound::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_F8 || key == Qt::Key_F9 || key == Qt::Key_F10) {
            textStartPos->setText(startAfterStepBack(textStartPos->text(), key));
            // The key is consumed here, so the focused control does not act on it as well.
            return true;
        }
    }
    return PlainObjectDialog::eventFilter(watched, event);
}

// The page audio closes first; a sound that cannot be opened leaves the preview silent and
// says so in the position label.
void FormSound::cmdPlayClick() {
    // Without a page there is no page audio to close, and the preview works on its own.
    if (page() != nullptr)
        page()->sounds.closePageAudio();
    // Closed before the checks below, so that an early return does not leave the previous sound
    // playing under a message about the new one.
    preview_->close();
    const QString name = textSoundFileName->text().trimmed();
    // The name is about to become part of a path, so it is checked before soundPreviewPath joins
    // it to the book's folder.
    if (!platform::isPlainFileName(name)) {
        labelTime->setText(QStringLiteral("No sound file chosen"));
        labelTime->adjustSize();
        return;
    }
    preview_->setFileName(platform::resolvePath(soundPreviewPath(settings(), name)));
    preview_->setDeviceType(QStringLiteral("WaveAudio"));
    if (!preview_->open()) {
        qCInfo(lcEditor) << "the preview cannot open" << name << preview_->lastError();
        labelTime->setText(QStringLiteral("Cannot play %1").arg(name));
        labelTime->adjustSize();
        return;
    }
    // The range is set after the file was opened and before play. An empty box sets no limit on
    // its side.
    if (!textStartPos->text().isEmpty())
        preview_->setFrom(wholeNumber(textStartPos->text()));
    if (!textEndPos->text().trimmed().isEmpty())
        preview_->setTo(wholeNumber(textEndPos->text()));
    preview_->setNotify(true);
    preview_->setWait(false);
    // A failure here only changes the label; the device stays open until the next Play or until
    // the dialog is done.
    if (!preview_->play()) {
        labelTime->setText(QStringLiteral("Cannot play %1").arg(name));
        labelTime->adjustSize();
    }
}

// Each update replaces whatever the label shows, messages included. The label is placed by hand
// without a layout, so it has to be resized to its new text.
void FormSound::showPosition() {
    labelTime->setText(QString::number(preview_->position()));
    labelTime->adjustSize();
}

void FormSound::cmdOkClick() {
    const QString name = textSoundFileName->text();
    // When the file or icon is refused, none of the fields below are written and closeWithOk is
    // not reached.
    if (!writeFileAndIcon(name, icons))
        return;
    coursedata::PageObject& record = currentObject();
    record.backColor = wholeNumber(textStartPos->text());
    // A time gap beyond 16 bits leaves the field.
    const qint32 gap = wholeNumber(textTimeGap->text());
    // Accepts -32768 to 32767. Without the test the cast would turn 40000 into -25536; with it the
    // field keeps its earlier value.
    if (gap >= std::numeric_limits<qint16>::min() && gap <= std::numeric_limits<qint16>::max())
        record.personajID = static_cast<qint16>(gap);
    record.invisible = checkinVisible->isChecked();
    record.invisibleErshad = checkInvisibleErhsad->isChecked();
    // Checked is stored as -1, though formLoad takes any value other than 0 as checked.
    record.solid = checkShowGraph->isChecked() ? -1 : 0;
    // In an edition without end positions the stored value stays untouched.
    if (withEndPosition())
        record.endPosition = wholeNumber(textEndPos->text());
    // Remembered only when OK succeeds; formLoad looks for this name in the list.
    setLastChosenFile(name);
    closeWithOk();
}

// Unloading closes the dialog's own device; the page audio stays closed.
void FormSound::done(int result) {
    // Closed for every result, before the base class ends the dialog, so the preview does not play
    // on after its window.
    preview_->close();
    PlainObjectDialog::done(result);
}

}  // namespace editor
