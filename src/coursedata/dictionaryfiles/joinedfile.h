#pragma once
#include <QString>

namespace coursedata {

// Takes one entry out of a joined archive of the dictionary (VelmoraDic.ExtractJoinedFile):
// the archive pair is given by its path texts, the key is looked up with every "_" turned into
// "-", and every byte is complemented when `complement` is set. The output path, or "" when
// the entry is not there or cannot be taken out.
QString extractJoinedFile(const QString& entryName, const QString& outputPath, const QString& indexPathText,
                          const QString& dataPathText, bool complement);

}  // namespace coursedata
