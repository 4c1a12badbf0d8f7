/*
 * Decodes dictionary bytes into text through the platform's code page decoder.
 */
#include "coursedata/dictionaryfiles/dictionarytext.h"

namespace coursedata {

QString bytesToText(QByteArrayView bytes) {
    return platform::decodeText(bytes, DictionaryCodePage);
}

}  // namespace coursedata
