#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/BattleScreenRules.h"
#include "battle/Vect.h"
#include "battle_view/board/CellGrid.h"
#include "battle_view/hooks/BattleBoardViews.h"
#include "battlesession/BattleScreen.h"
#include "battlesession/BattleScreenSession.h"
#include "engine/math/Color.h"
#include "engine/objects/Ref.h"
#include "engine/events/Subscription.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"
#include "hashmap/Map.h"

class BattleSystem;
class BattleUI_HandCard;
class Timer;
class OperateInfo;
class HAND_UI;
class UIBattleChatForm;
class UIManagement;
class UISpriteAnimation;
struct BattlefieldState;

namespace Common {
class Stream;
}

// The battle screen's controller at the root of the battle view. Created with the view (the lobby's
// battle entry instantiates it), it becomes the session's screen, wires the battle UI events and its
// controls, and each frame drives the rules, the mana display, the event queue and one battle message.
// Destroying it takes the handlers and the session's screen back.
class BattleUI_Sys : public engine::Script, public BattleBoardViewCalls<BattleUI_Sys, BattleScreen> {
public:
    static constexpr const char* kTypeName = "BattleUI_Sys";
    // The audio player looks it up under "Sound/Music/".
    static constexpr const char* kMusic = "Galdrenvoke_战斗_完整版5";
    static constexpr const char* kLoadFinishLine = "发送战斗场景加载完毕消息......";
    // A drain of the event queue longer than this is logged.
    static constexpr std::int64_t kSlowDrainMs = 500;

    // The child paths the set-up looks up (the shipped-template check covers them).
    static constexpr const char* kChangeButtonPath = "changeCardRoot/changeBtn";
    static constexpr const char* kChangeTimePath = "changeCardRoot/headPanel/changeTime";
    static constexpr const char* kCardPanelPath = "changeCardRoot/cardPanel";
    static constexpr const char* kCardTranPath = "CardTran";
    static constexpr const char* kSelfChatPath = "selfChatMsg";
    static constexpr const char* kTargetChatPath = "targetChatMsg";
    static constexpr const char* kChatNodePath = "chatNode";
    static constexpr const char* kChatButtonPath = "chatBtn";
    // A card change slot's children besides CardTran.
    static constexpr const char* kNoSelectImagePath = "noSelectImage";
    static constexpr const char* kSelectImagePath = "selectImage";
    static constexpr const char* kKeepOrChangeKey = "brul_保留或替换手牌";
    static constexpr const char* kChangeCountdownKey = "brul_起手换牌时间限制";
    // The preference key after the account: the burn tutorial was earned.
    static constexpr const char* kBurnTutorialKey = "TuBurnCard";

    BattleUI_Sys();
    ~BattleUI_Sys() override;

    // The live controller (the session's screen when it is one); none outside a battle.
    static BattleUI_Sys* Current();

    void OnCreated() override;
    void OnStarted() override;
    void OnFrame(float frameTime) override;
    void OnDestroyed() override;

    // The per-frame driver on the given monotonic time (OnFrame passes the engine's).
    void Frame(float frameTime, std::int64_t nowMs);

    // ---- The battle UI events ----

    void InitPlayerInfo();
    void HandleRoundStartPhase();
    void EndDeployPhase();
    void ShowDeployTimeLeft(float seconds);
    void HintOpponentBurnCard(Vect card);
    void InitReplayInfo();
    void ShowChatMsg(std::int64_t sender, std::string text);
    void OnBattleWaiting();

    // ---- Controls ----

    // The strike button's end of the turn: the round's operation list goes to the server.
    void EndTrun();
    // The mana button: five taps within its 2 s window (with log upload on) open the upload box.
    void onClickMane();

    // ---- Later screen parts ----

    // Applies the next recorded step of a replay.
    void AdvanceReplay();
    // A replay's game over: the end-of-replay mask shows.
    void ResetReplayMask() override;

    // ---- In-battle chat ----

    // Opens the chat form, made once under m_chatFormNode.
    void ShowChatUI();
    // Fills the animation with the emote's frames 1 to 9, up to the first missing one; nothing for a text
    // that is not one of the emotes' names.
    void loadExpression(UISpriteAnimation& spriteUI, const std::string& expression);
    // The computer opponent's line, `delay` seconds from now.
    void BeginAISendWord(float delay, const std::string& AIWords);
    // A chat line is an emote only when it is exactly "&0" and one emote's number.
    static bool IsEmote(const std::string& content);
    static constexpr int kEmoteCount = 4;

