// AddMoreView: the title's more-games carousel, three promoted apps on the button
// MoreGamesView ("addMoreView" on its sprite "moregames"): slot 0 from the new-apps list, slots
// 1 and 2 from the hot list (AppManager), each with its icon and a shortened name. A BaseView
// with the default scene-graph listener.
//
// onRun(): loads "apps/add_more_anim_node.csb" (at (0, 0), not scaled, design 1024 x 680) and
// hides itself until play_anim(). Its node "root" holds the slots in child order, "name_root" a
// text widget per slot, found by the slot's tag. Each slot's label starts empty, and a turning
// loading picture "app_loading" (scale 0.5) stands at the slot's centre. With the new and the
// hot list both received the filling starts at once; otherwise getHttp() polls every 0.1 s
// (action tag 1203) until they are.
//
// Filling, slot after slot (addIcon()): slot 0 takes a new app drawn at random (the engine's
// random source; an empty new list stops the filling), slots 1 and 2 hot apps drawn without
// repetition (getSuiJiShu; an exhausted list stops it). A slot is shown, tinted white and, once
// its icon is there, gets the icon at local z -1 (scaled to the slot's size over the icon's size
// + 1), loses its loading picture, takes the app's full name as its node name and the short
// name (shortName) in its label; the next slot follows at once. Without an icon it asks for it
// (AppManager::addPngHttp for slot 0, addPngHttp3 after) and tries again 0.1 s later. When the
// third slot is filled every slot swings for ever (slot i from i seconds on: to 10 degrees in
// 0.15 s, to -10 in 0.2 s, back to 0 in 0.15 s, then a wait of one second per slot). A slot that
// cannot be filled keeps its loading picture, and the swing never starts.
//
// play_anim(): shows the carousel and plays the layout's timeline once from its first frame.
//
// Touches: while touchEnabled (always, in this build) a touch that begins within 75 of a slot's
// position (a circle of diameter 150, in "root"'s space; hidden or transparent slots never hit)
// is claimed; when it ends, the first app named as the slot in the hot list, else in the new
// list, is opened (SDKManager::onApp with its link). No sound. Other touches go on to the
// button below.
#pragma once

#include <string>

#include "services/promotion_views.h"
#include "shell/core/base_view.h"

namespace eng {
class Text;
}

class AddMoreView : public BaseView {
public:
    static constexpr int kPollTag = 1203;
    static constexpr int kSlots = 3;
    static constexpr float kHitDiameter = 150.f;
    static constexpr size_t kNameLimit = 36;  // bytes

    AddMoreView() = default;

    // The label of an app name: a name of more than 36 bytes is cut to its first k + 33 bytes
    // when it holds k >= 1 characters "-", else to its first 36 bytes; a cut that would split a
    // UTF-8 character is made before that character instead.
    static std::string shortName(const std::string& appName);

    void onRun() override;
    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;
    void onTouchCancelled(eng::Touch*) override { setClickNode(nullptr); }

    void getHttp();
    // Takes up the next slot.
    void addIcon();
    // Fills the slot with the app at `index` of the new list (`fromXin`) or of the hot list, or
    // asks for its icon and tries again.
    void addIcon(eng::Node* slot, bool fromXin, int index);
    int getSuiJiShu() { return picker.getSuiJiShu(); }
    void play_anim();

    eng::Node* slots() const;
    eng::Node* labels() const;
    int getFilledCount() const { return filledCount; }
    int getPickIndex() const { return pickIndex; }

private:
    // The text widget of "name_root" with the slot's tag, or null.
    eng::Text* labelOf(const eng::Node* slot) const;
    void startFilling();
    void startSwing();

    bool touchEnabled = true;
    promotion::SlotPicker picker;  // the hot list's used and free positions
    int pickIndex = -1;
    int filledCount = 0;
};
