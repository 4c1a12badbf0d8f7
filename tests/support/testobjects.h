#pragma once
#include "coursedata/pageobjects/pageobject.h"

namespace testsupport {

// A fresh record of that type on that rectangle.
inline coursedata::PageObject object(coursedata::PageObjectType type, int left, int top, int right,
                                     int bottom) {
    coursedata::PageObject o;
    o.type = static_cast<quint8>(type);
    o.left = left;
    o.top = top;
    o.right = right;
    o.bottom = bottom;
    return o;
}

// A line of a sound script (SoundHL, associate 14): line `number` of `sound`, spoken from `from`
// to `to` ms by `speaker`, with `text`; placed where the caller puts it.
inline coursedata::PageObject soundLine(const QString& sound, int from, int to, int number, int speaker,
                                        const QString& text) {
    coursedata::PageObject line;
    line.fileType = 1;
    line.type = static_cast<quint8>(coursedata::PageObjectType::SoundHL);
    line.associate = 14;
    line.picID = sound;
    line.picDown = QString::number(from);
    line.picMove = QString::number(to);
    line.picmask = QString::number(number);
    line.color = speaker;
    line.text = text;
    return line;
}

}  // namespace testsupport
