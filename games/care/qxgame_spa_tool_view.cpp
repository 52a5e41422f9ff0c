#include "games/care/qxgame_spa_tool_view.h"

#include "engine/action/actions.h"
#include "engine/base/log.h"
#include "engine/base/ref.h"
#include "engine/layout/timeline.h"
#include "engine/render/sprite.h"
#include "engine/ui/loading_bar.h"
#include "games/care/node_path.h"
#include "games/care/qxgame_spa_mian_mo_view.h"
#include "games/care/qxgame_spa_mo_sha_view.h"
#include "games/care/qxgame_spa_view.h"
#include "shell/core/reader_manager.h"
#include "shell/core/sound_manager.h"
#include "toolkit/draw_manager.h"
#include "toolkit/effect_manager.h"
#include "toolkit/head_manager.h"
#include "toolkit/par_manager.h"

namespace {

constexpr const char* kClipTarget = "sy/jiaqi/qx_jiazi1";
constexpr const char* kPaste = "tool/tool1/wan/mianmoni";
constexpr const char* kFruits[] = {"caomei", "chengzi", "xiangjiao"};
constexpr const char* kFruitPictures[] = {"qx_caom1.png", "qx_chengzi1.png", "qx_xiangjiao1.png"};
constexpr const char* kButterflyTools[] = {"hudie1", "hudie2", "hudie3", "hudie4", "hudie5"};
constexpr unsigned kOpenSteps = 0x3E0380u;  // steps 7, 8, 9, 17 .. 21

std::string picture(const char* name) {
    return std::string(QXGAMESpaToolView::kPictures) + name;
}

std::vector<eng::Node*> childrenOf(eng::Node* node) {
    return node ? node->getChildren() : std::vector<eng::Node*>{};
}

bool isButterflyTool(const std::string& name) {
    for (const char* b : kButterflyTools)
        if (name == b) return true;
    return false;
}

bool isFruit(const std::string& name) {
    for (const char* f : kFruits)
        if (name == f) return true;
    return false;
}

void setScaleWithShadow(eng::Node* tool, float scale) {
    tool->setScale(scale);
    if (eng::Node* shadow = BaseView::getYingZi(tool)) shadow->setScale(scale);
}

void scaleWithShadow(eng::Node* tool, float time, float scale) {
    tool->runAction(eng::ScaleTo::create(time, scale));
    if (eng::Node* shadow = BaseView::getYingZi(tool)) shadow->runAction(eng::ScaleTo::create(time, scale));
}

}  // namespace

QXGAMESpaToolView* QXGAMESpaToolView::create() {
    return BaseView::createView<QXGAMESpaToolView>();
}

QXGAMESpaToolView::QXGAMESpaToolView()
    : CareToolBarView([] {
          CareBarSlides s;
          s.showDelay = 0.f;
          s.showBgFrom = {502.f, -217.6f};
          s.showBgTo = {512.f, 7.04f};
          s.showBgTime = 0.3f;
          s.hideBgTo = {502.f, -192.96f};
          s.visibleBgFrom = {502.f, -192.96f};
          s.invisibleBgTo = {512.f, -192.96f};
          s.checkMarks = false;
          return s;
      }()) {}

void QXGAMESpaToolView::onRun() {
    eng::Node* ui = ReaderManager::getNodeFromStudio(kLayout, ALIGN_BOTTOM_CENTER, SCALE_FULL_WIDTH, 1024, 680);
    setUINode(ui);
    addChild(ui);
    if (eng::Node* paste = findBar(kPaste)) paste->setVisible(false);
    if (eng::Node* filled = findBar("tool/tool4/penwu/se")) filled->setVisible(false);
}

void QXGAMESpaToolView::onExit() {
    DrawManager::getInstance()->clearDrawImage(kMaskCanvas);
    CareToolBarView::onExit();
}

QXGAMESpaView* QXGAMESpaToolView::spaScene() const {
    return dynamic_cast<QXGAMESpaView*>(getParent());
}

bool QXGAMESpaToolView::isToolAllowed(int tag) const {
    if (step >= 0 && step <= 21 && ((kOpenSteps >> step) & 1u)) return (tag >= 7 && tag <= 9) || (tag >= 17 && tag <= 21);
    return tag == step;
}

