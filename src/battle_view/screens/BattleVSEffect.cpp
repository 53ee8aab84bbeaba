/*
 * Plays the intro of a battle over the board and then brings the board's own furniture into place.
 * It starts on UIBattleEntry and, for a new fight, runs as a chain: the portraits collide, the
 * logo animation plays, the overlay clears, the card exchange opens, and after
 * UIBattleChaneCardEnd the board slides in and the overlay hides. Steps hand over through the
 * completion callback of one chosen tween or animation, and go on directly when the object for it
 * is absent, so the chain does not stall there. Callbacks hold a Ref to the effect and check it
 * before use.
 */
#include "battle_view/screens/BattleVSEffect.h"

#include <cstdio>
#include <exception>

#include "app/hooks/AppHook.h"
#include "app/hooks/AssetsHooks.h"
#include "app/hooks/TutorialHooks.h"
#include "app/lobby/LobbyView.h"
#include "app/player/Player.h"
#include "battle/BattleState.h"
#include "battle/GamePhase.h"
#include "battle/playBattleData.h"
#include "battle_view/screens/BattleSessionSystem.h"
#include "battlesession/BattleScreenSession.h"
#include "battlesession/BattleStateClient.h"
#include "battlesession/BattleSystem.h"
#include "config/GameDatas.h"
#include "engine/animation/SkeletonUi.h"
#include "engine/math/Color.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/objects/UiRect.h"
#include "engine/render/Material.h"
#include "engine/templates/TemplateFields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Callback.h"
#include "foundation/EventManager.h"
#include "foundation/FLogger.h"
#include "foundation/LanguageText.h"
#include "foundation/UIEventDefine.h"
#include "ui/hooks/CardUiHooks.h"
#include "ui/tool/ChildComponent.h"

namespace battle_vs_effect_local {

// Fights of these two types skip the portrait collision, and their opponent's name is looked up as
// a language key.
constexpr std::int32_t kFightPveCampaign = 1;
constexpr std::int32_t kFightPveStarSea = 2;
constexpr float kFlagScale = 0.8f;
constexpr float kGoldMarkScale = 0.84f;

// Null when the object is gone or its transform is not a UiRect; callers then leave out that part
// of the animation.
engine::UiRect* RectOf(const engine::Ref<engine::SceneObject>& object) {
    engine::SceneObject* o = object.TryGet();
    return o ? dynamic_cast<engine::UiRect*>(o->GetTransform()) : nullptr;
}

// Scaling to 0 is how parts are hidden here: the object stays active and keeps its components. A
// null node is ignored.
void SetScale(engine::Transform* node, float s) {
    if (node != nullptr) node->SetLocalScale({s, s, s});
}

template <class C>
engine::Transform* NodeOf(const engine::Ref<C>& ref) {
    C* c = ref.TryGet();
    return c ? c->GetTransform() : nullptr;
}

engine::Transform* FindNode(engine::Transform* root, const char* path) { return root->Find(path); }

void PlayUI(const char* sound) { AppHook<AssetsHooks>::Current().PlayUI(sound); }

// A race icon and its all-gold mark, as the player record asks.
void ShowRace(const engine::Ref<engine::Image>& icon, const engine::Ref<engine::Transform>& mark, RaceEnum race,
              bool allGold) {
    engine::Image* image = icon.TryGet();
    const std::int32_t r = static_cast<std::int32_t>(race);
    // Without a race to show, both the icon and its mark are hidden, whatever allGold says.
    if (race == RaceEnum::Neutral || race == RaceEnum::none) {
        SetScale(image ? image->GetTransform() : nullptr, 0);
        SetScale(mark.TryGet(), 0);
        return;
    }
    // The number of the race picks both resources: 3 gives the sprite UI/Common/btn_race_img3_L
    // and, for an all-gold deck, the material BattleRace3_L.
    const std::string suffix = std::to_string(r) + "_L";
    if (image != nullptr) image->SetSprite(GameDatas::UseSprite("UI/Common/btn_race_img" + suffix));
    if (allGold) {
        if (image != nullptr) image->SetMaterial(HookSlot<CardUiHooks>::Current().GetMatByName("BattleRace" + suffix));
        SetScale(mark.TryGet(), kGoldMarkScale);
    } else {
        // Clears the material, so an icon that was gold in an earlier call does not stay so.
        if (image != nullptr) image->SetMaterial(nullptr);
        SetScale(mark.TryGet(), 0);
    }
}

}  // namespace battle_vs_effect_local

