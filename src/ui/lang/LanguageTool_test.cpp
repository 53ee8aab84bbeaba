/*
 * Checks key lookup, formatting, mail texts and the parsing of server texts through LanguageTool's
 * public calls. The lookup tests load one small table with LoadFixture, set the player's language
 * in the recording hooks and compare the returned text. A console capture shows which failures
 * write a line and which stay silent. Two parameterized suites hold the cases that differ only in
 * language, key or input. The tests work on LanguageTool's static state, so those about an
 * unloaded table need it empty at their start.
 */
#include "ui/lang/LanguageTool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/LanguageText.h"
#include "support/ConsoleCapture.h"
#include "support/hooks/RecordingAppUiHooks.h"
#include "support/ui/UiTestFixtures.h"

namespace LanguageTool_test {

using engine::LogKind;
using engine::test::ConsoleCapture;

// A table with a repeated and an empty key in the middle: the rows after them must still be there.
void LoadFixture() {
    // Columns not named in a row stay empty, and the fallback cases rely on that: brul_只有中文 has a
    // Chinese text alone.
    uitest::LoadLanguageTable({
        {.key = "brul_确定", .cn = "确定", .en = "OK", .thailand = "ตกลง", .ita = "Va bene", .tc = "確定"},
        {.key = "brul_只有中文", .cn = "中文"},
        {.key = "brul_数量", .cn = "数量{0}", .en = "Count {0}"},
        {.key = "brul_坏格式", .cn = "坏{0", .en = "Bad {0"},
        {.key = "brul_确定", .cn = "重复", .en = "Repeated"},
        {.key = "", .cn = "无键", .en = "No key"},
        {.key = "brul_后面", .cn = "后面", .en = "After the bad rows"},
        {.key = "brul_两个", .cn = "{0}和{1}", .en = "{0} and {1:F1}"},
    });
    LanguageTool::LoadingLanguage();
}

TEST(LanguageToolTest, LookupsBeforeLoadingGiveTheKeyAndSayTheTableFailed) {
    RecordingAppUiHooks::InSlot();  // the app's language: English
    ConsoleCapture capture;
    EXPECT_EQ(LanguageTool::GetTextByKey("brul_确定"), "brul_确定");
    EXPECT_FALSE(LanguageTool::isHaveKey("brul_确定"));
    EXPECT_EQ(LanguageTool::GetLanguageEntryByKey("brul_确定"), nullptr);
    // Two lines for three calls: GetTextByKey and isHaveKey log one each, while
    // GetLanguageEntryByKey returns null in silence.
    EXPECT_EQ(capture.Count(LogKind::Log), 2);
    EXPECT_TRUE(capture.Contains("多语言加载失败", LogKind::Log));
    // The empty key answers before the table is consulted.
    capture.Clear();
    EXPECT_EQ(LanguageTool::GetTextByKey(""), "");
    EXPECT_EQ(capture.Size(), 0u);
}

TEST(LanguageToolTest, RowsAfterARepeatedAndAnEmptyKeyArePresentAndTheFirstRowWins) {
    LoadFixture();
    EXPECT_TRUE(LanguageTool::isHaveKey("brul_后面"));
    EXPECT_EQ(LanguageTool::GetTextByKey("brul_后面"), "After the bad rows");
    // Two rows carry this key. The map's emplace ignores the second, so its text Repeated does not
    // replace OK.
    EXPECT_EQ(LanguageTool::GetTextByKey("brul_确定"), "OK");
    EXPECT_FALSE(LanguageTool::isHaveKey(""));
}

struct LookupCase {
    const char* name;
    const char* key;
    // A plain int, so that a case can hold 0 or 12, which have no enumeration member.
    int language;
    const char* expected;
};

class LanguageLookupTest : public testing::TestWithParam<LookupCase> {};

TEST_P(LanguageLookupTest, PicksTheLanguageColumnWithoutFallback) {
    LoadFixture();
    const LookupCase& c = GetParam();
    // The cast is valid for 0 and 12 too, because the enumeration has a fixed underlying type.
    RecordingAppUiHooks::InSlot().language = static_cast<LanguageEnum>(c.language);
    EXPECT_EQ(LanguageTool::GetTextByKey(c.key), c.expected);
    // The explicit-language form agrees with the current-language one.
    EXPECT_EQ(LanguageTool::GetTextByKey(c.key, static_cast<LanguageEnum>(c.language)), c.expected);
}

// Apart from the missing and the empty key, the cases name a stored row, so a key as the result
// means that the column gave no text. The row of brul_确定 has no French cell, which covers 3. The
// values 0 and 12 match no case in Column, which then returns the empty text, and Finish turns
// that into the key.
INSTANTIATE_TEST_SUITE_P(
    Columns, LanguageLookupTest,
    testing::Values(LookupCase{"English", "brul_确定", 2, "OK"}, LookupCase{"Chinese", "brul_确定", 1, "确定"},
                    LookupCase{"ThailandIsSixth", "brul_确定", 6, "ตกลง"},
                    LookupCase{"ItaIsNinthNotSixth", "brul_确定", 9, "Va bene"},
                    LookupCase{"TcIsEleventh", "brul_确定", 11, "確定"},
                    LookupCase{"ZeroIsNoLanguage", "brul_确定", 0, "brul_确定"},
                    LookupCase{"TwelveIsNoLanguage", "brul_确定", 12, "brul_确定"},
                    LookupCase{"EmptyFrenchCellGivesTheKey", "brul_确定", 3, "brul_确定"},
                    LookupCase{"EmptyEnglishCellGivesTheKey", "brul_只有中文", 2, "brul_只有中文"},
                    LookupCase{"MissingKeyGivesTheKey", "brul_没有", 2, "brul_没有"},
                    LookupCase{"EmptyKeyGivesEmpty", "", 2, ""}),
    [](const testing::TestParamInfo<LookupCase>& info) { return std::string(info.param.name); });

TEST(LanguageToolTest, ArgumentsFormatTheStoredTextAndNoArgumentsKeepItsPlaceholders) {
    LoadFixture();
    // Without arguments the text skips the formatter, so {0} is kept and does not count as an
    // argument too few.
    EXPECT_EQ(LanguageTool::GetTextByKey("brul_数量"), "Count {0}");
    // The 3 is boxed and fills {0} of the English cell.
    EXPECT_EQ(LanguageTool::GetTextByKey("brul_数量", 3), "Count 3");
    EXPECT_EQ(LanguageTool::GetTextByKey("brul_两个", "gold", 2.5f), "gold and 2.5");
    // A LanguageEnum right after the key selects the explicit-language overload. It is taken as
    // the language, so the boxed arguments begin with the text that follows it.
    EXPECT_EQ(LanguageTool::GetTextByKey("brul_两个", LanguageEnum::Language_CN, std::string("金"), 7), "金和7");
    // An argument is data, never a format: its braces come through as written.
    EXPECT_EQ(LanguageTool::GetTextByKey("brul_数量", "{1}{"), "Count {1}{");
}

TEST(LanguageToolTest, AMalformedFormatGivesTheKeyAndExactlyOneErrorLine) {
    LoadFixture();
    ConsoleCapture capture;
    // The English cell, Bad {0, has no closing brace. The call needs an argument to fail, since
    // without one the text would come back unformatted.
    EXPECT_EQ(LanguageTool::GetTextByKey("brul_坏格式", 1), "brul_坏格式");
    ASSERT_EQ(capture.Count(LogKind::Error), 1);
    // The total is checked besides the error count, so an extra ordinary log line would fail the
    // test as well.
    EXPECT_EQ(capture.Size(), 1u);
    // The line names the player's language but quotes the Chinese cell, because Finish passes
    // row->Cn() whichever column failed.
    EXPECT_EQ(capture.Entries()[0].text, "Language_EN中KEY[brul_坏格式]有错 坏{0");
    // Too few arguments for the placeholders is the same failure.
    capture.Clear();
    EXPECT_EQ(LanguageTool::GetTextByKey("brul_两个", LanguageEnum::Language_CN, 1), "brul_两个");
    ASSERT_EQ(capture.Count(LogKind::Error), 1);
    EXPECT_EQ(capture.Entries()[0].text, "Language_CN中KEY[brul_两个]有错 {0}和{1}");
}

TEST(LanguageToolTest, FillsTheFoundationLanguageSeam) {
    EXPECT_EQ(LanguageText("brul_确定"), "brul_确定");
    LoadFixture();
    EXPECT_TRUE(HasLanguageTextSource());
    EXPECT_EQ(LanguageText("brul_确定"), "OK");
    EXPECT_EQ(LanguageText("brul_数量"), "Count {0}");
    // The registered source formats only when arguments are present; the 12 is what separates this
    // call from the one above.
    EXPECT_EQ(LanguageText("brul_数量", 12), "Count 12");
    // No reload follows. The source asks for the current language at each call, so the next lookup
    // reads the Chinese cell.
    RecordingAppUiHooks::InSlot().language = LanguageEnum::Language_CN;
    EXPECT_EQ(LanguageText("brul_确定"), "确定");
}

TEST(LanguageToolTest, MailTextsComeFromTheMailRows) {
    RecordingAppUiHooks::InSlot();  // the app's language: English
    // Serves as the mail table: it makes a row for two known keys and returns null for others.
    // LoadFixture is not needed, as mail lookups do not touch the language entries.
    LanguageTool::SetMailRowSource([](const std::string& key) -> std::shared_ptr<const Language_UIBean> {
        if (key == "mail_title") return uitest::MakeRow({.key = key, .cn = "邮件{0}", .en = "Mail {0}"});
        if (key == "mail_bad") return uitest::MakeRow({.key = key, .cn = "坏{", .en = "Bad {"});
        return nullptr;
    });
    ConsoleCapture capture;
    EXPECT_EQ(LanguageTool::GetMailTextByKey(""), "");
    EXPECT_EQ(LanguageTool::GetMailTextByKey("mail_title"), "Mail {0}");
    EXPECT_EQ(LanguageTool::GetMailTextByKey("mail_title", 5), "Mail 5");
    // The mail rows fill no Thai column, so the key comes back. The row itself was found, hence no
    // log line.
    RecordingAppUiHooks::InSlot().language = LanguageEnum::Language_thailand;
    EXPECT_EQ(LanguageTool::GetMailTextByKey("mail_title"), "mail_title");
    // Covers the four lookups so far: an empty key, two texts and an empty column are all silent.
    EXPECT_EQ(capture.Size(), 0u);

    // A missing row, unlike an empty column, logs the loading-failed line.
    EXPECT_EQ(LanguageTool::GetMailTextByKey("mail_none"), "mail_none");
    EXPECT_TRUE(capture.Contains("多语言加载失败", LogKind::Log));

    capture.Clear();
    RecordingAppUiHooks::InSlot().language = LanguageEnum::Language_EN;
    EXPECT_EQ(LanguageTool::GetMailTextByKey("mail_bad", 1), "mail_bad");
    ASSERT_EQ(capture.Count(LogKind::Error), 1);
    // EMailUI is the start of the mail error format, and the language name follows it without a
    // space.
    EXPECT_EQ(capture.Entries()[0].text, "EMailUILanguage_EN中KEY[mail_bad]有错 坏{");
}

struct ParseCase {
    const char* name;
    int language;
    std::string text;
    std::string expected;
    bool logsFailure;
};

class ParseLanguageTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseLanguageTest, PicksThePlayersLanguageOutOfAServerText) {
    const ParseCase& c = GetParam();
    RecordingAppUiHooks::InSlot().language = static_cast<LanguageEnum>(c.language);
    ConsoleCapture capture;
    EXPECT_EQ(LanguageTool::parseLanguage(c.text), c.expected);
    // Compares two booleans, so a case with logsFailure false also demands that no such error line
    // is written.
    EXPECT_EQ(capture.Contains(" parseLanguage :: " + c.text, LogKind::Error), c.logsFailure);
}

