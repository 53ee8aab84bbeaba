/*
 * Real zip archives are written into a temporary folder, opened through Bundle, and the assets,
 * async results and logged messages are compared with what was packed. The fixture writes one
 * archive before each of its tests, holding good entries beside ones that must be left out or
 * refused. A console capture is created before the calls whose messages it checks. The damage test
 * writes a valid archive first and then alters its bytes on disk, which libzip would not do
 * itself. The name check at the end needs no archive.
 */
#include "engine/assets/Bundle.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/AssetTypes.h"
#include "engine/templates/Template.h"
#include "support/ConsoleCapture.h"
#include "support/ScopedRuntime.h"
#include "support/TempFolder.h"
#include "support/ZipHeaders.h"

namespace engine {
namespace Bundle_test {

// One entry to pack. Tests fill it by position, so {"texts/stored.txt", text, false, true} means
// not a link but stored; reordering the fields would change those tests without a compile error.
struct ZipFile {
    std::string name;
    std::string bytes;
    bool link = false;
    bool stored = false;  // kept uncompressed, so a test can damage its bytes in place
};

// Writes a zip with libzip itself, so the test controls every entry name and attribute.
void WriteZip(const std::string& path, const std::vector<ZipFile>& files) {
    int error = 0;
    zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    // A failed ASSERT_ returns only from this helper, which has to return void for that; the
    // calling test carries on.
    ASSERT_NE(z, nullptr);
    for (const auto& f : files) {
        // The last argument 0 leaves the buffer with the caller. libzip reads it as late as
        // zip_close, so `files` must stay alive and unchanged until then.
        zip_source_t* src = zip_source_buffer(z, f.bytes.data(), f.bytes.size(), 0);
        ASSERT_NE(src, nullptr);
        const zip_int64_t index = zip_file_add(z, f.name.c_str(), src, ZIP_FL_ENC_UTF_8);
        ASSERT_GE(index, 0);
        // Without this libzip compresses the entry where that helps, and a test could not find the
        // plain bytes in the archive.
        if (f.stored) {
            ASSERT_EQ(zip_set_file_compression(z, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0), 0);
        }
        if (f.link) {
            // A zip entry keeps its Unix mode in the upper 16 bits of the external attributes:
            // S_IFLNK | 0777 is 0xA1FF, stored as 0xA1FF0000. ZIP_OPSYS_UNIX tells the reader to
            // take those bits as a Unix mode.
            zip_file_set_external_attributes(z, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                             static_cast<zip_uint32_t>(S_IFLNK | 0777) << 16);
        }
    }
    // The archive reaches the disk only here, so a failure to read a source or write the file
    // shows up at this call.
    ASSERT_EQ(zip_close(z), 0);
}

// Each entry takes another path through the reader. Row and hello get their kind from the file
// suffix, click has no file and must name its kind, Evil climbs above the root, Linked points at a
// link entry, and Odd has a suffix that tells no kind.
const char* const kManifest = R"({"format":"engine-bundle","version":1,"assets":{
  "Assets/Resources/UI/Row.template": {"file": "ui/row.template.json"},
  "Assets/Resources/Texts/hello.asset": {"file": "texts/hello.txt"},
  "Assets/Resources/Audio/click.wav": {"kind": "SoundClip", "length": 0.25, "channels": 2, "frequency": 22050},
  "Assets/Resources/Evil.asset": {"file": "../outside.txt"},
  "Assets/Resources/Linked.asset": {"file": "texts/linked.txt"},
  "Assets/Resources/Odd.thing": {"file": "odd.bin"}
}})";

class BundleTest : public ::testing::Test {
protected:
    void SetUp() override {
        path_ = (folder_.Path() / "ui.bundle").string();
        // outside.txt sits at the archive's root on purpose: if the reader merely dropped the
        // leading ".." of "../outside.txt", it would find this entry and Evil.asset would load.
        // The linked entry's content is the link's target, which is how zip archives hold links.
        WriteZip(path_, {{"bundle.json", kManifest},
                         {"ui/row.template.json",
                          R"({"format":"engine-template","version":1,"root":{"name":"Row","children":[{"name":"Label"}]}})"},
                         {"texts/hello.txt", "你好"},
                         {"outside.txt", "should never be read"},
                         {"texts/linked.txt", "/etc/passwd", true}});
    }

    test::TempFolder folder_;
    std::string path_;
};

