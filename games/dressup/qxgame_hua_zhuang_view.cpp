#include "games/dressup/qxgame_hua_zhuang_view.h"
