/*
 * Writes files of known content to a temporary folder and checks that both file readers of
 * ByteBufferUtil give back exactly those bytes, or fail with the expected text. A table of cases
 * drives it, and each case goes through ReadFile, which makes its own buffer, and ReadFileInto,
 * which reuses one vector.
 */
#include "config/ByteBufferUtil.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/runtime/Errors.h"
#include "support/TempFolder.h"

namespace ByteBufferUtil_test {

TEST(ByteBufferUtilReadFileTest, ReadsTheWholeFileOrSaysWhyNot) {
    engine::test::TempFolder temp;
    const auto write = [&](const std::string& name, std::size_t size) {
        std::string bytes(size, '\0');
        // The values repeat only every 256 bytes (7, 38, 69, ...), so bytes lost, swapped or read
        // to the wrong offset show up in the comparison.
        for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 31 + 7);
        std::ofstream(temp.Path() / name, std::ios::binary) << bytes;
        return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
    };
    std::filesystem::create_directories(temp.Path() / "folder");
    struct Case {
        const char* name;
        std::size_t size;  // written first unless the name is "missing" or "folder"
        std::size_t cap;
        const char* failure;  // empty: read whole
    };
    const Case cases[] = {
        {"empty", 0, 10, ""},
        {"small", 5, 10, ""},
        {"at the cap", 4096, 4096, ""},
        {"large", 3 << 20, 4 << 20, ""},
        {"over the cap", 4097, 4096, "file exceeds 4096 bytes"},
        {"missing", 0, 10, "cannot open"},
        {"folder", 0, 10, "it is a folder"},
    };
    // ReadFileInto's storage, kept over every case and both passes: the second pass reads each file into
    // storage that already holds a larger one's bytes.
    std::vector<std::uint8_t> kept;
    for (int pass = 0; pass < 2; ++pass) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (pass == 1 ? ", second pass" : ""));
            const std::string name = c.name;
            std::vector<std::uint8_t> expected;
            if (name != "missing" && name != "folder") expected = write(name, c.size);
            const std::string path = (temp.Path() / name).string();
            if (*c.failure == '\0') {
                ByteBuffer read = ByteBufferUtil::ReadFile(path, c.cap);
                EXPECT_EQ(read.Position(), 0);
                EXPECT_EQ(std::vector<std::uint8_t>(read.Unread().begin(), read.Unread().end()), expected);
                const std::size_t size = ByteBufferUtil::ReadFileInto(path, c.cap, kept);
                // Stops the test on a wrong size, since the next line builds a range of that
                // length over the storage. Only that prefix is compared: on the second pass
                // "empty" gives 0 while the storage still has over 3 MiB.
                ASSERT_EQ(size, expected.size());
                EXPECT_EQ(std::vector<std::uint8_t>(kept.begin(), kept.begin() + static_cast<std::ptrdiff_t>(size)), expected);
                continue;
            }
            const auto expectFailure = [&](auto&& read) {
                try {
                    read();
                    ADD_FAILURE() << "read";
                } catch (const engine::Error& e) {
                    // Only a part of the message is matched, because the full text can hold the
                    // temporary path and the system's reason.
                    EXPECT_NE(e.Message().find(c.failure), std::string::npos) << e.Message();
                }
            };
            expectFailure([&] { ByteBufferUtil::ReadFile(path, c.cap); });
            expectFailure([&] { ByteBufferUtil::ReadFileInto(path, c.cap, kept); });
        }
    }
}

}  // namespace ByteBufferUtil_test
