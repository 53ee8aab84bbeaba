/*
 * Runs the limited-match panel: sign-up and its price, win and life counters with their two
 * animators, the opening-hours text, matchmaking and the way into the deck builder. The run's
 * state lives in the current MagicBoxPVPSystem; buttons send requests, and bus events lead back to
 * Refresh, which redraws the panel from that state. A sign-up passes from SignUpLimitedMatch,
 * through the price panel unless an entry is free, to ConfirmSignUp, and the join event then
 * starts WaitSignUpResponse, whose message box opens the deck builder. Callbacks hold a Ref and
 * test it, since the panel may be gone when they run.
 */
#include "pvp/magic_box/BoxTour.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/core/GameCenter.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/PvpHooks.h"
#include "app/lobby/LobbyNeighbours.h"
#include "app/lobby/LobbyView.h"
#include "app/player/Player.h"
#include "app/player/PlayerDataInfo.h"
#include "cards/screens/UICardCommonForm.h"
#include "config/GameDataEnums.h"
#include "config/GameDatas.h"
#include "config/MiscGameData.h"
#include "config/SrcFactory.h"
#include "config/tables/BattleTables.h"
#include "config/tables/PvpTables.h"
#include "engine/animation/Animator.h"
#include "engine/assets/AssetTypes.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/runtime/WallClock.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/EventListen.h"
#include "foundation/EventManager.h"
#include "foundation/FLogger.h"
#include "foundation/UIEventDefine.h"
#include "protocol/fight/FightType.h"
#include "protocol/records/RewardRecords.h"
#include "pvp/MagicBoxPVPSystem.h"
#include "pvp/PVPSystem.h"
#include "pvp/magic_box/BoxDeckbd.h"
#include "pvp/magic_box/BoxTourParts.h"
#include "pvp/screens/PvpScreenParts.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/framework/CustomResources.h"
#include "ui/framework/UIManagement.h"
#include "ui/framework/UIManager.h"
#include "ui/hooks/AssetLoader.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tips/MessageTipControl.h"
#include "ui/tool/ChildComponent.h"
#include "ui/tool/UITool.h"
#include "ui/widgets/buttons/UIButtonCooldowns.h"

namespace boxtour_detail {

// The text may be a language key or a finished sentence; callers pass both.
void OkBox(const std::string& text, bool warning = false, Callback<> onOk = {}) {
    MessageBox::ShowMessage("brul_提示", text, warning, MessageBoxButtonChoice::Ok, std::move(onOk));
}

// A toggle missing from the template counts as off.
bool IsOn(const engine::Ref<engine::Toggle>& ref) {
    const engine::Toggle* t = ref.TryGet();
    return t != nullptr && t->isOn;
}

bool ShownToggle(const engine::Ref<engine::Toggle>& ref) {
    const engine::Toggle* t = ref.TryGet();
    return t != nullptr && t->Owner()->ActiveSelf();
}

// Row 1 holds both entry prices. The result is null while the table is not loaded, so callers test
// it.
std::shared_ptr<T_boxMatchResolve> EntryRow() {
    return SrcFactory::t_boxMatchContainer ? SrcFactory::t_boxMatchContainer->GetBean(1) : nullptr;
}

std::shared_ptr<BoxMatchRandomTimesBean> MultiplierRow(std::int32_t id) {
    return SrcFactory::t_boxMatchRandomTimesContainer ? SrcFactory::t_boxMatchRandomTimesContainer->GetBean(id) : nullptr;
}

// Pair `index` (0 the currency, 1 the vitality) of a cost list; none, with one warning, when the list is short.
std::optional<BoxReward> Pair(const std::vector<std::vector<std::int32_t>>& list, std::size_t index, const char* what) {
    // Both the pair and its two numbers must be present: in [[1, 50], [2]] index 0 is valid and
    // index 1 gives none.
    if (index >= list.size() || list[index].size() < 2) {
        FLogger::LogWarning(std::string("BoxTour: ") + what + " has no cost pair " + std::to_string(index + 1));
        return std::nullopt;
    }
    // The table stores the kind first and the amount second.
    return BoxReward{list[index][0], list[index][1]};
}

// "amount kind" of a pair; empty for a missing one.
std::string PairText(const std::optional<BoxReward>& pair) {
    if (!pair) return {};
    return std::to_string(pair->num) + BoxTour::getAwardString(std::to_string(pair->type));
}

// Joins both pairs with a plus sign: amounts of 50 and 10 read as 50 and the currency's name, a
// plus, then 10 and the vitality's name.
std::string CostLabel(const std::vector<std::vector<std::int32_t>>& list, const char* what) {
    return PairText(Pair(list, 0, what)) + "+" + PairText(Pair(list, 1, what));
}

// The multiplier's cost pairs, as the row parsed them: [[kind, amount], ...].
std::vector<std::vector<std::int32_t>> CostPairs(const BoxMatchRandomTimesBean& row) { return row.CostList(); }

engine::Text* LabelOf(const engine::Ref<engine::Toggle>& ref) {
    engine::Toggle* t = ref.TryGet();
    return t != nullptr ? uiparts::ChildComponent<engine::Text>(t->Owner(), "Label") : nullptr;
}

void SetLabel(const engine::Ref<engine::Toggle>& ref, const std::string& text) {
    if (engine::Text* label = LabelOf(ref)) label->SetText(text);
}

// The bus handlers the screen holds from its making to its end.
std::vector<EventHandle> BusHandles(BoxTour* screen) {
    // OnDestroyed builds this same list again to unregister, so an event added here is also taken
    // off the bus without a second list to keep in step.
    const engine::Ref<BoxTour> self(screen);
    return {
        {UIEventDefine::UIMagicBoxRefresh, Callback<>(self, &BoxTour::Refresh)},
        {UIEventDefine::UIMagicBoxFail, Callback<>(self, &BoxTour::ShowFail)},
        {UIEventDefine::UIMagicBoxJoin, Callback<>(self, &BoxTour::JoinMagicBoxAniamtion)},
        {UIEventDefine::UIMagicBoxVictory, Callback<std::vector<std::shared_ptr<Reward>>>(self, &BoxTour::OnLimitedMatchChest)},
    };
}

}  // namespace boxtour_detail

