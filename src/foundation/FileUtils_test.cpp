/*
 * Checks the file helpers against real temporary folders and a fake asset source. The folder tests
 * build a small tree with WriteText, call a helper, and compare the result with an exact list or
 * with Listing, which shows what is left on disk. The reading tests install the fake in
 * AssetTextSource before each test and take it out afterwards, because that hook is static and
 * would otherwise reach the next test. The path test does the same with PathUtils, resetting it on
 * both sides of a runtime with known roots.
 */
#include "foundation/FileUtils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/runtime/Errors.h"
#include "engine/runtime/StaticResets.h"
#include "foundation/AssetTextSource.h"
#include "foundation/PathUtils.h"
#include "support/ScopedRuntime.h"
#include "support/TempFolder.h"
#include "support/foundation/FilesTestSupport.h"

namespace FileUtils_test {

namespace fs = std::filesystem;
using filestest::Listing;
using filestest::WriteText;

// Keeps just the last component, so the expected lists do not depend on where the temporary folder
// lies.
std::string GameWalkName(const std::string& path) { return fs::path(path).filename().string(); }

// Records the walk; answers false for the named file or folder.
class GameWalkRecorder : public FileUtils::BaseTreeWalker {
public:
    std::vector<std::string> seen;
    // A bare name, not a path; a value that matches no entry lets the walk run through.
    std::string stopAt;