// In the raw strings, \\n is JSON for a backslash and an n, which the line-break replacement then
// joins into one line break. The BadElement case stops at the one-item array, so the well-formed
// Thai pair after it is not read and Hello is returned. An object or a plain text is not an array
// and comes back without the error line, while an array with a wrong element counts as a failure.
INSTANTIATE_TEST_SUITE_P(
    ServerTexts, ParseLanguageTest,
    testing::Values(
        ParseCase{"ThailandChosen", 6, R"([["english","Hello"],["thailand","สวัสดี"]])", "สวัสดี", false},
        ParseCase{"EnglishFallback", 6, R"([["english","Hello"],["chinese","你好"]])", "Hello", false},
        ParseCase{"EmptyWantedTextFallsBack", 1, R"([["chinese",""],["english","Hello"]])", "Hello", false},
        ParseCase{"TaiwanIsTheNameOfTc", 11, R"([["english","Hi"],["taiwan","妳好"]])", "妳好", false},
        ParseCase{"ItalyIsTheNameOfIta", 9, R"([["italy","Ciao"]])", "Ciao", false},
        ParseCase{"BackslashNBecomesALineBreak", 6, R"([["thailand","a\\nb"]])", "a\nb", false},
        ParseCase{"FallbackGetsTheLineBreakToo", 6, R"([["english","a\\nb"]])", "a\nb", false},
        ParseCase{"NoLanguageMatchesNothing", 0, R"([["english","Hello"]])", "Hello", false},
        ParseCase{"NoEnglishGivesEmpty", 2, R"([["chinese","你好"]])", "", false},
        ParseCase{"PlainTextUnchanged", 2, "Server maintenance at noon", "Server maintenance at noon", false},
        ParseCase{"NonArrayJsonUnchanged", 2, R"({"english":"x"})", R"({"english":"x"})", false},
        ParseCase{"BadElementKeepsTheEnglishFoundSoFar", 6, R"([["english","Hello"],["thailand"],["thailand","x"]])",
                  "Hello", true},
        ParseCase{"NonTextItemFails", 2, R"([["english",5]])", "", true}),
    [](const testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });

}  // namespace LanguageTool_test
