#pragma once
#include <QString>
#include <optional>

#include "core/editions/editionbehaviour.h"
#include "coursedata/pageobjects/pageobjectfiles.h"

// What the properties editor writes into the members of a select area, as plain functions
// over the page's object list.
namespace editor {

// What a properties change writes into the members of a select area, by its option number.
enum class PropertyOption : int {
    Left = 1,
    Top = 2,
    Width = 3,
    Height = 4,
    Font = 5,
    ForeColor = 6,
    BackColor = 7,
    PicID = 8,
    Align = 9,
    DeleteControls = 10,
    MoveMembers = 11,  // a Ctrl-drag of the area: val1 the horizontal step, val2 the vertical one
    AlignRight = 12,
    ShiftScript = 13,
    RotateDegree = 14,
    Multiline = 15,
    ShiftScriptGoftari = 16,
    Invisible = 17,
};

struct PropertyChange {
    PropertyOption option = PropertyOption::Left;
    qint32 val1 = 0;
    QString val2;
};

// The change applied to every member of the select area at `areaIndex` (none: nothing changes).
// The font of option 5 comes from `currentObject`. "Delete Controls" only marks the members
// deleted: the caller compacts the list. A shifted script time never goes below 0.
// "SoundBook3Red" marks the members solid where the edition says so. True when `areaIndex`
// names an object of the list.
bool changeProperties(coursedata::PageObjectList& objects, std::optional<int> areaIndex,
                      const PropertyChange& change, const coursedata::PageObject& currentObject,
                      const core::EditionBehaviour& edition);

// The properties editor's sample: the first member of the select area at `areaIndex`
// in list order; none when the area has no member or the index names no object.
std::optional<coursedata::PageObject> firstSelectAreaMember(const coursedata::PageObjectList& objects,
                                                            int areaIndex);

// Where the select area `area` (a copy taken earlier) is now: `lastIndex` when the object there
// is still that area, else the index of an equal select area nearest to `lastIndex`; none when
// the page no longer holds it. Indexes move when objects are compacted away or inserted.
std::optional<int> findSelectArea(const coursedata::PageObjectList& objects,
                                  const coursedata::PageObject& area, int lastIndex);

}  // namespace editor
