/*
 * Resolves a path one name at a time, each match becoming the start of the next search, without
 * going back to try another node of the same name when a later step fails.
 */
#include "engine/scene/node_path.h"

#include <deque>

#include "engine/scene/node.h"

namespace eng {
namespace {

Node* firstBelow(const Node* root, const std::string& name) {
    std::deque<Node*> queue(root->childrenInOrder().begin(), root->childrenInOrder().end());
    while (!queue.empty()) {
        Node* n = queue.front();
        queue.pop_front();
        if (n->getName() == name) return n;
        // Children join at the back, so a whole level is tested before the next.
        queue.insert(queue.end(), n->childrenInOrder().begin(), n->childrenInOrder().end());
    }
    return nullptr;
}

}  // namespace

Node* findNodeByPath(const Node* root, const std::string& path, PathSearch search) {
    if (!root) return nullptr;
    const Node* at = root;
    Node* found = nullptr;  // the last step's match
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        // The last name ends with the path: in "a/b" end becomes 3, start 4, and the loop stops.
        if (end == std::string::npos) end = path.size();
        if (end > start) {
            const std::string name = path.substr(start, end - start);
            found = search == PathSearch::Children ? at->getChildByName(name) : firstBelow(at, name);
            if (!found) return nullptr;
            at = found;
        }
        start = end + 1;
    }
    return found;
}

}  // namespace eng
