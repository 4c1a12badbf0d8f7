/*
 * Turns the player's command line into either a choice of what to start or a sentence saying why
 * nothing can start. ProgramOptions keeps the option objects, so the ones addTo registers with a
 * parser are the ones read later looks up; the parser must have parsed its arguments in between.
 * read stops at the first problem it meets, so one error at most comes back, and printing it is
 * left to the caller.
 */
#include "app/commandline.h"

#include <QCommandLineParser>
#include <QStringList>
#include <algorithm>

#include "core/editions/editionstart.h"

namespace app {
namespace {

QString packList(const std::vector<qint16>& packs) {
    QStringList texts;
    for (const qint16 pack : packs)
        texts << QString::number(pack);
    return texts.join(QStringLiteral(", "));
}

}  // namespace

ProgramOptions::ProgramOptions()
    : edition_(QStringLiteral("edition"), QStringLiteral("The course edition to start (1 to 30; default 1)."),
               QStringLiteral("id"), QStringLiteral("1")),
      pack_(
          QStringLiteral("pack"),
          QStringLiteral("The pack of the edition to start, for an edition that comes in packs (edition 10: "
                         "1 to 11; default: the pack the edition's program is made for)."),
          QStringLiteral("number")),
      design_(QStringLiteral("design"),
              QStringLiteral("Starts the edition as the page editor (design mode), as the developer's "
                             "program list's \"Design\" box does: the course is read from the program "
                             "folder's \"123.tzh\".")),
      voiceCommands_(QStringLiteral("voice-commands"),
                     QStringLiteral("Makes voice commands available, which no edition had: the learner "
                                    "turns them on in the settings (Speech Reco: level 2 or 3 and "
                                    "\"Voice Command\").")),
      selectProgram_(
          QStringLiteral("select-program"),
          QStringLiteral("Opens the developer's program list, from which any edition starts; closing "
                         "it ends the program.")) {
}

void ProgramOptions::addTo(QCommandLineParser& parser) const {
    parser.addOption(edition_);
    parser.addOption(pack_);
    parser.addOption(design_);
    parser.addOption(voiceCommands_);
    parser.addOption(selectProgram_);
}

ProgramChoiceRead ProgramOptions::read(const QCommandLineParser& parser) const {
    ProgramChoice choice;
    bool ok = false;
    // Without --edition the option's own default "1" is parsed; text such as "abc" clears ok, and
    // 0 or 31 falls outside the range.
    choice.edition = parser.value(edition_).toInt(&ok);
    if (!ok || choice.edition < 1 || choice.edition > 30)
        return {std::nullopt, QStringLiteral("the edition must be a number from 1 to 30")};
    choice.selectProgram = parser.isSet(selectProgram_);
    choice.design = parser.isSet(design_);
    choice.voiceCommands = parser.isSet(voiceCommands_);
    if (choice.design && choice.selectProgram)
        return {std::nullopt, QStringLiteral("the developer's program list has a \"Design\" box of its "
                                             "own; --design starts an edition without the list")};
    // An absent pack leaves choice.pack empty, which is no error; the checks below concern only a
    // pack that was typed, so --select-program alone passes.
    if (!parser.isSet(pack_))
        return {choice, {}};
    if (choice.selectProgram)
        return {std::nullopt,
                QStringLiteral("the developer's program list takes its packs from its own buttons, "
                               "not from --pack")};
    const std::vector<qint16> packs = core::editionPacks(choice.edition);
    if (packs.empty())
        return {std::nullopt, QStringLiteral("edition %1 comes in no packs").arg(choice.edition)};
    // The number stays an int until it has matched: 65537 equals no qint16 and is refused, whereas
    // narrowed first it would become 1.
    const int pack = parser.value(pack_).toInt(&ok);
    // Text that is no number reads as 0, so ok is tested as well as the list. The two-text arg
    // fills %2 and %3 in one pass, so a typed "%3" is quoted as it stands.
    if (!ok || std::find(packs.begin(), packs.end(), pack) == packs.end())
        return {std::nullopt, QStringLiteral("edition %1 has no pack %2; its packs: %3")
                                  .arg(choice.edition)
                                  .arg(parser.value(pack_), packList(packs))};
    choice.pack = static_cast<qint16>(pack);
    return {choice, {}};
}

}  // namespace app
