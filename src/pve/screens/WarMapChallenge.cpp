// The stage description and the challenge of the campaign map view.
#include <algorithm>

#include "app/core/ClientSetting.h"
#include "app/core/GameCenter.h"
#include "app/core/GameMainSystem.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/GuideTypes.h"
#include "app/hooks/PveHooks.h"
#include "app/lobby/LobbyView.h"
#include "ui/framework/UIManagement.h"
#include "app/hooks/TutorialHooks.h"
#include "app/player/Player.h"
#include "app/player/PlayerDataInfo.h"
#include "app/player/SaveRecords.h"
#include "cards/screens/CardIcon.h"
#include "config/DBtools.h"
#include "config/DeckRecord.h"
#include "config/SrcFactory.h"
#include "config/dCard.h"
#include "config/tables/BattleTables.h"
#include "config/tables/PveTables.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Selectable.h"
#include "net/hooks/LoadingTipHook.h"
#include "net/Networker.h"
#include "protocol/pve/PveMessages.h"
#include "pve/screens/BattleItem.h"
#include "pve/screens/CopyMapScene.h"
#include "pve/screens/PveRows.h"
#include "pve/screens/ViewTools.h"
#include "pve/screens/WarMap.h"
#include "pve/screens/WarMapItem.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/UITool.h"

