/*
 * Fills the saddle scene's item list for one category at a time and applies the item the player
 * taps. addList looks the category up in a fixed table, builds an entry per item and stamps it
 * with its number and category. onClick later reads those two values back to choose what to store
 * and draw. Entries reach the scene through the list's parent, so the list has to be a direct
 * child of the saddle scene.
 */
#include "games/dressup/qxgame_zhi_zuo_ma_an_list_view.h"

#include <string>
#include <vector>

#include "games/dressup/qxgame_zhi_zuo_ma_an_view.h"
#include "shell/core/data_manager.h"
#include "shell/core/reader_manager.h"

MaAnCategory QXGAMEZhiZuoMaAnListView::category(int type) {
    switch (type) {
        case MAAN_LIST_YANSE:
            // With 6 items and a threshold of 5, colours 1 to 4 get the plain lock name and
            // colours 5 and 6 the one with the "neigou_" prefix.
            return {"yanse", 6, "qx_6/qx_ui/qx_penqi_ui", 5};
        case MAAN_LIST_HUAWEN:
            return {"huawen", 6, "qx_6/qx_ui/qx_ruanbu_ui", 5};
        case MAAN_LIST_BAOSHI:
            return {"baoshi", 10, "qx_6/qx_ui/qx_baoshi_ui", 7};
        case MAAN_LIST_ZHUANGSHI:
            return {"zhuangshi", 8, "qx_6/qx_ui/qx_zhuangshi_ui", 6};
        default:
            return {"", 0, "", 0};
    }
}

QXGAMEZhiZuoMaAnListView* QXGAMEZhiZuoMaAnListView::create() {
    return BaseView::createView<QXGAMEZhiZuoMaAnListView>();
}

void QXGAMEZhiZuoMaAnListView::onRun() {
    eng::Node* ui = ReaderManager::getNodeFromStudio(kLayout, ALIGN_BOTTOM_RIGHT, SCALE_FIT, 1024, 680);
    setUINode(ui);
    addChild(ui);
    if (eng::Node* ok = ui->getChildByName("btn_ok")) ok->setVisible(true);
}

void QXGAMEZhiZuoMaAnListView::addList(QXGAMEZhiZuoMaAn_LIST type) {
    const MaAnCategory c = category(type);
    if (c.count == 0) {
        // Without items the list always slides out: showing it again would bring back the
        // entries of the category built before under this one.
        listType = type;
        setListVisible(false);
        return;
    }
    if (type == listType) {
        // Reopening the same category only shows the list again, without building its entries
        // anew.
        if (!isVisible()) setListVisible(true);
        return;
    }
    listType = type;
    std::vector<ListIconView*> items;
    for (int n = 1; n <= c.count; ++n) {
        auto* item = BaseView::createView<QXGAMEZhiZuoMaAnListIconView>();
        // An entry that cannot be created is left out; the others keep their own numbers, because
        // the number comes from n and not from the place in the vector.
        if (!item) continue;
        item->setIconName(std::string(n >= c.neigouFrom ? kNeigouPrefix : kLockPrefix) + c.word);
        item->setIconNum(n);
        item->setIconStyle(type);
        item->setListView(this);
        item->addFile(std::string(c.picture) + std::to_string(n) + ".png", 1.f);
        item->setIsClickFlag(3);
        items.push_back(item);
    }
    addIconView(items, LIST_VERTICAL);
    setListVisible(true);
    playEndSlideStart();
}

QXGAMEZhiZuoMaAnView* QXGAMEZhiZuoMaAnListIconView::scene() const {
    eng::Node* list = getListView();
    return list ? dynamic_cast<QXGAMEZhiZuoMaAnView*>(list->getParent()) : nullptr;
}

void QXGAMEZhiZuoMaAnListIconView::onClick() {
    QXGAMEZhiZuoMaAnView* view = scene();
    // Without the list or the saddle scene as its parent, the tap has no effect and nothing is
    // stored.
    if (!view) return;
    QXGAMEZhiZuoMaAnToolView* bar = view->getToolView();
    if (bar) bar->initTool();
    DataManager* data = DataManager::getInstance();
    const int n = getIconNum();
    // In each case the number is stored before the look call, which receives only a flag and not
    // the number chosen.
    switch (getIconStyle()) {
        case MAAN_LIST_YANSE:
            data->setZhuangShiYanSeQXGAME(n);
            view->addZhuangShiYanSeQXGAME(true);
            view->showPenQi(true);
            break;
        case MAAN_LIST_HUAWEN:
            data->setZhuangShiHuaWenQXGAME(n);
            view->addZhuangShiHuaWenQXGAME(true);
            break;
        case MAAN_LIST_BAOSHI:
            data->setZhuangShiBaoShiQXGAME(n);
            view->addZhuangShiBaoShiQXGAME(true);
            break;
        case MAAN_LIST_ZHUANGSHI:
            data->setZhuangShiZhuangShiQXGAME(n);
            view->addZhuangShiZhuangShiQXGAME(true);
            break;
        default:
            break;
    }
    // The choice is already stored and drawn here, so a missing bar costs only the progress mark
    // and its follow-up.
    if (!bar) return;
    bar->markListDone(getIconStyle());
    bar->onDecodeEnd();
}
