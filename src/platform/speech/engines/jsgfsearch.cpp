#include "platform/speech/engines/jsgfsearch.h"

#include <pocketsphinx.h>
#include <sphinxbase/fsg_model.h>
#include <sphinxbase/jsgf.h>

#include "platform/speech/engines/garbagepath.h"

namespace platform {

bool setJsgfSearch(ps_decoder_s* decoder, const char* name, const QByteArray& text, const QStringList& garbageWords,
                   double garbageEntry, double garbagePhone) {
    jsgf_t* grammar = jsgf_parse_string(text.constData(), nullptr);
    if (!grammar)
        return false;
    bool loaded = false;
    if (jsgf_rule_t* rule = jsgf_get_public_rule(grammar)) {
        const float32 languageWeight = cmd_ln_float32_r(ps_get_config(decoder), "-lw");
        if (fsg_model_t* graph = jsgf_build_fsg(grammar, rule, ps_get_logmath(decoder), languageWeight)) {
            if (!garbageWords.isEmpty()) {
                fsg_model_t* widened =
                    withGarbagePath(graph, garbageWords, ps_get_logmath(decoder), languageWeight, garbageEntry, garbagePhone);
                fsg_model_free(graph);
                graph = widened;
            }
            loaded = ps_set_fsg(decoder, name, graph) == 0;  // the search keeps its own reference
            fsg_model_free(graph);
        }
    }
    jsgf_grammar_free(grammar);
    return loaded;
}

}  // namespace platform
