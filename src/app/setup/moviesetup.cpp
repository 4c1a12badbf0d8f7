/*
 * Sets up the film players, the role-play windows and the help viewers, and links them to each
 * other. A film that needs a role asks through the links made here, which open the role-play start
 * window and turn its answer into the film's own terms. The same links open the sentence window
 * with the film's replay and dictionary steps in place of the usual ones.
 */
#include "app/setup/moviesetup.h"

#include "app/setup/programcore.h"
#include "app/setup/programsound.h"
#include "app/setup/speechsetup.h"
#include "movies/roleplay/movierolelines.h"
#include "platform/media/mediaplayerdevice.h"
#include "speech/recognition/srlistener.h"

namespace app {

// movieWindows is built before rolePlayWindows, yet takes a reference to it, and movieRoleLinks()
// runs at that time too. Both may only store the reference or capture this until construction is
// over.
MovieSetup::MovieSetup(ProgramCore& core, const coursedata::PersianShaper& shaper, ProgramSound& sound,
                       SpeechSetup& speech, player::PageWindowOpener& pageWindow)
    : sound_(sound),
      speech_(speech),
      movieWindows({core.paths,
                    core.messages,
                    shaper,
                    rolePlayWindows,
                    speech.voiceCommands,
                    [] { return std::make_unique<platform::MediaPlayerDevice>(); },
                    {},
                    [this](const QString& moviePath) { movieWindows.showMovieGame(moviePath); },
                    {},
                    movieRoleLinks()}),
      pageRolePlay(pageWindow),
      rolePlayWindows({core.paths,
                       core.messages,
                       core.settings,
                       sound.clips,
                       speech.voiceCommands,
                       [this] { return pageRolePlay.current(); },
                       speech::srListenerFactory([&speech] { return speech.srServices(); }),
                       {},
                       {}}),
      mediaViewers({core.paths,
                    core.messages,
                    sound.waveOutVolume,
                    sound.clips,
                    speech.voiceCommands,
                    [] { return std::make_unique<platform::MediaPlayerDevice>(); },
                    {},
                    {}}) {
}

// Needs sound_ already bound, as it takes the address of the clip player at once; the other links
// reach their members only when called.
movies::MovieRoleLinks MovieSetup::movieRoleLinks() {
    movies::MovieRoleLinks links;
    links.chooseRole = [this](const QString& definition) -> std::optional<movies::MovieRoleChoice> {
        contracts::RolePlayRequest request;
        request.rolePlayType = 2;
        request.definition = definition;
        request.selectedRole = 1;
        // Closes a start window left from before, so that the request below opens its own.
        rolePlayWindows.closeStartWindow();
        const contracts::RolePlayChoice choice = rolePlayWindows.startRolePlay(request);
        if (!choice.chosen)
            return std::nullopt;
        // "All" makes every line the learner's.
        const bool all = choice.entry.compare(QStringLiteral("All"), Qt::CaseInsensitive) == 0;
        // The comparison ignores case: "all" or "ALL" becomes kAllRoles, while any other entry is
        // passed on unchanged as the role.
        return movies::MovieRoleChoice{all ? QStringView(movies::kAllRoles).toString() : choice.entry,
                                       choice.rolePlayMode};
    };
    links.showSentenceWindow = [this](const contracts::SentenceRequest& request,
                                      const movies::MovieSentenceHooks& filmHooks) {
        // The hooks are captured by copy, so the services can be built whenever the window asks
        // for them. The window is local and lasts for this one request.
        speech::SentenceWindows window([this, filmHooks] {
            speech::SentenceWindowServices services = speech_.sentenceWindowServices();
            // The request is ignored: the model is the film's current line, which the film plays
            // itself.
            services.hooks.playModel = [filmHooks](const contracts::SentenceRequest&) {
                filmHooks.playLine();
            };
            services.hooks.addSelectedToDic = filmHooks.addSelectedToDic;
            return services;
        });
        return window.showSentenceWindow(request);
    };
    links.clips = &sound_.clips;
    return links;
}

}  // namespace app