// ---- lifecycle ----

void BoxTour::OnCreated() {
    me = engine::Ref<BoxTour>(this);
    // Captured by the callbacks below in place of `this`; TryGet gives null once the screen is
    // gone, and the callback then does nothing.
    const engine::Ref<BoxTour> self(this);
    uiment = boxtour_parts::BackKey(MagicBoxWholeView.TryGet(), Callback<>(self, &BoxTour::Back));
    WriteCritDescription();
    if (engine::Canvas* c = canvas.TryGet()) c->worldCamera = UIManager::Instance().UICamera();
    pvpscreens::BindClicks(this, {
        {SignUpButton, &BoxTour::SignUpLimitedMatch},
        {StartMatchButton, &BoxTour::MatchButtonClick},
        {m_inputPowerBtn, &BoxTour::ConfirmSignUp},
    });
    if (engine::Button* b = ViewBoxButton.TryGet()) {
        Own(b->onClick.AddListener(Callback<>([self] {
            // Refused during the sign-up animation, which ends in a message box that leads to the
            // deck builder anyway.
            BoxTour* panel = self.TryGet();
            if (panel != nullptr && !panel->Animating) panel->OpenDeckBuilder();
        })));
    }
    if (engine::Button* b = rankBtn.TryGet()) {
        Own(b->onClick.AddListener(Callback<>([] {
            // The lobby is looked up at the click and not stored, so the button follows whichever
            // lobby is current by then.
            if (LobbyView* lobby = LobbyView::Current()) lobby->EnterRankList(2);
        })));
    }
    if (engine::Button* b = StartMatchButton.TryGet()) {
        // Reuses a cooldown component already on the button and adds one only when there is none,
        // so the button never carries two from here.
        StartMatchButtonCd = engine::Ref<UIButtonCD>(b->Owner()->GetComponent<UIButtonCD>());
        if (!StartMatchButtonCd) StartMatchButtonCd = engine::Ref<UIButtonCD>(b->Owner()->AddComponent<UIButtonCD>());
    }
    boxtour_parts::SetText(VitalityCost, std::to_string(boxtour_parts::Settings() ? boxtour_parts::Settings()->EntryVitality : 0));
    InitBoxOpenTime(false);
    if (engine::SceneObject* slot = CardPrize.TryGet()) {
        auto made = CustomResources::GetTemplateByName(kCardViewTemplate);
        // A missing template or slot leaves RewardCard empty and does not stop the rest of the
        // setup.
        engine::SceneObject* view = made ? UITool::CreateObject(made, slot->GetTransform()) : nullptr;
        RewardCard = engine::Ref<UICardCommonForm>(view != nullptr ? view->GetComponent<UICardCommonForm>() : nullptr);
    }
    // A builder already wired into the template is kept; only an empty reference makes a new one.
    if (!DeckBuilder) {
        auto made = CustomResources::GetTemplateByName(kDeckBuilderTemplate);
        engine::SceneObject* builder = made ? UITool::CreateObject(made, GetTransform()) : nullptr;
        if (builder != nullptr) {
            // Hidden at once, so the builder stays out of sight until OpenDeckBuilder opens it.
            builder->SetActive(false);
            DeckBuilder = engine::Ref<BoxDeckbd>(builder->GetComponent<BoxDeckbd>());
        }
    }
    // Gives the builder a way back to this panel, whether it came from the template or was made
    // just now.
    if (BoxDeckbd* builder = DeckBuilder.TryGet()) builder->MeteorBoutPanel = Owner();
    WriteEntryLabels();
    // Kept because SignUpLimitedMatch rewrites this label with the current multiplier price.
    m_CritText = engine::Ref<engine::Text>(boxtour_detail::LabelOf(m_CritTog));
    ListenEvents(true, boxtour_detail::BusHandles(this));
    // Tells OnDestroyed that there are handlers to remove; a screen that never got this far has
    // none.
    registered_ = true;
    Finishment = boxtour_parts::BackKey(TotalRewardPanel.TryGet(), boxtour_parts::Hider(TotalRewardPanel));
    Everyment = boxtour_parts::BackKey(PerMatchRewardPanel.TryGet(), boxtour_parts::Hider(PerMatchRewardPanel));
    boxtour_parts::BackKey(m_inputPowerPanel.TryGet(), boxtour_parts::Hider(m_inputPowerPanel));
    // Closing the fail tip also hides the rule page, which may be open at the same time.
    boxtour_parts::BackKey(FailTip.TryGet(), Callback<>([self] {
        if (BoxTour* panel = self.TryGet()) {
            boxtour_parts::Show(panel->ruleObj, false);
            boxtour_parts::Show(panel->FailTip, false);
        }
    }));
    boxtour_parts::BackKey(ruleObj.TryGet(), boxtour_parts::Hider(ruleObj));
}

