/*
 * Builds the top buttons, folds them out and in, turns taps into scene changes, sound switches and
 * pop-ups, and paces two ad timers. A fold is a set of separate moves, one per node, with targets
 * computed from set-on's size and menuHome_, so it can start from wherever the nodes are. The
 * music buttons follow SoundManager's flag and the scene logic follows ScreenManager's
 * currentScene, so both must be up to date before the methods here read them. Delayed work runs as
 * actions on nodes that outlive a scene.
 */
#include "shell/app/button_layer.h"

#include <cmath>
#include <new>
#include <vector>

#include "engine/action/actions.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/scene/engine.h"
#include "engine/ui/menu.h"
#include "engine/ui/picture_item.h"
#include "services/more_games_btn_view.h"
#include "shell/app/print_screen_view.h"
#include "shell/app/screen_manager.h"
#include "shell/core/drag_signal.h"
#include "shell/core/layer_singleton.h"
#include "shell/core/main_layer.h"
#include "shell/core/reader_manager.h"
#include "shell/core/sdk_manager.h"
#include "shell/core/sound_manager.h"
#include "shell/core/touch_binding.h"
#include "shell/core/ui_layer.h"
#include "toolkit/effect_manager.h"
#include "toolkit/par_manager.h"

namespace {

ButtonLayer* g_buttonLayer = nullptr;

constexpr const char* kClick = "click_btn.mp3";
constexpr float kFoldMove = 0.3f;
constexpr float kFoldTurnBack = 0.1f;
constexpr float kFoldAngle = 60.f;
constexpr float kSlide = 0.3f;
constexpr float kSlideDistance = 200.f;
constexpr float kFinaleDelay = 2.5f;
constexpr float kInterstitialSpacing = 10.f;
constexpr float kBannerPause = 120.f;

void click() { SoundManager::getInstance()->playEffect(kClick); }

// The squash-and-stretch of a tapped button, back to its resting scale.
void squash(eng::Node* node, float scale) {
    if (node) EffectManager::getInstance()->playToFlatToInit(node, scale, scale);
}

// One fold move: the node's actions stopped, a move to `to` in 0.3 s (eased back-out when
// folding out, back-in when folding in) with a turn to `angle`, a turn back to 0 in 0.1 s, then
// a hide when asked.
void foldMove(eng::Node* node, eng::Vec2 to, float angle, bool out, bool hideAfter) {
    if (!node) return;
    // A tap during a running fold would otherwise leave two moves pulling at the same node.
    // Stopping also drops the pending Hide of a fold-in, so a button sent out again within those
    // 0.4 s is not hidden at the end.
    node->stopAllActions();
    eng::Action* move = eng::MoveTo::create(kFoldMove, to);
    move = out ? static_cast<eng::Action*>(eng::EaseBackOut::create(move))
               : static_cast<eng::Action*>(eng::EaseBackIn::create(move));
    std::vector<eng::Action*> parts{eng::Spawn::create(move, eng::RotateTo::create(kFoldMove, angle)),
                                    eng::RotateTo::create(kFoldTurnBack, 0.f)};
    // Hide comes after both turns, 0.3 + 0.1 = 0.4 s in, so the button stays visible until it has
    // reached its place.
    if (hideAfter) parts.push_back(eng::Hide::create());
    node->runAction(eng::Sequence::create(parts));
}

// The settings button's own turn: to 60 degrees and back in 0.3 s, then hidden.
void turnAndHide(eng::Node* node) {
    node->stopAllActions();
    node->runAction(eng::Sequence::create(eng::RotateTo::create(0.15f, kFoldAngle), eng::RotateTo::create(0.15f, 0.f),
                                          eng::Hide::create()));
}

// The 0.3 s equals the two 0.15 s turns of turnAndHide, so one settings button appears as the
// other vanishes. Both helpers stop the node's actions first, which cancels a show or hide left
// over from a quick opposite tap.
void showLater(eng::Node* node) {
    node->stopAllActions();
    node->runAction(eng::Sequence::create(eng::Delay::create(0.3f), eng::Show::create()));
}

void slide(eng::Node* node, eng::Vec2 to) {
    if (!node) return;
    node->stopAllActions();
    node->runAction(eng::MoveTo::create(kSlide, to));
}

}  // namespace

ButtonLayer* ButtonLayer::getInstance() {
    return layerSingleton(g_buttonLayer, [](ButtonLayer* layer) { return layer->init(); });
}

