#include "platform/speech/engines/jsgfsearch.h"

#include <pocketsphinx.h>
#include <sphinxbase/fsg_model.h>
#include <sphinxbase/jsgf.h>

#include <functional>

#include "platform/speech/engines/garbagepath.h"

namespace platform {

namespace {

// Parses `text`, builds its state graph, lets `reshape` change it (it returns the graph to load,
// which it owns) and loads that as the search `name`.
bool loadJsgf(ps_decoder_s* decoder, const char* name, const QByteArray& text,
              const std::function<fsg_model_t*(fsg_model_t*, float)>& reshape) {
    jsgf_t* grammar = jsgf_parse_string(text.constData(), nullptr);
    if (!grammar)
        return false;
    bool loaded = false;
    if (jsgf_rule_t* rule = jsgf_get_public_rule(grammar)) {
        const float32 languageWeight = cmd_ln_float32_r(ps_get_config(decoder), "-lw");
        if (fsg_model_t* graph = jsgf_build_fsg(grammar, rule, ps_get_logmath(decoder), languageWeight)) {
            graph = reshape(graph, languageWeight);
            loaded = ps_set_fsg(decoder, name, graph) == 0;  // the search keeps its own reference
            fsg_model_free(graph);
        }
    }
    jsgf_grammar_free(grammar);
    return loaded;
}

}  // namespace

bool setJsgfSearch(ps_decoder_s* decoder, const char* name, const QByteArray& text, const QStringList& garbageWords,
                   double garbageEntry, double garbagePhone) {
    return loadJsgf(decoder, name, text, [&](fsg_model_t* graph, float languageWeight) {
        if (garbageWords.isEmpty())
            return graph;
        fsg_model_t* widened =
            withGarbagePath(graph, garbageWords, ps_get_logmath(decoder), languageWeight, garbageEntry, garbagePhone);
        fsg_model_free(graph);
        return widened;
    });
}

bool setJsgfBeginningsSearch(ps_decoder_s* decoder, const char* name, const QByteArray& text) {
    return loadJsgf(decoder, name, text, [](fsg_model_t* graph, float) {
        // Each state between words may end the search, at no cost: the path through a phrase's
        // first words scores as it does on the way to the whole phrase.
        const int32 states = fsg_model_n_state(graph);
        for (int32 state = 0; state < states; ++state)
            if (state != fsg_model_final_state(graph))
                fsg_model_null_trans_add(graph, state, fsg_model_final_state(graph), 0);
        glist_free(fsg_model_null_trans_closure(graph, nullptr));
        return graph;
    });
}

}  // namespace platform
