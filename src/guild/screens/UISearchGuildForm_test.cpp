/*
 * Drives the guild search form through the real hook and event manager and checks what it shows
 * and sends. The fixture opens the form, and Answer broadcasts a result list and steps one frame,
 * after which tests read the form's list, the grid's pooled rows or the recorded messages. Type 0
 * entries are invitations and type 1 entries are search hits. Details and creation forms belong to
 * the guild system but are parented to containers of the search form, so those tests check both
 * sides.
 */
#include "guild/screens/UISearchGuildForm.h"

#include <gtest/gtest.h>

#include <set>

#include "app/hooks/AppHook.h"
#include "app/hooks/GuildHooks.h"
#include "engine/objects/UiRect.h"
#include "engine/runtime/Runtime.h"
#include "guild/screens/SearchGuildItem.h"
#include "guild/screens/UIGuildInfoForm.h"
#include "protocol/guild/GuildRecords.h"
#include "support/guild/screens/GuildBrowseTestFixture.h"
#include "ui/widgets/InfinityGridLayoutGroup.h"

namespace UISearchGuildForm_test {

using List = UISearchGuildForm::ResultList;

// The guild id is written into both names, so id 40 gives "g40" and "boss40". The fixed icon 2,
// members 4 of 20 and honour 90 are the values the row test expects back.
std::shared_ptr<GuildSearchResultInfo> Entry(std::int32_t type, std::int64_t guild, std::int32_t joinMethod = 0,
                                             std::int32_t level = 1, std::int32_t active = 1) {
    auto leader = std::make_shared<ShowInfo>();
    leader->Name("boss" + std::to_string(guild));
    auto brief = std::make_shared<GuildBriefInfo>();
    brief->GuildId(guild);
    brief->GuildName("g" + std::to_string(guild));
    brief->JoinMethod(joinMethod);
    brief->GuildLevel(level);
    brief->Active(active);
    brief->Icon(2);
    brief->MemberNum(4);
    brief->MemberLimit(20);
    brief->Honour(90);
    brief->ShowInfo(leader);
    auto entry = std::make_shared<GuildSearchResultInfo>();
    entry->Type(type);
    entry->GuildBriefInfo(brief);
    return entry;
}

class SearchTest : public guildbrowsetest::BrowseTest {
public:
    void SetUp() override {
        BrowseTest::SetUp();
        Texts({{"brul_自由加入", "free"}, {"brul_审核加入", "vetted"}, {"brul_邀请加入", "invited"},
               {"brul_推荐加入", "recommended"}, {"brul_暂无公告", "no notice"}});
        form = std::static_pointer_cast<UISearchGuildForm>(AppHook<GuildHooks>::Current().OpenSearchGuildForm());
        // A throw from SetUp fails the test with the logged text and keeps the test body from
        // running on a null form.
        if (!form) throw std::runtime_error("the search form could not be opened:\n" + Logged());
        form->Show();
        Step();
    }
    void TearDown() override {
        // Drops the test's reference before the base fixture tears down what the form was opened
        // in.
        form.reset();
        BrowseTest::TearDown();
    }
    static void Step() { engine::Runtime::Current()->Step(1.0 / 30); }
    // The answer as the guild system hands it out: one shared list.
    void Answer(std::vector<std::shared_ptr<GuildSearchResultInfo>> entries) {
        // The same pointer is kept and broadcast, so a test can compare identity with the form's
        // list and see edits made to it.
        delivered = std::make_shared<std::vector<std::shared_ptr<GuildSearchResultInfo>>>(std::move(entries));
        EventManager::Instance().Broadcast(UIEventDefine::UIRefreshGuildList, delivered);
        Step();
    }
    std::vector<SearchGuildItem*> Rows() const {
        std::vector<SearchGuildItem*> rows;
        for (engine::Transform* child : form->Grid->GetTransform()->Children()) {
            rows.push_back(child->Owner()->GetComponent<SearchGuildItem>());
        }
        return rows;
    }
    // Reads the form's list and not the rows, so the order and removal of entries show however
    // many rows the grid has. An answer must have arrived first, since the list is dereferenced.
    std::vector<std::int64_t> ShownIds() const {
        std::vector<std::int64_t> ids;
        for (const auto& e : *form->resultList) ids.push_back(e->GuildBriefInfo()->GuildId());
        return ids;
    }
    std::shared_ptr<UISearchGuildForm> form;
    List delivered;
};

TEST_F(SearchTest, InvitationsOfOneGuildShowOnceTheOldestAndAHitOfTheSameGuildStays) {
    auto older = Entry(0, 5);
    // The third entry is a second invitation of guild 5 and is dropped; the fourth is a hit of the
    // same guild and stays. Ids 5, 6, 5, 5, 7 therefore become 5, 6, 5, 7.
    Answer({older, Entry(0, 6), Entry(0, 5), Entry(1, 5), Entry(1, 7)});
    EXPECT_EQ(ShownIds(), (std::vector<std::int64_t>{5, 6, 5, 7}));
    EXPECT_EQ((*form->resultList)[0], older);
    // Type 1 shows that the second 5 is the hit and not the later invitation.
    EXPECT_EQ((*form->resultList)[2]->Type(), 1);
    // The guild system's own list is the one edited.
    EXPECT_EQ(form->resultList, delivered);

    // A second answer repeats every invitation received since the start.
    auto first = Entry(0, 5);
    Answer({first, Entry(0, 5), Entry(1, 8)});
    EXPECT_EQ(ShownIds(), (std::vector<std::int64_t>{5, 8}));
    EXPECT_EQ((*form->resultList)[0], first);
}

TEST_F(SearchTest, TwentyFiveResultsAreShownByTheTenRowsMadeAtTheStart) {
    // Taken before any answer, so the pointer comparison below shows that filling the grid neither
    // adds nor replaces a row.
    const std::vector<SearchGuildItem*> before = Rows();
    ASSERT_EQ(before.size(), 10u);
    std::vector<std::shared_ptr<GuildSearchResultInfo>> hits;
    for (std::int64_t id = 100; id < 125; ++id) hits.push_back(Entry(1, id));
    Answer(hits);
    EXPECT_EQ(form->Grid->trueNumber, 10);
    // 25 entries over 10 rows is 2.5, and the expected value is that rounded up.
    EXPECT_EQ(form->Grid->pullNum, 3.0f);
    EXPECT_EQ(form->Grid->amount, 25);
    EXPECT_EQ(Rows(), before);
    std::vector<std::int64_t> filled;
    for (SearchGuildItem* row : Rows()) filled.push_back(row->guildID);
    EXPECT_EQ(filled, (std::vector<std::int64_t>{100, 101, 102, 103, 104, 105, 106, 107, 108, 109}));

    // The grid's refill of a pooled row by a later index shows that entry; an index past the list is left.
    form->Grid->UpdateChildrenCallback(24, before[0]->GetTransform());
    EXPECT_EQ(before[0]->guildID, 124);
    form->Grid->UpdateChildrenCallback(25, before[0]->GetTransform());
    EXPECT_EQ(before[0]->guildID, 124);

    // An empty answer brings the amount to 0, but the ten rows stay in the pool for the next one.
    Answer({});
    EXPECT_EQ(form->Grid->amount, 0);
    EXPECT_EQ(Rows().size(), 10u);
}

TEST_F(SearchTest, ARowShowsItsKindLevelActivityAndTexts) {
    // The first four fields go into Entry; the others are what the row must show for them.
    struct Case {
        std::int32_t type;
        std::int32_t joinMethod;
        std::int32_t level;
        std::int32_t active;
        std::string label;
        bool invited;
        std::string levelText;
        std::string frame;
        std::string activity;
        float activityScale;
    };
    // Level 9 shows as 3 with frame 3, so levels above 3 share the top frame. Activity 1 hides the
    // icon by scale 0, while 2 and 3 each pick a sprite. The label depends on kind and join method
    // together: method 0 reads "free" on a hit but "invited" on an invitation.
    const Case cases[] = {
        {1, 0, 2, 1, "free", false, "2", "Sprites/UI/union/frame2", "<none>", 0},
        {1, 2, 3, 2, "vetted", false, "3", "Sprites/UI/union/frame3", "Sprites/UI/union/union_active_01", 1},
        {0, 0, 9, 3, "invited", true, "3", "Sprites/UI/union/frame3", "Sprites/UI/union/union_active", 1},
        {0, 1, 1, 7, "recommended", true, "1", "Sprites/UI/union/frame1", "<none>", 1},
    };
    for (const Case& c : cases) {
        Answer({Entry(c.type, 40, c.joinMethod, c.level, c.active)});
        SearchGuildItem& row = *Rows()[0];
        // Answer has already filled the row, and the row is reused by every case. Clearing the
        // icon and refreshing again keeps the third case's sprite out of the fourth, where
        // activity 7 must end with the empty sprite and scale 1 set here.
        row.livenessIcon->SetSprite(nullptr);
        row.livenessIcon->GetTransform()->SetLocalScale(engine::Vector3(1, 1, 1));
        row.Refresh((*form->resultList)[0]);
        EXPECT_EQ(TextOf(c.invited ? row.invitedText : row.joinText), c.label);
        // The two state blocks are switched by scale, 0 for hidden and 1 for shown, whereas the
        // red point is switched by its active flag.
        EXPECT_EQ(row.invitedState->GetTransform()->LocalScale().x, c.invited ? 1 : 0);
        EXPECT_EQ(row.joinState->GetTransform()->LocalScale().x, c.invited ? 0 : 1);
        EXPECT_EQ(ActiveOf(row.tip.TryGet()), c.invited);
        EXPECT_EQ(SpriteOf(row.itemBG), c.invited ? "Sprites/UI/union/union_search_bg_02" : "Sprites/UI/union/union_search_bg_01");
        EXPECT_EQ(TextOf(row.guildLevel), c.levelText);
        EXPECT_EQ(SpriteOf(row.guildIconFrame), c.frame);
        EXPECT_EQ(SpriteOf(row.livenessIcon), c.activity);
        EXPECT_EQ(row.livenessIcon->GetTransform()->LocalScale().x, c.activityScale);
        EXPECT_EQ(SpriteOf(row.guildIcon), "Sprites/UI/union/icon2");
        EXPECT_EQ(TextOf(row.guildBossName), "boss40");
        EXPECT_EQ(TextOf(row.guildPeopelNum), "4/20");
        EXPECT_EQ(TextOf(row.guildHonorCount), "90");
    }
}

TEST_F(SearchTest, ClickingAnInvitationHidesItsRedPointAsksForTheGuildAndHostsTheDetails) {
    // The id is 2571 with two different low bytes, so the wire check below also fixes the byte
    // order: eight bytes, highest first.
    Answer({Entry(0, 0x0A0B)});
    SearchGuildItem& row = *Rows()[0];
    ASSERT_TRUE(ActiveOf(row.tip.TryGet()));
    // Starts from another host's value, so the later check proves that the click itself sets
    // Search. That value decides which host shows the answer.
    system().guildTran = LabourUnionSystem::ShowGuildInfoTran::Labour;
    // Drops what opening the form sent, leaving only the click's request to compare.
    sent.clear();
    row.clickBtn->onClick.Invoke();
    EXPECT_FALSE(ActiveOf(row.tip.TryGet()));
    EXPECT_EQ(SentIds(), std::vector<std::int32_t>{136207});
    EXPECT_EQ(LastWire(136207), "00 00 00 00 00 00 0A 0B");
    EXPECT_EQ(system().guildTran, LabourUnionSystem::ShowGuildInfoTran::Search);
    // The next fill of the row shows the red point again.
    Answer({Entry(0, 0x0A0B)});
    EXPECT_TRUE(ActiveOf(row.tip.TryGet()));

    // The answer is hosted in the search form's own container.
    auto info = guildtest::Guild(0x0A0B, 2);
    EventManager::Instance().Broadcast(UIEventDefine::UIGuildInfoRefresh, info);
    ASSERT_TRUE(system().guildInfoForm);
    EXPECT_EQ(system().guildInfoForm->CurrentEntity()->GetTransform()->Parent(), form->GuildInfoFace->GetTransform());
    EXPECT_EQ(system().nowGuildInfo, info);
    EXPECT_EQ(TextOf(system().guildInfoForm->GuildName), "g2571");

    // Another host's request is not the search form's to show.
    system().guildInfoForm->Hide();
    system().guildTran = LabourUnionSystem::ShowGuildInfoTran::RankList;
    EventManager::Instance().Broadcast(UIEventDefine::UIGuildInfoRefresh, guildtest::Guild(9, 2));
    EXPECT_FALSE(system().guildInfoForm->IsShow());
}

TEST_F(SearchTest, EachShowSendsTheDefaultRequestAndResetsTheFilterAndName) {
    // The leading space and the comma must reach the wire untrimmed: 06 is the length, 20 the
    // space and 2C the comma.
    form->GuildNameInput->SetText(" Iron,");
    form->JoinApplyBtn->onClick.Invoke();
    EXPECT_EQ(form->joinMethod, 1);
    // Cleared after the filter click, so the count at the end covers the search click and the
    // second Show only.
    sent.clear();
    form->SearchBtn->onClick.Invoke();
    // IsDefault 0, the name as typed, join method 1.
    EXPECT_EQ(LastWire(136202), "00 06 20 49 72 6F 6E 2C 01");
    EXPECT_EQ(form->JoinAnyMark->GetTransform()->LocalScale().x, 0);
    EXPECT_EQ(form->JoinApplyMark->GetTransform()->LocalScale().x, 1);

    form->Hide();
    form->Show();
    EXPECT_EQ(form->joinMethod, 0);
    EXPECT_EQ(form->GuildNameInput->GetText(), "");
    EXPECT_EQ(form->JoinAnyMark->GetTransform()->LocalScale().x, 1);
    EXPECT_EQ(form->JoinApplyMark->GetTransform()->LocalScale().x, 0);
    // IsDefault 1, an empty name, join method 0.
    EXPECT_EQ(LastWire(136202), "01 00 00");
    EXPECT_EQ(CountSent(136202), 2u);
}

TEST_F(SearchTest, TheCreateButtonMakesTheCreationFormOnceAndAShowHidesIt) {
    form->CreateBtn->onClick.Invoke();
    ASSERT_TRUE(system().createGuildForm);
    // Kept to compare identity later: the second click must show this same form again and not
    // build another.
    const auto created = system().createGuildForm;
    EXPECT_EQ(created->CurrentEntity()->GetTransform()->Parent(), form->GuildCreateFace->GetTransform());
    EXPECT_TRUE(created->IsShow());
    // The search form is already showing here, so hiding the creation form must not depend on a
    // Hide coming first.
    form->Show();
    EXPECT_FALSE(created->IsShow());
    form->CreateBtn->onClick.Invoke();
    EXPECT_EQ(system().createGuildForm, created);
    EXPECT_TRUE(created->IsShow());
}

TEST_F(SearchTest, DestroyingTheFormRemovesItsHandlers) {
    // Counts are compared with their own earlier values, so handlers of other listeners do not
    // disturb the test.
    const std::size_t list = Handlers(UIEventDefine::UIRefreshGuildList);
    const std::size_t info = Handlers(UIEventDefine::UIGuildInfoRefresh);
    ASSERT_GE(list, 1u);
    ASSERT_GE(info, 1u);
    form->Destroy();
    EXPECT_EQ(Handlers(UIEventDefine::UIRefreshGuildList), list - 1);
    EXPECT_EQ(Handlers(UIEventDefine::UIGuildInfoRefresh), info - 1);
}

}  // namespace UISearchGuildForm_test