bool ButtonLayer::init() {
    const eng::Size win = eng::Engine::instance().windowSize();
    const float W = win.width, H = win.height;
    const float s = ScreenManager::getScreenSmallScale(1024, 680);

    auto item = [this, s](const char* picture, void (ButtonLayer::*tap)(eng::Ref*)) {
        eng::PictureItem* it =
            eng::PictureItem::create(picture, picture, picture, [this, tap](eng::Ref* sender) { (this->*tap)(sender); });
        it->setScale(s);
        return it;
    };
    setOn_ = item("mainbtn_set_on.png", &ButtonLayer::onSetOn);
    setOff_ = item("mainbtn_set_off.png", &ButtonLayer::onSetOff);
    home_ = item("mainbtn_home.png", &ButtonLayer::onHome);
    // The picture shows the present state and the tap does the opposite: music-on is seen while
    // sound is on, so it is bound to onMusicOff.
    musicOn_ = item("mainbtn_music_on.png", &ButtonLayer::onMusicOff);
    musicOff_ = item("mainbtn_music_off.png", &ButtonLayer::onMusicOn);
    next_ = item("mainbtn_next.png", &ButtonLayer::onNext);
    last_ = item("mainbtn_last.png", &ButtonLayer::onLast);
    save_ = item("mainbtn_save.png", &ButtonLayer::onSave);
    common_ = item("mainbtn_common.png", &ButtonLayer::onCommon);
    map_ = item("mainbtn_map.png", &ButtonLayer::onMap);
    achievement_ = eng::PictureItem::create();
    setOn_->setPosition(0.f, 0.f);
    setOff_->setPosition(0.f, 0.f);
    setOff_->setVisible(false);  // the menu starts folded: no touch is claimed before the first fold-in ends
    last_->setVisible(false);

    menu_ = eng::Menu::create({home_, achievement_, musicOn_, musicOff_, save_, common_, map_, setOn_, setOff_});
    addChild(menu_);
    menu_->setPosition(0.f, 0.f);

    const float r = H / W;
    // The factor grows as the window leaves the 1024 x 680 shape in either direction. At 1920 x
    // 1080, H / W is 0.5625, the difference 0.1015625, and f = 0.85 x 1.0508, about 0.893.
    const float f = 0.85f * (1.f + std::fabs(r - 0.6640625f) * 0.5f);
    for (eng::PictureItem* it : {setOn_, setOff_, home_, musicOn_, musicOff_, next_, last_, common_, map_, save_})
        it->setScale(it->getScaleX() * f, it->getScaleY() * f);
    buttonScale_ = s * f;

    for (eng::PictureItem* it : {next_, last_}) {
        const eng::Size size = it->getContentSize();
        it->setPosition(W - (size.width / 2 + margin_) * it->getScaleX(),
                        H - (size.height / 2 + margin_) * it->getScaleY());
    }
    nextMenu_ = eng::Menu::create({next_, last_});
    addChild(nextMenu_);
    nextMenu_->setPosition(0.f, 0.f);

    const eng::Size setOnSize = setOn_->getContentSize();
    menu_->setPosition((setOnSize.width / 2 + margin_) * setOn_->getScaleX(),
                       H - (setOnSize.height / 2 + margin_) * setOn_->getScaleY());
    menu_->setPositionX(menu_->getPositionX() + static_cast<float>(SDKManager::getInstance()->getStatusBarHeight()));
    // Taken after the inset is added, since the drag slides and the more-games targets count from
    // this point. Measuring from a fixed point keeps repeated slides from adding up.
    menuHome_ = menu_->getPosition();

    moreGames_ = BaseView::createView<MoreGamesBtnView>();
    if (moreGames_) addChild(moreGames_);

    // Needs the items, their scales, menuHome_ and the more-games button in place, because the
    // fold computes its targets from them. The null sender keeps it silent.
    onSetOff(nullptr);

    refreshMusicButtons();
    squash(SoundManager::getInstance()->getSoundFlag() ? musicOn_ : musicOff_, buttonScale_);

    ccNode_ = eng::Node::create();
    ccNode_->setName("cc_node");
    addChild(ccNode_);

    if (!dragConnection_)
        dragConnection_ = DragSignal::get().connect([this] { onDropStartAction(); }, [this] { onDropEndAction(); });
    return true;
}

// The callbacks hold a bare this, so they must be gone before the layer is.
ButtonLayer::~ButtonLayer() { DragSignal::get().disconnect(dragConnection_); }

// One spacing, taken from set-on, serves the whole row, so buttons of different widths still sit
// at even steps. With a width of 100 and a scale of 0.85 the step is 110 x 0.85 = 93.5.
float ButtonLayer::stepX() const { return (setOn_->getContentSize().width + margin_) * setOn_->getScaleX(); }