void QXGAMESpaToolView::later(float delay, const std::function<void()>& fn) {
    runAction(eng::Sequence::create(eng::Delay::create(delay), eng::Call::create(fn)));
}

void QXGAMESpaToolView::pageLater(int page, float delay) {
    later(delay, [this, page] { pageTo(page); });
}

void QXGAMESpaToolView::pageTo(int page) {
    CareToolBarView::pageTo(page);
    if (page != 5) return;
    if (eng::Node* clip = findScene("sy/jiaqi")) clip->runAction(eng::FadeTo::create(0.5f, 0));
    if (eng::Node* forelock = findScene("ma/qx_liuhai")) forelock->runAction(eng::FadeTo::create(0.5f, 255));
}

void QXGAMESpaToolView::runClock(const std::function<void()>& then, const std::function<void()>& handThen) {
    eng::Node* clock = findScene("sy/zhong");
    if (!clock) return;
    clock->stopAllActions();
    clock->setScale(0.f);
    clock->setVisible(true);
    std::vector<eng::Action*> parts{eng::EaseBackOut::create(eng::ScaleTo::create(0.5f, 1.f)), eng::Delay::create(3.f),
                                    eng::EaseBackIn::create(eng::ScaleTo::create(0.5f, 0.f))};
    if (then) parts.push_back(eng::Call::create(then));
    clock->runAction(eng::Sequence::create(parts));
    if (eng::Node* hand = clock->getChildByName("zhen")) {
        hand->stopAllActions();
        std::vector<eng::Action*> turn{eng::Delay::create(0.5f), eng::RotateBy::create(3.f, 360.f), eng::Delay::create(0.5f)};
        if (handThen) turn.push_back(eng::Call::create(handThen));
        hand->runAction(eng::Sequence::create(turn));
    }
}

// ---------------------------------------------------------------- pick

