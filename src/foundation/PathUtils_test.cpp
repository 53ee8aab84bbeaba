/*
 * Checks which folders PathUtils picks on each platform, how it joins names onto them, and how its
 * flags behave. Most tests install a simulated runtime through Device with the short roots /d, /s
 * and /p, so the prefix of an expected path shows which root it came from. PathUtils keeps static
 * state, so Device resets it before putting in a new runtime, and paths are queried while the
 * returned handle is alive. The iOS test uses a real temporary folder instead, because its stored
 * flag has to outlast one runtime.
 */
#include "foundation/PathUtils.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/prefs/Prefs.h"
#include "support/ScopedRuntime.h"
#include "support/TempFolder.h"

namespace PathUtils_test {

using engine::RuntimePlatform;

// An aggregate, so a test names only what differs: {Android} alone means a player, not an editor,
// with its persistent root at /p.
struct Facts {
    RuntimePlatform platform;
    bool editor = false;
    std::string persistent = "/p";
};

std::unique_ptr<engine::test::ScopedRuntime> Device(const Facts& f, const std::string& prefsFolder = "") {
    engine::RuntimeConfig config;
    config.platform = f.platform;
    config.isEditor = f.editor;
    config.dataPath = "/d";
    config.streamingAssetsPath = "/s";
    // A non-empty prefsFolder wins over f.persistent, which lets a test point the persistent root
    // at a folder that really exists.
    config.persistentDataPath = prefsFolder.empty() ? f.persistent : prefsFolder;
    PathUtils::ResetStatics();
    return std::make_unique<engine::test::ScopedRuntime>(config);
}

// One platform with the flag passed to Initialize and the roots expected for an empty name. The
// write path has no column because it is the same in each row.
struct Row {
    const char* name;
    RuntimePlatform platform;
    bool stream;
    const char* resource;
    const char* config;
    const char* streaming;
    const char* release;
    const char* package;
};

TEST(PathUtilsTest, EveryPlatformRow) {
    const Row rows[] = {
        {"mac editor", RuntimePlatform::OSXEditor, false, "/d/Resources", "", "/s", "/d/StreamingAssets/Resources", "../.."},
        {"windows editor streaming", RuntimePlatform::WindowsEditor, true, "/d/StreamingAssets/Resources",
         "Assets/Resources/Config", "/s", "/d/StreamingAssets/Resources", "../.."},
        {"windows player", RuntimePlatform::WindowsPlayer, false, "/s/Resources/Config/", "/s/Resources/Config/",
         "/s", "/d/StreamingAssets/Resources", "../.."},
        {"iphone", RuntimePlatform::IPhonePlayer, false, "/s/Resources", "/s/Resources", "/s", "/p/StreamingAssets",
         "/p/"},
        {"android", RuntimePlatform::Android, false, "/p/StreamingAssets/Resources", "/p/StreamingAssets/Resources",
         "/p/StreamingAssets", "/p/StreamingAssets", "/p/../"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // The editor flag follows from the platform, so it is true just for the two editor rows.
        // The handle dies at the end of each pass, before the next row resets the statics.
        auto rt = Device({r.platform, r.platform == RuntimePlatform::OSXEditor || r.platform == RuntimePlatform::WindowsEditor});
        PathUtils::Initialize(r.stream);
        EXPECT_EQ(PathUtils::IsStreaming(), r.stream);
        EXPECT_EQ(PathUtils::GetBuildType(), r.platform);
        EXPECT_EQ(PathUtils::GetResourcePath(""), r.resource);
        EXPECT_EQ(PathUtils::GetConfigFilePath(""), r.config);
        EXPECT_EQ(PathUtils::GetWritePath(""), "/p");
        EXPECT_EQ(PathUtils::GetStreamingRootPath(""), r.streaming);
        EXPECT_EQ(PathUtils::GetReleaseResRootPath(), r.release);
        EXPECT_EQ(PathUtils::GetPackageRootPath(""), r.package);
    }
}

TEST(PathUtilsTest, AndroidPackageRoots) {
    // A path on shared storage is cut just before its Android folder and keeps the slash. The
    // internal path below has no such folder, so it gets "/../" appended instead.
    auto shared = Device({RuntimePlatform::Android, false, "/storage/emulated/0/Android/data/pkg/files"});
    EXPECT_EQ(PathUtils::GetPackageRootPath(""), "/storage/emulated/0/");
    // The second handle is a separate variable, so without this reset both runtimes would be alive
    // at once.
    shared.reset();
    auto internal = Device({RuntimePlatform::Android, false, "/data/user/0/pkg/files"});
    EXPECT_EQ(PathUtils::GetPackageRootPath(""), "/data/user/0/pkg/files/../");
}

TEST(PathUtilsTest, JoinersAndTheUnknownPlatform) {
    auto rt = Device({RuntimePlatform::Android});
    EXPECT_EQ(PathUtils::GetResourcePath("x"), "/p/StreamingAssets/Resources/x");
    // A leading slash is optional: both spellings give exactly one slash at the join.
    EXPECT_EQ(PathUtils::GetResourcePath("/x"), PathUtils::GetResourcePath("x"));
    EXPECT_EQ(PathUtils::GetWritePath("a/b"), "/p/a/b");
    EXPECT_EQ(PathUtils::GetStreamingRootPath("/y"), "/p/StreamingAssets/y");
    EXPECT_EQ(PathUtils::GetConfigFilePath("t_card.bytes"), "/p/StreamingAssets/Resources/t_card.bytes");
    // The reverse direction: the resource root and its slash are stripped, leaving the name
    // relative to it.
    EXPECT_EQ(PathUtils::GetConfigResouceFilePath("/p/StreamingAssets/Resources/Datas/t.bytes"), "Datas/t.bytes");
    rt.reset();

    auto linux = Device({RuntimePlatform::LinuxPlayer});
    EXPECT_EQ(PathUtils::GetResourcePath("x"), "/x");  // no roots on a platform the table lacks
    // Unlike the resource path, which still joins "/x", the config path drops the name and comes
    // back empty.
    EXPECT_EQ(PathUtils::GetConfigFilePath("x"), "");
}

TEST(PathUtilsTest, CopiedAssetsOnIosAndTheStoredFlag) {
    engine::test::TempFolder folder;
    {
        auto rt = Device({RuntimePlatform::IPhonePlayer}, folder.Path().string());
        const std::string persistent = folder.Path().string();
        EXPECT_FALSE(PathUtils::IsTransedResource());
        EXPECT_EQ(PathUtils::GetResourcePath(""), "/s/Resources");
        // Forcing takes effect within the same run: the resource root moves from /s to the
        // persistent folder with no new Initialize.
        PathUtils::ForceUseTransPath();
        EXPECT_TRUE(PathUtils::IsStreaming());
        EXPECT_EQ(PathUtils::GetResourcePath(""), persistent + "/StreamingAssets/Resources");
        EXPECT_EQ(PathUtils::GetStreamingRootPath(""), persistent + "/StreamingAssets");
        EXPECT_FALSE(PathUtils::IsTransedResource());  // forced, not stored
        PathUtils::SetTransedResource();
        EXPECT_TRUE(PathUtils::IsTransedResource());
    }
    // A new run on the same folder: the stored flag survives and picks the copied folders.
    auto rt = Device({RuntimePlatform::IPhonePlayer}, folder.Path().string());
    // Device has just reset the statics, so a true here can only come from what the first run
    // stored in the folder.
    EXPECT_TRUE(PathUtils::IsTransedResource());
    EXPECT_EQ(PathUtils::GetResourcePath(""), folder.Path().string() + "/StreamingAssets/Resources");

    // Written behind PathUtils' back: the answer was true a moment ago, so the change shows that
    // the stored value is read again on each call.
    engine::Prefs::SetInt(PathUtils::AssetsTransed_TAG, 2);
    EXPECT_FALSE(PathUtils::IsTransedResource());  // only 1 counts as set
}

TEST(PathUtilsTest, InMemoryFlags) {
    EXPECT_FALSE(PathUtils::EnabelUpdateRes());
    PathUtils::SetEnabelUpdateRes(true);
    PathUtils::SetCanUpdateTo(true);
    EXPECT_TRUE(PathUtils::EnabelUpdateRes());
    EXPECT_TRUE(PathUtils::CanUpdateToNextRes());
    PathUtils::ResetStatics();
    EXPECT_FALSE(PathUtils::CanUpdateToNextRes());
}

}  // namespace PathUtils_test
