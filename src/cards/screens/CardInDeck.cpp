/*
 * Draws a card's row in the deck list and handles presses and drags on it. Refresh keeps the card
 * and passes its values to the shared drawing functions, which skip any part that is null. A drag
 * is decided once, in OnBeginDrag: it either scrolls the list or hands the card to MoveCardInfo,
 * and OnDrag and OnEndDrag follow that choice through isDragVertical and isSingleCard. OnCreated
 * must run before the first draw, because it records the art's original scale.
 */
#include "cards/screens/CardInDeck.h"

#include <array>
#include <cmath>
#include <string>

#include "cards/model/CardSystem.h"
#include "cards/screens/CardControl.h"
#include "cards/screens/MoveCardInfo.h"
#include "config/CardInfo.h"
#include "config/SrcFactory.h"
#include "config/dCard.h"
#include "config/tables/CardDisplayTables.h"
#include "engine/input/PointerData.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/tween/TweenComponents.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "foundation/FLogger.h"
#include "ui/framework/CustomResources.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/UITool.h"

std::string_view RarityNameColor(std::int32_t rarity) {
    static constexpr std::array<std::string_view, 5> kColors = {"FFFFFFFF", "12B5E8FF", "A64BDFFF", "F98B00FF",
                                                                 "B8A88BFF"};
    // A rarity outside 0 to 4 gives an empty view, which ShowRarityName takes as a sign to leave
    // the name alone.
    if (rarity < 0 || rarity >= static_cast<std::int32_t>(kColors.size())) return {};
    return kColors[static_cast<std::size_t>(rarity)];
}

// The name is looked up by base id, so 1004 uses the key "brul_Name1004" and a twinkle copy shares
// the name of its base card.
void ShowRarityName(engine::Text* name, std::int32_t rarity, std::int32_t baseId) {
    const std::string_view color = RarityNameColor(rarity);
    if (name != nullptr && !color.empty()) {
        name->SetText(UITool::AddColor(color, LanguageTool::GetTextByKey("brul_Name" + std::to_string(baseId))));
    }
}

namespace cardindeckdetail {

template <class T>
void Enable(const engine::Ref<T>& ref, bool on) {
    // Only the component is switched; its object stays active and keeps its place.
    if (T* c = ref.TryGet()) c->SetEnabled(on);
}

}  // namespace cardindeckdetail

void DrawArtStrip(engine::Image* icon, const dCard& def, std::int32_t rateId, engine::Vector3 cardScale) {
    if (icon == nullptr) return;
    icon->sprite = CustomResources::GetSpriteByName(def.SpriteName());
    icon->SetNativeSize();
    engine::Transform* t = icon->Owner()->GetTransform();
    const auto& rates = SrcFactory::t_cardDateRateContainer;
    if (auto row = rates ? rates->GetBean(rateId) : nullptr) {
        // The art is shifted 80 to the left of the table's value: a Long_card_X of 30 gives -50.
        // Without a table row it sits at -80, 0.
        t->SetLocalPosition(engine::Vector3(row->Long_card_X() - 80.0f, row->Long_card_Y(), 0));
        // The factor is applied to the scale passed in, not to the current one, so drawing again
        // does not make the art grow. A cardScale.x of 0.5 and a factor of 1.2 give 0.6 every
        // time.
        t->SetLocalScale(engine::Vector3(cardScale.x * row->Long_card(), cardScale.y * row->Long_card(), cardScale.z));
    } else {
        t->SetLocalPosition(engine::Vector3(-80, 0, 0));
    }
}

