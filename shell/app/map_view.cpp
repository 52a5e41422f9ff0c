/*
 * Shows the level map, keeps a marker on the last chosen level and turns a tap on a level into a
 * scene change. Levels are identified by node tags, which also set the rhythm of the entrance and
 * select the target scene. A tap passes from onTouchBegan through the click node to onTouchEnded,
 * which locks further taps, moves the marker and starts the delayed change. InitMap() and
 * enterMap() form a second way in: the first hides the nodes, the second pops them in.
 */
#include "shell/app/map_view.h"

#include <vector>

#include "engine/action/actions.h"
#include "engine/base/log.h"
#include "engine/platform/random.h"
#include "engine/render/sprite.h"
#include "shell/core/data_manager.h"
#include "shell/core/map_manager.h"
#include "shell/core/reader_manager.h"
#include "shell/core/sound_manager.h"
#include "toolkit/effect_manager.h"
#include "toolkit/par_manager.h"

namespace {

// Height of the marker's hop in layout units; the jump has no displacement, so each hop ends where
// it began.
constexpr float kJumpHeight = 30.f;

eng::Action* jumpForever() {
    return eng::RepeatForever::create(eng::JumpBy::create(1.f, eng::Vec2(0.f, 0.f), kJumpHeight, 1));
}

bool isLevelName(const std::string& name) { return name == "step" || name == "level"; }

}  // namespace

// The range test guards the table access: tag 7 reads entry 7, while 0 or 8 gives SCENE_NONE,
// which the caller takes as "do not change scene".
CURRENTSCENE MapView::sceneOfLevel(int tag) { return tag >= 1 && tag <= 7 ? kLevelScenes[tag] : SCENE_NONE; }

MapView* MapView::create() { return BaseView::createView<MapView>(); }

// Logs each failed lookup. The touch and per-frame code search the UI node directly instead, so a
// missing group does not fill the log there.
eng::Node* MapView::group(const char* name) const {
    eng::Node* ui = getUINode();
    eng::Node* g = ui ? ui->getChildByName(name) : nullptr;
    if (!g) eng::logWrite(eng::LogLevel::Warn, "main", "map: no node %s", name);
    return g;
}

eng::Node* MapView::marker() const {
    eng::Node* shu = group("shu");
    eng::Node* ren = shu ? shu->getChildByName("ren") : nullptr;
    // Warns only when "shu" exists, because group() has already reported a missing one.
    if (shu && !ren) eng::logWrite(eng::LogLevel::Warn, "main", "map: no node ren");
    return ren;
}

eng::Node* MapView::level(int tag) const {
    eng::Node* shu = group("shu");
    eng::Node* node = shu ? shu->getChildByTag(tag) : nullptr;
    if (shu && !node) eng::logWrite(eng::LogLevel::Warn, "main", "map: no level %d", tag);
    return node;
}

