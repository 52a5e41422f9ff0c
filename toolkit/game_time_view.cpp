/*
 * Runs a countdown clock the player can drag: a start call pops the face in and turns its hand,
 * and the end of the turn tells the parent and closes the view. The timeout is an action on the
 * hand, or on the face when there is no hand, so stop_time() must silence both. Dragging is
 * separate and uses the click node as its state: set by an accepted touch, read by follow(),
 * cleared on release.
 */
#include "toolkit/game_time_view.h"

#include <cmath>

#include "engine/action/actions.h"
#include "toolkit/par_manager.h"

void GameTimeView::onRun() {
    setName(kName);
    dragEnabled_ = true;
    loadUI(kLayout, ALIGN_NONE, SCALE_FIT);
}

void GameTimeView::setTotalTime(float seconds) {
    // Infinity also becomes 0, so the turn below always gets a finite, non-negative duration.
    totalTime_ = std::isfinite(seconds) && seconds > 0.f ? seconds : 0.f;
    eng::Node* face = ui("biao");
    if (!face) return;
    face->setScale(0.f);
    ParManager::getInstance()->addChuXianParticle(face);
    // The callback captures this copy, so the turn keeps the length given to this call even if
    // totalTime_ changes during the pop-in.
    const float t = totalTime_;
    face->runAction(eng::Sequence::create(eng::EaseBackOut::create(eng::ScaleTo::create(0.5f, 1.f)),
                                          eng::Call::create([this, face, t] {
                                              eng::Node* hand = face->getChildByName("zhen");
                                              auto timeout = eng::Call::create([this] {
                                                  // The parent is told first, while the view is still
                                                  // attached to it; stop_time() starts the removal.
                                                  tellParent(kEvent);
                                                  stop_time();
                                              });
                                              if (hand)
                                                  hand->runAction(
                                                      eng::Sequence::create(eng::RotateBy::create(t, 360.f), timeout));
                                              else
                                                  face->runAction(eng::Sequence::create(eng::Delay::create(t), timeout));
                                          })));
}

void GameTimeView::stop_time() {
    if (stopped_) return;
    // Set before anything else, so a timeout and an early stop by the game cannot both start a
    // shrink and a removal.
    stopped_ = true;
    eng::Node* face = getUINode() ? getUINode()->getChildByName("biao") : nullptr;
    if (!face) {
        removeFromParent();
        return;
    }
    face->stopAllActions();
    if (eng::Node* hand = face->getChildByName("zhen")) hand->stopAllActions();
    face->runAction(eng::Sequence::create(eng::EaseBackIn::create(eng::ScaleTo::create(0.5f, 0.f)),
                                          eng::Call::create([this] { removeFromParent(); })));
}

void GameTimeView::follow(eng::Touch* touch) {
    eng::Node* face = getClickNode();
    if (!face) return;
    eng::Node* parent = face->getParent();
    face->setPosition(parent ? parent->toNode(touch->getLocation()) : touch->getLocation());
}

bool GameTimeView::onTouchBegan(eng::Touch* touch) {
    // Clearing it first means a refused touch leaves no node for follow() to move.
    setClickNode(nullptr);
    eng::Node* face = getUINode() ? getUINode()->getChildByName("biao") : nullptr;
    if (!dragEnabled_ || !face || !getIsClickNode(face, touch->getLocation())) return false;
    setClickNode(face);
    face->setScale(1.1f);
    follow(touch);
    return true;
}

void GameTimeView::onTouchMoved(eng::Touch* touch) { follow(touch); }

void GameTimeView::onTouchEnded(eng::Touch*) {
    if (eng::Node* face = getClickNode()) face->setScale(1.f);
    setClickNode(nullptr);
}