// The art's table row is chosen by artId and the name by id, so a caller can pass different ids
// for the two. A null stripes means a plain row without twinkle effects.
void DrawDeckRow(const DeckRowParts& row, const dCard& def, std::int32_t id, std::int32_t artId,
                 engine::Vector3 cardScale, const char* stripes) {
    const auto rarity = static_cast<std::int32_t>(def.Rarity);
    ShowRarityName(row.name, rarity, CardSystem::BaseCardId(id));
    if (row.cost != nullptr) row.cost->SetText(std::to_string(def.Cost));
    DrawArtStrip(row.art, def, artId, cardScale);
    if (row.gem != nullptr) row.gem->sprite = CustomResources::GetSpriteByName("UI/CardControl/card_q" + std::to_string(rarity));
    // The race number completes two names: race 2 uses the sprite "dm_btn_race2" and, on a twinkle
    // row, the material "DeckEditorBack2".
    const std::string race = std::to_string(static_cast<std::int32_t>(def.Race));
    if (row.raceStrip != nullptr) row.raceStrip->sprite = CustomResources::GetSpriteByName("UI/CardControl/dm_btn_race" + race);
    if (stripes != nullptr) {
        if (row.twinkle != nullptr) {
            row.twinkle->Owner()->GetTransform()->SetLocalScale(engine::Vector3(1, 1, 1));
            row.twinkle->material = CardSystem::GetMatByName(stripes);
        }
        if (row.back != nullptr) row.back->material = CardSystem::GetMatByName("DeckEditorBack" + race);
    } else {
        // Rows are redrawn for other cards, so a plain card has to undo what a twinkle card left.
        // The overlay is hidden by a zero scale while its object stays active.
        if (row.twinkle != nullptr) row.twinkle->Owner()->GetTransform()->SetLocalScale(engine::Vector3(0, 0, 0));
        if (row.back != nullptr) row.back->material = nullptr;
    }
}

void CardInDeck::OnCreated() {
    // Read here because DrawArtStrip later overwrites the icon's scale.
    if (engine::Image* icon = CardIcon.TryGet()) cardScale = icon->Owner()->GetTransform()->LocalScale();
    if (engine::Image* twinkle = Twinkle.TryGet()) twinkle->Owner()->GetTransform()->SetLocalScale(engine::Vector3(0, 0, 0));
    if (engine::Image* back = TwinkleBack.TryGet()) back->material = nullptr;
}

void CardInDeck::Refresh(const std::shared_ptr<CardInfo>& card) {
    // A null card means redraw the one already held, for example after its count has changed.
    if (card) cardInfo = card;
    if (!cardInfo || !cardInfo->dCardInfo) return;
    if (engine::Text* num = CardNumText.TryGet()) num->SetText(std::to_string(cardInfo->CardNum));
    const char* stripes = nullptr;
    // Only a CardInCardGroup has a twinkle count. With 2 copies of which 1 is twinkle the row gets
    // TwinkleStripes_2; when all copies are twinkle it gets TwinkleStripes_0.
    if (auto* group = dynamic_cast<CardSystem::CardInCardGroup*>(cardInfo.get()); group && group->TwinkleCount >= 1) {
        stripes = group->CardNum > group->TwinkleCount ? "TwinkleStripes_2" : "TwinkleStripes_0";
    }
    const std::int32_t id = cardInfo->GetCardID();
    DrawDeckRow({CardNameText.TryGet(), CardCostText.TryGet(), CardIcon.TryGet(), CardLongImage.TryGet(),
                 CostRaceIcon.TryGet(), Twinkle.TryGet(), TwinkleBack.TryGet()},
                *cardInfo->dCardInfo, id, id, cardScale, stripes);
    RefreshRecommendSign();
}

void CardInDeck::RefreshRecommendSign() {
    CardSystem* cards = CardSystem::Current();
    if (cards == nullptr || !cards->deckInfo) return;
    engine::SceneObject* sign = RecommendSign.TryGet();
    // Hidden before the search, so a row that now shows a card outside the recommendation loses
    // its sign.
    if (sign != nullptr) sign->GetTransform()->SetLocalScale(engine::Vector3(0, 0, 0));
    auto row = CardSystem::RecommendRow(cards->deckInfo->recommedId);
    if (!row || sign == nullptr || !cardInfo) return;
    for (const auto& entry : row->ContentList()) {
        // Only the first number of an entry is compared with the card id. The empty check must
        // come first, since front() needs an element.
        if (!entry.empty() && entry.front() == cardInfo->GetCardID()) {
            sign->GetTransform()->SetLocalScale(engine::Vector3(1, 1, 1));
            return;
        }
    }
}

void CardInDeck::Show(bool b) {
    if (Owner()->ActiveSelf() != b) Owner()->SetActive(b);
}

