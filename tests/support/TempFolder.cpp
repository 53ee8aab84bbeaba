/*
 * Makes a uniquely named folder on construction and deletes it on destruction.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace engine::test {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "cardclient-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so it needs a writable, null-terminated buffer.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!mkdtemp(buffer.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = buffer.data();
}

TempFolder::~TempFolder() {
    std::error_code ec;
    // The error_code form keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ec);
}

}  // namespace engine::test
