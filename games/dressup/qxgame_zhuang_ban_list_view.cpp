/*
 * Fills the item list for one dress-up category and applies a tapped item to the scene. addList
 * builds the entries; an entry's onClick then stores the choice, redraws it and reports it to the
 * category bar. What differs between categories, such as pictures, setter and draw function, comes
 * from the record returned by findZhuangBanCategory.
 */
#include "games/dressup/qxgame_zhuang_ban_list_view.h"

#include <vector>

#include "games/dressup/qxgame_zhuang_ban_tool_view.h"
#include "games/dressup/qxgame_zhuang_ban_view.h"
#include "shell/core/data_manager.h"
#include "shell/core/reader_manager.h"

QXGAMEZhuangBanListView* QXGAMEZhuangBanListView::create() {
    return BaseView::createView<QXGAMEZhuangBanListView>();
}

void QXGAMEZhuangBanListView::onRun() {
    eng::Node* ui = ReaderManager::getNodeFromStudio(kLayout, ALIGN_RIGHT_CENTER, SCALE_FIT, 1024, 680);
    setUINode(ui);
    addChild(ui);
    // The shared layout leaves the confirm button to the game that offers it.
    if (eng::Node* ok = ui->getChildByName("btn_ok")) ok->setVisible(true);
}

void QXGAMEZhuangBanListView::addList(QXGAMEZhuangBan_LIST value) {
    // Asking again for the loaded category only toggles the list, without rebuilding its entries.
    if (value == listType) {
        setListVisible(!isVisible());
        return;
    }
    listType = value;
    std::vector<ListIconView*> items;
    // Number 0 marks the clear entry, which is built even when the value has no category record.
    if (auto* clear = ListIconView::createEntry<QXGAMEZhuangBanListIconView>(this, 0, value, "", 0,
                                                                             kZhuangBanClearPicture))
        items.push_back(clear);
    if (const ZhuangBanCategory* category = findZhuangBanCategory(value)) {
        for (int n = 1; n <= category->items; ++n)
            if (auto* item = ListIconView::createEntry<QXGAMEZhuangBanListIconView>(
                    this, n, value, category->lockName(n), 1, category->picture(n)))
                items.push_back(item);
    }
    addIconView(items, LIST_VERTICAL);
    setListVisible(true);
    playEndSlideStart();
}

void QXGAMEZhuangBanListIconView::onClick() {
    eng::Node* list = getListView();
    auto* scene = dynamic_cast<QXGAMEZhuangBanView*>(list ? list->getParent() : nullptr);
    const ZhuangBanCategory* category = findZhuangBanCategory(getIconStyle());
    if (!scene || !category) return;
    // Item 3 stores 3 and draws with true; the clear entry stores clearValue and draws with false.
    const int n = getIconNum();
    (DataManager::getInstance()->*category->set)(n != 0 ? n : category->clearValue);
    // draw is given no item number, so the choice has to be stored before this call.
    category->draw(*scene, n != 0);
    if (QXGAMEZhuangBanToolView* bar = scene->getToolView()) {
        // Marked before onDecodeEnd is called; choosing the clear entry counts too.
        bar->finishList[category->doneMark] = true;
        bar->onDecodeEnd();
    }
}
