// Name paths: one rule for the game, the host and the tools (engine/scene/node_path.h).
#include <gtest/gtest.h>

#include <string>

#include "engine/base/ref.h"
#include "engine/scene/node.h"
#include "engine/scene/node_path.h"

using namespace eng;

namespace {

Node* child(Node* parent, const std::string& name, int z = 0) {
    Node* n = Node::create();
    n->setName(name);
    parent->addChild(n, z);
    return n;
}

TEST(NodePath, ChildrenStepsAndBelowSearch) {
    //  root
    //   ├─ a (z 1)
    //   │   └─ b            "a/b" by children
    //   │       └─ c
    //   ├─ x (z 0, drawn before a)
    //   │   └─ a            the first "a" below root breadth-first is the direct child
    //   │       └─ deep
    //   └─ ""  (nameless)
    //       └─ b            second "b" of the tree: not reachable as "a/b"
    RefPtr<Node> root = Node::create();
    Node* a = child(root.get(), "a", 1);
    Node* b = child(a, "b");
    Node* c = child(b, "c");
    Node* x = child(root.get(), "x", 0);
    Node* innerA = child(x, "a");
    Node* deep = child(innerA, "deep");
    Node* nameless = child(root.get(), "", 2);
    child(nameless, "b");

    struct Case {
        const char* path;
        PathSearch search;
        Node* expected;
    } cases[] = {
        {"a", PathSearch::Children, a},
        {"a/b/c", PathSearch::Children, c},
        {"a//b/", PathSearch::Children, b},  // empty steps skipped
        {"/a/b", PathSearch::Children, b},
        {"x/a/deep", PathSearch::Children, deep},
        {"c", PathSearch::Children, nullptr},  // not a direct child
        {"a/c", PathSearch::Children, nullptr},
        {"a/b/c/d", PathSearch::Children, nullptr},
        {"", PathSearch::Children, nullptr},  // no step names nothing (not the root)
        {"//", PathSearch::Children, nullptr},
        {"c", PathSearch::Below, c},  // found two levels down
        {"deep", PathSearch::Below, deep},
        {"a/deep", PathSearch::Below, nullptr},  // the first "a" (x comes first, but a is shallower)
        {"x/deep", PathSearch::Below, deep},
        {"b", PathSearch::Below, b},  // breadth-first, drawing order: a's b before nameless's
        {"a/c", PathSearch::Below, c},
        {"", PathSearch::Below, nullptr},
        {"missing", PathSearch::Below, nullptr},
    };
    for (const Case& k : cases)
        EXPECT_EQ(findNodeByPath(root.get(), k.path, k.search), k.expected)
            << '"' << k.path << "\" " << (k.search == PathSearch::Below ? "below" : "children");
    EXPECT_EQ(findNodeByPath(nullptr, "a"), nullptr);
}

}  // namespace
