// GameFrameWidget: what the game frame widgets (start sign, countdown, clock, progress bars, end
// panels) share. Each is a child view of a game view, its parent, which must be a BaseView: it
// reports with the parent's callback(event) and is removed when it is done. No screen of this
// build creates one; they are kept ready for timed or counted mini-games.
//
// H, the window height in design units: the window height divided by the fit factor
// ScreenFit::getScreenSmallScale(1024, 680). Layouts load through ReaderManager::getNodeFromStudio
// for the 1024 x 680 design and become the view's UI node.
#pragma once

#include <string>

#include "shell/core/base_view.h"
#include "shell/core/reader_manager.h"

class GameFrameWidget : public BaseView {
public:
    // H (see above).
    static float designHeight();

protected:
    // Loads the layout as the UI node and adds it.
    eng::Node* loadUI(const std::string& layout, ALIGNTYPE align, SCALETYPE scale);
    // The UI node's child of that name, or null (logged: the shipped layouts hold every name).
    eng::Node* ui(const char* name);
    // The parent's callback(event); a parent that is not a BaseView is logged and hears nothing.
    void tellParent(const std::string& event);
};
