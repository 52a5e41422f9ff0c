#include "games/dressup/qxgame_zhuang_ban_view.h"
