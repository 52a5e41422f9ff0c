// The application's own scenes in the SceneRegistry: logo (1), title (2), map (3) and trophy
// room (4), none with an ad. The application object registers them at every launch, with the
// game folders' scenes.
#pragma once

void registerAppScenes();
