#pragma once
#include <QByteArray>
#include <QDomDocument>
#include <QString>

// Turning progress-file bytes into a DOM document and back.
namespace coursedata {

// Parses the bytes into the document. A document with a document type declaration is refused
// before anything of it is expanded: progress files have none, and a DTD could make the
// parser expand entities. False (with the reason in `error`) leaves the document empty.
bool parseProgressXml(const QByteArray& bytes, QDomDocument& document, QString* error = nullptr);

// The document as file bytes, in the encoding its XML declaration names; elements that hold
// elements are indented, an entry's text stays on its element's line.
QByteArray serializeProgressXml(const QDomDocument& document);

}  // namespace coursedata
