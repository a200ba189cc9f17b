#pragma once

#include "Engine/Content/DataNode.h"

// Turns objects as they are written (use, with, each, repeat, $parameters) into plain ones. Safe on any thread.
namespace Engine::Templates {

inline constexpr std::string_view kEnding = ".template.yaml";

// The list of the scene's top-level objects.
DataNode ExpandScene(const DataNode& scene);
DataNode ExpandObject(const DataNode& object);
// Whether anything expanded so far has used the template of that resource path.
bool WasUsed(const std::string& path);

}  // namespace Engine::Templates
