// MapView: the level map (scene 3). create() makes it with the usual view creation (taps
// allowed, the other fields zero; null when that fails); the scene switcher hands it to
// MainLayer.
//
// Layout nodes: "shu" (the level path: its children tagged 1 to 7 are the levels, named
// "step"; its child "ren" is the marker), "gk" (a second group whose children named "step" are
// tappable levels too; a "step" may have a shadow child "yz").
//
// onRun():
//   - background "qx_csb/ditu_bj.csb" (centre, cover, 1024 x 680) as the UI background node; the
//     map "qx_csb/ditu.csb" (centre, fit, timeline looping) as the UI node.
//   - 1 s later: taps allowed.
//   - the marker "ren": shown, anchor (0.5, -0.1), at (x, y + height x 0.5) of the "shu" child
//     tagged DataManager::getLastRoomQXGAME() (1 until a level was tapped in this run), jumping
//     in place forever (height 30, one jump a second).
//   - pop-in: every child of "shu" not named "node" goes to scale 0 and, after tag x 0.2 + 1 s,
//     plays SoundManager::playAddTool and grows back to its own scale in 0.5 s (back-out);
//     every "step" of "gk" puts its "yz" at local z -1, goes to scale 0 and, after
//     tag x 0.2 + 1 s, grows to 1 in 0.5 s (back-out).
//   - the touch lock: 0.2 s after the view entered, its touches go off (BaseView::clearEvent),
//     2.5 s later on again: the map takes taps from 2.7 s.
//
// Touch: with taps allowed, a touch is claimed when it begins on a "step" (the children of
// "gk" from the last to the first, then those of "shu" likewise; BaseView::getIsClickNode);
// that level becomes the click node. When the touch ends still on it: taps are no longer
// allowed (one level per visit), DataManager FirstMapQXGAME := 0, moveNode(),
// onSeleteScene(level), DataManager LastRoomQXGAME := its tag. A touch ending off the level
// opens nothing.
//
// moveNode(): the marker stops (its jumping ends), shows and stands on the top edge of the
// "shu" child with the tapped tag: (x, y + (1 - anchor y) x height).
// onSeleteScene(level): MapManager::setCurrentMap(tag), "click_btn.mp3", the squash effect on
// the level (and, for a level named "level", on the UI node's first "step" with its tag); then
// on the level: 0.5 s, "wancheng.mp3" and the particle "particle/guanka/particle_guanka.plist"
// on it, 1 s, and for a "step" or "level" the scene of kLevelScenes[tag] with the overlay (tags
// outside 1..7 lead nowhere).
//
// Not used by any screen: the per-frame update (an idle pulse of a random "gk" step every 2 s),
// enterMap() (another entry animation), InitMap(), node_jumpForever(), changeFlag().
//
// Missing layout nodes are logged ("map: no level N", "map: no node NAME") and the steps that
// need them are skipped.
#pragma once

#include "shell/app/screen_manager.h"
#include "shell/core/base_view.h"

class MapView : public BaseView {
public:
    // The scene each level tag opens; index = tag, 0 = none.
    static constexpr CURRENTSCENE kLevelScenes[8] = {SCENE_NONE,     SCENE_JIUZHI, SCENE_SPA,  SCENE_CAIGOU,
                                                    SCENE_TOUFA,    SCENE_HUAZHUANG, SCENE_MAAN, SCENE_ZHANSHI};
    // The scene of a level tag, SCENE_NONE outside 1..7.
    static CURRENTSCENE sceneOfLevel(int tag);

    static MapView* create();

    MapView() = default;

    void onRun() override;
    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;
    void update(float dt) override;

    void onSeleteScene(eng::Node* level);
    void moveNode();
    void enterMap();
    void InitMap();
    void node_jumpForever(eng::Node* node);
    void changeFlag() {}

    bool getTapsAllowed() const { return tapsAllowed_; }
    int getMarkerLevel() const { return markerLevel_; }
    int getTappedLevel() const { return tappedLevel_; }

private:
    eng::Node* group(const char* name) const;
    eng::Node* marker() const;
    // The child of "shu" with that tag (logged when missing).
    eng::Node* level(int tag) const;

    float idleTime_ = 0.f;
    int markerLevel_ = 0;
    int tappedLevel_ = 0;
    bool tapsAllowed_ = true;
};
