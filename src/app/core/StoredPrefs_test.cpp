/*
 * Checks the stored preferences through their typed entries: the key each entry builds, what an
 * absent value reads as, and that accounts never see one another's values. The first two tests
 * work in the store the AppTest fixture opens. The last one also takes down the fixture's runtime
 * and opens a second one on the same folder, to show that the values outlive the runtime that
 * wrote them.
 */
#include "app/core/StoredPrefs.h"

#include "support/app/AppTestFixture.h"

namespace StoredPrefs_test {

using apptest::AppTest;

class StoredPrefsTest : public AppTest {};

TEST_F(StoredPrefsTest, TwoAccountsKeepSeparateKeys) {
    const std::string a = "alice", b = "bob";
    StoredPrefs::ServerID(a).Set("101", true);
    StoredPrefs::ServerID(b).Set("202", true);
    StoredPrefs::ShowTime(a).Set("11");
    StoredPrefs::ShowTime(b).Set("22");
    // Zero is stored because an absent guildTip reads as 1, so getting 0 back shows that a stored
    // zero is not taken for a missing value.
    StoredPrefs::guildTip(a).Set(0);
    StoredPrefs::SignTime(7).Set(100);
    StoredPrefs::SignTime(8).Set(200);
    EXPECT_EQ(StoredPrefs::ServerID(a).Get(), "101");
    EXPECT_EQ(StoredPrefs::ServerID(b).Get(), "202");
    EXPECT_EQ(StoredPrefs::ShowTime(a).Get(), "11");
    EXPECT_EQ(StoredPrefs::ShowTime(b).Get(), "22");
    EXPECT_EQ(StoredPrefs::guildTip(a).Get(), 0);
    EXPECT_EQ(StoredPrefs::guildTip(b).Get(), 1);  // absent: on
    EXPECT_EQ(StoredPrefs::SignTime(7).Get(), 100);
    EXPECT_EQ(StoredPrefs::SignTime(8).Get(), 200);
    // The account stands before the name in some keys and after it in others. Changing either
    // order would leave values already stored under the old key unread.
    EXPECT_EQ(StoredPrefs::ServerID(a).key, "aliceServerID");
    EXPECT_EQ(StoredPrefs::ShowHalvexTip(a).key, "ShowHalvexTipalice");
    EXPECT_EQ(StoredPrefs::PushTour(3).key, "PushTour3");
    EXPECT_EQ(StoredPrefs::WarIndex(a).key, "aliceWarIndex");
    EXPECT_EQ(StoredPrefs::NewPlayerStep(a).key, "aliceNewPlayerStep");
}

TEST_F(StoredPrefsTest, MissingValuesReadAsZeroAndEmpty) {
    EXPECT_FALSE(StoredPrefs::systemLanguage().Has());
    EXPECT_EQ(StoredPrefs::systemLanguage().Get(), 0);
    EXPECT_FLOAT_EQ(StoredPrefs::volume().Get(), 0.0f);
    EXPECT_EQ(StoredPrefs::LastMapID("x").Get(), "");
    EXPECT_EQ(StoredPrefs::OpenJifenRace(5).Get(), 0);
    // The developers' scenes stay closed on a fresh store.
    EXPECT_EQ(StoredPrefs::developerScenes().key, "developer.scenes");
    EXPECT_FALSE(StoredPrefs::developerScenes().Has());
    EXPECT_EQ(StoredPrefs::developerScenes().Get(), 0);
}

TEST_F(StoredPrefsTest, AccountNamesWithAnyTextRoundTripVerbatim) {
    const std::vector<std::string> accounts = {
        "o'brien", "100% real", "two  spaces ", "名前\"; DROP TABLE prefs;--", "émile/..\\x", ""};
    for (std::size_t i = 0; i < accounts.size(); ++i) {
        // The index makes each value different, so two accounts sharing one key would show up as a
        // wrong value.
        StoredPrefs::ServerIP(accounts[i]).Set("10.0.0." + std::to_string(i), true);
        StoredPrefs::ShowTime(accounts[i]).Set(std::to_string(1000 + i));
    }
    // A fresh runtime on the same folder reads them back.
    const std::string folder = persistent.Path().string();
    // The first runtime is gone before the second opens the folder, so the reads below go through
    // the new one.
    console.reset();
    runtime.reset();
    engine::RuntimeConfig again;
    again.persistentDataPath = folder;
    engine::test::ScopedRuntime reopened(again);
    for (std::size_t i = 0; i < accounts.size(); ++i) {
        EXPECT_EQ(StoredPrefs::ServerIP(accounts[i]).Get(), "10.0.0." + std::to_string(i)) << accounts[i];
        EXPECT_EQ(StoredPrefs::ShowTime(accounts[i]).Get(), std::to_string(1000 + i)) << accounts[i];
    }
    // The empty account's key is the literal alone.
    EXPECT_EQ(engine::Prefs::GetString("ServerIP"), "10.0.0.5");
}

}  // namespace StoredPrefs_test