    // ---- End of battle ----

    static constexpr const char* kFinalRoundKey = "brul_对局结束";
    static constexpr const char* kExplosionSound = BattleBoardViews::kExplosionSound;
    // The victory (won) or defeat display as a routine created suspended; ShowVictory and ShowDefeat start
    // it (its first step runs inside the start, so the phase is 100 before the start returns).
    engine::Routine EndRoutine(bool won);
    // The end screens' "in" finished: "idle" loops.
    void Win_AnimationState_End(engine::TrackEntry& entry);
    void Fail_AnimationState_End(engine::TrackEntry& entry);
    // The reconnection request on the older link; the board rebuilt from a saved state; the player-level
    // display after a battle. Nothing of the client calls these.
    void BeginReconnect();
    // Mana, the card change switch, the round's burn and the round's plans from a saved board; a plan whose
    // card has no view or whose cell is off the board is kept but not shown (one error line).
    void ReconnectInitBattlefield(const BattlefieldState& state);
    engine::Routine ShowExp(std::int32_t exp);
    // Reads the gained experience (one int in the kit's byte format) and starts ShowExp; a stream too short
    // for it starts nothing (one error line).
    void OnChangeHead(Common::Stream& stream);
    // The ends of the stamina and the level-up tweens.
    void OnHideStrength();
    void OnEffectText();

    // ---- Banners, centre tips, settings and leaving controls ----

    void PopAnnouncement(const std::string& msg);
    engine::Routine popBanner(std::string msg);
    // Starts the centre tip and adds 0.6 s to TipInterval.
    void PopCenterTip(const std::string& msg);
    // The centre tip routine (CenterTip starts it): waits the TipInterval read at its start.
    engine::Routine CenterTipRoutine(std::string msg);
    void OpenMessageBox();
    void OpenSetting();
    void CloseSetting();
    void BgmToggleChange();
    void BgmSliderChange();
    void SoundToggleChange();
    void SoundSliderChange();
    void SpeechToggleChange();
    void SpeechSliderChange();
    void Surrender();
    void hoverSurr(bool On);
    void GoDeckBtnOnClick();
    void GoPackShopBtnOnClick();
    void GoVideoBtnClick();
    void CloseAllFace();
    static constexpr const char* kTipTitleKey = "brul_提示";
    static constexpr const char* kSurrenderAskKey = "brul_点击确定投降";
    static constexpr const char* kCloseReplayAskKey = "brul_点击确定关闭录像";
    static constexpr const char* kBannerSound = "RoundBegin";
    // A release of the surrender slider above this surrenders.
    static constexpr float kSurrenderThreshold = 0.8f;

    // ---- Player panels ----

    void SetRankSign(std::int32_t rankScore1, std::int32_t rankScore2);
    void RefreshWinnerStar(std::int32_t num);
    void RefreshLoserStar(std::int32_t num);
    void SetOpponentHead(const std::string& headID);
    // The mana numbers: the local one always, the opponent's too when `both` is 1.
    void UpdateManaUi(std::int32_t both) override;
    // ---- Card-use plans and the hand views ----

    // Plans the card on (x, y), moves it there, or takes it back with x -1; ends with UseCard(none).
    void RequestDeployCard(const engine::Ref<BattleUI_HandCard>& card, std::int32_t x, std::int32_t y);
    // Plans the record's card for a side (1 the opponent) without appending to deploys: for the
    // acknowledgement, replays and the tutorial. False when the GUID has no live view or the cell is off
    // the board (logged, nothing changes).
    bool ConfirmUseCard(const DeployEntry& record, std::int32_t side) override;
    // Removes the previews of the local plans (both sides' in a replay) and empties them; no refund.
    void CancelPreviousDeployment();
    void RevealOpponentDeployment(const std::vector<CardUsePlan>& plans);
    // Destroys every hand view at once and empties both hands.
    void RemoveAllCards();
    // The fake opponent's visible card change: the first 1-3 opponent views are made anew.
    void changeEmHandCards();
    // The hand view of a GUID on a side (1 the opponent); none when absent or destroyed.
    BattleUI_HandCard* HandView(std::int32_t guid, std::int32_t side) const;

    // ---- Dragging cards onto the board ----

