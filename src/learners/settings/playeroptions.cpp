/*
 * Translates between the stored texts of the player options and a PlayerOptions value. Reading and
 * writing mirror each other, including the flags stored in the negative and the role-play level
 * stored one higher than its index. mergePlayerOptions() combines three such values, so that a
 * save can carry over just what the learner changed.
 */
#include "learners/settings/playeroptions.h"

#include <QRegularExpression>
#include <cmath>

#include "contracts/speechlistener.h"
#include "core/settings/settingsstores.h"

namespace learners {

namespace {

const QString KeyWmp = QStringLiteral("WMP");
const QString KeyTransition = QStringLiteral("Transition");
const QString KeyBlackBack = QStringLiteral("OptionBlackBack");
const QString KeyPagePreview = QStringLiteral("OptionPagePreview");
const QString KeyPreviewSize = QStringLiteral("PagePrevPrecent");
const QString KeyInternet = QStringLiteral("InternetOnStartup");
const QString KeyWritingRule = QStringLiteral("CheckAnswerWritingRule");
const QString KeyCaseSensitive = QStringLiteral("CheckCaseSensitive");
const QString KeyRolePlay = QStringLiteral("OptionRolePLay");
const QString KeyRolePlayAudio = QStringLiteral("PlayRolePlayAudio");
const QString KeyVoiceCommand = QStringLiteral("VoiceCommand");
const QString KeyPlayVoiceCommands = QStringLiteral("PlayVoiceCommands");
// The speech class reads the same value as "SRVersion": the stores compare names without case.
const QString KeyEngine = QStringLiteral("SRVErsion");

// Compares the whole text: "1" to "3" give 0 to 2 and an empty value counts as the first level.
// Anything else gives -1, which writePlayerOptions() does not save.
int levelIndex(const QString& stored) {
    if (stored.isEmpty() || stored == u"1")
        return 0;
    if (stored == u"2")
        return 1;
    if (stored == u"3")
        return 2;
    return -1;
}

}  // namespace

QString storedEngineName(const core::SettingsStores& settings) {
    const QString name = settings.getProgramSetting(KeyEngine);
    return name.isEmpty() ? contracts::DefaultRecognizerName : name;
}

int leadingNumber(const QString& text) {
    // Takes an optional sign and a decimal number after leading blanks and ignores what follows,
    // so "75%" yields 75. Text that does not begin with a number gives 0.
    static const QRegularExpression number(QStringLiteral(R"(^\s*([+-]?(\d+\.?\d*|\.\d+)))"));
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch())
        return 0;
    const double value = match.captured(1).toDouble();
    // The limit is checked before the cast, since converting a double beyond the range of int is
    // undefined. Halves go to the even neighbour in the default rounding mode: "2.5" gives 2 and
    // "3.5" gives 4.
    return std::abs(value) > 1e9 ? 0 : static_cast<int>(std::nearbyint(value));
}

// An empty or non-numeric value reads as 0 and is treated like 100. A size that is not offered,
// such as 60, gives -1.
int pagePreviewIndex(const QString& stored) {
    switch (leadingNumber(stored)) {
        case 0:
        case 100: return 0;
        case 75: return 1;
        case 50: return 2;
        case 25: return 3;
        default: return -1;
    }
}

// Five flags are stored in the negative: transition, black back, page preview, internet on startup
// and role-play audio. For these a flag that reads false means the option is on, and
// writePlayerOptions() must negate the same five.
PlayerOptions readPlayerOptions(const core::SettingsStores& settings) {
    PlayerOptions o;
    o.soundControl2 = settings.getProgramFlag(KeyWmp);
    o.transitionOn = !settings.getProgramFlag(KeyTransition);
    o.blackBackOn = !settings.getProgramFlag(KeyBlackBack);
    o.pagePreviewOn = !settings.getProgramFlag(KeyPagePreview);
    o.internetOnStartupOn = !settings.getProgramFlag(KeyInternet);
    o.rolePlayLevel = levelIndex(settings.getProgramSetting(KeyRolePlay));
    o.pagePreviewSize = pagePreviewIndex(settings.getProgramSetting(KeyPreviewSize));
    o.checkWritingRules = settings.getProgramFlag(KeyWritingRule);
    o.caseSensitive = settings.getProgramFlag(KeyCaseSensitive);
    o.voiceCommand = settings.getProgramFlag(KeyVoiceCommand);
    o.playRolePlayAudio = !settings.getProgramFlag(KeyRolePlayAudio);
    o.engine = storedEngineName(settings);
    return o;
}

