// The care games' scenes in the SceneRegistry: treatment (5), spa (6) and shopping (7), each
// with an interstitial. The application object calls this at every launch.
#pragma once

void registerCareScenes();
