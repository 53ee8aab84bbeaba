/*
 * Checks the page and its rows together, on a page built from its real template path. Most tests
 * build entries, pass them to RefreshBookPage and read the texts, sprites and visibility of the
 * rows. Presses and clicks go through the relay and the button, so the wiring made in OnStarted is
 * tested as well. Tests that need this wiring run one frame first.
 */
#include "pvp/hall_of_fame/BookPageForm.h"

#include <gtest/gtest.h>

#include "engine/input/PointerData.h"
#include "engine/input/PointerRelay.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Selectable.h"
#include "protocol/player/PlayerMessages.h"
#include "pvp/hall_of_fame/BookItemForm.h"
#include "support/pvp/hall_of_fame/BookTestFixture.h"
#include "ui/framework/CustomResources.h"
#include "ui/tool/UITool.h"

namespace BookPage_test {

using booktest::Entry;
using booktest::Shown;
using booktest::TextOf;

// Gives a readable word for a missing image or sprite, so a failed comparison prints it and the
// test does not dereference null.
std::string SpriteOf(const engine::Ref<engine::Image>& i) {
    return i && i->sprite ? i->sprite->Path() : std::string("<none>");
}

class BookPageTest : public booktest::BookTest {
protected:
    // A failed assertion here keeps the test body from running, so the tests can use page
    // unchecked and index rows 0 to 4.
    void SetUp() override {
        BookTest::SetUp();
        engine::SceneObject* made = UITool::CreateObject(CustomResources::GetTemplateByName("UI/HistoryBook/BookPage"));
        ASSERT_NE(made, nullptr);
        page = made->GetComponent<BookPageForm>();
        ASSERT_NE(page, nullptr);
        ASSERT_EQ(page->bookItems.size(), 5u);
    }
    float Spacing() { return page->content->GetComponent<engine::VerticalLayout>()->spacing; }
    BookItemForm& Row(std::size_t i) { return *page->bookItems[i]; }

    // Points at the component on the created object; the fixture does not own it.
    BookPageForm* page = nullptr;
};

TEST_F(BookPageTest, APastMonthShowsItsFirstFiveEntriesByKindSpaced22) {
    // Six entries for five rows, out of order and with kind 2 twice, to cover the sort, the
    // duplicate and the cut in one go.
    std::vector<std::shared_ptr<BookInfo>> entries = {Entry(5, 1), Entry(3, 1), Entry(1, 1),
                                                      Entry(4, 1), Entry(2, 1), Entry(2, 2)};
    page->RefreshBookPage(entries, false);
    std::vector<std::int32_t> kinds;
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_TRUE(Shown(page->bookItems[i])) << i;
        kinds.push_back(Row(i).itemType);
    }
    // The sorted kinds are 1, 2, 2, 3, 4, 5, and the last one finds no row.
    EXPECT_EQ(kinds, (std::vector<std::int32_t>{1, 2, 2, 3, 4}));
    EXPECT_FALSE(Shown(page->dataNull));
    EXPECT_EQ(Spacing(), 22.0f);

    // Fewer entries later: the surplus rows hide; none at all shows the empty panel and keeps the spacing.
    std::vector<std::shared_ptr<BookInfo>> two = {Entry(1, 1), Entry(2, 1)};
    page->RefreshBookPage(two, false);
    EXPECT_TRUE(Shown(page->bookItems[1]));
    EXPECT_FALSE(Shown(page->bookItems[2]));
    // A marker that is neither 22 nor 110, so a write of either spacing would show.
    page->content->GetComponent<engine::VerticalLayout>()->spacing = 7;
    std::vector<std::shared_ptr<BookInfo>> none;
    page->RefreshBookPage(none, false);
    EXPECT_TRUE(Shown(page->dataNull));
    for (std::size_t i = 0; i < 5; ++i) EXPECT_FALSE(Shown(page->bookItems[i])) << i;
    EXPECT_EQ(Spacing(), 7.0f);
}

