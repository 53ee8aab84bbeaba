/*
 * Writes preferences under one runtime, ends it, and reads them back under a second one built from
 * the same config. A separate test expects LastServer to be absent at its start.
 */
#include "engine/prefs/Prefs.h"

#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"
#include "support/ScopedRuntime.h"
#include "support/TempFolder.h"

namespace engine {
namespace Prefs_test {

TEST(Prefs, LiveInThePersistentFolderAndSurviveARestart) {
    test::TempFolder folder;
    RuntimeConfig config;
    config.persistentDataPath = folder / "persistent";
    {
        test::ScopedRuntime rt(config);
        // Quotes, a semicolon and non-ASCII text check that a key is handled as data and not as
        // part of a statement.
        Prefs::SetString("账号 \"o'neil\"; DROP TABLE prefs;", "角色");
        Prefs::SetInt("LastServer", 12);
        Prefs::SetFloat("Volume", 0.35f);
    }
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "persistent" / "prefs.sqlite"));
    test::ScopedRuntime rt(config);
    EXPECT_EQ(Prefs::GetString("账号 \"o'neil\"; DROP TABLE prefs;"), "角色");
    EXPECT_EQ(Prefs::GetInt("LastServer"), 12);
    // The comparison is exact, so the float has to come back without any rounding on the way.
    EXPECT_EQ(Prefs::GetFloat("Volume"), 0.35f);
    EXPECT_EQ(Prefs::GetInt("Volume", -1), -1);  // a key of another kind reads as the default
    Prefs::DeleteKey("LastServer");
    EXPECT_FALSE(Prefs::HasKey("LastServer"));
}

TEST(Prefs, EachTestRuntimeStartsWithAnEmptyStore) {
    EXPECT_FALSE(Prefs::HasKey("LastServer"));
    Prefs::SetInt("LastServer", 3);
    EXPECT_TRUE(Prefs::HasKey("LastServer"));
}

}  // namespace Prefs_test
}  // namespace engine
