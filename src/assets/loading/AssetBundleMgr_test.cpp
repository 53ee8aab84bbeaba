/*
 * Checks the blocking loads: the order in which dependencies open, what the cache holds
 * afterwards, and what typed loads return and log. Each test writes its manifest and bundle files
 * before Start, then reads the outcome from the returned item, the manager's cache and the
 * captured console. One test also calls AssetBundleCache directly, to hand it two live copies of
 * the same bundle.
 */
#include "assets/loading/AssetBundleMgr.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "assets/loading/AssetBundleLoader.h"
#include "engine/assets/AssetTypes.h"
#include "support/ConsoleCapture.h"
#include "support/assets/loading/BundleTestWorld.h"

namespace AssetBundleMgr_test {

using bundletest::ManifestBytes;

// Used both as the manifest key and as the asset's name inside the bundle, so one string finds the
// bundle and then the asset.
const std::string kTextKey = "Assets/Resources/Texts/a.asset";

std::string TextOf(const std::shared_ptr<engine::Asset>& asset) {
    auto blob = std::dynamic_pointer_cast<engine::TextBlob>(asset);
    return blob ? blob->bytes : "<none>";
}

// The missing bundle stands between dep1 and dep2, so what the cache holds afterwards shows where
// the load stopped.
TEST(AssetBundleMgrTest, DependenciesOpenFirstInFileOrderAndAMissingOneFailsTheWholeLoad) {
    bundletest::BundleWorld world;
    world.WriteManifest(ManifestBytes()
                            .Assets({{kTextKey, "main"}, {"Assets/Resources/Texts/b.asset", "other"}})
                            .Bundles({{"main", {"dep1", "missing", "dep2"}}, {"other", {"dep2", "dep1"}}}));
    // Every bundle except missing gets a file, which makes missing the one open that can fail.
    for (const char* name : {"main", "other", "dep1", "dep2"}) world.WriteBundle(name, {{kTextKey, name}});
    auto mgr = world.Start();
    engine::test::ConsoleCapture console;
    EXPECT_EQ(mgr->Load(kTextKey, ResourceLoadFlag::Reference), nullptr);
    // dep1 came before the missing one and stays open; dep2 and main were never tried.
    EXPECT_NE(mgr->Cache().GetBundle("dep1"), nullptr);
    EXPECT_EQ(mgr->Cache().GetBundle("dep2"), nullptr);
    EXPECT_EQ(mgr->Cache().GetBundle("main"), nullptr);
    EXPECT_TRUE(console.Contains("加载Bundle失败! BundleName = missing"));
    // Only the bundle that could not be opened is logged; main, which was given up because of it,
    // gets no line of its own.
    EXPECT_FALSE(console.Contains("BundleName = main"));

    auto other = mgr->Load("Assets/Resources/Texts/b.asset", ResourceLoadFlag::Reference);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->Name, "other");
    EXPECT_TRUE(other->IsAlive());
    EXPECT_TRUE(mgr->Cache().GetBundle("dep2")->IsAlive());
    // The three entries are dep1, dep2 and other. dep1 is reused from the failed load, and neither
    // main nor missing left an entry behind.
    EXPECT_EQ(mgr->Cache().Count(), 3u);
}

// self depends on itself, and a and b on each other. Following such lists without remembering what
// is already being loaded would never end.
TEST(AssetBundleMgrTest, SelfAndMutualDependenciesOpenEachBundleOnce) {
    bundletest::BundleWorld world;
    world.WriteManifest(ManifestBytes()
                            .Assets({{"Assets/s.asset", "self"}, {"Assets/a.asset", "a"}})
                            .Bundles({{"self", {"self"}}, {"a", {"b"}}, {"b", {"a"}}}));
    for (const char* name : {"self", "a", "b"}) world.WriteBundle(name);
    auto mgr = world.Start();
    auto self = mgr->Load("Assets/s.asset", ResourceLoadFlag::Reference);
    ASSERT_NE(self, nullptr);
    EXPECT_TRUE(self->IsAlive());
    auto a = mgr->Load("Assets/a.asset", ResourceLoadFlag::Reference);
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->IsAlive());
    ASSERT_NE(mgr->Cache().GetBundle("b"), nullptr);
    EXPECT_TRUE(mgr->Cache().GetBundle("b")->IsAlive());
    // One entry each for self, a and b: a cycle adds no duplicates.
    EXPECT_EQ(mgr->Cache().Count(), 3u);
}

