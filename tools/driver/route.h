// The play-through's route, leg by leg, on one driver: what tools/playthrough.cpp plays and what
// the determinism test replays. Each leg starts where the one before it ended and throws
// drive::Broken when a step does not come within its time.
//
//   playFirstStartToTitle  a first start (no stored consent): the consent view, agree, the
//                    logo, the scripted splash report, the title with its start button ready
//   playFirstStart   playFirstStartToTitle, the language bubble's picker opened and closed,
//                    the start button, the level map
//   playTitleLanguages  playFirstStartToTitle, then every language picked in turn
//                    (LanguageDriver::playEveryLanguage)
//   playPromotion    on the title, with the game pointed at a promotion server
//                    (PromotionDriver::startPromotion): the Back key's exit dialog with three
//                    promoted apps, its more-apps page, both closed (PromotionDriver::playExitDialog);
//                    the title's more-games carousel with its three apps (showMoreGames); the
//                    title's policy button's panel with the server's text, scrolled and closed
//                    (PolicyDriver::playPolicyPanel)
//   playTreatment    on the map: level 1, the treatment from its first dialogue through every
//                    pop-up to its finale (TreatmentDriver::playToFinale)
//   nextToMap        the Next button (shown if a game holds it back), back to the map, which
//                    takes taps again
//   playSpa          on the map: level 2, the spa through both pop-ups to its finale
//   playTopButtons   the settings button folds the top buttons' column out; the save button
//                    opens the screenshot pop-up, whose photo button saves a picture (the Java
//                    side's picture path, in the data folder) and hands it to the Java side,
//                    and whose close button closes it; the column folds in
//   playShopping     on the map: level 3, the ten wishes, Next to the feeding game
//   playFeeding      on the feeding scene (from the shopping game's Next): the cake baked,
//                    cut fruit, decorated and fed, to the finale (FeedingDriver::playToFinale)
//   playHair         on the map: level 4, the hair game from its first dialogue through the style
//                    pop-up (style 1) to its finale (HairDriver::playToFinale)
//   playMakeup       on the map: level 5, the makeup game from its first dialogue through the
//                    five brushes and the pupils to its finale, Next to the dress-up scene
//                    (MakeupDriver::playToFinale, nextToDressup)
//   playDressUp      on the dress-up scene (from the makeup game's Next; from the map it goes
//                    through level 5 and that Next first): the seven categories, one item each,
//                    the tool bar's btn_ok, the finale, Next back to the map
//   playSaddle       on the map: level 6, the saddle-making game from its first dialogue
//                    through the cut-out pop-up, the four categories and the spray gun to the
//                    saddle on the horse and the finale (SaddleDriver::playToFinale)
//   playShow         on the map: level 7, the show stage with the whole look: the guess-you-like
//                    pop-up closed, dialogue 1, a background and a screen effect from the strip,
//                    photo mode zoomed, a photo taken through the screenshot pop-up and saved,
//                    photo mode cancelled (ShowDriver::playToPhoto); the route ends there
//   playRoute        right after the boot, on the real HTTP client (GameSetup::realHttp): a
//                    PromoServer on 127.0.0.1 started for the promotion leg; playFirstStart with
//                    playPromotion before the start button, then playRouteFromMap
//   playRouteFromMap  on the map (taking taps): the stretches of routeFromMap() from the one
//                    given on, in the game's order: treatment (playTreatment, nextToMap), spa
//                    (playSpa, playTopButtons, nextToMap), shopping and feeding (playShopping,
//                    playFeeding, nextToMap), hair (playHair, nextToMap), makeup and dress-up
//                    (playMakeup, playDressUp), saddle (playSaddle, nextToMap), show
//                    (playShow, the route's end). Each stretch starts on the
//                    map taking taps; the seeded monkey (tools/monkey) plays a part of the route
//                    from a random stretch on to reach deep into every game, so a new game's leg
//                    goes into a stretch (a new one, or the end of the one it follows).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "tools/driver/driver.h"

namespace drive {

void playFirstStartToTitle(Driver& d);
void playFirstStart(Driver& d);
void playTitleLanguages(Driver& d);
void playPromotion(Driver& d);
void playTreatment(Driver& d);
void nextToMap(Driver& d, const std::string& shotName);
void playSpa(Driver& d);
void playTopButtons(Driver& d);
void playShopping(Driver& d);
void playFeeding(Driver& d);
void playHair(Driver& d);
void playMakeup(Driver& d);
void playDressUp(Driver& d);
void playSaddle(Driver& d);
void playShow(Driver& d);
void playRoute(Driver& d);
// A part of the route after the map that starts on the map (taking taps).
struct RouteStretch {
    const char* name;
    void (*play)(Driver& d);
};
const std::vector<RouteStretch>& routeFromMap();
void playRouteFromMap(Driver& d, size_t from = 0);

}  // namespace drive