namespace vsfx = battle_vs_effect_local;

void BattleVSEffect::OnCreated() {
    engine::Transform* root = GetTransform();
    Background = uiparts::ChildComponent<engine::Image>(root, "Root");
    // Each side's portrait lies under Root/<side>_image, its parts named <side>_<part>.
    const auto findSide = [root](const std::string& side, auto& roleRoot, auto& head, auto& flag, auto& race1,
                                 auto& race2, auto& name, auto& twinkle1, auto& twinkle2) {
        const std::string image = "Root/" + side + "_image";
        // The side prefix appears at each level: for L the first twinkle is
        // Root/L_image/L_Race1/L_Twinkle1. Renaming a node in the template breaks the lookup here.
        const auto at = [&](const std::string& path) { return image + "/" + side + "_" + path; };
        roleRoot = uiparts::ChildObject(root, image.c_str());
        head = uiparts::ChildComponent<engine::Image>(root, at("Head").c_str());
        flag = uiparts::ChildComponent<engine::Image>(root, at("Flag").c_str());
        race1 = uiparts::ChildComponent<engine::Image>(root, at("Race1").c_str());
        race2 = uiparts::ChildComponent<engine::Image>(root, at("Race2").c_str());
        name = uiparts::ChildComponent<engine::Text>(root, at("Name").c_str());
        twinkle1 = vsfx::FindNode(root, at("Race1/" + side + "_Twinkle1").c_str());
        twinkle2 = vsfx::FindNode(root, at("Race2/" + side + "_Twinkle2").c_str());
    };
    findSide("L", L_RoleRoot, L_RoleHesd, L_Flag, L_Race1, L_Race2, L_RorlNmae, L_Twinkle1, L_Twinkle2);
    findSide("R", R_RoleRoot, R_RoleHesd, R_Flag, R_Race1, R_Race2, R_RorlNmae, R_Twinkle1, R_Twinkle2);
    VS = uiparts::ChildComponent<engine::SkeletonUi>(root, "Root/jian-logo");
    // The logo stays off until OnStartVS turns it on.
    if (engine::SkeletonUi* logo = VS.TryGet()) logo->SetEnabled(false);

    EventManager& events = EventManager::Instance();
    // The handlers hold a Ref instead of a bare pointer; Unregister builds the same callbacks
    // again to remove them.
    const engine::Ref<BattleVSEffect> self(this);
    events.RegisterEventHandle(UIEventDefine::UIBattleEntry, Callback<>(self, &BattleVSEffect::OnStartEffect));
    events.RegisterEventHandle(UIEventDefine::UIBattleChaneCardEnd, Callback<>(self, &BattleVSEffect::OnBattlEvtry));
    registered_ = true;
}

// Only stops listening. Tweens already running go on, and they are ended in OnDestroyed.
void BattleVSEffect::OnDisabled() { Unregister(); }

void BattleVSEffect::OnDestroyed() {
    Unregister();
    // The furniture outside the overlay stays; its tweens of this intro end without their callbacks.
    engine::Tweens::KillById(TweenId());
}

void BattleVSEffect::Unregister() {
    // Disabling and destroying both come here, so the flag makes the second call do nothing.
    if (!registered_) return;
    registered_ = false;
    EventManager& events = EventManager::Instance();
    const engine::Ref<BattleVSEffect> self(this);
    // The callbacks must name the same object and methods as those registered in OnCreated, or the
    // handlers would stay behind.
    events.UnRegisterEventHandle(UIEventDefine::UIBattleEntry, Callback<>(self, &BattleVSEffect::OnStartEffect));
    events.UnRegisterEventHandle(UIEventDefine::UIBattleChaneCardEnd, Callback<>(self, &BattleVSEffect::OnBattlEvtry));
}

