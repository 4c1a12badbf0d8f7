/*
 * Applies one property change to the objects that belong to a select area, and finds that area
 * again after the list has changed. changeProperties() walks the list and hands each member to
 * apply(), which picks the fields by option; the area itself is left untouched. Membership comes
 * from isSelectAreaMember(), which firstSelectAreaMember() uses too, so the sample shown and the
 * objects changed follow one rule.
 */
#include "editor/properties/changeproperties.h"

#include <cstdlib>

#include "coursedata/pageobjects/pageobjectfields.h"
#include "editor/objectmoves.h"

namespace editor {
namespace {

using coursedata::PageObject;
using T = coursedata::PageObjectType;

constexpr qint16 RecordTrue = -1;

// Any non-zero value becomes -1, so a caller's 1 and -1 are stored alike.
qint16 recordFlag(qint32 value) {
    return value != 0 ? RecordTrue : 0;
}

// A script time moved by `ms`; a time never goes below the start of the sound.
qint32 shiftedTime(qint32 time, qint32 ms) {
    // The sum is made in 64 bits so that it cannot overflow before the limits apply: 1200 moved by
    // -1500 gives -300, stored as 0.
    const qint64 shifted = static_cast<qint64>(time) + ms;
    return shifted < 0 ? 0 : static_cast<qint32>(std::min<qint64>(shifted, 2147483647));
}

QString shiftedTimeText(const QString& field, qint32 ms) {
    return QString::number(shiftedTime(coursedata::fieldNumber(field), ms));
}

void apply(PageObject& o, const PropertyChange& c, const PageObject& current,
           const core::EditionBehaviour& edition) {
    using O = PropertyOption;
    // Taken before any edge moves, because Left, Top and AlignRight keep the size: 100 to 180 with
    // a new left of 50 becomes 50 to 130.
    const qint32 width = o.right - o.left;
    const qint32 height = o.bottom - o.top;
    switch (c.option) {
        case O::Left:
            o.left = c.val1;
            o.right = o.left + width;
            break;
        case O::Top:
            o.top = c.val1;
            o.bottom = o.top + height;
            break;
        case O::Width: o.right = o.left + c.val1; break;
        case O::Height: o.bottom = o.top + c.val1; break;
        case O::Font:
            o.font.fontName = current.font.fontName;
            o.font.fontSize = current.font.fontSize;
            o.font.fontBold = current.font.fontBold;
            o.font.fontUnderline = current.font.fontUnderline;
            o.font.fontItalic = current.font.fontItalic;
            break;
        case O::ForeColor: o.color = c.val1; break;
        case O::BackColor: o.backColor = c.val1; break;
        case O::PicID:
            // The name is cut to the record's field width, but the comparison below uses the full
            // text.
            o.picID = c.val2.left(coursedata::PageObjectPictureNameWidth);
            if (edition.solidRedSoundBook &&
                c.val2.compare(QStringLiteral("SoundBook3Red"), Qt::CaseInsensitive) == 0)
                o.solid = RecordTrue;
            break;
        case O::Align: o.personajID = static_cast<qint16>(c.val1); break;
        case O::DeleteControls: o.lock = true; break;
        case O::MoveMembers: {
            const qint32 dy = coursedata::fieldNumber(c.val2);
            // The steps are subtracted: val1 30 moves a member 30 to the left, and a negative step
            // moves it right.
            o.left -= c.val1;
            o.right -= c.val1;
            o.top -= dy;
            o.bottom -= dy;
            break;
        }
        case O::AlignRight:
            o.right = c.val1;
            o.left = o.right - width;
            break;
        case O::ShiftScript:
            if (o.isType(T::SoundHL)) {
                // These times are stored as text, so they pass through a number and back; option
                // 16 moves times stored as numbers.
                o.picDown = shiftedTimeText(o.picDown, c.val1);
                o.picMove = shiftedTimeText(o.picMove, c.val1);
            }
            break;
        case O::RotateDegree:
            if (o.isType(T::SoundHL))
                o.pointX = c.val1;
            break;
        case O::Multiline:
            if (o.isType(T::TextBox))
                o.solid = recordFlag(c.val1);
            break;
        case O::ShiftScriptGoftari:
            if (o.isType(T::SoundHL)) {
                o.startPosition2 = shiftedTime(o.startPosition2, c.val1);
                o.endPosition2 = shiftedTime(o.endPosition2, c.val1);
            }
            break;
        case O::Invisible: o.invisible = c.val1 != 0; break;
    }
}

}  // namespace

bool changeProperties(coursedata::PageObjectList& objects, std::optional<int> areaIndex,
                      const PropertyChange& change, const PageObject& currentObject,
                      const core::EditionBehaviour& edition) {
    const int count = static_cast<int>(objects.size());
    if (!areaIndex || *areaIndex < 0 || *areaIndex >= count)
        return false;
    const PageObject area = objects[static_cast<size_t>(*areaIndex)];
    for (int i = 0; i < count; ++i) {
        PageObject& o = objects[static_cast<size_t>(i)];
        // The area is skipped, so its own position does not shift and one member's change cannot
        // alter the test for the next.
        if (i != *areaIndex && isSelectAreaMember(area, o))
            apply(o, change, currentObject, edition);
    }
    // True also when the area has no member.
    return true;
}

std::optional<PageObject> firstSelectAreaMember(const coursedata::PageObjectList& objects, int areaIndex) {
    if (areaIndex < 0 || areaIndex >= static_cast<int>(objects.size()))
        return std::nullopt;
    const PageObject& area = objects[static_cast<size_t>(areaIndex)];
    for (int i = 0; i < static_cast<int>(objects.size()); ++i) {
        if (i != areaIndex && isSelectAreaMember(area, objects[static_cast<size_t>(i)]))
            return objects[static_cast<size_t>(i)];
    }
    return std::nullopt;
}

std::optional<int> findSelectArea(const coursedata::PageObjectList& objects, const PageObject& area,
                                  int lastIndex) {
    std::optional<int> best;
    for (int i = 0; i < static_cast<int>(objects.size()); ++i) {
        const PageObject& o = objects[static_cast<size_t>(i)];
        if (!o.isType(T::Select) || o.lock || o != area)
            continue;
        // The strict comparison keeps the lower index on a tie: with lastIndex 5 and equal areas
        // at 3 and 7, the result is 3.
        if (!best || std::abs(i - lastIndex) < std::abs(*best - lastIndex))
            best = i;
    }
    return best;
}

}  // namespace editor
