// The feeding (8, no ad) and hair (9, with the splash ad) scenes in the SceneRegistry. The
// application object calls this at every launch.
#pragma once

void registerCookingHairScenes();
