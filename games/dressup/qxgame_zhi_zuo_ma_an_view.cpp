#include "games/dressup/qxgame_zhi_zuo_ma_an_view.h"
