#include "games/cooking_hair/qxgame_zhi_zuo_tou_fa_view.h"
