/*
 * Checks the digests against known values and the two ways in which MD5File returns an empty text:
 * silently for a missing file, with a log line for a failed read. The failure is injected through
 * SetFileSource with a stream whose buffer throws on its second fill.
 */
#include "updater/data/MD5.h"

#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>

#include "support/TempFolder.h"
#include "support/updater/UpdaterTestLog.h"
#include "updatepack/UpdatePackWriter.h"

namespace MD5_test {

using Quorvan::Update::MD5;
using Quorvan::Update::test::RecordedUpdateLog;

// Delivers a few bytes, then fails the read as a broken disk would.
class FailingBuffer : public std::streambuf {
protected:
    int_type underflow() override {
        // std::istream::read catches this and sets badbit, which MD5File then turns into its own
        // error.
        if (served_) throw std::ios_base::failure("injected read failure");
        served_ = true;
        setg(data_, data_, data_ + 3);
        // Returns the first byte without consuming it, as underflow must; all three bytes are
        // still there to read.
        return traits_type::to_int_type(data_[0]);
    }

private:
    char data_[3] = {'a', 'b', 'c'};
    bool served_ = false;
};

class FailingStream : public std::istream {
public:
    // The base is constructed before buffer_, which is fine here because it only stores the
    // pointer.
    FailingStream() : std::istream(&buffer_) {}

private:
    FailingBuffer buffer_;
};

TEST(Md5Digest, FileDigests) {
    engine::test::TempFolder temp;
    std::string large(200000, '\0');
    // 251 doesn't divide 65536, so each buffer starts at another value (0, then 25); a repeated or
    // swapped buffer would change the digest.
    for (std::size_t i = 0; i < large.size(); ++i) large[i] = static_cast<char>(i % 251);
    // The first case is a file that exists but is empty: it has a digest, unlike an empty text
    // given to MD5String.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
    };
    for (const auto& [bytes, digest] : cases) {
        updatepack::WriteFile(temp / "f.bin", bytes);
        EXPECT_EQ(MD5::MD5File(temp / "f.bin"), digest);
    }
    // Past the 64 KiB read buffer: the streamed digest equals the digest of the whole.
    updatepack::WriteFile(temp / "large.bin", large);
    const std::string digest = MD5::MD5File(temp / "large.bin");
    EXPECT_EQ(digest, MD5::MD5Bytes(large));
    EXPECT_EQ(digest.size(), 32u);
    EXPECT_EQ(digest.find_first_not_of("0123456789abcdef"), std::string::npos);
}

TEST(Md5Digest, TextDigests) {
    // Two characters, six bytes in UTF-8: the digest is taken over the bytes.
    EXPECT_EQ(MD5::MD5String("中文"), "a7bac2239fcdcb3a067903d8077c4a07");
    EXPECT_EQ(MD5::MD5String("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(MD5::MD5String(""), "");
}

TEST(Md5Digest, MissingFileGivesEmptyWithoutALine) {
    engine::test::TempFolder temp;
    RecordedUpdateLog log;
    EXPECT_EQ(MD5::MD5File(temp / "none"), "");
    EXPECT_TRUE(log.Lines().empty());
}

TEST(Md5Digest, ReadFailureGivesEmptyAndTheLine) {
    engine::test::TempFolder temp;
    // The file must exist although its content isn't used, because MD5File checks for it before it
    // asks the source.
    updatepack::WriteFile(temp / "f.bin", "abcdef");
    MD5::SetFileSource([](const std::string&) { return std::make_unique<FailingStream>(); });
    RecordedUpdateLog log;
    EXPECT_EQ(MD5::MD5File(temp / "f.bin"), "");
    EXPECT_TRUE(log.Has('E', "calc md5 fail : "));
    // The plain reader is back after the reset.
    MD5::ResetStatics();
    // The full six bytes count again, not the three that the failing stream delivered.
    EXPECT_EQ(MD5::MD5File(temp / "f.bin"), MD5::MD5Bytes("abcdef"));
}

}  // namespace MD5_test