// The address in the id keeps the tweens of two instances apart, so killing one intro leaves
// another running. On a 64-bit platform the text takes about 33 characters, well within the
// buffer, and snprintf would cut off anything longer.
std::string BattleVSEffect::TweenId() const {
    char id[48];
    std::snprintf(id, sizeof id, "BattleVSEffect@%p", static_cast<const void*>(this));
    return id;
}

// Every tween of the intro goes through here, so KillById finds it by its id. A tween started
// without it would outlive the effect.
engine::Tween& BattleVSEffect::Keep(engine::Tween& tween) { return tween.SetUpdate(true).SetId(TweenId()); }

void BattleVSEffect::Show() { vsfx::SetScale(GetTransform(), 1); }

// Scales to 0 instead of deactivating, so the component is not disabled and its handlers stay
// registered.
void BattleVSEffect::Heid() { vsfx::SetScale(GetTransform(), 0); }

void BattleVSEffect::OnStartEffect() {
    SetRoleInfo();
    if (engine::Image* background = Background.TryGet()) background->SetEnabled(true);
    BattleSystem* session = BattleSessionSystem::Current();
    const BattleState* state = session ? session->State.get() : nullptr;
    // A replay, a fight already past round 0 or a missing state goes straight to the board. A null
    // session also gives a null state, so the branches below can use session without a check.
    if (state == nullptr || state->IsReplay || state->RoundNumber > 0) {
        OnBattlEvtry();
    } else if (session->fightType == vsfx::kFightPveCampaign || session->fightType == vsfx::kFightPveStarSea) {
        OnInExchangeCard();
    } else {
        OnStartColliding();
    }
}

void BattleVSEffect::SetRoleInfo() {
    BattleSystem* session = BattleSessionSystem::Current();
    if (session == nullptr || !session->State) return;
    // Fills in the portraits from both players' records. Every image and text is fetched with
    // TryGet, so a part missing from the template is left out and the rest is still set.
    const playBattleData& local = session->LocalPlayerData();
    const playBattleData& opponent = session->OpponentPlayerData();
    if (engine::Text* name = L_RorlNmae.TryGet()) name->SetText(local.Name);
    if (engine::Text* name = R_RorlNmae.TryGet()) name->SetText(opponent.Name);
    if (engine::Image* head = L_RoleHesd.TryGet()) head->SetSprite(GameDatas::UseSprite("UI/Head/" + local.HeadResource));
    if (engine::Image* head = R_RoleHesd.TryGet()) head->SetSprite(GameDatas::UseSprite("UI/Head/" + opponent.HeadResource));
    const bool pve = session->fightType == vsfx::kFightPveCampaign || session->fightType == vsfx::kFightPveStarSea;
    // Replaces the opponent's name set above with its translation: a name X is looked up as
    // brul_X. The local player's name stays as it is.
    if (pve || BattleScreenSession::IsTutorialBattle(*session)) {
        if (engine::Text* name = R_RorlNmae.TryGet()) name->SetText(LanguageText("brul_" + opponent.Name));
    }
    // Both players need a flag. If either value is negative, the flags and races of both sides are
    // hidden, not just those of the one without.
    if (local.Flag >= 0 && opponent.Flag >= 0) {
        // The sprites belong to the lobby view. Without a lobby, or with an index outside its
        // list, the flag image is scaled but keeps the sprite it has.
        const std::vector<std::shared_ptr<engine::Sprite>>* flags = nullptr;
        if (LobbyView* lobby = LobbyView::Current()) flags = &lobby->FlagSprites;
        for (auto [player, flag] : {std::pair{&local, &L_Flag}, std::pair{&opponent, &R_Flag}}) {
            engine::Image* image = flag->TryGet();
            if (image == nullptr) continue;
            vsfx::SetScale(image->GetTransform(), vsfx::kFlagScale);
            // A negative FlagResource becomes a huge index in this cast, so the sign is tested on
            // the original value below before the index is used.
            const std::size_t index = static_cast<std::size_t>(player->FlagResource);
            if (flags != nullptr && player->FlagResource >= 0 && index < flags->size()) image->SetSprite((*flags)[index]);
        }
        vsfx::ShowRace(L_Race1, L_Twinkle1, local.DeckRace1, local.IsAllGoldCard);
        vsfx::ShowRace(L_Race2, L_Twinkle2, local.DeckRace2, local.IsAllGoldCard);
        vsfx::ShowRace(R_Race1, R_Twinkle1, opponent.DeckRace1, opponent.IsAllGoldCard);
        vsfx::ShowRace(R_Race2, R_Twinkle2, opponent.DeckRace2, opponent.IsAllGoldCard);
    } else {
        for (const auto* image : {&L_Flag, &R_Flag, &L_Race1, &L_Race2, &R_Race1, &R_Race2}) vsfx::SetScale(vsfx::NodeOf(*image), 0);
    }
}

