#include "games/care/qxgame_jiu_zhi_ma_ti_view.h"
