// Voice-command tables from outside: a window registers its fixed words followed by captions
// of the course (lesson-part tabs and page buttons, the report's tabs, role names), and every
// phrase the recogniser hears is looked up in that list and runs the action of its position
// in the window's row of the command table, or picks a caption.
//
// Input: the window's id, the settings dialog's shown and current tab, a free-dictation
// flag, the captions of the window's rows ("/"-separated, length-prefixed, UTF-8), then the
// phrase (UTF-8). A caption list whose phrase is empty takes the phrase from the list, so
// that heard words find their place.
//
// Properties: a phrase runs at most one action of the row, and exactly the one its position
// names; a caption is picked only when it matches the phrase, by index within its row; a
// phrase of no position runs no action of the row, nor does free dictation, which hands the
// phrase whole to the window's text box where the row takes it.
#include <QObject>

#include "fuzz/support/fuzzinput.h"
#include "speech/voicecommand/voicecommandtable.h"

namespace {

using speech::VoiceCommandRow;

struct Ran {
    QString action;
    int index = 0;
};

constexpr int SettingsFixedWords = 7;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::startApplication();
    static QObject window;
    fuzzing::InputParts parts(data, size);
    const int formId = parts.byte() % 24;
    const int tabCount = 1 + parts.byte() % 5;
    const int currentTab = parts.byte() % 7;
    const bool dictation = parts.byte() & 1;
    const QStringList captions = QString::fromUtf8(parts.next()).split(u'/');
    QString phrase = QString::fromUtf8(parts.rest());

    const VoiceCommandRow* row = speech::findVoiceCommandRow(formId);
    FUZZ_CHECK((row == nullptr) ==
               (formId < 1 || formId > 22 || formId == speech::voiceform::SentencePronounce));
    if (!row)
        return 0;
    QString registered = row->words;
    if (!registered.isEmpty() && !registered.endsWith(u'/'))
        registered += u'/';
    for (const QString& caption : captions)
        registered += caption + u'/';
    const QStringList words = speech::splitVoiceWords(registered);
    if (phrase.isEmpty() && !words.isEmpty())
        phrase = words[qHash(captions.join(u'/')) % words.size()];
    const int position = int(words.indexOf(phrase));

    std::vector<Ran> ran;
    std::vector<std::pair<QString, int>> picked;
    QStringList dictated;
    contracts::VoiceCommandBinding binding;
    binding.window = &window;
    auto record = [&ran](const QString& name) {
        return [&ran, name](int index) { ran.push_back({name, index}); };
    };
    for (const std::optional<speech::VoiceStep>& step : row->steps)
        if (step)
            binding.actions[step->action] = record(step->action);
    binding.actions[QStringLiteral("tab TabButton1")] = record(QStringLiteral("tab TabButton1"));
    for (const char* rowName : {"CmdTab", "CmdPageNumber", "CmdTabMain", "ListChars"}) {
        const QString name = QString::fromLatin1(rowName);
        binding.tabRows[name] = {[captions] { return captions; },
                                 [&picked, name](int index) { picked.emplace_back(name, index); }};
    }
    binding.dictation = [&dictated](const QString& text) { dictated.append(text); };
    binding.tabCount = [tabCount] { return tabCount; };
    binding.currentTab = [currentTab] { return currentTab; };

    speech::runVoiceCommand(formId, binding, phrase, position, dictation);

    FUZZ_CHECK(ran.size() <= 1);
    if (dictation && row->freeDictation) {
        FUZZ_CHECK(ran.empty() && picked.empty() && dictated == QStringList{phrase});
        return 0;
    }
    FUZZ_CHECK(dictated.isEmpty());
    const bool settings = formId == speech::voiceform::Settings;
    if (position < 0)
        FUZZ_CHECK(ran.empty());
    if (!ran.empty() && position < int(row->steps.size())) {
        const std::optional<speech::VoiceStep>& step = row->steps[size_t(position)];
        FUZZ_CHECK(step && ran[0].action == step->action && ran[0].index == step->index);
    } else if (!ran.empty()) {
        FUZZ_CHECK(settings);
        if (position < SettingsFixedWords + tabCount)
            FUZZ_CHECK(ran[0].action == QStringLiteral("tab TabButton1") &&
                       ran[0].index == position - SettingsFixedWords + 1);
    } else if (position >= 0 && position < int(row->steps.size())) {
        FUZZ_CHECK(!row->steps[size_t(position)]);
    }
    for (const auto& [rowName, index] : picked) {
        FUZZ_CHECK(index >= 0 && index < captions.size());
        const QString& caption = captions[index];
        if (rowName == QStringLiteral("ListChars"))
            FUZZ_CHECK(caption == phrase && captions.indexOf(phrase) == index);
        else
            FUZZ_CHECK(speech::matchTabCaption(captions, phrase) == index ||
                       speech::matchTabCaption(captions, phrase.mid(rowName == u"CmdPageNumber" ? 5 : 4)) ==
                           index);
    }
    return 0;
}