TEST_F(BundleTest, OpensListsAndLoadsItsAssets) {
    test::ConsoleCapture console;
    auto bundle = Bundle::Open(path_);
    ASSERT_NE(bundle, nullptr);
    EXPECT_TRUE(bundle->IsAlive());
    // The entries that climb out of the archive or whose kind cannot be told are left out, with an error.
    EXPECT_EQ(bundle->AssetNames(), (std::vector<std::string>{"Assets/Resources/Audio/click.wav",
                                                              "Assets/Resources/Linked.asset",
                                                              "Assets/Resources/Texts/hello.asset",
                                                              "Assets/Resources/UI/Row.template"}));
    EXPECT_TRUE(console.Contains("assets.Assets/Resources/Evil.asset.file: the path leaves the archive"));
    EXPECT_TRUE(console.Contains("the kind cannot be told from \"odd.bin\""));

    auto row = bundle->LoadAsset<Template>("assets/resources/ui/row.template");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->root.name, "Row");
    ASSERT_EQ(row->root.children.size(), 1u);
    // The earlier load used a lower-case name, so getting the same pointer shows that the spelling
    // does not lead to a second copy.
    EXPECT_EQ(bundle->LoadAsset<Template>("Assets/Resources/UI/Row.template"), row);

    auto text = bundle->LoadAsset<TextBlob>("Assets/Resources/Texts/hello.asset");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Text(), "你好");
    auto clip = bundle->LoadAsset<SoundClip>("Assets/Resources/Audio/click.wav");
    ASSERT_NE(clip, nullptr);
    EXPECT_FLOAT_EQ(clip->length, 0.25f);
    EXPECT_EQ(clip->channels, 2);
    EXPECT_EQ(clip->frequency, 22050);

    // Asked as another kind, missing, or a link inside the archive: none.
    EXPECT_EQ(bundle->LoadAsset<Sprite>("Assets/Resources/Texts/hello.asset"), nullptr);
    EXPECT_EQ(bundle->LoadAsset<TextBlob>("Assets/Resources/Nope.asset"), nullptr);
    EXPECT_EQ(bundle->LoadAsset<TextBlob>("Assets/Resources/Linked.asset"), nullptr);
    // The path of Linked.asset is harmless in itself, which is why AssetNames lists it above
    // although loading it gives none.
    EXPECT_TRUE(console.Contains("texts/linked.txt: is a link"));

    bundle->Unload(true);
    EXPECT_FALSE(bundle->IsAlive());
    // The local shared pointers keep both objects alive after the unload, so their state can still
    // be asked.
    EXPECT_TRUE(row->IsUnloaded());
    EXPECT_TRUE(text->IsUnloaded());
    // This asset was loaded before, yet a closed bundle must not hand it out again.
    EXPECT_EQ(bundle->LoadAsset<Template>("Assets/Resources/UI/Row.template"), nullptr);
}

TEST_F(BundleTest, UnloadWithoutObjectsKeepsWhatWasLoaded) {
    auto bundle = Bundle::Open(path_);
    ASSERT_NE(bundle, nullptr);
    auto text = bundle->LoadAsset<TextBlob>("Assets/Resources/Texts/hello.asset");
    bundle->Unload(false);
    EXPECT_FALSE(text->IsUnloaded());
    // The text has to be held by the asset itself, since the archive it came from is closed by
    // now.
    EXPECT_EQ(text->Text(), "你好");
}

TEST_F(BundleTest, AsyncOpensAndLoadsFinishInALaterFrame) {
    auto& runtime = test::CurrentTestRuntime();
    auto open = Bundle::OpenAsync(path_);
    // No frame has run since the call, so an operation that is done here would have finished
    // inside OpenAsync.
    EXPECT_FALSE(open->IsDone());
    runtime.StepFrames(1);
    ASSERT_TRUE(open->IsDone());
    ASSERT_NE(open->Bundle(), nullptr);

    auto load = open->Bundle()->LoadAssetAsync<TextBlob>("Assets/Resources/Texts/hello.asset");
    auto missing = open->Bundle()->LoadAssetAsync<TextBlob>("Assets/Resources/Nope.asset");
    bool completed = false;
    // The listener writes to `completed` by reference. That variable is declared before the
    // subscription and so outlives it.
    auto subscription = load->Completed.AddListener([&](AsyncOp&) { completed = true; });
    EXPECT_FALSE(load->IsDone());
    runtime.StepFrames(1);
    EXPECT_TRUE(completed);
    ASSERT_NE(load->Asset(), nullptr);
    EXPECT_EQ(load->Asset()->Text(), "你好");
    // A failed load completes as well, in the same frame as the good one; code that waits on
    // IsDone must then look at Failed or at the asset.
    EXPECT_TRUE(missing->IsDone());
    EXPECT_TRUE(missing->Failed());
    EXPECT_EQ(missing->Asset(), nullptr);

    // An absent file still gives an operation, not a null pointer, and the failure is told one
    // frame later.
    auto bad = Bundle::OpenAsync((folder_.Path() / "absent.bundle").string());
    runtime.StepFrames(1);
    EXPECT_TRUE(bad->IsDone());
    EXPECT_TRUE(bad->Failed());
    EXPECT_EQ(bad->Bundle(), nullptr);
}

