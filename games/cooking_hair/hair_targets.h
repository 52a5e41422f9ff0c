// Small helpers the hair panel's steps share for their target nodes.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/action/actions.h"
#include "engine/scene/node.h"

namespace hair {

// The node's children (a snapshot), none for a null node (a layout without the holder).
inline std::vector<eng::Node*> childrenOf(eng::Node* node) {
    return node ? node->getChildren() : std::vector<eng::Node*>{};
}

// Whether every child / no child of the holder is at `opacity` (the target state, see the steps);
// a null or empty holder has all and none.
inline bool allAt(eng::Node* holder, uint8_t opacity) {
    const std::vector<eng::Node*> children = childrenOf(holder);
    return std::all_of(children.begin(), children.end(),
                       [opacity](eng::Node* n) { return n->getOpacity() == opacity; });
}
inline bool noneAt(eng::Node* holder, uint8_t opacity) {
    const std::vector<eng::Node*> children = childrenOf(holder);
    return std::none_of(children.begin(), children.end(),
                        [opacity](eng::Node* n) { return n->getOpacity() == opacity; });
}

// Opacity to `high` in `seconds`, to `low` in `seconds`, for ever: an untouched target's blink.
inline eng::Action* blinkForever(float seconds, uint8_t high, uint8_t low) {
    return eng::RepeatForever::create(
        eng::Sequence::create(eng::FadeTo::create(seconds, high), eng::FadeTo::create(seconds, low)));
}

}  // namespace hair
