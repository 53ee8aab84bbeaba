#include "foundation/kit/Utils.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/runtime/Errors.h"
#include "foundation/kit/LogFile.h"
#include "foundation/kit/RflxRegistry.h"
#include "foundation/kit/UDebug.h"
#include "support/ConsoleCapture.h"
#include "support/foundation/kit/LogFileTestSupport.h"

namespace Utils_test {

using Common::Utils;
using kittest::KitRuntime;
using kittest::ReadFile;

TEST(UtilsTest, RandStaysInRangeAndRefusesANegativeMax) {
    Utils::SRand(17);
    EXPECT_EQ(Utils::Rand(1), 0);
    EXPECT_EQ(Utils::Rand(0), 0);
    EXPECT_THROW(Utils::Rand(-1), engine::ArgumentRangeError);
    for (int i = 0; i < 200; ++i) {
        const int r = Utils::Rand(6);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 6);
        ASSERT_GE(Utils::Rand(), 0);
    }
    Utils::SRand(5);
    const int first = Utils::Rand(1000000);
    Utils::SRand(5);
    EXPECT_EQ(Utils::Rand(1000000), first) << "the same seed repeats the sequence";
}

TEST(UtilsTest, UnixTimeConversionsStartAtTheEpoch) {
    const DateTime epoch = Utils::UnixTimeMSToDateTime(0);
    EXPECT_EQ(epoch, DateTime(1970, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(epoch.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(Utils::UnixTimeMSToDateTime(86400000), DateTime(1970, 1, 2));
    EXPECT_EQ(Utils::UnixTimeMSToTicks(3), 30000);
    // The test runtime's clock stands at 2026-01-01T00:00:00Z.
    EXPECT_EQ(Utils::NowUnixTimeMS(), 1767225600000LL);
    EXPECT_EQ(Utils::GetFormatedLocalTime(), "2026-01-01 00:00:00");
    EXPECT_TRUE(Utils::CheckForMainThread());
}

TEST(UtilsTest, TheProcessClockCountsTheEnginesTimeSinceFirstUse) {
    const std::int64_t start = Utils::GetSystemTicksMS64();
    engine::test::CurrentTestRuntime().StepFrames(3, 0.5);
    EXPECT_EQ(Utils::GetSystemTicksMS64() - start, 1500);
    EXPECT_EQ(Utils::GetSystemTicksSec64(), Utils::GetSystemTicksMS64() / 1000);
    EXPECT_EQ(Utils::GetSystemTicksMS(), static_cast<std::int32_t>(Utils::GetSystemTicksMS64()));
}

TEST(UtilsTest, BlockAlignmentSamples) {
    const std::pair<int, int> align[] = {{0, 0}, {1, 1}, {3, 4}, {4, 4}, {100, 128}, {4097, 8192}, {-8, 0}};
    for (const auto& [in, out] : align) EXPECT_EQ(Utils::AlignToBlock(in), out) << in;
    EXPECT_FALSE(Utils::IsBlockAligned(0));
    EXPECT_TRUE(Utils::IsBlockAligned(64));
    EXPECT_FALSE(Utils::IsBlockAligned(96));
}

TEST(UtilsTest, MemSetFillsExactlyWithDoublingCopies) {
    struct Case {
        int length;
        std::vector<std::int32_t> copies;
    };
    const Case cases[] = {{0, {}}, {1, {}}, {32, {}}, {33, {1}}, {1000, {32, 64, 128, 256, 488}}};
    for (const auto& c : cases) {
        std::vector<std::uint8_t> buffer(static_cast<std::size_t>(c.length) + 8, 0x11);
        std::vector<std::int32_t> copies;
        utilsdetail::MemSet(buffer.data(), c.length, 0xAB, &copies);
        EXPECT_EQ(copies, c.copies) << c.length;
        for (int i = 0; i < c.length; ++i) ASSERT_EQ(buffer[static_cast<std::size_t>(i)], 0xAB) << c.length << "@" << i;
        for (std::size_t i = static_cast<std::size_t>(c.length); i < buffer.size(); ++i) {
            ASSERT_EQ(buffer[i], 0x11) << "past the end, " << c.length;
        }
    }
    std::vector<std::uint8_t> bytes(40, 0);
    Utils::MemSet(&bytes, 7);
    EXPECT_EQ(bytes, std::vector<std::uint8_t>(40, 7));
    EXPECT_THROW(Utils::MemSet(static_cast<std::vector<std::uint8_t>*>(nullptr), 1), engine::ArgumentNullError);
    EXPECT_THROW(Utils::MemSet(nullptr, 3, 1), engine::ArgumentNullError);
}

// Static members registered for the lookups by name.
struct Settings {
    static inline int volume = 3;
    static inline int limit = 10;
    static inline std::string mode = "easy";
};
struct Other {};

class UtilsLookupTest : public testing::Test {
protected:
    void SetUp() override {
        auto& module = Common::RflxRegistry::Current()->Module("Game");
        module.Type<Settings>("Cards.Settings")
            .Field("volume", [] { return engine::Boxed(Settings::volume); },
                   [](const engine::Boxed& v) { Settings::volume = v.As<int>(); })
            .ReadOnlyField("limit", [] { return engine::Boxed(Settings::limit); })
            .ConstField("kMax", [] { return engine::Boxed(99); })
            .Property("mode", [] { return engine::Boxed(Settings::mode); },
                      [](const engine::Boxed& v) { Settings::mode = v.As<std::string>(); })
            .Function("Add", [](std::span<const engine::Boxed> args) {
                return engine::Boxed(args[0].As<int>() + args[1].As<int>());
            });
        Common::RflxRegistry::Current()->Module("Tools").Type<Other>("Cards.Other");
        Settings::volume = 3;
        Settings::mode = "easy";
    }
    std::string Logged() {
        auto logger = Common::ULogFile::sharedInstance();
        logger->Flush();
        return ReadFile(LogFile::OutDir() + "/default.txt");
    }
    KitRuntime kit;
};

TEST_F(UtilsLookupTest, FindTypeSearchesTheNamedModuleOnlyAndLogsAMiss) {
    const engine::TypeInfo* type = Utils::FindType("Cards.Settings");
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->simpleName, "Settings");
    EXPECT_EQ(Utils::FindType("Cards.Settings", "Game"), type);
    EXPECT_EQ(Utils::FindType("Cards.Settings", "Tools"), nullptr);
    EXPECT_NE(Logged().find("\nFindType( \"Cards.Settings\", \"Tools\" ) failed!\n"), std::string::npos);
}

TEST_F(UtilsLookupTest, GetAndSetReachOnlyWhatIsWritable) {
    EXPECT_EQ(Utils::RflxGetValue("Cards.Settings", "volume").As<int>(), 3);
    EXPECT_EQ(Utils::RflxGetValue("Cards.Settings", "kMax").As<int>(), 99);
    EXPECT_TRUE(Utils::RflxSetValue("Cards.Settings", "volume", engine::Boxed(8)));
    EXPECT_EQ(Settings::volume, 8);
    EXPECT_TRUE(Utils::RflxSetValue("Cards.Settings", "mode", engine::Boxed(std::string("hard"))));
    EXPECT_EQ(Settings::mode, "hard");

    engine::test::ConsoleCapture capture;
    EXPECT_FALSE(Utils::RflxSetValue("Cards.Settings", "limit", engine::Boxed(1)));
    EXPECT_FALSE(Utils::RflxSetValue("Cards.Settings", "kMax", engine::Boxed()));
    EXPECT_EQ(Settings::limit, 10);
    // The switch is off in a release player, so the failures are errors (console and file).
    EXPECT_TRUE(capture.Contains("RflxSetValue( \"Cards.Settings\", \"limit\", 1, \"\" ) failed!", engine::LogKind::Error));
    EXPECT_TRUE(capture.Contains("RflxSetValue( \"Cards.Settings\", \"kMax\", null, \"\" ) failed!", engine::LogKind::Error));

    Common::UDebug::enabled(true);
    capture.Clear();
    EXPECT_TRUE(Utils::RflxGetValue(Utils::FindType("Cards.Settings"), "nothing").IsNull());
    EXPECT_EQ(capture.Count(engine::LogKind::Error), 0) << "a warning while the switch is on";
    EXPECT_NE(Logged().find("RflxGetValue( \"Cards.Settings\", \"nothing\" ) failed!"), std::string::npos);
}

TEST_F(UtilsLookupTest, StaticCallRunsARegisteredFunction) {
    const engine::Boxed args[] = {engine::Boxed(2), engine::Boxed(5)};
    EXPECT_EQ(Utils::RflxStaticCall("Cards.Settings", "Add", std::span<const engine::Boxed>(args)).As<int>(), 7);
    EXPECT_TRUE(Utils::RflxStaticCall("Cards.Settings", "Missing", std::nullopt, "Game").IsNull());
    EXPECT_NE(Logged().find("RflxStaticCall( \"Cards.Settings\", \"Missing\", [], \"Game\" ) failed!"), std::string::npos);
}

TEST_F(UtilsLookupTest, AnUnregisteredNameIsUnreachable) {
    // Registered with the engine only, not through a module: the kit's lookups cannot see it.
    struct Hidden {};
    engine::TypeRegistry::Current().Register<Hidden>("Hidden", "Cards.Hidden");
    EXPECT_EQ(Utils::FindType("Cards.Hidden"), nullptr);
    EXPECT_TRUE(Utils::RflxGetValue("Cards.Hidden", "anything").IsNull());
    EXPECT_FALSE(Utils::RflxSetValue("Cards.Hidden", "anything", engine::Boxed(1)));
    EXPECT_TRUE(Utils::RflxStaticCall("Cards.Hidden", "Run", std::nullopt).IsNull());
    EXPECT_TRUE(Utils::RflxGetValue(static_cast<const engine::TypeInfo*>(nullptr), "volume").IsNull());
}

TEST(UtilsStartup, TheStartupLineIsLoggedOnceAtFirstUse) {
    KitRuntime kit;
    Utils::Rand(3);
    Utils::GetSystemTicksMS();
    const std::string expected =
        "System Global Timer Started: 1767225600000/ticks <=> 01/01/2026 00:00:00, IsHighResolution = True, "
        "Frequency = 1000000000";
    EXPECT_EQ(Utils::StartupText(), expected);
    auto logger = Common::ULogFile::sharedInstance();
    ASSERT_TRUE(logger->Flush());
    const std::string text = ReadFile(LogFile::OutDir() + "/default.txt");
    EXPECT_NE(text.find("\n" + expected + "\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("<1> "), std::string::npos) << "logged once";
}

}  // namespace Utils_test
