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
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = c.name;
        std::vector<std::uint8_t> expected;
        if (name != "missing" && name != "folder") expected = write(name, c.size);
        const std::string path = (temp.Path() / name).string();
        if (*c.failure == '\0') {
            ByteBuffer read = ByteBufferUtil::ReadFile(path, c.cap);
            EXPECT_EQ(read.Position(), 0);
            EXPECT_EQ(std::vector<std::uint8_t>(read.Unread().begin(), read.Unread().end()), expected);
            continue;
        }
        try {
            ByteBufferUtil::ReadFile(path, c.cap);
            ADD_FAILURE() << "read";
        } catch (const engine::Error& e) {
            EXPECT_NE(e.Message().find(c.failure), std::string::npos) << e.Message();
        }
    }
}

}  // namespace ByteBufferUtil_test
