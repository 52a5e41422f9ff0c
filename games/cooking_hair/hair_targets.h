// Small helpers the hair panel's steps share for their target nodes.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/action/actions.h"
#include "engine/scene/node.h"

namespace hair {

// The node's children (a snapshot), none for a null node (a layout without the holder).
inline std::vector<eng::Node*> childrenOf(eng::Node* node) {
    return node ? node->getChildren() : std::vector<eng::Node*>{};
}

// Opacity to `high` in `seconds`, to `low` in `seconds`, for ever: an untouched target's blink.
inline eng::Action* blinkForever(float seconds, uint8_t high, uint8_t low) {
    return eng::RepeatForever::create(
        eng::Sequence::create(eng::FadeTo::create(seconds, high), eng::FadeTo::create(seconds, low)));
}

}  // namespace hair