// Collects all values first and hands them to the stores in a single call, whose result is
// returned.
bool writePlayerOptions(core::SettingsStores& settings, const PlayerOptions& o, bool chooseEngineByName) {
    const auto flag = &core::SettingsStores::flagText;
    core::SettingsStores::Values values{
        {KeyWmp, flag(o.soundControl2)},
        {KeyTransition, flag(!o.transitionOn)},
        {KeyWritingRule, flag(o.checkWritingRules)},
        {KeyCaseSensitive, flag(o.caseSensitive)},
        {KeyInternet, flag(!o.internetOnStartupOn)},
        {KeyBlackBack, flag(!o.blackBackOn)},
        {KeyPagePreview, flag(!o.pagePreviewOn)},
        {KeyRolePlayAudio, flag(!o.playRolePlayAudio)},
        {KeyVoiceCommand, flag(o.voiceCommand)},
    };
    // Switching voice commands off also sets this flag; while they are on, its stored value is
    // left alone.
    if (!o.voiceCommand)
        values.append({KeyPlayVoiceCommands, flag(true)});
    // The size is stored without its percent sign. An index outside the list, such as -1, stores
    // an empty text, which pagePreviewIndex() takes as index 0.
    const QString size = o.pagePreviewSize >= 0 && o.pagePreviewSize < PagePreviewSizes.size()
                             ? QString(PagePreviewSizes[o.pagePreviewSize]).remove(u'%')
                             : QString();
    values.append({KeyPreviewSize, size});
    // Adds back the one that levelIndex() takes off: index 1 is stored as "2". With -1 the key is
    // left out of the values.
    if (o.rolePlayLevel >= 0 && o.rolePlayLevel <= 2)
        values.append({KeyRolePlay, QString::number(o.rolePlayLevel + 1)});
    if (chooseEngineByName && !o.engine.isEmpty())
        values.append({KeyEngine, o.engine});
    return settings.setProgramSettings(values);
}

// A three-way merge: `read` is the state the dialog started from, `shown` what it holds now and
// `stored` what the stores hold at present. With size index 0 read, 2 shown and 3 stored, the
// result is 2; had the learner left it at 0, the stored 3 would remain.
PlayerOptions mergePlayerOptions(const PlayerOptions& read, const PlayerOptions& shown, const PlayerOptions& stored) {
    PlayerOptions merged = stored;
    const auto take = [&](auto PlayerOptions::*option) {
        if (shown.*option != read.*option)
            merged.*option = shown.*option;
    };
    // An option without a line here would keep its stored value, and the learner's change to it
    // would be lost.
    take(&PlayerOptions::soundControl2);
    take(&PlayerOptions::transitionOn);
    take(&PlayerOptions::blackBackOn);
    take(&PlayerOptions::pagePreviewOn);
    take(&PlayerOptions::internetOnStartupOn);
    take(&PlayerOptions::pagePreviewSize);
    take(&PlayerOptions::checkWritingRules);
    take(&PlayerOptions::caseSensitive);
    take(&PlayerOptions::rolePlayLevel);
    take(&PlayerOptions::playRolePlayAudio);
    take(&PlayerOptions::voiceCommand);
    take(&PlayerOptions::engine);
    return merged;
}

QString optionsNotSavedText(const QString& storeFile) {
    return QStringLiteral("The settings could not be saved in:\n%1\nThe options stay as they were.").arg(storeFile);
}

// Looks at the stored texts themselves. Level "2" or "3" with the voice flag set gives true; level
// "1" or an empty level gives false whatever the flag says.
bool voiceCommandOnAfterOk(const core::SettingsStores& settings) {
    const QString level = settings.getProgramSetting(KeyRolePlay);
    return (level == u"2" || level == u"3") && settings.getProgramFlag(KeyVoiceCommand);
}

}  // namespace learners