    // The card in use (none between drags): every other view back to rest, the cells told.
    void UseCard(const engine::Ref<BattleUI_HandCard>& card);
    // The drop of a dragged view.
    void DragDeployCard(const engine::Ref<BattleUI_HandCard>& card);
    void ToggleDeployHover(std::int32_t x, std::int32_t y, bool entering);
    // The burn zone's hint while a card is carried.
    void HintBurnCard(bool shown);
    // The burn zone's pointer events.
    void EnterBurnCardZone();
    void ExitBurnCardZone();
    void DropOnBurnCardZone() {}
    // The burn: 1 more mana, the card leaves the hand (side 1 the opponent, only in a replay).
    void ConfirmBurnCard(std::int32_t guid, std::int32_t side);
    void OnBurnCardConfirmed(std::int32_t guid);
    // Marks the burn tutorial earned when no card is affordable and one costs exactly one more.
    void BurnCardTutorial();
    // Flashes the local mana display in the colour (a routine on the mana number).
    void HintManaChange(engine::Color colour);
    void ShowExtraMana(std::int32_t ownerIndex, std::int32_t extraMana, std::int32_t x, std::int32_t y);
    static constexpr const char* kNoManaTip = "brul_法力不足";

    // ---- Round flow and the strike button ----

    void ClickEndTrunBu();
    // The fuse on the strike button: started once per deploy phase from the countdown, ended by a press,
    // by the tips control and the next tick, or by its explosion (which ends the turn).
    void OnCountDownEffect();
    void OnStartBoom(engine::TrackEntry& entry);
    void OnFallDown(engine::TrackEntry& entry, const engine::SkeletonEvent& e);
    void OnPlayTickSound();
    void OnPlayBoomSound(engine::TrackEntry& entry, const engine::SkeletonEvent& e);
    void OnClickTipsBut();
    void OnEndBoomEffet();
    static constexpr float kFuseTick = 0.68f;
    static constexpr float kFuseFadeSeconds = 2.0f;
    static constexpr const char* kFuseLoopSound = "LeadCombustion";
    void NewRoundStart(std::int32_t round) { ServerCurrentRound = round; }
    // The confirmation window's controls: the confirm ends the turn while the deploy phase lasts.
    void ConfirmEndTurn();
    void CloseConfirmEndTurnWindow();
    void SetArmAnimatorBool(std::int32_t side, const std::string& parameter, bool value) override;
    static constexpr const char* kLastRoundsKey = "brul_最后{0}回合";
    static constexpr const char* kOpponentPreparingKey = "brul_对手还在准备中请稍后出拳";
    // Every cell marks whether it lies in the threat area of `card` placed on [x, y] for `side`.
    void ShowCardThreatArea(std::int32_t x, std::int32_t y, const std::shared_ptr<const dCard>& card,
                            std::int32_t side) override;
    void ClearThreatRangeDisplay() override;
    void ShowOpponentThinkingHint(bool shown) override;

    // ---- State operations (BattleScreen) ----

    void InitHandCards(const std::vector<std::shared_ptr<HandCard>>& localCards,
                       const std::vector<std::shared_ptr<HandCard>>& opponentCards) override;
    void ConfirmCancelDeployment(std::int32_t guid, std::int32_t side) override;
    void LoseCard(std::int32_t guid, std::int32_t playerIndex, std::int32_t display, float delay) override;
    void UpdateMana(bool ownHand, const std::shared_ptr<HandCard>& card) override;
    void Reveal(bool ownHand, std::int32_t guid, float delay) override;
    void RespawnUnits(const std::vector<std::shared_ptr<BaseFighter>>& fighters) override;
    void ClearBattlefield() override;
    void OnResDeploye(const ResDeployedMessage& message) override;
    void SendLog() override;
    void ReturnToMenu() override;
    void onChangeCard() override;

    // ---- Presentation that keeps screen state ----

