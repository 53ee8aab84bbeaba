/*
 * Checks the text rules, rating change, word list, base-date arithmetic and random picks of
 * GankTools, mostly through tables of inputs and expected results. The word list and the random
 * engine are static and shared by the tests in a process, so the word test needs an empty list at
 * its start and the draw test seeds the engine itself. The date test sets the fake clock of the
 * test runtime, which makes its results exact.
 */
#include "foundation/GankTools.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/runtime/Clock.h"
#include "support/ScopedRuntime.h"
#include "support/TempFolder.h"

namespace GankTools_test {

// n counts copies, not bytes: twelve copies of 中 are 36 bytes of UTF-8 but 12 UTF-16 units.
std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

TEST(GankToolsTest, DisplayLengthAndSystemCharacters) {
    EXPECT_EQ(GankTools::DisplayLength(Repeat("中", 12)), 24);
    EXPECT_EQ(GankTools::DisplayLength(Repeat("a", 33)), 32);
    EXPECT_EQ(GankTools::DisplayLength(Repeat("中", 17)), 34);
    // é is U+00E9, or 233, which is not above 255 and so counts as narrow.
    EXPECT_EQ(GankTools::DisplayLength("é"), 1);
    EXPECT_EQ(GankTools::DisplayLength(""), 0);

    struct Case {
        const char* name;
        bool found;
        const char* ex;
    };
    // '+' and '$' are symbols in Unicode, not punctuation, so "a+b$c9" passes, while '_' and the
    // full-width '。' are punctuation.
    const Case cases[] = {
        {"ab cd", true, " "},   {"a+b$c9", false, ""}, {"名字。", true, "。"},
        {"x_y", true, "_"},     {"x\ty", true, "\t"},  {"中文名", false, ""},
    };
    for (const Case& c : cases) {
        // The old text shows that ex is also overwritten, with an empty string, when nothing is
        // found.
        std::string ex = "stale";
        EXPECT_EQ(GankTools::ContainsSystemChars(c.name, ex), c.found) << c.name;
        EXPECT_EQ(ex, c.ex) << c.name;
    }
}

TEST(GankToolsTest, NameAccountPasswordAndEmailChecks) {
    EXPECT_TRUE(GankTools::IsValidString("abc中文", 5));
    EXPECT_FALSE(GankTools::IsValidString("abc中文", 4));
    EXPECT_FALSE(GankTools::IsValidString("", 5));
    EXPECT_FALSE(GankTools::IsValidString("a b", 5));
    EXPECT_TRUE(GankTools::IsValidString("é", 5));

    struct Account {
        const char* acc;
        int code;
    };
    // Length is judged before content: "abc" and the 17 letters give 1, while "ab_cd" and "abcé"
    // have a valid length and fail on a character with 4.
    for (const Account& c : {Account{"abc", 1}, Account{"ab_cd", 4}, Account{"abc123XY", 0}, Account{"", 1},
                             Account{"abcdefghijklmnopq", 1}, Account{"abcé", 4}}) {
        EXPECT_EQ(GankTools::ValidateAccountString(c.acc), c.code) << c.acc;
    }

    // The account is checked first, so its code is the one returned.
    EXPECT_EQ(GankTools::ValidateLocalRegistration("abc", "secret1", "", std::nullopt), 1);
    EXPECT_EQ(GankTools::ValidateLocalRegistration("player1", "short", "", std::nullopt), 2);
    EXPECT_EQ(GankTools::ValidateLocalRegistration("player1", Repeat("p", 17), "", std::nullopt), 2);
    EXPECT_EQ(GankTools::ValidateLocalRegistration("player1", "secret1", "", std::string("secret2")), 8);
    // A confirmation that is present but empty is a mismatch, unlike nullopt in the next line.
    EXPECT_EQ(GankTools::ValidateLocalRegistration("player1", "secret1", "", std::string()), 8);
    EXPECT_EQ(GankTools::ValidateLocalRegistration("player1", "secret1", "", std::nullopt), 0);
    EXPECT_EQ(GankTools::ValidateLocalRegistration("player1", "secret1", "bad", std::string("secret1")), 0);

    struct Email {
        std::string address;
        bool valid;
    };
    const Email emails[] = {
        {"player.one@mail.example.com", true},
        {"  a_b@mail.cn  ", true},
        {"名字@mail.cn", false},
        {"a名字b@mail.cn", true},  // \w is Unicode
        {"a@b", false},
        {"-a@mail.cn", false},
        {"", false},
        {Repeat("a", 25) + "@mail.cn", true},       // 33 characters
        {Repeat("a", 24) + "@mail.cn", true},       // 32
    };
    for (const Email& e : emails) {
        // The table's flag tells only whether the address fits the pattern; the length limit is
        // added here. The 33-character row therefore expects false although it is marked true.
        const bool expected = e.valid && e.address.size() <= 32;
        EXPECT_EQ(GankTools::IsValidEmail(e.address), expected) << e.address;
    }
}

TEST(GankToolsTest, MatchScore) {
    struct Case {
        int own;
        int opponent;
        bool win;
        int change;
    };
    // 1500 losing to 1500 has k = 70 and half of it is lost, giving -35. 400 beating 400 gains 20
    // * 1.75 = 35. 1200 beating 1600 had an expectation of 1/11, so it gains 40 * 10/11 = 36.36,
    // rounded to 36.
    const Case cases[] = {
        {1000, 1000, true, 20}, {1000, 1000, false, -20}, {1500, 1500, false, -35}, {1210, 1210, false, -20},
        {450, 450, true, 30},   {400, 400, true, 35},     {10, 10, false, -10},     {10, 1000, false, 0},
        {1200, 1600, true, 36},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GankTools::ComputeMatchScore(c.own, c.opponent, c.win, 99), c.change)
            << c.own << " vs " << c.opponent << (c.win ? " win" : " loss");
    }
}