void BoxTour::OnStarted() {
    const engine::Ref<BoxTour> self(this);
    // The background loads in the background, so the panel can be used, or destroyed, before the
    // sprite arrives.
    AssetLoader::LoadAsync<engine::Sprite>(
        std::string("Sprites/") + kBackground,
        [self](bool ok, std::shared_ptr<engine::Sprite> sprite) {
            BoxTour* panel = self.TryGet();
            engine::Image* image = panel != nullptr ? panel->background.TryGet() : nullptr;
            if (!ok || !sprite || image == nullptr) return;
            image->SetSprite(std::move(sprite));
            // Enabled only after the sprite is set, so this step never shows an image without its
            // picture.
            image->SetEnabled(true);
        },
        ResourceLoadFlag::Reference);
}

void BoxTour::OnEnabled() {
    // The clock may have passed an opening hour and the unlock state may have changed while the
    // panel was off, so both are worked out again.
    InitBoxOpenTime(false);
    RefreshIsOpen();
}

// Rewrites the countdown each frame, but only while the view is visible in the hierarchy and a box
// system exists.
void BoxTour::OnFrame(float) {
    const engine::SceneObject* view = MagicBoxWholeView.TryGet();
    const MagicBoxPVPSystem* box = CurrentMagicBoxSystem();
    if (view == nullptr || !view->ActiveInHierarchy() || box == nullptr) return;
    const std::string time = UITool::dateTime(static_cast<std::int64_t>(box->NewbieOpenTime));
    // The two texts are built differently: the running event appends the time to a prefix, while
    // the coming one has the time filled into a placeholder.
    boxtour_parts::SetText(Countdown, box->IsOpen ? LanguageTool::GetTextByKey("brul_活动倒计时2参数") + time
                                   : LanguageTool::GetTextByKey("brul_活动开启倒计时{0}", time));
}

