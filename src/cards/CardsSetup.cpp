/*
 * Wires the card layer into the rest of the program at start-up. InstallCards registers the static
 * resets, then the widget types, and then fills the hook slots through which the app, the protocol
 * handlers and the UI framework reach the cards. The UI framework's slot gets a stateless adapter
 * that forwards each call to CardSystem, to the card face on a view or to the current card
 * manager, and it tolerates a view without a face or an absent manager. The resets undo the
 * layer's static state but leave types and hooks in place.
 */
#include "cards/CardsSetup.h"

#include <memory>
#include <utility>

#include "app/core/GameCenter.h"
#include "app/hooks/AppHook.h"
#include "cards/CardHooksImpl.h"
#include "cards/model/CardSystem.h"
#include "cards/screens/NewCardAward.h"
#include "cards/screens/NewCardCt.h"
#include "cards/screens/CardBoxItem.h"
#include "cards/screens/CardInfoBox.h"
#include "cards/screens/CardInfoMessbox.h"
#include "cards/screens/TemplateSignItem.h"
#include "cards/screens/UICardPieceForm.h"
#include "cards/screens/BattleDeck.h"
#include "cards/screens/CardBase.h"
#include "cards/screens/CardControl.h"
#include "cards/screens/CardInDeck.h"
#include "cards/screens/CardOfPlayer.h"
#include "cards/screens/CardPanels.h"
#include "cards/screens/CardScreensLive.h"
#include "cards/screens/DeckDetail.h"
#include "cards/screens/CardIcon.h"
#include "cards/screens/CardComment.h"
#include "cards/screens/Deck.h"
#include "cards/screens/DeckAttackValue.h"
#include "cards/screens/DeckSelect.h"
#include "cards/screens/ManaFilter.h"
#include "cards/screens/MoveCardInfo.h"
#include "cards/screens/ShowCardDetail.h"
#include "cards/screens/CardDetailInfo.h"
#include "cards/screens/CardDetailShow.h"
#include "cards/screens/UICardRecommendForm.h"
#include "cards/screens/UICardCommonForm.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/objects/UiRect.h"
#include "engine/runtime/StaticResets.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "net/hooks/CardHook.h"
#include "engine/input/PointerData.h"
#include "ui/hooks/CardUiHooks.h"

void RegisterCardsStatics() {
    // The card system's statics and the widgets' statics are separate entries, so a widget that
    // gains static state belongs in ResetCardWidgetStatics and needs no registration of its own.
    engine::StaticResets::Register("cards", &CardSystem::ResetStatics);
    engine::StaticResets::Register("cards.widgets", &ResetCardWidgetStatics);
}

void ResetCardWidgetStatics() {
    DeckSelect::ResetStatics();
    CardControl::ResetStatics();
    DeckDetail::ResetStatics();
    MoveCardInfo::ResetStatics();
    // This flag is set directly, while the other widgets restore themselves through their own
    // ResetStatics.
    CardInDeck::isCanDragVertical = false;
    CardRecomDetail::ResetStatics();
    ShowCardDetail::ResetStatics();
    CardDetailShow::ResetStatics();
    CardInfoBox::ResetStatics();
}

