#include "config/DataFileLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "config/ByteBufferUtil.h"
#include "foundation/CompositeFormat.h"
#include "support/ConsoleCapture.h"
#include "support/TableFileWriter.h"

namespace DataFileLoader_test {

using engine::LogKind;
using engine::test::ConsoleCapture;
using engine::test::TableFileWriter;
using engine::test::TableFolders;

const std::string kTail = "/StreamingAssets/Datas/t_global.bytes";

TEST(DataFileLoaderTest, PersistentCopyFirstUnlessInsideTheEditor) {
    // The version word tells the copies apart: 1 streaming, 2 persistent; 0 means nothing was read.
    struct Case {
        const char* name;
        bool editor;
        bool persistent;
        bool streaming;
        std::int32_t read;
    };
    const Case cases[] = {
        {"persistent copy wins", false, true, true, 2},
        {"streaming copy without a persistent one", false, false, true, 1},
        {"editor reads streaming although persistent exists", true, true, true, 1},
        {"editor with only a persistent copy reads nothing", true, true, false, 0},
        {"persistent copy alone", false, true, false, 2},
        {"no copy at all", false, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TableFolders folders(c.editor);
        if (c.persistent) TableFileWriter().Header(2, 0).WriteFile(folders.PersistentTable("t_global"));
        if (c.streaming) TableFileWriter().Header(1, 0).WriteFile(folders.StreamingTable("t_global"));
        ConsoleCapture capture;
        auto buffer = DataFileLoader::Instance().Load(kTail);
        if (c.read == 0) {
            EXPECT_EQ(buffer, nullptr);
            EXPECT_EQ(capture.Count(LogKind::Error), 2);
            continue;
        }
        ASSERT_NE(buffer, nullptr);
        EXPECT_EQ(buffer->GetInt(), c.read);
        EXPECT_EQ(capture.Size(), 0u);
    }
}

TEST(DataFileLoaderTest, FailuresWriteThePathLineThenTheFailure) {
    struct Case {
        const char* name;
        bool folder;                     // a folder where the file should be
        std::vector<std::uint8_t> file;  // empty: no file
        const char* failure;             // found in the failure line; {0} is the path
    };
    const std::vector<std::uint8_t> good = TableFileWriter().Header(1, 0).Compressed();
    const Case cases[] = {
        {"missing", false, {}, "cannot open {0}: no such file"},
        {"folder in its place", true, {}, "cannot open {0}: a folder is in its place"},
        {"not zlib", false, {'a', 'b', 'c', 'd'}, "inflate failed"},
        {"stream cut short", false, std::vector<std::uint8_t>(good.begin(), good.end() - 3), "inflate failed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TableFolders folders;
        const auto path = folders.StreamingTable("t_global");
        if (c.folder) std::filesystem::create_directories(path);
        if (!c.file.empty()) TableFileWriter::WriteBytes(path, c.file);
        ConsoleCapture capture;
        std::string failure;
        EXPECT_EQ(DataFileLoader::Instance().Load(kTail, &failure), nullptr);
        const auto lines = capture.Entries();
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0].text, path.string() + "配置文件读取错误");
        EXPECT_EQ(lines[0].kind, LogKind::Error);
        EXPECT_NE(lines[1].text.find(Format(c.failure, path.string())), std::string::npos) << lines[1].text;
        EXPECT_EQ(lines[1].text, failure);
    }
}

// A folder where the updater's copy would be is no copy: the shipped one is read, or named when missing.
TEST(DataFileLoaderTest, AFolderInThePersistentPlaceGivesWayToTheShippedCopy) {
    for (const bool shipped : {true, false}) {
        SCOPED_TRACE(shipped ? "shipped copy" : "no shipped copy");
        TableFolders folders;
        std::filesystem::create_directories(folders.PersistentTable("t_global"));
        if (shipped) TableFileWriter().Header(1, 0).WriteFile(folders.StreamingTable("t_global"));
        EXPECT_EQ(DataFileLoader::Instance().ResolvePath(kTail), folders.StreamingTable("t_global").string());
        ConsoleCapture capture;
        std::string failure;
        auto buffer = DataFileLoader::Instance().Load(kTail, &failure);
        if (shipped) {
            ASSERT_NE(buffer, nullptr);
            EXPECT_EQ(buffer->GetInt(), 1);
            EXPECT_EQ(capture.Size(), 0u);
        } else {
            EXPECT_EQ(buffer, nullptr);
            EXPECT_EQ(failure, "cannot open " + folders.StreamingTable("t_global").string() + ": no such file");
        }
    }
}

TEST(DataFileLoaderTest, EmptyFileFailsToInflate) {
    TableFolders folders;
    TableFileWriter::WriteBytes(folders.StreamingTable("t_global"), std::vector<std::uint8_t>{});
    std::string failure;
    EXPECT_EQ(DataFileLoader::Instance().Load(kTail, &failure), nullptr);
    EXPECT_NE(failure.find("inflate failed"), std::string::npos) << failure;
}

TEST(DataFileLoaderTest, InflatedSizeIsCapped) {
    TableFolders folders;
    TableFileWriter file;
    file.Header(1, 1).Text(std::string(5000, 'x'));
    file.WriteFile(folders.StreamingTable("t_global"));
    DataFileLoader::SetMaxInflatedSize(4096);
    std::string failure;
    EXPECT_EQ(DataFileLoader::Instance().Load(kTail, &failure), nullptr);
    EXPECT_NE(failure.find("exceeds 4096"), std::string::npos) << failure;

    DataFileLoader::SetMaxInflatedSize(file.Inflated().size());
    auto buffer = DataFileLoader::Instance().Load(kTail);
    ASSERT_NE(buffer, nullptr);
    EXPECT_EQ(static_cast<std::size_t>(buffer->Remain()), file.Inflated().size());
}

TEST(DataFileLoaderTest, ReadsFilesLargerThanOneChunk) {
    TableFolders folders;
    // Incompressible text, so the file itself spans several read chunks.
    std::string text(3 * DataFileLoader::kReadChunk, '\0');
    std::uint32_t x = 12345;
    for (char& ch : text) {
        x = x * 1103515245u + 12345u;
        ch = static_cast<char>(x >> 24);
    }
    TableFileWriter file;
    file.Header(1, 1).Text(text);
    file.WriteFile(folders.StreamingTable("t_global"));
    ASSERT_GT(std::filesystem::file_size(folders.StreamingTable("t_global")), 2 * DataFileLoader::kReadChunk);
    auto buffer = DataFileLoader::Instance().Load(kTail);
    ASSERT_NE(buffer, nullptr);
    EXPECT_EQ(std::vector<std::uint8_t>(buffer->Unread().begin(), buffer->Unread().end()), file.Inflated());
}

TEST(DataFileLoaderTest, WriteReplacesTheFileWithTheUnreadBytes) {
    TableFolders folders;
    const auto path = folders.Root() / "out.bin";
    ByteBuffer buffer(8);
    buffer.PutInt(0x01020304);
    buffer.PutInt(5);
    buffer.Flip();
    buffer.GetInt();
    DataFileLoader::Instance().Write(path.string(), buffer);
    DataFileLoader::Instance().Write(path.string(), buffer);
    EXPECT_EQ(std::filesystem::file_size(path), 4u);
}

TEST(ByteBufferUtilTest, DecompressRoundTripAndLeavesSourceRead) {
    const std::vector<std::uint8_t> data = {0, 0, 0, 3, 0xFF, 0x10};
    const auto z = ByteBufferUtil::Compress(data);
    ASSERT_GE(z.size(), 2u);
    EXPECT_EQ(z[0], 0x78);  // zlib header, not raw deflate or gzip
    ByteBuffer in = ByteBuffer::Wrap(z);
    auto out = ByteBufferUtil::Decompress(in);
    EXPECT_EQ(in.Remain(), 0);
    EXPECT_EQ(std::vector<std::uint8_t>(out->Unread().begin(), out->Unread().end()), data);
}

}  // namespace DataFileLoader_test
