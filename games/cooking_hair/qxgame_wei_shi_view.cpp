#include "games/cooking_hair/qxgame_wei_shi_view.h"

QXGAMEWeiShiView* QXGAMEWeiShiView::create() { return BaseView::createView<QXGAMEWeiShiView>(); }
