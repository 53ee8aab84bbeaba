/*
 * Drives the honour screen with the events it listens to and with its own buttons, then reads back
 * its texts, scales, sent message ids and recorded boxes. The fixture opens the form from its
 * template on top of the lobby fixture, with a small rank table, a player of id 500 and a
 * recording guild hook. Shown and hidden parts are told apart by scale, since the screen scales
 * them rather than switching them off; the mask is the exception and is checked by its active
 * flag. One form serves a whole test, so successive broadcasts also prove that a refresh
 * overwrites what the last one left.
 */
#include "app/profile/UIHonorForm.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/hooks/AppHook.h"
#include "app/hooks/GuildHooks.h"
#include "support/app/lobby/LobbyInCodeTestFixture.h"
#include "app/player/Player.h"
#include "support/app/player/PlayerTestTables.h"
#include "config/SrcFactory.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "protocol/guild/GuildRecords.h"
#include "protocol/player/PlayerMessages.h"
#include "protocol/records/PlayerRecords.h"
#include "ui/framework/UIManager.h"
#include "support/hooks/RecordingGuildHooks.h"

namespace UIHonorForm_test {

// Reads x alone, which is enough to tell a hidden part (0) from a shown one.
float ScaleOf(const engine::SceneObject* object) { return object->GetTransform()->LocalScale().x; }
// For components such as texts and buttons the scale sits on the object that carries them. The
// reference is followed without a null check, so the field must be bound.
template <class C>
float ScaleOf(const engine::Ref<C>& part) {
    return ScaleOf(part->Owner());
}
// A scene object reference is measured directly, with no owner in between. Overload resolution
// prefers this plain function to the template above when both match.
float ScaleOf(const engine::Ref<engine::SceneObject>& part) { return ScaleOf(part.TryGet()); }

// The scale of each star of a panel, star1 first.
std::vector<float> Stars(const engine::Ref<engine::SceneObject>& panel) {
    std::vector<float> scales;
    // The panels hold different numbers of stars, so names are tried upwards until one is missing:
    // a panel with star1 to star3 gives three scales. A gap in the numbering would end the list
    // early.
    for (int i = 1;; ++i) {
        engine::Transform* star = panel->GetTransform()->Find("star" + std::to_string(i));
        if (!star) return scales;
        scales.push_back(ScaleOf(star->Owner()));
    }
}

class HonorFormTest : public lobbytest::LobbyInCodeTest {
protected:
    void SetUp() override {
        LobbyInCodeTest::SetUp();
        Player::PlayerData = std::make_shared<PlayerDataInfo>();
        Player::PlayerData->PlayerId = 500;
        // Tiers 1 to 3 with 3, 4 and 5 stars of which 1, 2 and 2 are lit, and tier 4 without stars.
        auto ranks = playertest::Table(SrcFactory::t_arenaRankContainer);
        // Each tuple is id, star_max and star. The first three maxima differ so that each selects
        // a different panel, and the ids run from 1 because tier 0 is expected to fall back to row
        // 1.
        for (auto [id, max, star] : std::vector<std::tuple<int, int, int>>{{1, 3, 1}, {2, 4, 2}, {3, 5, 2}, {4, 0, 0}}) {
            auto row = std::make_shared<T_arenaRankResolve>();
            row->SetId(id);
            row->SetStar_max(max);
            row->SetStar(star);
            row->SetMax_exp(100 * id);
            ranks->Put(row);
        }
        // Set before the form opens, so that calls made during opening already reach the recorder.
        AppHook<GuildHooks>::Set(guilds);
        form = UIManager::Instance().Open<UIHonorForm>(UILevelDefine::KNone, UIHonorForm::kTemplate);
        ASSERT_NE(form, nullptr);
        // A fatal failure in SetUp keeps the test body from running, so these checks stop the
        // tests from following unbound fields.
        ASSERT_NE(form->rankSrarPanel3.TryGet(), nullptr);
        ASSERT_NE(form->weekBestCount.TryGet(), nullptr);
        Frames(1);
        // Drops what was sent while opening and during the first frame; the tests compare the
        // whole list of sent ids.
        sent.clear();
    }

    // Builds the answer for player 700, who is not the own player 500. No guild is set on it,
    // which is what the invitation test relies on. The rate is in tenths of a percent.
    static std::shared_ptr<PlayerBriefInfo> Brief(std::int32_t zhousaiBest, std::int32_t moheMaxRate) {
        auto brief = std::make_shared<PlayerBriefInfo>();
        brief->ZhousaiBest(zhousaiBest);
        brief->MoheMaxRate(moheMaxRate);
        brief->PlayerId(700);
        brief->JifenMax(2);
        auto info = std::make_shared<ShowInfo>();
        info->Name("Other");
        info->DuanGrade(2);
        brief->ShowInfo(info);
        return brief;
    }