    void ShowRoundManaRestore(std::int32_t playerIndex, std::int32_t mana) override;
    void manaanim(std::int32_t ownerIndex, std::int32_t extraMana, std::int32_t x, std::int32_t y) override;
    void ShowCardGained(std::int32_t playerIndex, const std::shared_ptr<HandCard>& card,
                        BattleState::CardGainDisplayEnum display, float delay) override;
    void CardChangeBegin() override;
    void setChangeTime(std::int32_t seconds) override;
    // The panel's slots show the hand in order; addChangeCard fills the next free slot.
    void setChangeCards(const std::vector<std::shared_ptr<HandCard>>& hand);
    void addChangeCard(const std::shared_ptr<HandCard>& card);
    // A click on a slot's card: toggles the card between kept and to be changed.
    void onClickChangeCard(engine::SceneObject* noSelectImage);
    // The fake opponent changes its cards after a random 1-14 s.
    engine::Routine WaitForChangeCard();
    void RevealInitialDeployment() {}
    void ShowVictory() override;
    void ShowDefeat() override;
    void StartDeployCountdown15s() override;
    void UpdatePlayerHealthBars() override;
    void ShouldPromptReadyButton() override;
    void ShowEndTurnButton(bool shown) override;
    void ShowWaitMask(bool shown) override;
    void HideCardChangePanel() override;
    void CenterTip(const std::string& text) override;
    void ShowKingDamaged(std::int32_t playerIndex, std::int32_t damage, float delay) override;
    void ShowCardTip(const std::shared_ptr<const dCard>& card, engine::Vector3 position,
                     BattlefieldUnit* unit) override;
    void CloseCardTip() override;
    void DelayUpdateHpDisplay(std::int32_t x, std::int32_t y, float delay) override;
    void FreezeCell(std::int32_t x, std::int32_t y, float delay, bool frozen) override;
    void PopText(std::int32_t x, std::int32_t y, const std::string& text, float delay) override;
    void BlinkOnAbility(std::int32_t x, std::int32_t y, float duration, CellZoneState state) override;
    void PerformUnitDeploy(std::int32_t x, std::int32_t y, std::int32_t cardId, float delay,
                           BattleState::UnitSpawnDisplayEnum display) override;
    void ShowUnitVanish(std::int32_t x, std::int32_t y, UnitLeaveDisplayEnum display, float delay,
                        std::int32_t cardId) override;
    void POPDam(std::int32_t x, std::int32_t y, std::int32_t amount, float delay) override;
    void POPHEAL(std::int32_t x, std::int32_t y, std::int32_t amount, float delay) override;
    void PlayAttackMotion(std::int32_t x, std::int32_t y, AttackMotion motion, float delay) override;
    void BlinkUnitOnAbility(std::int32_t x, std::int32_t y, float duration, bool outline) override;
    void AISendWord(float delay, const std::string& text) override;

    // ---- Target effects and spell hints (card flights, mind control and the strikes come with
    // BattleBoardViewCalls) ----

    void ShowTargetEffect(std::int32_t playerIndex, const std::string& effectId, std::int32_t X, std::int32_t Y,
                          std::int32_t x, std::int32_t y, float delay) override;
    void ShowTargetEffect(std::int32_t playerIndex, const std::string& effectId, std::int32_t X, std::int32_t Y,
                          std::int32_t x, std::int32_t y, float delay, std::int32_t tag) override;
    void CreateSpellHint(const std::shared_ptr<const dCard>& card, playBattleData& owner, std::int32_t X,
                         std::int32_t Y) override;
    // Where an effect aimed by (x, y) goes, and its mirror factor for `playerIndex`; none (with one error
    // line) when (x, y) addresses no anchor.
    using EffectTarget = BattleBoardViews::EffectTarget;
    std::optional<EffectTarget> TargetOf(std::int32_t playerIndex, std::int32_t x, std::int32_t y);

    // ---- Ability-hint banners ----

    void ShowOwnAbilityHint(const std::string& text, float duration, const std::string& picture,
                            const std::shared_ptr<const dCard>& card, std::optional<Vect> position,
                            const std::optional<std::vector<Vect>>& area, BattleState::AbilityHintType type) override;
    void ShowEnemyAbilityHint(const std::string& text, float duration, const std::string& picture,
                              const std::shared_ptr<const dCard>& card, std::optional<Vect> position,
                              const std::optional<std::vector<Vect>>& area,
                              BattleState::AbilityHintType type) override;
    void StartScreenRoutine(engine::Routine routine) override;

    // Where requests and log pieces go (the main link's by default).
    BattleScreenSession::RequestSender send = BattleScreenSession::NetworkerRequestSender();
    BattleLogUpload::Sender sendLog = BattleLogUpload::NetworkerSender();

    // ---- Set in the template (the base's TipInterval too, listed by the registration) ----

