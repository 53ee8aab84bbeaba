/*
 * Draws a card's face and runs what surrounds it: clicks, drags, the splash fade and the pulsing
 * recommend sign. A card id is resolved to its info, the texts are set, the portrait is drawn as a
 * skeleton model or a sprite, and the frames, icons and numbers follow. cardBean and skeletonUnit
 * together describe the current model, so they are released together before another portrait and
 * on destruction. Two smaller types handle a skeleton's locked look and bind an older face by
 * child path.
 */
#include "cards/screens/UICardCommonForm.h"

#include <string>
#include <utility>

#include "app/core/GameCenter.h"
#include "assets/loading/AssetUtils.h"
#include "cards/model/CardSystem.h"
#include "config/DBtools.h"
#include "config/SrcFactory.h"
#include "config/dCard.h"
#include "config/tables/BattleTables.h"
#include "config/tables/CardDisplayTables.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/SkeletonState.h"
#include "engine/animation/SkeletonUi.h"
#include "engine/assets/AssetTypes.h"
#include "engine/input/PointerRelay.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/objects/UiRect.h"
#include "engine/render/Material.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/FLogger.h"
#include "ui/framework/CustomResources.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/UITool.h"

namespace cardface {

// Like the other helpers here, it skips a piece that is not bound, so a face may lack some of
// them.
void SetSprite(const engine::Ref<engine::Image>& image, const std::string& name) {
    if (engine::Image* target = image.TryGet()) target->SetSprite(CustomResources::GetSpriteByName(name));
}

// A twinkle slot: the named foil material, or none on a normal card.
void SetTwinkle(const engine::Ref<engine::Image>& image, bool twinkle, const std::string& material) {
    if (engine::Image* target = image.TryGet()) target->SetMaterial(twinkle ? CardSystem::GetMatByName(material) : nullptr);
}

void SetEnabled(const engine::Ref<engine::Image>& image, bool on) {
    if (engine::Image* target = image.TryGet()) target->SetEnabled(on);
}

void SetEnabled(const engine::Ref<engine::Text>& text, bool on) {
    if (engine::Text* target = text.TryGet()) target->SetEnabled(on);
}

// Scale 0 hides the image together with everything under it, which switching off the image
// component alone would not do.
void SetScale(const engine::Ref<engine::Image>& image, float scale) {
    if (engine::Image* target = image.TryGet()) target->Owner()->GetTransform()->SetLocalScale(engine::Vector3(scale, scale, scale));
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* target = text.TryGet()) target->SetText(value);
}

// The cost plate: the rarity itself for Epic and Legendary, 0 for Common, Rare and Training.
std::int32_t CostPlate(CardRarity rarity) {
    return rarity == CardRarity::Epic || rarity == CardRarity::Legendary ? static_cast<std::int32_t>(rarity) : 0;
}

}  // namespace cardface

// Skeleton names come from a table row and must pass here before a model is made from them.
// Refused are an empty name, a leading slash or backslash, an embedded null character and two dots
// in a row anywhere: "a/b" passes, while "/a", "a/../b" and "a..b" do not.
bool UICardCommonForm::IsSafeSkeletonName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.front() == '\\') return false;
    if (name.find('\0') != std::string_view::npos) return false;
    return name.find("..") == std::string_view::npos;
}

// An id of 0 or less is ignored silently and an unknown one is logged; either way the view keeps
// its card and its GUID. Otherwise the id becomes a CardInfo and the other overload does the
// drawing.
void UICardCommonForm::Refresh(std::int32_t CardId, std::int32_t ID) {
    if (CardId <= 0) return;
    if (!DBtools::GetCardMod(CardId)) {
        FLogger::LogWarning("the card view was asked for card " + std::to_string(CardId) + ", which has no definition");
        return;
    }
    GUID = ID;
    if (engine::Image* light = LightImage.TryGet()) light->SetEnabled(false);
    Refresh(UITool::GetCardInfo(DBtools::GetCardMod(CardId), false));
}

