/*
 * Draws the star-sea expedition: a map of stage nodes, the stage info panel with its boss, race
 * and reward parts, and the checks before a challenge is sent. The run itself (difficulty, stage
 * ids, wins, forbidden races) is read from OceanStarSystem at each redraw, while the clear counts
 * and the end time come from the lobby's Purchase popup. RefreshStarSea hands each stage to its
 * node, a tap on an open node leads to ShowStageInfo, and RequestEnterBattle sends the stage
 * remembered there. Unlock effects take two steps: a redraw marks the newly opened nodes, then
 * UnlockItem plays them, so the redraw has to come first.
 */
#include "pve/screens/PveTournament.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/core/GameCenter.h"
#include "app/lobby/LobbyView.h"
#include "app/player/Player.h"
#include "app/player/PlayerDataInfo.h"
#include "cards/screens/BattleDeck.h"
#include "config/DBtools.h"
#include "config/SrcFactory.h"
#include "config/dCard.h"
#include "config/tables/PveTables.h"
#include "engine/assets/AssetTypes.h"
#include "engine/input/Input.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/objects/UiRect.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/Template.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/tween/TweenComponents.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/EventManager.h"
#include "foundation/FLogger.h"
#include "foundation/UIEventDefine.h"
#include "net/HeartSystem.h"
#include "net/hooks/LoadingTipHook.h"
#include "pve/CampaignRecords.h"
#include "pve/OceanStarSystem.h"
#include "pve/screens/BattleItem.h"
#include "pve/screens/Purchase.h"
#include "pve/screens/UnlockFade.h"
#include "pve/screens/ViewTools.h"
#include "pvp/screens/SceneTournament.h"
#include "pvp/screens/TourIcon.h"
#include "pvp/screens/Tournament.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/framework/CustomResources.h"
#include "ui/framework/UIManagement.h"
#include "ui/framework/UIManagementOf.h"
#include "ui/framework/UIManager.h"
#include "ui/hooks/AssetLoader.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/UITool.h"

