/*
 * Turns a resource path without suffix into the key the manifest uses, then hands the request to
 * the shared AssetBundleMgr. The manager has to exist before a load, which Initialize sees to.
 */
#include "assets/loading/AssetBundleLoader.h"

#include <array>
#include <optional>
#include <utility>

#include "assets/loading/AssetBundleMgr.h"
#include "foundation/kit/LogFile.h"

namespace {

// One key rule per kind: the suffix, and the one used instead when the manifest does not know the first.
struct BundleKeyRule {
    engine::AssetKind kind;
    const char* suffix;
    const char* unknownSuffix;
};

// A kind missing from this table, such as Shader, falls through the loop in GetRetFullPath to the
// logged empty key.
constexpr std::array<BundleKeyRule, 5> kBundleKeyRules{{
    {engine::AssetKind::Template, ".template", nullptr},
    {engine::AssetKind::Material, ".mat", nullptr},
    {engine::AssetKind::Sprite, ".png", ".jpg"},
    {engine::AssetKind::SoundClip, ".wav", ".mp3"},
    {engine::AssetKind::TextBlob, ".asset", nullptr},
}};

constexpr const char* kResourcesPrefix = "Assets/Resources/";

}  // namespace

void AssetBundleLoader::Initialize() { AssetBundleMgr::Create(); }

void AssetBundleLoader::Uninitialize() { AssetBundleMgr::Destroy(); }

std::string AssetBundleLoader::GetRetFullPath(const std::string& filePath, engine::AssetKind kind,
                                              ResourceLoadFlag flag) {
    // The scene bit is tested before the kind, so "Battle" asked as a Template with that bit gives
    // "Assets/Scenes/Battle.scene".
    if (HasLoadFlag(flag, ResourceLoadFlag::SceneFlag)) return "Assets/Scenes/" + filePath + ".scene";
    for (const BundleKeyRule& rule : kBundleKeyRules) {
        if (rule.kind != kind) continue;
        std::string key = kResourcesPrefix + filePath + rule.suffix;
        // The Try lookup keeps this probe out of the log. "Icons/other" as a Sprite is first tried
        // as .png; if the manifest lacks that key, the .jpg key is returned without being checked
        // itself.
        if (rule.unknownSuffix != nullptr && !AssetBundleMgr::sharedInstance()->Manifest().TryGetBundleName(key)) {
            key = kResourcesPrefix + filePath + rule.unknownSuffix;
        }
        return key;
    }
    if (auto log = Common::ULogFile::sharedInstance()) log->LogError("不支持次类型! FileName = {0}", filePath);
    return "";
}

std::shared_ptr<engine::Asset> AssetBundleLoader::Load(const std::string& fileName, engine::AssetKind kind,
                                                       ResourceLoadFlag flag) {
    return AssetBundleMgr::sharedInstance()->Load(GetRetFullPath(fileName, kind, flag), kind, flag);
}

void AssetBundleLoader::LoadAsync(const std::string& fileName, engine::AssetKind kind, ResourceLoadFlag flag,
                                  Completion callback, ThreadPriority) {
    AssetBundleMgr::sharedInstance()->LoadAsync(GetRetFullPath(fileName, kind, flag), kind, std::move(callback), flag);
}