    SCREEN_FIELDS(BattleUI_Sys,
        (engine::Ref<HAND_UI>, P1Arm)
        (engine::Ref<HAND_UI>, P2Arm)
        (engine::Ref<engine::Transform>, HandCardsZone)
        (engine::Ref<engine::Text>, P1BloodBar)
        (engine::Ref<engine::Text>, P2BloodBar)
        (engine::Ref<engine::Transform>, LeftVornTran)
        (engine::Ref<engine::Transform>, RightVornTran)
        (std::vector<engine::Ref<engine::SceneObject>>, PVEHides)
        (engine::Ref<engine::SpriteRenderer>, backgroundImage)
        (engine::Ref<engine::SpriteRenderer>, vornLeft)
        (engine::Ref<engine::SpriteRenderer>, vornRight)
        (engine::Ref<engine::Text>, P1Name)
        (engine::Ref<engine::Text>, P2Name)
        (engine::Ref<engine::Image>, playerHead)
        (engine::Ref<engine::Image>, opponentHead)
        (engine::Ref<engine::Image>, P1Flag)
        (engine::Ref<engine::Image>, P2Flag)
        (engine::Ref<engine::Text>, P1RANK)
        (engine::Ref<engine::Text>, P2RANK)
        (engine::Ref<engine::Image>, P1RankTier)
        (engine::Ref<engine::Image>, P2RankTier)
        (std::vector<engine::Ref<engine::Image>>, P1Stars)
        (std::vector<engine::Ref<engine::Image>>, P2Stars)
        (engine::Ref<engine::Image>, P1Race1)
        (engine::Ref<engine::Image>, P1Race2)
        (engine::Ref<engine::Image>, P2Race1)
        (engine::Ref<engine::Image>, P2Race2)
        // Mark 1 belongs to race icon 1, mark 2 to race icon 2 of the same side.
        (engine::Ref<engine::Transform>, P1Race1TwinkleMark1)
        (engine::Ref<engine::Transform>, P1Race1TwinkleMark2)
        (engine::Ref<engine::Transform>, P2Race1TwinkleMark1)
        (engine::Ref<engine::Transform>, P2Race1TwinkleMark2)
        // The second strike button and the deploy timer bar.
        (engine::Ref<engine::SceneObject>, EndTurnButton1)
        (engine::Ref<engine::Slider>, Timer)
        (engine::Ref<engine::Text>, ManaNum)
        (engine::Ref<engine::Text>, EnManaNum)
        // oldmana: the screen's (BattleScreen), which the scripted battle also refreshes.
        (engine::Ref<engine::Button>, ManeButton)
        (engine::Ref<engine::SceneObject>, EndTurnButton)
        // The fuse and its explosion on the strike button.
        (engine::Ref<engine::SkeletonUi>, Boom)
        (engine::Ref<engine::SkeletonUi>, BoomEffect)
        (engine::Ref<engine::SceneObject>, ReadyHint)
        (engine::Ref<engine::SceneObject>, WaitMask)
        (engine::Ref<engine::SceneObject>, OpponentThinkingHint)
        (engine::Ref<engine::SceneObject>, SettlementWait)
        (engine::Ref<engine::SceneObject>, m_ChangeCardPanel)
        (engine::Ref<engine::Text>, m_enemyChangeCarding)
        (engine::Ref<engine::SceneObject>, VictoryScreen)
        (engine::Ref<engine::Text>, VictoryScreenText)
        (engine::Ref<engine::SkeletonUi>, m_winSkeleton)
        (engine::Ref<engine::SkeletonUi>, m_failSkeleton)
        (engine::Ref<engine::SceneObject>, LoseHelp)
        // The banner (with a PopItem) and the centre tip (with a text; it removes itself): inactive originals.
        (engine::Ref<engine::SceneObject>, AnnouncementTemplate)
        (engine::Ref<engine::SceneObject>, CenterTipTemplate)
        // The slide-to-surrender control.
        (engine::Ref<engine::Slider>, SurButton)
        // The player-level display.
        (engine::Ref<engine::SceneObject>, lvObj)
        (engine::Ref<engine::Text>, lvText)
        (engine::Ref<engine::Text>, sliderText)
        (engine::Ref<engine::Slider>, lvSlider)
        (engine::Ref<engine::Text>, strengthText)
        (engine::Ref<engine::PositionTweener>, strengthTween)
        (engine::Ref<engine::Text>, effectText)
        (engine::Ref<engine::ScaleTweener>, effectTween)
        (engine::Ref<engine::AlphaTweener>, effectAlpha)
        (engine::Ref<engine::SceneObject>, DefeatScreen)
        (engine::Ref<engine::Button>, GoDeckBtn)
        (engine::Ref<engine::Button>, GoPackShopBtn)
        (engine::Ref<engine::Button>, GoVideoBtn)
        // The two columns of the banners.
        (engine::Ref<engine::UiRect>, OwnTriggerEffectInfoArea)
        (engine::Ref<engine::UiRect>, EnemyTriggerEffectInfoArea)
        (engine::Ref<engine::SceneObject>, m_chatPanel)
        (engine::Ref<engine::Button>, SettingsPanel)
        (engine::Ref<engine::Toggle>, audioTogle)
        (engine::Ref<engine::Slider>, audioSlider)
        (engine::Ref<engine::Toggle>, soundToggle)
        (engine::Ref<engine::Slider>, soundSlider)
        (engine::Ref<engine::Toggle>, speechToggle)
        (engine::Ref<engine::Slider>, speechSlider)
        (engine::Ref<engine::Transform>, GuideTran)
        (float, TutorialTime, 0)
        (engine::Ref<engine::Camera>, Cam)
        (engine::Ref<engine::UiRect>, BattleCanvasRect)
        (engine::Ref<engine::SceneObject>, LoadingUI)
        // The avatar's damage and heal numbers (inactive originals, copied under AnnouncementPos).
        (engine::Ref<engine::SceneObject>, PcDamTemplate)
        (engine::Ref<engine::SceneObject>, PcHealTemplate)
        (engine::Ref<engine::Transform>, AnnouncementPos)
        // The floating text over a cell (copied under AnnouncementPos's parent).
        (engine::Ref<engine::SceneObject>, TextPopTemplate)
        (std::shared_ptr<engine::Template>, Card_inHand)
        (std::shared_ptr<engine::Template>, EnCard_inHand)
        (engine::Ref<engine::Transform>, EnHandCardsZone)
        // Where the card tip opens; a card coming back from the board starts there.
        (engine::Ref<engine::Transform>, CardInfobox)
        (engine::Ref<engine::SceneObject>, BurnZone)
        (engine::Ref<engine::Animator>, BurnHintAnimator)
        (engine::Ref<engine::Transform>, BurnLoc)
        (engine::Ref<engine::SceneObject>, BurnCardHint)
        (engine::Ref<engine::SceneObject>, BurnLimitHint)
        (engine::Ref<engine::SkeletonUi>, ManaAnim)
        (engine::Ref<engine::Animator>, MaxManaUpHint)
        (engine::Ref<engine::Animator>, ManaRestoreHint)
        // The mana ball copied per ball of an extra-mana change.
        (std::shared_ptr<engine::Template>, ExtraManaFx)
        // Both players' hands in a replay, by player index.
        (std::vector<engine::Ref<engine::Transform>>, replayHandZone)
        (engine::Ref<engine::SceneObject>, ConfirmEndTurnWindow)
        (engine::Ref<engine::Button>, ConfirmEndTurnOk)
        (engine::Ref<engine::Button>, ConfirmEndTurnCancel)
        (engine::Ref<engine::SceneObject>, FinalRoundHint)
        (engine::Ref<engine::Text>, FinalRoundText)
        (engine::Ref<engine::SceneObject>, popTips)
        (engine::Ref<engine::Animator>, CloudAnimator)
        (std::vector<engine::Ref<engine::Animator>>, ArmAnimator)
        // The unit views' templates (inactive originals): the clone appearance, the damage and heal numbers.
        (engine::Ref<engine::SceneObject>, CloneUnitFx)
        (engine::Ref<engine::SceneObject>, DamTemplate)
        // The unit sprite's shaders, normal and outlined while it blinks; the board's blur while it does.
        (std::shared_ptr<engine::Shader>, Normshader)
        (std::shared_ptr<engine::Shader>, outlineshader)
        (engine::Ref<engine::Animator>, BlurAnimator)
        // The card flights' and the illusion's templates (inactive originals with a getcardefc, but the last).
        (engine::Ref<engine::SceneObject>, AbilityCreatedCardFx)
        (engine::Ref<engine::SceneObject>, CloneCardFx)
        (engine::Ref<engine::SceneObject>, AbilityReturnCardFx)
        (engine::Ref<engine::SceneObject>, IllusionVanishFx)
        (engine::Ref<engine::SceneObject>, OwnSpellHintTemplate)
        (engine::Ref<engine::SceneObject>, EnemySpellHintTemplate)
        // Flying cards end at the centre tips; whole-board effects aim here.
        (engine::Ref<engine::Transform>, CenterTipPos)
        (engine::Ref<engine::Transform>, GlobalEffectPos)
        // The banners of each side (inactive originals) and the shared area of banners without a cell.
        (engine::Ref<engine::SceneObject>, OwnTriggerEffectInfoItem)
        (engine::Ref<engine::SceneObject>, EnemyTriggerEffectInfoItem)
        (engine::Ref<engine::UiRect>, TriggerEffectInfoArea)
        (engine::Ref<engine::SceneObject>, RepZone)
        (engine::Ref<engine::SceneObject>, RepPlayButton)
        (engine::Ref<engine::SceneObject>, RepPauseButton)
        (engine::Ref<engine::Text>, replaytime)
        (std::vector<engine::Ref<engine::Text>>, repmana)
        (std::vector<engine::Ref<engine::SceneObject>>, ReplayReadyHints)
        (engine::Ref<engine::Transform>, videoMask))