void BoxTour::OnDestroyed() {
    // Cleared only when it still refers to this screen, so a newer instance is not dropped by the
    // end of an older one.
    if (me.TryGet() == this) me = {};
    // Asks HasInstance first, because the event manager may be gone before the screen at shutdown.
    if (!registered_ || !EventManager::HasInstance()) return;
    ListenEvents(false, boxtour_detail::BusHandles(this));
}

// ---- the panel ----

void BoxTour::Open() {
    if (PVPSystem* pvp = CurrentPvpSystem()) pvp->EnterPVP(FightType::PvpMeteorBout);
    // A locked function stops here with the required card count in a box, or 0 when the table row
    // is missing, and the panel stays hidden.
    if (!Player::IsFunctionUnlocked(kFunctionRow)) {
        const auto row = SrcFactory::t_functionContainer ? SrcFactory::t_functionContainer->GetBean(kFunctionRow) : nullptr;
        boxtour_detail::OkBox(LanguageTool::GetTextByKey("brul_魔盒解锁卡牌数量达到{0}", row ? row->Value() : 0), true);
        return;
    }
    MagicBoxPVPSystem* box = CurrentMagicBoxSystem();
    if (box != nullptr) box->RequestWinTimes();
    boxtour_parts::Show(MagicBoxWholeView, true);
    InitBoxOpenTime(false);
    RefreshIsOpen();
    // Set before Refresh, which then jumps the animators to the current wins and lives instead of
    // playing the way there.
    AnimationNotInitialised = true;
    Refresh();
    if (box != nullptr && box->OpenBoxCount >= 1 && box->OpenBoxCount <= 14) boxtour_detail::OkBox("brul_魔盒未组卡提示");
}

void BoxTour::CloseBoxTour() {
    boxtour_parts::Show(EventView, false);
    boxtour_parts::Show(MagicBoxWholeView, false);
}

// Exactly one of the two texts is visible: the opening time once the function is unlocked, the
// prompt before.
void BoxTour::RefreshIsOpen() {
    const bool unlocked = Player::IsFunctionUnlocked(kFunctionRow);
    if (engine::Text* t = BoxTourOpenTime.TryGet()) t->Owner()->SetActive(unlocked);
    if (engine::Text* t = textPrompt.TryGet()) t->Owner()->SetActive(!unlocked);
}

// With 3 allowed losses and 1 defeat the result is 2. A player who has not joined has 0 lives,
// whatever the defeat count says.
std::int32_t BoxTour::Lives() const {
    const MagicBoxPVPSystem* box = CurrentMagicBoxSystem();
    const auto* settings = boxtour_parts::Settings();
    if (box == nullptr || settings == nullptr || !box->IsJoined) return 0;
    return settings->AllowedLosses - box->FailTimes;
}

void BoxTour::WriteCritDescription() {
    const MagicBoxPVPSystem* box = CurrentMagicBoxSystem();
    const auto* settings = boxtour_parts::Settings();
    // Shown only for a joined run still in progress, with wins and losses both below their limits,
    // and for a multiplier of at least 2. In all other cases an empty text is written, which also
    // clears the line of an earlier run.
    const bool shown = box != nullptr && settings != nullptr && box->RewardMul >= 2 && box->WinTimes < settings->MaxWins &&
                       box->FailTimes < settings->AllowedLosses && box->IsJoined;
    boxtour_parts::SetText(m_CritDesText, shown ? LanguageTool::GetTextByKey("brul_魔盒多倍奖励界面显示", box->RewardMul) : std::string());
}

void BoxTour::WriteEntryLabels() {
    const auto row = boxtour_detail::EntryRow();
    if (!row) {
        FLogger::LogWarning("BoxTour: no t_boxMatch row 1; the entry labels are empty");
        return;
    }
    // Diamonds go with Enter2List and gold with Enter1List. ConfirmSignUp checks against the same
    // pairing, so the two must change together or the label would show a price that is not the one
    // tested.
    boxtour_detail::SetLabel(m_diamondTog, boxtour_detail::CostLabel(row->Enter2List(), "enter2"));
    boxtour_detail::SetLabel(m_goldTog, boxtour_detail::CostLabel(row->Enter1List(), "enter1"));
}

