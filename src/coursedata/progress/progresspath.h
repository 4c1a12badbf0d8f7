#pragma once
#include <QString>
#include <QStringList>

// Element paths of the progress file ("<Root><Unit01><L2><Exercise2>") and the comma fields
// of an entry's text ("clip.wav,True,1500,9000").
namespace coursedata {

// The path cut at every ">": each tag runs from just after the previous ">" (or the start) up
// to and including the next ">"; text after the last ">" is ignored.
QStringList splitProgressPath(const QString& path);

// "<Unit" + the unit code less its prefix letter + ">": "<Unit01>" for "U01", "<Unit123>"
// for "U123", "<UnitAA>" for "UAA". Every writer and reader of unit entries uses this one rule.
QString progressUnitTag(const QString& unitCode);

// Field n (from 1) of an entry's text: from just after the (n-1)th comma to just before the
// nth comma or the end of the text. "" when the text has fewer than n - 1 commas.
QString entryField(const QString& text, int n);

// The text with field n (from 2) replaced by the value: the text up to and including the
// (n-1)th comma (commas are added when the text has fewer), the value, "," and the text after
// the nth comma; one comma at the end of the result is dropped. Setting field 4 of "a,b,c,d"
// or of "a,b,c" to 9 gives "a,b,c,9".
QString withEntryField(const QString& text, int n, const QString& value);

}  // namespace coursedata