    // ---- Board, hands and deployment ----

    CellGrid CellsGird;
    std::vector<DeployEntry> deploys;
    std::int32_t HoverDeployX = -1;
    std::int32_t HoverDeployY = -1;
    // The hand card in use.
    engine::Ref<BattleUI_HandCard> CurrentUseCard;
    // The hand views by GUID; a view may be gone, so every read tests it.
    Map<std::int32_t, engine::Ref<BattleUI_HandCard>> MyHandCards;
    Map<std::int32_t, engine::Ref<BattleUI_HandCard>> EmHandCards;
    bool isAddCard = false;
    // A snapshot's buff count is applied at most this often (a server value cannot hold the frame).
    std::int32_t MaxBuffApplications = BattleScreenRules::kMaxRespawnBuffCount;
    bool DraggedIntoBurnZone = false;
    // Millisecond ticks: when the fake opponent changes cards, when the local choice was sent.
    std::int64_t AIchangeCardTime = 0;
    std::int64_t changeTime = 0;

    // ---- Player panels ----

    bool m_isPVP = false;
    bool m_haveAI = false;

    // ---- Mana ----

    std::int32_t m_clickCount = 0;
    float m_clickTime = 0;

    // ---- Round flow ----

    // The fuse's click ticker: made on the first countdown and reused; ReturnToMenu discards it.
    std::shared_ptr<::Timer> timer;
    bool isStartBoom = false;
    // The next tick ends the fuse.
    bool isClickEndTrun = false;
    bool isWatitng = false;
    // When the last waiting tip showed, on the monotonic millisecond clock; none before the first.
    std::optional<std::int64_t> watitngTime;
    bool EndTurnButtonEnabled = true;
    std::int32_t ServerCurrentRound = 0;
    bool StrikeButtonFirstClick = false;

