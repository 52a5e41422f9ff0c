/*
 * Takes one hoof through its cleaning as a chain of drag tools: a touch picks the tray tool under
 * it, moves apply that tool's work at its tip, and the release ends the drag or, once the rust is
 * hidden, also closes the pop-up. There is no step counter; the order comes from the tray, where
 * onRun hides the tools and a finished one calls in its successor. The stone and spot counters,
 * the dirt flag and the opacity of the worked nodes hold the progress, so a tool put down half way
 * resumes where it stopped.
 */
#include "games/care/qxgame_jiu_zhi_ma_ti_base_view.h"

#include <string>

#include "engine/action/actions.h"
#include "engine/fx/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/scene/node_path.h"
#include "shell/core/reader_manager.h"
#include "shell/core/sound_manager.h"
#include "toolkit/draw_manager.h"
#include "toolkit/effect_manager.h"
#include "toolkit/par_manager.h"

namespace {

// Names of nodes under "sy". onTouchBegan tests them in this order, so where two boxes overlap the
// earlier name wins.
constexpr const char* kTools[] = {"banshou", "mianhua", "guadao", "penqi", "shazhi"};
constexpr const char* kRubSound = "shua.mp3";

// False for a node without children, which lets moveScraper finish on its first move when the dirt
// has no pieces. The node must not be null.
bool anyVisibleChild(const eng::Node* node) {
    for (eng::Node* child : node->childrenInOrder())
        if (child->isVisible()) return true;
    return false;
}

}  // namespace

// The path is walked again on each call; no node pointer is kept in the view between events.
eng::Node* QXGAMEJiuZhiMaTiBaseView::findUI(const std::string& path) const {
    return eng::findNodeByPath(getUINode(), path);
}

void QXGAMEJiuZhiMaTiBaseView::onRun() {
    // Has to come first: the lookups below search the layout that this loads.
    openPopup(kLayout);
    if (eng::Node* tray = findUI("sy"))
        for (eng::Node* tool : tray->childrenInOrder()) tool->setVisible(false);
    if (eng::Node* spots = findUI("root/xue"))
        for (eng::Node* spot : spots->childrenInOrder()) spot->setVisible(false);
    // keepDirt and afterCotton belong together. Where the dirt is hidden here, the cotton must
    // hand over to a tool other than the scraper, as the further-hoof rules do with "penqi".
    if (!rules_.keepDirt)
        if (eng::Node* dirt = findUI("root/zawu")) dirt->setVisible(false);

    runAction(eng::Sequence::create(eng::Delay::create(0.5f), eng::Call::create([this] {
        ready_ = true;
        stopOpenSound();
        if (eng::Node* wrench = findUI("sy/banshou")) EffectManager::getInstance()->addToolEffect(wrench);
    })));
}

bool QXGAMEJiuZhiMaTiBaseView::onTouchBegan(eng::Touch* touch) {
    if (!ready_ || isClosing()) return true;
    eng::Node* tool = nullptr;
    for (const char* name : kTools) {
        eng::Node* candidate = findUI(std::string("sy/") + name);
        if (BaseView::getIsClickNode(candidate, touch->getLocation())) {
            tool = candidate;
            break;
        }
    }
    if (!tool) return true;

    // onDropBegin is not handed the tool, so the drop node has to be set before it. The copy is
    // fetched after both calls and tested for null where it is used below.
    setDropNode(tool);
    onDropBegin(touch, "", false, 0.f, kDragScale, false);
    eng::Sprite* copy = getDropingView();
    ParManager* par = ParManager::getInstance();
    const std::string& name = tool->getName();
    if (name == "banshou") {
        if (copy) {
            // Mirroring in both axes equals a half turn of the picture and leaves the copy's
            // rotation alone.
            copy->setFlippedX(true);
            copy->setFlippedY(true);
        }
        if (eng::Node* stones = findUI("root/shitou")) {
            for (eng::Node* stone : stones->childrenInOrder()) {
                // moveWrench leaves a lifted stone at opacity 0, so picking the wrench again does
                // not hint at it. Stones hidden by setInitJian keep their opacity, which is why
                // the further hooves need the visibility test as well.
                if (stone->getOpacity() == 0) continue;
                if (rules_.wrenchHintsVisibleOnly && !stone->isVisible()) continue;
                par->addEffTiShi(stone, 0.5f);
            }
        }
    } else if (name == "mianhua") {
        if (eng::Node* spots = findUI("root/xue"))
            for (eng::Node* spot : spots->childrenInOrder())
                if (spot->isVisible() && spot->getOpacity() != 0) par->addEffTiShi(spot, 0.5f);
    } else if (name == "guadao") {
        if (eng::Node* dirt = findUI("root/zawu")) par->addEffTiShi(dirt, 2.f);
        DrawManager::getInstance()->onDrawBegan(touch->getLocation());
    } else if (name == "penqi") {
        if (eng::Node* mud = findUI("root/nitu")) par->addEffTiShi(mud, 2.f);
        if (copy) {
            if (eng::ParticleSystem* spray = par->addNodeParticle("Brackenmere/penshui.plist", copy, 0.5f, 0.5f))
                spray->setPosition(5.97f, 99.79f);
        }
        SoundManager::getInstance()->playLoopEffect(kSprayLoop);
    } else if (name == "shazhi") {
        if (eng::Node* rust = findUI("root/matitie/xiu")) par->addEffTiShi(rust, 2.f);
    }
    return true;
}