namespace pveview {

namespace pvetournament_detail {

using pveviewtools::SetText;
using pveviewtools::Show;
using pveviewtools::Shown;

// Black at about three quarters opacity, so a locked island shows as a dark shape.
constexpr engine::Color kLockedIcon{0, 0, 0, 0.745f};
constexpr float kUnlockDelay = 0.2f;
constexpr float kRaceScale = 0.75f;

std::shared_ptr<T_oceanlibraryBean> StageRow(const std::string& id) {
    const auto& table = SrcFactory::t_oceanlibraryContainer;
    return table ? table->GetBean(id) : nullptr;
}

// The entry popup keeps the clear counts and the run's refresh time; none while the lobby lacks it.
Purchase* EntryPopup() {
    SceneTournament* lobby = SceneTournament::_instance.TryGet();
    engine::SceneObject* panel = lobby != nullptr ? lobby->purchasePanle.TryGet() : nullptr;
    return panel != nullptr ? panel->GetComponent<Purchase>() : nullptr;
}

// The player's current deck, or none when the deck list lacks it.
std::shared_ptr<DeckRecord> CurrentDeck() {
    // The index is checked against the list because the two can disagree, for example while the
    // deck list is still empty. The returned record may also be null if the list holds a null
    // entry.
    const PlayerDataInfo* data = Player::PlayerData.get();
    const std::int32_t index = Player::CurrentDeckNumber();
    if (data == nullptr || index < 0 || static_cast<std::size_t>(index) >= data->DeckList.size()) return nullptr;
    return data->DeckList[static_cast<std::size_t>(index)];
}

bool Contains(const std::vector<std::int32_t>& list, std::int32_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

UIManagement* BackEntry(engine::SceneObject* panel);

void Warn(const std::string& text) { MessageBox::ShowMessage("brul_提示", text, true, MessageBoxButtonChoice::Ok); }

// Loads a background sprite into `image` once it arrives; a view or child gone by then is left alone.
void LoadBackground(const engine::Ref<PveTournament>& view, engine::Image* image, const std::string& path) {
    if (image == nullptr) return;
    // Both the view and the image are held by Ref and looked up again on arrival, since either can
    // be destroyed while the load is running.
    const engine::Ref<engine::Image> target(image);
    AssetLoader::LoadAsync<engine::Sprite>(path, [view, target](bool ok, std::shared_ptr<engine::Sprite> sprite) {
        engine::Image* live = target.TryGet();
        if (!ok || view.TryGet() == nullptr || live == nullptr) return;
        // The image is enabled only once its sprite is there, so a failed load leaves it as the
        // template set it.
        live->SetEnabled(true);
        live->SetSprite(std::move(sprite));
    });
}

// How one difficulty is drawn. `first` is the place of its first node in PveTournament::mapList,
// which runs through all three maps.
struct Difficulty {
    const char* nameKey;
    std::int32_t first;
    const char* material;  // none for the plain background
};
// By StarOceanDifficultyLevelEnum: normal, nightmare, hell.
constexpr Difficulty kDifficulties[] = {
    {"brul_蔚 蓝 星 海", 0, nullptr},
    {"brul_噩 梦 星 海", PveTournament::kNightmareFirst, "Shader/ColorChange_Violet"},
    {"brul_地 狱 星 海", PveTournament::kHellFirst, "Shader/ColorChange_red"},
};

}  // namespace pvetournament_detail

// ---- the stage node ----

void PveTourItem::OnCreated() { Bind(); }

// Called from OnCreated and again from Refresh, because a redraw can reach a node that has not
// been created yet. The guard keeps the click listener from being added twice.
void PveTourItem::Bind() {
    if (bound_) return;
    bound_ = true;
    engine::SceneObject* root = Owner();
    imageIcon = engine::Ref<engine::Image>(root->GetComponent<engine::Image>());
    tcImage = engine::Ref<engine::ColorTweener>(root->GetComponent<engine::ColorTweener>());
    FindParts(root);
    if (engine::Image* boss = imageBoss.TryGet()) boss->Owner()->GetTransform()->SetLocalScale({1, 1, 1});
    if (auto* button = root->GetComponent<engine::Button>()) {
        Own(button->onClick.AddListener(Callback<>(engine::Ref<PveTourItem>(this), &PveTourItem::OnClick)));
    }
}

// Draws the node in one of three states by comparing its place in the run with the wins so far:
// passed when mIndex < wins, otherwise locked while wins are below RequiredStageCount, otherwise
// open. With 3 wins, places 0 to 2 are passed. mIndex counts within the run, not within mapList.
void PveTourItem::Refresh(std::int32_t mIndex, const std::string& starOceanID) {
    using namespace pvetournament_detail;
    Bind();
    index = mIndex;
    m_starOceanID = starOceanID;
    const auto row = StageRow(starOceanID);
    // A stage without a row keeps the node's previous look, though its index and id are already
    // the new ones.
    if (!row) return;
    engine::Image* icon = imageIcon.TryGet();
    if (icon != nullptr) icon->SetSprite(CustomResources::GetSpriteByName(std::string(UITool::IslandIcon) + row->Icon()));
    engine::Image* boss = imageBoss.TryGet();
    if (boss != nullptr && icon != nullptr) boss->SetColor(icon->GetColor());
    if (boss != nullptr && row->Picture_1() > 0) {
        if (const auto card = DBtools::GetCardMod(row->Picture_1())) {
            auto sprite = CustomResources::GetSpriteByName(card->SpriteName());
            // The pivot is read before the sprite is moved into the image, as the pointer is empty
            // afterwards. A missing sprite falls back to the centre.
            const engine::Vector2 pivot = sprite ? sprite->pivot : engine::Vector2{0.5f, 0.5f};
            boss->SetSprite(std::move(sprite));
            boss->SetNativeSize();
            if (engine::UiRect* rect = pveviewtools::RectOf(boss->Owner())) rect->SetPivot(pivot);
        }
    }
    const OceanStarSystem* ocean = CurrentOceanStarSystem();
    const std::int32_t wins = ocean != nullptr ? ocean->WinTimes : 0;
    if (mIndex < wins) {
        Show(imageFlag, true);
        Show(imageBoss, false);
        pveviewtools::Tint(imageIcon, engine::Color::white);
        isPass = true;
        return;
    }
    isPass = false;
    // All stages not yet passed lock and unlock together, since the test uses the run's wins and
    // not this node's place.
    if (wins < RequiredStageCount) {
        pveviewtools::Tint(imageIcon, kLockedIcon);
        Show(imageFlag, false);
        Show(imageBoss, false);
        isLock = true;
        return;
    }
    Show(imageFlag, false);
    Show(imageBoss, true);
    pveviewtools::Tint(imageIcon, engine::Color::white);
    // isLock still holds the state of the last redraw, so this is true only on the change from
    // locked to open. A node that was open before gets no effect.
    if (isLock) {
        // Opened since the last redraw: the boss waits for the unlock effect.
        Show(imageBoss, false);
        isPlayUnlockEffect = true;
        if (PveTournament* view = PveTournament::Instance()) view->isPlayUnlockEffect = true;
    }
    isLock = false;
}

// A locked node tells how many wins it needs, a passed one ignores the tap, and an open one asks
// the view to show its stage.
void PveTourItem::OnClick() {
    if (isLock) {
        const std::string text = LanguageTool::GetTextByKey("brul_完成") +
                                 UITool::AddColor("00ff00", std::to_string(RequiredStageCount)) +
                                 LanguageTool::GetTextByKey("brul_场");
        MessageBox::ShowMessage("brul_解锁条件", text, true, MessageBoxButtonChoice::Ok);
        return;
    }
    if (isPass) return;
    if (PveTournament* view = PveTournament::Instance()) view->ShowStageInfo(m_starOceanID, index);
}

// Does nothing for nodes that Refresh did not mark, so UnlockItem can call it on the whole list.
// The boss hidden by Refresh comes back here.
void PveTourItem::PlayUnlockEffect(float delay) {
    if (!isPlayUnlockEffect) return;
    pveviewtools::PlayUnlockFade(*this, delay);
    pvetournament_detail::Show(imageBoss, true);
}

// ---- the page of campaign stage nodes ----

void PveTourMap::Refresh(std::shared_ptr<CampaignMap> page) {
    // The old nodes are destroyed at once and not at the end of the frame, so they never stand
    // beside the new ones.
    for (const auto& node : mapList) {
        if (BattleItem* item = node.TryGet()) engine::SceneObject::DestroyImmediate(item->Owner());
    }
    mapList.clear();
    campaignMap = std::move(page);
    // A null page or a missing template leaves the map empty, as the old nodes are already gone.
    if (!campaignMap || !templateItem) return;
    for (const auto& stage : campaignMap->Stages) {
        if (!stage) continue;
        engine::SceneObject* made = UITool::CreateObject(templateItem, Owner()->GetTransform());
        BattleItem* item = made != nullptr ? made->GetComponent<BattleItem>() : nullptr;
        if (item == nullptr) continue;
        pveviewtools::SetAnchored(engine::Ref<engine::SceneObject>(made), {stage->PosX, stage->PosY});
        mapList.emplace_back(item);
    }
}

// ---- the view ----

bool PveTournament::CanvasShown() const { return pvetournament_detail::Shown(PveTourCanvas); }

// Finds the parts and builds the node list once. The list is what turns a stage of the run into a
// node on screen, so its order matters.
void PveTournament::Bind() {
    using namespace pvetournament_detail;
    if (bound_) return;
    bound_ = true;
    const engine::SceneObject* root = Owner();
    FindParts(root);
    const engine::SceneObject* canvas = PveTourCanvas.TryGet();
    FindCanvasParts(canvas);
    // One list over the three maps, in their order: normal from 0, nightmare from 9, hell from 20.
    mapList.clear();
    for (const auto& map : {NormalMap, NightmareMap, HellMap}) {
        engine::SceneObject* m = map.TryGet();
        if (m == nullptr) continue;
        engine::Transform* t = m->GetTransform();
        // Only direct children with a PveTourItem enter the list, and other children take no
        // place. Adding a node to one map moves the nodes of the maps after it, so kNightmareFirst
        // and kHellFirst must change along with it.
        for (int i = 0; i < t->ChildCount(); ++i) {
            if (auto* item = t->GetChild(i)->Owner()->GetComponent<PveTourItem>()) mapList.emplace_back(item);
        }
    }
}

UIManagement* pvetournament_detail::BackEntry(engine::SceneObject* panel) {
    if (panel == nullptr) return nullptr;
    return UIManagementOf(panel);
}

// Binds the parts first, since the callbacks registered below work on them. From here on nodes can
// reach the view through Instance().
void PveTournament::OnCreated() {
    using namespace pvetournament_detail;
    Bind();
    s_instance = engine::Ref<PveTournament>(this);
    const engine::Ref<PveTournament> self(this);
    if (engine::SceneObject* canvas = PveTourCanvas.TryGet()) {
        if (auto* c = canvas->GetComponent<engine::Canvas>(); c != nullptr && UIManager::HasInstance()) {
            c->worldCamera = engine::Ref<engine::Camera>(UIManager::Instance().UICamera());
        }
    }
    SetText(RefreshTimeText, LanguageTool::GetTextByKey("brul_星海刷新时间"));
    EventManager::Instance().RegisterEventHandle(UIEventDefine::UIStarOceanRefresh,
                                                 Callback<>(self, &PveTournament::RefreshStarSea));
    EventManager::Instance().RegisterEventHandle(UIEventDefine::UIStarOceanUnlock,
                                                 Callback<>(self, &PveTournament::ShowClearTip));
    // Remembered so that OnDestroyed unregisters these two events only if this method got as far
    // as registering them.
    registered_ = true;
    if (LobbyView* lobby = LobbyView::Current()) lobby->battleBeforeCallback = Callback<>(self, &PveTournament::GoBattleCloseFace);
    // The three panels each have their own back entry, whose callback closes just that panel: the
    // map, the stage info or the rules.
    if (UIManagement* e = BackEntry(PveTourCanvas.TryGet())) {
        canvasMent = engine::Ref<UIManagement>(e);
        e->callback = Callback<>(self, &PveTournament::BackBtnOnClick);
    }
    if (UIManagement* e = BackEntry(goBattleDesc.TryGet())) {
        descMent = engine::Ref<UIManagement>(e);
        e->callback = Callback<>(self, &PveTournament::CloseBattleDesc);
    }
    if (UIManagement* e = BackEntry(RuleObj.TryGet())) {
        ruleMent = engine::Ref<UIManagement>(e);
        e->callback = Callback<>(self, &PveTournament::CloseRule);
    }
}

void PveTournament::OnStarted() {
    using namespace pvetournament_detail;
    const engine::Ref<PveTournament> self(this);
    LoadBackground(self, OceanBg.TryGet(), "Sprites/UI/Bg/xinghai0");
    LoadBackground(self, TournamentBg.TryGet(), "Sprites/UI/Common/bg_battle_1");
    LoadBackground(self, RuleBg.TryGet(), "Sprites/UI/Common/bg_rule");
    // This event is registered at start and not at creation, and has its own flag, because a view
    // can be destroyed without ever having started.
    EventManager::Instance().RegisterEventHandle(UIEventDefine::PlayerDataRefresh,
                                                 Callback<>(self, &PveTournament::RefreshStarSeaAfterReconnect));
    listening_ = true;
    SetText(StarSeaRules, LanguageTool::GetTextByKey("brul_远征星海规则"));
}

// Takes back the event registrations made in OnCreated and OnStarted, with the same pairs of view
// and method.
void PveTournament::OnDestroyed() {
    // Cleared only if it still points here, so that destroying an old view does not drop a newer
    // one that has taken its place.
    if (s_instance.TryGet() == this) s_instance = {};
    if (!EventManager::HasInstance()) return;
    const engine::Ref<PveTournament> self(this);
    if (registered_) {
        EventManager::Instance().UnRegisterEventHandle(UIEventDefine::UIStarOceanRefresh,
                                                       Callback<>(self, &PveTournament::RefreshStarSea));
        EventManager::Instance().UnRegisterEventHandle(UIEventDefine::UIStarOceanUnlock,
                                                       Callback<>(self, &PveTournament::ShowClearTip));
    }
    if (listening_) {
        EventManager::Instance().UnRegisterEventHandle(UIEventDefine::PlayerDataRefresh,
                                                       Callback<>(self, &PveTournament::RefreshStarSeaAfterReconnect));
    }
}

// The card info stays up only while a finger is down, and the first frame without a touch hides
// it.
void PveTournament::OnFrame(float) {
    if (pvetournament_detail::Shown(CardInfoObj) && engine::Input::TouchCount() == 0) {
        pvetournament_detail::Show(CardInfoObj, false);
    }
}

// Opens the map, after a win by way of the bonus panel. That path clears IsWin and leaves the map
// undrawn, so it is the next call that hides the bonus and redraws.
void PveTournament::GetAward() {
    using namespace pvetournament_detail;
    if (SceneTournament* lobby = SceneTournament::_instance.TryGet()) lobby->HideTournamentPanel();
    Show(PveTourCanvas, true);
    if (IsWin) {
        Show(goBonus, true);
        IsWin = false;
        return;
    }
    Show(goBonus, false);
    RefreshStarSea();
    // Comes after RefreshStarSea because the redraw is what sets this flag.
    if (isPlayUnlockEffect) UnlockItem();
}

void PveTournament::BackBtnOnClick() {
    using namespace pvetournament_detail;
    Show(goBattleDesc, false);
    Show(PveTourCanvas, false);
    if (SceneTournament* lobby = SceneTournament::_instance.TryGet()) lobby->ShowTournamentList();
}

// Redraws everything that depends on the run. Stage i goes to node i + CheckpointNum: in the
// nightmare sea, which starts at 9, stage 2 lands on node 11, while the node itself is told 2 so
// that it can compare with WinTimes.
void PveTournament::RefreshStarSea() {
    using namespace pvetournament_detail;
    CheckpointNum = 0;
    if (Purchase* popup = EntryPopup()) SetText(TextExplain, popup->ExplainText());
    const OceanStarSystem* ocean = CurrentOceanStarSystem();
    // Without a star-sea system the level is -1, which fails the range check below and keeps the
    // name and maps as they were.
    const auto level = ocean != nullptr ? static_cast<std::int32_t>(ocean->CurStarOceanDifficultyLevel) : -1;
    std::shared_ptr<engine::Material> material;
    if (level >= 0 && level < static_cast<std::int32_t>(std::size(kDifficulties))) {
        const Difficulty& d = kDifficulties[level];
        SetText(DifficultyName, LanguageTool::GetTextByKey(d.nameKey));
        CheckpointNum = d.first;
        Show(NormalMap, level == 0);
        Show(NightmareMap, level == 1);
        Show(HellMap, level == 2);
        if (d.material != nullptr) material = AssetLoader::Load<engine::Material>(d.material);
    }
    // Set even when the material is null, so returning to the normal sea removes the tint of a
    // harder one.
    if (engine::Image* background = NormalStarSeaBackground.TryGet()) background->SetMaterial(material);
    if (ocean == nullptr) return;
    bool warned = false;
    const auto& run = ocean->CurStarOceanLevelMap;
    for (std::size_t i = 0; i < run.size(); ++i) {
        // A stage without a row is skipped but keeps its place, so later stages do not move up a
        // node.
        if (!StageRow(run[i])) continue;
        const std::size_t node = i + static_cast<std::size_t>(CheckpointNum);
        PveTourItem* item = node < mapList.size() ? mapList[node].TryGet() : nullptr;
        if (item == nullptr) {
            // A run longer than the map's nodes: the extra stages have nowhere to be drawn.
            if (!warned) FLogger::LogWarning("PveTournament: no node for stage " + run[i] + " at " + std::to_string(node));
            // One warning per redraw is enough, as the remaining stages of a run that is too long
            // would fail the same way.
            warned = true;
            continue;
        }
        item->Refresh(static_cast<std::int32_t>(i), run[i]);
    }
}

// Tells the player that the next sea opens tomorrow once the wins equal the length of the run, for
// instance 9 wins in a run of 9. The hell sea has no successor, so its key stays null and no box
// appears. The map is redrawn in either case.
void PveTournament::ShowClearTip() {
    using namespace pvetournament_detail;
    Show(goBonus, false);
    const OceanStarSystem* ocean = CurrentOceanStarSystem();
    if (ocean != nullptr && ocean->WinTimes == static_cast<std::int32_t>(ocean->CurStarOceanLevelMap.size())) {
        const char* key = nullptr;
        if (ocean->CurStarOceanDifficultyLevel == StarOceanDifficultyLevelEnum::StarOceanDifficultyLevel_Normal) {
            key = "brul_前往噩梦星海的大门将于明日开启";
        } else if (ocean->CurStarOceanDifficultyLevel == StarOceanDifficultyLevelEnum::StarOceanDifficultyLevel_Nightmare) {
            key = "brul_前往地狱星海的大门将于明日开启";
        }
        if (key != nullptr) MessageBox::ShowMessage("brul_提示", key, false, MessageBoxButtonChoice::Ok);
    }
    RefreshStarSea();
    if (isPlayUnlockEffect) UnlockItem();
}

// Player data can be refreshed while the map is closed. The redraw is skipped then, and GetAward
// draws the map when it opens.
void PveTournament::RefreshStarSeaAfterReconnect() {
    engine::SceneObject* canvas = PveTourCanvas.TryGet();
    if (canvas != nullptr && canvas->ActiveInHierarchy()) RefreshStarSea();
}

void PveTournament::ShowStageInfo(const std::string& stageId, std::int32_t index) {
    using namespace pvetournament_detail;
    const Purchase* popup = EntryPopup();
    // The server clock is in milliseconds and RefreshTime in seconds, hence the division.
    // RefreshTime 1002 at 1001500 ms leaves 0.5 seconds, which is under 1 and counts as over. A
    // missing popup also counts as over, and the box's callback leads back to the tournament list.
    const double now = GameCenter::heartSystem ? static_cast<double>(GameCenter::heartSystem->serverTimeMs()) / 1000.0 : 0.0;
    const double left = popup != nullptr ? static_cast<double>(popup->RefreshTime) - now : 0.0;
    if (left < 1.0) {
        MessageBox::ShowMessage("brul_提示", "brul_本次挑战时间已到请重新进入", false, MessageBoxButtonChoice::Ok,
                                Callback<>(engine::Ref<PveTournament>(this), &PveTournament::BackBtnOnClick));
        return;
    }
    const auto row = StageRow(stageId);
    if (!row) return;
    // RequestEnterBattle sends this id later, so it is set only after the time and the row have
    // been checked.
    CurrentStageId = stageId;
    SetText(battleNameText, LanguageTool::GetTextByKey("brul_" + row->Name()));
    battleIndex = index;

    // The icons of the stage shown before are removed first, otherwise they would pile up under
    // the title.
    for (const auto& icon : listOldBossImages) {
        if (engine::SceneObject* o = icon.TryGet()) engine::SceneObject::DestroyImmediate(o);
    }
    listOldBossImages.clear();
    if (!row->Picture().empty()) {
        engine::Transform* parent = titleBg ? titleBg->Owner()->GetTransform() : nullptr;
        std::int32_t placed = 0;
        for (std::int32_t card : row->PictureList()) {
            if (card <= 0) continue;
            // Icons stand 200 apart starting at -200, so three cards sit at -200, 0 and 200. Ids
            // of 0 or less take no slot: 5, 0, 7 puts the second icon at 0.
            engine::SceneObject* icon = AddBossIcon(parent, card, static_cast<float>(placed) * 200.0f - 200.0f, 0.0f);
            if (icon != nullptr) {
                icon->GetTransform()->SetAsLastSibling();
                listOldBossImages.emplace_back(icon);
            }
            // Counts the card even if its icon could not be made, so the others keep their
            // positions.
            ++placed;
        }
    }

    RaceList = Player::GetOwnedRaces();
    // Puts the race list back to its starting height, in case it was scrolled for an earlier
    // stage.
    if (engine::Transform* content = RaceContent.TryGet()) {
        const engine::Vector3 p = content->LocalPosition();
        content->SetLocalPosition({p.x, -40.0f, p.z});
    }
    const OceanStarSystem* ocean = CurrentOceanStarSystem();
    const std::vector<std::int32_t> forbidden = ocean != nullptr ? ocean->ForbiddenRaces : std::vector<std::int32_t>{};
    // Both sizes are made signed before subtracting. With no owned races the right side is -1 and
    // the test is false, where an unsigned size would wrap to a huge number.
    if (static_cast<std::int64_t>(raceIconList.size()) < static_cast<std::int64_t>(RaceList.size()) - 1 ||
        !forbidden.empty()) {
        ShowRaces(forbidden);
    }

    const auto& rewards = row->RewardList();
    // The amount is the second value of the first reward. A row without rewards, or with a shorter
    // first entry, shows X0.
    const std::int32_t award = !rewards.empty() && rewards.front().size() > 1 ? rewards.front()[1] : 0;
    SetText(battleAwardText, "X" + std::to_string(award));
    Show(goBattleDesc, true);
}

// Rebuilds both rows of race icons from RaceList, usable races first and forbidden ones greyed at
// the end. Races 1, 2, 3 with 2 forbidden come out as 1, 3 and a grey 2. Forbidden races the
// player does not own are not shown.
void PveTournament::ShowRaces(const std::vector<std::int32_t>& forbidden) {
    for (auto* list : {&raceIconList, &tipRaceIconLis}) {
        for (const auto& icon : *list) {
            if (engine::SceneObject* o = icon.TryGet()) engine::SceneObject::DestroyImmediate(o);
        }
        list->clear();
    }
    engine::Transform* content = RaceContent.TryGet();
    engine::Transform* tip = TipRaceContent.TryGet();
    // One icon under `parent`; the tip panel gets its own copy of each.
    const auto make = [](engine::Transform* parent, std::int32_t race, bool grey) {
        engine::SceneObject* icon = engine::SceneObject::CreateUi("race" + std::to_string(race));
        // The false keeps the icon's local placement, so it does not try to hold a world position
        // under the new parent.
        icon->GetTransform()->SetParent(parent, false);
        auto* image = icon->AddComponent<engine::Image>();
        image->SetSprite(CustomResources::GetSpriteByName(std::string(UITool::RaceIconPrefix) + std::to_string(race) + "_L"));
        image->SetNativeSize();
        if (grey) image->SetMaterial(UITool::DisColor());
        icon->GetTransform()->SetLocalScale({pvetournament_detail::kRaceScale, pvetournament_detail::kRaceScale, 1});
        return icon;
    };
    const auto add = [&](std::int32_t race, bool grey) {
        raceIconList.emplace_back(make(content, race, grey));
        tipRaceIconLis.emplace_back(make(tip, race, grey));
    };
    for (std::int32_t race : RaceList) {
        if (!pvetournament_detail::Contains(forbidden, race)) add(race, false);
    }
    for (std::int32_t race : RaceList) {
        if (pvetournament_detail::Contains(forbidden, race)) add(race, true);
    }
}

// Looks the template up on first use and keeps it, trying again on the next call if it was not
// found. Returns null when the template, the parent or the new object is missing, and
// ShowStageInfo then leaves that slot empty.
engine::SceneObject* PveTournament::AddBossIcon(engine::Transform* parent, std::int32_t card_id, float x, float y) {
    if (!templateTourBossIcon) templateTourBossIcon = CustomResources::GetTemplateByName(kBossIconName);
    if (!templateTourBossIcon || parent == nullptr) return nullptr;
    engine::SceneObject* icon = UITool::CreateObject(templateTourBossIcon, parent);
    if (icon == nullptr) return nullptr;
    if (auto* tour = icon->GetComponent<TourIcon>()) tour->RefreshCard(card_id);
    icon->GetTransform()->SetLocalScale({1, 1, 1});
    icon->GetTransform()->SetLocalPosition({x, y, 0});
    return icon;
}

// Checks the deck, then sends the challenge for the stage last opened by ShowStageInfo. The size
// check comes first and has its own message, while race problems open the tip panel that ShowRaces
// filled.
void PveTournament::RequestEnterBattle() {
    using namespace pvetournament_detail;
    // No deck at all counts as a deck of the wrong size.
    const auto deck = CurrentDeck();
    if (!deck || deck->Deck.size() != kDeckSize) {
        Warn("brul_参战卡组数量不足");
        return;
    }
    OceanStarSystem* ocean = CurrentOceanStarSystem();
    const std::vector<std::int32_t> forbidden = ocean != nullptr ? ocean->ForbiddenRaces : std::vector<std::int32_t>{};
    // A Race2 below 1 means the deck has no second race, which is refused just like a forbidden
    // one.
    if (deck->Race2 < 1 || Contains(forbidden, deck->Race1) || Contains(forbidden, deck->Race2)) {
        Show(TipObj, true);
        return;
    }
    // Without a system the forbidden list above was empty, so a valid deck gets this far. There is
    // nothing to send through, and no loading tip may start.
    if (ocean == nullptr) return;
    ocean->SendChallengeStarOcean(deck->GroupId, CurrentStageId);
    if (auto tips = Hook<LoadingTipHook>::Get()) tips->BeginLoading(3);
}

void PveTournament::UnlockItem() {
    if (!isPlayUnlockEffect) return;
    // The flag is cleared before the nodes play, so one unlock is not played again by the next
    // GetAward or ShowClearTip unless a redraw finds another newly opened node.
    isPlayUnlockEffect = false;
    for (const auto& node : mapList) {
        if (PveTourItem* item = node.TryGet()) item->PlayUnlockEffect(pvetournament_detail::kUnlockDelay);
    }
}

// Also serves as the callback of the panel's back entry. The race tip is hidden too, so it is not
// still standing when the panel opens next, and the entry is told of the close at the end.
void PveTournament::CloseBattleDesc() {
    pvetournament_detail::Show(TipObj, false);
    pvetournament_detail::Show(goBattleDesc, false);
    if (UIManagement* e = descMent.TryGet()) e->AfterClose();
}

// The lobby's battleBeforeCallback. Unlike CloseBattleDesc it only hides the panel, without
// calling AfterClose or touching the race tip.
void PveTournament::GoBattleCloseFace() { pvetournament_detail::Show(goBattleDesc, false); }
void PveTournament::CloseRaceTipObj() { pvetournament_detail::Show(TipObj, false); }
void PveTournament::ShowRule() { pvetournament_detail::Show(RuleObj, true); }

// Hides the rules before telling their back entry, in the same order as CloseBattleDesc.
void PveTournament::CloseRule() {
    pvetournament_detail::Show(RuleObj, false);
    if (UIManagement* e = ruleMent.TryGet()) e->AfterClose();
}

void PveTournament::ShowDeck() {
    LobbyView* lobby = LobbyView::Current();
    if (lobby == nullptr) return;
    // The card manager is given the object above the lobby as its parent, or null when the lobby
    // has none.
    engine::Transform* parent = lobby->LobbyObject()->GetTransform()->Parent();
    lobby->ShowCardManagerUI(parent != nullptr ? parent->Owner() : nullptr);
}

void PveTournament::ShowDeckList() {
    LobbyView* lobby = LobbyView::Current();
    engine::Transform* content = DeckContent.TryGet();
    // The list is placed under DeckContent. If that part is missing the lobby is still called,
    // with a null parent.
    if (lobby != nullptr) lobby->ShowDeckList(content != nullptr ? content->Owner() : nullptr, {});
}

void PveTournament::RegisterTypes() {
    // The view's template holds the deck row and its boss icons are the tournament's.
    RegisterBattleDeckType();
    RegisterTournamentTypes();
    SCREEN_TYPE(PveTournament)
        SCREEN_METHODS(PveTournament, GetAward, RefreshStarSea, RequestEnterBattle, BackBtnOnClick, CloseBattleDesc,
            CloseRaceTipObj, ShowRule, CloseRule, ShowDeck, ShowDeckList);
    SCREEN_TYPE(PveTourItem) SCREEN_METHODS(PveTourItem, OnClick);
    SCREEN_TYPE(PveTourItemInfo);
    SCREEN_TYPE(PveTourMap);
}

}  // namespace pveview
