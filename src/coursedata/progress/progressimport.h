#pragma once
#include <QDomDocument>
#include <QString>

namespace coursedata {

// `ModuleXML.ImportProgressFile`: an exported progress file holds the bytes of a progress file
// each complemented (255 - b). The complement is written to "importedxmlFile.xml" in the temp
// folder (a path text), where it stays, and loaded into the document. Importing that file again
// gives the first file's bytes back. False when the file cannot be read or written or does not
// parse.
bool importProgressFile(QDomDocument& document, const QString& filePath, const QString& tempFolder);

// Where the import into the temp folder leaves its file.
QString importedProgressFilePath(const QString& tempFolder);

}  // namespace coursedata
