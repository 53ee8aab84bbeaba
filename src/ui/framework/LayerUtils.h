#pragma once

#include <cstdint>
#include <string_view>

// Names of the render layers.
struct LayerNameDefine {
    static constexpr std::string_view Default = "Default";
    static constexpr std::string_view Nothing = "Nothing";
    static constexpr std::string_view NPC = "NPC";
    static constexpr std::string_view LocalPlayer = "LocalPlayer";
    static constexpr std::string_view RemotePlayer = "RemotePlayer";
    static constexpr std::string_view Monster = "Monster";
    static constexpr std::string_view VFX = "VFX";
    static constexpr std::string_view TolmUI = "UI";
    static constexpr std::string_view UIModel = "UIModel";
    static constexpr std::string_view UIVFX = "UIVFX";
};

// Layer numbers by name from the current runtime's layer list (-1 for a name it lacks), and mask bits.
class LayerUtils {
public:
    static int Default();
    static int NPC();
    static int LocalPlayer();
    static int RemotePlayer();
    static int Monster();
    static int VFX();
    static int TolmUI();
    static int UIModel();
    static int Nothing();

    // Whether bit (layer mod 32) of `mask` is set.
    static bool ContainLayer(int layer, std::int32_t mask);
    // 1 shifted left by (layer mod 32); -1 gives bit 31.
    static std::int32_t LayerToMask(int layer);
};