float ButtonLayer::stepY() const { return (setOn_->getContentSize().height + margin_) * setOn_->getScaleY(); }

void ButtonLayer::refreshMusicButtons() {
    const bool on = SoundManager::getInstance()->getSoundFlag();
    musicOn_->setVisible(on);
    musicOff_->setVisible(!musicOn_->isVisible());
}

// ---- folding

void ButtonLayer::onSetOn(eng::Ref*) {
    click();
    turnAndHide(setOn_);
    showLater(setOff_);
    const eng::Vec2 P(0.f, 0.f);
    const float u = stepX(), G = stepY();
    home_->setVisible(true);
    foldMove(home_, P + eng::Vec2(u, 0.f), kFoldAngle, true, false);
    achievement_->setVisible(true);
    foldMove(achievement_, P + eng::Vec2(2 * u, 0.f), kFoldAngle, true, false);
    // Only the button that matches the flag becomes visible, yet both are moved, so a later tap
    // swaps them at the same spot.
    refreshMusicButtons();
    foldMove(musicOn_, P - eng::Vec2(0.f, G), -kFoldAngle, true, false);
    foldMove(musicOff_, P - eng::Vec2(0.f, G), -kFoldAngle, true, false);
    save_->setVisible(true);
    foldMove(save_, P - eng::Vec2(0.f, 2 * G), -kFoldAngle, true, false);
    common_->setVisible(true);
    foldMove(common_, P - eng::Vec2(0.f, 3 * G), -kFoldAngle, true, false);
    foldMove(map_, P - eng::Vec2(0.f, 4 * G), -kFoldAngle, true, false);
    // A hidden map button leaves no gap: more-games moves up one step. It is a child of the layer
    // and not of the menu, so its target counts from menuHome_ instead of P.
    const float below = map_->isVisible() ? 5 * G : 4 * G;
    foldMove(moreGames_, {menuHome_.x, menuHome_.y - below}, -kFoldAngle, true, false);
}

void ButtonLayer::onSetOff(eng::Ref* sender) {
    if (sender) click();
    showLater(setOn_);
    turnAndHide(setOff_);
    const eng::Vec2 P(0.f, 0.f);
    const float u = stepX(), G = stepY();
    foldMove(achievement_, P + eng::Vec2(u, 0.f), kFoldAngle, false, false);
    foldMove(home_, P, kFoldAngle, false, true);
    // Both music buttons end hidden; the next fold-out brings back the one that matches the flag
    // through refreshMusicButtons().
    for (eng::PictureItem* it : {musicOn_, musicOff_, save_, common_}) foldMove(it, P, -kFoldAngle, false, true);
    // Map is not hidden but parks one step under the settings button, which is why more-games
    // drops to the second step when map shows.
    foldMove(map_, P - eng::Vec2(0.f, G), -kFoldAngle, false, false);
    const float below = map_->isVisible() ? 2 * G : G;
    foldMove(moreGames_, {menuHome_.x, menuHome_.y - below}, -kFoldAngle, false, false);
}

// ---- buttons

void ButtonLayer::onHome(eng::Ref*) {
    onSetOff(nullptr);
    click();
    ScreenManager::getInstance()->changeScene(SCENE_HOME, true);
}

void ButtonLayer::onMap(eng::Ref*) {
    onSetOff(nullptr);
    click();
    ScreenManager::getInstance()->changeScene(SCENE_MAP, true);
}

void ButtonLayer::onMusicOff(eng::Ref* sender) {
    if (sender) {
        click();
        SoundManager::getInstance()->stopSound();
    }
    // Must follow stopSound(), because the visibility is read from the sound flag and not from
    // which button was tapped.
    refreshMusicButtons();
    squash(musicOff_, buttonScale_);
}

void ButtonLayer::onMusicOn(eng::Ref* sender) {
    if (sender) {
        click();
        SoundManager::getInstance()->playSound();
    }
    refreshMusicButtons();
    squash(musicOn_, buttonScale_);
}

void ButtonLayer::onSave(eng::Ref*) {
    if (PrintScreenView* popup = BaseView::createView<PrintScreenView>()) UiLayer::getInstance()->addHideBannerUI(popup);
    click();
    squash(save_, buttonScale_);
}

void ButtonLayer::onCommon(eng::Ref*) {
    SDKManager::getInstance()->showCommon();
    click();
    squash(common_, buttonScale_);
}

void ButtonLayer::onLast(eng::Ref*) { click(); }

void ButtonLayer::onAchievement(eng::Ref*) {
    click();
    squash(achievement_, 1.f);
}

