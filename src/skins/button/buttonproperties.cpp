// The picture button's stored property set: the keys, defaults and order in which the
// button reads and writes it.
#include <QApplication>

#include "skins/button/button.h"
#include "skins/propertybag.h"

namespace skins {

namespace {

// Colours may come as unsigned or as signed 32-bit numbers (system colours are negative
// then).
quint32 readColour(const PropertyBag& bag, const char* key, quint32 defaultColour) {
    // Going through 64 bits lets both spellings of a colour land on the same value: -2147483633
    // and 2147483663 both become 0x8000000F.
    return static_cast<quint32>(bag.readProperty(QString::fromLatin1(key), defaultColour).toLongLong());
}

// The default covers a missing key only. A value that QVariant cannot turn into a number comes out
// of toInt as 0, not as the default.
int readInt(const PropertyBag& bag, const char* key, int defaultValue) {
    return bag.readProperty(QString::fromLatin1(key), defaultValue).toInt();
}

bool readFlag(const PropertyBag& bag, const char* key, bool defaultValue) {
    return bag.readProperty(QString::fromLatin1(key), defaultValue).toBool();
}

double readReal(const PropertyBag& bag, const char* key, double defaultValue) {
    return bag.readProperty(QString::fromLatin1(key), defaultValue).toDouble();
}

}  // namespace

// What writeTo takes as the default for Font: the parent's font, or the application's for a button
// without a parent.
QFont Button::hostFont() const {
    return parentWidget() != nullptr ? parentWidget()->font() : QApplication::font();
}

// Most fields are assigned directly, so loading them raises no propertyChanged. MaskPicture and
// Picture go through their setters, because the surface and the control's size follow from the
// picture; the colours and BackStyle are read before them and so are already in place.
void Button::readFrom(const PropertyBag& bag) {
    // Raised before the first field changes, so a directly connected slot still finds the button's
    // old values.
    emit readProperties(bag);
    backColor_ = readColour(bag, "BackColor", olecolor::ButtonFace);
    foreColor_ = readColour(bag, "ForeColor", olecolor::ButtonText);
    setEnabled(readFlag(bag, "Enabled", true));
    const QVariant font = bag.readProperty(QStringLiteral("Font"), QVariant());
    // The default is an invalid QVariant, which converts to no font. Without a stored font setFont
    // is not called, and the widget goes on inheriting its font.
    if (font.canConvert<QFont>())
        setFont(font.value<QFont>());
    // The cast keeps the low 16 bits, so a stored 65537 would arrive as 1.
    backStyle_ = static_cast<qint16>(readInt(bag, "BackStyle", 1));
    borderStyle_ = static_cast<qint16>(readInt(bag, "BorderStyle", 0));
    drawWidth_ = static_cast<qint16>(readInt(bag, "DrawWidth", 1));
    maskColor_ = readColour(bag, "MaskColor", olecolor::ButtonFace);
    setMaskPicture(bag.readPicture(QStringLiteral("MaskPicture")));
    setPicture(bag.readPicture(QStringLiteral("Picture")));
    scaleHeight_ = readReal(bag, "ScaleHeight", 3600);
    scaleMode_ = static_cast<qint16>(readInt(bag, "ScaleMode", 3));
    scaleWidth_ = readReal(bag, "ScaleWidth", 4800);
    // Assigned without setPictureMove, which would switch MoveAnimate on for a strip of several
    // frames. A stored MoveAnimate of false therefore stays false.
    pictureDown_ = bag.readPicture(QStringLiteral("PictureDown"));
    pictureDisable_ = bag.readPicture(QStringLiteral("PictureDisable"));
    pictureMove_ = bag.readPicture(QStringLiteral("PictureMove"));
    caption_ = bag.readProperty(QStringLiteral("Caption"), QString()).toString();
    voiceCommand_ = bag.readProperty(QStringLiteral("VoiceCommand"), QString()).toString();
    captionOffsetY_ = static_cast<qint16>(readInt(bag, "CaptionOffsetY", 0));
    buttonStyle_ = readInt(bag, "ButtonStyle", PushStyle);
    value_ = static_cast<qint16>(readInt(bag, "Value", 0));
    isButtonDown_ = readFlag(bag, "isButtonDown", false);
    moveAnimate_ = readFlag(bag, "MoveAnimate", false);
    loopAnimate_ = readFlag(bag, "loopAnimate", false);
    isEnable_ = readFlag(bag, "isEnable", true);
}

// Hands over the same defaults that readFrom uses. Change them in both places together, or a value
// left out as being the default would come back as another one.
void Button::writeTo(PropertyBag& bag) {
    emit writeProperties(bag);
    bag.writeProperty(QStringLiteral("BackColor"), backColor_, olecolor::ButtonFace);
    bag.writeProperty(QStringLiteral("ForeColor"), foreColor_, olecolor::ButtonText);
    // isEnabled() would also be false when only a parent is disabled. This attribute is set by
    // disabling the button itself, so a button in a disabled window is still stored as enabled.
    bag.writeProperty(QStringLiteral("Enabled"), !testAttribute(Qt::WA_ForceDisabled), true);
    bag.writeProperty(QStringLiteral("Font"), font(), hostFont());
    // The qint16 fields are widened so that value and default reach the bag as the same type.
    bag.writeProperty(QStringLiteral("BackStyle"), int(backStyle_), 1);
    bag.writeProperty(QStringLiteral("BorderStyle"), int(borderStyle_), 0);
    bag.writeProperty(QStringLiteral("DrawWidth"), int(drawWidth_), 1);
    bag.writeProperty(QStringLiteral("MaskColor"), maskColor_, olecolor::ButtonFace);
    bag.writePicture(QStringLiteral("MaskPicture"), maskPicture_);
    bag.writePicture(QStringLiteral("Picture"), picture_);
    bag.writeProperty(QStringLiteral("ScaleHeight"), scaleHeight_, 3600.0);
    bag.writeProperty(QStringLiteral("ScaleMode"), int(scaleMode_), 3);
    bag.writeProperty(QStringLiteral("ScaleWidth"), scaleWidth_, 4800.0);
    bag.writePicture(QStringLiteral("PictureDown"), pictureDown_);
    bag.writePicture(QStringLiteral("PictureDisable"), pictureDisable_);
    bag.writePicture(QStringLiteral("PictureMove"), pictureMove_);
    bag.writeProperty(QStringLiteral("Caption"), caption_, QString());
    bag.writeProperty(QStringLiteral("VoiceCommand"), voiceCommand_, QString());
    bag.writeProperty(QStringLiteral("CaptionOffsetY"), int(captionOffsetY_), 0);
    bag.writeProperty(QStringLiteral("ButtonStyle"), buttonStyle_, int(PushStyle));
    bag.writeProperty(QStringLiteral("isButtonDown"), isButtonDown_, false);
    bag.writeProperty(QStringLiteral("MoveAnimate"), moveAnimate_, false);
    bag.writeProperty(QStringLiteral("loopAnimate"), loopAnimate_, false);
    bag.writeProperty(QStringLiteral("isEnable"), isEnable_, true);
}

}  // namespace skins
