#include "games/care/qxgame_cai_gou_view.h"
