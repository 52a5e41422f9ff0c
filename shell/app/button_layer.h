// ButtonLayer: the second layer of the scene, the top buttons that stay above every game scene,
// and the keeper of the game's two ad timers.
//
// Buttons (image items, one picture for every state, tap operation in brackets):
//   set-on "mainbtn_set_on.png" (onSetOn: fold out), set-off "mainbtn_set_off.png" (onSetOff:
//   fold in), home "mainbtn_home.png" (onHome), music-on "mainbtn_music_on.png" (onMusicOff),
//   music-off "mainbtn_music_off.png" (onMusicOn), Next "mainbtn_next.png" (onNext), last
//   "mainbtn_last.png" (onLast, always hidden), save "mainbtn_save.png" (onSave), common
//   "mainbtn_common.png" (onCommon), map "mainbtn_map.png" (onMap); a picture-less item that only
//   marks a place in the fold-out row (the trophy code reads its position); the more-games
//   button MoreGamesBtnView, a child of the layer itself.
//   The fold-out menu holds home, picture-less, music-on, music-off, save, common, map, set-on,
//   set-off (in this order; later items are drawn and hit above earlier ones); the next menu
//   holds Next and last.
//
// Building (first getInstance()), with W x H the window, s the fit factor
// ScreenManager::getScreenSmallScale(1024, 680) and margin 10:
//   - every image item gets scale s, then set-on, set-off, home, both music buttons, Next, last,
//     common, map and save are multiplied by f = 0.85 x (1 + |H / W - 0.6640625| x 0.5)
//     (0.85 on the design shape); the picture-less item keeps scale 1.
//   - Next and last sit at the top right corner, (W - (w / 2 + margin) x scale,
//     H - (h / 2 + margin) x scale), w x h their picture; the next menu is at (0, 0).
//   - the fold-out menu's home position ((w / 2 + margin) x scale + left inset,
//     H - (h / 2 + margin) x scale) from set-on's picture, the left inset being
//     SDKManager::getStatusBarHeight(); set-on and set-off sit at the menu's (0, 0), so the menu
//     position is the settings button's centre.
//   - set-off starts hidden (the menu starts folded); the more-games button is added at (0, 0);
//     then a silent fold-in; the music button that
//     matches SoundManager's flag is shown (with the squash effect); an empty child "cc_node"
//     carries the ad timers.
//
// Folding (P the menu's (0, 0), u = (set-on width + margin) x its scale, G the same with its
// height). Each move is: the node's actions stopped, a move to the target in 0.3 s together
// with a turn to +-60 degrees in 0.3 s, then a turn back to 0 in 0.1 s; fold-out moves ease
// back-out, fold-in moves back-in.
//   out: click sound; set-on turns and hides, set-off shows 0.3 s later; home to P + (u, 0),
//        picture-less to P + (2u, 0) (both +60), the music button of the flag shown and both to
//        P - (0, G), save P - (0, 2G), common P - (0, 3G), map P - (0, 4G) (its visibility kept);
//        more-games to home + (0, -5G) with the map button shown, else home + (0, -4G).
//   in:  click sound only with a sender; set-on shows 0.3 s later, set-off turns and hides;
//        picture-less to P + (u, 0); home, music, save and common to P and then hidden; map to
//        P - (0, G); more-games to home + (0, -2G) with the map button shown, else
//        home + (0, -G).
//
// Taps:
//   onHome / onMap: silent fold-in, click sound, changeScene(SCENE_HOME / SCENE_MAP, true).
//   onMusicOff / onMusicOn: with a sender, click sound and SoundManager::stopSound /
//     playSound; then the music buttons follow the sound flag and the tapped kind gets the squash
//     effect (EffectManager::playToFlatToInit, back to the buttons' resting scale, so quick
//     repeated taps do not shrink it). A null sender only refreshes the buttons.
//   onSave: opens a PrintScreenView on UiLayer (addHideBannerUI), click sound, squash effect;
//     also called with null (the show stage's photo mode).
//   onCommon: SDKManager::showCommon, click sound, squash effect.  onLast: click sound.
//   onNext: nothing while the Next button is tinted grey (a finale runs). Otherwise click
//     sound and, by ScreenManager's currentScene: shopping -> feeding; makeup and dress-up ->
//     the finale: ParManager::addTongGuanPar(1, true), the layout "qx_csb/qiaolin_view.csb"
//     (bottom centre, full width, played once) added to MainLayer's current view at z -1, the
//     Next button grey, and 2.5 s later (an action on this layer, so it outlives the scene)
//     changeScene(SCENE_ZHUANGBAN / SCENE_MAP, true); any other scene -> the map. The scene
//     switcher tints Next white again when it builds the next scene (setNextColor).
//   Outside the buttons: while the menu is out (set-off shown) the layer's own listener claims a
//     touch and its end folds the menu in silently; the menus, above the layer, take taps on
//     buttons first.
//
// changeScene(): last and Next hidden; the layer visible except on the logo and the title;
// Next and map visible except on the map; silent fold-in.
// setNextVisible(visible, sparkle): visible and sparkle: Next shown and
// ParManager::addChuXianParticle on it (also when it was shown already); visible only: shown;
// not visible: hidden.
// The drag signal (shell/core/drag_signal.h), listened to from init() on, runs
// onDropStartAction() when a drag starts and onDropEndAction() when it ends.
// onDropStartAction(): each after stopping its actions, in 0.3 s: the fold-out menu to
// home - (200 s, 0), the next menu to (200 s, 0), the more-games button to x = home x - 200 s
// (its y kept). onDropEndAction(): back to home, (0, 0) and x = home x, the same way.
//
// Ad timers on "cc_node" (never removed, so they survive scene changes):
//   getCanBeShowFull(): false while interstitials are held back; otherwise holds them back for
//     10 s and answers true. setCanBeShowFull(true) lets the next request through at once (the
//     ad-locked items use it).
//   setBannerClose(): 120 s later SDKManager::setBannerClose(false), so banners may show again.
//
// Life: as MainLayer's (shell/core/layer_singleton.h): created and built by the first getInstance(),
// kept until a game reset; a fresh boot builds a fresh layer for its window.
#pragma once

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/input/touch.h"
#include "engine/scene/scene.h"