// Redraws the whole panel from the box system, so it can be called after any event without knowing
// what changed. Without a system or settings it leaves everything as it was.
void BoxTour::Refresh() {
    MagicBoxPVPSystem* box = CurrentMagicBoxSystem();
    const auto* settings = boxtour_parts::Settings();
    if (box == nullptr || settings == nullptr) return;
    WriteCritDescription();
    boxtour_parts::SetText(Wins, std::to_string(box->WinTimes) + "/" + std::to_string(settings->MaxWins));
    const std::int32_t lives = Lives();
    boxtour_parts::SetText(Losses, std::to_string(lives) + "/" + std::to_string(settings->AllowedLosses));
    engine::Animator* boxAnim = MagicBoxAnimation.TryGet();
    engine::Animator* dial = StarDialAnimation.TryGet();
    // The animators' own transitions run on these integers; the parameter names have to match
    // those in the animation controllers.
    if (boxAnim != nullptr) boxAnim->SetInteger("生命", lives);
    if (dial != nullptr) dial->SetInteger("胜场", box->WinTimes);
    // The first refresh after opening or joining jumps straight to the state for the current lives
    // and wins. The triggers are reset first, since one left from earlier would start its
    // transition right after the jump.
    if (AnimationNotInitialised) {
        if (boxAnim != nullptr) {
            boxAnim->ResetTrigger("报名");
            boxAnim->Play(boxtour_parts::LostState(lives), 0, kSnapNormalizedTime);
        }
        if (dial != nullptr) {
            dial->ResetTrigger("重开");
            dial->Play(boxtour_parts::WinState(box->WinTimes), 0, kSnapNormalizedTime);
        }
        // Cleared after one pass, so later changes of wins and lives play their transitions.
        AnimationNotInitialised = false;
    }
    // A match needs a full deck, an open event, no undecided new cards, every pack opened, and
    // room left for both a win and a loss. A single failed condition disables the button and greys
    // its image.
    const bool ready = box->CardsInBox.size() == static_cast<std::size_t>(kRunDeckSize) && box->IsOpen &&
                       box->NewCardsInBox.empty() && box->OpenBoxCount == settings->PacksToOpen &&
                       box->WinTimes < settings->MaxWins && box->FailTimes < settings->AllowedLosses;
    if (engine::Button* b = StartMatchButton.TryGet()) {
        b->SetInteractable(ready);
        if (auto* image = b->Owner()->GetComponent<engine::Image>()) image->SetMaterial(ready ? nullptr : UITool::DisColor());
    }
    InitBoxOpenTime(box->IsOpen);
    if (!box->IsOpen) {
        // Has to come before ShowOpenPeriods, which counts down to the NextOpenHour worked out
        // here.
        InitBoxOpenTime(false);
        ShowOpenPeriods();
    }
    if (engine::Button* b = SignUpButton.TryGet()) b->Owner()->SetActive(!box->IsJoined);
    if (engine::Button* b = ViewBoxButton.TryGet()) b->Owner()->SetActive(box->IsJoined);
    // The free mark is for players who could use it now: not joined and with at least one free
    // entry.
    boxtour_parts::Show(m_freeText, !box->IsJoined && box->FreeTimes > 0);
    if (ChestOpening) {
        // The chest takes precedence: neither the defeat text nor the reset of a finished run
        // happens in this pass.
        StartRoutine(OpenChestRewardPanel());
    } else if (box->FailTimes < settings->AllowedLosses) {
        boxtour_parts::SetText(FailTipText, LanguageTool::GetTextByKey("brul_魔盒赛前2败提示{0}", box->FailTimes));
    } else {
        // All losses are used up, so the run is reset before the panel is drawn again. The nested
        // Refresh ends only because the reset brings FailTimes below the limit; without that it
        // would come back here without end.
        box->InitMagicBoxData();
        boxtour_parts::SetText(FailTipText, LanguageTool::GetTextByKey("brul_魔盒赛第三败提示"));
        Refresh();
    }
}

