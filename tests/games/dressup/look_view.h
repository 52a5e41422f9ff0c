// A stand-in for a look scene in the tests: a SaveFaceView whose UI node is one of the look
// scenes' own layouts, loaded and fitted as the scenes load theirs (centred, fit, 1024 x 680).
#pragma once

#include <string>

#include "games/dressup/save_face_view.h"
#include "shell/core/main_layer.h"
#include "shell/core/reader_manager.h"

namespace look_test {

class LookView : public SaveFaceView {
public:
    void onRun() override {
        eng::Node* ui = ReaderManager::getNodeFromStudio(layout, ALIGN_CENTER, SCALE_FIT, 1024, 680);
        addChild(ui);
        setUINode(ui);
    }
    std::string layout;
};

// A new view on `layout` ("qx_csb/5.csb"), handed to MainLayer as the current view (earlier
// views stay until removed); null when it cannot be built.
inline LookView* openLookView(const std::string& layout) {
    auto* v = new LookView();
    v->layout = layout;
    if (!v->init()) {
        delete v;
        return nullptr;
    }
    v->autorelease();
    MainLayer::getInstance()->addUINode(v);
    return v;
}

}  // namespace look_test
