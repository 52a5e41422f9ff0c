// TuiChuView: the exit dialog, opened by the Back key once consent was given (MainLayer). It
// is an SUIView (fixed touch priority) that MainLayer names "tuichu_view" and adds to the
// running scene; a child of that name on the running scene means the dialog is open.
//
// In this build the dialog has no content yet: its buttons and promoted apps come with the
// cross-promotion services.
#pragma once

#include "shell/core/sui_view.h"

class TuiChuView : public SUIView {
public:
    TuiChuView() = default;
    void onRun() override {}
};