bool QXGAMESpaToolView::onTouchBegan(eng::Touch* touch) {
    if (!touchEnabled || busy) return false;
    const eng::Vec2 at = touch->getLocation();
    for (eng::Node* tool : getTools()) {
        if (!BaseView::getIsClickNode(tool, at)) continue;
        if (!isToolAllowed(tool->getTag())) {
            EffectManager::getInstance()->shakeNode(tool);
            return false;
        }
    }
    ParManager* par = ParManager::getInstance();
    auto boxHit = [&](eng::Node* tool) { return tool && BaseView::getIsClickNode(tool, at); };

    if (eng::Node* clip = getTool("fajia"); boxHit(clip)) {
        HideUI();
        startDrag(touch, clip, "", false, 1.2f);
        if (eng::Node* onHead = findScene("sy/jiaqi")) EffectManager::getInstance()->playShanShuo(onHead);
        if (eng::Node* target = findScene(kClipTarget)) par->addEffTiShi(target, 1.f);
        return true;
    }
    if (eng::Node* bowl = getTool("wan"); bowl && BaseView::getIsClickNodeCircle(bowl, at, 150.f) && step == 2) {
        HideUI();
        openPopup<QXGAMESpaMianMoView>();
        busy = false;  // the bar is out; the pop-up's report brings it back
        return false;
    }
    if (eng::Node* brush = getTool("shuazi"); boxHit(brush)) {
        if (brushLoaded) {
            HideUI();
            DrawManager::getInstance()->onDrawBegan(at);
            startDrag(touch, brush, picture("qx_mianmoshua.png"), false, 1.f);
            if (eng::Node* mask = findScene("ma/mianmo")) par->addGuideTiShi(mask, 1.f);
            par->addNodeParticle(kBrushParticle, getDropingView(), 0.1f, 0.9f);
        } else {
            canShow = false;
            busy = true;  // the bar stays up while the brush goes to the bowl
            startDrag(touch, brush, picture("qx_mianmoshua_2.png"), false, 1.f);
            if (eng::Node* paste = findBar(kPaste)) par->addGuideTiShi(paste, 1.f);
            if (eng::Sprite* copy = getDropingView()) copy->setAnchorPoint({0.8f, 0.8f});
        }
        return true;
    }
    for (int i = 0; i < 3; ++i) {
        eng::Node* fruit = getTool(kFruits[i]);
        if (!boxHit(fruit)) continue;
        HideUI();
        startDrag(touch, fruit, picture(kFruitPictures[i]), false, 1.2f);
        const std::string t = std::to_string(fruit->getTag());
        eng::Node* places = findScene("sy/shuiguo");
        for (eng::Node* slice : childrenOf(places)) {
            if (slice->getOpacity() == 255) continue;
            slice->stopAllActions();
            slice->setOpacity(0);
            slice->setVisible(false);
        }
        if (places) {
            if (!secondSlicePlaced) EffectManager::getInstance()->playShanShuo(places->getChildByName(t + "_2"));
            if (!firstSlicePlaced) EffectManager::getInstance()->playShanShuo(places->getChildByName(t + "_1"));
        }
        return true;
    }
    if (eng::Node* tube = getTool("moshagao"); boxHit(tube)) {
        HideUI();
        startDrag(touch, tube, picture("qx_moshag.png"), false, 1.2f);
        if (eng::Node* spots = findScene("sy/moshagao")) {
            spots->setVisible(true);
            for (eng::Node* m : spots->getChildren())
                if (m->getTag() != 0 && m->getName() == "tishi") EffectManager::getInstance()->playShanShuo(m);
        }
        return true;
    }
    if (eng::Node* scrub = getTool("moshagaoshua"); boxHit(scrub)) {
        HideUI();
        startDrag(touch, scrub, picture("qx_moahashua.png"), false, 1.5f);
        for (eng::Node* s : childrenOf(findScene("sy/moshagao")))
            if (s->getTag() != 0 && s->getName() == "moshagao") par->addEffTiShi(s, 0.65f);
        if (eng::Node* jdt = findScene("jdt"); jdt && !jdt->isVisible()) {
            jdt->setOpacity(0);
            jdt->setVisible(true);
            jdt->runAction(eng::FadeTo::create(0.5f, 255));
            if (auto* bar = dynamic_cast<eng::LoadingBar*>(jdt->getChildByName("loading"))) bar->setPercent(0.f);
        }
        return true;
    }
    if (eng::Node* sprayer = getTool("penwu"); boxHit(sprayer)) {
        if (!sprayerFilled) {
            openPopup<QXGAMESpaMoShaView>();
            busy = false;  // the bar stays up meanwhile
            return false;
        }
        HideUI();
        startDrag(touch, sprayer, picture("qx_penwuqi.png"), false, 1.2f);
        if (eng::Node* body = findScene("ma/st")) par->addEffTiShi(body, 1.2f);
        return true;
    }
    pickButterfly(at);
    return false;
}

bool QXGAMESpaToolView::pickButterfly(eng::Vec2 at) {
    QXGAMESpaView* scene = spaScene();
    for (int n = 1; n <= QXGAMESpaView::kButterflies; ++n) {
        eng::Node* tool = getTool(kButterflyTools[n - 1]);
        if (!tool || !BaseView::getIsClickNode(tool, at)) continue;
        ParManager::getInstance()->addWanChengXiaoParticle(tool, true);
        SoundManager::getInstance()->playClickTool();
        if (eng::Node* shadow = BaseView::getYingZi(tool)) shadow->setVisible(false);
        tool->setVisible(false);
        eng::Node* layout = scene ? scene->getButterflyLayout(n) : nullptr;
        if (scene) scene->stageTapsOn = true;
        if (layout) {
            layout->setVisible(true);
            eng::Timeline* timeline =
                ReaderManager::getActionFromStudio("qx_csb/2_hudie_" + std::to_string(n) + ".csb", false);
            layout->runAction(timeline);
            timeline->play("animation1", false);
        }
        later(n == 2 ? 2.5f : 2.f, [this, n] {
            QXGAMESpaView* s = spaScene();
            eng::Node* l = s ? s->getButterflyLayout(n) : nullptr;
            if (!l) return;
            if (n != 1) {
                if (auto* t = dynamic_cast<eng::Timeline*>(l->getActionByTag(ReaderManager::kTimelineTag)))
                    t->play("animation2", true);
                return;
            }
            l->setVisible(false);
            eng::Node* ui = s->getUINode();
            eng::Node* rest = findNodeByPath(l, "sy/hudie/st");
            eng::Node* flying = ReaderManager::getActionNodeFromStudio("qx_csb/2_hudie_fei_anim1.csb", ALIGN_NONE,
                                                                       SCALE_NONE, true, 1024, 680);
            flying->setName(QXGAMESpaView::kClickAnim);
            ui->addChild(flying);
            if (rest && rest->getParent()) flying->setPosition(ui->toNode(rest->getParent()->toWorld(rest->getPosition())));
            HeadManager::getInstance()->addClickHead(flying, HEAD_CENTER);
        });
        bool anyLeft = false;
        for (const char* name : kButterflyTools)
            if (eng::Node* t = getTool(name); t && t->isVisible()) anyLeft = true;
        if (!anyLeft) setUIVisible(false);
        return true;
    }
    return false;
}

