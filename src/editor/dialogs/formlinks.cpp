/*
 * Three dialogs that tie a page object to a file: a page link with scroll values, the same link
 * with an icon, and a sound link with a size. The icon form builds on the plain one, whose shared
 * constructor makes the controls at a vertical shift. formLoad fills the controls; on OK
 * writeFileAndIcon comes first, and if it returns false the dialog stays open and the later steps
 * are skipped. The sound form also changes a size object owned by its caller, which happens while
 * the author types and not only on OK.
 */
#include "editor/dialogs/formlinks.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <limits>

#include "contracts/authorcontrols.h"
#include "contracts/editorpageaudio.h"
#include "contracts/pageview.h"
#include "core/editions/editionbehaviour.h"
#include "core/messages/messageboxes.h"
#include "core/state/appstate.h"
#include "editor/dialogs/dialogpage.h"
#include "editor/dialogs/iconfilelist.h"

namespace editor {
namespace {

// 19 fixed names, 16 that depend on the edition, and the last one: 19 + 16 + 1 = 36. At 12 in a
// row they fill three rows.
constexpr int IconCount = 36;
constexpr int IconsPerRow = 12;
// How far the icon form pushes the shared controls down to make room for its icons.
constexpr int IconLinkShift = 128;
// The least width and height a sound link may have.
constexpr qint16 SmallestSoundLink = 4;

const QStringList PageLinkPatterns{QStringLiteral("*.jpg"), QStringLiteral("*.htm")};
const QStringList AllLinkPatterns{QStringLiteral("*.jpg"), QStringLiteral("*.htm"), QStringLiteral("*.swf")};

}  // namespace

// An icon is known by its position in this list, so names may be replaced but not removed or
// moved.
QStringList hyperlinkIconNames(bool indexIcons) {
    QStringList names{"Sound",           "Sound2",        "SoundBook2",    "SoundBook3",    "SoundBook1blue",
                      "SoundBook2Green", "SoundBook3Red", "SBTape",        "SoundQuillon1", "SoundQuillon2",
                      "Answer1",         "Tape1",         "VideoScript1",  "goback1",       "Info1",
                      "Writing",         "gototeacher",   "backtostudent", "Grammar1"};
    // With index icons, positions 19 to 34 become Fehrest1 to Fehrest16. Without them only 19 and
    // 20 have a name; the empty names hold the other places so that Flash stays at 35.
    for (int i = 19; i <= 34; ++i) {
        if (indexIcons)
            names << QStringLiteral("Fehrest%1").arg(i - 18);
        else if (i == 19)
            names << QStringLiteral("NextStep");
        else if (i == 20)
            names << QStringLiteral("PrevStep");
        else
            names << QString();
    }
    names << QStringLiteral("Flash");
    Q_ASSERT(names.size() == IconCount);
    return names;
}

FormHyperLink::FormHyperLink(coursedata::PageObject& currentObject, const DialogSettings& settings,
                             DialogPage* page, core::MessageBoxes& messages, QWidget* parent)
    : FormHyperLink(0, currentObject, settings, page, messages, parent) {
    setObjectName(QStringLiteral("FormHyperLink"));
    setWindowTitle(QStringLiteral("MyObj(I).Coord.x"));
    setFixedSize(300, 280);
    // The shared constructor makes the file list but does not place it, so each form sets its
    // geometry.
    fileSoundFileName->setGeometry(32, 12, 197, 123);
}

// `dy` is added to the top of every control placed here. With 128, for example, the scroll boxes
// go from 176 to 304 and the buttons from 244 to 372.
FormHyperLink::FormHyperLink(int dy, coursedata::PageObject& currentObject, const DialogSettings& settings,
                             DialogPage* page, core::MessageBoxes& messages, QWidget* parent)
    : PlainObjectDialog(currentObject, settings, page, messages, parent) {
    fileSoundFileName = new BookFileList(this);
    textSoundFileName = lineBox(QStringLiteral("TextSoundFileName"), QRect(32, 148 + dy, 197, 21));
    label(QStringLiteral("Label1"), QStringLiteral("Hscrol Value:"), {32, 180 + dy});
    textHScrolValue = lineBox(QStringLiteral("TextHScrolValue"), QRect(108, 176 + dy, 37, 21));
    label(QStringLiteral("Label2"), QStringLiteral("Vscrol value"), {148, 180 + dy});
    textVscrolvalue = lineBox(QStringLiteral("TextVscrolvalue"), QRect(224, 176 + dy, 37, 21));
    labelHScrollValue = label(QStringLiteral("Label3"), QString(), {108, 208 + dy});
    labelVScrollValue = label(QStringLiteral("Label4"), QString(), {224, 208 + dy});
    cmdOK = button(QStringLiteral("CmdOK"), QStringLiteral("Ok"), {36, 244 + dy});
    cmdCancel = button(QStringLiteral("CmdCancel"), QStringLiteral("Cancel"), {96, 244 + dy});
    cmdDelete = button(QStringLiteral("CmdDelete"), QStringLiteral("Delete"), {148, 244 + dy});
    // Runs at a click, long after construction, so the list's texts need not be known yet.
    connect(fileSoundFileName, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { fileClick(item->text()); });
    connect(cmdOK, &QPushButton::clicked, this, &FormHyperLink::cmdOkClick);
    connect(cmdCancel, &QPushButton::clicked, this, [this] { closeWithoutOk(); });
    connect(cmdDelete, &QPushButton::clicked, this, [this] { deleteObject(); });
}

void FormHyperLink::fileClick(const QString& name) {
    // Cuts off a dot and three letters, which fits both patterns of this form: "page1.jpg" gives
    // "page1". A name shorter than four characters gives an empty text, not a negative length.
    textSoundFileName->setText(name.left(qMax(0, name.size() - 4)));
}

// The stored scroll values, and the page window's present ones for the author to copy.
void FormHyperLink::loadScrollValues() {
    const coursedata::PageObject& record = currentObject();
    textSoundFileName->setText(coursedata::trimmedFieldText(record.text));
    textHScrolValue->setText(QString::number(record.pointX));
    textVscrolvalue->setText(QString::number(record.pointY));
    // Without a page the two labels stay empty. They were made with no text, so they must be
    // resized once they have one.
    if (page() != nullptr) {
        labelHScrollValue->setText(QString::number(page()->view.hScroll().value));
        labelVScrollValue->setText(QString::number(page()->view.vScroll().value));
        labelHScrollValue->adjustSize();
        labelVScrollValue->adjustSize();
    }
}

void FormHyperLink::formLoad() {
    // A new object has nothing stored to show, so its boxes start empty.
    if (!isNew())
        loadScrollValues();
    fileSoundFileName->showFolder(pageFolder(), PageLinkPatterns);
}

void FormHyperLink::cmdOkClick() {
    const QString name = textSoundFileName->text();
    // On false the dialog stays open with the author's entries, and neither the scroll values nor
    // the last chosen file is touched.
    if (!writeFileAndIcon(name, icons))
        return;
    okWrites(name);
    closeWithOk();
}

// The scroll values: a box that holds no number leaves its field.
void FormHyperLink::okWrites(const QString& /*name*/) {
    coursedata::PageObject& record = currentObject();
    // Each box is judged alone: a wrong horizontal value does not keep the vertical one from being
    // stored.
    if (const std::optional<qint32> x = longValue(textHScrolValue->text()))
        record.pointX = *x;
    if (const std::optional<qint32> y = longValue(textVscrolvalue->text()))
        record.pointY = *y;
}

FormHyperlinkIcon::FormHyperlinkIcon(coursedata::PageObject& currentObject, const DialogSettings& settings,
                                     DialogPage* page, core::MessageBoxes& messages, QWidget* parent)
    : FormHyperLink(IconLinkShift, currentObject, settings, page, messages, parent) {
    setObjectName(QStringLiteral("FormHyperlinkIcon"));
    setWindowTitle(QStringLiteral("Sound Link"));
    setFixedSize(640, 400);
    fileSoundFileName->setGeometry(33, 152, 197, 123);
    // The shared constructor put these at the shifted places; the file box moves from 276 to 277
    // and the buttons from 372 up to 364. The scroll boxes and their labels keep the shifted
    // places.
    textSoundFileName->move(32, 277);
    cmdOK->move(32, 364);
    cmdCancel->move(92, 364);
    cmdDelete->move(144, 364);
    icons = new IconRow(this, settings.resources.get(),
                        hyperlinkIconNames(core::currentEditionBehaviour().indexLinkIcons),
                        {{44, 4}, IconsPerRow, false});
    // Needs the finished icon row, so it follows its construction.
    widenFor(*icons);
    checkHTML = checkBox(QStringLiteral("CheckHTML"), QStringLiteral("HTML"), {300, 208});
    checkswf = checkBox(QStringLiteral("Checkswf"), QStringLiteral("SWF"), {296, 238});
    // The box toggled last decides the patterns by itself. Switching it off lists all three kinds,
    // including the swf files that the first listing leaves out.
    connect(checkHTML, &QCheckBox::toggled, this, [this](bool on) {
        fileSoundFileName->setPatterns(on ? QStringList{QStringLiteral("*.htm")} : AllLinkPatterns);
    });
    connect(checkswf, &QCheckBox::toggled, this, [this](bool on) {
        fileSoundFileName->setPatterns(on ? QStringList{QStringLiteral("*.swf")} : AllLinkPatterns);
    });
}

// The file chosen last is selected and taken, as the sound and message dialogs do.
void FormHyperlinkIcon::formLoad() {
    if (!isNew()) {
        loadScrollValues();
        icons->preselect(coursedata::fieldText(currentObject().picID));
    }
    // The folder must be listed before a file can be selected in it. The selection comes after
    // loadScrollValues, because both work on the file name box.
    fileSoundFileName->showFolder(bookFolderText(settings()), PageLinkPatterns);
    fileSoundFileName->selectAndTake(lastChosenFile(), *textSoundFileName);
}

// The whole file name, its extension included.
void FormHyperlinkIcon::fileClick(const QString& name) {
    textSoundFileName->setText(name);
}

void FormHyperlinkIcon::okWrites(const QString& name) {
    // The scroll values are stored as in the plain form; the name is remembered only here, so a
    // cancelled dialog does not change the last chosen file.
    FormHyperLink::okWrites(name);
    setLastChosenFile(name);
}

// `soundLink` is kept as a reference, so it must outlive the dialog. Sizes typed here stay in it
// even when the dialog is cancelled.
FormSoundHyperLink::FormSoundHyperLink(coursedata::PageObject& currentObject, const DialogSettings& settings,
                                       DialogPage* page, core::MessageBoxes& messages,
                                       core::SoundLinkSize& soundLink, QWidget* parent)
    : PlainObjectDialog(currentObject, settings, page, messages, parent), soundLink_(soundLink) {
    setObjectName(QStringLiteral("FormSoundHyperLink"));
    setWindowTitle(QStringLiteral("MyObj(I).Coord.x"));
    setFixedSize(320, 225);
    // The size boxes end above the file list, which starts 19 pixels below their top.
    textWidth1 = lineBox(QStringLiteral("TextWidth1"), QRect(72, 8, 49, 19));
    textHeight1 = lineBox(QStringLiteral("TextHeight1"), QRect(168, 8, 49, 19));
    cmdSearch = button(QStringLiteral("CmdSearch"), QStringLiteral("Find"), {249, 53});
    fileSoundFileName = new BookFileList(this);
    fileSoundFileName->setGeometry(32, 27, 197, 123);
    textSoundFileName = lineBox(QStringLiteral("TextSoundFileName"), QRect(35, 154, 194, 21));
    cmdOK = button(QStringLiteral("CmdOK"), QStringLiteral("Ok"), {33, 187});
    cmdCancel = button(QStringLiteral("CmdCancel"), QStringLiteral("Cancel"), {93, 187});
    cmdDelete = button(QStringLiteral("CmdDelete"), QStringLiteral("Delete"), {145, 187});
    // textEdited comes from the author's typing only, not from setText, so filling the boxes in
    // code does not run sizeChanged by itself.
    connect(textWidth1, &QLineEdit::textEdited, this, [this] { sizeChanged(textWidth1, soundLink_.width); });
    connect(textHeight1, &QLineEdit::textEdited, this,
            [this] { sizeChanged(textHeight1, soundLink_.height); });
    // Sent when Enter is pressed or the box loses the focus, which is when the floor may replace
    // the text.
    connect(textWidth1, &QLineEdit::editingFinished, this,
            [this] { applyFloor(textWidth1, soundLink_.width); });
    connect(textHeight1, &QLineEdit::editingFinished, this,
            [this] { applyFloor(textHeight1, soundLink_.height); });
    connect(fileSoundFileName, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { textSoundFileName->setText(item->text()); });
    connect(cmdSearch, &QPushButton::clicked, this, &FormSoundHyperLink::cmdSearchClick);
    connect(cmdOK, &QPushButton::clicked, this, &FormSoundHyperLink::cmdOkClick);
    connect(cmdCancel, &QPushButton::clicked, this, [this] { closeWithoutOk(); });
    connect(cmdDelete, &QPushButton::clicked, this, [this] { deleteObject(); });
}

// A size box that holds the focus when the dialog goes away finishes its editing while the
// widgets are torn down, after this dialog's own part is gone: it must not reach back here.
FormSoundHyperLink::~FormSoundHyperLink() {
    // Also removes the lambdas, since the dialog was given as their context object.
    textWidth1->disconnect(this);
    textHeight1->disconnect(this);
}

void FormSoundHyperLink::formLoad() {
    if (!isNew())
        textSoundFileName->setText(coursedata::trimmedFieldText(currentObject().text));
    fileSoundFileName->showFolder(pageFolder(), {QStringLiteral("*.wav")});
    textHeight1->setText(QString::number(soundLink_.height));
    // setText sends no textEdited, so the floor is applied by hand; a stored 2 becomes 4 both in
    // the box and in the size.
    applyFloor(textHeight1, soundLink_.height);
    textWidth1->setText(QString::number(soundLink_.width));
    applyFloor(textWidth1, soundLink_.width);
    fileSoundFileName->selectName(lastChosenFile());
}

// Each change stores the box's number (a box without one leaves the size); the floor of 4 comes
// when the box is left, so 10 to 39 can be typed digit by digit.
void FormSoundHyperLink::sizeChanged(QLineEdit* box, qint16& size) {
    const std::optional<qint32> value = longValue(box->text());
    // The range is checked before the cast, so 70000 leaves the size alone instead of wrapping
    // round. Typing 25 stores 4 after the "2" and 25 after the "5", while the box keeps what was
    // typed.
    if (value && *value >= std::numeric_limits<qint16>::min() && *value <= std::numeric_limits<qint16>::max())
        size = static_cast<qint16>(qMax<qint32>(*value, SmallestSoundLink));
}

void FormSoundHyperLink::applyFloor(QLineEdit* box, qint16& size) {
    // The size is stored first, already raised to 4, and then the box is made to show the same. A
    // text that is no number stays in the box and the size keeps its last value.
    sizeChanged(box, size);
    const std::optional<qint32> value = longValue(box->text());
    if (value && *value < SmallestSoundLink)
        box->setText(QString::number(SmallestSoundLink));
}

// Each entry holding the search text is selected in turn; "Countinue?" answered No stops there
// and the entry's name goes into the file box, so OK stores a file name.
void FormSoundHyperLink::cmdSearchClick() {
    // Read once before the loop, as the box is overwritten when the search stops. An empty search
    // text matches every entry.
    const QString wanted = textSoundFileName->text();
    for (int i = 0; i < fileSoundFileName->count(); ++i) {
        const QString name = fileSoundFileName->item(i)->text();
        if (!name.contains(wanted, Qt::CaseInsensitive))
            continue;
        fileSoundFileName->setCurrentRow(i);
        // Yes goes on to the next match. After the last one the loop ends with that row selected
        // and the file box unchanged.
        if (messages().msgBox(QStringLiteral("Countinue?"), core::msgbox::YesNo, QString()) !=
            core::msgbox::Yes) {
            textSoundFileName->setText(name);
            return;
        }
    }
}

void FormSoundHyperLink::cmdOkClick() {
    const QString name = textSoundFileName->text();
    // This form has no icon row, hence the nullptr.
    if (!writeFileAndIcon(name, nullptr))
        return;
    // Takes both boxes once more, so the sizes are right even if a box has not finished its
    // editing before OK.
    applyFloor(textWidth1, soundLink_.width);
    applyFloor(textHeight1, soundLink_.height);
    setLastChosenFile(name);
    closeWithOk();
}

}  // namespace editor
