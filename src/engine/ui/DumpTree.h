#pragma once

#include <string>

namespace engine {

class SceneObject;

// One line per object under root (pre-order, inactive ones included): path, active flag, then what is
// on it: text, sprite, colour and anchored position. For golden tests of whole screens.
std::string DumpTree(const SceneObject* root);

}  // namespace engine