    static std::shared_ptr<ResLookOtherMessage> Look(std::shared_ptr<PlayerBriefInfo> brief) {
        auto look = std::make_shared<ResLookOtherMessage>();
        look->Brief(std::move(brief));
        return look;
    }

    std::shared_ptr<RecordingGuildHooks> guilds = std::make_shared<RecordingGuildHooks>();
    UIHonorForm* form = nullptr;
};

// A weekly best of 0 means no place: the own card shows "9999" for it, another player's card shows
// "0". The rate loses its last digit without rounding, so 875 gives "87%" and 9 gives "0%".
TEST_F(HonorFormTest, OwnAndOtherHonoursFillTheirFields) {
    struct Case {
        const char* what;
        bool own;
        std::int32_t zhousaiBest, moheMaxRate;
        std::string weekBest, boxRate;
    };
    const std::vector<Case> cases = {
        {"own, no weekly place", true, 0, 875, "9999", "87%"},
        {"own, third place", true, 3, 9, "3", "0%"},
        {"other, no weekly place", false, 0, 875, "0", "87%"},
        {"other, fifth place", false, 5, 1000, "5", "100%"},
    };
    for (const auto& c : cases) {
        if (c.own) {
            // The own brief also carries the name "Other", so finding Player::Name on the card
            // proves that the name is not taken from the brief.
            Player::PlayerData->playerHonor = Brief(c.zhousaiBest, c.moheMaxRate);
            EventManager::Instance().Broadcast(UIEventDefine::UIHonorRefresh);
        } else {
            EventManager::Instance().Broadcast(UIEventDefine::UILookOtherRefresh, Look(Brief(c.zhousaiBest, c.moheMaxRate)));
        }
        EXPECT_EQ(form->weekBestCount->text, c.weekBest) << c.what;
        EXPECT_EQ(form->boxWinRate->text, c.boxRate) << c.what;
        EXPECT_TRUE(form->maskTrans->ActiveSelf()) << c.what;
        EXPECT_EQ(form->playerName->text, c.own ? Player::Name : "Other") << c.what;
    }
}

// The row's star_max picks the panel and its star count says how many are lit. For tier 2 that is
// 4 and 2: panel 3 is scaled to 0.5, its first two stars to 0.4 and the other two to 0.
TEST_F(HonorFormTest, StarsByTheTiersRow) {
    struct Case {
        const char* what;
        std::int32_t tier;
        std::vector<float> panels;  // panel 1, 2, 3
        std::vector<float> stars;   // of the panel shown
    };
    const std::vector<Case> cases = {
        {"4 stars, 2 lit: panel 3", 2, {0, 0, 0.5f}, {0.4f, 0.4f, 0, 0}},
        {"5 stars, 2 lit: panel 2", 3, {0, 0.5f, 0}, {0.4f, 0.4f, 0, 0, 0}},
        {"tier 0 reads tier 1: panel 1", 0, {0.5f, 0, 0}, {0.4f, 0, 0}},
        {"no stars", 4, {0, 0, 0}, {}},
        {"a tier without a row", 99, {0, 0, 0}, {}},
    };
    for (const auto& c : cases) {
        for (auto* panel : {form->rankSrarPanel1.TryGet(), form->rankSrarPanel2.TryGet(), form->rankSrarPanel3.TryGet()}) {
            // Every panel starts out shown, so a zero afterwards must come from RefreshStar and
            // not from the previous case.
            panel->GetTransform()->SetLocalScale(engine::Vector3(1, 1, 1));
        }
        UIHonorForm::RefreshStar(c.tier, form->rankSrarPanel1.TryGet(), form->rankSrarPanel2.TryGet(),
                                 form->rankSrarPanel3.TryGet());
        const std::vector<float> panels = {ScaleOf(form->rankSrarPanel1), ScaleOf(form->rankSrarPanel2),
                                           ScaleOf(form->rankSrarPanel3)};
        EXPECT_EQ(panels, c.panels) << c.what;
        // With no panel shown there are no stars to compare, and the choice below would fall
        // through to panel 3.
        if (c.stars.empty()) continue;
        const auto& shown = c.panels[0] > 0 ? form->rankSrarPanel1 : c.panels[1] > 0 ? form->rankSrarPanel2 : form->rankSrarPanel3;
        EXPECT_EQ(Stars(shown), c.stars) << c.what;
    }
}

// The button appears when the looked-at player has no guild and the own player has one. A click
// sends one message and swaps the button for the tip, so the same card offers no second
// invitation.
TEST_F(HonorFormTest, AGuildlessPlayerCanBeInvitedIntoTheOwnGuild) {
    guilds->myGuild = std::make_shared<GuildInfo>();
    EventManager::Instance().Broadcast(UIEventDefine::UILookOtherRefresh, Look(Brief(0, 0)));
    EXPECT_EQ(ScaleOf(form->inviteGuildBtn), 1);
    EXPECT_EQ(ScaleOf(form->inviteGuildTip), 0);
    EXPECT_EQ(ScaleOf(form->guildBtn), 0);
    form->inviteGuildBtn->onClick.Invoke();
    EXPECT_EQ(SentIds(), std::vector<std::int32_t>{136206});
    EXPECT_EQ(ScaleOf(form->inviteGuildTip), 1);
    EXPECT_EQ(ScaleOf(form->inviteGuildBtn), 0);

    // Without an own guild there is nothing to invite into.
    guilds->myGuild.reset();
    EventManager::Instance().Broadcast(UIEventDefine::UILookOtherRefresh, Look(Brief(0, 0)));
    EXPECT_EQ(ScaleOf(form->inviteGuildBtn), 0);
}

// Several screens can ask for guild info, and guildTran records which one did. An answer arriving
// under RankList is left alone; after OnClickItem has set Honor, the same answer is taken and
// stored as nowGuildInfo.
TEST_F(HonorFormTest, TheGuildFormOpensOnlyForTheHonourScreensAsk) {
    auto guild = std::make_shared<GuildInfo>();
    guilds->guildTran(GuildHooks::RankList);
    EventManager::Instance().Broadcast(UIEventDefine::UIGuildInfoRefresh, guild);
    EXPECT_EQ(guilds->nowGuildInfo(), nullptr);
    // No honours were filled in here, so the id that OnClickItem needs is set by hand.
    form->guildID = 42;
    form->OnClickItem();
    EXPECT_EQ(SentIds(), std::vector<std::int32_t>{136207});
    EXPECT_EQ(guilds->guildTran(), GuildHooks::Honor);
    EventManager::Instance().Broadcast(UIEventDefine::UIGuildInfoRefresh, guild);
    EXPECT_EQ(guilds->nowGuildInfo(), guild);
}

// Each refresh binds the button boxes anew. Two refreshes followed by one click must give one box;
// listeners that piled up would give two.
TEST_F(HonorFormTest, TheBonusButtonsKeepOnlyTheLatestBox) {
    Player::GoldIncomeRatio = 15;
    EventManager::Instance().Broadcast(UIEventDefine::UIHonorRefresh);
    EventManager::Instance().Broadcast(UIEventDefine::UIHonorRefresh);
    EXPECT_EQ(form->goldText->text, "+15%");
    boxes->boxes.clear();
    form->goldBtn->onClick.Invoke();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->boxes[0].title, "brul_提示");
}