void UICardCommonForm::Refresh(std::shared_ptr<CardInfo> card) {
    if (!card || !card->dCardInfo) {
        FLogger::LogWarning("the card view was given a card without a definition; it keeps what it shows");
        return;
    }
    const dCard& def = *card->dCardInfo;
    const std::int32_t id = def.ID;
    const std::int32_t baseId = CardSystem::BaseCardId(id);
    bool twinkle = CardSystem::IsTwinkleCard(id);
    // The cast succeeds only for a deck-list entry, which can be foil by its TwinkleCount even
    // when its id is not a twinkle id. Any other card is judged by the id alone.
    if (const auto* entry = dynamic_cast<const CardSystem::CardInCardGroup*>(card.get())) {
        twinkle = twinkle || entry->TwinkleCount > 0;
    }
    if (engine::Image* light = LightImage.TryGet()) light->SetEnabled(false);
    cardInfo = card;
    // Takes the number of the rarity, not of the race.
    RaceIndex = static_cast<std::int32_t>(def.Rarity);
    // Texts use the base id, so all variants of a card share one name and description.
    cardface::SetText(InfoText, UITool::AddLineBreaks(LanguageTool::GetTextByKey("brul_Desc" + std::to_string(baseId))));
    cardface::SetText(NameText, LanguageTool::GetTextByKey("brul_Name" + std::to_string(baseId)));
    if (GameCenter::IsSkeletonAnimation && def.Type == CardType::Unit) {
        // Without a portrait the drawing stops here: name and description are already new, while
        // frame, cost and numbers stay as they were.
        if (!DrawSkeleton(def)) return;
    } else {
        DrawSprite(def, baseId);
    }
    DrawPieces(*card, def, twinkle);
}

// Returns true when a model of this card is in place, whether kept or newly made. On failure no
// model is held and cardBean is empty.
bool UICardCommonForm::DrawSkeleton(const dCard& def) {
    // Switches off only the image component; its node is still needed as the parent of the model.
    cardface::SetEnabled(Icon, false);
    // Drawing the same card again keeps the running model. The expired check matters because the
    // model can be gone while the row is still held.
    if (cardBean && cardBean->Id() == def.ID && !skeletonUnit.expired()) return true;
    // Must come before the two fields are overwritten: the old model is found through
    // skeletonUnit, and without it nothing here could destroy that model.
    ReleasePortrait();
    const auto& table = SrcFactory::t_cardactionContainer;
    cardBean = table ? table->GetBean(def.ID) : nullptr;
    if (!cardBean) {
        FLogger::LogError("卡牌动画配置缺失 === " + std::to_string(def.ID));
        return false;
    }
    const std::string& name = cardBean->Skeleton_id();
    if (!IsSafeSkeletonName(name)) {
        FLogger::LogWarning("card " + std::to_string(def.ID) + " names a refused portrait resource; no portrait");
        cardBean.reset();
        return false;
    }
    // The lock keeps the model alive for this call only; the field below stores a weak reference,
    // so this view does not own it.
    auto model = SkeletonModelMgr::Instance().CreateDynamicModel(name, def.ID, ModelType::Card).lock();
    if (!model) {
        cardBean.reset();
        return false;
    }
    skeletonUnit = model;
    const auto& offsets = cardBean->OffsetpointList();
    // A row with fewer offsets than x and y reads the missing ones as 0.
    const float x = offsets.size() > 0 ? static_cast<float>(offsets[0]) / 100.0f : 0.0f;
    const float y = offsets.size() > 1 ? static_cast<float>(offsets[1]) / 100.0f : 0.0f;
    // Table values are hundredths: an offset of 150 moves the model by 1.5 and a scaling of 80
    // gives 0.8.
    const float scale = static_cast<float>(cardBean->Scaling_interface()) / 100.0f;
    if (engine::Image* icon = Icon.TryGet()) model->SetParent(icon->Owner()->GetTransform());
    model->SetPosition(engine::Vector3(x, y, 0));
    model->SetScale(engine::Vector3(scale, scale, scale));
    model->Play(0, std::string(AnimConstDefine::CasualIdle), true);
    return true;
}

// With no live model it only clears the two fields, so it can be called at any time, also twice in
// a row. A model of type None is let go without being destroyed.
void UICardCommonForm::ReleasePortrait() {
    if (auto model = skeletonUnit.lock(); model && model->modelType != ModelType::None) {
        SkeletonModelMgr::Instance().DestoryUnit(model->OnlyID, true);
    }
    skeletonUnit.reset();
    cardBean.reset();
}

