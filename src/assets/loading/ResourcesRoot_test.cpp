/*
 * Checks the resources root from start-up to quit, and its bundle copy with good, refused and
 * unwritable targets. StartedAssets works in the current test runtime and gets the component
 * through the assets hooks, while BundleWorld builds a runtime of its own around a small package
 * zip and a temporary persistent folder. The copy is a routine, so its results are checked only
 * after enough frames have been stepped.
 */
#include "assets/loading/ResourcesRoot.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/hooks/AppHook.h"
#include "app/hooks/AssetsHooks.h"
#include "assets/AssetsSetup.h"
#include "assets/loading/AssetManager.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/AssetTypes.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Scenes.h"
#include "engine/objects/Transform.h"
#include "engine/templates/Template.h"
#include "support/foundation/FilesTestSupport.h"
#include "support/ConsoleCapture.h"
#include "support/ScopedRuntime.h"
#include "support/hooks/RecordingUpdaterHooks.h"
#include "support/TempFolder.h"

namespace ResourcesRoot_test {

// 0, 1, or 2 for more than one.
int CountNamed(const std::string& name) {
    // Find yields one object, so the first match is renamed for a moment to let a second search
    // reach another one. The name is put back before returning, which lets the count be repeated.
    engine::SceneObject* first = engine::SceneObject::Find(name);
    if (!first) return 0;
    first->SetName(name + " (counted)");
    const bool another = engine::SceneObject::Find(name) != nullptr;
    first->SetName(name);
    return another ? 2 : 1;
}

// The start-up's part: a kept manager root that gets the resources root through the assets hooks.
class StartedAssets {
public:
    StartedAssets() {
        // The order matters: adding the resources root further down creates the component, whose
        // Init asks the updater hooks for the update root. The test double and the template must
        // be in place by then.
        InstallAssets();
        // The update root is built by the updater, a later library: its test double stands in.
        AppHook<UpdaterHooks>::Set(std::make_shared<RecordingUpdaterHooks>());
        engine::AssetCatalog::Current().Register(std::make_shared<engine::Sprite>("Sprites/a"));
        auto updateRoot = std::make_shared<engine::Template>("Default/UpdateRoot");
        updateRoot->root.name = "UpdateRoot";
        engine::AssetCatalog::Current().Register(updateRoot);
        managerRoot = engine::SceneObject::Create("[ManagerRoot]");
        managerRoot->KeepAcrossLoads();
        AppHook<AssetsHooks>::Current().AddResourcesRoot(managerRoot);
        root = managerRoot->GetComponent<ResourcesRoot>();
    }
    engine::SceneObject* managerRoot = nullptr;
    ResourcesRoot* root = nullptr;
};

TEST(ResourcesRootTest, StartUpMakesOneUpdateRootAndTheQuitDropsTheManager) {
    StartedAssets s;
    ASSERT_NE(s.root, nullptr);
    engine::SceneObject* update = engine::SceneObject::Find("[UpdateRoot]");
    ASSERT_NE(update, nullptr);
    EXPECT_EQ(update->GetTransform()->Parent(), nullptr);
    EXPECT_EQ(update->GetTransform()->LocalPosition(), (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(update->GetTransform()->LocalScale(), (engine::Vector3{1, 1, 1}));

    // The scene is empty and loaded in Single mode, so the update root is still found afterwards
    // only if it was kept across loads.
    engine::Scenes::Register("Next", [] {});
    engine::Scenes::Load("Next", engine::LoadSceneMode::Single);
    engine::test::CurrentTestRuntime().StepFrames(2, 1.0 / 30.0);
    EXPECT_EQ(CountNamed("[UpdateRoot]"), 1);

    // Running Init again (as the bundle copy does at its end) keeps the cache and the one root.
    AssetManager& manager = *AssetManager::sharedInstance();
    // Puts one asset in the cache as a marker: a manager made anew by the second Init would no
    // longer contain it.
    ASSERT_NE(manager.Load<engine::Sprite>("Sprites/a"), nullptr);
    s.root->Init();
    // With no names the loop is skipped and the routine goes straight to Init.
    s.root->StartRoutine(s.root->TransBundleConfig({}));
    engine::test::CurrentTestRuntime().StepFrames(2, 1.0 / 30.0);
    EXPECT_EQ(CountNamed("[UpdateRoot]"), 1);
    ASSERT_NE(AssetManager::sharedInstance()->Cache(), nullptr);
    EXPECT_TRUE(AssetManager::sharedInstance()->Cache()->Contains("Sprites/a"));
    // Still one request in the catalog, so neither Init nor the empty copy loaded the sprite
    // again.
    EXPECT_EQ(engine::AssetCatalog::Current().RequestedPaths(engine::AssetKind::Sprite).size(), 1u);

    // Taken before the quit, so that the manager can still be examined once HasInstance has turned
    // false.
    auto held = AssetManager::sharedInstance();
    s.root->OnAppQuit();
    EXPECT_FALSE(AssetManager::HasInstance());
    EXPECT_EQ(held->Cache(), nullptr);  // Uninitialize ran and dropped the cache
}

// A package zip and a persistent folder of its own.
class BundleWorld {
public:
    BundleWorld() {
        // The nine bytes of "one" are three letters, a NUL and five letters; a copy that stopped
        // at the NUL would write three. "evil" really is in the package, so "ui/../evil" is kept
        // out by the name check and not by a failed lookup.
        filestest::WriteZip(temp / "package.zip",
                            {{"assets/AssetBundles/one", std::string("ONE\0bytes", 9)},
                             {"assets/AssetBundles/two", "second bundle"},
                             {"assets/AssetBundles/ui/common", "common ui"},
                             {"assets/AssetBundles/evil", "must not be read"}});
        engine::RuntimeConfig config;
        config.packagePath = temp / "package.zip";
        config.persistentDataPath = temp / "persistent";
        std::filesystem::create_directories(config.persistentDataPath);
        runtime = std::make_unique<engine::test::ScopedRuntime>(config);
        InstallAssets();
        engine::AssetCatalog::Current().Register(std::make_shared<engine::Template>("Default/UpdateRoot"));
        holder = engine::SceneObject::Create("[ManagerRoot]");
        root = holder->AddComponent<ResourcesRoot>();
    }
    // Mirrors the path the copy builds. An empty name gives the bundle folder itself.
    std::string Target(const std::string& name) const {
        return (temp.Path() / "persistent/StreamingAssets/AssetBundles" / name).string();
    }
    // A name that is read from the package waits two frames, one before the read and one after it.
    // Four such names need 8 frames, well inside the default 20.
    void Run(std::vector<std::string> names, int frames = 20) {
        root->StartRoutine(root->TransBundleConfig(std::move(names)));
        runtime->Get().StepFrames(frames, 1.0 / 30.0);
    }

    engine::test::TempFolder temp;
    // Declared after the temporary folder, so it is destroyed first, while the files it was
    // configured with still exist.
    std::unique_ptr<engine::test::ScopedRuntime> runtime;
    engine::SceneObject* holder = nullptr;
    ResourcesRoot* root = nullptr;
};

TEST(ResourcesRootTest, TransBundleConfigCopiesNamedBundlesByteForByte) {
    BundleWorld w;
    engine::test::ConsoleCapture console;
    // "absent" is missing from the package: nothing written, the next name still copied.
    w.Run({"one", "absent", "two", "ui/common"});
    // The explicit length is needed: built from the bare literal, the expected string would end at
    // the NUL.
    EXPECT_EQ(filestest::ReadText(w.Target("one")), std::string("ONE\0bytes", 9));
    EXPECT_FALSE(std::filesystem::exists(w.Target("absent")));
    EXPECT_EQ(filestest::ReadText(w.Target("two")), "second bundle");
    EXPECT_EQ(filestest::ReadText(w.Target("ui/common")), "common ui");
    EXPECT_TRUE(console.Contains("absent"));

    // An existing target is skipped.
    filestest::WriteText(w.Target("two"), "changed");
    // The text on disk now differs from the package, so a second copy would show as "second
    // bundle".
    w.Run({"two"});
    EXPECT_EQ(filestest::ReadText(w.Target("two")), "changed");
}

TEST(ResourcesRootTest, TransBundleConfigRefusesNamesThatLeaveTheBundleFolders) {
    BundleWorld w;
    engine::test::ConsoleCapture console;
    // Each name breaks the rules in its own way: a leading parent step, an absolute path, a
    // backslash, a parent step in the middle, a NUL and a drive. The length 5 keeps the NUL inside
    // the string.
    w.Run({"../evil", "/abs", "a\\b", "ui/../evil", std::string("e\0vil", 5), "C:evil"});
    for (const char* name : {"../evil", "/abs", "a\\b", "ui/../evil"}) {
        EXPECT_TRUE(console.Contains(std::string("refused bundle name ") + name)) << name;
    }
    // This is where "../evil" would land, one level above the bundle folder.
    EXPECT_FALSE(std::filesystem::exists(w.temp.Path() / "persistent/StreamingAssets/evil"));
    EXPECT_FALSE(std::filesystem::exists(w.Target("evil")));
    // The bundle folder is made before the first name is checked, so it alone may be listed. This
    // also covers the NUL and drive names, which the message loop leaves out.
    EXPECT_EQ(filestest::Listing((w.temp.Path() / "persistent/StreamingAssets").string()),
              (std::set<std::string>{"AssetBundles/"}));

    // A link inside the target folder is not followed.
    std::filesystem::create_directories(w.temp.Path() / "outside");
    // The link leads to a real, writable folder, so a copy that followed it would succeed and
    // leave "common" there.
    std::filesystem::create_directory_symlink(w.temp.Path() / "outside", w.Target("ui"));
    w.Run({"ui/common"});
    EXPECT_FALSE(std::filesystem::exists(w.temp.Path() / "outside/common"));
    EXPECT_TRUE(console.Contains("refused bundle name ui/common"));
}

TEST(ResourcesRootTest, AFailedWriteLeavesNoPartialBundle) {
    if (::geteuid() == 0) {
        // Root writes through read-only folders; block the folder with a file in the target's place instead.
        BundleWorld w;
        std::filesystem::create_directories(w.Target(""));
        // Opening the output stream on a folder fails, which takes the same path as a refused
        // write.
        filestest::WriteText(w.Target("one.part") + "/x", "");  // a folder where the temporary file goes
        engine::test::ConsoleCapture console;
        w.Run({"one", "two"});
        EXPECT_FALSE(std::filesystem::exists(w.Target("one")));
        EXPECT_TRUE(console.Contains("cannot write bundle"));
        EXPECT_FALSE(std::filesystem::exists(w.Target("two")));  // the copy ended with the error
        return;
    }
    BundleWorld w;
    // The folder has to exist before its mode is changed. Mode 0555 still lets the copy look for
    // the target but not create "one.part" in it.
    std::filesystem::create_directories(w.Target(""));
    ::chmod(w.Target("").c_str(), 0555);
    engine::test::ConsoleCapture console;
    w.Run({"one"});
    ::chmod(w.Target("").c_str(), 0755);
    EXPECT_FALSE(std::filesystem::exists(w.Target("one")));
    EXPECT_FALSE(std::filesystem::exists(w.Target("one.part")));
    EXPECT_TRUE(console.Contains("cannot write bundle"));
}

}  // namespace ResourcesRoot_test
