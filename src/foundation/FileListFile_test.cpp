/*
 * Runs the game's FileListFile and the kit's Common::FileListFile over the same inputs and checks
 * where they agree and where they differ. Each reader's result is copied into a FileListOutcome,
 * so one comparison covers the return value, the header numbers and the paths. Real files in a
 * temporary folder drive ReadFromFile, while FileListFakeStream drives ReadToBytes with short
 * reads, failures and a wrong length that a disk file would not give on demand. ConsoleCapture
 * shows which failures are logged.
 */
#include "foundation/FileListFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engine/runtime/Errors.h"
#include "foundation/kit/io/FileListFile.h"
#include "support/ConsoleCapture.h"
#include "support/foundation/FilesTestSupport.h"
#include "support/foundation/kit/LogFileTestSupport.h"

namespace FileListFile_test {

using filestest::WriteText;

// What a reader made of a file, in one shape for both sides.
struct FileListOutcome {
    // Kept beside the content because a failed first read and a read of an empty file both leave
    // zeros and no paths; this flag alone tells them apart.
    bool ok = false;
    std::int32_t count = 0;
    std::int64_t total = 0;
    std::vector<std::string> paths;
    // Compares the fields one by one, so the order of the paths counts as well.
    friend bool operator==(const FileListOutcome&, const FileListOutcome&) = default;
};

// GoogleTest finds this by argument-dependent lookup when a comparison fails. The quotes around
// each path make trailing blanks visible, as in 'a b '.
void PrintTo(const FileListOutcome& o, std::ostream* os) {
    *os << (o.ok ? "ok " : "failed ") << o.count << "," << o.total << " [";
    for (const std::string& p : o.paths) *os << "'" << p << "' ";
    *os << "]";
}

FileListOutcome GameListOutcome(const FileListFile& reader, bool ok) {
    FileListOutcome out{ok, 0, 0, {}};
    // A reader that has never loaded anything has null content; the zeros set above then stand as
    // its outcome.
    if (const auto& c = reader.Content()) out = {ok, c->FileNum, c->TotalSize, c->List};
    return out;
}

FileListOutcome KitListOutcome(const Common::FileListFile& reader, bool ok) {
    FileListOutcome out{ok, 0, 0, {}};
    if (const auto& c = reader.Content()) out = {ok, c->fileNum, c->totalSize, c->list};
    return out;
}

// A stream over bytes in memory that hands out at most `chunk` bytes per read, or fails after `failAfter`
// reads; it records whether it was closed.
class FileListFakeStream final : public FileReadStream {
public:
    FileListFakeStream(std::string bytes, std::size_t chunk, int failAfter = -1)
        : bytes_(std::move(bytes)), chunk_(chunk), failAfter_(failAfter) {}
    const std::string& Name() const override { return name_; }
    std::int64_t Length() override {
        // Zero counts as a claimed length too; just a negative value falls back to the bytes held.
        return claimedLength >= 0 ? claimedLength : static_cast<std::int64_t>(bytes_.size());
    }
    std::size_t Read(std::span<std::uint8_t> buffer) override {
        // The old value of reads_ is compared, so failAfter 2 lets two reads through and the third
        // throws. With the default of -1 the first test stops the expression and reads_ is not
        // counted.
        if (failAfter_ >= 0 && reads_++ >= failAfter_) throw engine::IoError("device gone", name_);
        // The smallest of the three limits wins. A 41-byte list with chunk 7 comes out as five
        // reads of 7 bytes and one of 6; after that the remainder is 0, which a caller sees as the
        // end of the stream.
        const std::size_t n = std::min({buffer.size(), chunk_, bytes_.size() - at_});
        std::memcpy(buffer.data(), bytes_.data() + at_, n);
        at_ += n;
        return n;
    }
    void SeekToStart() override { at_ = 0; }
    void Close() override { closed = true; }