// ---------------------------------------------------------------- move

void QXGAMESpaToolView::onTouchMoved(eng::Touch* touch) {
    finger_ = touch->getLocation();
    CareToolBarView::onTouchMoved(touch);
}

void QXGAMESpaToolView::onToolMoved(eng::Touch* touch) {
    const std::string& name = getDropNode()->getName();
    if (isButterflyTool(name)) moveButterfly(touch);
    else if (name == "penwu") moveSprayer(touch);
    else if (name == "moshagaoshua") moveScrubBrush(touch);
    else if (name == "moshagao") moveTube(touch);
    else if (isFruit(name)) moveFruit(touch);
    else if (name == "shuazi") brushLoaded ? moveLoadedBrush(touch) : moveUnloadedBrush(touch);
    else if (name == "fajia") moveClip(touch);
}

void QXGAMESpaToolView::moveButterfly(eng::Touch* touch) {
    eng::Node* tool = getDropNode();
    eng::Node* spots = findScene("sy/hudie");
    eng::Node* spot = spots ? spots->getChildByTag(tool->getTag()) : nullptr;
    if (!spot || !BaseView::getIsClickNodeCircle(spot, getTipPoint(touch, -0.3f, 0.3f), 150.f)) return;
    busy = true;
    if (QXGAMESpaView* scene = spaScene()) scene->stageTapsOn = true;
    getDropingView()->setVisible(false);
    setScaleWithShadow(tool, 0.f);
    spot->setOpacity(255);
    ParManager::getInstance()->removeEffTiShi(spot);
    ParManager::getInstance()->addWanChengXiaoParticle(spot, true);
    HeadManager::getInstance()->addClickHead(spot, HEAD_CENTER);
}

void QXGAMESpaToolView::moveSprayer(eng::Touch* touch) {
    eng::Node* body = findScene("ma/st");
    if (!body || !BaseView::getIsClickNode(body, touch->getLocation())) return;
    ParManager::getInstance()->removeEffTiShi(body);
    getDropingView()->setVisible(false);
    busy = true;
    step = 21;
    SoundManager::getInstance()->playLoopEffect(kSprayLoop);
    eng::Node* mist = ReaderManager::getActionNodeFromStudio("qx_csb/2_penwu_anim.csb", ALIGN_BOTTOM_CENTER, SCALE_FIT,
                                                             true, 1024, 680);
    if (CareSceneView* scene = getSceneView()) scene->addChild(mist);
    eng::RefPtr<eng::Node> held(mist);
    later(2.f, [this, held] {
        if (eng::Node* st = findScene("ma/st")) ParManager::getInstance()->addWanChengParticle(st, true);
        SoundManager::getInstance()->stopLoopEffect(kSprayLoop);
        held->removeFromParent(true);
        busy = false;
        if (canShow) {
            showUI();
            pageLater(5, 0.5f);
        }
    });
}

