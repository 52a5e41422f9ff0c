// HeadManager: the guide hands on EffectLayer, found again by node name.
//
// In this build only the removals the scene switcher uses are here (the hands themselves come
// with the interaction toolkit):
//   removeClickHead(): removes EffectLayer's child "click_head" (nothing when there is none).
//   removeMoveHead():  removes EffectLayer's child "move_head" (nothing when there is none).
// The manager holds no state.
#pragma once

class HeadManager {
public:
    static HeadManager* getInstance();

    void removeClickHead();
    void removeMoveHead();

private:
    HeadManager() = default;
};
