/*
 * Loads small hand-written tables through TableFolders and checks what the SrcFactory containers
 * then hold. The first test walks kCases, where an entry pairs a table name and its rows as JSON
 * text with a check to run after the load. The second test feeds rows whose load must fail and
 * looks at what was kept. The containers are shared by both tests, so SrcFactory::Reset comes
 * before every load.
 */
#include "config/tables/TutorialTables.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "config/SrcFactory.h"
#include "support/ConsoleCapture.h"
#include "support/TableFileWriter.h"

namespace TutorialTables_test {

using engine::LogKind;
using engine::test::ConsoleCapture;
using engine::test::TableFolders;
using nlohmann::json;

// `rows` is the text of a JSON array only; the test wraps it in the object with the version.
// `check` takes nothing and reads the container from SrcFactory, so it has to run after the load
// and before the next Reset.
struct TutorialCase {
    const char* name;
    const char* table;
    const char* rows;
    std::function<void()> check;
};

const TutorialCase kCases[] = {
    {"guide cells stored empty stay absent", "t_guide",
     R"([{"id": 1, "info": "i", "guide_type": 2, "guide_para": "gp", "start_condition": [1],
          "procedure_group": 3, "procedure_group_id": 4, "type": ["dialog"], "parameter1": "", "isFocus": 1,
          "focusAnchor": 5, "focusPostion": "", "isGuide": 1, "isPause": 2, "isJump": ""}])",
     [] {
         const auto row = SrcFactory::t_guideContainer->GetBean(1);
         EXPECT_EQ(row->Parameter1(), "");
         EXPECT_EQ(row->FocusPostion(), "");
         EXPECT_EQ(row->IsJump(), "");
         // Cells written as JSON arrays come back as their compact text, because the columns are
         // declared Text: [1] reads as "[1]".
         EXPECT_EQ(row->Type(), R"(["dialog"])");
         EXPECT_EQ(row->Start_condition(), "[1]");
         EXPECT_EQ(row->Guide_type(), 2);
         EXPECT_EQ(row->Procedure_group(), 3);
         EXPECT_EQ(row->Procedure_group_id(), 4);
         EXPECT_EQ(row->FocusAnchor(), 5);
         EXPECT_EQ(row->IsPause(), 2);
     }},
    {"guide keeps a cell that is not JSON as its text", "t_guide", R"([{"id": 1, "parameter1": "[[\"a\","}])",
     [] { EXPECT_EQ(SrcFactory::t_guideContainer->GetBean(1)->Parameter1(), R"([["a",)"); }},
    {"guideStage lookups by text id", "t_guideStage",
     R"([{"id": "guide_1", "initial_hand": [1001,0], "initial_hand_our": [[1003,1,2]], "initial_power": 3,
          "initial_life_our": 30, "initial_life_enemy": 10, "enemy_name": "brul_e", "pause_unit": [1003]}])",
     [] {
         const auto& t = *SrcFactory::t_guideStageContainer;
         // An id that no row has and the empty id both give null, not an empty row.
         EXPECT_EQ(t.GetBean("guide_9"), nullptr);
         EXPECT_EQ(t.GetBean(""), nullptr);
         const auto row = t.GetBean("guide_1");
         ASSERT_NE(row, nullptr);
         EXPECT_EQ(row->Initial_hand(), "[1001,0]");
         EXPECT_EQ(row->Initial_hand_our(), "[[1003,1,2]]");
         EXPECT_EQ(row->Pause_unit(), "[1003]");
         EXPECT_EQ(row->Initial_life_enemy(), 10);
         EXPECT_EQ(row->Enemy_name(), "brul_e");
     }},
    {"flag rows by position and by id", "t_flag", R"([{"id": 3, "pic": "flag_c"}, {"id": 1, "pic": "flag_a"}])",
     [] {
         const auto& t = *SrcFactory::t_flagContainer;
         ASSERT_EQ(t.GetList().size(), 2u);
         // The list keeps file order and is not sorted by id: id 3 stands first in the rows, so it
         // is at position 0 and id 1 at position 1.
         EXPECT_EQ(t.GetList()[0]->Id(), 3);
         // Compares pointers: the lookup by id and the list lead to the same row object.
         EXPECT_EQ(t.GetBean(1), t.GetList()[1]);
         EXPECT_EQ(t.GetBean(1)->Pic(), "flag_a");
         EXPECT_EQ(t.GetBean(0), nullptr);
     }},
    {"boxTreasure pictures of a chest", "t_boxTreasure",
     R"([{"id": 4, "modelID": 4, "reward": "[[37,4]]", "pic_close": "chest_4_close", "pic_open": "chest_4_open"}])",
     [] {
         const auto row = SrcFactory::t_boxTreasureContainer->GetBean(4);
         ASSERT_NE(row, nullptr);
         EXPECT_EQ(row->ModelID(), 4);
         EXPECT_EQ(row->Pic_close(), "chest_4_close");
         EXPECT_EQ(row->Pic_open(), "chest_4_open");
         // This cell is a string that itself contains JSON; it reads back unchanged.
         EXPECT_EQ(row->Reward(), "[[37,4]]");
     }},
    {"npcdialog", "t_npcdialog", R"([{"id": 2, "dialog_desc": "d", "dialog_key": "k", "music": "m"}])",
     [] {
         const auto row = SrcFactory::t_npcdialogContainer->GetBean(2);
         EXPECT_EQ(row->Dialog_key(), "k");
         EXPECT_EQ(row->Music(), "m");
     }},
};

TEST(TutorialTablesTest, EdgeCases) {
    for (const TutorialCase& c : kCases) {
        SCOPED_TRACE(c.name);
        SrcFactory::Reset();
        TableFolders folders;
        // Capturing starts before the load, so a warning written during the load would be counted.
        ConsoleCapture capture;
        ASSERT_EQ(folders.LoadSample(c.table, json{{"version", 1}, {"rows", json::parse(c.rows)}}), "");
        // Nothing is parsed while these tables load, so nothing is warned about.
        EXPECT_EQ(capture.Count(LogKind::Warning), 0);
        // A failed ASSERT inside a check leaves only that lambda, and the loop goes on to the next
        // case; the ASSERT on the load above ends the whole test.
        c.check();
    }
}

// In the first set the second row has no id, in the second set it repeats "g1". Both loads stop at
// that row: "g1", read before it, stays in the container, and "g2", which follows it, is not
// reached.
TEST(TutorialTablesTest, AbsentOrRepeatedGuideStageIdEndsTheLoad) {
    for (const char* rows : {R"([{"id": "g1"}, {"initial_power": 3}, {"id": "g2"}])",
                             R"([{"id": "g1"}, {"id": "g1"}, {"id": "g2"}])"}) {
        SCOPED_TRACE(rows);
        SrcFactory::Reset();
        TableFolders folders;
        EXPECT_NE(folders.LoadSample("t_guideStage", json{{"rows", json::parse(rows)}}), "");
        EXPECT_NE(SrcFactory::t_guideStageContainer->GetBean("g1"), nullptr);
        EXPECT_EQ(SrcFactory::t_guideStageContainer->GetBean("g2"), nullptr);
    }
}

}  // namespace TutorialTables_test