    // ---- Mulligan ----

    engine::Ref<engine::Button> m_changeCardBtn;
    engine::Ref<engine::Text> changeCardTime;
    std::vector<engine::Ref<engine::SceneObject>> m_ChangeCardObj;
    // The GUIDs the panel's slots show, in slot order.
    std::vector<std::int32_t> changeCards;
    bool CardChangePanelShown = false;
    engine::Ref<UIManagement> cardChagneMent;
    std::int32_t m_initCardCount = 0;
    bool m_isStartChange = false;

    // ---- End of battle ----

    // The end screens' back-key entries, made once.
    engine::Ref<UIManagement> winMent;
    engine::Ref<UIManagement> loseMent;

    // ---- Chat and settings ----

    engine::Ref<engine::SceneObject> m_slefChatMsgPanel;
    engine::Ref<engine::SceneObject> m_targetChatMsgPanel;
    engine::Ref<engine::Transform> m_chatFormNode;
    engine::Ref<engine::Button> m_chatBtn;
    engine::Ref<UIBattleChatForm> m_battleChatForm;
    float m_selfChatTime = 0;
    float m_targetChatTime = 0;
    // The screen's and the settings panel's back-key entries.
    engine::Ref<UIManagement> uiment;
    engine::Ref<UIManagement> settingMent;

    // ---- Replay and tutorial ----

    bool ReplayPaused = false;

    // ---- Replays ----

