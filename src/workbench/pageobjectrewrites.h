#pragma once
#include <QString>
#include <QStringList>

#include "workbench/toolprogress.h"

// The workbench's migration tools that change fields of page object files in place. Each
// treats every listed file, the last one too. Records a tool does not change keep their
// bytes, and so does a partial record at the end of a file.
namespace workbench {

struct RewriteReport {
    int filesWritten = 0;
    int objectsChanged = 0;
    QStringList failed;  // files that could not be read or written
};

// The patterns the tools set.
inline constexpr char16_t ChangeWaveFileNamePattern[] = u"To*.*";
inline constexpr char16_t ChangeProperties680To908Pattern[] = u"p?*.Con;p?*.Can";

// `CmdChangeWaveFileName` "Change Wave File Name In UNI": Sound objects get
// `changeWaveFileNameAdd1toLeft` of their `Text`, script lines (type 12 with `Associate` 14) of
// their `PicID`; a field whose first character is NUL is left alone. The files end read-only.
RewriteReport cmdChangeWaveFileName(const QString& nativeFolder, const QStringList& fileNames,
                                    const CaptionProgress& progress = {});

// `CmdChangeProperties` "Change Properties": script lines become invisible. The files end
// read-only.
RewriteReport cmdChangeProperties(const QString& nativeFolder, const QStringList& fileNames,
                                  const CaptionProgress& progress = {});

// `CmdChangeProperties680To908` "Change Properties 680 to 908": every object's rectangle, and
// its font size when above 0, times 1.335, rounded to the nearest integer (halves to even). The
// files end writable.
RewriteReport cmdChangeProperties680To908(const QString& nativeFolder, const QStringList& fileNames,
                                          const CaptionProgress& progress = {});

// The Windows read-only attribute: the file may not be written.
bool setReadOnlyAttribute(const QString& nativePath, bool readOnly);

}  // namespace workbench
