#include "config/DataFileLoader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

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

// Outside a reuse scope and inside one (where the file is read into kept storage), the same lines.
TEST(DataFileLoaderTest, FailuresWriteThePathLineThenTheFailure) {
    enum class Stands { File, Folder, Pipe };  // what is in the file's place (a File with no bytes: nothing)
    struct Case {
        const char* name;
        Stands stands;
        std::vector<std::uint8_t> file;  // empty: no file
        const char* failure;             // found in the failure line; {0} is the path
    };
    const std::vector<std::uint8_t> good = TableFileWriter().Header(1, 0).Compressed();
    const Case cases[] = {
        {"missing", Stands::File, {}, "cannot open {0}: no such file"},
        {"folder in its place", Stands::Folder, {}, "cannot open {0}: a folder is in its place"},
        // Refused as it stands, not waited on for a writer.
        {"pipe in its place", Stands::Pipe, {}, "cannot open {0}: not a regular file"},
        {"not zlib", Stands::File, {'a', 'b', 'c', 'd'}, "inflate failed"},
        {"stream cut short", Stands::File, std::vector<std::uint8_t>(good.begin(), good.end() - 3), "inflate failed"},
    };
    for (const bool inScope : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (inScope ? " in a reuse scope" : ""));
            TableFolders folders;
            const auto path = folders.StreamingTable("t_global");
            if (c.stands == Stands::Folder) std::filesystem::create_directories(path);
            if (c.stands == Stands::Pipe) ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
            if (!c.file.empty()) TableFileWriter::WriteBytes(path, c.file);
            std::optional<DataFileLoader::ReuseScope> scope;
            if (inScope) scope.emplace();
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

// DecompressInto must give what Decompress gives, whatever `out` holds before: empty, too small (it grows),
// larger than needed with old bytes in it (they stay past the inflated size, which is all that counts),
// and fail with Decompress's text on a truncated or damaged stream and past the cap.
TEST(ByteBufferUtilTest, DecompressIntoGivesWhatDecompressGives) {
    std::vector<std::uint8_t> mixed(300000);
    std::uint32_t x = 7;
    for (std::size_t i = 0; i < mixed.size(); ++i) {
        x = x * 1103515245u + 12345u;
        // Long runs with some noise: inflates to far more than four times the stream, so the output grows.
        mixed[i] = (i % 4096 < 3500) ? static_cast<std::uint8_t>(i / 4096) : static_cast<std::uint8_t>(x >> 24);
    }
    const auto stream = ByteBufferUtil::Compress(mixed);
    auto truncated = stream;
    truncated.resize(stream.size() / 2);
    auto damaged = stream;
    damaged[damaged.size() / 2] ^= 0x5A;
    damaged[damaged.size() / 2 + 1] ^= 0xA5;
    // The data inflates whole but its checksum (the last four bytes) no longer matches.
    auto badChecksum = stream;
    badChecksum.back() ^= 0x01;
    // Bytes after the stream's end are not part of it.
    auto trailing = stream;
    trailing.insert(trailing.end(), {0x12, 0x34, 0x56, 0x78, 0x9A});
    // A stream of a small table: far under the first guess at its size.
    const std::vector<std::uint8_t> small(100, 0x41);
    const auto smallStream = ByteBufferUtil::Compress(small);
    struct Case {
        const char* name;
        const std::vector<std::uint8_t>* stream;
        std::size_t cap;
        std::size_t outBefore;  // the size `out` has before, filled with 0xEE
    };
    const Case cases[] = {
        {"empty out grows", &stream, ByteBufferUtil::kDefaultMaxInflated, 0},
        {"small out grows", &stream, ByteBufferUtil::kDefaultMaxInflated, 1000},
        {"out larger than needed", &stream, ByteBufferUtil::kDefaultMaxInflated, 400000},
        {"cap exactly the size", &stream, mixed.size(), 0},
        {"one byte under the cap", &stream, mixed.size() - 1, 0},
        {"under the cap with a large out", &stream, 4096, 400000},
        {"truncated", &truncated, ByteBufferUtil::kDefaultMaxInflated, 0},
        {"damaged", &damaged, ByteBufferUtil::kDefaultMaxInflated, 400000},
        {"checksum spoilt", &badChecksum, ByteBufferUtil::kDefaultMaxInflated, 0},
        {"bytes after the stream", &trailing, ByteBufferUtil::kDefaultMaxInflated, 0},
        {"small stream", &smallStream, ByteBufferUtil::kDefaultMaxInflated, 0},
        {"small stream over the cap", &smallStream, 99, 0},
        {"empty stream", nullptr, ByteBufferUtil::kDefaultMaxInflated, 0},
    };
    const std::vector<std::uint8_t> none;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::uint8_t>& bytes = c.stream ? *c.stream : none;
        std::string expectedFailure;
        std::vector<std::uint8_t> expected;
        ByteBuffer one = ByteBuffer::Wrap(bytes);
        try {
            auto out = ByteBufferUtil::Decompress(one, c.cap);
            expected.assign(out->Unread().begin(), out->Unread().end());
        } catch (const engine::FormatError& e) {
            expectedFailure = e.what();
        }
        ByteBuffer other = ByteBuffer::Wrap(bytes);
        std::vector<std::uint8_t> out(c.outBefore, 0xEE);
        std::string failure;
        std::size_t size = 0;
        try {
            size = ByteBufferUtil::DecompressInto(other, c.cap, out);
        } catch (const engine::FormatError& e) {
            failure = e.what();
        }
        EXPECT_EQ(failure, expectedFailure);
        EXPECT_EQ(other.Remain(), 0);
        if (!expectedFailure.empty()) continue;
        ASSERT_LE(size, out.size());
        EXPECT_EQ(std::vector<std::uint8_t>(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(size)), expected);
    }
}

