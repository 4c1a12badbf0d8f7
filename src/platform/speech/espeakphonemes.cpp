#include "platform/speech/espeakphonemes.h"

#include <QHash>


namespace platform {

namespace {

// espeak-ng's US English phoneme names and the CMU phones of the speech model. Vowels
// followed by an r colour ("A@", "e@", "i@", "o@", "U@") take the R with them.
const QHash<QString, QString>& phoneTable() {
    static const QHash<QString, QString> table{
        {"p", "P"},       {"b", "B"},      {"t", "T"},       {"d", "D"},     {"t#", "T"},  {"d#", "D"},
        {"k", "K"},       {"g", "G"},      {"f", "F"},       {"v", "V"},     {"T", "TH"},  {"D", "DH"},
        {"s", "S"},       {"z", "Z"},      {"S", "SH"},      {"Z", "ZH"},    {"h", "HH"},  {"m", "M"},
        {"n", "N"},       {"N", "NG"},     {"l", "L"},       {"r", "R"},     {"w", "W"},   {"j", "Y"},
        {"tS", "CH"},     {"dZ", "JH"},    {"n-", "N"},      {"l-", "L"},    {"m-", "M"},  {"@", "AH"},
        {"@2", "AH"},     {"@5", "AH"},    {"@L", "AH L"},   {"3", "ER"},    {"3:", "ER"}, {"a", "AE"},
        {"aa", "AE"},     {"a#", "AH"},    {"A:", "AA"},     {"A@", "AA R"}, {"0", "AA"},  {"O:", "AO"},
        {"O", "AO"},      {"O@", "AO R"},  {"o@", "AO R"},   {"V", "AH"},    {"E", "EH"},  {"e", "EH"},
        {"e@", "EH R"},   {"I", "IH"},     {"I2", "IH"},     {"I#", "IH"},   {"i", "IY"},  {"i:", "IY"},
        {"i@", "IY R"},   {"i@3", "IY R"}, {"U", "UH"},      {"U@", "UH R"}, {"u:", "UW"}, {"aI", "AY"},
        {"aI@", "AY ER"}, {"aU", "AW"},    {"aU@", "AW ER"}, {"eI", "EY"},   {"OI", "OY"}, {"oU", "OW"},
        {"@r", "ER"},     {"3r", "ER"},    {"r-", "R"},
    };
    return table;
}

}  // namespace

QString cmuPhonesFromEspeak(const QString& espeakPhonemes) {
    QStringList phones;
    for (const QString& word : espeakPhonemes.split(u' ', Qt::SkipEmptyParts)) {
        for (QString phoneme : word.split(u'_', Qt::SkipEmptyParts)) {
            phoneme.remove(u'\'');                     // primary stress
            phoneme.remove(u',');                      // secondary stress
            phoneme.remove(u'%');                      // unstressed
            phoneme.remove(u'=');                      // stress moved
            if (phoneme.isEmpty() || phoneme == u"?")  // a glottal stop has no phone of its own
                continue;
            const auto it = phoneTable().find(phoneme);
            if (it == phoneTable().end())
                return {};
            // An r-coloured vowel before "r" ("o@_r") brings its R already.
            if (!(phoneme == u"r" && !phones.isEmpty() && phones.last().endsWith(u" R")))
                phones.append(*it);
        }
    }
    return phones.join(u' ');
}

}  // namespace platform