TEST_F(BookPageTest, TheCurrentMonthShowsTheOpenNoticesSpaced110) {
    Answer({}, 3 * 86400 + 86399);  // three whole days and a fraction
    // Three null entries: the notices must come from the row positions alone.
    std::vector<std::shared_ptr<BookInfo>> notices(3);
    page->RefreshBookPage(notices, true);
    EXPECT_EQ(Spacing(), 110.0f);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(Shown(page->bookItems[i])) << i;
        EXPECT_FALSE(Shown(Row(i).historyItemObj)) << i;
    }
    EXPECT_FALSE(Shown(page->bookItems[3])) << "slots 3 and 4 are not touched";
    EXPECT_TRUE(Shown(Row(0).messageItemObj));
    EXPECT_EQ(TextOf(Row(0).messageItem), "brul_Notice1");
    // The countdown is one second short of four days, so this also proves that the days are cut
    // off and not rounded.
    EXPECT_EQ(TextOf(Row(0).messageNum), "3 days");
    EXPECT_TRUE(Shown(Row(1).messageItemObj));
    // The two words appear as their keys, which shows that they were passed as arguments into the
    // time text.
    EXPECT_EQ(TextOf(Row(1).messageNum), "every brul_年 of the brul_月");
    // The row object itself is active, as checked above; it is the notice inside it that is
    // closed.
    EXPECT_FALSE(Shown(Row(2).messageItemObj)) << "Isopen 0";
}

struct WinnerCase {
    std::int32_t kind;
    std::int32_t param;
    const char* crown;
    const char* title;
    // Null also tells the test to expect the star-sea panel in place of the single icon and
    // number.
    const char* value;  // none: the star-sea numbers
    const char* tip;
};

TEST_F(BookPageTest, EachCompetitionDrawsItsCrownValueAndTip) {
    // Kind 3 appears twice to cover a fraction and a whole percentage. Kind 4 has five digits,
    // which need padding, and seven, where the last is dropped. One row serves all cases in turn,
    // so going from kind 4 to kind 5 also checks that the single value comes back.
    const WinnerCase cases[] = {
        {1, 250, "Sprites/UI/book/book_crown_01", "brul_天梯之王", "250", "ladder 250"},
        {2, 17, "Sprites/UI/book/book_crown_02", "brul_周赛之王", "17", "week 17"},
        {3, 625, "Sprites/UI/book/book_crown_03", "brul_魔盒之王", "62.5%", "box 62.5"},
        {3, 500, "Sprites/UI/book/book_crown_03", "brul_魔盒之王", "50%", "box 50"},
        {4, 30512, "Sprites/UI/book/book_crown_04", "brul_星海之王", nullptr, "sea 3 5 12"},
        {4, 1234567, "Sprites/UI/book/book_crown_04", "brul_星海之王", nullptr, "sea 12 34 56"},
        {5, 9000, "Sprites/UI/book/book_crown_05", "brul_金银岛主", "9000", "gold 9000"},
    };
    for (const WinnerCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + std::to_string(c.param));
        std::vector<std::shared_ptr<BookInfo>> entries = {Entry(c.kind, c.param)};
        page->RefreshBookPage(entries, false);
        // OnStarted connects the press handlers, so a frame is run before the press below.
        Frames(1);
        BookItemForm& row = Row(0);
        EXPECT_TRUE(Shown(row.historyItemObj));
        EXPECT_FALSE(Shown(row.messageItemObj));
        EXPECT_EQ(SpriteOf(row.kingIcon), c.crown);
        EXPECT_EQ(TextOf(row.kingText), c.title);
        EXPECT_EQ(TextOf(row.playerName), "winner");
        // The fixture numbers its players 500 plus the kind.
        EXPECT_EQ(row.playerID, 500 + c.kind);
        const bool starSea = c.value == nullptr;
        EXPECT_EQ(Shown(row.startIcon), starSea);
        EXPECT_EQ(row.pointImage->Enabled(), !starSea);
        EXPECT_EQ(row.pointNum->Enabled(), !starSea);
        if (!starSea) {
            EXPECT_EQ(TextOf(row.pointNum), c.value);
        }
        // The tip follows the value icon's press reporter: shown on the press, hidden on the release.
        engine::PointerData press;
        // The relay is dereferenced next, so a missing one has to end the test here.
        ASSERT_TRUE(row.pointTrigger);
        row.pointTrigger->OnPointerDown(press);
        EXPECT_TRUE(Shown(row.triggerTips));
        // The box tip reads 62.5 without a percent sign while the row shows 62.5%: the tip uses
        // the stored number, not the drawn text.
        EXPECT_EQ(TextOf(row.tipsText), c.tip);
        row.pointTrigger->OnPointerUp(press);
        EXPECT_FALSE(Shown(row.triggerTips));
    }
}

