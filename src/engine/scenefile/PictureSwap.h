#pragma once

#include <string>

namespace engine {

class Node;

// Shows `picture` on a sprite node: a frame of the SpriteFrameCache when one has that name, else the
// picture file. Nodes that are not sprites, and missing pictures (one log line), are left as they are.
void setNodePicture(Node& node, const std::string& picture);

}  // namespace engine
