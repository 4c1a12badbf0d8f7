#pragma once
#include <QByteArray>
#include <QDomDocument>
#include <QString>

// Turning progress-file bytes into a DOM document and back.
namespace coursedata {

// Parses the bytes into the document. Characters XML cannot hold are dropped first. A document
// with a document type declaration, or with elements nested deeper than any template nests
// them (eight levels), is refused before the DOM parser sees it: progress files have no DTD
// (which could make the parser expand entities), and deep nesting costs time with the square
// of its depth. Processing instructions inside the document element are dropped (a save would
// add a line break after each). False (with the reason in `error`) leaves the document empty.
bool parseProgressXml(const QByteArray& bytes, QDomDocument& document, QString* error = nullptr);

// The document as file bytes, in the encoding its XML declaration names: each top-level node
// on a line of its own, nothing indented, so that saving what was loaded gives the same bytes
// save after save.
QByteArray serializeProgressXml(const QDomDocument& document);

}  // namespace coursedata