TEST_F(BookPageTest, TheStarSeaNumbersAndAWinnersGuildLine) {
    // The third argument is the guild id. Kind 4 sorts before kind 5, so row 0 has no guild and
    // row 1 has guild 88.
    std::vector<std::shared_ptr<BookInfo>> entries = {Entry(4, 30512, 0), Entry(5, 1, 88, "<color=red>x</color>")};
    page->RefreshBookPage(entries, false);
    EXPECT_EQ(TextOf(Row(0).hellNum), "3");
    EXPECT_EQ(TextOf(Row(0).nightmareNum), "5");
    EXPECT_EQ(TextOf(Row(0).normalNum), "12");
    EXPECT_FALSE(Shown(Row(0).guildName)) << "no guild, no guild line";
    EXPECT_TRUE(Shown(Row(1).guildName));
    EXPECT_EQ(TextOf(Row(1).guildName), "【Lions】");
    Frames(1);
    // Both halves matter: the text keeps its tags, and markup is off so that they are drawn as
    // characters.
    EXPECT_FALSE(Row(1).playerName->richText);
    EXPECT_EQ(TextOf(Row(1).playerName), "<color=red>x</color>");

    // A negative value cannot be read as digits: none of each, with a warning.
    std::vector<std::shared_ptr<BookInfo>> negative = {Entry(4, -30512)};
    page->RefreshBookPage(negative, false);
    // The row held 3, 5 and 12 from the first refresh, so zeros prove that the old numbers were
    // overwritten too.
    EXPECT_EQ(TextOf(Row(0).hellNum), "0");
    EXPECT_EQ(TextOf(Row(0).nightmareNum), "0");
    EXPECT_EQ(TextOf(Row(0).normalNum), "0");
    EXPECT_TRUE(Logged("negative star-sea value"));

    // A kind outside 1 to 5 shows neither face.
    std::vector<std::shared_ptr<BookInfo>> unknown = {Entry(9, 1)};
    page->RefreshBookPage(unknown, false);
    EXPECT_FALSE(Shown(Row(0).historyItemObj));
    EXPECT_FALSE(Shown(Row(0).messageItemObj));
    // Called directly: with no competition for kind 9 the handler must hide the tip and not open
    // an empty one.
    Row(0).OnPointDown();
    EXPECT_FALSE(Shown(Row(0).triggerTips));
}

TEST_F(BookPageTest, TheTitleNamesTheMonthOrThisMonthComparingTheYearToo) {
    struct Case {
        std::int32_t year, month;
        const char* title;
        const char* mood;
    };
    // The first two cases differ only in the year, so comparing months alone would fail the
    // second. The first one relies on the fixture's clock standing in April 2026.
    const Case cases[] = {{2026, 4, "brul_本月", "brul_活动预告"},
                          {2025, 4, "4/2025", "brul_名人堂"},
                          {2026, 3, "3/2026", "brul_名人堂"},
                          {2018, 5, "5/2018", "brul_名人堂"}};
    for (const Case& c : cases) {
        page->RefreshTitle(c.year, c.month);
        EXPECT_EQ(TextOf(page->title), c.title) << c.year << c.month;
        EXPECT_EQ(TextOf(page->mood), c.mood) << c.year << c.month;
    }
}

TEST_F(BookPageTest, AWinnersHeadOpensTheirHonours) {
    std::vector<std::shared_ptr<BookInfo>> entries = {Entry(2, 1)};
    page->RefreshBookPage(entries, false);
    Frames(1);
    // Goes through the button, so it also covers the listener that OnStarted added.
    Row(0).playerHeadBtn->onClick.Invoke();
    const auto look = SentOf(ReqLookOtherMessage::ID);
    ASSERT_EQ(look.size(), 1u);
    // The entry is of kind 2, so the fixture's player id is 502; it must travel from the row
    // through the lobby into the request.
    EXPECT_EQ(look[0].As<ReqLookOtherMessage>()->PlayerId(), 502);
}

}  // namespace BookPage_test
