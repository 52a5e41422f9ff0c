#include "shell/trophy_view.h"
