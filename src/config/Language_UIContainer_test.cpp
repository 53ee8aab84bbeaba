/*
 * Checks the language_UI table from both ends: a sample loaded through SrcFactory shows that
 * lookup by key and column order agree, and a hand-written buffer read straight into a container
 * shows which rows survive bad keys. The second test also counts the warnings, so a row dropped
 * silently fails it.
 */
#include "config/Language_UIContainer.h"

#include <gtest/gtest.h>

#include "config/SrcFactory.h"
#include "support/ConsoleCapture.h"
#include "support/TableFileWriter.h"

namespace Language_UIContainer_test {

using engine::LogKind;
using engine::test::TableFileWriter;
using engine::test::TableFolders;

TEST(Language_UIContainerTest, RowsByKeyWithTheColumnsInFileOrder) {
    TableFolders folders;
    ASSERT_EQ(folders.LoadSample("language_UI", nlohmann::json::parse(R"({"rows": [
        {"key": "brul_确定", "cn": "确定", "en": "OK", "fr": "fr", "de": "de", "ru": "ru", "ita": "ita",
         "spanish": "es", "portuguese": "pt", "thailand": "th", "indonesia": "id", "tc": "確定"}]})")),
              "");
    const auto row = SrcFactory::t_language_ui->GetBean("brul_确定");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Cn(), "确定");
    EXPECT_EQ(row->Ita(), "ita");
    EXPECT_EQ(row->Spanish(), "es");
    EXPECT_EQ(row->Tc(), "確定");
    // A key that no row has gives a null bean, and the empty key is treated the same way.
    EXPECT_EQ(SrcFactory::t_language_ui->GetBean("brul_取消"), nullptr);
    EXPECT_EQ(SrcFactory::t_language_ui->GetBean(""), nullptr);

    // The cells of a row are the 12 texts in this order: key, cn, en, fr, de, ru, ita, ...
    const auto columns = tablecells::Columns<Language_UIBean>();
    // One key and eleven languages make 12 columns.
    ASSERT_EQ(columns.size(), 12u);
    // Position 6 counts from 0 with the key at 0. It is not the client language value, which is 9
    // for ita in LanguageColumn.
    EXPECT_EQ(columns[6].name, "ita");
    EXPECT_EQ(columns[11].name, "tc");
}

TEST(Language_UIContainerTest, EmptyAndRepeatedKeysAreSkippedAndReadingGoesOn) {
    TableFileWriter file;
    file.Header(1, 4);
    const auto row = [&](const char* key, const char* cn) {
        file.Text(key).Text(cn);
        // The key and cn are followed by ten empty texts, which fills the 12 cells of a row; with
        // fewer, the next row's key would be read as a cell of this one.
        for (int i = 0; i < 10; ++i) file.Text("");
    };
    row("brul_a", "first");
    row("", "no key");
    row("brul_a", "second");
    row("brul_b", "b");
    ByteBuffer buffer = file.Buffer();
    // The capture has to exist before ReadBuff runs, as the warnings are logged during the read.
    engine::test::ConsoleCapture capture;
    Language_UIContainer table;
    EXPECT_TRUE(table.ReadBuff(buffer));
    ASSERT_EQ(table.GetList().size(), 2u);
    EXPECT_EQ(table.GetBean("brul_a")->Cn(), "first");
    EXPECT_EQ(table.GetBean("brul_b")->Cn(), "b");
    // One warning is for the empty key and one for the second "brul_a".
    EXPECT_EQ(capture.Count(LogKind::Warning), 2);
}

}  // namespace Language_UIContainer_test
