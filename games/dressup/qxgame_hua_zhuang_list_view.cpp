/*
 * Fills the makeup list with the items of one face part and turns a tap on an item into a change
 * of that part. One table ties a category to its picture word, bar tool, done mark and stored
 * number, and the tool bar looks parts up in it too. A tapped entry climbs from its list to the
 * scene and on to the bar, and stores the number before anything is drawn from it. Painted parts
 * then wait for a brush stroke, while pupils and the clear item show at once.
 */
#include "games/dressup/qxgame_hua_zhuang_list_view.h"

#include <vector>

#include "engine/platform/random.h"
#include "engine/render/sprite.h"
#include "games/dressup/qxgame_hua_zhuang_tool_view.h"
#include "games/dressup/qxgame_hua_zhuang_view.h"
#include "shell/core/data_manager.h"
#include "shell/core/game_reset.h"
#include "shell/core/reader_manager.h"
#include "toolkit/draw_manager.h"

namespace {

// Picture word and tool name differ for the eyebrows ("meimao", "meibi"), so one can't stand in
// for the other. The mark is an index into the bar's finishList: marks must stay distinct and
// below kMarks.
constexpr HuaZhuangPart kParts[] = {
    {HUAZHUANG_LIST_MEIMAO, "meimao", "meibi", 0, 1, &DataManager::getHuaZhuangMeiMaoQXGAME,
     &DataManager::setHuaZhuangMeiMaoQXGAME},
    {HUAZHUANG_LIST_JIEMAO, "jiemao", "jiemao", 1, 0, &DataManager::getHuaZhuangJieMaoQXGAME,
     &DataManager::setHuaZhuangJieMaoQXGAME},
    {HUAZHUANG_LIST_YANYING, "yanying", "yanying", 3, 0, &DataManager::getHuaZhuangYanYingQXGAME,
     &DataManager::setHuaZhuangYanYingQXGAME},
    {HUAZHUANG_LIST_SAIHONG, "saihong", "saihong", 4, 0, &DataManager::getHuaZhuangSaiHongQXGAME,
     &DataManager::setHuaZhuangSaiHongQXGAME},
    {HUAZHUANG_LIST_KOUHONG, "kouhong", "kouhong", 5, 1, &DataManager::getHuaZhuangKouHongQXGAME,
     &DataManager::setHuaZhuangKouHongQXGAME},
    {HUAZHUANG_LIST_TONGKONG, "tongkong", "tongkong", 2, 1, &DataManager::getHuaZhuangTongKongQXGAME,
     &DataManager::setHuaZhuangTongKongQXGAME},
};

constexpr const char* kPictureStem = "qx_5/qx_huazhuang/qx_";
constexpr const char* kItemStem = "qx_5/qx_zhuangban_ui/qx_";
constexpr const char* kLockStem = "icon_QXGAMEHuaZhuang_";
constexpr const char* kNeigouLockStem = "neigou_icon_QXGAMEHuaZhuang_";
// One encouragement in kTipOdds item taps.
constexpr int kTipOdds = 5;

// The run-wide encouragement counter; a game reset puts it back to 0.
int& tipCount() {
    // The initialiser runs once, on first use, so the reset callback is registered once. The int
    // is never freed, which keeps the pointer held by that callback valid.
    static int* count = [] {
        auto* c = new int(0);
        registerGameReset([c] { *c = 0; });
        return c;
    }();
    return *count;
}

}  // namespace

int HuaZhuangPart::number() const {
    return (DataManager::getInstance()->*get)();
}

void HuaZhuangPart::setNumber(int n) const {
    (DataManager::getInstance()->*set)(n);
}

// Built from the default, not the current number, so the path stays the same whichever item is
// chosen: lipstick paints into "qx_5/qx_huazhuang/qx_kouhong1.png" even while item 4 supplies the
// pixels.
std::string HuaZhuangPart::workingPicture() const {
    return kPictureStem + std::string(word) + std::to_string(defaultNumber) + ".png";
}

std::string HuaZhuangPart::brushPicture() const {
    return kPictureStem + std::string(word) + std::to_string(number()) + ".png";
}

const HuaZhuangPart* findHuaZhuangPart(int list) {
    for (const HuaZhuangPart& part : kParts)
        if (part.list == list) return &part;
    return nullptr;
}