void QXGAMEJiuZhiMaTiBaseView::onTouchMoved(eng::Touch* touch) {
    eng::Sprite* copy = getDropingView();
    eng::Node* tool = getDropNode();
    // A hidden copy means that the tool has finished or that a stone's animation is running, so
    // moves do no work until it is shown again. The move methods rely on this check when they use
    // the drop node and the copy untested.
    if (!tool || !copy || !copy->isVisible()) return;
    const std::string& name = tool->getName();
    // The two factors are fractions of the copy's scaled size. A 100 x 80 copy at scale 1.4 puts
    // the wrench's tip 98 to the left of the touch and 78.4 above it.
    if (name == "banshou") moveWrench(getTipPoint(touch, -0.7f, 0.7f));
    else if (name == "mianhua") moveCotton(getTipPoint(touch, -0.3f, 0.3f));
    else if (name == "guadao") moveScraper(getTipPoint(touch, -0.7f, 0.7f));
    else if (name == "penqi") moveSprayer(getTipPoint(touch, -0.97f, 0.58f));
    else if (name == "shazhi") moveSandpaper(getTipPoint(touch, -0.97f, 0.58f));
    onDropMove(touch);
}

void QXGAMEJiuZhiMaTiBaseView::finishTool(const char* next) {
    if (eng::Node* tool = getDropNode()) tool->setScale(0.f);
    // Hiding the copy also ends the work of this drag, because onTouchMoved returns on an
    // invisible copy. The drop node stays set, so the release is still handled in full.
    if (eng::Sprite* copy = getDropingView()) copy->setVisible(false);
    if (eng::Node* nextTool = findUI(std::string("sy/") + next)) EffectManager::getInstance()->addToolEffect(nextTool);
}

