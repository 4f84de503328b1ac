#pragma once

#include <vector>

namespace engine {

class Node;

// Where a node is drawn within the tree under `root`, as a key that compares like the drawing order:
// of two nodes of one tree, the one drawn later has the greater key (std::vector's lexicographic
// order). Empty when the node is not drawn (so it compares below every drawn node): it, or an ancestor,
// is invisible, or `root` is not one of its ancestors (nor the node itself). Costs one walk up the node's
// ancestors, scanning each one's children, instead of a walk over the whole tree.
std::vector<int> drawOrderKey(const Node& node, const Node* root);

}  // namespace engine
