#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace deepfin_robustness {

// A node of a scene document: where it sits (child indices from "root" down; empty for the root)
// and the names in its subtree, its own first (unnamed nodes contribute nothing).
struct DocumentNode {
    std::vector<size_t> path;
    std::vector<std::string> subtreeNames;
};

// Every node of the scene document `json` ("root" and its "children", recursively), depth-first,
// the root first.
std::vector<DocumentNode> listDocumentNodes(const std::string& json);

// `json` rewritten without the node at `path` and everything below it; the empty path replaces the
// root by an empty node ({"kind": "node"}). The rest of the document, the timeline included, stays.
std::string withoutNode(const std::string& json, const std::vector<size_t>& path);

}  // namespace deepfin_robustness