void BattleVSEffect::OnStartColliding() {
    if (engine::UiRect* left = vsfx::RectOf(L_RoleRoot)) {
        // Both portraits move for 0.7 seconds with the same ease and so meet at the same time. The
        // left one plays the impact at its end, the right one the entry sound at its start.
        Keep(*engine::Tweens::AnchorPosX(left, -181.7f, 0.7f)).SetEase(engine::Ease::InCirc).OnComplete([] {
            vsfx::PlayUI("VS_Collision");
        });
    }
    if (engine::UiRect* right = vsfx::RectOf(R_RoleRoot)) {
        Keep(*engine::Tweens::AnchorPosX(right, 259.2f, 0.7f)).SetEase(engine::Ease::InCirc).OnStart([] {
            vsfx::PlayUI("VS_Admission");
        });
    }
    // Not a completion callback: the logo starts together with the portraits. The chain hangs on
    // the logo, so a missing portrait does not hold it up.
    OnStartVS();
}

void BattleVSEffect::OnStartVS() {
    engine::SkeletonUi* logo = VS.TryGet();
    // Without a logo, or without its animation state below, no Complete would ever come, so the
    // chain goes on at once.
    if (logo == nullptr) {
        OnVSEnd();
        return;
    }
    logo->SetEnabled(true);
    engine::SkeletonState* state = logo->AnimationState();
    if (state == nullptr) {
        OnVSEnd();
        return;
    }
    const engine::Ref<BattleVSEffect> self(this);
    // Both listeners are added before the animation starts, so nothing it raises is missed. The
    // subscriptions are kept as members so that OnVSSound and OnVSEnd can drop them.
    vsComplete_ = state->Complete.AddListener(Callback<engine::TrackEntry&>::FromClosure(self, [self](engine::TrackEntry&) {
        if (BattleVSEffect* effect = self.TryGet()) effect->OnVSEnd();
    }));
    vsEvent_ = state->Event.AddListener(Callback<engine::TrackEntry&, const engine::SkeletonEvent&>::FromClosure(
        self, [self](engine::TrackEntry&, const engine::SkeletonEvent& e) {
            if (BattleVSEffect* effect = self.TryGet()) effect->OnVSSound(e);
        }));
    if (engine::Skeleton* skeleton = logo->skeleton()) skeleton->SetToSetupPose();
    state->ClearTracks();
    try {
        // The animation is started looping, so Complete can come again on later rounds; OnVSEnd
        // drops its listener at the first one and the chain moves on once.
        state->SetAnimation(0, "in", true);
    } catch (const std::exception& e) {
        // If the animation cannot be set, the error is logged and the intro goes on. Both
        // listeners are removed first, so a later animation on this logo cannot advance the chain
        // a second time.
        FLogger::LogError(std::string("BattleVSEffect: ") + e.what());
        vsComplete_.Unsubscribe();
        vsEvent_.Unsubscribe();
        OnVSEnd();
    }
}

void BattleVSEffect::OnVSSound(const engine::SkeletonEvent& e) {
    if (e.name != "attack_tx") return;
    // Dropped at the first attack_tx, so the sound plays once even though the animation loops.
    vsEvent_.Unsubscribe();
    vsfx::PlayUI("VS_Show");
}

