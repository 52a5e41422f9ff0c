// LoadingView: the loading overlay that covers a scene change (ScreenManager::changeScene). A
// grid node, so that its content can dissolve tile by tile.
//
// On entering the scene it registers a one-by-one, swallowing listener with scene-graph
// priority whose began handler (onTouchBegan) always claims: every touch that reaches the
// overlay is taken until it is removed (only fixed-priority listeners and views drawn above it
// are asked first). Then it shows the sprite "loader/loading.png" (named "loading") at the
// window centre, cover-scaled for 1024 x 680, fading from 0 to 255 in 0.3 s.
//
// onClear(): the tiles fade-out towards the top right (8 x 8 tiles, 1.5 s) and, at the same
// time, a 1.5 s delay followed by the removal of the overlay from its parent.
#pragma once

#include "engine/fx/grid_node.h"
#include "engine/input/touch.h"

class LoadingView : public eng::GridNode {
public:
    LoadingView() = default;

    // Answers true (the usual creation step; the overlay has nothing to build before entering).
    virtual bool init() { return true; }
    void onEnter() override;

    virtual bool onTouchBegan(eng::Touch* touch) { return true; }
    virtual void onTouchMoved(eng::Touch* touch) {}
    virtual void onTouchEnded(eng::Touch* touch) {}
    virtual void onTouchCancelled(eng::Touch* touch) { onTouchEnded(touch); }

    void onClear();

private:
    eng::RefPtr<eng::TouchListener> listener_;  // registered with the dispatcher
};
