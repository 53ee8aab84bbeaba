/*
 * Draws one day cell from a reward entry laid out as kind, amount and card id, and later plays the
 * claim animation on it. Resfresh picks the pictures by reward kind and keeps the kind, card,
 * amount and day in fields, which SignOnClick hands to signround::Explain, so a click explains
 * what was last drawn. IsShowTween ties drawing and animation together: PlayGetAward raises it,
 * the end of the GetIcon tween lowers it, and Resfresh holds the signed mark back while it is up.
 */
#include "rewards/signin/UISignItemForm.h"

#include <string>

#include "config/BattleDataEnums.h"
#include "config/DBtools.h"
#include "config/dCard.h"
#include "engine/assets/AssetTypes.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/objects/UiRect.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/tween/TweenComponents.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/FLogger.h"
#include "rewards/signin/SignRound.h"
#include "rewards/welfare/WelfareLayout.h"
#include "ui/framework/CustomResources.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/UITool.h"

namespace uisignitemform_detail {

// Does nothing when the image is unset or its owner has no UiRect.
void SizeTo(const engine::Ref<engine::Image>& ref, engine::Vector2 size) {
    engine::Image* image = ref.TryGet();
    engine::UiRect* rect = image != nullptr ? image->Owner()->GetComponent<engine::UiRect>() : nullptr;
    if (rect != nullptr) rect->SetSizeDelta(size);
}

void Colour(const engine::Ref<engine::Text>& ref, engine::Color32 colour) {
    if (engine::Text* text = ref.TryGet()) text->SetColor(engine::Color(colour));
}

// The inner background of a card reward: the epic look for an epic card, the other look otherwise.
std::shared_ptr<engine::Sprite> CardBackground(const std::shared_ptr<const dCard>& card) {
    // A card id with no card behind it counts as not epic and gets sign_bg_02.
    const bool epic = card && card->Rarity == CardRarity::Epic;
    return CustomResources::GetSpriteByName(epic ? "UI/Common/sign_bg_01" : "UI/Common/sign_bg_02");
}

}  // namespace uisignitemform_detail

void UISignItemForm::Resfresh(const std::vector<std::int32_t>& entry, std::int32_t day,
                              std::shared_ptr<engine::Sprite> outer, std::shared_ptr<engine::Sprite> inner,
                              bool isSigned) {
    using namespace uisignitemform_detail;
    Day = day;
    // Kinds without a card leave this at 0, so a cell drawn again does not pass an earlier card's
    // id to Explain.
    ID = 0;
    if (entry.size() < 2) {
        // A table entry without its kind and amount cannot be drawn; the cell keeps what it showed.
        FLogger::LogWarning("UISignItemForm: sign-in day " + std::to_string(day) + " has no reward kind and amount");
        return;
    }
    AwardType = entry[0];
    const bool cardKind = AwardType == signround::kCard || AwardType == signround::kFixedCardShards;
    const bool rangeKind = AwardType == signround::kRandomCardInRange || AwardType == signround::kFixChooseCard;
    // A missing card id is only logged; drawing goes on with card id 0.
    if ((cardKind || rangeKind) && entry.size() < 3) {
        FLogger::LogWarning("UISignItemForm: sign-in day " + std::to_string(day) + " names no card");
    }
    const std::int32_t cardId = entry.size() >= 3 ? entry[2] : 0;
    // These kinds use the card id only for its rarity: the rarity icon stands in for a card
    // picture, and a card that is not found counts as Common.
    if (rangeKind) {
        welfarelayout::Show(CardOrPieceObj, false);
        ID = cardId;
        const auto card = DBtools::GetCardMod(cardId);
        uiparts::SetSprite(InBg, CardBackground(card), false);
        uiparts::SetSprite(AwardIcon, UITool::GetCardRarityIcon(card ? card->Rarity : CardRarity::Common), true);
        uiparts::Enable(AwardIcon, true);
    } else if (cardKind) {
        // The card picture is looked up by the plain id, so card 501 uses the sprite named "501".
        ID = cardId;
        uiparts::SetSprite(CardIcon, CustomResources::GetSpriteByName(std::to_string(cardId)), false);
        uiparts::SetSprite(InBg, CardBackground(DBtools::GetCardMod(cardId)), false);
        welfarelayout::Show(CardOrPieceObj, true);
        uiparts::Enable(AwardIcon, false);
    } else {
        // The same cell may have shown a card before, so the card object is hidden and the icon
        // enabled again. Only this branch uses the caller's inner background; the card kinds
        // choose theirs by rarity.
        welfarelayout::Show(CardOrPieceObj, false);
        uiparts::Enable(AwardIcon, true);
        uiparts::SetSprite(AwardIcon, UITool::GetRewardIcon(static_cast<RewardType>(AwardType)), true);
        uiparts::SetSprite(InBg, inner, false);
    }
    Num = entry[1];
    welfarelayout::SetText(AwardNumText, "X" + std::to_string(entry[1]));
    // Each day has its own key: the day goes into the key before the lookup.
    welfarelayout::SetText(DayIndexText, LanguageTool::GetTextByKey("brul_第" + std::to_string(day) + "天"));
    uiparts::SetSprite(OutBg, std::move(outer), false);
    // With two days signed and SignDeal() at 0, day 3 is today and lights up. Once SignDeal() is
    // not 0, no day is lit.
    const bool today = day == signround::SignTimes() + 1 && signround::SignDeal() == 0;
    uiparts::Enable(LightImage, today);
    // The mark is hidden by zero scale, not by disabling it, because the claim animation grows it
    // by scale. It is set to full size only for a signed day that is neither today nor in the
    // middle of that animation.
    welfarelayout::Scale(GetIcon, engine::Vector3(0, 0, 0));
    if (isSigned && !IsShowTween && !today) welfarelayout::Scale(GetIcon, engine::Vector3(1, 1, 1));
    Colour(DayIndexText, isSigned ? UITool::SignInColor : UITool::AlreadySignInColor);
    SizeTo(OutBg, isSigned ? UITool::SignInSize : UITool::NoSignInSize);
}

void UISignItemForm::PlayGetAward(std::shared_ptr<engine::Sprite> outer, std::shared_ptr<engine::Sprite> inner) {
    using namespace uisignitemform_detail;
    uiparts::SetSprite(OutBg, std::move(outer), false);
    uiparts::SetSprite(InBg, std::move(inner), false);
    SizeTo(OutBg, UITool::SignInSize);
    for (const auto* tween : {&OutBgTween, &GetIconTween}) {
        // Resetting before playing makes a tween that has already run start again from its
        // beginning.
        if (engine::ScaleTweener* t = tween->TryGet()) {
            t->SetEnabled(true);
            t->ResetToBeginning();
            t->PlayForward();
        }
    }
    IsShowTween = true;
    if (engine::ScaleTweener* t = GetIconTween.TryGet()) {
        // The tween's callback holds a Ref instead of a bare pointer, so it does nothing if the
        // cell is gone when the tween ends.
        engine::Ref<UISignItemForm> self(this);
        t->SetOnFinished([self] {
            if (UISignItemForm* cell = self.TryGet()) cell->SetTweenState();
        });
    } else {
        // With no icon tween nothing would ever call SetTweenState, and later draws would keep the
        // mark hidden, so the flag drops at once.
        IsShowTween = false;
    }
    Colour(DayIndexText, UITool::SignInColor);
}

void UISignItemForm::SignOnClick() { signround::Explain(AwardType, ID, Num, Day); }

void RegisterUISignItemFormType() { SCREEN_TYPE(UISignItemForm); }
