#include "toolkit/drop_view.h"
