// Name paths: the one way to find a node by names, for the game, the host and the tools.
//
// A path is "/"-separated names, "root/matitie/xiu". Empty steps are skipped ("a//b" and "/a/b/"
// are "a/b"); a path without a step names nothing. From `root`, each step finds the next node
// among the nodes the search allows, in drawing order (local z, then arrival), first match wins:
//   PathSearch::Children  (the default) the direct children of the previous match; what a view
//                         uses for its own layout, whose tree it knows;
//   PathSearch::Below     every node below the previous match, breadth-first (all children,
//                         then all grandchildren, ...), so that "kaishi" finds the title's start
//                         button somewhere in the running scene; what the headless host uses to
//                         address a screen without spelling out its layers.
// The root itself is never a match. Null when `root` is null, the path names nothing, or a step
// finds no node.
#pragma once

#include <string>

namespace eng {

class Node;

enum class PathSearch { Children, Below };

Node* findNodeByPath(const Node* root, const std::string& path, PathSearch search = PathSearch::Children);

}  // namespace eng
