/*
 * Runs a matching puzzle in which a piece and its place are paired by equal tags. A pick makes the
 * piece the drop node and sets its place pulsing, moves compare the drag's tip with that place,
 * and a hit locks the piece, lights the place and blocks new picks for one second. The callback
 * after that second sets done_ once enough pieces are in; it or onTouchEnded, whichever comes
 * later, then asks for the close.
 */
#include "games/care/qxgame_jiu_zhi_gu_tou_view.h"

#include <algorithm>
#include <string>

#include "engine/action/actions.h"
#include "engine/render/sprite.h"
#include "shell/core/sound_manager.h"
#include "toolkit/head_manager.h"
#include "toolkit/par_manager.h"

namespace {

// A place's pulse while its piece is dragged.
eng::Action* makePulse() {
    return eng::RepeatForever::create(
        eng::Sequence::create(eng::FadeTo::create(0.5f, 200), eng::FadeTo::create(0.5f, 100)));
}

}  // namespace

eng::Node* QXGAMEJiuZhiGuTouView::getPieces() const {
    return getUINode() ? getUINode()->getChildByName("qx_bchao") : nullptr;
}

eng::Node* QXGAMEJiuZhiGuTouView::getFrame() const {
    return getUINode() ? getUINode()->getChildByName("qx_kuang") : nullptr;
}

// Tag 0 is refused up front, as it would otherwise pair a piece with the first frame child whose
// tag is 0. With duplicate tags the first child in order wins.
eng::Node* QXGAMEJiuZhiGuTouView::getPlaceOf(const eng::Node* piece) const {
    eng::Node* frame = getFrame();
    if (!frame || !piece || piece->getTag() == 0) return nullptr;
    for (eng::Node* child : frame->childrenInOrder())
        if (child->getTag() == piece->getTag()) return child;
    return nullptr;
}

// Compares pointers. The pick test measures the distance to a position, so scale 0 alone would not
// keep a placed piece from being picked again.
bool QXGAMEJiuZhiGuTouView::isPlaced(const eng::Node* piece) const {
    return std::find(placed_.begin(), placed_.end(), piece) != placed_.end();
}

void QXGAMEJiuZhiGuTouView::onRun() {
    openPopup(kLayout);

    if (eng::Node* frame = getFrame()) {
        for (int i = 1; i <= kPieceCount; ++i)
            if (eng::Node* place = frame->getChildByName("fgh_sui" + std::to_string(i))) place->setVisible(false);
    }
    if (eng::Node* pieces = getPieces()) {
        for (eng::Node* piece : pieces->childrenInOrder()) {
            piece->setVisible(false);
            piece->setOpacity(0);
        }
    }

    runAction(eng::Sequence::create(
        eng::Delay::create(0.5f), eng::Call::create([this] {
            stopOpenSound();
            eng::Node* pieces = getPieces();
            if (!pieces) return;
            for (int i = 1; i <= kPieceCount; ++i) {
                eng::Node* piece = pieces->getChildByTag(i);
                if (!piece) continue;
                piece->setVisible(true);
                piece->setOpacity(255);
                piece->setScale(0.f);
                // Piece 5 starts after 0.8 s and is full size at 1.3 s, before touches open at 1.5
                // s. With seven pieces the last would finish at 1.7 s, after that.
                piece->runAction(eng::Sequence::create(
                    eng::Delay::create((i - 1) * 0.2f),
                    eng::Call::create([] { SoundManager::getInstance()->playClickToolDouDou(); }),
                    eng::EaseBackOut::create(eng::ScaleTo::create(0.5f, 1.f))));
            }
        }),
        eng::Delay::create(1.5f), eng::Call::create([this] {
            touchEnabled_ = true;
            eng::Node* pieces = getPieces();
            eng::Node* first = pieces ? pieces->getChildByTag(1) : nullptr;
            eng::Node* place = getPlaceOf(first);
            if (first && place) HeadManager::getInstance()->addMoveHead(first, place);
        })));
}