void UICardCommonForm::DrawSprite(const dCard& def, std::int32_t baseId) {
    // A skeleton left from the previous card would otherwise stay in view along with the sprite.
    ReleasePortrait();
    engine::Image* icon = Icon.TryGet();
    if (icon == nullptr) return;
    icon->SetEnabled(true);
    auto sprite = CustomResources::GetSpriteByName(def.SpriteName());
    icon->SetSprite(sprite);
    icon->SetNativeSize();
    auto* rect = dynamic_cast<engine::UiRect*>(icon->Owner()->GetTransform());
    if (rect != nullptr) {
        // Puts the sprite's own pivot on the anchor point, so art with an off-centre pivot lines
        // up. A missing sprite leaves the pivot as it was.
        if (sprite) rect->SetPivot(sprite->pivot);
        rect->SetAnchoredPosition(engine::Vector2(0, 0));
    } else {
        icon->Owner()->GetTransform()->SetLocalPosition(engine::Vector3(0, 0, 0));
    }
    const auto& table = SrcFactory::t_cardDateRateContainer;
    // Looked up by base id, so variants share one layout, whereas the skeleton row is looked up by
    // the full id.
    if (auto layout = table ? table->GetBean(baseId) : nullptr) {
        engine::Transform* t = icon->Owner()->GetTransform();
        // Adds to the position that was reset above. Without that reset, each redraw of the card
        // would shift the portrait further.
        t->SetLocalPosition(t->LocalPosition() + engine::Vector3(layout->Card_X(), layout->Card_Y(), 0));
        t->SetLocalScale(engine::Vector3(layout->Card(), layout->Card(), layout->Card()));
    }
}

void UICardCommonForm::DrawPieces(const CardInfo& card, const dCard& def, bool twinkle) {
    const std::string race = std::to_string(static_cast<std::int32_t>(def.Race));
    // Some sprite names count races from one higher: race 2 uses "btn_race_img2_L" but "HC_BG_03"
    // and "card_icon_3".
    const std::string racePlus = std::to_string(static_cast<std::int32_t>(def.Race) + 1);
    const std::string rarity = std::to_string(static_cast<std::int32_t>(def.Rarity));
    cardface::SetSprite(RaceIcon, "UI/Common/btn_race_img" + race + "_L");
    cardface::SetSprite(RaceBg, "UI/NewCardBase/HC_BG_0" + racePlus);
    // Runs for normal cards as well, because a reused face may still carry the foil material of
    // the card before.
    cardface::SetTwinkle(RaceBg, twinkle, "TwinkleRaec_" + race);
    cardface::SetSprite(decorateBg, "UI/NewCardBase/card_icon_" + racePlus);
    cardface::SetSprite(CardTitle, "UI/NewCardBase/Card_name_" + rarity);
    cardface::SetTwinkle(CardTitle, twinkle, "TwinkleTetle_" + rarity);
    cardface::SetText(CostText, std::to_string(card.GetCardCost()));
    const bool support = def.Type == CardType::Support;
    if (support) {
        cardface::SetSprite(MagicFrame, "UI/NewCardBase/FC_" + rarity);
        cardface::SetTwinkle(MagicFrame, twinkle, "TwinkleMagic_" + rarity);
        cardface::SetSprite(CardBg, "UI/NewCardBase/Card_bg_magic");
        cardface::SetTwinkle(CardBg, twinkle, "TwinkleMagic");
        // Each branch sets both scales, since the same view may have shown the other kind of card
        // last.
        cardface::SetScale(UnitFrame, 0);
        cardface::SetScale(MagicFrame, 1);
    } else {
        cardface::SetSprite(CardBg, "UI/NewCardBase/Card_bg_unit");
        cardface::SetTwinkle(CardBg, twinkle, "TwinkleUnit");
        cardface::SetSprite(UnitFrame, "UI/NewCardBase/Card_frame_" + rarity);
        cardface::SetTwinkle(UnitFrame, twinkle, "TwinkleUnit_" + rarity);
        cardface::SetScale(MagicFrame, 0);
        cardface::SetScale(UnitFrame, 1);
        cardface::SetText(ATKNumText, std::to_string(card.Attack));
        cardface::SetText(HPNumText, std::to_string(card.Life));
    }
    // Set on every draw in both directions: a support card hides the numbers left from a unit, and
    // the next unit brings them back.
    cardface::SetEnabled(ATKNumText, !support);
    cardface::SetEnabled(HPNumText, !support);
    cardface::SetEnabled(AttackIcon, !support);
    cardface::SetEnabled(LifeIcon, !support);
    if (engine::Image* plate = RarityIcon.TryGet()) {
        plate->SetSprite(CustomResources::GetSpriteByName("UI/NewCardBase/Card_CostBg" +
                                                          std::to_string(cardface::CostPlate(def.Rarity))));
        plate->SetNativeSize();
    }
}

