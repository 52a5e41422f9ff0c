/*
 * Runs the makeup tool bar: a tap or pull on a tool picks the category shown in the scene's list,
 * and a pulled brush paints the matching face part. A drag passes through began, moved and ended,
 * with the drop node telling the later steps which brush is in use. Brush data comes from a table
 * here, part data from the list's table, both looked up by tool name. Strokes and the pupils' list
 * set marks in finishList, and the completion check reads them to reveal the Next button.
 */
#include "games/dressup/qxgame_hua_zhuang_tool_view.h"

#include <string>

#include "engine/action/actions.h"
#include "engine/render/sprite.h"
#include "games/dressup/qxgame_hua_zhuang_list_view.h"
#include "games/dressup/qxgame_hua_zhuang_view.h"
#include "shell/core/navigation.h"
#include "shell/core/reader_manager.h"
#include "shell/core/sound_manager.h"
#include "toolkit/draw_manager.h"
#include "toolkit/par_manager.h"
#include "toolkit/tool_strip.h"

namespace {

// A brush: the tool, its dragged picture and whether the tool stays in the bar, its particle
// and where it sits in the copy (fractions of the copy's content size from its bottom-left),
// the tip factors and the painting radius (face sprite pixels).
struct Brush {
    const char* tool;
    const char* picture;
    bool staysInBar;
    const char* particle;
    float particleX, particleY;
    float tipX, tipY;
    int radius;
};

// The tip factors point up and to the left of the finger: for a copy of 100 by 100 at scale 1,
// "meibi" paints at (-80, +71) from it. Every tool here also needs a row in the list's part table,
// since a move paints only when both lookups succeed.
constexpr Brush kBrushes[] = {
    {"meibi", "qx_5/qx_shiyong/qx_meibi.png", false, "particle/huazhuang/particle_bi.plist", 0.1f, 0.9f,
     -0.8f, 0.71f, 15},
    {"jiemao", "qx_5/qx_shiyong/qx_jiemao.png", false, "particle/huazhuang/particle_kouhong.plist", 0.1f,
     0.9f, -0.7f, 0.7f, 15},
    {"yanying", "qx_5/qx_shiyong/qx_yanying.png", true, "particle/huazhuang/particle_yanying.plist", 0.1f,
     0.9f, -0.7f, 0.7f, 15},
    {"saihong", "qx_5/qx_shiyong/qx_saihong.png", true, "particle/huazhuang/particle_saihong.plist", 0.3f,
     0.7f, -0.45f, 0.45f, 30},
    {"kouhong", "qx_5/qx_shiyong/qx_kouhong.png", false, "particle/huazhuang/particle_kouhong.plist", 0.1f,
     0.9f, -0.7f, 0.7f, 20},
};

const Brush* findBrush(const std::string& tool) {
    for (const Brush& brush : kBrushes)
        if (tool == brush.tool) return &brush;
    return nullptr;
}

// The category a tap on the tool opens; 0 for a tool outside the table.
int categoryOfTool(const std::string& tool) {
    // The shared table answers for the six parts with items. The two names below have categories
    // but no items, so opening them slides the list out.
    if (const HuaZhuangPart* part = findHuaZhuangPartByTool(tool)) return part->list;
    if (tool == "yanxian") return HUAZHUANG_LIST_YANXIAN;
    if (tool == "toufa") return HUAZHUANG_LIST_TOUFA;
    return 0;
}

// Reloaded when the bar leaves, in this order.
constexpr const char* kWorkingPictures[] = {
    "qx_5/qx_huazhuang/qx_saihong0.png", "qx_5/qx_huazhuang/qx_yanying0.png",
    "qx_5/qx_huazhuang/qx_jiemao0.png",  "qx_5/qx_huazhuang/qx_kouhong1.png",
    "qx_5/qx_huazhuang/qx_meimao1.png",
};

}  // namespace

QXGAMEHuaZhuangToolView* QXGAMEHuaZhuangToolView::create() {
    return BaseView::createView<QXGAMEHuaZhuangToolView>();
}

void QXGAMEHuaZhuangToolView::onRun() {
    setDropType(TOOL_DROP_ON_PULL);
    eng::Node* ui =
        ReaderManager::getNodeFromStudio(kLayout, ALIGN_BOTTOM_CENTER, SCALE_FULL_WIDTH, 1024, 680);
    setUINode(ui);
    addChild(ui);
    // One page, numbered 0 here, while pageTo() counts from 1.
    setMaxPage(0);
    initPage(false, true);
    pagingOn = false;
    finishList.fill(false);
}

// Null while the bar has no parent or hangs under another kind of node, so callers test the result
// before using it.
QXGAMEHuaZhuangView* QXGAMEHuaZhuangToolView::scene() const {
    return dynamic_cast<QXGAMEHuaZhuangView*>(getParent());
}

eng::Node* QXGAMEHuaZhuangToolView::getTool(const std::string& name) const {
    return ToolStrip::tool(getStrip(), name);
}

