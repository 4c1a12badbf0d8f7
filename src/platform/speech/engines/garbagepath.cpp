/*
 * Lets a search match speech against bare phones instead of words. One-phone words are first added
 * to the decoder's dictionary; the list of those it holds then feeds two graph builders. One
 * copies a grammar and adds a looping state of these words beside its sentences, the other makes a
 * graph of nothing but them. The mark that starts each such word tells them from ordinary words in
 * a result.
 */
#include "platform/speech/engines/garbagepath.h"

#include <pocketsphinx.h>
#include <sphinxbase/fsg_model.h>

#include <cstdlib>

namespace platform {

namespace {

constexpr QChar GarbageMark = u'~';

// The phones of the US English model, as its dictionary spells them.
const char* const ModelPhones[] = {"AA", "AE", "AH", "AO", "AW", "AY", "B",  "CH", "D",  "DH",
                                   "EH", "ER", "EY", "F",  "G",  "HH", "IH", "IY", "JH", "K",
                                   "L",  "M",  "N",  "NG", "OW", "OY", "P",  "R",  "S",  "SH",
                                   "T",  "TH", "UH", "UW", "V",  "W",  "Y",  "Z",  "ZH"};

}  // namespace

// The phone "AA" becomes the word "~aa", pronounced AA. A word the decoder refuses is left out, so
// the list may be shorter than the table.
QStringList addGarbageWords(ps_decoder_s* decoder) {
    QStringList words;
    for (const char* phone : ModelPhones) {
        const QString word = GarbageMark + QString::fromLatin1(phone).toLower();
        const QByteArray spelling = word.toLatin1();
        // The lookup returns an allocated string or null. A word already there counts as added, so
        // a second call on the same decoder gives the same words.
        char* known = ps_lookup_word(decoder, spelling.constData());
        // FALSE leaves the active search as it is, so a search that uses these words has to be set
        // up afterwards.
        const bool added = known || ps_add_word(decoder, spelling.constData(), phone, FALSE) >= 0;
        std::free(known);
        if (added)
            words.append(word);
    }
    return words;
}

bool isGarbageWord(const QString& word) {
    return word.startsWith(GarbageMark);
}

fsg_model_s* withGarbagePath(fsg_model_s* grammar, const QStringList& garbageWords, logmath_s* logMath,
                             float languageWeight, double entryProbability, double phoneProbability) {
    const int32 states = fsg_model_n_state(grammar);
    // States count from 0, so with 5 states in the grammar the new one is number 5 of 6.
    const int32 garbage = states;
    fsg_model_t* result = fsg_model_init(fsg_model_name(grammar), logMath, languageWeight, states + 1);
    result->start_state = fsg_model_start_state(grammar);
    result->final_state = fsg_model_final_state(grammar);
    for (int32 state = 0; state < states; ++state) {
        for (fsg_arciter_t* arc = fsg_model_arcs(grammar, state); arc; arc = fsg_arciter_next(arc)) {
            const fsg_link_t* link = fsg_arciter_get(arc);
            if (fsg_link_wid(link) < 0) {
                fsg_model_null_trans_add(result, fsg_link_from_state(link), fsg_link_to_state(link),
                                         fsg_link_logs2prob(link));
            } else {
                // Word numbers belong to one graph, so the word is carried over by its text.
                const int word = fsg_model_word_add(result, fsg_model_word_str(grammar, fsg_link_wid(link)));
                fsg_model_trans_add(result, fsg_link_from_state(link), fsg_link_to_state(link),
                                    fsg_link_logs2prob(link), word);
            }
        }
    }
    // The probabilities are scaled by the language weight, as the grammar's own are.
    fsg_model_null_trans_add(result, result->start_state, garbage,
                             int32(logmath_log(logMath, entryProbability) * languageWeight));
    // With a probability of 0.1 and a weight of 2, each phone counts as 0.01.
    const int32 eachPhone = int32(logmath_log(logMath, phoneProbability) * languageWeight);
    for (const QString& word : garbageWords)
        fsg_model_trans_add(result, garbage, garbage, eachPhone, fsg_model_word_add(result, word.toLatin1().constData()));
    // Log 0 is probability 1: leaving the loop costs nothing.
    fsg_model_null_trans_add(result, garbage, result->final_state, 0);
    // The search follows one null transition at a time: start to final through the garbage
    // state (nothing said) needs its closure.
    glist_free(fsg_model_null_trans_closure(result, nullptr));
    // The grammar passed in is left unfreed; the caller owns both graphs.
    return result;
}

fsg_model_s* freePhonesGraph(const char* name, const QStringList& garbageWords, logmath_s* logMath,
                             float languageWeight, double phoneProbability) {
    fsg_model_t* graph = fsg_model_init(name, logMath, languageWeight, 2);
    graph->start_state = 0;
    graph->final_state = 1;
    const int32 eachPhone = int32(logmath_log(logMath, phoneProbability) * languageWeight);
    for (const QString& word : garbageWords) {
        const int id = fsg_model_word_add(graph, word.toLatin1().constData());
        // No null transition leads to the final state, so at least one phone must be heard: three
        // phones go 0, 1, 1, 1 and pay eachPhone three times.
        fsg_model_trans_add(graph, 0, 1, eachPhone, id);
        fsg_model_trans_add(graph, 1, 1, eachPhone, id);
    }
    return graph;
}

}  // namespace platform