// Writes one of three texts: in progress, the next opening hour, or nothing when no hours are
// known. A caller that knows the event is open passes true; false leaves the question to the
// clock.
void BoxTour::InitBoxOpenTime(bool isOpen) {
    const std::string green = "<color=#9af9a7ff>" + LanguageTool::GetTextByKey("brul_活动进行中") + "</color>";
    if (isOpen) {
        boxtour_parts::SetText(BoxTourOpenTime, green);
        return;
    }
    const auto* settings = boxtour_parts::Settings();
    const std::vector<std::int32_t> none;
    // Missing settings or hours bind to the empty local list, so NextOpening always receives a
    // valid one.
    const auto& hours = settings != nullptr && settings->OpenUtcHours ? *settings->OpenUtcHours : none;
    const auto next = boxtour_parts::NextOpening(hours, engine::WallClock::UtcNow());
    // The clock may find the event running although the caller passed false, and the text then
    // follows the clock.
    if (next.inProgress) {
        boxtour_parts::SetText(BoxTourOpenTime, green);
        return;
    }
    if (!next.start) {
        // Nothing to count to: no opening text and no countdown.
        FLogger::LogWarning("BoxTour: no opening hours; no next opening is shown");
        boxtour_parts::SetText(BoxTourOpenTime, std::string());
        boxtour_parts::SetText(Countdown, std::string());
        return;
    }
    // The hours are configured in UTC and shown in the player's own zone, so the start is
    // converted before its hour is taken.
    NextOpenHour = engine::WallClock::Zone().ToLocal(*next.start).hour;
    // Each opening is shown as one hour: a local start at 19 reads 19:00-20:00, and one at 23
    // reads 23:00-24:00.
    boxtour_parts::SetText(BoxTourOpenTime, "<color=#fd979dff>" + LanguageTool::GetTextByKey("brul_开放时间") + "  " +
                                 std::to_string(NextOpenHour) + ":00-" + std::to_string(NextOpenHour + 1) + ":00</color>");
}

void BoxTour::ShowOpenPeriods() {
    const auto* settings = boxtour_parts::Settings();
    // Without hours there is no moment to count to, and the countdown text is left alone.
    if (settings == nullptr || !settings->OpenUtcHours || settings->OpenUtcHours->empty()) return;
    const auto now = engine::WallClock::UtcNow();
    // Turns the bare hour into the next moment it comes round, which may be tomorrow, so the
    // difference to now can be counted in seconds.
    _dateTime = boxtour_parts::LocalHourAfter(now, NextOpenHour);
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(_dateTime - now).count();
    boxtour_parts::SetText(Countdown, LanguageTool::GetTextByKey("brul_活动开启倒计时{0}", UITool::dateTime(seconds)));
}

void BoxTour::SignUpLimitedMatch() {
    const MagicBoxPVPSystem* box = CurrentMagicBoxSystem();
    // Ignores a click during the sign-up animation and one from a player who already joined.
    if (Animating || box == nullptr || box->IsJoined) return;
    // A free entry needs no choice of currency, so the price panel is skipped.
    if (box->FreeTimes > 0) {
        ConfirmSignUp();
        return;
    }
    boxtour_parts::Show(m_inputPowerPanel, true);
    // The multiplier is on offer only while RewardMulTimes is 0; otherwise its toggle is hidden
    // and no price is looked up.
    const bool offered = box->RewardMulTimes == 0;
    if (engine::Toggle* crit = m_CritTog.TryGet()) crit->Owner()->SetActive(offered);
    if (!offered) return;
    const auto row = boxtour_detail::MultiplierRow(box->NextRewardTimesId);
    // Without a table row the label keeps the text it had.
    if (!row) return;
    const auto pairs = boxtour_detail::CostPairs(*row);
    boxtour_parts::SetText(m_CritText, boxtour_detail::CostLabel(pairs, "the multiplier cost") +
                            LanguageTool::GetTextByKey("brul_魔盒多倍奖励", row->Times()));
}

