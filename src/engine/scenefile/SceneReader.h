#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scenefile/Timeline.h"

#include <string>

namespace engine {

class Node;

// Loading scene documents (format: resources/README.md). Files are found through FileLookup. Each
// document is read and parsed once per process (see SceneDocumentCache.h): later loads of the same file
// build a fresh, independent node tree or timeline from the kept description, and a missing or broken
// document logs its line on the first load only.

// The document's node tree. A missing or broken document gives an empty node after one log line.
// Kinds: "node" → Node, "sprite" → Sprite, "text" → ui::Text, "button" → ui::Button. A sprite or button
// whose picture is missing becomes an empty node (the picture's loader logs the file name).
Ref<Node> loadSceneDocument(const std::string& file);

// The document's timeline, not yet running: run it on the tree loadSceneDocument made from the same
// file. A missing or broken document gives an empty timeline (one log line).
Ref<Timeline> loadTimeline(const std::string& file);

// `root` itself when its name matches, else the first match in a depth-first search below it; null
// when there is none (or `root` is null).
Node* findByName(Node* root, const std::string& name);

// Gives `root` the content size `size`, then recomputes, top-down, every loaded node's position and
// content size from its relative position and size (fractions of its parent's content size). Nodes
// without relative values keep theirs.
void relayout(Node* root, Size size);

}  // namespace engine