// A face has one click action at most: earlier listeners are removed first. An empty action
// therefore has the same effect as RemoveClick.
void UICardCommonForm::AddOnClick(Callback<> action) {
    engine::Button* button = CardBtn.TryGet();
    if (button == nullptr) return;
    button->onClick.RemoveAllListeners();
    // The lambda holds its own copy of the callback, so the parameter may end with this call.
    if (action) button->onClick.AddListener(action.Target(), [action] { action(); }).Release();
    // A button takes presses and clicks whether or not it has a listener, so the shared face ships it
    // switched off: only a face that was given a click stands between the pointer and its holder.
    button->SetEnabled(static_cast<bool>(action));
}

void UICardCommonForm::RemoveClick() {
    if (engine::Button* button = CardBtn.TryGet()) {
        button->onClick.RemoveAllListeners();
        button->SetEnabled(false);
    }
}

// The three drag methods differ only in the event kind. Without a relay the handler is dropped
// silently, and unlike AddOnClick they remove no earlier entry themselves.
void UICardCommonForm::AddOnBeginDrag(std::function<void(engine::PointerData&)> action) {
    if (engine::PointerRelay* relay = CardEvent.TryGet()) relay->AddEntry(engine::PointerEventKind::BeginDrag, std::move(action));
}

void UICardCommonForm::AddDrag(std::function<void(engine::PointerData&)> action) {
    if (engine::PointerRelay* relay = CardEvent.TryGet()) relay->AddEntry(engine::PointerEventKind::Drag, std::move(action));
}

void UICardCommonForm::AddOnEndDrag(std::function<void(engine::PointerData&)> action) {
    if (engine::PointerRelay* relay = CardEvent.TryGet()) relay->AddEntry(engine::PointerEventKind::EndDrag, std::move(action));
}

// Stores both callbacks and wraps them so that each receives this view's object; an empty one is
// skipped. Calling again replaces the callbacks and the fader, which ends the splash that was
// running.
void UICardCommonForm::StartSplash(float speed, float waittime, Callback<engine::SceneObject*> callback,
                                   Callback<engine::SceneObject*> outCallback) {
    splashWaitCallback = std::move(callback);
    splashOutCallback = std::move(outCallback);
    uiSplash = std::make_unique<UISplash>(Owner(), true, false);
    // The fader lives and dies with this view, so its callbacks may use it.
    uiSplash->StartSplash(speed, waittime, {}, Callback<>([this] {
                              if (splashWaitCallback) splashWaitCallback(Owner());
                          }),
                          {}, Callback<>([this] {
                              if (splashOutCallback) splashOutCallback(Owner());
                          }));
}

void UICardCommonForm::OnFrame(float dt) {
    // The splash moves on only through this step, so it stands still whenever the view gets no
    // frames.
    if (uiSplash) uiSplash->Step(dt);
}

// The model belongs to the manager, not to this view, and has to be handed back explicitly.
void UICardCommonForm::OnDestroyed() { ReleasePortrait(); }

void UICardCommonForm::StartRecommendSign() {
    engine::SceneObject* sign = RecommendSign.TryGet();
    if (sign == nullptr) return;
    engine::Transform* t = sign->GetTransform();
    // EndRecommendSign leaves the sign at scale 0, so it must be visible again before the pulse
    // starts or restarts.
    t->SetLocalScale(engine::Vector3(1, 1, 1));
    // One tween is made at the first call and reused afterwards, so repeated calls never stack
    // pulses on the sign.
    if (mTween) {
        mTween->Restart(true);
        return;
    }
    auto pulse = engine::Tweens::Scale(t, 1.1f, 0.7f);
    // Loops without end, swinging between 1 and 1.1; at 0.7 each way, a full pulse takes 1.4.
    pulse->SetLoops(-1, engine::LoopType::Yoyo);
    pulse->SetEase(engine::Ease::InSine);
    pulse->SetUpdate(true);
    // Keeps the tween usable after a pause, which the Restart above depends on.
    pulse->SetAutoKill(false);
    mTween = pulse;
    mTween->Play();
}

// Pauses rather than kills the tween, so the next start can reuse it. The sign is hidden by scale
// and its object stays active.
void UICardCommonForm::EndRecommendSign() {
    if (mTween) mTween->Pause();
    if (engine::SceneObject* sign = RecommendSign.TryGet()) sign->GetTransform()->SetLocalScale(engine::Vector3(0, 0, 0));
}