void BattleVSEffect::OnVSEnd() {
    // Also reached on paths where no listener was added, so Unsubscribe has to accept an empty
    // subscription.
    vsComplete_.Unsubscribe();
    const engine::Ref<BattleVSEffect> self(this);
    if (engine::Image* background = Background.TryGet()) {
        // 45/255 is about 0.18, a dark grey; with the alpha of 0 the background darkens while it
        // fades out.
        const float grey = 45.0f / 255.0f;
        Keep(*engine::Tweens::ColorTo(background, engine::Color(grey, grey, grey, 0), 0.6f))
            .SetEase(engine::Ease::OutExpo)
            .OnComplete([self] {
                if (BattleVSEffect* effect = self.TryGet()) effect->OnInExchangeCard();
            });
    } else {
        OnInExchangeCard();
    }
    engine::UiRect* logoRect = nullptr;
    if (engine::SkeletonUi* logo = VS.TryGet()) logoRect = dynamic_cast<engine::UiRect*>(logo->GetTransform());
    // Portraits and logo leave upwards in 0.8 seconds, but the chain follows the 0.6 second fade,
    // so the next step begins while they are still moving. A null logoRect is skipped in the loop.
    for (engine::UiRect* rect : {vsfx::RectOf(L_RoleRoot), vsfx::RectOf(R_RoleRoot), logoRect}) {
        if (rect != nullptr) Keep(*engine::Tweens::AnchorPosY(rect, 640.0f, 0.8f)).SetEase(engine::Ease::OutExpo);
    }
}

void BattleVSEffect::OnInExchangeCard() {
    // The fade only made the image transparent; this turns it off until OnStartEffect enables it
    // again.
    if (engine::Image* background = Background.TryGet()) background->SetEnabled(false);
    BattleSystem* session = BattleSessionSystem::Current();
    const BattleState* state = session ? session->State.get() : nullptr;
    engine::SceneObject* panel = ExchangeCard.TryGet();
    // The exchange panel opens only in CardChangePhase. In any other phase, or without a panel or
    // state, the board comes in at once, because no end of an exchange is to be waited for.
    if (state == nullptr || state->CurrentPhase != GamePhase::CardChangePhase || panel == nullptr) {
        OnBattlEvtry();
        return;
    }
    // The board waits for the mulligan (UIBattleChaneCardEnd).
    Keep(*engine::Tweens::Scale(panel->GetTransform(), 1.0f, 1.0f)).SetEase(engine::Ease::OutExpo);
}

// Reached both as the handler of UIBattleChaneCardEnd and by direct calls from the steps that skip
// the exchange.
void BattleVSEffect::OnBattlEvtry() {
    const engine::Ref<BattleVSEffect> self(this);
    const auto ease = engine::Ease::OutExpo;
    const std::pair<const engine::Ref<engine::SceneObject>*, float> xs[] = {{&L_RoleInfo, 105.1992f}, {&R_RoleInfo, 5.0f}};
    for (const auto& [object, x] : xs) {
        if (engine::UiRect* rect = vsfx::RectOf(*object)) Keep(*engine::Tweens::AnchorPosX(rect, x, 1.0f)).SetEase(ease);
    }
    if (engine::UiRect* vs = vsfx::RectOf(VS_Object)) {
        // Of the tweens started here, this is the only one with a callback, so the chain goes on
        // when it ends after 1 second.
        Keep(*engine::Tweens::AnchorPosY(vs, 8.75f, 1.0f)).SetEase(ease).OnComplete([self] {
            if (BattleVSEffect* effect = self.TryGet()) effect->OnStartRoleInfoBack();
        });
    }
    const std::pair<const engine::Ref<engine::SceneObject>*, float> ys[] = {
        {&FogObjce, 75.0f}, {&ManeObjce, -67.0f}, {&BookObjce, 80.2002f}, {&L_HandCard, -4.5f}, {&R_HandCard, -4.5f}};
    for (const auto& [object, y] : ys) {
        if (engine::UiRect* rect = vsfx::RectOf(*object)) Keep(*engine::Tweens::AnchorPosY(rect, y, 1.0f)).SetEase(ease);
    }
    if (engine::SceneObject* hands = HandCardRoot.TryGet()) {
        Keep(*engine::Tweens::Scale(hands->GetTransform(), 1.0f, 1.0f)).SetEase(ease);
    }
    if (engine::SceneObject* start = StartBattleBut.TryGet()) Keep(*engine::Tweens::Scale(start->GetTransform(), 1.0f, 1.0f));
    BattleSystem* session = BattleSessionSystem::Current();
    // In a replay the mana bars are set to 0 and grow to full size; in other fights this method
    // leaves them alone.
    if (session != nullptr && session->State && session->State->IsReplay) {
        for (const auto* mana : {&L_Mana, &R_Mana}) {
            engine::SceneObject* bar = mana->TryGet();
            if (bar == nullptr) continue;
            vsfx::SetScale(bar->GetTransform(), 0);
            Keep(*engine::Tweens::Scale(bar->GetTransform(), 1.0f, 1.0f));
        }
    }
    // Without its anchor the chain goes on at once.
    if (vsfx::RectOf(VS_Object) == nullptr) OnStartRoleInfoBack();
}