void QXGAMESpaToolView::moveScrubBrush(eng::Touch* touch) {
    eng::Node* spots = findScene("sy/moshagao");
    if (!spots) return;
    const eng::Vec2 tip = getTipPoint(touch, -0.3f, 0.3f);
    eng::Node* jdt = findScene("jdt");
    auto* bar = jdt ? dynamic_cast<eng::LoadingBar*>(jdt->getChildByName("loading")) : nullptr;
    for (eng::Node* s : spots->getChildren()) {
        const int t = s->getTag();
        if (t == 0 || s->getName() != "moshagao" || !BaseView::getIsClickNodeCircle(s, tip, 180.f)) continue;
        if (t < 1 || t > kPasteSpots) {
            eng::log("spa scrub: paste spot tag %d outside 1..%d", t, kPasteSpots);
            continue;
        }
        int& left = scrubLeft[t - 1];
        if (left >= 0) {
            s->setOpacity(static_cast<uint8_t>(left));
            left -= 2;
            if (left <= 0) {
                ParManager::getInstance()->removeEffTiShi(s);
                s->setVisible(false);
                s->setTag(0);
            }
        }
        int sum = 0;
        for (int v : scrubLeft) sum += v;
        const float percent = (700.f - static_cast<float>(sum)) / 700.f * 100.f;
        if (bar) bar->setPercent(percent);
        SoundManager::getInstance()->playTimeEffect("shua.mp3", 0.3f);
        const float shown = bar ? bar->getPercent() : percent;
        if (eng::Node* overlay = spots->getChildByName("qx_moshagao")) {
            overlay->setVisible(true);
            overlay->setOpacity(static_cast<uint8_t>(static_cast<int>(shown * 255.f / 100.f)));
        }
        if (shown >= 100.f) {
            finishScrub();
            return;
        }
    }
}

void QXGAMESpaToolView::finishScrub() {
    eng::Node* spots = findScene("sy/moshagao");
    for (eng::Node* s : childrenOf(spots)) {
        ParManager::getInstance()->removeEffTiShi(s);
        s->setVisible(false);
    }
    eng::Node* overlay = spots ? spots->getChildByName("qx_moshagao") : nullptr;
    if (overlay) {
        overlay->setVisible(true);
        overlay->setOpacity(255);
    }
    getDropingView()->setVisible(false);
    if (eng::Node* jdt = findScene("jdt")) {
        jdt->runAction(eng::Sequence::create(eng::FadeTo::create(0.5f, 0), eng::Hide::create(), eng::Call::create([jdt] {
            if (auto* bar = dynamic_cast<eng::LoadingBar*>(jdt->getChildByName("loading"))) bar->setPercent(0.f);
        })));
    }
    busy = true;
    SoundManager::getInstance()->playLoopEffect(kClockLoop);
    runClock(nullptr, [] { SoundManager::getInstance()->stopLoopEffect(kClockLoop); });
    if (!overlay) return;
    overlay->runAction(eng::Sequence::create(
        eng::Delay::create(0.5f), eng::FadeTo::create(3.f, 0), eng::Delay::create(0.5f), eng::Call::create([this, overlay] {
            ParManager::getInstance()->addWanChengParticle(overlay, true);
            step = 12;
            busy = false;
            if (canShow) {
                showUI();
                pageLater(4, 0.5f);
            }
        })));
}

void QXGAMESpaToolView::moveTube(eng::Touch* touch) {
    eng::Node* spots = findScene("sy/moshagao");
    if (!spots) return;
    const eng::Vec2 tip = getTipPoint(touch, -0.3f, 0.3f);
    for (eng::Node* m : spots->getChildren()) {
        if (m->getTag() == 0 || m->getName() != "tishi" || !BaseView::getIsClickNodeCircle(m, tip, 200.f)) continue;
        eng::Node* spot = nullptr;
        for (eng::Node* p : spots->getChildren())
            if (p->getName() == "moshagao" && p->getTag() == m->getTag()) {
                spot = p;
                break;
            }
        busy = true;
        ++pasteSpotsLaid;
        getDropingView()->setVisible(false);
        m->stopAllActions();
        m->setTag(0);
        m->setOpacity(0);
        m->setVisible(false);
        eng::RefPtr<eng::Node> anim;
        if (spot) {
            eng::Node* a =
                ReaderManager::getActionNodeFromStudio("qx_csb/2_dimosha_anim.csb", ALIGN_NONE, SCALE_NONE, false, 1024, 680);
            a->setScale(1.3f);
            a->setPosition(spot->getPosition());
            spot->getParent()->addChild(a);
            anim = a;
        }
        SoundManager::getInstance()->playEffect("Brackenmere/diyaoshui.mp3");
        later(1.f, [this, spot, anim] {
            if (anim) anim->removeFromParent(true);
            busy = false;
            if (spot) {
                ParManager::getInstance()->addWanChengXiaoParticle(spot, true);
                spot->setOpacity(255);
                spot->setVisible(true);
            }
            if (pasteSpotsLaid == kPasteSpots) {
                if (eng::Node* st = findScene("ma/st")) ParManager::getInstance()->addWanChengParticle(st, true);
                step = 11;
                if (canShow) showUI();
            } else if (canShow) {
                showUI();
            } else if (eng::Sprite* copy = getDropingView()) {
                copy->setVisible(true);
            }
        });
        return;
    }
}

