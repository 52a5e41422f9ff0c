#include "shell/app/trophy_view.h"
