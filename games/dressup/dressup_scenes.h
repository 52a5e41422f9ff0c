// The dress-up scenes in the SceneRegistry: makeup (10), dress-up (11) and saddle (12), each
// with an interstitial, and the show (13) without. Leaving the makeup scene takes the face
// snapshot (QXGAMEHuaZhuangView::onSaveFaceYDQXGAME) when the view the switcher then finds is
// still a makeup view. The application object calls this at every launch.
#pragma once

void registerDressupScenes();
