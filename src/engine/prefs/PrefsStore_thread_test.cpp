/*
 * Eight threads write 100 keys each through one shared store, then a second store opened on the
 * same path must find every value. The first store is destroyed before the second is built, so the
 * check covers what a fresh store reads rather than what the first object held. Both passes derive
 * key, kind and value from the thread and index alone, so the two switches must stay in step.
 */
#include "engine/prefs/PrefsStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace engine {
namespace PrefsStore_thread_test {

namespace fs = std::filesystem;

// The dot keeps the pairs apart: thread 1, index 23 gives "t1.23" and thread 12, index 3 gives
// "t12.3"; without it both would be "t123".
std::string KeyOf(int thread, int index) {
    // Built by appending: GCC 12 at -O3 gives a false -Wrestrict on "literal" + std::string.
    std::string key = "t";
    key += std::to_string(thread);
    key += '.';
    key += std::to_string(index);
    return key;
}

TEST(PrefsStoreThreadTest, ConcurrentWritersOfDistinctKeysAllLand) {
    std::random_device random;
    const fs::path folder =
        fs::temp_directory_path() / ("prefs_thread_test_" + std::to_string(random()) + "_" + std::to_string(random()));
    const std::string path = (folder / "prefs.sqlite").string();
    constexpr int kThreads = 8;
    constexpr int kKeys = 100;
    {
        PrefsStore prefs(path);
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads.emplace_back([&prefs, t] {
                for (int i = 0; i < kKeys; ++i) {
                    const std::string key = KeyOf(t, i);
                    switch (i % 3) {
                        case 0:
                            prefs.SetInt(key, t * 1000 + i);
                            break;
                        case 1:
                            // Steps of 1/128 are exact in a float, so the EXPECT_EQ below needs no
                            // tolerance: thread 2, index 1 gives 2.0078125.
                            prefs.SetFloat(key, static_cast<float>(t) + static_cast<float>(i) / 128.0f);
                            break;
                        default:
                            prefs.SetString(key, key + "=value");
                            break;
                    }
                    // Readers race the other writers too.
                    EXPECT_TRUE(prefs.HasKey(key));
                }
            });
        }
        // Destroying a joinable std::thread ends the program, and the threads hold prefs by
        // reference, so all must finish inside this block.
        for (std::thread& thread : threads) {
            thread.join();
        }
    }
    PrefsStore prefs(path);
    for (int t = 0; t < kThreads; ++t) {
        for (int i = 0; i < kKeys; ++i) {
            const std::string key = KeyOf(t, i);
            SCOPED_TRACE(key);
            switch (i % 3) {
                case 0:
                    EXPECT_EQ(prefs.GetInt(key, -1), t * 1000 + i);
                    break;
                case 1:
                    EXPECT_EQ(prefs.GetFloat(key, -1.0f), static_cast<float>(t) + static_cast<float>(i) / 128.0f);
                    break;
                default:
                    EXPECT_EQ(prefs.GetString(key), key + "=value");
                    break;
            }
        }
    }
    // With an error_code a failed removal is reported here instead of thrown, so it can't fail the
    // test.
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

}  // namespace PrefsStore_thread_test
}  // namespace engine