void CardInDeck::ShowDeck(std::int32_t index) {
    engine::Transform* body = tran.TryGet();
    if (body == nullptr) return;
    // The tween is made once and reused; switching off auto kill keeps it alive after it finishes
    // so that Restart can play it again.
    if (!tweener) {
        tweener = engine::Tweens::LocalMoveX(body, 0, 0.25f);
        tweener->SetAutoKill(false);
    }
    // Rows slide in one after another: index 0 waits 0.1 seconds and index 3 waits 0.28. The delay
    // is set on every call because the row's index can differ.
    slideDelay = 0.1f + 0.06f * static_cast<float>(index);
    tweener->Restart();
    tweener->SetDelay(slideDelay);
    tweener->PlayForward();
}

void CardInDeck::OnStarted() {
    cardindeckdetail::Enable(selectIcon, false);
    if (engine::Transform* group = DeckGroup.TryGet()) {
        // Found once through DeckGroup and kept, because vertical drags are forwarded to it.
        scrollView = engine::Ref<engine::ScrollView>(group->Owner()->GetComponentInParent<engine::ScrollView>());
    }
    // The x limit that OnDrag uses to decide whether the dragged row still shows its texts.
    if (CardControl* manager = CardControl::Instance.Get()) xPos = manager->xdistance;
}

void CardInDeck::OnFrame(float dt) {
    if (!isPress) return;
    pressTime += dt;
    // The time is not reset here, so OnPress(true) repeats on each frame from then on until the
    // pointer is released or leaves.
    if (pressTime > kPressSeconds) OnPress(true);
}

void CardInDeck::OnPress(bool b) {
    // The highlight follows isPress, not the argument, so OnPointerUp has to clear isPress before
    // it calls this.
    cardindeckdetail::Enable(selectIcon, isPress);
    const engine::Vector3 at = Owner()->GetTransform()->Position();
    pressCardPos = engine::Vector3(at.x - 100, at.y + 50, 0);
    if (MoveCardInfo* layer = MoveCardInfo::Instance.Get()) layer->OnPressCard(cardInfo, pressCardPos, b);
}

void CardInDeck::OnPointerDown(engine::PointerData& /*data*/) { isPress = true; }

void CardInDeck::OnPointerUp(engine::PointerData& /*data*/) {
    isPress = false;
    pressTime = 0;
    OnPress(false);
}

// Leaving the row counts as letting go, which ends a long press when the finger slides off.
void CardInDeck::OnPointerExit(engine::PointerData& data) { OnPointerUp(data); }

void CardInDeck::ShowTexts(bool shown) {
    cardindeckdetail::Enable(CardLongImage, shown);
    cardindeckdetail::Enable(CardNameText, shown);
    cardindeckdetail::Enable(CardNumText, shown);
    cardindeckdetail::Enable(CardCostText, shown);
}

void CardInDeck::OnBeginDrag(engine::PointerData& data) {
    // The first movement picks the gesture: a delta of (3, 8) scrolls when vertical drags are
    // allowed, while (8, 3) or an equal pair picks up the card.
    if (std::abs(data.delta.y) > std::abs(data.delta.x) && isCanDragVertical) {
        isDragVertical = true;
        if (engine::ScrollView* scroll = scrollView.TryGet()) scroll->OnBeginDrag(data);
        return;
    }
    MoveCardInfo* layer = MoveCardInfo::Instance.Get();
    if (!cardInfo || layer == nullptr) return;
    layer->isCanDrag = true;
    layer->TrackPointer(data.position);
    // The last copy takes the whole row along. With more copies the row stays and shows one less,
    // so 3 becomes 2, while the layer shows the moving card.
    if (cardInfo->CardNum == 1) {
        isSingleCard = true;
        CardControl* manager = CardControl::Instance.Get();
        engine::Transform* parent = manager != nullptr ? manager->Owner()->GetTransform()->Parent() : nullptr;
        // One level higher is used when there is one. The row keeps its world position on the
        // move, and OnEndDrag puts it back below DeckGroup.
        if (parent != nullptr && parent->Parent() != nullptr) parent = parent->Parent();
        if (parent != nullptr) Owner()->GetTransform()->SetParent(parent, true);
        Owner()->GetTransform()->SetPosition(layer->PointerToWorld(data.position));
        layer->isSingleCard = true;
        layer->mCacheCardInDeck = engine::Ref<CardInDeck>(this);
    } else {
        if (engine::Text* num = CardNumText.TryGet()) num->SetText(std::to_string(cardInfo->CardNum - 1));
        layer->isSingleCard = false;
        isSingleCard = false;
    }
    layer->isDragFromDeck = true;
    // The layer's flags are set before this, so it already knows that the card comes from the deck
    // and whether it is the last copy.
    layer->Refresh(cardInfo);
    layer->DradDeck(Owner()->GetTransform()->Position());
}

