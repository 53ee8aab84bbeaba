/*
 * Checks how a command line turns into Options or into a refusal with a reason, and what the help
 * text, the frame cap and the per-user folder come out as. Most tests walk a table whose rows pair
 * the arguments with the expected fields, a refusal being marked by a null, an empty optional or a
 * false flag. The rows go through Parse, and a refused row is left before its options would be
 * read, since a refusal leaves them empty. Walks that are scripts are looked up in the shipped
 * content folder, so those rows need it on disk. The last test changes the process environment.
 */
#include "main/Options.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "main/ScriptWalk.h"
#include "main/Walks.h"

namespace cardclient {
namespace Options_test {

// Puts the program name in front, as main receives it, so that the rows list only real arguments.
// The vector is taken by value, which leaves the caller's row unchanged. It has no closing null
// pointer as main's argv has, so the parser must stop by argc. The result owns its strings and may
// outlive the arguments.
ParseResult Parse(std::vector<const char*> args) {
    args.insert(args.begin(), "cardclient");
    return ParseOptions(static_cast<int>(args.size()), args.data());
}

TEST(Options, ReadsEveryOptionInBothForms) {
    // The line mixes "--name value" and "--name=value" on purpose, so that one form cannot upset
    // the reading of the next option.
    auto r =
        Parse({"--frames", "12", "--seconds=1.5", "--data", "/tmp/d", "--persistent=/tmp/p", "--log-level", "warning"});
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_EQ(r.options->frames, 12);
    EXPECT_DOUBLE_EQ(r.options->seconds, 1.5);
    // The option was not given, so the field keeps 0, which stands for the link's default. An
    // explicit 0 is refused, as RefusesBadInputWithAReason checks.
    EXPECT_DOUBLE_EQ(r.options->linkTimeoutSeconds, 0);
    EXPECT_DOUBLE_EQ(Parse({"--link-timeout", "0.25"}).options->linkTimeoutSeconds, 0.25);
    EXPECT_EQ(r.options->dataPath, "/tmp/d");
    EXPECT_EQ(r.options->persistentPath, "/tmp/p");
    EXPECT_EQ(r.options->logLevel, engine::LogKind::Warning);
}

TEST(Options, ReadsTheControlChannelItsRecordAndScriptWalks) {
    // A null control marks a refusal, while an empty string means an accepted line that leaves the
    // field unset.
    struct Case {
        std::vector<const char*> args;
        const char* control;  // none: refused
        const char* record;
        const char* walk;
    };
    // A record without a control channel is refused, and so is a control with a missing or empty
    // value. The deck script is found in the default folder, but "../deck" is no walk name. In the
    // last row --data follows --walk, so the script must be looked up once the whole line is read:
    // a lookup made at --walk would still find it in the default folder and accept the line.
    const Case cases[] = {
        {{"--control", "stdin"}, "stdin", "", ""},
        {{"--control=/tmp/script.ctl", "--until", "battle-end"}, "/tmp/script.ctl", "", ""},
        {{"--control", "stdin", "--record", "/tmp/out.ctl"}, "stdin", "/tmp/out.ctl", ""},
        // The shipped walk script, under the default content folder.
        {{"--until", "lobby", "--walk", "deck"}, "", "", "deck"},
        {{"--record", "/tmp/out.ctl"}, nullptr, nullptr, nullptr},
        {{"--control"}, nullptr, nullptr, nullptr},
        {{"--control", ""}, nullptr, nullptr, nullptr},
        {{"--until", "lobby", "--walk", "../deck"}, nullptr, nullptr, nullptr},
        {{"--until", "lobby", "--walk", "deck", "--data", "/nonexistent"}, nullptr, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        const auto r = Parse(c.args);
        // Refused rows must leave here, because comparing a std::string with the null fields below
        // is undefined, as is reading the empty options.
        if (c.control == nullptr) {
            EXPECT_FALSE(r.options) << c.args.front();
            EXPECT_FALSE(r.error.empty());
            continue;
        }
        ASSERT_TRUE(r.options) << c.args.front() << ": " << r.error;
        EXPECT_EQ(r.options->control, c.control);
        EXPECT_EQ(r.options->record, c.record);
        EXPECT_EQ(r.options->walk, c.walk);
    }
}

TEST(Options, ReadsTheMilestoneAndTheFastMode) {
    for (const char* milestone : {"title", "world", "lobby", "battle", "battle-end"}) {
        auto r = Parse({"--until", milestone, "--fast"});
        ASSERT_TRUE(r.options) << r.error;
        EXPECT_EQ(r.options->until, milestone);
        EXPECT_TRUE(r.options->fast);
    }
    // "shop" names a walk, not a milestone, so the two sets of names must stay apart.
    EXPECT_FALSE(Parse({"--until", "shop"}).options);
    EXPECT_FALSE(Parse({"--until"}).options);
}

TEST(Options, AWalkIsKnownByNameAndNeedsTheLobbyMilestone) {
    struct Case {
        std::vector<const char*> args;
        const char* walk;  // none: refused
    };
    // The second row puts --walk before --until, so the milestone can only be checked after the
    // whole line is read. The row without a walk expects an empty string, which is accepted,
    // unlike the null of the refused rows. A known walk is still refused with another milestone or
    // with none.
    const std::vector<Case> cases = {
        {{"--until", "lobby", "--walk", "profile"}, "profile"},
        {{"--walk=profile", "--until=lobby"}, "profile"},
        {{"--until", "lobby", "--walk", "cards"}, "cards"},
        {{"--until", "lobby", "--walk", "tutorial"}, "tutorial"},
        {{"--until", "lobby"}, ""},
        {{"--until", "lobby", "--walk", "nowhere"}, nullptr},
        {{"--until", "lobby", "--walk"}, nullptr},
        {{"--until", "world", "--walk", "profile"}, nullptr},
        {{"--walk", "profile"}, nullptr},
    };
    for (const Case& c : cases) {
        auto r = Parse(c.args);
        if (c.walk == nullptr) {
            EXPECT_FALSE(r.options) << c.args.size() << " args, last " << c.args.back();
            // The message must name --walk even where the walk itself is known and only the
            // milestone is wrong or absent.
            EXPECT_NE(r.error.find("--walk"), std::string::npos) << r.error;
            continue;
        }
        ASSERT_TRUE(r.options) << r.error;
        EXPECT_EQ(r.options->walk, c.walk);
    }
    EXPECT_NE(UsageText().find("profile: "), std::string::npos);
    EXPECT_NE(UsageText().find("tutorial: "), std::string::npos);
}

TEST(Options, TheAutoplaySeedIsAWholeNumberForABattleMilestone) {
    struct Case {
        std::vector<const char*> args;
        std::optional<std::int64_t> seed;  // none: refused
    };
    // The seed is a signed 64-bit number: -3 is accepted, and 9000000000 is above 4294967295, so a
    // detour through 32 bits would change it. "7.5" is refused instead of being cut to 7. As with
    // a walk, the order of the two options does not matter, but a battle milestone is required.
    const std::vector<Case> cases = {
        {{"--until", "battle-end", "--autoplay", "7"}, 7},
        {{"--autoplay=-3", "--until=battle"}, -3},
        {{"--until", "battle-end", "--autoplay", "9000000000"}, 9000000000},
        {{"--until", "battle-end", "--autoplay", "seven"}, std::nullopt},
        {{"--until", "battle-end", "--autoplay", "7.5"}, std::nullopt},
        {{"--until", "battle-end", "--autoplay", ""}, std::nullopt},
        {{"--until", "battle-end", "--autoplay"}, std::nullopt},
        {{"--until", "lobby", "--autoplay", "7"}, std::nullopt},
        {{"--autoplay", "7"}, std::nullopt},
    };
    for (const Case& c : cases) {
        auto r = Parse(c.args);
        if (!c.seed) {
            EXPECT_FALSE(r.options) << c.args.back();
            // One line naming the option.
            EXPECT_NE(r.error.find("--autoplay"), std::string::npos) << r.error;
            EXPECT_EQ(r.error.find('\n'), std::string::npos) << r.error;
            continue;
        }
        ASSERT_TRUE(r.options) << r.error;
        // Both sides are optionals, so this fails when the parsed seed is absent as well as when
        // it differs.
        EXPECT_EQ(r.options->autoplaySeed, c.seed);
    }
    // Without the option the seed stays absent instead of becoming 0, so nobody plays unless asked
    // to.
    EXPECT_FALSE(Parse({"--until", "battle-end"}).options->autoplaySeed.has_value());
    EXPECT_NE(UsageText().find("--autoplay SEED"), std::string::npos);
}

TEST(Options, ADeveloperSceneIsKnownByNameAndRunsWithoutAMilestone) {
    struct Case {
        std::vector<const char*> args;
        const char* scene;  // none: refused
    };
    // Scene names match by exact case, so "battletest" is refused. A scene takes the place of the
    // start-up and cannot be joined with --until, while --frames and --fast go with it.
    const std::vector<Case> cases = {
        {{"--scene", "BattleTest", "--frames", "60"}, "BattleTest"},
        {{"--scene=BattleTest", "--fast"}, "BattleTest"},
        {{"--frames", "60"}, ""},
        {{"--scene", "battletest"}, nullptr},
        {{"--scene", "Title"}, nullptr},
        {{"--scene"}, nullptr},
        {{"--scene", "BattleTest", "--until", "title"}, nullptr},
    };
    for (const Case& c : cases) {
        auto r = Parse(c.args);
        if (c.scene == nullptr) {
            EXPECT_FALSE(r.options) << c.args.size() << " args, last " << c.args.back();
            EXPECT_NE(r.error.find("--scene"), std::string::npos) << r.error;
            continue;
        }
        ASSERT_TRUE(r.options) << r.error;
        EXPECT_EQ(r.options->scene, c.scene);
    }
    const std::string usage = UsageText();
    EXPECT_NE(usage.find("--scene NAME"), std::string::npos);
    // The help has to name the preference as well, because the option alone does not open a scene.
    EXPECT_NE(usage.find("developer.scenes"), std::string::npos);
    EXPECT_NE(usage.find("BattleTest"), std::string::npos);
}

TEST(Options, ReadsTheServerAddress) {
    // An empty command line is valid and shows the defaults.
    auto defaults = Parse({});
    ASSERT_TRUE(defaults.options);
    EXPECT_EQ(defaults.options->serverHost, "127.0.0.1");
    EXPECT_EQ(defaults.options->serverPort, kDefaultServerPort);

    struct Case {
        const char* text;
        const char* host;
        std::int32_t port;
    };
    // Ports 1 and 65535 are the two ends of the accepted range; the refusals below try 0 and
    // 65536, one step outside it.
    const Case good[] = {{"127.0.0.1:40123", "127.0.0.1", 40123},
                         {"game.local:1", "game.local", 1},
                         {"10.0.0.2:65535", "10.0.0.2", 65535}};
    for (const Case& c : good) {
        auto r = Parse({"--server", c.text});
        ASSERT_TRUE(r.options) << c.text << ": " << r.error;
        EXPECT_EQ(r.options->serverHost, c.host);
        EXPECT_EQ(r.options->serverPort, c.port);
    }
    // In order: no port, no host, a port too low, too high and negative, letters after the digits,
    // an empty port, and a second colon. The last shows that the text is not simply split at its
    // final colon, which would give host "a:b" and port 1.
    for (const char* bad : {"127.0.0.1", ":4000", "host:0", "host:65536", "host:-1", "host:12ab", "host:", "a:b:1"}) {
        auto r = Parse({"--server", bad});
        EXPECT_FALSE(r.options) << bad;
        EXPECT_NE(r.error.find("--server"), std::string::npos) << bad;
    }
}

TEST(Options, RefusesBadInputWithAReason) {
    struct Case {
        std::vector<const char*> args;
        const char* reason;
    };
    // Numbers must use up their whole text, so "12x" is not read as 12. "inf" and "nan" are
    // spellings that the standard number readers accept, and nan compares false with every bound,
    // so a check for "below zero" alone would let it pass. Zero is refused for --link-timeout and
    // --frame-cap because in those fields it already means that the default applies.
    std::vector<Case> cases = {
        {{"--frames"}, "--frames"},
        {{"--frames", "-3"}, "--frames"},
        {{"--frames", "12x"}, "--frames"},
        {{"--seconds", "abc"}, "--seconds"},
        {{"--seconds", "inf"}, "--seconds"},
        {{"--seconds=nan"}, "--seconds"},
        {{"--seconds", "-0.5"}, "--seconds"},
        {{"--link-timeout", "0"}, "--link-timeout"},
        {{"--link-timeout", "-1"}, "--link-timeout"},
        {{"--link-timeout", "nan"}, "--link-timeout"},
        {{"--link-timeout", "inf"}, "--link-timeout"},
        {{"--log-level", "loud"}, "--log-level"},
        {{"--frame-cap", "0"}, "--frame-cap"},
        {{"--frame-cap", "-5"}, "--frame-cap"},
        {{"--frame-cap"}, "--frame-cap"},
        {{"--data="}, "--data"},
        {{"--bogus"}, "unknown option"},
    };
    for (auto& c : cases) {
        auto r = Parse(c.args);
        EXPECT_FALSE(r.options) << c.args[0];
        // Only a part of the message is matched, so its wording may change as long as it still
        // names the option, or says "unknown option" for --bogus.
        EXPECT_NE(r.error.find(c.reason), std::string::npos) << r.error;
    }
}

TEST(Options, ReadsThePackageTheUpdaterAnswerAndTheReachability) {
    using engine::NetworkReachability;
    auto defaults = Parse({});
    ASSERT_TRUE(defaults.options);
    EXPECT_EQ(defaults.options->packagePath, "");
    EXPECT_FALSE(defaults.options->updaterAnswer.has_value());
    EXPECT_EQ(defaults.options->reachability, NetworkReachability::ReachableViaLocalAreaNetwork);

    // Acceptance needs its own flag here, because an absent answer is also the right result for
    // the accepted rows that only set the reachability.
    struct Case {
        std::vector<const char*> args;
        bool accepted;
        std::optional<bool> answer;
        NetworkReachability reach;
    };
    const std::vector<Case> cases = {
        {{"--updater-answer", "yes"}, true, true, NetworkReachability::ReachableViaLocalAreaNetwork},
        {{"--updater-answer=no", "--reachability=carrier"}, true, false, NetworkReachability::ReachableViaCarrierDataNetwork},
        {{"--reachability", "none"}, true, std::nullopt, NetworkReachability::NotReachable},
        {{"--reachability", "lan"}, true, std::nullopt, NetworkReachability::ReachableViaLocalAreaNetwork},
        {{"--updater-answer", "maybe"}, false, std::nullopt, {}},
        {{"--updater-answer"}, false, std::nullopt, {}},
        {{"--reachability", "wifi"}, false, std::nullopt, {}},
        {{"--package"}, false, std::nullopt, {}},
        {{"--package="}, false, std::nullopt, {}},
    };
    for (const Case& c : cases) {
        auto r = Parse(c.args);
        ASSERT_EQ(r.options.has_value(), c.accepted) << c.args.front() << " " << r.error;
        if (!c.accepted) {
            // Cuts the argument at "=" to get the bare option name: "--package=" gives
            // "--package", and an argument without "=" is kept whole, since strcspn then returns
            // its full length.
            const std::string option(c.args.front(), std::strcspn(c.args.front(), "="));
            EXPECT_NE(r.error.find(option), std::string::npos) << r.error;
            continue;
        }
        EXPECT_EQ(r.options->updaterAnswer, c.answer) << c.args.front();
        EXPECT_EQ(r.options->reachability, c.reach) << c.args.front();
    }
    EXPECT_EQ(Parse({"--package", "/tmp/set/package.zip"}).options->packagePath, "/tmp/set/package.zip");
}

// Each option that takes a text keeps it whole, in both forms, and refuses a missing or empty one naming what
// it takes.
TEST(Options, TextOptionsKeepTheirTextAndRefuseAnEmptyOne) {
    // The pointer to member lets one loop read a different field of Options for each row.
    struct Case {
        const char* name;
        std::string Options::*member;
        const char* refusal;
    };
    const Case cases[] = {
        {"--control", &Options::control, "--control takes stdin or a script file"},
        {"--record", &Options::record, "--record takes a file"},
        {"--data", &Options::dataPath, "--data takes a folder"},
        {"--persistent", &Options::persistentPath, "--persistent takes a folder"},
        {"--package", &Options::packagePath, "--package takes a zip file"},
    };
    for (const Case& c : cases) {
        // The joined texts are kept in named strings because the argument list holds only raw
        // pointers, which must stay valid until Parse returns. The space in the value shows that
        // it is not split.
        const std::string inlineForm = std::string(c.name) + "=/tmp/a b";
        const std::string emptyForm = std::string(c.name) + "=";
        // The record needs a control channel; a later --control is the one kept.
        auto spaced = Parse({"--control", "stdin", c.name, "/tmp/a b"});
        ASSERT_TRUE(spaced.options) << c.name << " " << spaced.error;
        EXPECT_EQ((*spaced.options).*c.member, "/tmp/a b") << c.name;
        auto joined = Parse({"--control", "stdin", inlineForm.c_str()});
        ASSERT_TRUE(joined.options) << c.name << " " << joined.error;
        EXPECT_EQ((*joined.options).*c.member, "/tmp/a b") << c.name;
        // Here the whole message is compared, and all three ways of giving no text must produce
        // the same one. For --record alone this also fixes the order of the checks: the missing
        // file is reported ahead of the missing control channel.
        EXPECT_EQ(Parse({c.name}).error, c.refusal);
        EXPECT_EQ(Parse({emptyForm.c_str()}).error, c.refusal);
        EXPECT_EQ(Parse({c.name, ""}).error, c.refusal);
    }
}

TEST(Options, TheRunLevelKeepsTheRunsLinesAndTheErrors) {
    struct Case {
        const char* level;
        engine::LogKind kind;
        bool runOnly;
    };
    // "error" and "run" give the same log kind, so only runLinesOnly tells them apart.
    for (const Case& c : {Case{"log", engine::LogKind::Log, false}, Case{"warning", engine::LogKind::Warning, false},
                          Case{"error", engine::LogKind::Error, false}, Case{"run", engine::LogKind::Error, true}}) {
        auto r = Parse({"--log-level", c.level});
        ASSERT_TRUE(r.options) << c.level << ": " << r.error;
        EXPECT_EQ(r.options->logLevel, c.kind) << c.level;
        EXPECT_EQ(r.options->runLinesOnly, c.runOnly) << c.level;
    }
}

// Every --until run has a cap, so no documented command runs forever; a run paced to real time without a
// milestone has none, as a player's has none.
TEST(Options, EveryMilestoneRunHasAFrameCap) {
    struct Case {
        std::vector<const char*> args;
        std::int64_t cap;
    };
    // An explicit cap wins over the milestone's default in both directions: 90 lowers the lobby's
    // 3600 and 50000 raises the 36000 of battle-end. A walk leaves the lobby's cap as it is.
    // Without a milestone, --fast alone gives 300, and an empty line gives 0, which means no cap.
    const std::vector<Case> cases = {
        {{"--until", "title"}, 1800},
        {{"--until", "world", "--fast"}, 3600},
        {{"--until", "lobby"}, 3600},
        {{"--until", "lobby", "--walk", "shop", "--fast"}, 3600},
        {{"--until", "battle"}, 3600},
        {{"--until", "battle-end", "--fast"}, 36000},
        {{"--until", "lobby", "--frame-cap", "90"}, 90},
        {{"--until=battle-end", "--frame-cap=50000"}, 50000},
        {{"--fast"}, 300},
        {{}, 0},
    };
    for (const Case& c : cases) {
        auto r = Parse(c.args);
        ASSERT_TRUE(r.options) << r.error;
        // The result of FrameCapOf is compared, not the frameCap field, which is 0 when the option
        // is absent. The empty row has no first argument to print, and front() on an empty vector
        // is undefined.
        EXPECT_EQ(FrameCapOf(*r.options), c.cap) << (c.args.empty() ? "(none)" : c.args.front());
    }
}

// --help names the server script of every walk, which scripts/run.sh starts the local server with.
TEST(Options, TheHelpNamesEachWalksServerScript) {
    const std::string usage = UsageText();
    // The script's name does not always follow the walk's name: settings runs with
    // lobby-played.json.
    for (const char* line : {"profile: ", "(server script: profile.json)", "settings: ", "(server script: lobby-played.json)",
                             "shop: ", "(server script: shop.json)", "tutorial: ", "(server script: tutorial.json)"}) {
        EXPECT_NE(usage.find(line), std::string::npos) << line;
    }
}

// A walk the table lists without C++ is a script of the shipped content folder, which --walk takes.
TEST(Options, EveryWalkWithoutItsCodeShipsItsScript) {
    // Counts the script walks, so that the test cannot pass by finding none to check.
    int scripts = 0;
    for (const WalkEntry& walk : Walks()) {
        if (walk.make != nullptr) continue;
        ++scripts;
        const std::string path = WalkScriptPath(CARDCLIENT_DEFAULT_DATA, std::string(walk.name));
        EXPECT_TRUE(std::filesystem::is_regular_file(path)) << walk.name << ": " << path;
        // A named string gives argv a null-terminated text that lives through the call. No --data
        // is passed, so the parser has to find the script in its default folder.
        const std::string name(walk.name);
        std::vector<const char*> argv{"cardclient", "--until", "lobby", "--walk", name.c_str()};
        const ParseResult r = ParseOptions(static_cast<int>(argv.size()), argv.data());
        ASSERT_TRUE(r.options) << walk.name << ": " << r.error;
        EXPECT_EQ(r.options->walk, name);
    }
    EXPECT_GT(scripts, 0);
}

TEST(Options, TheHelpListsEveryExitCode) {
    const std::string usage = UsageText();
    // The signal exits are 128 plus the signal's number: 130 for SIGINT (2) and 143 for SIGTERM
    // (15).
    for (int code : {kExitOk, kExitFailure, kExitUsage, kExitUnreached, 128 + 2, 128 + 15}) {
        // The spaces on both sides keep a short code from being found inside a longer one: "  1 "
        // does not match "  130 ".
        EXPECT_NE(usage.find("  " + std::to_string(code) + " "), std::string::npos) << code;
    }
}

// XDG_DATA_HOME is tried first and must be removed before the fallback to HOME can show. The
// variables belong to the whole process and keep their last values after the test.
TEST(Options, DefaultPersistentFolderFollowsXdg) {
    ::setenv("XDG_DATA_HOME", "/tmp/xdg-here", 1);
    EXPECT_EQ(DefaultPersistentPath(), "/tmp/xdg-here/cardclient");
    ::unsetenv("XDG_DATA_HOME");
    ::setenv("HOME", "/home/player", 1);
    EXPECT_EQ(DefaultPersistentPath(), "/home/player/.local/share/cardclient");
}

}  // namespace Options_test
}  // namespace cardclient
