#include "coursedata/dictionaryfiles/joinedfile.h"

#include "coursedata/archives/archiveextraction.h"
#include "platform/files/winpath.h"

namespace coursedata {

QString extractJoinedFile(const QString& entryName, const QString& outputPath, const QString& indexPathText,
                          const QString& dataPathText, bool complement) {
    ArchiveSource source;
    source.indexPath = platform::resolvePath(indexPathText);
    source.dataPath = platform::resolvePath(dataPathText);
    source.layout = ShortIndexLayout;
    source.complement = complement;
    QString key = entryName;
    key.replace(u'_', u'-');
    return extractEntry(source, key, outputPath);
}

}  // namespace coursedata