void MapView::onRun() {
    eng::Node* bg = ReaderManager::getNodeFromStudio("qx_csb/ditu_bj.csb", ALIGN_CENTER, SCALE_COVER, 1024, 680);
    setUIBgNode(bg);
    addChild(bg);
    eng::Node* ui =
        ReaderManager::getActionNodeFromStudio("qx_csb/ditu.csb", ALIGN_CENTER, SCALE_FIT, true, 1024, 680);
    setUINode(ui);
    addChild(ui);

    runAction(eng::Sequence::create(eng::Delay::create(1.f), eng::Call::create([this] { tapsAllowed_ = true; })));

    // This is the tag that onTouchEnded stored at the last tap, so the marker returns to the level
    // chosen then.
    markerLevel_ = DataManager::getInstance()->getLastRoomQXGAME();
    if (eng::Node* ren = marker()) {
        ren->setVisible(true);
        // An anchor below 0 lies under the picture, so the marker floats a tenth of its height
        // above the point it is set to.
        ren->setAnchorPoint({0.5f, -0.1f});
        if (eng::Node* at = level(markerLevel_))
            ren->setPosition(at->getPositionX(), at->getPositionY() + at->getContentSize().height * 0.5f);
        ren->runAction(jumpForever());
    }

    if (eng::Node* shu = group("shu")) {
        for (eng::Node* child : shu->getChildren()) {
            if (child->getName() == "node") continue;
            // The layout scale is saved before it is zeroed, because the pop-in has to end on it;
            // the marker is a child of this group too and pops in the same way.
            const float sx = child->getScaleX(), sy = child->getScaleY();
            child->setScale(0.f);
            child->runAction(eng::Sequence::create(
                eng::Delay::create(child->getTag() * 0.2f + 1.f),
                eng::Call::create([] { SoundManager::getInstance()->playAddTool(); }),
                eng::EaseBackOut::create(eng::ScaleTo::create(0.5f, sx, sy))));
        }
    }
    if (eng::Node* gk = group("gk")) {
        for (eng::Node* child : gk->getChildren()) {
            if (child->getName() != "step") continue;
            if (eng::Node* shadow = child->getChildByName("yz")) shadow->setLocalZOrder(-1);
            child->setScale(0.f);
            child->runAction(eng::Sequence::create(eng::Delay::create(child->getTag() * 0.2f + 1.f),
                                                   eng::EaseBackOut::create(eng::ScaleTo::create(0.5f, 1.f))));
        }
    }

    // Touches are off from 0.2 s to 2.7 s, while the levels pop in. The tap flag already opens at
    // 1 s, so this later switch decides when taps count.
    runAction(eng::Sequence::create(eng::Delay::create(0.2f), eng::Call::create([this] { clearEvent(true); }),
                                    eng::Delay::create(2.5f), eng::Call::create([this] { clearEvent(false); })));
}

bool MapView::onTouchBegan(eng::Touch* touch) {
    if (!tapsAllowed_) return false;
    eng::Node* ui = getUINode();
    if (!ui) return false;
    const eng::Vec2 at = touch->getLocation();
    for (const char* name : {"gk", "shu"}) {
        eng::Node* g = ui->getChildByName(name);
        if (!g) continue;
        const std::vector<eng::Node*> children = g->getChildren();
        // Walks backwards so that, where levels overlap, the later child wins.
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            if ((*it)->getName() == "step" && getIsClickNode(*it, at)) {
                setClickNode(*it);
                return true;
            }
        }
    }
    return false;
}

void MapView::onTouchEnded(eng::Touch* touch) {
    eng::Node* click = getClickNode();
    if (!click || !getIsClickNode(click, touch->getLocation())) return;
    // Locks the map at once: the scene change follows only 1.5 s later, and another tap in between
    // would start a second one.
    tapsAllowed_ = false;
    DataManager::getInstance()->setFirstMapQXGAME(0);
    // Must be set before moveNode(), which takes its target level from this field.
    tappedLevel_ = click->getTag();
    moveNode();
    onSeleteScene(click);
    DataManager::getInstance()->setLastRoomQXGAME(click->getTag());
}

void MapView::moveNode() {
    eng::Node* ren = marker();
    if (!ren) return;
    // The endless hop also writes the position, so it is stopped before the marker is placed.
    ren->stopAllActions();
    ren->setVisible(true);
    eng::Node* at = level(tappedLevel_);
    if (!at) return;
    // Finds the level's top edge for whatever anchor it has: y 200 and height 80 give 240 with
    // anchor 0.5, but 280 with anchor 0.
    ren->setPosition(at->getPositionX(),
                     at->getPositionY() + (1.f - at->getAnchorPoint().y) * at->getContentSize().height);
}

void MapView::onSeleteScene(eng::Node* node) {
    if (!node) return;
    MapManager::getInstance()->setCurrentMap(node->getTag());
    SoundManager::getInstance()->playEffect("click_btn.mp3");
    EffectManager* effects = EffectManager::getInstance();
    effects->playToFlatToInit(node, 1.f, 1.f);
    // A "level" node has a twin named "step" with the same tag directly under the UI node, and the
    // two are squashed together.
    if (node->getName() == "level") {
        if (eng::Node* ui = getUINode()) {
            for (eng::Node* child : ui->getChildren()) {
                if (child->getName() == "step" && child->getTag() == node->getTag()) {
                    effects->playToFlatToInit(child, 1.f, 1.f);
                    break;
                }
            }
        }
    }
    // The counted reference is copied into both delayed calls, so the node they use stays alive
    // until they have run.
    eng::RefPtr<eng::Node> held(node);
    node->runAction(eng::Sequence::create(
        eng::Delay::create(0.5f), eng::Call::create([held] {
            SoundManager::getInstance()->playEffect("wancheng.mp3");
            ParManager::getInstance()->addParticle("particle/guanka/particle_guanka.plist", held.get());
        }),
        eng::Delay::create(1.f), eng::Call::create([held] {
            if (!isLevelName(held->getName())) return;
            const CURRENTSCENE scene = sceneOfLevel(held->getTag());
            if (scene != SCENE_NONE) ScreenManager::getInstance()->changeScene(scene, true);
        })));
}