const HuaZhuangPart* findHuaZhuangPartByTool(const std::string& tool) {
    for (const HuaZhuangPart& part : kParts)
        if (tool == part.tool) return &part;
    return nullptr;
}

QXGAMEHuaZhuangListView* QXGAMEHuaZhuangListView::create() {
    return BaseView::createView<QXGAMEHuaZhuangListView>();
}

void QXGAMEHuaZhuangListView::onRun() {
    eng::Node* ui = ReaderManager::getNodeFromStudio(kLayout, ALIGN_RIGHT_CENTER, SCALE_FIT, 1024, 680);
    setUINode(ui);
    addChild(ui);
}

void QXGAMEHuaZhuangListView::addList(QXGAMEHuaZhuang_LIST list) {
    const HuaZhuangPart* part = findHuaZhuangPart(list);
    if (!part) {
        listType = list;
        setListVisible(false);
        return;
    }
    // listType also records categories without items. Going from lipstick (7) to eyeliner (4) and
    // back to 7 therefore misses this shortcut and builds the lipstick items again.
    if (list == listType) {
        if (!isVisible()) setListVisible(true);
        return;
    }
    listType = list;
    std::vector<ListIconView*> items;
    // An entry that can't be created is left out, so a position in the vector need not equal the
    // item number; the number travels in the entry itself.
    if (auto* clear =
            ListIconView::createEntry<QXGAMEHuaZhuangListIconView>(this, 0, list, "", 0, kClearPicture))
        items.push_back(clear);
    for (int n = 1; n <= kItems; ++n) {
        const std::string picture = kItemStem + std::string(part->word) + "_ui" + std::to_string(n) + ".png";
        const std::string lock = (n < kFirstNeigou ? kLockStem : kNeigouLockStem) + std::string(part->word);
        if (auto* item =
                ListIconView::createEntry<QXGAMEHuaZhuangListIconView>(this, n, list, lock, 1, picture))
            items.push_back(item);
    }
    addIconView(items, LIST_VERTICAL);
    setListVisible(true);
    playEndSlideStart();
}

int QXGAMEHuaZhuangListIconView::getTipCount() {
    return tipCount();
}

void QXGAMEHuaZhuangListIconView::onClick() {
    auto* list = dynamic_cast<QXGAMEHuaZhuangListView*>(getListView());
    auto* view = list ? dynamic_cast<QXGAMEHuaZhuangView*>(list->getParent()) : nullptr;
    QXGAMEHuaZhuangToolView* bar = view ? view->getToolView() : nullptr;
    if (!bar) return;
    // Must precede the jump started further down, which this reset would otherwise stop.
    bar->initTool();
    const int n = getIconNum();
    // The random draw is evaluated before isDialogFree, so an item tap uses up a number even while
    // no dialogue may open; the clear item draws none.
    if (n != 0 && eng::Random::get().next() % kTipOdds == 1 && view->isDialogFree) {
        int& count = tipCount();
        // From 0 the counter runs 2, 1, 3, 2 and so on; 0 itself comes back only through a game
        // reset.
        count = (count + 1) % 3 + 1;
        view->showDialog(count + 1);
    }
    const HuaZhuangPart* part = findHuaZhuangPart(getIconStyle());
    if (!part) return;
    if (!part->painted()) {
        // Stored before the scene is asked to draw, because that call is not given the number.
        part->setNumber(n == 0 ? 1 : n);
        view->addHuaZhuangTongKongQXGAME(true);
        bar->finishList[part->mark] = true;
        // No brush release follows a pupil choice, so the completion check has to be run from
        // here.
        bar->onDecodeEnd();
        return;
    }
    if (n != 0) {
        // Nothing is painted yet: the bar reads this number on each brush move, so it affects
        // later strokes only.
        part->setNumber(n);
        bar->onForeverJumpTool(part->tool, true);
        return;
    }
    // With the default back, brushPicture() and workingPicture() name the same file. The part's
    // done mark is left as it is.
    part->setNumber(part->defaultNumber);
    const std::string working = part->workingPicture();
    DrawManager::getInstance()->clearDrawImage(working);
    if (eng::Sprite* face = view->getFaceSprite(part->word)) face->setTexture(working);
}