// ---- the skeleton portrait's lock state ----

bool UICardSkeleton::HasAnimationState() const {
    // Checks the view and its state again on top of the flag, because either can be gone since the
    // binding.
    engine::SkeletonUi* view = SkeletonView.TryGet();
    return stateBound_ && view != nullptr && view->AnimationState() != nullptr;
}

// Can be called repeatedly: once bound it returns at once, and a view found without an animation
// state leaves the flag false, so a later call tries again.
void UICardSkeleton::InitSkeleton() {
    if (SkeletonView.TryGet() != nullptr && stateBound_) return;
    engine::SkeletonUi* view = Owner()->GetComponent<engine::SkeletonUi>();
    if (view == nullptr) return;
    SkeletonView = view;
    stateBound_ = view->AnimationState() != nullptr;
}

// Does nothing until InitSkeleton has bound a view with an animation state. Locked means effect
// off, the "static" animation and _active at 0; unlocked means effect on, "idle" and 1.
void UICardSkeleton::RefeshSkeleton(bool isLock) {
    if (!HasAnimationState()) return;
    engine::SkeletonUi* view = SkeletonView.TryGet();
    if (engine::SceneObject* effect = skeletonEffect.TryGet()) effect->SetActive(!isLock);
    // The pose is reset and the tracks are cleared before the new animation, so nothing the old
    // one changed carries over into it.
    if (engine::Skeleton* skeleton = view->skeleton()) skeleton->SetToSetupPose();
    engine::SkeletonState* state = view->AnimationState();
    state->ClearTracks();
    state->SetAnimation(0, isLock ? "static" : "idle", true);
    // The parameter below needs a material to be written to, so a view without one gets a new one,
    // which later calls reuse.
    if (!view->material) view->SetMaterial(std::make_shared<engine::Material>());
    view->material->SetFloat("_active", isLock ? 0.0f : 1.0f);
}

// ---- the older card face ----

void CardBaseOld::OnAwake() {
    Owner()->SetActive(true);
    engine::Transform* bg = Owner()->GetTransform()->Find("Bg");
    // Binds in order; the first missing child ends the binding and what came before stays bound.
    auto find = [](engine::Transform* under, const char* path) -> engine::SceneObject* {
        // A missing Bg arrives here as null and fails like any other missing child, so in that
        // case nothing is bound.
        engine::Transform* node = under != nullptr ? under->Find(path) : nullptr;
        if (node == nullptr) throw std::runtime_error(std::string("no child ") + path);
        return node->Owner();
    };
    try {
        engine::SceneObject* raceBg = find(bg, "RaceBg");
        RaceBg = raceBg->GetComponent<engine::Image>();
        // Only a missing child throws. A child without the wanted component binds null, and the
        // binding goes on.
        Icon = find(raceBg->GetTransform(), "IconPos/Icon")->GetComponent<engine::Image>();
        RaceDescIcon = find(bg, "DescIcon/Race")->GetComponent<engine::Image>();
        engine::SceneObject* rarity = find(bg, "RarityIcon");
        RarityIcon = rarity->GetComponent<engine::Image>();
        InfoText = find(bg, "Info")->GetComponent<engine::Text>();
        // The name, like the cost further down, sits under the rarity icon and not directly under
        // Bg.
        NameText = find(rarity->GetTransform(), "Name")->GetComponent<engine::Text>();
        engine::SceneObject* attack = find(bg, "AttackIcon");
        AttackIcon = attack->GetComponent<engine::Image>();
        ATKNumText = find(attack->GetTransform(), "Attack")->GetComponent<engine::Text>();
        engine::SceneObject* life = find(bg, "DefendIcon");
        LifeIcon = life->GetComponent<engine::Image>();
        HPNumText = find(life->GetTransform(), "Life")->GetComponent<engine::Text>();
        CostText = find(rarity->GetTransform(), "CostIcon/Cost")->GetComponent<engine::Text>();
        // Bound last, so any missing child above leaves this field unbound.
        RaceIcon = find(bg, "Race")->GetComponent<engine::Image>();
    } catch (const std::exception& e) {
        // The error is logged and goes no further, so the face carries on with the fields it has.
        FLogger::LogError(std::string("获取组件失败") + e.what());
    }
}

void RegisterCardFaceTypes() {
    SCREEN_TYPE(UICardCommonForm).Base<CardBase>();
    SCREEN_TYPE(UICardSkeleton);
    SCREEN_TYPE(CardBaseOld);
}
