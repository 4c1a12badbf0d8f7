#pragma once
#include <QByteArray>

// The demo course's Persian character table ("CharMicrosoft.bin", read from the course data's
// "bin" folder in design mode). The table gives the glyph codes of the legacy Persian fonts;
// the demo has none of them (its Persian is drawn into its pictures in Unicode fonts), so its
// table keeps every character as it is: each positional form and each glyph slot is the
// character itself. The letter classes are Persian's own, so that wrapping and stretching
// see the words as they join.
namespace democourse {

QByteArray demoPersianCharTable();

}  // namespace democourse