void BattleVSEffect::OnStartRoleInfoBack() {
    const engine::Ref<BattleVSEffect> self(this);
    if (engine::Image* back = RoleBack.TryGet()) {
        // Fades the panel behind the names to white at 125/255, about half opaque. Nothing waits
        // for it; the chain follows the resize below, which also takes 0.5 seconds.
        Keep(*engine::Tweens::ColorTo(back, engine::Color(1, 1, 1, 125.0f / 255.0f), 0.5f));
    }
    if (engine::UiRect* rect = vsfx::RectOf(VSBack)) {
        Keep(*engine::Tweens::SizeDelta(rect, {552.0f, 85.4f}, 0.5f)).OnComplete([self] {
            if (BattleVSEffect* effect = self.TryGet()) effect->OnStartSetting();
        });
    } else {
        OnStartSetting();
    }
}

void BattleVSEffect::OnStartSetting() {
    const engine::Ref<BattleVSEffect> self(this);
    if (engine::SceneObject* setting = SettingObj.TryGet()) {
        Keep(*engine::Tweens::Scale(setting->GetTransform(), 1.0f, 0.5f)).OnComplete([self] {
            if (BattleVSEffect* effect = self.TryGet()) effect->OnStartChat();
        });
    } else {
        OnStartChat();
    }
}

void BattleVSEffect::OnStartChat() {
    engine::SceneObject* chat = ChatObj.TryGet();
    // The chat button is resized only while it is shown. The tween is not waited for; the
    // remaining steps run in the same call.
    if (chat != nullptr && chat->ActiveInHierarchy()) {
        if (engine::UiRect* rect = vsfx::RectOf(ChatObj)) Keep(*engine::Tweens::SizeDelta(rect, {74.0f, 58.0f}, 0.5f));
    }
    BattleSystem* session = BattleSessionSystem::Current();
    // Falls back to 0 without a session, which cannot match the round 1 asked for below.
    const std::int32_t round = session && session->State ? session->State->RoundNumber : 0;
    TutorialHooks& tutorial = AppHook<TutorialHooks>::Current();
    // The form is checked before the guide flag. The burn guide then starts only when the
    // challenge count for 0 and the round are both 1.
    if (tutorial.HasTutorialForm() && tutorial.isGuide()) {
        const std::int32_t count = Player::GetPVEChallengeCount(0);
        if (count == 1 && round == 1) tutorial.BurnCardGuide(count, round);
    }
    if (session != nullptr && BattleScreenSession::IsTutorialBattle(*session)) {
        // In a tutorial battle this event is sent once the intro is through, just before the
        // overlay hides.
        EventManager::Instance().Broadcast(UIEventDefine::UIBattleEnd);
    }
    // The end of the chain: every path through the intro that gets this far hides the overlay
    // here.
    Heid();
}

void RegisterBattleVSEffectType() { SCREEN_TYPE(BattleVSEffect); }
