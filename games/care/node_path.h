// findNodeByPath: the node at a "/"-separated name path below `root` ("root/matitie/xiu": the
// child named "root", its child "matitie", that one's child "xiu"), each step taking the first
// child of that name. Null when `root` is null, the path is empty or a step finds nothing.
#pragma once

#include <string>

#include "engine/scene/node.h"

inline eng::Node* findNodeByPath(eng::Node* root, const std::string& path) {
    if (!root || path.empty()) return nullptr;
    eng::Node* node = root;
    size_t start = 0;
    while (node && start <= path.size()) {
        const size_t end = path.find('/', start);
        const std::string name = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        node = node->getChildByName(name);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return node;
}
