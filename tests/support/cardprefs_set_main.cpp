// Writes one whole-number preference into a persistent folder's store, as the client would, so a run of
// the client can start with a setting on:
//   cardprefs-set PERSISTENT_FOLDER KEY VALUE

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "engine/prefs/PrefsStore.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: cardprefs-set PERSISTENT_FOLDER KEY VALUE\n");
        return 2;
    }
    const std::string value = argv[3];
    std::int32_t number = 0;
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (value.empty() || ec != std::errc() || end != value.data() + value.size()) {
        std::fprintf(stderr, "cardprefs-set: VALUE must be a whole number\n");
        return 2;
    }
    try {
        std::filesystem::create_directories(argv[1]);
        engine::PrefsStore store((std::filesystem::path(argv[1]) / "prefs.sqlite").string());
        store.SetInt(argv[2], number);
        store.Save();
        return store.GetInt(argv[2], number + 1) == number ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "cardprefs-set: %s\n", e.what());
        return 1;
    }
}
