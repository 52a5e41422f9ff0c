// DropView: the BaseView of every screen on which something is dragged (a copy of a node shown
// under the finger on EffectLayer as "drop_view").
//
// In this build it is only the base class: the drag itself comes with the interaction toolkit.
#pragma once

#include "shell/base_view.h"

class DropView : public BaseView {
public:
    DropView() = default;
};