namespace pveview {

using namespace pveviewtools;

namespace warmapchallengedetail {

// Takes the number after the first underscore: "1_11" gives 11. An id without an underscore gives
// 0, and so does one with no digits after it, because atoi reads that as 0.
std::int32_t StageNumber(const std::string& id) {
    const std::size_t cut = id.find('_');
    return cut == std::string::npos ? 0 : std::atoi(id.c_str() + cut + 1);
}

// The third argument gives the warning form of the box. Callers pass either a language key or text
// that is already formatted, as the race check in ChallengeBattle does.
void Warn(const std::string& text) { MessageBox::ShowMessage("brul_提示", text, true, MessageBoxButtonChoice::Ok); }

// Falls back to 0 when no runtime is current, so callers need no null test of their own.
double MonotonicNow() {
    engine::Runtime* runtime = engine::Runtime::Current();
    return runtime != nullptr ? runtime->GetClock().MonotonicSeconds() : 0.0;
}

// A ref whose object has already gone yields null and is skipped. The list is emptied as well, so
// the next fill starts from nothing and no object is destroyed twice.
void ClearObjects(std::vector<engine::Ref<engine::SceneObject>>& objects) {
    for (const auto& ref : objects) {
        if (engine::SceneObject* o = ref.TryGet()) engine::SceneObject::Destroy(o);
    }
    objects.clear();
}

// The amount of the first [type, amount] pair of a reward cell, and its type; 0 without one.
std::pair<std::int32_t, std::int32_t> FirstReward(const IntLists& pairs) {
    // A first pair with fewer than two numbers counts as no reward. The cell [[0,100]] gives type
    // 0 and amount 100; later pairs are not read.
    if (pairs.empty() || pairs.front().size() < 2) return {0, 0};
    return {pairs.front()[0], pairs.front()[1]};
}

// The race names as the language keys spell them.
std::string RaceKey(std::int32_t race) {
    static constexpr std::pair<std::int32_t, const char*> kNames[] = {
        {-1, "none"}, {0, "Empire"}, {1, "Stone"},    {2, "Abyss"},     {3, "WinterGod"},
        {4, "Zen"},   {5, "Secret"}, {6, "Paradise"}, {100, "Neutral"},
    };
    // A linear search is enough for a table this short. A race missing from it falls through to
    // its number, so 7 becomes "brul_7".
    for (const auto& [value, name] : kNames) {
        if (value == race) return std::string("brul_") + name;
    }
    return "brul_" + std::to_string(race);
}

}  // namespace warmapchallengedetail

using namespace warmapchallengedetail;

std::string RaceLanguageKey(std::int32_t race) { return RaceKey(race); }

// Position is local to the parent. The result is null when the template or the parent is missing
// or the creation fails, and the caller has to keep the returned object if it is to be destroyed
// later.
engine::SceneObject* WarMap::AddBossIcon(engine::SceneObject* parent, std::int32_t cardId, float x, float y) {
    auto tmpl = CustomResources::GetTemplateByName(BossIcon::kTemplate);
    engine::SceneObject* o = tmpl && parent != nullptr ? UITool::CreateObject(tmpl, parent->GetTransform()) : nullptr;
    if (o == nullptr) return nullptr;
    o->GetTransform()->SetLocalScale({1, 1, 1});
    o->GetTransform()->SetLocalPosition({x, y, 0});
    // The icon is filled only if the template carries the component; without it the object is
    // still returned, placed but not refreshed.
    if (BossIcon* icon = o->GetComponent<BossIcon>()) icon->Refresh(cardId);
    return o;
}

// Builds the icon for any card id, then shrinks the picture and adds a rarity frame for Support
// cards alone. Null means the same as in AddBossIcon.
engine::SceneObject* WarMap::AddCardIcon(engine::SceneObject* parent, std::int32_t cardId, float x, float y) {
    auto tmpl = CustomResources::GetTemplateByName("UI/PVE/CardIcon");
    if (!tmpl || parent == nullptr) return nullptr;
    engine::SceneObject* o = UITool::CreateObject(tmpl, parent->GetTransform());
    if (o == nullptr) return nullptr;
    o->GetTransform()->SetLocalScale({1, 1, 1});
    if (CardIcon* icon = o->GetComponent<CardIcon>()) icon->Refresh(cardId);
    o->GetTransform()->SetLocalPosition({x, y, 0});
    // An id without a definition gives null here; the icon then stays as Refresh left it, without
    // a frame.
    const auto card = DBtools::GetCardMod(cardId);
    if (card && card->Type == CardType::Support) {
        engine::Transform* t = o->GetTransform();
        // Both child counts are checked before the grandchild is reached, so a template with a
        // flatter tree is left at full size.
        if (t->ChildCount() > 0 && t->GetChild(0)->ChildCount() > 0)
            t->GetChild(0)->GetChild(0)->SetLocalScale({0.8f, 0.8f, 0.8f});
        const auto rarity = static_cast<std::int32_t>(card->Rarity);
        // The rarity becomes part of the sprite name, so only 0 to 4 are let through: rarity 2
        // loads FC_2, and a value outside the range gets no frame.
        if (rarity >= 0 && rarity <= 4) {
            engine::SceneObject* frame = engine::SceneObject::CreateUi("frame");
            frame->GetTransform()->SetParent(t, false);
            frame->GetTransform()->SetLocalPosition({0, 0, 0});
            // The frame hangs on the icon's root and not under the shrunken grandchild, so it
            // inherits none of that scale and needs the same 0.8 itself to match.
            frame->GetTransform()->SetLocalScale({0.8f, 0.8f, 0.8f});
            auto* image = frame->AddComponent<engine::Image>();
            image->SetSprite(CustomResources::GetSpriteByName("UI/NewCardBase/FC_" + std::to_string(rarity)));
            // Has to follow SetSprite, since the native size is taken from the sprite.
            image->SetNativeSize();
        }
    }
    return o;
}

// Fills the panel from the stage's table row and the player's record, then opens it. Without a row
// nothing on screen changes. For a large stage the first call may end at the notice, and the OK of
// that notice calls this method again to finish the work.
void WarMap::ShowBattleDesc(const std::string& battleID) {
    const auto row = StageRow(battleID);
    if (!row) {
        FLogger::LogWarning("WarMap: stage " + battleID + " has no t_pve row");
        return;
    }
    // The callbacks below can run after this call has ended, so they hold a ref and not a bare
    // pointer; the notice's callback tests it before use.
    const engine::Ref<WarMap> self(this);
    UITool::RegisterCurrentForm(Callback<>(self, &WarMap::CloseBattleDesc));
    if (row->Type() == 1 || row->Type() == 2) {
        Show(bossIcon, true);
        Show(bossPicture, true);
        SetSprite(battleDescBg, "UI/Common/bg_battle_2", false);
        // The account name is part of the key, so each account on the device gets the notice once:
        // account "acc" stores its own flag.
        const std::string key = ClientSetting::Account + "是否完成大岛引导";
        if (engine::Prefs::GetInt(key, 0) == 0) {
            MessageBox::ShowMessage("brul_挑战关", UITool::AddLineBreaks(LanguageTool::GetTextByKey("brul_挑战关提示")),
                                    false, MessageBoxButtonChoice::Ok,
                                    Callback<>([self, battleID] {
                                        if (WarMap* map = self.TryGet()) map->ShowBattleDesc(battleID);
                                    }));
            // The flag is stored as soon as the box is requested. When OK calls ShowBattleDesc
            // again it reads 1 and goes on to the panel; were it still 0, the notice would come up
            // again instead.
            engine::Prefs::SetInt(key, 1);
            // Leaves before curBattleID is set and the panel is shown, so until OK the previously
            // chosen stage stays the current one.
            return;
        }
    } else {
        Show(bossIcon, false);
        Show(bossPicture, false);
        SetSprite(battleDescBg, "UI/Common/bg_battle_1", false);
    }
    const std::int32_t cost = row->Cost();
    if (cost >= 0 && cost <= 4) {
        // Icons with an index below the cost are lit: a cost of 3 shows icons 0, 1 and 2 and hides
        // the rest.
        for (std::size_t i = 0; i < energyIcons.size(); ++i) Show(energyIcons[i], static_cast<std::int32_t>(i) < cost);
    }
    SavePosition();
    SetText(battleName, LanguageTool::GetTextByKey("brul_" + row->Name()));
    // This list holds the reward card icons as well as the enemies, so clearing it removes both
    // kinds left by the previous stage.
    ClearObjects(enemyIcons);
    const auto& enemies = row->Enemy_displayList();
    for (std::size_t i = 0; i < 3 && i < enemies.size(); ++i) {
        // A zero entry is skipped without moving the others. With [3001,0,3003] the icons stand at
        // -170 and 170, and the middle slot at 0 stays empty.
        if (enemies[i] <= 0) continue;
        if (engine::SceneObject* icon =
                AddBossIcon(goBattleDesc.TryGet(), enemies[i], -170.0f + 170.0f * static_cast<float>(i), 140.0f))
            enemyIcons.emplace_back(icon);
    }
    ClearObjects(rewardCardImages);
    auto record = Player::GetStageRecord(m_mapID, battleID);
    const std::int32_t wins = record ? record->Wins : 0;
    // The rewards belong to the first two wins. From the second win on, the whole bonus block
    // gives way to the no-bonus text.
    if (wins > 1) {
        Show(goBonus, false);
        Show(testNoBonus, true);
        Show(imageChallenge, false);
    } else {
        // Ties the table cells of one reward step to the widgets that show them, so both steps
        // share the loop below. The widget members are references to the map's own fields, not
        // copies.
        struct Step {
            const IntLists& gold;
            const std::vector<std::int32_t>& cards;
            engine::Ref<engine::Text>& text;
            engine::Ref<engine::Image>& icon;
            engine::Ref<engine::SceneObject>& anchor;
        };
        const Step steps[] = {{row->Gold_reward1List(), row->Card_reward1List(), textBonus1, imageBonus1, textTran1},
                              {row->Gold_reward2List(), row->Card_reward2List(), textBonus2, imageBonus2, textTran2}};
        for (const Step& step : steps) {
            const auto [type, amount] = FirstReward(step.gold);
            // An absent reward arrives from FirstReward as amount 0 and hides its text and icon,
            // which may still be showing those of another stage.
            if (amount < 1) {
                Show(step.text, false);
                Show(step.icon, false);
            } else {
                Show(step.text, true);
                Show(step.icon, true);
                SetText(step.text, std::to_string(amount));
                if (engine::Image* image = step.icon.TryGet()) {
                    image->SetSprite(UITool::GetRewardIcon(static_cast<RewardType>(type)));
                    image->SetNativeSize();
                }
            }
            // Counts icons actually placed, not list positions, so skipped entries leave no gap,
            // unlike the enemy slots. [0,701,702] puts 701 at x 186 and 702 at 294.
            float k = 0;
            for (std::int32_t card : step.cards) {
                if (card <= 0) continue;
                if (engine::SceneObject* icon = AddCardIcon(step.anchor.TryGet(), card, 186.0f + 108.0f * k, 0)) {
                    // Kept with the enemies so that the clearing at the start of the next
                    // description destroys it.
                    enemyIcons.emplace_back(icon);
                    ++k;
                }
            }
        }
        // One win ticks the first step. The second tick is never needed here, because two wins
        // hide the block altogether.
        Show(imageCheck1, wins > 0);
        Show(imageCheck2, false);
        Show(goBonus, true);
        Show(testNoBonus, false);
        Show(imageChallenge, true);
    }
    // Only the number is stored, 11 for "1_11". ChallengeBattle joins it with curMapID to get the
    // id back, and OnChallengeStageResult reads it too, so this has to be set before the challenge
    // button is used.
    Player::curBattleID = StageNumber(battleID);
    Show(goBattleDesc, true);
    if (engine::SceneObject* panel = goBattleDesc.TryGet()) {
        if (auto* entry = panel->GetComponent<UIManagement>()) entry->SetOpenAction(Callback<>(self, &WarMap::CloseBattleDesc));
    }
    TutorialHooks& tutorial = AppHook<TutorialHooks>::Current();
    if (tutorial.HasTutorialForm() && tutorial.isGuide()) {
        tutorial.DoGuideUI(GuideValue(UIGuide::TapStage), 0);
        tutorial.OpenBattleItemGuide();
    }
}

void WarMap::CloseBattleDesc() { Show(goBattleDesc, false); }

// Sends the challenge for the stage that ShowBattleDesc last stored. The checks run in a fixed
// order and the first that fails ends the press, so the player sees one reason at a time and
// nothing is sent.
void WarMap::ChallengeBattle() {
    // 1. The repeat guard runs on the monotonic clock: a device clock change can neither block nor open it.
    const double now = MonotonicNow();
    if (now < dtLastClickChallengeButton) return;
    // Set before the checks, so a press they refuse also starts the wait. A press stopped by the
    // guard returns earlier and does not extend it.
    dtLastClickChallengeButton = now + kChallengeGuard;
    // 2. The rows of the stage, its campaign and its page.
    const std::string stageId = std::to_string(Player::curMapID) + "_" + std::to_string(Player::curBattleID);
    const auto row = StageRow(stageId);
    const auto campaign = CampaignRow(Player::curMapID);
    const auto page = row ? PageRow(row->CampId()) : nullptr;
    // All three rows are dereferenced below, so a press without any one of them ends here.
    if (!row || !campaign || !page) {
        FLogger::LogWarning("WarMap: stage " + stageId + " lacks its t_pve, t_battle or t_campaignmap row");
        return;
    }
    PlayerDataInfo* data = Player::PlayerData.get();
    // 3. Dungeon lives: the portal's failures measured against the dungeon's tries.
    if (page->IsDungeon() == 1 && !page->RelationBarrier().empty()) {
        // The page names its portal by a campaign and a stage id, and a portal "1_4" is looked up
        // as stage 4. With 3 tries, 2 failures go on and 3 stop the press; a portal without a
        // record has no failures to count.
        const auto portal = Player::GetStageRecord(page->RelationBattle(), StageNumber(page->RelationBarrier()));
        if (portal && portal->Failures >= page->ChallengeTimes()) {
            if (CopyMapScene* dungeon = CopyMapScene::Instance()) {
                dungeon->BuyLifeFromBattle();
            } else {
                FLogger::LogWarning("WarMap: no dungeon map for the try purchase");
            }
            return;
        }
    }
    // 4. Vitality; a stage won three times is free of it.
    if (data != nullptr && data->Vitality < row->Cost()) {
        const auto record = Player::GetStageRecord(m_mapID, Player::curBattleID);
        if (!record || record->Wins < 3) {
            ShowEnergyPanel(true);
            return;
        }
    }
    // 5. A deck to fight with.
    const std::int32_t deckIndex = Player::CurrentDeckNumber();
    const std::size_t decks = data != nullptr ? data->DeckList.size() : 0;
    // The order of the tests matters: with no player data the deck count is 0, so the index test
    // fails before data is dereferenced. An empty slot in the list is refused like a bad index.
    if (deckIndex < 0 || static_cast<std::size_t>(deckIndex) >= decks || !data->DeckList[deckIndex]) {
        Warn("brul_卡组异常,暂时无法挑战");
        return;
    }
    const DeckRecord& deck = *data->DeckList[deckIndex];
    // 6. The client's 30-card test, when switched on.
    if (Check30Cards && deck.Deck.size() < 30) {
        Warn("brul_卡牌不足30张无法挑战");
        return;
    }
    // 7. The campaign's race: cards without a definition are skipped, the rest counted.
    std::int32_t count = 0;
    for (std::int32_t id : deck.Deck) {
        const auto card = DBtools::GetCardMod(id);
        if (card && static_cast<std::int32_t>(card->Race) == campaign->Race()) ++count;
    }
    // With a minimum of 3, two matching cards are refused and three pass; a minimum of 0 lets any
    // deck through.
    if (count < campaign->Race_min()) {
        // The race name is translated first and goes into {0} of the message, the minimum into
        // {1}.
        Warn(LanguageTool::GetTextByKey("brul_无法挑战：卡组中{0}卡牌需要≥{1}张",
                                        LanguageTool::GetTextByKey(RaceKey(campaign->Race())), campaign->Race_min()));
        return;
    }
    // 8. Send.
    if (auto tips = Hook<LoadingTipHook>::Get()) tips->BeginLoading(3);
    ReqChallengeBattleMessage request;
    // The stage travels as its full id, such as "1_1", while the campaign is sent as a plain
    // number.
    request.BarrierId(stageId);
    request.BattleId(Player::curMapID);
    request.CardGroupId(deck.GroupId);
    Networker::Instance().SendMessage(request, request.GetId());
    TutorialHooks& tutorial = AppHook<TutorialHooks>::Current();
    if (tutorial.HasTutorialForm()) tutorial.DoGuideUI(GuideValue(UIGuide::TapChallenge), 0);
}

namespace warmapchallengedetail {
// Indexed by result code minus 1, so the order of the entries must follow codes 1 to 8.
constexpr const char* kRefusals[] = {
    "brul_请求挑战关卡失败状态不正确",   "brul_请求挑战关卡失败没有这个战役", "brul_请求挑战关卡失败战役没有开启",
    "brul_请求挑战关卡失败没有这个关卡", "brul_请求挑战关卡失败没有这个卡组", "brul_请求挑战关卡失败关卡没有开启",
    "brul_请求挑战关卡失败卡组不能使用", "brul_请求挑战关卡失败体力不够",
};
}  // namespace warmapchallengedetail

// Handles each answer to the request. The tutorial flag and the loading tip are cleared before the
// code is examined, so a refusal releases them too. A null message counts as -1 and shows no box.
void WarMap::OnChallengeStageResult(bool, std::shared_ptr<const ResChallengeBattleMessage> message) {
    LobbyView::InTutorial = false;
    const std::int32_t result = message ? message->Result() : -1;
    FLogger::LogError(" 消息处理_请求挑战关卡结果   " + std::to_string(result));
    if (auto tips = Hook<LoadingTipHook>::Get()) tips->EndLoading();
    if (result == 0) {
        AppHook<PveHooks>::Current().HideWorldMapHost();
        AppHook<PveHooks>::Current().HideCanvasPve();
        if (GameCenter::gameMainSystem) GameCenter::gameMainSystem->PreBattlePage = PreBattlePageKind::PVE;
        if (Player::curBattleID != 0 && Player::CurrentCampaignRecord) {
            const auto record = Player::CurrentCampaignRecord->GetStageRecord(Player::curBattleID);
            const auto row = StageRow(std::to_string(Player::curMapID) + "_" + std::to_string(Player::curBattleID));
            const std::int32_t saved = Player::SaveData ? Player::SaveData->Vitality : 0;
            // Stages with three wins are exempt from the vitality check in ChallengeBattle, so the
            // refresh is kept to those below that; a stage without a record counts as below.
            if ((!record || record->Wins < 3) && row && saved > row->Cost()) RefreshGold();
        }
        CloseBattleDesc();
        return;
    }
    if (result >= 1 && result <= 8) {
        // Refusals leave the description open, so the player can change something and press again.
        // Codes without a branch, such as 9, show nothing.
        Warn(kRefusals[result - 1]);
    } else if (result == 11) {
        MessageBox::ShowMessage("brul_提示", "brul_卡牌不足30张无法挑战", false, MessageBoxButtonChoice::Ok);
    }
}

}  // namespace pveview
