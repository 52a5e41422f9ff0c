// What the promotion views (the more-apps page AppView, the exit dialog TuiChuView and the
// guess-you-like pop-up CaiNiXiHuanView) share: the loading picture, the slots, the random pick
// of apps, the polling and the banner rule.
//
// Names while shown: "app_view", "tuichu_view", "cai_view". Each hides the banner when it
// enters; when it leaves, it asks for the banner again only if no other of them is still up.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "services/app_type.h"

namespace eng {
class Node;
class Sprite;
struct Vec2;
}  // namespace eng

namespace promotion {

// Action tags of the views' repeating polls.
constexpr int kPollAppView = 1200;
constexpr int kPollTuiChuView = 1201;
constexpr int kPollCaiView = 1202;
constexpr float kPollInterval = 0.1f;  // seconds

constexpr const char* kLoadingPicture = "yinsizhengcekuang/video_loading.png";

// The loading picture "app_loading": scale 0.5, turning 360 degrees every 8 s for ever.
eng::Sprite* createLoading();
// Where `node` stands (its position taken to world space) in the space of `target`.
eng::Vec2 placeIn(const eng::Node* target, const eng::Node* node);

// A slot takes its app: tinted white, its text child "name" set to the app's name, and the slot
// itself named after the app. Its visibility is the caller's.
void nameSlot(eng::Node* slot, const std::string& appName);
// The icon picture as a sprite added to the slot at local z -1 (behind the slot's own picture
// and children), centred in the slot's content size and scaled on each axis to the slot's size
// over the icon's size + `pad` (0: filling it).
eng::Sprite* addSlotIcon(eng::Node* slot, eng::Image* image, float pad = 0.f);
// The first record named `appName`, or null.
const APP_TYPE* findByName(const std::vector<APP_TYPE>& apps, const std::string& appName);

// The loading picture, shown at `opacity`, added to `parent` on the place of `slot` (none: at
// the parent's origin).
eng::Sprite* addLoadingOn(eng::Node* parent, const eng::Node* slot, int opacity);

// The exit dialog's and the guess-you-like pop-up's slot filling: slots are taken in child
// order, each with an app of the list drawn at random without repetition (the engine's random
// source).
class SlotPicker {
public:
    // The list has arrived: its positions 0 .. n - 1 become free, in ascending order.
    void start(size_t listSize);
    // Takes up the next slot, of `slots`: stops (-1) unless a slot is left and the list holds an
    // app for it; otherwise counts the slot, picks an app (pickIndex()) and answers the slot's
    // number, or -1 when no app was left to pick.
    int next(size_t slots, size_t listSize);
    // next() over the children of `slots` (none: nothing); a slot taken up goes to
    // fill(slot, pickIndex()).
    void takeNext(eng::Node* slots, size_t listSize, const std::function<void(eng::Node*, int)>& fill);
    // -1 when nothing is free; otherwise draws k = random % free count, moves free[k] (the others
    // keep their order) to the end of the used positions and answers it.
    int getSuiJiShu();

    int pickIndex() const { return pickIndex_; }
    int filledCount() const { return filledCount_; }
    const std::vector<int>& usedIndices() const { return usedIndices_; }

private:
    std::vector<int> usedIndices_;
    std::vector<int> freeIndices_;
    int pickIndex_ = -1;
    int filledCount_ = 0;
};

// Runs `step` on the view every kPollInterval seconds, for ever, as the action `tag`.
void startPolling(eng::Node* view, int tag, std::function<void()> step);
// Slide in: x := minus the window width, then a move to (0, 0) in 0.5 s, back-out.
void slideIn(eng::Node* view);

// True when `parent` holds a child named "app_view" or "tuichu_view", or "cai_view" when
// `countGuessPopup`, or (with `askUiLayer`) UiLayer holds a child named "cai_view".
bool promotionViewUp(const eng::Node* parent, bool countGuessPopup, bool askUiLayer);

}  // namespace promotion