    static constexpr const char* kReplayClockKey = "brul_战场录像回放";
    static constexpr const char* kReplayChangeClockKey = "brul_战场录像回放换牌";
    static constexpr const char* kSurrenderTipKey = "brul_玩家投降";
    // Four frames after creation the replay system fills both battle records (200109 follows).
    engine::Routine loadrep();
    // A recording is to be played: the replay system holds one (or the services say so).
    bool WatchingReplay() const;
    // 0.4 s later the battle loading overlay goes.
    engine::Routine LoadingOver();
    void replaySelectCard(std::int32_t guid, bool enemy);
    // The side that asked last is changed last; the arguments are not used.
    void replayChangeCard(std::int32_t seed, bool enemy);
    void RepPlay();
    void RepPause();
    void RepNext();
    void RepBack();
    void RepRest();
    void RepFast();
    void RepStop();
    // The replay's frame before the rules tick: false when nothing more runs this frame (the recording is
    // used up: the loser's strike breaks once and the end mask shows).
    bool ReplayBeforeRules();
    // The replay's frame after the rules ticked: the clock, the mana texts, the due operations, the ready
    // marks.
    void ReplayAfterRules();

    std::int32_t nextmove = 0;
    std::vector<std::int32_t> m_replyaChangeCardSelf;
    std::vector<std::int32_t> m_replyaChangeCardEnemy;
    bool isEnemy = false;

    // The presentation calls this screen does not draw yet, in order (name and first numbers).
    std::vector<std::string> calls;

private:
    void Record(std::string call);
    BattleState* State() const;
    void RegisterHandlers();
    void UnregisterHandlers();
    void SetUpCardChangePanel();
    void SetUpChat();
    void SetUpControls();
    // The audio controls' handlers, the surrender slider's release and the screen's back-key entry.
    void SetUpSettings();
    void initGuidePos();
    void InitEventPoolPos();
    void DrainEventQueue();
    // The end display of the scripted tutorial battle, which no server result starts.
    void ShowTutorialVictory();
    void TickChatBubbles(float frameTime);
    void SyncPlanViews(std::int32_t side);
    void AfterRequest(std::size_t firstRecord);
    engine::Ref<BattleUI_HandCard> MakeHandView(std::int32_t side, const std::shared_ptr<HandCard>& card,
                                                std::int32_t index);
    void NotEnoughManaTip();
    void PlayManaOrb(const char* animation, bool thenIdle);
    // The orb, the sound and the burn hint of a local burn the rules accepted.
    void ShowBurnConfirmed();
    void ShowChangeSlot(std::size_t slot, const HandCard& card);
    engine::Routine ManaBalls(std::int32_t ownerIndex, std::int32_t extraMana, std::int32_t x, std::int32_t y);
    engine::Routine ManaFlash(engine::Color colour);
    void ShowAbilityHint(bool own, const std::string& text, float duration, const std::string& picture,
                         const std::shared_ptr<const dCard>& card, std::optional<Vect> position,
                         const std::optional<std::vector<Vect>>& area, BattleState::AbilityHintType type);
    // The board's fields for the views it shares with the effects test scene.
    friend class BattleBoardViewCalls<BattleUI_Sys, BattleScreen>;
    BattleBoardViews::Fields BoardViews();
    engine::Routine DelayedTargetEffect(std::int32_t playerIndex, std::string effectId, std::int32_t X, std::int32_t Y,
                                        std::int32_t x, std::int32_t y, float delay);

    // One recorded operation applied as a live battle would (fast forward's surrender and deploy-phase
    // end differ only in their debug lines).
    void ApplyReplayOperation(const OperateInfo& op, bool fast);
    void WireReplayButtons();
    // The player panels a live battle and a replay dress alike, apart from these choices.
    struct PanelDressing {
        bool ladder = false;               // the ladder signs show (a points match)
        bool computerFlag = false;         // a computer opponent wears a random flag
        bool hiddenRaceKeepsMark = false;  // a hidden race icon leaves its mark as the scene has it
    };
    void ShowPanelNamesAndHeads();
    // Flags, the PvE-hidden objects, ladder signs and race icons; only when both players have a flag.
    void DressPanels(const PanelDressing& how);

    BattleSystem* system_ = nullptr;
    bool handlersRegistered_ = false;
    // The strike buttons' click handlers, replaced on each player set-up.
    engine::Subscription endTurnClicks_[2];
    // The fuse's event and completion handlers and the explosion's event handler.
    engine::Subscription boomEvents_;
    engine::Subscription boomCompletions_;
    engine::Subscription boomEffectEvents_;
    bool left_ = false;
};

// Registers the screen's type and the fields its template sets, the replay controls' among them.
void RegisterBattleUI_SysType();