void QXGAMEJiuZhiMaTiBaseView::moveWrench(eng::Vec2 tip) {
    eng::Node* stones = findUI("root/shitou");
    if (!stones) return;
    eng::Node* stone = nullptr;
    for (eng::Node* child : stones->childrenInOrder()) {
        if (BaseView::getIsClickNode(child, tip)) {
            stone = child;
            break;
        }
    }
    if (!stone) return;

    stone->setVisible(false);
    stone->setOpacity(0);
    ParManager::getInstance()->removeEffTiShi(stone);
    // Kept for the callback below: by then the finger may have lifted and the drop node may no
    // longer be this wrench.
    eng::Node* wrench = getDropNode();
    wrench->setScale(0.f);
    getDropingView()->setVisible(false);

    SoundManager::getInstance()->playEffect("Brackenmere/banshou.mp3");
    // The tag ties three things together: a stone tagged 2 plays "qx_csb/1_banshou2_anim.csb" and
    // uncovers the blood spot tagged 2.
    const std::string animFile = "qx_csb/1_banshou" + std::to_string(stone->getTag()) + "_anim.csb";
    eng::Node* anim = ReaderManager::getActionNodeFromStudio(animFile, ALIGN_NONE, SCALE_NONE, false, 1024, 680);
    stones->addChild(anim);
    // The animation is a sibling of the stone, so the stone's position fits without conversion.
    anim->setPosition(stone->getPosition());
    ++stonesDone_;

    // Stays null when no spot carries the stone's tag; the stone still counts and the first
    // callback then does nothing.
    eng::Node* spot = nullptr;
    if (eng::Node* spots = findUI("root/xue")) {
        for (eng::Node* child : spots->childrenInOrder()) {
            if (child->getTag() == stone->getTag()) {
                spot = child;
                break;
            }
        }
    }
    // The callback's own reference keeps the animation node alive until it has been removed there.
    eng::RefPtr<eng::Node> keepAnim(anim);
    // The two waits add up: 0.5 s to the blood spot, then 7/6 - 0.5, about 0.67 s, to the end of
    // the animation.
    runAction(eng::Sequence::create(
        eng::Delay::create(0.5f), eng::Call::create([spot] {
            if (!spot) return;
            spot->setVisible(true);
            spot->setScale(1.f);
        }),
        eng::Delay::create(7.f / 6.f - 0.5f), eng::Call::create([this, stone, wrench, keepAnim] {
            ParManager::getInstance()->addWanChengParticle(stone, true);
            keepAnim->removeFromParent(true);
            // After the last stone neither the copy nor the tray's wrench is restored, so the
            // wrench stays retired.
            if (stonesDone_ == rules_.stonesToFinish) {
                if (eng::Node* cotton = findUI("sy/mianhua")) EffectManager::getInstance()->addToolEffect(cotton);
            } else if (eng::Sprite* copy = getDropingView()) {
                copy->setVisible(true);
                wrench->setScale(1.f);
            } else {
                wrench->runAction(eng::ScaleTo::create(0.f, 1.f));
            }
        })));
}

void QXGAMEJiuZhiMaTiBaseView::moveCotton(eng::Vec2 tip) {
    eng::Node* spots = findUI("root/xue");
    if (!spots) return;
    ParManager* par = ParManager::getInstance();
    for (eng::Node* spot : spots->getChildren()) {
        // There is no break after a hit, so one move can wipe several overlapping spots.
        if (!BaseView::getIsClickNode(spot, tip)) continue;
        SoundManager::getInstance()->playTimeEffect(kRubSound, 0.3f);
        // The test above 9 keeps the subtraction from wrapping below zero. From 255 the 49th hit
        // leaves 10, which still passes, and the 50th leaves 5, which ends the spot.
        if (spot->getOpacity() > 9) spot->setOpacity(static_cast<uint8_t>(spot->getOpacity() - 5));
        if (spot->getOpacity() < 10) {
            spot->setVisible(false);
            ++spotsDone_;
            par->addWanChengXiaoParticle(spot, true);
            par->removeEffTiShi(spot);
            if (spotsDone_ == rules_.spotsToFinish) finishTool(rules_.afterCotton);
        }
    }
}

void QXGAMEJiuZhiMaTiBaseView::moveScraper(eng::Vec2 tip) {
    eng::Node* dirt = findUI("root/zawu");
    if (!dirt) return;
    if (BaseView::getIsClickNode(dirt, tip)) SoundManager::getInstance()->playTimeEffect("Brackenmere/guadao.mp3", 1.f);
    ParManager* par = ParManager::getInstance();
    for (eng::Node* piece : dirt->getChildren()) {
        if (!BaseView::getIsClickNode(piece, tip)) continue;
        if (eng::ParticleSystem* p = par->addParticle("Brackenmere/guani.plist", piece)) {
            p->setDuration(0.5f);
            p->setAutoRemoveOnFinish(true);
        }
        piece->setVisible(false);
    }
    // The pieces stay hidden after the finish, so without this flag a further scraper move would
    // run the finish again and call the sprayer in twice.
    if (dirtDone_) return;
    // The hidden pieces decide when the dirt is done; the painted pixels are not examined.
    if (!anyVisibleChild(dirt)) {
        dirtDone_ = true;
        DrawManager::getInstance()->clearDrawImage(kDirtPicture);
        dirt->setVisible(false);
        par->addWanChengXiaoParticle(dirt, true);
        par->removeEffTiShi(dirt);
        finishTool("penqi");
        return;
    }
    DrawManager::getInstance()->drawImage(dynamic_cast<eng::Sprite*>(dirt), tip, kDirtPicture, kCleanPicture,
                                          DRAWTYPE_COPY, kScrapeRadius, false);
}