TEST(GankToolsTest, SensitiveWordsLoadAndAdd) {
    engine::test::TempFolder folder;
    const std::string first = folder / "words.txt";
    // The mark and the text are separate literals because the escape \xBF would otherwise take in
    // the hexadecimal letters of "bad". The temporary stream closes at the end of the statement,
    // so the file is complete before it is loaded.
    std::ofstream(first, std::ios::binary) << "\xEF\xBB\xBF" << "bad\r\n\r\n坏人\nbad\r\r\nba\n";
    const std::string second = folder / "more.txt";
    std::ofstream(second, std::ios::binary) << "xyz";

    // Holds only while no earlier test has left words in the static list.
    EXPECT_FALSE(GankTools::ContainsSensitiveWord("bad"));
    EXPECT_EQ(GankTools::LoadSensitiveWords(folder / "none.txt"), GankTools::Result::Failed);
    EXPECT_EQ(GankTools::LoadSensitiveWords(first), GankTools::Result::Success);

    struct Case {
        const char* text;
        bool contains;
    };
    const Case cases[] = {
        {"so bad", true}, {"BAD", false}, {"b", false}, {"他是坏人吗", true}, {"坏", false},
        {"xyz", false},   {"", false},    {"ba", true},
    };
    for (const Case& c : cases) EXPECT_EQ(GankTools::ContainsSensitiveWord(c.text), c.contains) << c.text;

    EXPECT_EQ(GankTools::LoadSensitiveWords(second), GankTools::Result::Success);
    EXPECT_TRUE(GankTools::ContainsSensitiveWord("axyzb"));
    EXPECT_TRUE(GankTools::ContainsSensitiveWord("bad"));  // the second load added
}

TEST(GankToolsTest, DaysAndHoursFromTheBaseDate) {
    auto& clock = dynamic_cast<engine::FakeClock&>(engine::test::CurrentTestRuntime().GetClock());
    // 3 days and 5.5 hours are 77.5 hours, which GetHours cuts to 77.
    clock.SetUtc(GankTools::stday.AddDays(3).AddHours(5.5).ToTimePoint());
    EXPECT_EQ(GankTools::GetDays(), 3);
    EXPECT_EQ(GankTools::GetHours(), 77);
    EXPECT_EQ(GankTools::TimeToNextInterval(4), TimeSpan::FromHours(2.5));
    EXPECT_EQ(GankTools::TimeToNextInterval(77.5), TimeSpan::FromHours(77.5));  // on a multiple: the next one
}

TEST(GankToolsTest, RandomPicks) {
    const std::vector<int> empty;
    try {
        GankTools::GetRandomOne(empty);
        FAIL() << "no error";
    } catch (const engine::GeneralError& e) {
        EXPECT_EQ(e.Message(), "GetRandomOne时集合并未包含任何元素");
    }

    const std::vector<int> values = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    auto draw = [&] {
        std::vector<int> picks;
        for (int i = 0; i < 20; ++i) picks.push_back(GankTools::GetRandomOne(values));
        return picks;
    };
    GankTools::SeedRandom(42);
    const auto first = draw();
    // The same seed must bring back the same 20 picks, whatever was drawn before.
    GankTools::SeedRandom(42);
    EXPECT_EQ(draw(), first);
    for (int v : first) EXPECT_TRUE(v >= 1 && v <= 9);

    // Each take removes one element, so the equal "a" entries leave one at a time and the loop
    // ends after three. Sorting makes the check independent of the draw order.
    std::vector<std::string> pool = {"a", "b", "a"};
    std::vector<std::string> taken;
    while (!pool.empty()) taken.push_back(GankTools::TakeRandomOne(pool));
    std::sort(taken.begin(), taken.end());
    EXPECT_EQ(taken, (std::vector<std::string>{"a", "a", "b"}));
}

}  // namespace GankTools_test