TEST_F(HonorFormTest, ADestroyedScreenHearsNoMoreEvents) {
    const std::vector<UIEventDefine> events = {UIEventDefine::UIHonorRefresh, UIEventDefine::UIGuildInfoRefresh,
                                               UIEventDefine::UILookOtherRefresh};
    std::vector<std::size_t> open;
    // Other parts of the lobby may listen to the same events, so the counts are compared before
    // and after instead of against zero.
    for (auto e : events) open.push_back(EventManager::Instance().HandlerCount(engine::EnumValue(e)));
    engine::SceneObject::Destroy(form->Owner());
    // Lets a frame pass before counting, so that a destruction carried out at the end of the frame
    // is included.
    Frames(1);
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(EventManager::Instance().HandlerCount(engine::EnumValue(events[i])), open[i] - 1) << i;
    }
    // Nothing is asserted after this: the broadcast must simply run through without reaching the
    // destroyed form.
    EventManager::Instance().Broadcast(UIEventDefine::UIHonorRefresh);
}

TEST_F(HonorFormTest, CloseHidesTheScreenAndShowsTheLobbyAgain) {
    EventManager::Instance().Broadcast(UIEventDefine::UIHonorRefresh);
    // Hidden by hand first, so that AnimShown below can only become true through the closing.
    lobby->m_mainUIAnima->SetActive(false);
    form->closeBtn->onClick.Invoke();
    EXPECT_FALSE(form->maskTrans->ActiveSelf());
    EXPECT_TRUE(AnimShown());
}

}  // namespace UIHonorForm_test
