#include "games/dressup/qxgame_zhan_shi_view.h"
