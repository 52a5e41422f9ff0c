// MapView: the level map (scene 3). create() makes it with the usual view creation (null when
// that fails); the scene switcher hands it to MainLayer.
//
// In this build the map is not in yet: the view is empty.
#pragma once

#include "shell/base_view.h"

class MapView : public BaseView {
public:
    static MapView* create();

    MapView() = default;
    void onRun() override {}
};
