/*
 * Checks the manifest reader and the asset keys by writing a manifest into a temporary bundle
 * world, starting the manager on it and then asking the manifest. The first test runs a table of
 * byte layouts, each with the lookups, dependency lists and log lines it must produce. The other
 * two cover missing entries or files and the key built for each asset kind. The log is captured
 * before the step under test, because messages are part of the expected result.
 */
#include "assets/loading/AssetBundleManifest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "assets/loading/AssetBundleLoader.h"
#include "support/ConsoleCapture.h"
#include "support/assets/loading/BundleTestWorld.h"

namespace AssetBundleManifest_test {

using bundletest::ManifestBytes;
using Deps = std::optional<std::vector<std::string>>;

// One manifest and what must be seen after the manager has started on it.
struct ManifestCase {
    const char* what;
    // A function rather than ready bytes, so each manifest is built only when its case runs.
    std::function<ManifestBytes()> bytes;
    // Asked path and expected bundle; nullopt means that the path must be unknown.
    std::vector<std::pair<std::string, std::optional<std::string>>> lookups;
    // Asked bundle and its exact dependency list in order; nullopt means that GetDep must return
    // null.
    std::vector<std::pair<std::string, Deps>> deps;
    // False when Read must stop early, which the start reports as a failed configuration.
    bool readToEnd = true;
    // Texts that must appear in the log; other lines are allowed.
    std::vector<std::string> logs = {};
};

std::vector<ManifestCase> Cases() {
    return {
        {"asset paths are lower-cased in the root locale",
         [] {
             // The first path is plain ASCII and the second takes the ICU branch of LowerPath,
             // where the accented letters and the suffix fold while the Chinese characters stay.
             return ManifestBytes()
                 .Assets({{"Assets/Resources/UI/Main.Template", "ui"}, {"Assets/Résources/ÄÖ/图标.PNG", "icons"}})
                 .Bundles({});
         },
         {{"assets/resources/ui/main.template", "ui"},
          {"ASSETS/Resources/UI/MAIN.TEMPLATE", "ui"},
          {"assets/résources/äö/图标.png", "icons"}},
         {}},
        {"a backslash path is found by its slash form only",
         [] {
             // Storing turns the backslashes into slashes but looking up does not, so the path
             // exactly as written in the file is a miss.
             return ManifestBytes().Assets({{"Assets\\Resources\\X.asset", "texts"}}).Bundles({});
         },
         {{"assets/resources/x.asset", "texts"}, {"Assets\\Resources\\X.asset", std::nullopt}},
         {}},
        {"an empty bundle name drops the entry",
         [] {
             return ManifestBytes().Assets({{"Assets/A.asset", ""}, {"Assets/B.asset", "b"}}).Bundles({});
         },
         {{"assets/a.asset", std::nullopt}, {"assets/b.asset", "b"}},
         {}},
        {"a later entry replaces an earlier one, for a path and for a bundle",
         [] {
             // Both asset paths fold to assets/a.asset. For the repeated bundle the whole list is
             // replaced, not merged, so x is gone.
             return ManifestBytes()
                 .Assets({{"Assets/A.asset", "first"}, {"ASSETS/a.asset", "second"}})
                 .Bundles({{"second", {"x"}}, {"second", {"y", "z"}}});
         },
         {{"assets/a.asset", "second"}},
         {{"second", std::vector<std::string>{"y", "z"}}}},
        {"bundle and dependency names stay as written, in file order; empty ones and k <= 0 give no entry",
         [] {
             // Written item by item to get counts and empty names in. The four entries have the
             // counts 3, 0, 2 and -3; nothing follows the -3, because a negative count reads no
             // names.
             return ManifestBytes()
                 .Assets({})
                 .Int(4)
                 .Str("UI/Main")
                 .Int(3)
                 .Str("Common")
                 .Str("")
                 .Str("Fonts")
                 .Str("none")
                 .Int(0)
                 .Str("blank")
                 .Int(2)
                 .Str("")
                 .Str("")
                 .Str("neg")
                 .Int(-3);
         },
         {},
         {{"UI/Main", std::vector<std::string>{"Common", "Fonts"}},
          {"ui/main", std::nullopt},
          {"none", std::nullopt},
          {"blank", std::nullopt},
          {"neg", std::nullopt}}},
        {"a cut file keeps the entries before the cut",
         [] {
             // The lost byte is the one letter of the last bundle name: its length still says 1
             // with 0 bytes left, so the string read fails after the first entry was stored.
             ManifestBytes b = ManifestBytes().Assets({{"Assets/A.asset", "a"}, {"Assets/B.asset", "b"}});
             return b.Cut(b.Size() - 1);
         },
         {{"assets/a.asset", "a"}, {"assets/b.asset", std::nullopt}},
         {},
         false,
         {"加载bundle配置失败"}},
        {"a huge asset count is refused before anything is read or allocated",
         [] { return ManifestBytes().Int(INT32_MAX).Str("Assets/A.asset").Str("a"); },
         {{"assets/a.asset", std::nullopt}},
         {},
         false,
         {"加载bundle配置失败"}},
        {"a huge dependency count is refused, the assets read before stay",
         [] {
             // Two bytes remain after the count, the length and the letter of "b", so a dependency
             // count of INT32_MAX cannot fit and the loop never starts.
             return ManifestBytes().Assets({{"Assets/A.asset", "a"}}).Int(1).Str("a").Int(INT32_MAX).Str("b");
         },
         {{"assets/a.asset", "a"}},
         {{"a", std::nullopt}},
         false,
         {"加载bundle配置失败"}},
        {"a string length past the end is refused",
         [] { return ManifestBytes().Int(1).Str("Assets/A.asset").Length(1u << 30).Str("a"); },
         {{"assets/a.asset", std::nullopt}},
         {},
         false,
         {"加载bundle配置失败"}},
        {"a length varint longer than five bytes is refused",
         [] {
             // Five bytes with the continuation bit set bring the shift to 35, past the limit of
             // 28. The literal is split because a hex escape would otherwise take the following
             // "a" as another digit.
             return ManifestBytes()
                 .Int(1)
                 .Str("Assets/A.asset")
                 .Raw(
                     "\xff\xff\xff\xff\xff\x01"
                     "a");
         },
         {{"assets/a.asset", std::nullopt}},
         {},
         false},
        {"names that could leave the bundle folder are dropped, sub-folders stay",
         [] {
             // Refused names turn up in all three places: as the bundle of an asset, as a
             // dependency and as the owner of a dependency list. Where one dependency is refused,
             // the rest of the list is kept.
             return ManifestBytes()
                 .Assets({{"Assets/1.asset", "../x"},
                          {"Assets/2.asset", "/abs"},
                          {"Assets/3.asset", "a\\b"},
                          {"Assets/4.asset", "c:d"},
                          {"Assets/5.asset", "ui/common"}})
                 .Bundles({{"ui/common", {"../x", "fonts/base"}}, {"/abs", {"ui/common"}}});
         },
         {{"assets/1.asset", std::nullopt},
          {"assets/2.asset", std::nullopt},
          {"assets/3.asset", std::nullopt},
          {"assets/4.asset", std::nullopt},
          {"assets/5.asset", "ui/common"}},
         {{"ui/common", std::vector<std::string>{"fonts/base"}}, {"/abs", std::nullopt}},
         true,
         {"refused bundle name ../x", "refused bundle name /abs", "refused bundle name a\\b",
          "refused bundle name c:d"}},
    };
}

TEST(AssetBundleManifestTest, ReadsTheToolsLayoutUnderItsRules) {
    for (const ManifestCase& c : Cases()) {
        SCOPED_TRACE(c.what);
        bundletest::BundleWorld world;
        // The manifest has to be on disk before Start, which reads it while initializing.
        world.WriteManifest(c.bytes());
        engine::test::ConsoleCapture console;
        auto mgr = world.Start();
        const AssetBundleManifest& manifest = mgr->Manifest();
        EXPECT_EQ(manifest.ConfigPath(), (world.BundleFolder() / "info.bin").string());
        // Compared in both directions: a manifest read to its end must not log the failure either.
        EXPECT_EQ(console.Contains("加载bundle配置失败"), !c.readToEnd);
        for (const std::string& log : c.logs) EXPECT_TRUE(console.Contains(log)) << log;
        // The lookup that does not log is used, so expected misses add nothing to the console.
        for (const auto& [path, bundle] : c.lookups) EXPECT_EQ(manifest.TryGetBundleName(path), bundle) << path;
        for (const auto& [name, deps] : c.deps) {
            const BundleInfo* info = manifest.GetDep(name);
            // Turning the pointer into an optional lets a missing entry and a wrong list fail in
            // the same comparison.
            EXPECT_EQ(info ? std::optional(info->Dep) : std::nullopt, deps) << name;
        }
    }
}

// Two starts in one world: first without a manifest, then with a valid one whose only asset entry
// is dropped.
TEST(AssetBundleManifestTest, AMissLogsTheAskedNameAndAMissingFileFailsTheStart) {
    bundletest::BundleWorld world;
    {
        // The scope ends the first capture and manager, so the second start is judged by its own
        // log alone.
        engine::test::ConsoleCapture console;
        auto mgr = world.Start();
        EXPECT_TRUE(console.Contains("加载bundle配置失败"));
        EXPECT_EQ(mgr->Manifest().AssetCount(), 0u);
    }
    // The empty bundle name removes the entry but not the validity of the file, so the start
    // succeeds and only the lookup misses.
    world.WriteManifest(ManifestBytes().Assets({{"Assets/A.asset", ""}}).Bundles({}));
    engine::test::ConsoleCapture console;
    auto mgr = world.Start();
    EXPECT_FALSE(console.Contains("加载bundle配置失败"));
    EXPECT_EQ(mgr->Manifest().GetBundleName("Assets/A.asset"), std::nullopt);
    // The message carries the path as it was asked, not the lower-cased key used for the search.
    EXPECT_TRUE(console.Contains("获取BundleName失败! FileName = Assets/A.asset"));
}

// Kind and flag are the arguments for GetRetFullPath, and key is the exact result expected for the
// path paired with them.
struct KeyCase {
    engine::AssetKind kind;
    ResourceLoadFlag flag;
    std::string key;
};

TEST(AssetBundleManifestTest, KeysFollowTheKindAndWhatTheManifestKnows) {
    bundletest::BundleWorld world;
    // Only one sprite and one sound are listed, so the "known" cases keep the first suffix and the
    // "other" cases move to the second.
    world.WriteManifest(
        ManifestBytes()
            .Assets({{"Assets/Resources/Icons/known.png", "icons"}, {"Assets/Resources/Sound/known.wav", "sound"}})
            .Bundles({}));
    // Needed although its result is unused here: GetRetFullPath reaches the manifest through the
    // shared manager.
    world.Start();
    const ResourceLoadFlag ref = ResourceLoadFlag::Reference;
    // Combined with a second flag to show that the scene bit is tested on its own, not by
    // comparing the whole value.
    const ResourceLoadFlag scene = CombineLoadFlags(ResourceLoadFlag::SceneFlag, ResourceLoadFlag::Permanent);
    const std::vector<std::pair<std::string, KeyCase>> cases = {
        {"UI/Row", {engine::AssetKind::Template, ref, "Assets/Resources/UI/Row.template"}},
        {"Battle", {engine::AssetKind::Template, scene, "Assets/Scenes/Battle.scene"}},
        {"Mats/Glow", {engine::AssetKind::Material, ref, "Assets/Resources/Mats/Glow.mat"}},
        {"Icons/known", {engine::AssetKind::Sprite, ref, "Assets/Resources/Icons/known.png"}},
        {"Icons/other", {engine::AssetKind::Sprite, ref, "Assets/Resources/Icons/other.jpg"}},
        {"Sound/known", {engine::AssetKind::SoundClip, ref, "Assets/Resources/Sound/known.wav"}},
        {"Sound/other", {engine::AssetKind::SoundClip, ref, "Assets/Resources/Sound/other.mp3"}},
        {"Texts/Hello", {engine::AssetKind::TextBlob, ref, "Assets/Resources/Texts/Hello.asset"}},
    };
    engine::test::ConsoleCapture console;
    for (const auto& [path, c] : cases) {
        EXPECT_EQ(AssetBundleLoader::GetRetFullPath(path, c.kind, c.flag), c.key) << path;
    }
    // Checked before the Shader request below, which is meant to log this very text.
    EXPECT_FALSE(console.Contains("不支持次类型"));
    EXPECT_EQ(AssetBundleLoader::GetRetFullPath("Shaders/Line", engine::AssetKind::Shader, ref), "");
    EXPECT_TRUE(console.Contains("不支持次类型! FileName = Shaders/Line"));
    // The empty key then fails its lookup, so the load yields nothing.
    AssetBundleLoader loader;
    EXPECT_EQ(loader.Load("Shaders/Line", engine::AssetKind::Shader, ref), nullptr);
    EXPECT_TRUE(console.Contains("获取BundleName失败! FileName = "));
}

}  // namespace AssetBundleManifest_test