    bool closed = false;
    std::int64_t claimedLength = -1;  // a length other than the bytes held, when set

private:
    std::string name_ = "fake.fls";
    std::string bytes_;
    std::size_t chunk_;
    int failAfter_;
    int reads_ = 0;
    std::size_t at_ = 0;
};

class FileListReadersTest : public ::testing::Test {
protected:
    std::string Write(const std::string& bytes) {
        // The counter gives each call its own file, so a test can hold several lists at once.
        const std::string path = work / ("list" + std::to_string(++files_) + ".fls");
        WriteText(path, bytes);
        return path;
    }
    kittest::KitRuntime kit;
    engine::test::TempFolder work;
    int files_ = 0;
};

TEST_F(FileListReadersTest, BothReadersParseTheFormat) {
    using V = std::vector<std::string>;
    struct Case {
        const char* label;
        std::string bytes;
        FileListOutcome game;
        FileListOutcome kit;
    };
    // Well past the 1024-byte limit on a line, so the case that uses it must fail in both readers.
    const std::string longLine(1500, 'x');
    // The NUL case passes its length, 14, because a plain C string would end at the first NUL. The
    // two readers part on one-field headers: for "5" the game goes on looking for a comma and
    // finds no paths, while the kit takes 5 as the count and keeps "a" and "b". In the overflow
    // case the first count does not fit 32 bits and reads as 0, so the second line becomes the
    // header.
    const Case cases[] = {
        {"lines", std::string("3,1024\nA\\b.txt\n\n  c/d.txt\r\ne"), {true, 3, 1024, V{"A/b.txt", "c/d.txt", "e"}},
         {true, 3, 1024, V{"A/b.txt", "c/d.txt", "e"}}},
        {"NUL ends lines, trailing blanks stay", std::string("1,5\0\t a b \0\0c\t", 14),
         {true, 1, 5, V{"a b ", "c\t"}}, {true, 1, 5, V{"a b ", "c\t"}}},
        {"one-field header", "5\na\nb", {true, 0, 0, V{}}, {true, 5, 0, V{"a", "b"}}},
        {"zero count keeps looking for a header", "0,0\na", {true, 0, 0, V{}}, {true, 0, 0, V{}}},
        {"fewer paths than counted", "2,10\na", {true, 2, 10, V{"a"}}, {true, 2, 10, V{"a"}}},
        {"negative two-field count", "-1,0\na", {false, 0, 0, V{}}, {false, 0, 0, V{}}},
        {"negative one-field count", "-2\na", {true, 0, 0, V{}}, {true, -2, 0, V{"a"}}},
        {"blanks around fields", " 7 , x ", {true, 7, 0, V{}}, {true, 7, 0, V{}}},
        {"signs and junk", "+4,+8,9\nz", {true, 4, 8, V{"z"}}, {true, 4, 8, V{"z"}}},
        {"overflow reads as 0", "99999999999,1\n1,99999999999999999999\np", {true, 1, 0, V{"p"}},
         {true, 1, 0, V{"p"}}},
        {"UTF-8 paths", "1,0\n\xC3\xA9/\xE2\x82\xAC.txt", {true, 1, 0, V{"\xC3\xA9/\xE2\x82\xAC.txt"}},
         {true, 1, 0, V{"\xC3\xA9/\xE2\x82\xAC.txt"}}},
        {"a 1024-byte line is fine", "1,0\n" + std::string(1024, 'y'), {true, 1, 0, V{std::string(1024, 'y')}},
         {true, 1, 0, V{std::string(1024, 'y')}}},
        {"a longer line fails", "1,0\n" + longLine, {false, 0, 0, V{}}, {false, 0, 0, V{}}},
        // The count only hints at the size: a wild one reserves nothing near it.
        {"huge count", "2000000000,0\na\nb", {true, 2000000000, 0, V{"a", "b"}}, {true, 2000000000, 0, V{"a", "b"}}},
        {"empty file", "", {true, 0, 0, V{}}, {true, 0, 0, V{}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const std::string path = Write(c.bytes);
        // A fresh reader for each case, because a failed read keeps earlier content and would
        // otherwise show the paths of the case before.
        FileListFile game;
        const bool gameOk = game.ReadFromFile(path);
        EXPECT_EQ(GameListOutcome(game, gameOk), c.game);
        Common::FileListFile kitReader;
        const bool kitOk = kitReader.ReadFromFile(path);
        EXPECT_EQ(KitListOutcome(kitReader, kitOk), c.kit);
    }
}

TEST_F(FileListReadersTest, AFailedReadKeepsThePreviousContent) {
    const std::string good = Write("2,9\na\nb");
    // The header is valid and the second line is too long, so parsing fails after it has begun;
    // the old content must survive that as well as a file that cannot be opened.
    const std::string bad = Write("1,0\n" + std::string(1500, 'x'));
    FileListFile game;
    Common::FileListFile kitReader;
    ASSERT_TRUE(game.ReadFromFile(good));
    ASSERT_TRUE(kitReader.ReadFromFile(good));
    // Starts after the good loads, so the texts checked below come from the failing ones.
    engine::test::ConsoleCapture capture;
    EXPECT_FALSE(game.ReadFromFile(bad));
    EXPECT_FALSE(kitReader.ReadFromFile(bad));
    EXPECT_FALSE(game.ReadFromFile(work / "missing.fls"));
    EXPECT_FALSE(kitReader.ReadFromFile(work / "missing.fls"));
    EXPECT_EQ(GameListOutcome(game, true), (FileListOutcome{true, 2, 9, {"a", "b"}}));
    EXPECT_EQ(KitListOutcome(kitReader, true), (FileListOutcome{true, 2, 9, {"a", "b"}}));
    EXPECT_TRUE(capture.Contains("1024", engine::LogKind::Error));
    EXPECT_TRUE(capture.Contains("missing.fls", engine::LogKind::Error));
}

TEST_F(FileListReadersTest, ShortReadsAreJoinedAndAFailingStreamIsReported) {
    const std::string list = "3,30\nfirst/path.txt\nsecond/path.txt\nthird";
    // No read gives more than 7 bytes, so ReadToBytes has to loop and append; a single read would
    // return just "3,30\nfi".
    FileListFakeStream gameStream(list, 7);
    const auto gameBytes = FileListFile::ReadToBytes(&gameStream);
    ASSERT_TRUE(gameBytes);
    EXPECT_EQ(std::string(gameBytes->begin(), gameBytes->end()), list);
    EXPECT_TRUE(gameStream.closed);
    FileListFakeStream kitStream(list, 7);
    const auto kitBytes = Common::FileListFile::ReadToBytes(&kitStream);
    ASSERT_TRUE(kitBytes);
    EXPECT_EQ(std::string(kitBytes->begin(), kitBytes->end()), list);

    EXPECT_EQ(FileListFile::ReadToBytes(nullptr), std::nullopt);
    EXPECT_EQ(Common::FileListFile::ReadToBytes(nullptr), std::nullopt);

    engine::test::ConsoleCapture capture;
    // Two reads succeed and the third throws, so 14 bytes are already gathered when the failure
    // comes; they must be dropped, not returned as a shorter list.
    FileListFakeStream failing(list, 7, 2);
    EXPECT_EQ(FileListFile::ReadToBytes(&failing), std::nullopt);
    EXPECT_TRUE(failing.closed);
    EXPECT_TRUE(capture.Contains("Error read file fake.fls : device gone", engine::LogKind::Error));
    // Without this the game's message from above would be counted against the kit's reader, which
    // is expected to log nothing.
    capture.Clear();
    FileListFakeStream kitFailing(list, 7, 2);
    EXPECT_EQ(Common::FileListFile::ReadToBytes(&kitFailing), std::nullopt);
    EXPECT_EQ(capture.Size(), 0u);

    // A stream that ends before its length is a failed read, not a shorter list.
    FileListFakeStream truncated(list, 64);
    // The stream holds 41 bytes but claims 100. The first read gives all 41, the next gives 0, and
    // ReadAll treats that as a failure.
    truncated.claimedLength = 100;
    EXPECT_EQ(FileListFile::ReadToBytes(&truncated), std::nullopt);
    EXPECT_TRUE(capture.Contains("Error read file fake.fls", engine::LogKind::Error));
}

TEST_F(FileListReadersTest, AFilePastThirtyTwoBitsFailsAfterClosing) {
    const std::string path = work / "huge.fls";
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    // Sets the length to 2147483648, one more than a signed 32-bit integer can hold, without
    // writing any data.
    ASSERT_EQ(::ftruncate(fd, std::int64_t{1} << 31), 0);
    ::close(fd);
    // Taken after the test has closed its own descriptor, so an equal number after each throw
    // shows that the reader closed the one it opened.
    const int before = filestest::OpenDescriptors();
    FileListFile game;
    EXPECT_THROW(game.ReadFromFile(path), engine::IoError);
    EXPECT_EQ(filestest::OpenDescriptors(), before);
    Common::FileListFile kitReader;
    EXPECT_THROW(kitReader.ReadFromFile(path), engine::IoError);
    EXPECT_EQ(filestest::OpenDescriptors(), before);
    // The exception left ReadFromFile before anything was assigned, so the content is still null.
    EXPECT_EQ(game.Content(), nullptr);
}

TEST_F(FileListReadersTest, TheIndexerStaysInsideTheList) {
    const std::string path = Write("3,0\na\nb\nc");
    FileListFile game;
    Common::FileListFile kitReader;
    // Before the first load the count is 0, so even index 0 is out of range.
    EXPECT_THROW(game[0], engine::IndexRangeError);
    EXPECT_EQ(game.Count(), 0);
    ASSERT_TRUE(game.ReadFromFile(path));
    ASSERT_TRUE(kitReader.ReadFromFile(path));

    engine::test::ConsoleCapture capture;
    game.Set(5, "z");
    game.Set(-1, "z");
    kitReader.Set(5, "z");
    EXPECT_EQ(game.Content()->List, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(kitReader.Content()->list, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(capture.Contains("Index out of range  5", engine::LogKind::Error));
    // One error for each of the two refused calls on the game's reader, and none for the kit's.
    EXPECT_EQ(capture.Count(engine::LogKind::Error), 2) << "the kit's reader stays silent";

    game.Set(1, "B");
    kitReader.Set(1, "B");
    EXPECT_EQ(game[1], "B");
    EXPECT_EQ(kitReader[1], "B");
    // With three paths the last valid index is 2, so 3 is the first one past the end.
    EXPECT_THROW(game[3], engine::IndexRangeError);
    EXPECT_THROW(kitReader[-1], engine::IndexRangeError);

    game.Clear();
    kitReader.Clear();
    EXPECT_EQ(GameListOutcome(game, true), (FileListOutcome{true, 0, 0, {}}));
    EXPECT_EQ(KitListOutcome(kitReader, true), (FileListOutcome{true, 0, 0, {}}));
}

}  // namespace FileListFile_test