// Inside a reuse scope every file gives the same bytes and the same failures as outside one, whether the
// kept storage is larger or smaller than the next file; a failed file leaves the next one readable.
TEST(DataFileLoaderTest, ReuseScopeGivesTheSameBytesAndFailures) {
    TableFolders folders;
    const auto tableText = [](std::size_t size, char fill) {
        TableFileWriter file;
        file.Header(1, 1).Text(std::string(size, fill));
        return file;
    };
    struct Step {
        const char* name;
        std::size_t textSize;  // 0: a file that is no zlib stream
    };
    const Step steps[] = {{"small", 100}, {"larger than the kept storage", DataFileLoader::kReadChunk + 200000}, {"smaller again", 10},
                          {"not a stream", 0},  {"after a failure", 5000}};
    std::vector<std::vector<std::uint8_t>> outside;
    std::vector<std::string> outsideFailures;
    for (int pass = 0; pass < 2; ++pass) {
        std::optional<DataFileLoader::ReuseScope> scope;
        if (pass == 1) scope.emplace();
        for (std::size_t i = 0; i < std::size(steps); ++i) {
            SCOPED_TRACE(std::string(steps[i].name) + (pass == 1 ? " in a scope" : ""));
            if (steps[i].textSize == 0) {
                TableFileWriter::WriteBytes(folders.StreamingTable("t_global"), std::vector<std::uint8_t>{1, 2, 3, 4});
            } else {
                tableText(steps[i].textSize, static_cast<char>('a' + i)).WriteFile(folders.StreamingTable("t_global"));
            }
            std::string failure;
            auto buffer = DataFileLoader::Instance().Load(kTail, &failure);
            std::vector<std::uint8_t> bytes;
            if (buffer) bytes.assign(buffer->Unread().begin(), buffer->Unread().end());
            if (pass == 0) {
                outside.push_back(bytes);
                outsideFailures.push_back(failure);
                continue;
            }
            EXPECT_EQ(failure, outsideFailures[i]);
            EXPECT_EQ(bytes, outside[i]);
            if (steps[i].textSize != 0) {
                EXPECT_EQ(bytes, tableText(steps[i].textSize, static_cast<char>('a' + i)).Inflated());
            }
        }
    }
}

}  // namespace DataFileLoader_test
