#include "games/care/qxgame_spa_view.h"