TEST_F(BundleTest, BrokenBundlesAreRefused) {
    struct Case {
        const char* name;
        std::vector<ZipFile> files;
        const char* message;
    };
    // Each case breaks one thing and leaves the rest valid, so the message can be tied to it. The
    // messages are fragments, looked up with Contains.
    const Case cases[] = {
        {"no_manifest", {{"a.txt", "x"}}, "bundle.json: no such file"},
        {"unknown_version", {{"bundle.json", R"({"format":"engine-bundle","version":2,"assets":{}})"}}, "version"},
        {"assets_not_an_object", {{"bundle.json", R"({"format":"engine-bundle","version":1,"assets":[]})"}},
         "assets: expected an object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture per case keeps a message logged by an earlier case from satisfying this
        // one.
        test::ConsoleCapture console;
        const std::string file = (folder_.Path() / (std::string(c.name) + ".bundle")).string();
        WriteZip(file, c.files);
        EXPECT_EQ(Bundle::Open(file), nullptr);
        EXPECT_TRUE(console.Contains(c.message));
    }
    test::ConsoleCapture console;
    EXPECT_EQ(Bundle::Open((folder_.Path() / "absent.bundle").string()), nullptr);
    EXPECT_TRUE(console.Contains("cannot be opened"));
}

// Binary mode matters here and in WriteBytes: translating line ends would change the archive's
// bytes and shift its offsets.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    // The temporary stream is destroyed at the end of this statement, so the file is flushed and
    // closed before the bundle is opened.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

TEST_F(BundleTest, DamagedEntriesAreRefused) {
    const std::string manifest = R"({"format":"engine-bundle","version":1,"assets":{
      "Texts/stored.asset": {"file": "texts/stored.txt"}, "Texts/packed.asset": {"file": "texts/packed.txt"}}})";
    // In the stored entry these 400 equal letters appear as they are, so find(text) hits it; the
    // packed entry shrinks to a few bytes and cannot match.
    const std::string text(400, 'a');
    struct Case {
        const char* name;
        const char* asset;
        std::function<void(std::string&)> damage;
        const char* message;
    };
    // The first case flips one letter inside the stored run, leaving all sizes right so that only
    // the checksum can tell. The second records 5 bytes for an entry that unpacks to 400, so the
    // reader has to notice that data follows the fifth byte.
    const Case cases[] = {
        // The stored bytes no longer match the entry's CRC.
        {"crc", "Texts/stored.asset",
         [&](std::string& archive) { archive[archive.find(text) + 7] = 'b'; },
         "texts/stored.txt: cannot be read (CRC error)"},
        // The headers record fewer bytes than the entry holds: its first bytes alone are no file.
        {"size_smaller", "Texts/packed.asset",
         [](std::string& archive) { test::SetRecordedZipSize(archive, "texts/packed.txt", 5); },
         "texts/packed.txt: is longer than its recorded size"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = (folder_.Path() / (std::string(c.name) + ".bundle")).string();
        WriteZip(file, {{"bundle.json", manifest}, {"texts/stored.txt", text, false, true}, {"texts/packed.txt", text}});
        std::string archive = ReadBytes(file);
        c.damage(archive);
        WriteBytes(file, archive);
        test::ConsoleCapture console;
        auto bundle = Bundle::Open(file);
        // Opening must succeed, because bundle.json itself is intact; the damage counts only when
        // the asset is loaded.
        ASSERT_NE(bundle, nullptr);
        EXPECT_EQ(bundle->LoadAsset<TextBlob>(c.asset), nullptr);
        EXPECT_TRUE(console.Contains(c.message)) << c.message;
    }
}

TEST(BundleNamesTest, EntryNamesMustStayUnderTheArchiveRoot) {
    // What matters is the depth on the way, not the mere presence of "..": "a/../b.txt" goes 1, 0,
    // 1 and stays inside, while "a/../../b.txt" drops to -1. "." and "a/.." end at the root itself
    // and name no file.
    const std::pair<const char*, bool> cases[] = {
        {"a/b.txt", true},       {"a/../b.txt", true}, {"../b.txt", false}, {"a/../../b.txt", false},
        {"/etc/passwd", false}, {"a\\b.txt", false},  {"c:/b.txt", false}, {"", false},
        {".", false},            {"a/..", false},
    };
    for (const auto& [name, safe] : cases) EXPECT_EQ(Bundle::IsSafeEntryName(name), safe) << name;
}

}  // namespace Bundle_test
}  // namespace engine