TEST(AssetBundleMgrTest, AnOpenBundleIsReusedAndADeadEntryTakesTheNewOpen) {
    bundletest::BundleWorld world;
    world.WriteManifest(ManifestBytes().Assets({{kTextKey, "texts"}}).Bundles({}));
    world.WriteBundle("texts", {{kTextKey, "hello"}});
    auto mgr = world.Start();
    auto first = mgr->Load(kTextKey, ResourceLoadFlag::Reference);
    ASSERT_NE(first, nullptr);
    // Kept apart from the entry, because the reopen below puts a different bundle into the entry's
    // Bundle field.
    const auto bundle = first->Bundle;
    auto again = mgr->Load(kTextKey, ResourceLoadFlag::Reference);
    // Compares pointers: the second load returns the same cache entry, not an equal copy.
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->Bundle, bundle);

    // Unloaded from outside: the next load opens the file again and the entry holds the live bundle.
    bundle->Unload(true);
    auto reopened = mgr->Load(kTextKey, ResourceLoadFlag::Reference);
    ASSERT_NE(reopened, nullptr);
    // The entry object is the same as before and only its bundle is new, so an item held since the
    // first load sees the live bundle.
    EXPECT_EQ(reopened, first);
    EXPECT_TRUE(reopened->IsAlive());
    EXPECT_NE(reopened->Bundle, bundle);
    EXPECT_EQ(TextOf(mgr->Load(kTextKey, engine::AssetKind::TextBlob, ResourceLoadFlag::Reference)), "hello");

    // A second live copy handed to the cache is closed again; the entry keeps its own.
    AssetBundleCache cache;
    // Opening the file twice through the engine gives two separate live bundles, which a load
    // through the manager would not do because it reuses the open one.
    auto live = engine::Bundle::Open((world.BundleFolder() / "texts").string());
    auto duplicate = engine::Bundle::Open((world.BundleFolder() / "texts").string());
    auto entry = cache.Add("texts", live, ResourceLoadFlag::Reference);
    EXPECT_EQ(cache.Add("texts", duplicate, ResourceLoadFlag::Permanent), entry);
    EXPECT_EQ(entry->Bundle, live);
    EXPECT_TRUE(live->IsAlive());
    EXPECT_FALSE(duplicate->IsAlive());
    // The flag of the second Add reaches the entry even though the bundle that came with it was
    // closed.
    EXPECT_EQ(entry->Flag, ResourceLoadFlag::Permanent);
}

TEST(AssetBundleMgrTest, TypedLoadsTakeTheAssetOutOrExplainWhyNot) {
    bundletest::BundleWorld world;
    world.WriteManifest(ManifestBytes()
                            .Assets({{kTextKey, "texts"},
                                     {"Assets/Resources/Texts/gone.asset", "texts"},
                                     {"Assets/Scenes/Battle.scene", "scenes"}})
                            .Bundles({{"scenes", {"common"}}}));
    world.WriteBundle("texts", {{kTextKey, "hello"}});
    world.WriteBundle("scenes");
    world.WriteBundle("common");
    world.Start();
    AssetBundleLoader loader;
    engine::test::ConsoleCapture console;
    EXPECT_EQ(TextOf(loader.Load("Texts/a", engine::AssetKind::TextBlob, ResourceLoadFlag::Reference)), "hello");

    // The manifest lists this asset under texts, but the bundle was written without it, so the
    // bundle opens and the failure comes from the lookup inside.
    EXPECT_EQ(loader.Load("Texts/gone", engine::AssetKind::TextBlob, ResourceLoadFlag::Reference), nullptr);
    EXPECT_TRUE(console.Contains("Bundle加载Asset失败! FileName = Assets/Resources/Texts/gone.asset"));

    // A scene key opens its bundle and the dependencies; the caller loads the scene by name.
    EXPECT_EQ(loader.Load("Battle", engine::AssetKind::Template, ResourceLoadFlag::SceneFlag), nullptr);
    const auto& cache = AssetBundleMgr::sharedInstance()->Cache();
    ASSERT_NE(cache.GetBundle("scenes"), nullptr);
    ASSERT_NE(cache.GetBundle("common"), nullptr);
    EXPECT_TRUE(cache.GetBundle("common")->IsAlive());
    // The missing log line is what separates a scene's null from the null of a failed load.
    EXPECT_FALSE(console.Contains("FileName = Assets/Scenes/Battle.scene"));
}

// The bundle is moved outside the folder and stays reachable through the link, so the refusal
// comes from the link and not from a missing file.
TEST(AssetBundleMgrTest, ABundleNameThroughALinkIsRefused) {
    bundletest::BundleWorld world;
    engine::test::TempFolder outside;
    world.WriteBundle("real", {{kTextKey, "secret"}});
    std::filesystem::rename(world.BundleFolder() / "real", outside.Path() / "real");
    std::filesystem::create_directory_symlink(outside.Path(), world.BundleFolder() / "linked");
    world.WriteManifest(ManifestBytes().Assets({{kTextKey, "linked/real"}}).Bundles({}));
    auto mgr = world.Start();
    engine::test::ConsoleCapture console;
    EXPECT_EQ(mgr->Load(kTextKey, ResourceLoadFlag::Reference), nullptr);
    // Two lines are expected: the reason for the refusal, then the same failure line that a bundle
    // without a file gets.
    EXPECT_TRUE(console.Contains("refused bundle name linked/real"));
    EXPECT_TRUE(console.Contains("加载Bundle失败! BundleName = linked/real"));
}

}  // namespace AssetBundleMgr_test