// Checks the chosen price against the player's balance, then sends the join request. Reached from
// the price panel's button, or directly from SignUpLimitedMatch when an entry is free. The join
// event carries on from here through JoinMagicBoxAniamtion.
void BoxTour::ConfirmSignUp() {
    MagicBoxPVPSystem* box = CurrentMagicBoxSystem();
    const PlayerDataInfo* data = Player::PlayerData.get();
    if (box == nullptr || data == nullptr) return;
    // Tested again although SignUpLimitedMatch already did, because the price panel can still be
    // open when the player has joined in the meantime.
    if (box->IsJoined) {
        boxtour_detail::OkBox("brul_你已经参加魔盒对决中");
        return;
    }
    const bool diamond = boxtour_detail::IsOn(m_diamondTog);
    const bool crit = boxtour_detail::IsOn(m_CritTog);
    // With a free entry left, no balance is looked at.
    if (box->FreeTimes < 1) {
        // A short or missing cost list skips its check: the server still refuses what is not paid.
        const auto refuse = [](const char* key, std::int32_t amount) {
            boxtour_detail::OkBox(LanguageTool::GetTextByKey(key, amount));
        };
        const auto row = boxtour_detail::EntryRow();
        if (!row && (diamond || boxtour_detail::IsOn(m_goldTog))) FLogger::LogWarning("BoxTour: no t_boxMatch row 1; the entry is not checked");
        // Diamonds are tested first, so they win if both currency toggles are on.
        if (row && diamond) {
            const auto money = boxtour_detail::Pair(row->Enter2List(), 0, "enter2");
            const auto vitality = boxtour_detail::Pair(row->Enter2List(), 1, "enter2");
            // Returning the call shows the box and leaves the method before anything is sent. For
            // a price of 100, a balance of 80 is refused and exactly 100 passes.
            if (money && data->Diamonds < money->num) return refuse("brul_钻石不足无法报名魔盒对决", money->num);
            if (vitality && data->Vitality < vitality->num) return refuse("brul_活力不足无法报名魔盒对决", vitality->num);
        } else if (row && boxtour_detail::IsOn(m_goldTog)) {
            const auto money = boxtour_detail::Pair(row->Enter1List(), 0, "enter1");
            const auto vitality = boxtour_detail::Pair(row->Enter1List(), 1, "enter1");
            if (money && data->Gold < money->num) return refuse("brul_金币不足无法报名魔盒对决", money->num);
            if (vitality && data->Vitality < vitality->num) return refuse("brul_活力不足无法报名魔盒对决", vitality->num);
        }
        const bool offered = box->RewardMulTimes == 0;
        if (engine::Toggle* t = m_CritTog.TryGet()) t->Owner()->SetActive(offered);
        if (offered && crit) {
            // A missing multiplier row skips only this check and does not stop the sign-up.
            if (const auto mul = boxtour_detail::MultiplierRow(box->NextRewardTimesId)) {
                const auto pairs = boxtour_detail::CostPairs(*mul);
                const auto money = boxtour_detail::Pair(pairs, 0, "the multiplier cost");
                const auto vitality = boxtour_detail::Pair(pairs, 1, "the multiplier cost");
                // The multiplier's currency is diamonds even when the entry itself is paid in
                // gold.
                if (money && data->Diamonds < money->num) return refuse("brul_钻石不足无法报名魔盒对决", money->num);
                if (vitality && data->Vitality < vitality->num) return refuse("brul_活力不足无法报名魔盒对决", vitality->num);
            }
        }
    }
    // Anything but diamonds is sent as 0, which covers gold as well as no toggle being on.
    const std::int32_t kind = diamond ? MagicBoxPVPSystem::kJoinWithDiamonds : 0;
    const std::int32_t multiplier = crit ? box->NextRewardTimesId : 0;
    // The loading sign goes up before the request and is taken down by WaitSignUpResponse after
    // the join.
    if (MessageTipControl* tips = MessageTipControl::Instance.TryGet()) tips->BeginLoading(3);
    // Set before the request goes out, so the flag is already there however soon the reply is
    // handled.
    box->MagicNewJoined = true;
    box->RequestJoinMagicBox(kind, multiplier);
}

void BoxTour::JoinMagicBoxAniamtion() {
    // While this flag is set, CloseCanvas refuses to hide the view.
    isWaitSign = true;
    StartRoutine(WaitSignUpResponse());
}