// Adds up frame times and nudges one random level about every 2 s. The timer restarts even when no
// child matches the drawn tag.
void MapView::update(float dt) {
    idleTime_ += dt;
    if (idleTime_ < 2.f) return;
    // The remainder plus 1 maps the draw onto tags 1 to 7: a draw of 9 gives 9 % 7 + 1 = 3.
    const int t = eng::Random::get().next() % 7 + 1;
    eng::Node* ui = getUINode();
    eng::Node* gk = ui ? ui->getChildByName("gk") : nullptr;
    if (gk) {
        for (eng::Node* child : gk->getChildren()) {
            if (child->getTag() != t || child->getName() != "step") continue;
            // The two factors cancel out, so repeated nudges do not make the level grow.
            child->runAction(eng::Sequence::create(eng::EaseInOut::create(eng::ScaleBy::create(0.3f, 1.1f), 2.f),
                                                   eng::EaseInOut::create(eng::ScaleBy::create(0.3f, 1.f / 1.1f), 2.f)));
            break;
        }
    }
    idleTime_ = 0.f;
}

void MapView::node_jumpForever(eng::Node* node) {
    if (node) node->runAction(jumpForever());
}

void MapView::enterMap() {
    DataManager* data = DataManager::getInstance();
    if (eng::Node* ren = marker()) {
        ren->setAnchorPoint({0.5f, -0.3f});
        if (eng::Node* at = level(data->getLastRoomQXGAME()))
            ren->setPosition(at->getPositionX(), at->getPositionY() + at->getContentSize().height * 0.5f);
        node_jumpForever(ren);
    }
    auto popIn = [](eng::Node* g, bool withSound) {
        if (!g) return;
        for (eng::Node* child : g->getChildren()) {
            child->setScale(0.f);
            child->setVisible(true);
            // Tag 1 starts at once and tag 4 after 0.6 s. Unlike in onRun(), each child ends at
            // scale 1 whatever the layout gave it.
            std::vector<eng::Action*> steps{eng::Delay::create((child->getTag() - 1) * 0.2f)};
            if (withSound)
                steps.push_back(eng::Call::create([] { SoundManager::getInstance()->playEffect("chuxian.mp3"); }));
            steps.push_back(eng::EaseBackOut::create(eng::ScaleTo::create(0.5f, 1.f)));
            child->runAction(eng::Sequence::create(steps));
        }
    };
    popIn(group(data->getSelectRenQXGAME() == 1 ? "gou" : "mao"), true);
    // Silent, because the group before it already plays a sound per child on the same schedule.
    popIn(group("shu"), false);
    runAction(eng::Sequence::create(eng::Delay::create(1.6f), eng::Call::create([this] { tapsAllowed_ = true; })));
}

void MapView::InitMap() {
    for (const char* name : {"gk", "shu"})
        if (eng::Node* g = group(name))
            for (eng::Node* child : g->getChildren()) child->setVisible(false);
    eng::Node* ren = marker();
    if (!ren) return;
    const int who = DataManager::getInstance()->getSelectRenQXGAME();
    // Selection 0 makes the marker transparent; it still receives the second picture below, as
    // does any value other than 1.
    if (who == 0) ren->setOpacity(0);
    if (auto* sprite = dynamic_cast<eng::Sprite*>(ren))
        sprite->setTexture(who == 1 ? "ybq_ditu/ybq_ren1.png" : "ybq_ditu/ybq_ren2.png");
}