namespace cardssetup {

// Gives null both for a null view and for a view without a card face, so callers need just one
// check.
UICardCommonForm* FaceOf(engine::SceneObject* view) {
    return view != nullptr ? view->GetComponent<UICardCommonForm>() : nullptr;
}

// What the UI framework and the layers before the cards reach of the card layer: the card system's twinkle
// rule and materials, the real card face on a view, the message box's card popup and the card manager's
// page swipes over the collection.
class CardLayerUiHooks : public CardUiHooks {
public:
    bool IsTwinkleCard(std::int32_t cardId) override { return CardSystem::IsTwinkleCard(cardId); }
    std::shared_ptr<engine::Material> GetMatByName(const std::string& name) override {
        return CardSystem::GetMatByName(name);
    }
    void RefreshCardView(engine::SceneObject* view, std::int32_t cardId, std::int32_t id) override {
        // A view without a face is skipped silently; the caller is not told that nothing was
        // drawn.
        if (UICardCommonForm* face = FaceOf(view)) face->Refresh(cardId, id);
    }
    void AddCardViewOnClick(engine::SceneObject* view, Callback<> action) override {
        if (UICardCommonForm* face = FaceOf(view)) face->AddOnClick(std::move(action));
    }
    std::int32_t CardViewGUID(engine::SceneObject* view) override {
        UICardCommonForm* face = FaceOf(view);
        // -1 stands for a view that has no face.
        return face != nullptr ? face->GUID : -1;
    }
    void ShowCardInfoMessage(std::int32_t cardId, std::int32_t cardType, std::int32_t cardNum,
                             const std::string& titleInfo, const std::string& content, Callback<> onOkEvent) override {
        ShowCardInfoOnMessageBox(cardId, cardType, cardNum, titleInfo, content, std::move(onOkEvent));
    }
    void DragWithPage(const engine::PointerData& data) override {
        // The manager is looked up on every call and not kept, since it may not exist at the time;
        // a swipe without one is dropped.
        if (CardControl* manager = CardControl::Instance.Get()) manager->DragWithPage(data);
    }
    void DragWithPageEnd() override {
        if (CardControl* manager = CardControl::Instance.Get()) manager->DragWithPageEnd();
    }
};

}  // namespace cardssetup

// Each call puts a new adapter in the slot, which loses nothing because the adapter has no fields.
void InstallCardUiHooks() { HookSlot<CardUiHooks>::Set(std::make_shared<cardssetup::CardLayerUiHooks>()); }

void InstallCards() {
    RegisterCardsStatics();
    RegisterCardIconTypes();
    auto& types = engine::TypeRegistry::Current();
    // CardBase stands for all three types in this block: once it is found, the other two are taken
    // as registered too. A type added here is therefore skipped wherever CardBase already exists.
    if (!types.Find<CardBase>()) {
        types.Register<CardBase>("CardBase");
        // CardBase has to be registered before this line, which names it as the base.
        types.Register<CardNewBase>("CardNewBase").Base<CardBase>();
        types.Register<CardComment>("CardComment") SCREEN_METHODS(CardComment, ClickSupport);
    }
    // The widgets' templates point at plain transforms and rects.
    if (!types.Find<engine::Transform>()) types.Register<engine::Transform>("Transform");
    // Transform and UiRect are engine types that may already be registered elsewhere, so each has
    // its own check. Transform goes first because UiRect names it as its base.
    if (!types.Find<engine::UiRect>()) types.Register<engine::UiRect>("UiRect").Base<engine::Transform>();
    RegisterCardFaceTypes();
    RegisterBattleDeckType();
    RegisterNewCardAwardType();
    RegisterNewCardCtType();
    RegisterCardInfoBoxTypes();
    RegisterCardInfoMessboxType();
    RegisterCardBoxItemType();
    RegisterTemplateSignItemType();
    RegisterUICardPieceFormType();
    RegisterDeckSelectType();
    RegisterDeckTileTypes();
    RegisterCollectionFilterTypes();
    RegisterDeckAttackValueType();
    RegisterCardPanelTypes();
    RegisterCardOfPlayerType();
    RegisterMoveCardInfoType();
    RegisterCardInDeckType();
    RegisterDeckDetailType();
    RegisterCardControlType();
    RegisterShowCardDetailType();
    RegisterCardDetailInfoType();
    RegisterCardDetailShowType();
    RegisterUICardRecommendFormType();
    // The hooks are set without a check, so a repeated call replaces whatever is in the slots. A
    // test that wants its own CardScreens must set it after InstallCards, as the card fixture
    // does; calling InstallCards again would bring CardScreensLive back.
    AppHook<CardHooks>::Set(std::make_shared<CardHooksImpl>());
    AppHook<CardScreens>::Set(std::make_shared<CardScreensLive>());
    Hook<CardHook>::Set(std::make_shared<CardSystemLink>());
    // This only tells the hub how to make the system under that name. Until an instance exists,
    // the hooks set above are reachable but have no card system behind them.
    GameCenter::RegisterSystem<CardSystem>("cardSystem");
    // The UI framework's card operations.
    InstallCardUiHooks();
}
