// SelectOperateManager: keeps at most one selection frame (and one no-move frame) on screen.
// removeSelectOperate() removes both from their parents when set and leaves both pointers null;
// the scene switcher calls it at every scene change.
//
// In this build no frame is ever made (the frames come with the interaction toolkit), so the
// pointers stay null.
//
// Life: created by the first getInstance(); never destroyed. A game reset nulls the pointers.
#pragma once

#include "engine/scene/node.h"

class SelectOperateManager {
public:
    static SelectOperateManager* getInstance();

    void removeSelectOperate();

private:
    SelectOperateManager() = default;
    eng::Node* frame_ = nullptr;        // the frame, non-owning
    eng::Node* noMoveFrame_ = nullptr;  // the no-move frame, non-owning
};
