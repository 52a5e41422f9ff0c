// The application's own scenes in the SceneRegistry: logo (1), title (2), map (3) and trophy
// room (4), none with an ad, and the trophy pop-up (Panel::TrophyOpen) in the PanelRegistry.
// The application object registers them at every launch, with the game folders' scenes.
#pragma once

void registerAppScenes();