void ButtonLayer::onNext(eng::Ref*) {
    // The grey tint doubles as the lock of a running finale. Without this test a second tap within
    // the 2.5 s would play it again and queue a second scene change.
    if (getNextColor() == eng::Color3B::gray()) return;
    click();
    ScreenManager* screens = ScreenManager::getInstance();
    switch (screens->currentScene) {
        case SCENE_CAIGOU: screens->changeScene(SCENE_WEISHI, true); break;
        case SCENE_HUAZHUANG: finale(true); break;
        case SCENE_ZHUANGBAN: finale(false); break;
        default: screens->changeScene(SCENE_MAP, true); break;
    }
}

void ButtonLayer::finale(bool fromMakeup) {
    ParManager::getInstance()->addTongGuanPar(1.f, true);
    eng::Node* layout = ReaderManager::getActionNodeFromStudio("qx_csb/qiaolin_view.csb", ALIGN_BOTTOM_CENTER,
                                                               SCALE_FULL_WIDTH, false, 1024, 680);
    if (eng::Node* view = MainLayer::getInstance()->getUINode()) view->addChild(layout, -1);
    setNextColor(eng::Color3B::gray());
    const CURRENTSCENE target = fromMakeup ? SCENE_ZHUANGBAN : SCENE_MAP;
    // The target is captured by value, as the locals are gone when the call runs 2.5 s later.
    runAction(eng::Sequence::create(eng::Delay::create(kFinaleDelay), eng::Call::create([target] {
                                        ScreenManager::getInstance()->changeScene(target, true);
                                    })));
}

void ButtonLayer::setNextColor(eng::Color3B color) { next_->setColor(color); }

eng::Color3B ButtonLayer::getNextColor() const { return next_->getColor(); }

// ---- per scene

void ButtonLayer::changeScene() {
    last_->setVisible(false);
    next_->setVisible(false);
    // The scene switcher must have set currentScene to the new scene before this method is called.
    const CURRENTSCENE scene = ScreenManager::getInstance()->currentScene;
    setVisible(scene != SCENE_LOGO && scene != SCENE_HOME);
    next_->setVisible(scene != SCENE_MAP);
    map_->setVisible(scene != SCENE_MAP);
    // Comes last because the fold places more-games by map's visibility, set just above.
    onSetOff(nullptr);
}

void ButtonLayer::setNextVisible(bool visible, bool sparkle) {
    if (!visible) {
        next_->setVisible(false);
        return;
    }
    next_->setVisible(true);
    if (sparkle) ParManager::getInstance()->addChuXianParticle(next_);
}

// ---- drag slide

void ButtonLayer::onDropStartAction() {
    const float s = ScreenManager::getScreenSmallScale(1024, 680);
    slide(menu_, {menuHome_.x - kSlideDistance * s, menuHome_.y});
    slide(nextMenu_, {kSlideDistance * s, 0.f});
    // The y depends on the fold state and on map's visibility, so only x is moved.
    if (moreGames_) slide(moreGames_, {menuHome_.x - kSlideDistance * s, moreGames_->getPositionY()});
}

void ButtonLayer::onDropEndAction() {
    slide(menu_, menuHome_);
    slide(nextMenu_, {0.f, 0.f});
    if (moreGames_) slide(moreGames_, {menuHome_.x, moreGames_->getPositionY()});
}

// ---- ad timers

bool ButtonLayer::getCanBeShowFull() {
    // The question also uses up the permission, so ask only when an ad is about to show. After a
    // true answer at 0 s, a call at 4 s gets false and one at 11 s gets true, unless
    // setCanBeShowFull() stepped in.
    if (!interstitialAllowed_) return false;
    interstitialAllowed_ = false;
    ccNode_->runAction(eng::Sequence::create(eng::Delay::create(kInterstitialSpacing),
                                             eng::Call::create([this] { interstitialAllowed_ = true; })));
    return true;
}

void ButtonLayer::setBannerClose() {
    ccNode_->runAction(eng::Sequence::create(eng::Delay::create(kBannerPause), eng::Call::create([] {
                                                 SDKManager::getInstance()->setBannerClose(false);
                                             })));
}

// ---- touch

void ButtonLayer::onEnter() {
    rebindSceneTouches(listener_, this);
    eng::Layer::onEnter();
}

void ButtonLayer::onExit() { eng::Layer::onExit(); }

// The visibility of set-off lags the fold by 0.3 s: a touch right after the fold-out tap is not
// claimed yet, while one early in the fold-in still is and restarts the fold-in when it ends.
bool ButtonLayer::onTouchBegan(eng::Touch*) { return setOff_->isVisible(); }

void ButtonLayer::onTouchEnded(eng::Touch*) { onSetOff(nullptr); }
