#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/UiForward.h"

// Short asset names to sprites ("Sprites/{0}"), templates ("Templates/{0}") and materials ("Shader/{0}"),
// loaded through the asset loader with the reference flag; no instance is made. Names often come from
// tables, so a name that could climb out of its folder is refused (none, one warning): "..", a leading
// "/", a backslash or a NUL. Main thread only.
class CustomResources {
public:
    static std::shared_ptr<engine::Sprite> GetSpriteByName(const std::string& name);
    static std::shared_ptr<engine::Template> GetTemplateByName(const std::string& name);
    static std::shared_ptr<engine::Material> GetMatByName(const std::string& name);

    // Whether a name may be joined into an asset path.
    static bool IsSafeName(std::string_view name);

    // Makes the game data's sprite and template lookups (GameDatas::UseSprite / UseObject) come from here.
    static void RegisterResourceLookup();
};
