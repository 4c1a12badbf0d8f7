#pragma once
#include <QByteArray>
#include <QStringList>

struct ps_decoder_s;

namespace platform {

// Loads a JSGF grammar text into `decoder` as the search `name`; false when the text does not
// parse or has no public rule. The library's ps_set_jsgf_string never frees the grammar it
// parses (some 35 KB a load, and the windows load one each time they open), so the grammar is
// parsed, built into a state graph, handed over and freed here.
// With `garbageWords`, the search gets the garbage path of garbagepath.h beside the grammar's
// phrases, entered with probability `garbageEntry`, each phone on it with `garbagePhone`.
bool setJsgfSearch(ps_decoder_s* decoder, const char* name, const QByteArray& text,
                   const QStringList& garbageWords = {}, double garbageEntry = 0, double garbagePhone = 0);
// The same grammar as a search that may end after any of a phrase's words: its result is the
// beginning of a phrase (or a whole one) that fits the sound best.
bool setJsgfBeginningsSearch(ps_decoder_s* decoder, const char* name, const QByteArray& text);

}  // namespace platform