engine::Routine BoxTour::WaitSignUpResponse() {
    AnimationNotInitialised = true;
    // Must run before the trigger below: this refresh snaps the animators and resets the sign-up
    // trigger, so in the other order the trigger would be wiped and the animation would not play.
    Refresh();
    if (engine::Animator* a = MagicBoxAnimation.TryGet()) a->SetTrigger("报名");
    if (engine::Animator* a = StarDialAnimation.TryGet()) a->Play("win_00", 0);
    // Holds off sign-up, matchmaking and the view-box button for the length of the animation.
    Animating = true;
    co_await engine::Seconds{kSignUpSeconds};
    const engine::Ref<BoxTour> self(this);
    // Pressing OK calls OpenDeckBuilder directly, which does not look at Animating, so the order
    // of this box and the line below it does not matter to the player.
    MessageBox::ShowMessage("brul_提示", "brul_限制赛_报名成功后说明", true, MessageBoxButtonChoice::Ok,
                            Callback<>(self, &BoxTour::OpenDeckBuilder));
    Animating = false;
    if (MessageTipControl* tips = MessageTipControl::Instance.TryGet()) tips->EndLoading();
}

// Sends a match request for the limited mode. Clicks during the sign-up animation, without a box
// system or while the event is closed are dropped silently.
void BoxTour::MatchButtonClick() {
    const MagicBoxPVPSystem* box = CurrentMagicBoxSystem();
    UIButtonCD* cd = StartMatchButtonCd.TryGet();
    if (Animating || box == nullptr || !box->IsOpen || (cd != nullptr && cd->IsCDEnd())) return;
    if (cd != nullptr) cd->OnBeginCD();
    if (PVPSystem* pvp = CurrentPvpSystem()) pvp->MatchPvp(FightType::PvpMeteorBout, 0);
    if (MessageTipControl* tips = MessageTipControl::Instance.TryGet()) tips->BeginLoading(3);
}

void BoxTour::ShowFail() {
    const MagicBoxPVPSystem* box = CurrentMagicBoxSystem();
    boxtour_parts::Show(FailTip, true);
    // Without a box system the defeat count is shown as 0.
    boxtour_parts::SetText(FailTipText, LanguageTool::GetTextByKey("brul_魔盒赛前2败提示{0}", box != nullptr ? box->FailTimes : 0));
}

void BoxTour::ShowRule() { boxtour_parts::Show(ruleObj, true); }

// Shared by the view-box button and the OK of the sign-up box. It does nothing when no builder
// could be made from the template.
void BoxTour::OpenDeckBuilder() {
    if (BoxDeckbd* builder = DeckBuilder.TryGet()) builder->Open();
}

void BoxTour::CancelMatchClick() {
    // Goes over the older link; when that is down the cancel is not sent and the message given
    // here tells of it.
    pvpscreens::SendOlder(kCancelLimitedMatchmaking,
                          "BoxTour.CancelMatchClick: the older link is down, the cancel is dropped");
}

void BoxTour::CloseCanvas() {
    // During a sign-up only a log line is written, so the view with its pending message box stays
    // up.
    if (isWaitSign) {
        FLogger::Log("等待关闭弹窗");
        return;
    }
    boxtour_parts::Show(MagicBoxWholeView, false);
    AppHook<PvpHooks>::Current().ShowTournamentList();
}

// The back key's way out: it hides the view without the sign-up test and without showing the
// tournament list, both of which belong to CloseCanvas.
void BoxTour::Back() { boxtour_parts::Show(MagicBoxWholeView, false); }

std::string BoxTour::getAwardString(const std::string& kind) {
    std::int32_t value = 0;
    try {
        // Text that does not start with a number, or one too large for an int, throws; both
        // exceptions derive from std::exception, so the caller gets an empty name and a warning.
        // Trailing characters pass: "3x" is read as 3.
        value = std::stoi(kind);
    } catch (const std::exception&) {
        FLogger::LogWarning("BoxTour: reward kind \"" + kind + "\" is no number");
        return {};
    }
    return LanguageTool::GetTextByKey(UITool::GetRewardName(static_cast<RewardType>(value)));
}

// Registers the panel type along with the methods named in the list; a method left out of it is
// not registered by this call.
void RegisterBoxTourType() {
    SCREEN_TYPE(BoxTour)
        SCREEN_METHODS(BoxTour, Refresh, ShowRule, OpenDeckBuilder, CancelMatchClick, CloseCanvas, Back, ShowAward);
}