void CardInDeck::OnDrag(engine::PointerData& data) {
    // A drag that began as scrolling stays one until it ends, even if the pointer then moves
    // sideways.
    if (isDragVertical) {
        if (engine::ScrollView* scroll = scrollView.TryGet()) scroll->OnDrag(data);
        return;
    }
    MoveCardInfo* layer = MoveCardInfo::Instance.Get();
    if (isSingleCard && layer != nullptr) {
        // The row is the dragged card: it follows the pointer as the layer's own views do.
        Owner()->GetTransform()->SetPosition(layer->PointerToWorld(data.position));
        // The texts show only while the row is to the right of xPos; past it the strip, name,
        // count and cost are switched off.
        ShowTexts(Owner()->GetTransform()->Position().x > xPos);
    }
    isOutOfDeck = true;
    if (layer != nullptr) layer->OnDrag(data);
}

void CardInDeck::OnEndDrag(engine::PointerData& data) {
    if (isDragVertical) {
        if (engine::ScrollView* scroll = scrollView.TryGet()) scroll->OnEndDrag(data);
        isDragVertical = false;
        return;
    }
    // A drag may have ended left of xPos with the texts switched off, so they are switched on
    // again here.
    if (isOutOfDeck) ShowTexts(true);
    isOutOfDeck = false;
    if (engine::Transform* group = DeckGroup.TryGet()) {
        Owner()->GetTransform()->SetParent(group, true);
        Owner()->GetTransform()->SetAsLastSibling();
    }
    if (!isSingleCard) Owner()->SetActive(false);
    isSingleCard = false;
    // Called after the row has returned to its group and its own flags are cleared; the layer has
    // its own isSingleCard to go by.
    if (MoveCardInfo* layer = MoveCardInfo::Instance.Get()) layer->OnEndDrag(data);
    pressTime = 0;
}

void CardInDeck::ShowDeckOnline() {
    // A row of a hidden panel has nothing to highlight.
    if (Owner()->ActiveInHierarchy()) StartRoutine("ShowOnline");
}

// The highlight starts after 0.2 seconds and goes off about 2.2 seconds after the start. The pulse
// is reset before it is enabled, so a repeated call plays it from the beginning.
engine::Routine CardInDeck::ShowOnline() {
    co_await engine::Seconds{0.2f};
    if (engine::ScaleTweener* pulse = selectTweenScale.TryGet()) {
        pulse->ResetToBeginning();
        pulse->SetEnabled(true);
        pulse->PlayForward();
    }
    cardindeckdetail::Enable(selectIcon, true);
    co_await engine::Seconds{2.0f};
    cardindeckdetail::Enable(selectIcon, false);
}

void CardInDeck::OnComplete() {
    auto* group = dynamic_cast<CardSystem::CardInCardGroup*>(cardInfo.get());
    // A plain card keeps its overlay at zero scale; only a group with at least one twinkle copy
    // gets it shown.
    if (group != nullptr && group->TwinkleCount >= 1) {
        if (engine::Image* twinkle = Twinkle.TryGet()) twinkle->Owner()->GetTransform()->SetLocalScale(engine::Vector3(1, 1, 1));
    }
    FLogger::LogErrorFormat("组卡动画播放完毕", FLogger::Args{});
}

// ShowDeckOnline starts ShowOnline by its name as a string, so a renamed routine has to be changed
// in both places.
void RegisterCardInDeckType() {
    SCREEN_TYPE(CardInDeck)
        SCREEN_METHODS(CardInDeck, OnComplete)
        SCREEN_ROUTINES(CardInDeck, ShowOnline);
}
