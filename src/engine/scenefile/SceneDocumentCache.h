#pragma once

#include "engine/scenefile/SceneDocument.h"

#include <string>

namespace engine {

// The parsed scene document for `file` (found through FileLookup), read and parsed on the first call
// for the file it resolves to and kept for the life of the process; later calls neither read nor parse
// it again, even when the file changed meanwhile. Null for a missing or broken document, which logs its
// one line on the first call only. A name missing under one lookup (resource root and search paths)
// is looked for again under another, and found once it exists.
const SceneDocument* cachedSceneDocument(const std::string& file);

}  // namespace engine
