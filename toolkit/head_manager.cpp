#include "toolkit/head_manager.h"

#include "shell/effect_layer.h"

HeadManager* HeadManager::getInstance() {
    static HeadManager instance;
    return &instance;
}

void HeadManager::removeClickHead() { EffectLayer::getInstance()->removeChildByName("click_head", true); }

void HeadManager::removeMoveHead() { EffectLayer::getInstance()->removeChildByName("move_head", true); }
