#include "config/tables/TextTables.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "config/Language_UIBean.h"
#include "config/LanguageColumns.h"
#include "config/SrcFactory.h"
#include "foundation/Hex.h"
#include "support/TableFileWriter.h"

namespace TextTables_test {

using engine::test::TableFileWriter;
using engine::test::TableFolders;
using nlohmann::json;

json Rows(json rows) { return json{{"version", 1}, {"rows", std::move(rows)}}; }

// One t_emailUI row whose twelve cells are the texts K, a, b ... k in file order.
const char* const kMailRowHex =
    "00000001" "00000001"                      // version 1, one row
    "000000014b"                               // key "K"
    "0000000161" "0000000162" "0000000163"     // cn, en, fr
    "0000000164" "0000000165" "0000000166"     // de, ru, ita
    "0000000167" "0000000168" "0000000169"     // spanish, portuguese, thailand
    "000000016a" "000000016b";                 // indonesia, tc

TEST(EmailUITableTest, GoldenRowReadsItsCellsInFileOrder) {
    T_emailUIContainer table;
    ByteBuffer buffer = TableFileWriter().Raw(hex::FromHex(kMailRowHex)).Buffer();
    ASSERT_TRUE(table.ReadBuff(buffer));
    const auto row = table.GetBean("K");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Ita(), "f");
    EXPECT_EQ(row->Thailand(), "i");
    EXPECT_EQ(row->Cn(), "a");
    EXPECT_EQ(row->Tc(), "k");
    EXPECT_EQ(buffer.Remain(), 0);
}

// Language value -> the cell text the pick gives, for rows whose cells are K, a ... k in file order.
TEST(LanguageColumnTest, PicksTheColumnOfEachLanguageValue) {
    T_emailUIContainer mail;
    ByteBuffer buffer = TableFileWriter().Raw(hex::FromHex(kMailRowHex)).Buffer();
    mail.ReadBuff(buffer);
    const auto mailRow = mail.GetBean("K");
    ASSERT_NE(mailRow, nullptr);
    Language_UIBean uiRow;
    // The same twelve cells without the table header, as one language_UI row.
    const auto bytes = hex::FromHex(kMailRowHex);
    ByteBuffer uiBuffer = TableFileWriter().Raw(std::span<const std::uint8_t>(bytes).subspan(8)).Buffer();
    uiRow.ReadBuff(uiBuffer);
    ASSERT_EQ(uiRow.Key(), "K");

    const struct {
        std::int32_t language;
        const char* text;
    } cases[] = {
        {1, "a"}, {2, "b"}, {3, "c"}, {4, "d"}, {5, "e"},
        {6, "i"},  // thailand, the tenth cell
        {7, "g"}, {8, "h"},
        {9, "f"},  // ita, the seventh cell
        {10, "j"}, {11, "k"},
        {0, ""}, {12, ""}, {-1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        EXPECT_EQ(LanguageColumn(*mailRow, c.language), c.text);
        EXPECT_EQ(LanguageColumn(uiRow, c.language), c.text);
    }
}

TEST(EmailUITableTest, AbsentCellGivesEmptyTextAndARepeatedKeyFailsOnlyThisTable) {
    TableFolders folders;
    ASSERT_EQ(folders.LoadSample("t_emailUI", Rows(json::parse(R"([{"key": "mail_a", "cn": "c {0}", "en": "e {0}"}])"))),
              "");
    const auto row = SrcFactory::t_emailUIContainer->GetBean("mail_a");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(LanguageColumn(*row, 3), "");
    EXPECT_EQ(LanguageColumn(*row, 2), "e {0}");
    EXPECT_EQ(SrcFactory::t_emailUIContainer->GetBean(""), nullptr);

    EXPECT_NE(folders.LoadSample("t_emailUI", Rows(json::parse(R"([{"key": "a"}, {"key": "a"}])"))), "");
    EXPECT_NE(folders.LoadSample("t_emailUI", Rows(json::parse(R"([{"cn": "no key"}])"))), "");
    // The next table still loads.
    EXPECT_EQ(folders.LoadSample("t_sensitiveWords", Rows(json::parse(R"([{"id": 1, "sensitiveWords": "w"}])"))), "");
}

TEST(TextTablesTest, BlockedWordsComeInFileOrderAndBookTablesLoad) {
    TableFolders folders;
    ASSERT_EQ(folders.LoadSample("t_sensitiveWords", Rows(json::parse(R"([{"id": 9, "sensitiveWords": "zeta"},
        {"id": 2}, {"id": 5, "sensitiveWords": "alpha beta"}])"))),
              "");
    std::vector<std::string> words;
    for (const auto& row : SrcFactory::t_sensitiveWordsContainer->GetList()) words.push_back(row->SensitiveWords());
    EXPECT_EQ(words, (std::vector<std::string>{"zeta", "", "alpha beta"}));

    ASSERT_EQ(folders.LoadSample("t_book", Rows(json::parse(R"([{"id": 2, "value": "v", "time": "book_time_2",
        "isopen": 1}])"))),
              "");
    EXPECT_EQ(SrcFactory::t_bookContainer->GetBean(2)->Time(), "book_time_2");
    EXPECT_EQ(SrcFactory::t_bookContainer->GetBean(2)->Isopen(), 1);
    ASSERT_EQ(folders.LoadSample("t_bookdescription", Rows(json::parse(R"([{"id": 12, "value": "december"}])"))), "");
    EXPECT_EQ(SrcFactory::t_bookdescriptionContainer->GetBean(12)->Value(), "december");
    // The older language table has classes only.
    EXPECT_EQ(SrcFactory::FindTable("t_language"), nullptr);
}

}  // namespace TextTables_test
