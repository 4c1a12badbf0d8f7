/*
 * Shows the properties of one object in boxes and writes a chosen property into the page on
 * request. With a select area, the boxes are filled from the area's first member and a change goes
 * to the members; without one, the page's current object is shown. The path is refreshBoxes() to
 * fill, cmdChangePropClick() to pick the option, and changeProperties() to write and repaint. The
 * area is held as a copy plus its last index, because indexes move; locateArea() finds it again
 * before it is used and closes the window when it is gone.
 */
#include "editor/properties/formproperties.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "contracts/pageeditorhost.h"
#include "core/dialogs/commondialogs.h"
#include "core/editions/editionbehaviour.h"
#include "core/messages/messageboxes.h"
#include "coursedata/pageobjects/pagedocument.h"
#include "coursedata/pageobjects/pageobjectfields.h"
#include "editor/dialogs/dialogpaint.h"
#include "editor/dialogs/plaindialog.h"
#include "editor/dialogs/textsample.h"
#include "editor/logging.h"

namespace editor {
namespace {

using coursedata::PageObject;
using O = PropertyOption;

constexpr int ShortBoxLength = 25;
constexpr qint32 VbTrueLong = -1;
// Tabs are numbered in the order build() adds them: Coord 0, Color 1, Font 2, Advanced Controls 3.
constexpr int AdvancedTab = 3;

// A font name that is set: not blank and not an unset field of code-0 characters.
bool fontNameSet(const QString& name) {
    // trimmed() leaves code-0 characters in place, so they need their own test; the blank test
    // comes first so that at(0) has a character to read.
    return !name.trimmed().isEmpty() && name.at(0) != QChar(0);
}

qint32 boxValue(const QLineEdit* box) {
    return wholeNumber(box->text());
}

// A maxLength of 0 leaves the box's own limit, and an empty label leaves column 0 free. Label and
// box get their parent from the grid, so they are freed with the window.
QLineEdit* addBox(QGridLayout* grid, int row, const QString& label, const char* name, int maxLength = 0) {
    auto* box = new QLineEdit;
    box->setObjectName(QString::fromLatin1(name));
    if (maxLength > 0)
        box->setMaxLength(maxLength);
    if (!label.isEmpty())
        grid->addWidget(new QLabel(label), row, 0);
    grid->addWidget(box, row, 1);
    return box;
}

}  // namespace

FormProperties::FormProperties(const contracts::PageEditorHost& host, FormPropertiesServices services,
                               std::optional<int> areaIndex, QWidget* parent)
    : QDialog(parent), host_(host), services_(std::move(services)) {
    // An index outside the page leaves area_ empty, so the editor falls back to the current
    // object.
    if (areaIndex && host_.page.document().contains(*areaIndex)) {
        area_ = host_.page.document().at(*areaIndex);
        areaIndex_ = *areaIndex;
    }
    // The boxes must exist before refreshBoxes() writes to them. The tab is chosen last, when the
    // fourth one has been added.
    build();
    refreshBoxes();
    tabButton1->setCurrentIndex(AdvancedTab);
}

QGroupBox* FormProperties::addFrame(const QString& tabCaption, const QString& frameCaption) {
    auto* page = new QWidget;
    auto* frame = new QGroupBox(frameCaption, page);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(frame);
    tabButton1->addTab(page, tabCaption);
    return frame;
}

void FormProperties::build() {
    setObjectName(QStringLiteral("FormProperties"));
    setWindowTitle(QStringLiteral("Properties"));
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    tabButton1 = new QTabWidget;
    tabButton1->setObjectName(QStringLiteral("TabButton1"));
    layout->addWidget(tabButton1);

    // The index ties three things together: the slot in cmdChangeProp, the arrayIndex property and
    // the case in cmdChangePropClick(). It is independent of the row, so Align Right sits in row 4
    // with index 9; a wrong index would write another property.
    const auto applyButton = [this](QGridLayout* grid, int row, int index, const QString& caption) {
        auto* button = new QPushButton(caption);
        button->setObjectName(QStringLiteral("CmdChangeProp"));
        button->setProperty("arrayIndex", index);
        grid->addWidget(button, row, 2);
        cmdChangeProp[static_cast<size_t>(index)] = button;
        connect(button, &QPushButton::clicked, this, [this, index] { cmdChangePropClick(index); });
        return button;
    };

    frameCoord = addFrame(QStringLiteral("Coord"), QStringLiteral("Coordinates"));
    auto* coord = new QGridLayout(frameCoord);
    textBoxLeft = addBox(coord, 0, QStringLiteral("Left:"), "TextBoxLeft");
    textBoxTop = addBox(coord, 1, QStringLiteral("Top:"), "TextBoxTop");
    textBoxWidth = addBox(coord, 2, QStringLiteral("Width:"), "TextBoxWidth");
    textBoxHeight = addBox(coord, 3, QStringLiteral("Height:"), "TextBoxHeight");
    textBoxAlignRight = addBox(coord, 4, QStringLiteral("Align Right:"), "TextBoxAlignRight");
    applyButton(coord, 0, 0, QStringLiteral("Left"));
    applyButton(coord, 1, 1, QStringLiteral("Top"));
    applyButton(coord, 2, 2, QStringLiteral("Width"));
    applyButton(coord, 3, 3, QStringLiteral("Height"));
    applyButton(coord, 4, 9, QStringLiteral("Align Right"));

    frameColor = addFrame(QStringLiteral("Color"), QStringLiteral("Color"));
    auto* color = new QGridLayout(frameColor);
    const auto swatch = [color](int row, const char* name) {
        auto* box = new QPushButton;
        box->setObjectName(QString::fromLatin1(name));
        // A flat button that fills its background lets the palette colour set by showSwatch() be
        // seen.
        box->setFlat(true);
        box->setAutoFillBackground(true);
        box->setFixedSize(25, 25);
        color->addWidget(box, row, 0);
        return box;
    };
    pictureForeColor = swatch(0, "PictureForeColor");
    pictureBackColor = swatch(1, "PictureBackColor");
    cmdForeColor = new QPushButton(QStringLiteral("Fore Color ..."));
    cmdBackColor = new QPushButton(QStringLiteral("Back Color ..."));
    color->addWidget(cmdForeColor, 0, 1);
    color->addWidget(cmdBackColor, 1, 1);
    applyButton(color, 0, 5, QStringLiteral("Set Fore Color"));
    applyButton(color, 1, 6, QStringLiteral("Set Back Color"));
    for (QPushButton* b : {pictureForeColor, cmdForeColor})
        connect(b, &QPushButton::clicked, this, [this] { chooseColor(true); });
    for (QPushButton* b : {pictureBackColor, cmdBackColor})
        connect(b, &QPushButton::clicked, this, [this] { chooseColor(false); });

    frameFont = addFrame(QStringLiteral("Font"), QStringLiteral("Font"));
    auto* font = new QGridLayout(frameFont);
    cmdChooseFont = new QPushButton(QStringLiteral("Choose Font..."));
    labelTest = new QLabel(QStringLiteral("T"));
    labelTest->setObjectName(QStringLiteral("LabelTest"));
    font->addWidget(cmdChooseFont, 0, 0);
    font->addWidget(labelTest, 0, 1);
    applyButton(font, 0, 4, QStringLiteral("Set Font"));
    connect(cmdChooseFont, &QPushButton::clicked, this, [this] { chooseFont(); });

    frameAdvancedControls =
        addFrame(QStringLiteral("Advanced\nControls"), QStringLiteral("Advanced Controls"));
    auto* advanced = new QGridLayout(frameAdvancedControls);
    textBoxPicID = addBox(advanced, 0, QString(), "TextBoxPicID", ShortBoxLength);
    applyButton(advanced, 0, 7, QStringLiteral("Set PicID"));
    auto* alignRow = new QHBoxLayout;
    // The order is the stored value: L is 0, R is 1 and C is 2, as cmdChangePropClick() writes it
    // and refreshBoxes() reads it.
    const QString alignCaptions[] = {QStringLiteral("L"), QStringLiteral("R"), QStringLiteral("C")};
    for (int i = 0; i < 3; ++i) {
        auto* option = new QPushButton(alignCaptions[i]);
        option->setObjectName(QStringLiteral("OptionAlighnment"));
        option->setCheckable(true);
        option->setAutoExclusive(true);
        alignRow->addWidget(option);
        optionAlighnment[static_cast<size_t>(i)] = option;
    }
    advanced->addLayout(alignRow, 1, 0, 1, 2);
    applyButton(advanced, 1, 8, QStringLiteral("Set Align"));
    checkMultiline = new QCheckBox(QStringLiteral("Multiline"));
    checkInvisible = new QCheckBox(QStringLiteral("Invisible"));
    advanced->addWidget(checkMultiline, 2, 0, 1, 2);
    advanced->addWidget(checkInvisible, 3, 0, 1, 2);
    applyButton(advanced, 2, 12, QStringLiteral("Multiline"));
    applyButton(advanced, 3, 14, QStringLiteral("Invisible"));

    frameShiftScript = addFrame(QStringLiteral("Shift Script"), QStringLiteral("Shfit Time"));
    auto* shift = new QGridLayout(frameShiftScript);
    textShiftScript = addBox(shift, 0, QString(), "TextShiftScript", ShortBoxLength);
    textRotateDegree = addBox(shift, 1, QString(), "TextRotateDegree", ShortBoxLength);
    textShiftScriptGoftari = addBox(shift, 2, QString(), "TextShiftScriptGoftari", ShortBoxLength);
    applyButton(shift, 0, 10, QStringLiteral("Shift Script"));
    applyButton(shift, 1, 11, QStringLiteral("Chaneg Degree"));
    applyButton(shift, 2, 13, QStringLiteral("Shift Script Goftari"));

    auto* buttons = new QHBoxLayout;
    cmdCancel = new QPushButton(QStringLiteral("Cancel"));
    cmdDelete = new QPushButton(QStringLiteral("Delete"));
    cmdRefresh = new QPushButton(QStringLiteral("Refresh"));
    cmdDeleteControls = new QPushButton(QStringLiteral("Delete Controls"));
    for (QPushButton* b : {cmdCancel, cmdDelete, cmdRefresh, cmdDeleteControls}) {
        // In a dialog a push button is auto-default, so without this Enter in a text box could
        // press one of them.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    layout->addLayout(buttons);
    // Cancel closes the window; changes already applied to the page stay.
    connect(cmdCancel, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdDelete, &QPushButton::clicked, this, [this] { cmdDeleteClick(); });
    connect(cmdRefresh, &QPushButton::clicked, this, [this] { refreshBoxes(); });
    connect(cmdDeleteControls, &QPushButton::clicked, this, [this] { cmdDeleteControlsClick(); });
    // Each slot is dereferenced, so this has to come after the applyButton calls that fill indexes
    // 0 to 14.
    for (QPushButton* b : cmdChangeProp)
        b->setAutoDefault(false);
}

std::optional<int> FormProperties::areaIndex() const {
    // The stored index is a hint: if objects before the area were removed and it went from 8 to 6,
    // the search still finds it at 6.
    if (!area_)
        return std::nullopt;
    return findSelectArea(host_.page.document().objects(), *area_, areaIndex_);
}

// Callers that need areaIndex_ must stop when this returns false, because the window is closing.
// With delete-on-close set, Qt frees it later from the event loop, so the members can still be
// used on the way out.
bool FormProperties::locateArea() {
    const std::optional<int> found = areaIndex();
    if (!found) {
        qCInfo(lcEditor) << "the select area of the properties editor is gone; the editor closes";
        close();
        return false;
    }
    areaIndex_ = *found;
    return true;
}

void FormProperties::followArea(int areaIndex) {
    const coursedata::PageDocument& document = host_.page.document();
    if (!area_ || !document.contains(areaIndex) ||
        !document.at(areaIndex).isType(coursedata::PageObjectType::Select))
        return;
    // The area the page names is the held one when it is where the held one was last seen, or
    // when the held one no longer is as it was (it was dragged or resized). A release on
    // another select area leaves the held one alone.
    if (areaIndex == areaIndex_ || !this->areaIndex()) {
        // The search looks for an object equal to area_, so a dragged or resized area needs a new
        // copy; with the old one, locateArea() would close the editor.
        area_ = document.at(areaIndex);
        areaIndex_ = areaIndex;
    }
    refreshBoxes();
}

// Makes the area's first member the page's current object, which the boxes and dialogs then read.
// An area without members leaves the current object as it was, and without an area nothing is
// touched.
void FormProperties::getControlProperties() {
    if (!area_ || !locateArea())
        return;
    host_.page.press().currentObjectIndex = areaIndex_;
    if (const std::optional<PageObject> sample =
            firstSelectAreaMember(host_.page.document().objects(), areaIndex_))
        host_.page.currentObject() = *sample;
}

void FormProperties::showSwatch(QPushButton* swatch, qint32 color) {
    // The value -1 is not passed on as a colour but shown as black.
    if (color == -1)
        setPaletteColor(swatch, QPalette::Button, Qt::black);
    else
        setRecordColor(swatch, QPalette::Button, color);
}

void FormProperties::refreshBoxes() {
    if (!host_.controls.designMode())
        return;
    getControlProperties();
    // Read after getControlProperties(), which may have put another object here.
    const PageObject& o = host_.page.currentObject();
    textBoxLeft->setText(QString::number(o.left));
    textBoxTop->setText(QString::number(o.top));
    textBoxWidth->setText(QString::number(o.right - o.left));
    textBoxHeight->setText(QString::number(o.bottom - o.top));
    textBoxAlignRight->setText(QString::number(o.right));
    // Copied so that a Set button pressed without choosing a colour writes the colour of the
    // object shown.
    foreColor_ = o.color;
    backColor_ = o.backColor;
    showSwatch(pictureForeColor, foreColor_);
    showSwatch(pictureBackColor, backColor_);
    textBoxPicID->setText(coursedata::trimmedFieldText(o.picID));
    // A value outside 0 to 2 has no button, so the earlier choice stays checked.
    if (o.personajID >= 0 && o.personajID <= 2)
        optionAlighnment[static_cast<size_t>(o.personajID)]->setChecked(true);
    // An unset font leaves the sample label with its previous font.
    if (fontNameSet(o.font.fontName))
        labelTest->setFont(recordFont(o));
}

// Without an area the list is left alone and the page is just repainted; the colour and picture
// commands write the current object themselves.
void FormProperties::changeProperties(PropertyOption option, qint32 val1, const QString& val2) {
    std::optional<int> area;
    if (area_) {
        if (!locateArea())
            return;
        area = areaIndex_;
        host_.page.press().currentObjectIndex = areaIndex_;
    }
    if (area) {
        const PageObject current = host_.page.currentObject();
        const core::EditionBehaviour& edition = core::currentEditionBehaviour();
        host_.page.document().changeObjects([&](coursedata::PageObjectList& objects) {
            editor::changeProperties(objects, area, {option, val1, val2}, current, edition);
        });
        // Marking comes first and compaction after changeObjects() has returned, because removing
        // objects inside the loop would move the indexes it counts on. The area's index may move
        // too; the next locateArea() corrects it.
        if (option == O::DeleteControls)
            host_.page.document().deleteLockedObjects();
    }
    host_.view.repaint();
}

bool FormProperties::askYes(const QString& question) {
    return services_.messages.msgBox(question, core::msgbox::YesNo, QString()) == core::msgbox::Yes;
}

void FormProperties::cmdChangePropClick(int index) {
    PageObject& current = host_.page.currentObject();
    switch (index) {
        case 0: changeProperties(O::Left, boxValue(textBoxLeft)); break;
        case 1: changeProperties(O::Top, boxValue(textBoxTop)); break;
        case 2: changeProperties(O::Width, boxValue(textBoxWidth)); break;
        case 3: changeProperties(O::Height, boxValue(textBoxHeight)); break;
        case 4: {
            // Option 5 copies the font from the current object, so the label's font has to be
            // stored there before the change.
            writeRecordFont(labelTest->font(), current);
            changeProperties(O::Font, 0);
            break;
        }
        case 5:
            // The members are changed first, then the current object takes the same colour, so the
            // next chooseColor() starts from it.
            changeProperties(O::ForeColor, foreColor_);
            host_.page.currentObject().color = foreColor_;
            break;
        case 6:
            changeProperties(O::BackColor, backColor_);
            host_.page.currentObject().backColor = backColor_;
            break;
        case 7: {
            const QString picID = textBoxPicID->text();
            changeProperties(O::PicID, 0, picID);
            host_.page.currentObject().picID = picID;
            // The PicID and Align commands also close the window once the change is made.
            close();
            break;
        }
        case 8: {
            // With no button checked the result is 0, which is L.
            int align = 0;
            for (int i = 0; i < 3; ++i)
                align = optionAlighnment[static_cast<size_t>(i)]->isChecked() ? i : align;
            changeProperties(O::Align, align);
            close();
            break;
        }
        case 9: changeProperties(O::AlignRight, boxValue(textBoxAlignRight)); break;
        case 10:
            // The question shows the text as typed, while the change uses its number; -500 moves
            // the scripts half a second earlier.
            if (askYes(QStringLiteral("Are you sure you want to shift all sound scripts ") +
                       textShiftScript->text() + QStringLiteral(" milliseconds")))
                changeProperties(O::ShiftScript, boxValue(textShiftScript));
            break;
        case 11:
            if (askYes(QStringLiteral("Are you sure you want to Rotate all sound scripts ") +
                       textRotateDegree->text() + QStringLiteral(" degrees")))
                changeProperties(O::RotateDegree, boxValue(textRotateDegree));
            break;
        case 12: changeProperties(O::Multiline, checkMultiline->isChecked() ? VbTrueLong : 0); break;
        case 13:
            if (askYes(QStringLiteral("Are you sure you want to shift all sound scripts Goftari ") +
                       textShiftScriptGoftari->text() + QStringLiteral(" milliseconds")))
                changeProperties(O::ShiftScriptGoftari, boxValue(textShiftScriptGoftari));
            break;
        case 14: changeProperties(O::Invisible, checkInvisible->isChecked() ? VbTrueLong : 0); break;
        default: break;
    }
}

void FormProperties::chooseColor(bool fore) {
    const PageObject& current = host_.page.currentObject();
    // The dialog starts from the current object's colour, and a choice is kept in this window
    // alone until Set Fore Color or Set Back Color is pressed.
    const std::optional<qint32> chosen =
        askColor(services_.commonDialogs, fore ? current.color : current.backColor, this);
    if (!chosen)
        return;
    (fore ? foreColor_ : backColor_) = *chosen;
    showSwatch(fore ? pictureForeColor : pictureBackColor, *chosen);
}

void FormProperties::chooseFont() {
    if (services_.commonDialogs == nullptr)
        return;
    const PageObject& current = host_.page.currentObject();
    core::FontDialogRequest request;
    request.owner = this;
    if (fontNameSet(current.font.fontName)) {
        const QFont stored = recordFont(current);
        request.font = {stored.family(), static_cast<double>(current.font.fontSize), stored.bold(),
                        stored.italic(), stored.underline()};
    } else {
        request.font.name = QStringLiteral("Arial");
        request.font.size = 12;
    }
    // The label is where the choice is held: Set Font reads its font back from it, and a cancelled
    // dialog changes nothing.
    if (services_.commonDialogs->showFontDialog(request))
        labelTest->setFont(dialogFont(request.font));
}

void FormProperties::cmdDeleteClick() {
    host_.page.currentObject().lock = true;
    // locateArea() refreshes areaIndex_ before it is passed on, so the order of the tests matters.
    // The service is an optional function and may be empty.
    if (area_ && locateArea() && services_.deleteSelectBox)
        services_.deleteSelectBox(areaIndex_);
    close();
}

// On a yes the members are removed, while the select area and this window stay.
void FormProperties::cmdDeleteControlsClick() {
    if (askYes(QStringLiteral("Are you sure you want to delete all objects inside select area?")))
        changeProperties(O::DeleteControls, 0);
}

}  // namespace editor
