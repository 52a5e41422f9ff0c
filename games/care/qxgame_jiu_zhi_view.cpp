#include "games/care/qxgame_jiu_zhi_view.h"
