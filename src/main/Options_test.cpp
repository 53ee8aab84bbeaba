#include "main/Options.h"

#include <gtest/gtest.h>

#include <vector>

namespace cardclient {
namespace {

ParseResult Parse(std::vector<const char*> args) {
    args.insert(args.begin(), "cardclient");
    return ParseOptions(static_cast<int>(args.size()), args.data());
}

TEST(Options, ReadsEveryOptionInBothForms) {
    auto r =
        Parse({"--frames", "12", "--seconds=1.5", "--data", "/tmp/d", "--persistent=/tmp/p", "--log-level", "warning"});
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_EQ(r.options->frames, 12);
    EXPECT_DOUBLE_EQ(r.options->seconds, 1.5);
    EXPECT_EQ(r.options->dataPath, "/tmp/d");
    EXPECT_EQ(r.options->persistentPath, "/tmp/p");
    EXPECT_EQ(r.options->logLevel, engine::LogKind::Warning);
}

TEST(Options, ReadsTheMilestoneAndTheFastMode) {
    auto r = Parse({"--until", "title", "--fast"});
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_EQ(r.options->until, "title");
    EXPECT_TRUE(r.options->fast);
    EXPECT_FALSE(Parse({"--until", "lobby"}).options);
    EXPECT_FALSE(Parse({"--until"}).options);
}

TEST(Options, RefusesBadInputWithAReason) {
    struct Case {
        std::vector<const char*> args;
        const char* reason;
    };
    std::vector<Case> cases = {
        {{"--frames"}, "--frames"},
        {{"--frames", "-3"}, "--frames"},
        {{"--frames", "12x"}, "--frames"},
        {{"--seconds", "abc"}, "--seconds"},
        {{"--log-level", "loud"}, "--log-level"},
        {{"--data="}, "--data"},
        {{"--bogus"}, "unknown option"},
    };
    for (auto& c : cases) {
        auto r = Parse(c.args);
        EXPECT_FALSE(r.options) << c.args[0];
        EXPECT_NE(r.error.find(c.reason), std::string::npos) << r.error;
    }
}

TEST(Options, DefaultPersistentFolderFollowsXdg) {
    ::setenv("XDG_DATA_HOME", "/tmp/xdg-here", 1);
    EXPECT_EQ(DefaultPersistentPath(), "/tmp/xdg-here/cardclient");
    ::unsetenv("XDG_DATA_HOME");
    ::setenv("HOME", "/home/player", 1);
    EXPECT_EQ(DefaultPersistentPath(), "/home/player/.local/share/cardclient");
}

}  // namespace
}  // namespace cardclient