void QXGAMEHuaZhuangToolView::onToolClick(eng::Touch*) {
    // Reset first, then jump: the other way round the reset would end the jump just started.
    initTool();
    onToolClickJump();
    eng::Node* clicked = getClickNode();
    const int category = clicked ? categoryOfTool(clicked->getName()) : 0;
    if (category == 0) return;
    if (QXGAMEHuaZhuangView* view = scene()) view->addList(static_cast<QXGAMEHuaZhuang_LIST>(category));
}

bool QXGAMEHuaZhuangToolView::onToolDropBegan(eng::Touch* touch) {
    eng::Node* tool = getClickNode();
    QXGAMEHuaZhuangView* view = scene();
    if (!tool || !view) return false;
    const std::string name = tool->getName();
    // Pupils have no brush row; returning false after opening their list means no drag starts.
    if (name == "tongkong") {
        view->addList(HUAZHUANG_LIST_TONGKONG);
        return false;
    }
    const Brush* brush = findBrush(name);
    if (!brush) return false;
    view->addList(static_cast<QXGAMEHuaZhuang_LIST>(categoryOfTool(name)));
    // The moved and ended handlers identify the brush through this node and do nothing without it.
    setDropNode(tool);
    onDropBegin(touch, brush->picture, brush->staysInBar, 0.f, 1.f, false);
    // The particle is attached to the dragged copy, so this has to follow onDropBegin().
    ParManager::getInstance()->addNodeParticle(brush->particle, getDropingView(), brush->particleX,
                                               brush->particleY);
    DrawManager::getInstance()->onDrawBegan(touch->getLocation());
    return true;
}

void QXGAMEHuaZhuangToolView::onToolDropMoved(eng::Touch* touch) {
    eng::Node* tool = getDropNode();
    eng::Sprite* copy = getDropingView();
    QXGAMEHuaZhuangView* view = scene();
    // A hidden copy neither paints nor follows the finger, because the return also skips
    // onDropMove() below.
    if (!tool || !copy || !copy->isVisible() || !view) return;
    const Brush* brush = findBrush(tool->getName());
    const HuaZhuangPart* part = findHuaZhuangPartByTool(tool->getName());
    if (brush && part) {
        // Measured from the touch, not from the copy's position, so it doesn't matter that the
        // copy is moved only after painting.
        const eng::Vec2 tip = touch->getLocation() + DropView::tipOffset(copy, brush->tipX, brush->tipY);
        eng::Sprite* face = view->getFaceSprite(part->word);
        // Both paths are worked out anew on each move, so the stroke takes its pixels from the
        // number stored at that moment.
        DrawManager::getInstance()->drawImage(face, tip, part->workingPicture(), part->brushPicture(),
                                              DRAWTYPE_COPY, brush->radius, true);
        // One move with the tip inside the face sprite is enough to mark the part done; how much
        // of it has been painted is not measured.
        if (getIsClickNode(face, tip)) {
            finishList[part->mark] = true;
            SoundManager::getInstance()->playTimeEffect(kBrushSound, kBrushSoundGap);
        }
    }
    onDropMove(touch);
}

void QXGAMEHuaZhuangToolView::onToolDropEnded(eng::Touch* touch) {
    // Without a drop node there was no brush drag, so neither the completion check nor the copy's
    // return runs.
    if (!getDropNode()) return;
    onDecodeEnd();
    onDropEnd(touch);
}

void QXGAMEHuaZhuangToolView::onDecodeEnd() {
    // A single missing mark ends the check: with 0 to 4 set and lipstick (5) still false, nothing
    // is shown.
    for (bool done : finishList)
        if (!done) return;
    if (!isFinishShown) {
        isFinishShown = true;
        ParManager::getInstance()->addTongGuanPar(1.f, true);
    }
    // Kept outside the isFinishShown test: if the button has been hidden since, a later check
    // shows it again without repeating the particles.
    if (!Navigation::get().getNextVisible()) Navigation::get().setNextVisible(true, true);
}

void QXGAMEHuaZhuangToolView::decodePage() {
    // Category 1 has no items, so this slides the list out.
    if (QXGAMEHuaZhuangView* view = scene()) view->addList(HUAZHUANG_LIST_NONE);
}

void QXGAMEHuaZhuangToolView::pageTo(int n) {
    eng::Node* strip = getStrip();
    if (!strip) return;
    // Page 1 puts the strip at x = 0 and page 3 at -2 * kPageWidth; y keeps its value. n is not
    // checked against a page count.
    strip->runAction(eng::MoveTo::create(1.f, {-(n - 1) * kPageWidth, strip->getPosition().y}));
}

void QXGAMEHuaZhuangToolView::onExit() {
    // These paths must equal workingPicture() of each painted part. If a default number changes in
    // the list's table, change its path here too, or that part's strokes survive the exit.
    for (const char* picture : kWorkingPictures) DrawManager::getInstance()->clearDrawImage(picture);
    MoveToolView::onExit();
}