bool QXGAMEJiuZhiGuTouView::onTouchBegan(eng::Touch* touch) {
    if (!touchEnabled_ || isClosing()) return true;
    eng::Node* pieces = getPieces();
    if (!pieces) return true;

    eng::Node* piece = nullptr;
    for (eng::Node* child : pieces->childrenInOrder()) {
        if (isPlaced(child)) continue;
        if (BaseView::getIsClickNodeCircle(child, touch->getLocation(), kPickDiameter)) {
            piece = child;
            break;
        }
    }
    if (!piece) return true;

    setDropNode(piece);
    piece->setLocalZOrder(2);
    if (eng::Node* frame = getFrame()) {
        for (eng::Node* place : frame->childrenInOrder()) {
            // The success animation lasts 1.3 s but touches return after 1 s, so a quick next pick
            // can find it still running. Its place is at 255 by then; skipping it keeps it lit and
            // lets the scale and turn finish.
            if (place->getTag() == 0 || place->getOpacity() == 255) continue;
            place->stopAllActions();
            place->setOpacity(0);
        }
    }
    if (eng::Node* place = getPlaceOf(piece)) {
        place->setVisible(true);
        place->runAction(makePulse());
    }
    onDropBegin(touch, "", false, 0.f, kDragScale, false);
    return true;
}

void QXGAMEJiuZhiGuTouView::onTouchMoved(eng::Touch* touch) {
    eng::Sprite* copy = getDropingView();
    eng::Node* piece = getDropNode();
    if (!piece || !copy || !copy->isVisible()) return;
    fingerUp_ = false;

    const eng::Vec2 tip = getTipPoint(touch);
    eng::Node* place = getPlaceOf(piece);
    if (place && !isPlaced(piece) && BaseView::getIsClickNodeCircle(place, tip, kPlaceDiameter)) placePiece(piece, place);
    onDropMove(touch);
}

void QXGAMEJiuZhiGuTouView::placePiece(eng::Node* piece, eng::Node* place) {
    piece->setScale(0.f);
    placed_.push_back(piece);
    ++piecesPlaced_;
    HeadManager::getInstance()->removeMoveHead();
    if (eng::Sprite* copy = getDropingView()) copy->setVisible(false);

    place->stopAllActions();
    place->setOpacity(255);
    place->setLocalZOrder(3);
    // 1.2 x 0.8333333 is about 1, so the place ends at the scale it started from.
    place->runAction(eng::Sequence::create(
        eng::ScaleBy::create(0.5f, 1.2f), eng::Delay::create(0.2f),
        eng::Spawn::create(eng::ScaleBy::create(0.6f, 0.8333333f),
                           eng::Sequence::create(eng::RotateTo::create(0.3f, 180.f), eng::RotateTo::create(0.3f, 360.f)))));

    // Blocks new picks only: moves and the release do not read this flag, so the drag under way
    // still ends normally.
    touchEnabled_ = false;
    runAction(eng::Sequence::create(eng::Delay::create(1.f), eng::Call::create([this, place] {
        touchEnabled_ = true;
        ParManager::getInstance()->addWanChengXiaoParticle(place, true);
        if (piecesPlaced_ >= kPieceCount) {
            // Example: if the finger rises 0.4 s after the fifth hit, done_ is not set yet, so
            // this callback asks at 1 s and the close comes at 2.5 s. If it rises at 3 s, the
            // release asks and the close comes at 4.5 s.
            done_ = true;
            if (fingerUp_) closeLater();
        }
    })));
}

void QXGAMEJiuZhiGuTouView::onTouchEnded(eng::Touch* touch) {
    if (!getDropNode()) return;
    fingerUp_ = true;
    onDropEnd(touch);
    if (done_) closeLater();
}

void QXGAMEJiuZhiGuTouView::closeLater() {
    // The flag is not reset, so a further request during the delay neither restarts it nor adds a
    // second close.
    if (closeScheduled_) return;
    closeScheduled_ = true;
    runAction(eng::Sequence::create(eng::Delay::create(kCloseDelay), eng::Call::create([this] {
        closePopup(kOverEvent, CloseSound::StopAfterReport);
    })));
}
