#pragma once
#include <QString>

#include "speech/recognition/commandgrammar.h"

namespace speech {

// The words a recogniser heard, given as it says them (lower case, punctuation gone), as the
// grammar writes them: the stretch of the first phrase whose words hold them in a row, in that
// phrase's own letters and punctuation ("i really" in "I really like it." is "I really"). Words
// that no phrase holds in a row are given back as heard.
QString writtenWords(const CommandGrammar& grammar, const QString& heard);

}  // namespace speech