bool QXGAMESpaToolView::placeSlice(eng::Node* slice, eng::Vec2 tip) {
    if (!slice || !BaseView::getIsClickNode(slice, tip)) return false;
    slice->stopAllActions();
    ParManager::getInstance()->addWanChengXiaoParticle(slice, true);
    slice->setOpacity(255);
    return true;
}

void QXGAMESpaToolView::moveFruit(eng::Touch* touch) {
    eng::Node* places = findScene("sy/shuiguo");
    if (!places) return;
    const std::string t = std::to_string(getDropNode()->getTag());
    const eng::Vec2 tip = getTipPoint(touch, -0.3f, 0.3f);
    eng::Node* first = places->getChildByName(t + "_1");
    if (!firstSlicePlaced && placeSlice(first, tip)) firstSlicePlaced = true;
    if (!secondSlicePlaced) {
        if (!placeSlice(places->getChildByName(t + "_2"), tip)) return;
        secondSlicePlaced = true;
    }
    if (!firstSlicePlaced || busy) return;
    SoundManager::getInstance()->playLoopEffect(kClockLoop);
    busy = true;
    runClock(
        [this, first] {
            QXGAMESpaView* scene = spaScene();
            if (scene) scene->fruitTapsOn = true;
            SoundManager::getInstance()->stopLoopEffect(kClockLoop);
            if (first) HeadManager::getInstance()->addClickHead(first, HEAD_CENTER);
            if (scene) scene->stageTapsOn = true;
        },
        nullptr);
}

void QXGAMESpaToolView::moveLoadedBrush(eng::Touch* touch) {
    auto* mask = dynamic_cast<eng::Sprite*>(findScene("ma/mianmo"));
    const eng::Vec2 tip = getTipPoint(touch, -0.7f, 0.7f);
    if (mask && BaseView::getIsClickNode(mask, tip)) {
        ParManager::getInstance()->removeGuideTiShi(mask);
        ParManager::getInstance()->removeEffTiShi(mask);
        SoundManager::getInstance()->playTimeEffect("shua.mp3", 0.3f);
        maskTouched = true;
        busy = true;
    }
    DrawManager::getInstance()->drawImage(mask, tip, kMaskCanvas, kMaskPicture, DRAWTYPE_COPY, 15, true);
}

void QXGAMESpaToolView::moveUnloadedBrush(eng::Touch* touch) {
    eng::Node* paste = findBar(kPaste);
    if (!paste || !BaseView::getIsClickNode(paste, getTipPoint(touch, -0.7f, -0.7f))) return;
    eng::Node* brush = getDropNode();
    eng::Node* bowl = paste->getParent();
    ParManager::getInstance()->removeGuideTiShi(paste);
    getDropingView()->setVisible(false);
    setScaleWithShadow(brush, 0.f);
    if (auto* sprite = dynamic_cast<eng::Sprite*>(brush)) sprite->setTexture("qx_2/qx_ui/qx_shuazi1.png");
    brushLoaded = true;
    bowl->setVisible(false);
    ParManager::getInstance()->removeGuideTiShi(paste);
    eng::Node* anim =
        ReaderManager::getActionNodeFromStudio("qx_csb/2_mianmoshua_anim.csb", ALIGN_NONE, SCALE_NONE, false, 1024, 680);
    anim->setPosition(bowl->getPosition());
    bowl->getParent()->addChild(anim);
    eng::RefPtr<eng::Node> held(anim);
    later(1.f, [this, held, bowl] {
        held->removeFromParent(true);
        bowl->setVisible(true);
        brushLoadedEnd();
    });
}