    bool DoFile(const std::string& path) override {
        // Recorded before answering, so the entry that stops the walk is itself the last one in
        // seen.
        seen.push_back("F " + GameWalkName(path));
        return GameWalkName(path) != stopAt;
    }
    bool DoDirectory(const std::string& path) override {
        seen.push_back("D " + GameWalkName(path));
        return GameWalkName(path) != stopAt;
    }
};

// GoogleTest builds a new fixture object for each test, so no test sees files that another one
// wrote.
class GameFileUtilsTest : public ::testing::Test {
protected:
    std::string At(const std::string& rel) const { return work / rel; }
    engine::test::TempFolder work;
};

// The lists are compared in order: the files of a folder come before its subfolders, and the
// content of "sub" follows its own "D" line. A false for "sub" therefore ends the walk before
// c.txt. A hidden folder is passed over even when it is the start, and a missing start gives an
// empty walk, not an exception.
TEST_F(GameFileUtilsTest, WalkStopsAtTheFirstFalseAndNeverEntersHiddenFolders) {
    WriteText(At("root/a.txt"), "a");
    WriteText(At("root/b.txt"), "b");
    WriteText(At("root/sub/c.txt"), "c");
    WriteText(At("root/.hid/secret.txt"), "s");
    WriteText(At("root/.hid/inner/deeper.txt"), "s");

    struct Case {
        const char* label;
        const char* start;
        const char* stopAt;
        std::vector<std::string> seen;
    };
    const Case cases[] = {
        {"whole walk", "root", "", {"F a.txt", "F b.txt", "D sub", "F c.txt"}},
        {"false on the first file", "root", "a.txt", {"F a.txt"}},
        {"false on a folder", "root", "sub", {"F a.txt", "F b.txt", "D sub"}},
        {"hidden start folder", "root/.hid", "", {}},
        {"missing folder", "nothing", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        GameWalkRecorder walker;
        walker.stopAt = c.stopAt;
        FileUtils::WalkTree(At(c.start), walker);
        EXPECT_EQ(walker.seen, c.seen);
    }
}

TEST_F(GameFileUtilsTest, ListingFiltersNameWhatToLeaveOut) {
    WriteText(At("root/a.txt"), "a");
    WriteText(At("root/sub/c.txt"), "c");
    WriteText(At("root/sub/deep/d.txt"), "d");
    // A true answer leaves the entry out, so "always" empties the list and "never" keeps
    // everything.
    const auto always = [](const std::string&) { return true; };
    const auto never = [](const std::string&) { return false; };

    EXPECT_TRUE(FileUtils::GetFileList(At("root"), always).empty());
    // The result holds full paths, and the order counts: a folder's own files come before those of
    // its subfolders.
    EXPECT_EQ(FileUtils::GetFileList(At("root"), never),
              (std::vector<std::string>{At("root/a.txt"), At("root/sub/c.txt"), At("root/sub/deep/d.txt")}));
    // A null filter leaves nothing out. The false turns off the descent, so sub/c.txt is absent.
    EXPECT_EQ(FileUtils::GetFileList(At("root"), nullptr, false), std::vector<std::string>{At("root/a.txt")});
    EXPECT_TRUE(FileUtils::GetDirectoryList(At("root"), always).empty());
    EXPECT_EQ(FileUtils::GetDirectoryList(At("root"), never),
              (std::vector<std::string>{At("root/sub"), At("root/sub/deep")}));
}

TEST_F(GameFileUtilsTest, RemoveTreeAnswersWhetherAnythingWasThere) {
    fs::create_directories(At("empty"));
    // The answer tells whether there was content, not whether the folder went away. Without the
    // second argument the empty folder stays; with true it is removed, yet the answer is still
    // false.
    EXPECT_FALSE(FileUtils::RemoveTree(At("empty")));
    EXPECT_TRUE(fs::exists(At("empty")));
    EXPECT_FALSE(FileUtils::RemoveTree(At("empty"), true));
    EXPECT_FALSE(fs::exists(At("empty")));

    WriteText(At("one/f.txt"), "f");
    EXPECT_TRUE(FileUtils::RemoveTree(At("one")));
    EXPECT_EQ(Listing(At("one")), std::set<std::string>{});
}

// RemoveTree does not enter a hidden folder, so the folder that holds it cannot become empty and
// its removal throws.
TEST_F(GameFileUtilsTest, AHiddenFolderMakesRemovingItsParentFail) {
    WriteText(At("tree/a.txt"), "a");
    WriteText(At("tree/sub/.git/HEAD"), "h");
    EXPECT_THROW(FileUtils::RemoveTree(At("tree"), true), engine::IoError);
    // The failure comes after part of the work is done: a.txt is already gone, while sub and
    // everything in .git remain. A caller that catches the error has to expect a partly emptied
    // tree.
    EXPECT_EQ(Listing(At("tree")), (std::set<std::string>{"sub/", "sub/.git/", "sub/.git/HEAD = h"}));

    // The same holds when the hidden folder lies directly in the folder being removed.
    WriteText(At("top/.cache/x"), "x");
    EXPECT_THROW(FileUtils::RemoveTree(At("top"), true), engine::IoError);
    EXPECT_EQ(Listing(At("top")), (std::set<std::string>{".cache/", ".cache/x = x"}));
}

TEST_F(GameFileUtilsTest, RemoveTreeTakesALinkAwayAndLeavesWhatItPointsTo) {
    WriteText(At("outside/keep.txt"), "keep");
    WriteText(At("tree/own.txt"), "own");
    fs::create_symlink(At("outside"), At("tree/link"));
    EXPECT_TRUE(FileUtils::RemoveTree(At("tree"), true));
    // symlink_status does not follow links, so a dangling link left under this name would be
    // noticed too.
    EXPECT_FALSE(fs::exists(fs::symlink_status(At("tree"))));
    // Following the link would have emptied this folder, so its file is the proof that only the
    // link was removed.
    EXPECT_EQ(Listing(At("outside")), std::set<std::string>{"keep.txt = keep"});
}

TEST_F(GameFileUtilsTest, CreateDirectoryPassesOverEmptyComponents) {
    // The doubled slashes produce empty components; the result is still x with y inside it.
    EXPECT_TRUE(FileUtils::CreateDirectory(work.Path().string() + "//x//y"));
    EXPECT_EQ(Listing(work.Path().string()), (std::set<std::string>{"x/", "x/y/"}));
    WriteText(At("file"), "f");
    // A regular file stands where a parent folder is needed, which is an error and not a false
    // answer.
    EXPECT_THROW(FileUtils::CreateDirectory(At("file/sub")), engine::IoError);
    // x holds just the empty folder y, so there is no file to copy: the answer is false and the
    // target is not even created.
    EXPECT_FALSE(FileUtils::CopyTree(At("x"), At("copy")));
    EXPECT_FALSE(fs::exists(At("copy")));
}

// A name that already starts with "tex_" gets the folder alone, and a complete "Texture/tex_a"
// passes unchanged. "Texture/a" matches neither form, so it is treated as a bare name and becomes
// "Texture/tex_Texture/a".
TEST(GameFileUtilsNames, TextureAndTemplateNames) {
    const std::pair<const char*, const char*> cases[] = {
        {"tex_a", "Texture/tex_a"},
        {"a", "Texture/tex_a"},
        {"Texture/tex_a", "Texture/tex_a"},
        {"Texture/a", "Texture/tex_Texture/a"},
        {"", "Texture/tex_"},
    };
    for (const auto& [name, expected] : cases) EXPECT_EQ(FileUtils::CheckTextureName(name), expected) << name;
    EXPECT_EQ(FileUtils::CheckUITemplateName("x"), "Prefab/UI/x");
}

TEST(GameFileUtilsPaths, EveryPathSitsUnderItsRoot) {
    engine::RuntimeConfig config;
    config.platform = engine::RuntimePlatform::Android;
    // The three roots differ, so a path built on the wrong one shows at once; the rows below all
    // expect "/p".
    config.dataPath = "/d";
    config.streamingAssetsPath = "/s";
    config.persistentDataPath = "/p";
    // Drops what PathUtils keeps in statics, so that the paths come from this config and not from
    // an earlier test.
    PathUtils::ResetStatics();
    engine::test::ScopedRuntime runtime(config);
    const std::string c = "/p/StreamingAssets/Resources";
    // The calls run while this table is built, so it must come after the runtime is in place.
    // "{0}" is expected literally, as that path is returned unformatted. Only the Config and
    // Documents folders end in a slash, which matters to code that appends a file name.
    const std::pair<std::string, std::string> rows[] = {
        {FileUtils::AssetsPath(), c},
        {FileUtils::ROOT(), c + "/FileRoot"},
        {FileUtils::LUAFILE_LUA_ROOT(), c + "/LuaRoot"},
        {FileUtils::LocalVersionPath(), c + "/cfg_LocalVersion.xml"},
        {FileUtils::ClassesResourcesFLSPath(), c + "/cfg_ClassesResources.fls"},
        {FileUtils::PoolSettingsPath(), c + "/cfg_PoolSettings.xml"},
        {FileUtils::SoundConfigPath(), c + "/cfg_Sound.xml"},
        {FileUtils::VFXTextrueConfigPath(), c + "/cfg_VFXTextureInfo.xml"},
        {FileUtils::SkillConfigPath(), c + "/cfg_SkillCfg.xml"},
        {FileUtils::SkillConfigBinaryPath(), c + "/cfg_SkillCfgBinary.bytes"},
        {FileUtils::FlyTeleportConfigBinaryPath(), c + "/cfg_FlyTeleportCfg.bytes"},
        {FileUtils::AllCharConfigPath(), c + "/cfg_AllChar_{0}.bytes"},
        {FileUtils::Config_GlobalConfigPath(), c + "/cfg_Config"},
        {FileUtils::ImageConfigPath(), c + "/ImageConfig.bin"},
        {FileUtils::MapInfoDirPath(), c + "/Config/"},
        {FileUtils::MiniMapTexturePath(), c + "/Texture/Map"},
        {FileUtils::EngineLogFile_ROOT(), "/p/Log"},
        {FileUtils::UpdateTMPPath(), "/p/UpdateTMP/StreamingAssets"},
        {FileUtils::WritableAssetsPath(), "/p/StreamingAssets"},
        {FileUtils::WritablePath(), "/p/Documents/"},
    };
    for (const auto& [actual, expected] : rows) EXPECT_EQ(actual, expected);
    // Keeps the "/p" paths from reaching later tests.
    PathUtils::ResetStatics();
}

// Serves the named assets and records every path asked for.
struct GameAssetSourceFake {
    std::map<std::string, std::string> assets;
    // Misses are recorded as well, so an empty list proves that no asset was asked for.
    std::vector<std::string> asked;

    void Install() {
        // The function captures this, so the fake must stay at its address and outlive its time in
        // AssetTextSource.
        AssetTextSource::Set([this](const std::string& path) -> std::shared_ptr<const engine::TextBlob> {
            asked.push_back(path);
            const auto it = assets.find(path);
            if (it == assets.end()) return nullptr;
            auto blob = std::make_shared<engine::TextBlob>(path);
            blob->bytes = it->second;
            return blob;
        });
    }
};

class GameFileUtilsReadTest : public GameFileUtilsTest {
protected:
    void SetUp() override { source.Install(); }
    // Runs before the fixture's members are destroyed, so the installed function never outlives
    // the source it points to.
    void TearDown() override { AssetTextSource::ResetStatics(); }
    GameAssetSourceFake source;
};

// The folder and the extension are dropped from "/x/y/t_card.bytes". Reading bytes then asks for
// "Config/t_card", while reading text asks for plain "t_card".
TEST_F(GameFileUtilsReadTest, AMissingFileFallsBackToTheAssetNamedByItsStem) {
    // The length is given because the data ends in a zero byte; without it the string would stop
    // after two bytes.
    source.assets["Config/t_card"] = std::string("\x01\x02\x00", 3);
    source.assets["t_card"] = "card text";
    EXPECT_EQ(FileUtils::ReadFileBytes("/x/y/t_card.bytes"), (std::vector<std::uint8_t>{1, 2, 0}));
    EXPECT_EQ(FileUtils::ReadFileText("/x/y/t_card.txt"), "card text");
    EXPECT_EQ(source.asked, (std::vector<std::string>{"Config/t_card", "t_card"}));

    source.assets.clear();
    // With neither file nor asset the answer is an empty optional, which a caller can tell from an
    // empty file.
    EXPECT_EQ(FileUtils::ReadFileBytes("/x/y/t_card.bytes"), std::nullopt);
    EXPECT_EQ(FileUtils::ReadFileText("/x/y/t_card.txt"), std::nullopt);

    // A file that is there is read, and the assets are not asked.
    source.asked.clear();
    WriteText(At("t_x.bytes"), std::string("\xff\x00", 2));
    EXPECT_EQ(FileUtils::ReadFileBytes(At("t_x.bytes")), (std::vector<std::uint8_t>{0xff, 0}));
    EXPECT_TRUE(source.asked.empty());
}

// The four characters take one, two, three and four bytes in UTF-8. The last, U+1D11E, needs a
// surrogate pair in UTF-16: 0x1D11E - 0x10000 = 0xD11E, whose upper ten bits 0x34 give D834 and
// lower ten bits 0x11E give DD1E.
TEST_F(GameFileUtilsReadTest, TextIsDecodedByItsByteOrderMark) {
    // "Aé€𝄞" in each form.
    const std::string expected = "A\xC3\xA9\xE2\x82\xAC\xF0\x9D\x84\x9E";
    // Lengths are explicit because of the embedded zeros: 2 mark bytes plus 10 for UTF-16, 4 plus
    // 16 for UTF-32. The little-endian UTF-32 mark starts with the UTF-16 one (FF FE), so a
    // decoder has to try the longer mark first.
    const std::pair<const char*, std::string> cases[] = {
        {"utf8 plain", expected},
        {"utf8 bom", "\xEF\xBB\xBF" + expected},
        {"utf16 le", std::string("\xFF\xFE" "A\0\xE9\0\xAC\x20\x34\xD8\x1E\xDD", 12)},
        {"utf16 be", std::string("\xFE\xFF" "\0A\0\xE9\x20\xAC\xD8\x34\xDD\x1E", 12)},
        {"utf32 le", std::string("\xFF\xFE\0\0" "A\0\0\0\xE9\0\0\0\xAC\x20\0\0\x1E\xD1\x01\0", 20)},
        {"utf32 be", std::string("\0\0\xFE\xFF" "\0\0\0A\0\0\0\xE9\0\0\x20\xAC\0\x01\xD1\x1E", 20)},
    };
    for (const auto& [label, bytes] : cases) {
        WriteText(At("t.txt"), bytes);
        EXPECT_EQ(FileUtils::ReadFileText(At("t.txt")), expected) << label;
    }
    // 0xFF cannot occur in UTF-8. It becomes U+FFFD (EF BF BD) and its neighbours are kept. The
    // literal is split because "b" would otherwise be read as part of the hex escape.
    WriteText(At("bad.txt"), "a\xFF" "b");
    EXPECT_EQ(FileUtils::ReadFileText(At("bad.txt")), "a\xEF\xBF\xBD" "b");
    EXPECT_TRUE(source.asked.empty());
}

}  // namespace FileUtils_test
