#pragma once
// The scene's named layers: an object's layer picks which cameras draw it (their culling masks).
#include <string_view>

namespace Engine {

struct LayerMask {
  static constexpr int Default = 0;
  static constexpr int UI = 5;
  // The backdrop scenery behind the walls.
  static constexpr int Background = 8;

  // -1 for a name no layer has.
  static constexpr int NameToLayer(std::string_view name) {
    if (name == "Default") return Default;
    if (name == "UI") return UI;
    if (name == "BG") return Background;
    return -1;
  }
};

}  // namespace Engine
