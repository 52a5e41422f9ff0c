/*
 * Hides two of the layout's three stones by name, so the layout must already be loaded.
 */
#include "games/care/qxgame_jiu_zhi_ma_ti_jian_view.h"

#include <string>

void QXGAMEJiuZhiMaTiJianView::setInitJian(int n) {
    if (n < 1 || n > 3) return;
    for (int i = 1; i <= 3; ++i) {
        if (i == n) continue;
        if (eng::Node* stone = findUI("root/shitou/shitou" + std::to_string(i))) stone->setVisible(false);
    }
}
