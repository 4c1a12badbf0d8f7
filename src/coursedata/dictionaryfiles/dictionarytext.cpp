#include "coursedata/dictionaryfiles/dictionarytext.h"

namespace coursedata {

QString bytesToText(QByteArrayView bytes) {
    return platform::decodeText(bytes, DictionaryCodePage);
}

QString trimmedOfSpaces(const QString& text) {
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text[start] == u' ')
        ++start;
    while (end > start && text[end - 1] == u' ')
        --end;
    return text.mid(start, end - start);
}

}  // namespace coursedata
