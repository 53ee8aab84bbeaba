/*
 * Turns short asset names into folder paths and loads them, with one name check in front of each
 * load. The three getters differ only in asset type and folder, and the lookup hook hands two of
 * them to the game data.
 */
#include "ui/framework/CustomResources.h"

#include "config/GameDatas.h"
#include "engine/assets/AssetTypes.h"
#include "engine/console/Console.h"
#include "engine/render/Material.h"
#include "engine/templates/Template.h"
#include "ui/hooks/AssetLoader.h"

namespace {

template <class T>
std::shared_ptr<T> LoadNamed(const char* folder, const std::string& name) {
    // The check runs before the folder is joined on, so a refused name never reaches the loader.
    if (!CustomResources::IsSafeName(name)) {
        engine::Console::Warning("refused asset name " + name);
        return nullptr;
    }
    return AssetLoader::Load<T>(folder + name, ResourceLoadFlag::Reference);
}

}  // namespace

bool CustomResources::IsSafeName(std::string_view name) {
    if (!name.empty() && name.front() == '/') return false;
    if (name.find('\\') != std::string_view::npos) return false;
    if (name.find('\0') != std::string_view::npos) return false;
    // Two dots are refused anywhere, even inside a plain name: "a..b" fails while "a.b" passes. An
    // empty name passes too and asks for the bare folder.
    return name.find("..") == std::string_view::npos;
}

std::shared_ptr<engine::Sprite> CustomResources::GetSpriteByName(const std::string& name) {
    return LoadNamed<engine::Sprite>("Sprites/", name);
}

std::shared_ptr<engine::Template> CustomResources::GetTemplateByName(const std::string& name) {
    return LoadNamed<engine::Template>("Templates/", name);
}

std::shared_ptr<engine::Material> CustomResources::GetMatByName(const std::string& name) {
    return LoadNamed<engine::Material>("Shader/", name);
}

void CustomResources::RegisterResourceLookup() {
    ResourceLookupHook hook;
    hook.GetSpriteByName = &CustomResources::GetSpriteByName;
    hook.GetPrefabByName = &CustomResources::GetTemplateByName;
    GameDatas::SetResourceLookupHook(std::move(hook));
}