namespace eng {
class Menu;
class PictureItem;
}  // namespace eng
class MoreGamesBtnView;

class ButtonLayer : public eng::Layer {
public:
    static ButtonLayer* getInstance();

    ButtonLayer() = default;
    ~ButtonLayer() override;

    // Builds every button (see above); answers true.
    virtual bool init();

    void changeScene();
    void setNextVisible(bool visible, bool sparkle);
    // The Next button's tint: white, or grey while a finale runs.
    void setNextColor(eng::Color3B color);
    eng::Color3B getNextColor() const;
    void onDropStartAction();
    void onDropEndAction();
    bool getCanBeShowFull();
    void setCanBeShowFull(bool allowed) { interstitialAllowed_ = allowed; }
    void setBannerClose();

    // ---- taps (the sender is the tapped item; see above for the null sender)
    void onSetOn(eng::Ref* sender);
    void onSetOff(eng::Ref* sender);
    void onHome(eng::Ref* sender);
    void onMusicOff(eng::Ref* sender);
    void onMusicOn(eng::Ref* sender);
    void onNext(eng::Ref* sender);
    void onLast(eng::Ref* sender);
    void onSave(eng::Ref* sender);
    void onCommon(eng::Ref* sender);
    void onMap(eng::Ref* sender);
    // Click sound and the squash effect on the picture-less item; no item calls it.
    void onAchievement(eng::Ref* sender);

    // ---- touch of the layer itself (see above)
    void onEnter() override;
    void onExit() override;
    virtual bool onTouchBegan(eng::Touch* touch);
    virtual void onTouchMoved(eng::Touch* touch) {}
    virtual void onTouchEnded(eng::Touch* touch);
    virtual void onTouchCancelled(eng::Touch* touch) {}

    // ---- the parts, for the code that places things by them
    eng::PictureItem* getSetOnButton() const { return setOn_; }
    eng::PictureItem* getSetOffButton() const { return setOff_; }
    eng::PictureItem* getHomeButton() const { return home_; }
    eng::PictureItem* getMusicOnButton() const { return musicOn_; }
    eng::PictureItem* getMusicOffButton() const { return musicOff_; }
    eng::PictureItem* getNextButton() const { return next_; }
    eng::PictureItem* getLastButton() const { return last_; }
    eng::PictureItem* getSaveButton() const { return save_; }
    eng::PictureItem* getCommonButton() const { return common_; }
    eng::PictureItem* getMapButton() const { return map_; }
    eng::PictureItem* getAchievementItem() const { return achievement_; }
    MoreGamesBtnView* getMoreGamesButton() const { return moreGames_; }
    eng::Menu* getMenu() const { return menu_; }
    eng::Menu* getNextMenu() const { return nextMenu_; }
    eng::Node* getTimerNode() const { return ccNode_; }
    // The fold-out menu's resting position.
    eng::Vec2 getMenuHome() const { return menuHome_; }
    float getMargin() const { return margin_; }
    // The image items' resting scale: the fit factor times the size factor f.
    float getButtonScale() const { return buttonScale_; }

private:
    // Steps u and G of the folding (see above).
    float stepX() const;
    float stepY() const;
    // Music buttons visible from the sound flag.
    void refreshMusicButtons();
    void finale(bool fromMakeup);

    eng::PictureItem* setOn_ = nullptr;
    eng::PictureItem* setOff_ = nullptr;
    eng::PictureItem* home_ = nullptr;
    eng::PictureItem* musicOn_ = nullptr;
    eng::PictureItem* musicOff_ = nullptr;
    eng::PictureItem* next_ = nullptr;
    eng::PictureItem* last_ = nullptr;
    eng::PictureItem* save_ = nullptr;
    eng::PictureItem* common_ = nullptr;
    eng::PictureItem* map_ = nullptr;
    eng::PictureItem* achievement_ = nullptr;
    MoreGamesBtnView* moreGames_ = nullptr;
    eng::Menu* menu_ = nullptr;
    eng::Menu* nextMenu_ = nullptr;
    eng::Node* ccNode_ = nullptr;
    float margin_ = 10.f;
    float buttonScale_ = 1.f;  // the image items' resting scale (s x f)
    eng::Vec2 menuHome_;
    bool interstitialAllowed_ = true;
    eng::RefPtr<eng::TouchListener> listener_;
    int dragConnection_ = 0;  // on the drag signal, from init() to destruction
};
