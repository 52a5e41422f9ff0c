#include "services/tui_chu_view.h"
