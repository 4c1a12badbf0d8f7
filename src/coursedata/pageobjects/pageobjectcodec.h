#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <vector>

#include "coursedata/pageobjects/pageobject.h"
#include "platform/text/codepages.h"

// The one codec of the 1244-byte PageObject record.
namespace coursedata {

// Page object files are written on Persian Windows: their texts are Windows-1256 (which also
// holds the letters of the French course).
inline constexpr platform::CodePage PageObjectCodePage = platform::CodePage::Windows1256;

QByteArray encodePageObject(const PageObject& object, platform::CodePage codePage = PageObjectCodePage);

// Decodes one record; a view shorter than a record leaves the missing fields 0 or empty.
PageObject decodePageObject(QByteArrayView record, platform::CodePage codePage = PageObjectCodePage);

// Every whole record of a file's bytes, in order; a trailing partial record is ignored (and
// logged).
std::vector<PageObject> decodePageObjects(QByteArrayView bytes,
                                          platform::CodePage codePage = PageObjectCodePage);

}  // namespace coursedata