void QXGAMEJiuZhiMaTiBaseView::moveSprayer(eng::Vec2 tip) {
    eng::Node* mud = findUI("root/nitu");
    if (!BaseView::getIsClickNode(mud, tip) || mud->getOpacity() < 10) return;
    mud->setOpacity(static_cast<uint8_t>(mud->getOpacity() - 2));
    // Steps of 2 from 255 give odd values: 11 is the last one that goes on, and the 123rd hit
    // reaches 9 and finishes.
    if (mud->getOpacity() > 9) return;
    ParManager* par = ParManager::getInstance();
    par->addWanChengXiaoParticle(mud, true);
    par->removeEffTiShi(mud);
    mud->setVisible(false);
    finishTool("shazhi");
}

void QXGAMEJiuZhiMaTiBaseView::rustParticle(eng::Sprite* copy) {
    ParManager* par = ParManager::getInstance();
    eng::ParticleSystem* p = nullptr;
    if (rules_.rustParticleInCopy) {
        p = par->addNodeParticle(rules_.rustParticle, copy, 0.5f, 0.5f);
        if (p) {
            p->setLocalZOrder(-1);
            p->setScale(0.5f);
        }
    } else {
        p = par->addParticle(rules_.rustParticle, copy);
    }
    // Both kinds end after 1 s and remove themselves, so the repeated calls from moveSandpaper do
    // not pile up emitters.
    if (p) {
        p->setDuration(1.f);
        p->setAutoRemoveOnFinish(true);
    }
}

void QXGAMEJiuZhiMaTiBaseView::moveSandpaper(eng::Vec2 tip) {
    eng::Node* rust = findUI("root/matitie/xiu");
    if (!BaseView::getIsClickNode(rust, tip)) return;
    SoundManager::getInstance()->playTimeEffect(kRubSound, 0.3f);
    if (rust->getOpacity() < 10) return;
    // Tested before the subtraction, so the first rub at 255 already gives a particle. Falling by
    // 2, the opacity meets 255, 245, 235 and so on down to 15, which is one particle in five
    // moves.
    if (rust->getOpacity() % 5 == 0) rustParticle(getDropingView());
    rust->setOpacity(static_cast<uint8_t>(rust->getOpacity() - 2));
    if (rust->getOpacity() > 9) return;

    ParManager* par = ParManager::getInstance();
    if (rules_.rustSparkleFirst) par->addWanChengXiaoParticle(rust, true);
    par->removeEffTiShi(rust);
    rust->setVisible(false);
    // The last tool has no successor to call in, so it is retired here without finishTool.
    if (eng::Node* sandpaper = getDropNode()) sandpaper->setScale(0.f);
    getDropingView()->setVisible(false);
    if (!rules_.rustSparkleFirst) {
        runAction(eng::Sequence::create(eng::Delay::create(0.f), eng::Call::create([rust] {
            ParManager::getInstance()->addWanChengXiaoParticle(rust, true);
        })));
    }
}

void QXGAMEJiuZhiMaTiBaseView::onTouchEnded(eng::Touch* touch) {
    eng::Node* tool = getDropNode();
    if (!tool) return;
    eng::Node* rust = findUI("root/matitie/xiu");
    // Hidden rust is the sign that the hoof is done. It is read at the release, so the pop-up
    // stays open while the finger is still down.
    if (rust && !rust->isVisible()) closePopup(kOverEvent, CloseSound::StopAfterReport);
    // Finishing the mud does not stop the loop; it plays until the finger lifts.
    if (tool->getName() == "penqi") SoundManager::getInstance()->stopLoopEffect(kSprayLoop);
    onDropEnd(touch);
}

void QXGAMEJiuZhiMaTiBaseView::onExit() {
    DrawManager::getInstance()->clearDrawImage(kDirtPicture);
    CarePopupView::onExit();
}