void QXGAMESpaToolView::brushLoadedEnd() {
    eng::Node* brush = getTool("shuazi");
    if (!brush) return;
    if (canShow) {
        scaleWithShadow(brush, 0.35f, 1.f);
        SoundManager::getInstance()->playClickToolDouDou();
        return;
    }
    setScaleWithShadow(brush, 1.f);
    eng::Sprite* copy = getDropingView();
    if (copy) {
        copy->setAnchorPoint({0.8f, 0.2f});
        ParManager::getInstance()->addNodeParticle(kBrushParticle, copy, 0.1f, 0.9f);
        copy->setVisible(true);
    }
    busy = false;
    HideUI();
    if (eng::Node* mask = findScene("ma/mianmo")) ParManager::getInstance()->addEffTiShi(mask, 1.f);
    if (copy) copy->setTexture(picture("qx_mianmoshua.png"));
    // The stroke begins where the finger holds the loaded brush.
    DrawManager::getInstance()->onDrawBegan(finger_);
}

void QXGAMESpaToolView::moveClip(eng::Touch* touch) {
    eng::Node* target = findScene(kClipTarget);
    if (!target || !BaseView::getIsClickNode(target, getTipPoint(touch, -0.3f, 0.3f))) return;
    ParManager::getInstance()->removeEffTiShi(target);
    getDropingView()->setVisible(false);
    busy = true;
    if (eng::Node* forelock = findScene("ma/qx_liuhai")) forelock->runAction(eng::FadeTo::create(0.5f, 0));
    if (eng::Node* clip = findScene("sy/jiaqi")) {
        clip->stopAllActions();
        clip->setOpacity(0);
        clip->runAction(eng::FadeTo::create(0.5f, 255));
    }
    later(0.5f, [this] {
        if (eng::Node* forelock = findScene("ma/qx_liuhai"))
            ParManager::getInstance()->addWanChengXiaoParticle(forelock, true);
        busy = false;
        step = 2;
        if (canShow) showUI();
    });
}

// ---------------------------------------------------------------- release

void QXGAMESpaToolView::onToolReleased(eng::Touch* touch) {
    const std::string& name = getDropNode()->getName();
    if ((name == "moshagaoshua" && step == 12) || (name == "penwu" && step == 21))
        pageLater(name == "penwu" ? 5 : 4, 0.5f);
    if (name == "shuazi") releaseBrush();
}

void QXGAMESpaToolView::releaseBrush() {
    busy = false;
    if (!maskTouched) return;
    DrawManager::getInstance()->clearDrawImage(kMaskCanvas);
    auto* mask = dynamic_cast<eng::Sprite*>(findScene("ma/mianmo"));
    if (mask) mask->setTexture(kMaskPicture);
    SoundManager::getInstance()->playLoopEffect(kClockLoop);
    runClock(nullptr, nullptr);
    if (mask)
        mask->runAction(eng::Sequence::create(eng::Delay::create(0.5f), eng::FadeTo::create(3.f, 0), eng::Delay::create(0.5f)));
    step = 0;
    runAction(eng::Sequence::create(
        {eng::Delay::create(4.f), eng::Call::create([] { SoundManager::getInstance()->stopLoopEffect(kClockLoop); }),
         eng::Delay::create(0.5f), eng::Call::create([this] {
             if (eng::Node* m = findScene("ma/mianmo")) ParManager::getInstance()->addWanChengXiaoParticle(m, true);
         }),
         eng::Delay::create(1.f), eng::Call::create([this] { showUI(); }), eng::Delay::create(0.5f),
         eng::Call::create([this] { pageTo(2); }), eng::Delay::create(0.5f), eng::Call::create([this] { step = 7; })}));
}
