/*
 * Runs the card manager screen: the paged collection with its filters, the list of deck tiles, and
 * the slide between that list and the deck editor. Filter handlers store their choice in
 * CardSystem, reset pageNow and call RefreshCardAll, which ends in PageChange, where the card
 * tiles are drawn. CardSystem is shared state: it holds the filters, the edited deck and handles
 * to the deck tiles. OnCreated must load the templates before Initialization makes tabs and tiles
 * from them, and isSaveCardPage decides whether going back saves a deck or leaves the screen.
 */
#include "cards/screens/CardControl.h"
#include "cards/screens/CardInDeck.h"

#include <array>
#include <utility>

#include "app/core/ClientSetting.h"
#include "app/core/GameCenter.h"
#include "app/core/GameMainSystem.h"
#include "app/core/StoredPrefs.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/GuideTypes.h"
#include "app/hooks/ShopHooks.h"
#include "app/hooks/TutorialHooks.h"
#include "app/lobby/LobbyView.h"
#include "app/player/Player.h"
#include "cards/model/CardSystem.h"
#include "cards/model/DeckTile.h"
#include "cards/screens/CardOfPlayer.h"
#include "cards/screens/CardPanels.h"
#include "cards/screens/Deck.h"
#include "cards/screens/DeckDetail.h"
#include "cards/screens/DeckEndTiles.h"
#include "cards/screens/ManaFilter.h"
#include "cards/screens/ScreenParts.h"
#include "cards/screens/UIBuildDeckForm.h"
#include "cards/screens/UIRaceSelectForm.h"
#include "config/DeckRecord.h"
#include "config/SrcFactory.h"
#include "engine/assets/AssetTypes.h"
#include "engine/input/PointerData.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/objects/UiRect.h"
#include "engine/render/Camera.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/Template.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenComponents.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/CompositeFormat.h"
#include "foundation/EventManager.h"
#include "foundation/FLogger.h"
#include "foundation/UIEventDefine.h"
#include "net/hooks/MessageBoxHook.h"
#include "ui/framework/CustomResources.h"
#include "ui/framework/UIManagement.h"
#include "ui/framework/UIManager.h"
#include "ui/hooks/AssetLoader.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/UITool.h"

namespace cardcontroldetail {

// A deck-list tile of the scene as the card rules keep it: forwards while the tile lives, nothing after.
template <class T>
class TileHandle : public DeckTile {
public:
    explicit TileHandle(T* tile) : tile_(tile) {}
    void RefreshDeck(std::int32_t index, const std::shared_ptr<DeckRecord>& deck) override {
        // The branch is picked at compile time, so an end tile type needs no RefreshDeck of its
        // own to fit this handle; for such a tile the call does nothing.
        if constexpr (std::is_same_v<T, Deck>) {
            if (T* t = tile_.TryGet()) t->RefreshDeck(index, deck);
        } else {
            (void)index;
            (void)deck;
        }
    }
    void Hide() override {
        if (T* t = tile_.TryGet()) t->Owner()->SetActive(false);
    }
    void SetName(const std::string& text) override {
        if constexpr (std::is_same_v<T, Deck>) {
            if (T* t = tile_.TryGet()) t->SetName(text);
        } else {
            (void)text;
        }
    }
    // A result of 0 can mean an end tile or a tile that is gone, so it does not identify a deck.
    std::int64_t GroupID() const override {
        if constexpr (std::is_same_v<T, Deck>) {
            if (T* t = tile_.TryGet()) return t->GroupID();
        }
        return 0;
    }
    void PlayAdmission(float delay) override {
        T* t = tile_.TryGet();
        if (t == nullptr) return;
        // The delay is set before the tween is rewound and started, so that this run already uses
        // it. A tile without a tween is left as it stands.
        if (engine::TweenPtr tween = t->getTween()) {
            tween->SetDelay(delay);
            tween->Rewind();
            tween->Restart();
            tween->PlayForward();
        }
    }
    void ShowTips() override {
        if constexpr (std::is_same_v<T, Deck>) {
            if (T* t = tile_.TryGet()) t->ShowTips();
        }
    }
    void ShowState() override {
        if constexpr (std::is_same_v<T, Deck>) {
            if (T* t = tile_.TryGet()) t->ShowState();
        }
    }

private:
    // A Ref and not an owning pointer: the card rules may keep the handle longer than the scene
    // keeps the tile, so each method asks for the tile again.
    engine::Ref<T> tile_;
};

CardSystem* Cards() { return CardSystem::Current(); }

TutorialHooks& Tutorial() { return AppHook<TutorialHooks>::Current(); }

// The form is tested first, so isGuide is asked only when there is a tutorial form.
bool TutorialRunning() { return Tutorial().HasTutorialForm() && Tutorial().isGuide(); }

// Gives 0 while no player data is loaded; preference keys built at that time are those of player
// 0.
std::int64_t PlayerId() { return Player::PlayerData ? Player::PlayerData->PlayerId : 0; }

std::int32_t GuideId() { return Player::PlayerData ? Player::PlayerData->GuideId : 0; }

// Callers in this screen use mode 1 for a plain notice and mode 2 when they pass a handler.
// Without a message box hook nothing is shown and the handlers are dropped.
void Box(const std::string& text, bool isWarning, std::int32_t mode, Callback<> onOk = {}, Callback<> onCancel = {}) {
    if (auto box = Hook<MessageBoxHook>::Require("the card manager")) {
        box->ShowMessage("brul_提示", text, isWarning, mode, std::move(onOk), std::move(onCancel), "", "");
    }
}

void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* o = object.TryGet()) o->SetActive(shown);
}

// Switches the whole object that carries the component, not just the component.
template <class T>
void SetShown(const engine::Ref<T>& component, bool shown) {
    if (T* c = component.TryGet()) c->Owner()->SetActive(shown);
}

using cardscreenparts::BindClick;

// A null result lets the callers fall back to the manager's own transform as the parent.
engine::Transform* TransformOf(const engine::Ref<engine::UiRect>& rect) {
    engine::UiRect* r = rect.TryGet();
    return r != nullptr ? static_cast<engine::Transform*>(r) : nullptr;
}

// Both ends are set before the reset, so the panel starts at the new `from` even when an earlier
// slide was still under way.
void Slide(const engine::Ref<engine::PositionTweener>& tweener, engine::Vector3 from, engine::Vector3 to) {
    engine::PositionTweener* t = tweener.TryGet();
    if (t == nullptr) return;
    t->from = from;
    t->to = to;
    t->ResetToBeginning();
    t->PlayForward();
}

// A deck tile from the shared "Deck" template. Other screens show that template as a plain picture, so it
// carries no tile behaviour of its own; the card manager adds it.
Deck* MakeDeckTile(const std::shared_ptr<engine::Template>& tmpl, engine::Transform* parent) {
    engine::SceneObject* made = UITool::CreateObject(tmpl, parent);
    if (made == nullptr) {
        FLogger::LogWarning("the deck tile template could not be made");
        return nullptr;
    }
    Deck* tile = made->GetComponent<Deck>();
    if (tile == nullptr) tile = made->AddComponent<Deck>();
    // A tile component added just now has no name label bound, so the label is found by its child
    // name; one that is already bound is kept.
    if (tile != nullptr && !tile->DeckNameText) {
        tile->DeckNameText = uiparts::ChildOf<engine::Text>(made->GetTransform(), "DeckName");
    }
    return tile;
}

// The engine sizes and places a root canvas for the screen in the next frame's UI pass, so a manager made
// or shown this frame would still stand where the UI manager put it, one unit to the pixel at the origin.
// Positions are read off it at once (the divider a drop is judged by, the panels' rest places), so it is
// placed first.
void PlaceOnScreen(engine::SceneObject* owner) {
    // A nested canvas, or an owner without a canvas, is left alone.
    if (auto* canvas = owner->GetComponent<engine::Canvas>(); canvas != nullptr && canvas->IsRoot()) canvas->UpdateRootRect();
}

// An end tile of the deck list, made once under `parent` (the card rules get a handle on it), then put last.
template <class T>
void EndTile(engine::Ref<T>& kept, const std::shared_ptr<engine::Template>& from, engine::Transform* parent,
             std::shared_ptr<DeckTile>* handle, bool shown) {
    // Later calls skip this block, so the handle is written only when a tile is made; after that a
    // call just shows or hides the kept tile and moves it to the end.
    if (!kept && from) {
        if (engine::SceneObject* made = UITool::CreateObject(from, parent)) {
            made->GetTransform()->SetLocalPosition(engine::Vector3(0, 0, 0));
            made->GetTransform()->SetLocalScale(engine::Vector3(1, 1, 1));
            if (auto* tile = made->GetComponent<T>()) {
                kept = tile;
                if (handle != nullptr) *handle = std::make_shared<TileHandle<T>>(tile);
            }
        }
    }
    if (T* tile = kept.TryGet()) {
        tile->Owner()->SetActive(shown);
        // Deck tiles added since the last call stand behind this one, which is why the methods
        // that add deck tiles finish with RefreshDeck.
        tile->Owner()->GetTransform()->SetAsLastSibling();
    }
}

// A card's mark in the preference store: 0 not met yet, 1 met and not looked at, 2 looked at.
struct CardMark {
    StoredPrefs::IntKey key;
    // Moves only from 0 to 1, so meeting a card again cannot turn a looked-at mark back into a new
    // one.
    void Met() const {
        if (key.Get() == 0) key.Set(1);
    }
    // Moves only from 1 to 2. Looking at a card whose mark is still 0 changes nothing, and a later
    // Met can still mark it as new.
    void Seen() const {
        if (Unseen()) key.Set(2);
    }
    bool Unseen() const { return key.Get() == 1; }
};
CardMark CollectMark(std::int32_t cfgID) { return {StoredPrefs::Collect(PlayerId(), cfgID)}; }
CardMark RecomCardMark(std::int32_t cfgID) { return {StoredPrefs::RecomCard(PlayerId(), cfgID)}; }

}  // namespace cardcontroldetail

// Gives the language key for the title of a race filter. A negative race means all races, 0 to 6
// index the table, and Neutral is compared only after the table, so it has to lie outside that
// range to be reached. Any other number gives an empty key.
std::string RaceTitleKey(std::int32_t race) {
    if (race < 0) return "brul_所有种族";
    static constexpr std::array<const char*, 7> kNames = {"四芒帝国", "蛮石旷野", "炼狱深渊", "冬神使徒",
                                                           "禅意谷", "隐秘者", "天堂港"};
    if (race < static_cast<std::int32_t>(kNames.size())) return std::string("brul_") + kNames[static_cast<std::size_t>(race)];
    if (race == static_cast<std::int32_t>(RaceEnum::Neutral)) return "brul_无";
    return "";
}

// ---- creation ----

void CardControl::OnCreated() {
    using namespace cardcontroldetail;
    Instance.Set(this);
    // The manager opens on the UI root, so it draws and takes the pointer through its own canvas, seen by
    // the UI camera as the lobby's canvas is (the drag layer's pointer-to-world mapping expects that view).
    if (auto* canvas = Owner()->GetComponent<engine::Canvas>(); canvas != nullptr && UIManager::HasInstance()) {
        canvas->worldCamera = engine::Ref<engine::Camera>(UIManager::Instance().UICamera());
    }
    // Kept for Initialization and the later deck tile calls, which skip what they would make when
    // its template is missing.
    deckTemplate_ = CustomResources::GetTemplateByName(kDeckTemplate);
    createDeckTemplate_ = CustomResources::GetTemplateByName(kCreateDeckTemplate);
    maxDeckTemplate_ = CustomResources::GetTemplateByName(kMaxDeckTemplate);
    raceTabTemplate_ = CustomResources::GetTemplateByName(kRaceTabTemplate);
    recomTemplate_ = CustomResources::GetTemplateByName(kRecomTemplate);
    // A recommendation page that is already bound is used as it is; one is made from the template
    // only when there is none.
    if (!mCardRecom && recomTemplate_) {
        engine::Transform* parent = CardRecomTran.TryGet();
        if (engine::SceneObject* page = UITool::CreateObject(recomTemplate_, parent != nullptr ? parent : Owner()->GetTransform())) {
            if (engine::UiRect* rect = page->GetTransform()->AsUiRect()) {
                rect->SetSizeDelta(engine::Vector2(1, 1));
                rect->SetAnchoredPosition(engine::Vector2(1, 1));
            }
            if (auto* recom = page->GetComponent<CardRecommendControl>()) {
                mCardRecom = recom;
                // The page's own back button leaves through QuitCardManager too, so the choice
                // between saving and closing is made in one place.
                if (engine::Button* back = recom->BackBtn.TryGet()) {
                    Own(back->onClick.AddListener(
                        engine::Delegate<void()>(engine::Ref<CardControl>(this), &CardControl::QuitCardManager)));
                }
            }
        }
    }
    UIManagement* management = Owner()->GetComponent<UIManagement>();
    // Added only when the object has none, so that it does not end up with two.
    if (management == nullptr) management = Owner()->AddComponent<UIManagement>();
    uiment = management;
    if (engine::SceneObject* dialog = tipDialogObj.TryGet()) {
        if (dialog->GetComponent<UIManagement>() == nullptr) dialog->AddComponent<UIManagement>();
    }
    cardscreenparts::LoadBackground(this, kBackground);
    // Without this root there is no tips panel, and the methods that use the panel find a null Ref
    // and do nothing with it.
    if (engine::Transform* root = RecommendRoot.TryGet()) {
        if (auto* tips = UIManager::Instance().Open<UIRecommendCardsTips>(kTipsTemplate, root)) {
            uiRecommendCardsTips = tips;
            tips->SetBack(0);
            tips->Owner()->GetTransform()->SetLocalPosition(engine::Vector3(-4, 160, 0));
        }
    }
    if (auto* demo = UIManager::Instance().Open<UICardDemonstration>(kDemoTemplate, Owner()->GetTransform())) {
        uiCardDemonstration = demo;
        demo->Owner()->GetTransform()->SetLocalPosition(engine::Vector3(0, 0, 0));
        demo->Owner()->GetTransform()->SetLocalScale(engine::Vector3(1, 1, 1));
    }
}

void CardControl::OnStarted() {
    cardcontroldetail::PlaceOnScreen(Owner());
    if (engine::Toggle* toggle = HideCommonToggle.TryGet()) toggle->SetIsOnWithoutNotify(false);
    // World x of the divider, so it has to be read after the canvas has been placed on the screen.
    if (engine::Transform* divider = CardChangeTran.TryGet()) xdistance = divider->Position().x;
    Initialization();
    if (DeckDetail* detail = DeckDetail::Instance.Get()) detail->Init();
    // Hidden only after Initialization and the detail's Init, so both run with the manager still
    // active. Show does not switch the owner on again itself.
    Owner()->SetActive(false);
    if (UIManagement* management = uiment.TryGet()) {
        management->SetOpenAction(Callback<>(engine::Ref<CardControl>(this), &CardControl::QuitCardManager));
    }
    if (CardSystem* cards = cardcontroldetail::Cards()) cards->SendUnLock();
}

// Does its work once, whether OnStarted or Show comes first. The flag is set before the work, so a
// call made from within returns at once.
void CardControl::Initialization() {
    using namespace cardcontroldetail;
    if (initialised_) return;
    initialised_ = true;
    RaceCount = kRaceCount;
    pageNow = 1;
    BindClick(this, prePageBtn, &CardControl::PrePageOnClick);
    BindClick(this, nextPageBtn, &CardControl::NextPageOnClick);
    engine::Transform* tabs = RaceFilterTrans.TryGet();
    // Makes a fixed number of tabs whatever races the player owns; Show later gives them their
    // races and hides the spare ones. A tab without its form ends the loop, as the others come
    // from the same template.
    for (std::int32_t i = 0; i < RaceCount && raceTabTemplate_; ++i) {
        engine::SceneObject* tab = UITool::CreateObject(raceTabTemplate_, tabs != nullptr ? tabs : Owner()->GetTransform());
        UIRaceSelectForm* form = tab != nullptr ? tab->GetComponent<UIRaceSelectForm>() : nullptr;
        if (form == nullptr) break;
        form->SelectRace = Callback<std::int32_t>(engine::Ref<CardControl>(this), &CardControl::SelectRaceOnClick);
        mRaceFilterList.emplace_back(form);
    }
    CheckDeckList();
    // Needed when there is no CardSystem: CheckDeckList then returns before its own RefreshDeck,
    // and this call still makes the end tiles.
    RefreshDeck();
    for (const auto& filter : mManaFilterList) {
        if (ManaFilter* f = filter.TryGet()) {
            f->SelectMana = Callback<std::int32_t>(engine::Ref<CardControl>(this), &CardControl::SelectManaOnClick);
        }
    }
    RefreshCardAll(true);
    // Wired after the first fill, so no toggle can trigger a refresh during set-up. One handler
    // serves the three toggles because RefreshCardAll reads all of them each time.
    for (const auto& toggle : {HideCommonToggle, SelectUnitsToggle, SelectSpellsToggle}) {
        if (engine::Toggle* t = toggle.TryGet()) {
            Own(t->onValueChanged.AddListener(engine::Delegate<void(bool)>(engine::Ref<CardControl>(this), &CardControl::RefreshCardAll)));
        }
    }
}

// ---- opening and leaving ----

void CardControl::Show() {
    using namespace cardcontroldetail;
    PlaceOnScreen(Owner());
    Initialization();
    // Set without notifying, or each changed toggle would refresh the collection by itself. The
    // refresh inside SelectManaOnClick picks up the three values.
    if (engine::Toggle* t = HideCommonToggle.TryGet()) t->SetIsOnWithoutNotify(false);
    if (engine::Toggle* t = SelectUnitsToggle.TryGet()) t->SetIsOnWithoutNotify(true);
    if (engine::Toggle* t = SelectSpellsToggle.TryGet()) t->SetIsOnWithoutNotify(true);
    Player::RefreshPlayerCards();
    CardSystem* cards = Cards();
    if (cards != nullptr) cards->RefreshCardCount();
    pageNow = 1;
    SelectManaOnClick(-1);
    if (engine::Text* title = TitleText.TryGet()) title->SetText(LanguageTool::GetTextByKey(RaceTitleKey(-1)));
    // The leading -1 is the entry for all races; the owned races follow it.
    RaceList = {-1};
    for (std::int32_t race : Player::GetOwnedRaces()) RaceList.push_back(race);
    if (cards != nullptr) cards->RaceCache = -1;
    EventManager::Instance().Broadcast(UIEventDefine::UIRefreshRace, static_cast<std::int32_t>(-1));
    // Both panels are put at their rest places before the local positions are kept. DeckMove and
    // DeckMoveReverse measure from these, so a position read in the middle of a slide would shift
    // each slide after it.
    if (engine::UiRect* list = DeckListRect.TryGet()) {
        list->SetAnchoredPosition(engine::Vector2(0, 0));
        DeckListVec = list->LocalPosition();
    }
    if (engine::UiRect* detail = DeckDetailRect.TryGet()) {
        detail->SetAnchoredPosition(engine::Vector2(20, 0));
        DeckDetailVec = detail->LocalPosition();
    }
    // Not a repeat of the refresh in SelectManaOnClick, which ran before RaceCache went back to -1
    // and so could still use the race of the last visit.
    RefreshCardAll(false);
    CheckDeckList();
    const std::int32_t raceCache = cards != nullptr ? cards->RaceCache : -1;
    // Tab i takes entry i of RaceList. With owned races 0 and 3 the list is -1, 0, 3, so the first
    // three tabs are shown and the others hidden. isSelected is set before Refresh so that the tab
    // can draw it.
    for (std::size_t i = 0; i < mRaceFilterList.size(); ++i) {
        UIRaceSelectForm* tab = mRaceFilterList[i].TryGet();
        if (tab == nullptr) continue;
        if (i < RaceList.size()) {
            tab->Owner()->SetActive(true);
            tab->isSelected = RaceList[i] == raceCache;
            tab->Refresh(RaceList[i]);
        } else {
            tab->Owner()->SetActive(false);
        }
    }
    if (engine::UiRect* group = DeckGroupTrans.TryGet()) {
        // Only the vertical scroll goes back to 0; the x of the group is kept.
        group->SetAnchoredPosition(engine::Vector2(group->AnchoredPosition().x, 0));
    }
    if (LobbyView* lobby = LobbyView::Current()) SetShown(lobby->DeckTipScale, false);
    const StoredPrefs::IntKey raceTip = StoredPrefs::RaceTip(ClientSetting::Account);
    // The list includes the -1 entry, so a size of 3 means two owned races. The tip is marked as
    // shown per account, and a running tutorial neither shows it nor uses it up.
    if (RaceList.size() >= 3 && raceTip.Get() != 1 && !TutorialRunning()) {
        SetShown(tipDialogObj, true);
        raceTip.Set(1);
    }
    PlayDeckEnterAnimation(0.1f);
    ShowDeck(static_cast<std::int32_t>(CardSystem::CardManageType::CardRecom));
    // Has to follow ShowDeck, which has just hidden this panel for the recommendation page.
    if (TutorialRunning()) SetShown(UIDeckLibrary, true);
    ShowDeckTips();
    if (TutorialRunning()) {
        if (engine::UiRect* group = DeckGroupTrans.TryGet()) {
            // The finger's point is added before DoGuideUI starts the step that goes with it.
            Tutorial().AddPosPoint(GuideValue(PointType::NewbieDeck), {UITool::CalcPos(group->Position())});
        }
        Tutorial().DoGuideUI(GuideValue(UIGuide::TapDecks), 0);
        // Only the number is stored here. The page is drawn by the next PageChange, for example
        // when a deck is opened, which also limits it to the pages there are.
        if (GuideId() <= 37) pageNow = 2;
    }
    // ShowCurrentDeck uses this position for the guide's save point; it is not measured again
    // after the panels have moved.
    if (engine::Button* save = AddDeckBtn.TryGet()) AddDeckBtnPos = save->Owner()->GetTransform()->Position();
}

void CardControl::HidePanels() {
    if (UIRecommendCardsTips* tips = uiRecommendCardsTips.TryGet()) tips->SetStartTime(10);
    if (UICardDemonstration* demo = uiCardDemonstration.TryGet()) demo->Close();
}

void CardControl::QuitCardManager() {
    using namespace cardcontroldetail;
    HidePanels();
    // DeckMove sets this flag and DeckMoveReverse clears it. Going back from the editor therefore
    // asks to save the deck, and only going back from the deck list goes on to leave the screen.
    if (isSaveCardPage) {
        DeckConfirmOnClick();
        return;
    }
    if (!CardSystem::isInDeckFace) Owner()->SetActive(false);
    LobbyView* lobby = LobbyView::Current();
    if (engine::SceneObject* last = m_lastCavas.TryGet()) {
        // The canvas that was open before comes back, except the lobby's main canvas, which is
        // left to ShowMainUIAnima below. Without a lobby there is nothing to compare, and the
        // canvas is shown.
        if (lobby == nullptr || last != lobby->GameMainCanvasObj.TryGet()) last->SetActive(true);
    }
    if (lobby != nullptr) lobby->ShowMainUIAnima(true);
    if (Tutorial().HasTutorialForm()) {
        Tutorial().DoGuideUI(GuideValue(UIGuide::TapDeckBuildBack), 0);
        Tutorial().OpenWarMapGuide();
    }
}

// ---- collection and filters ----

void CardControl::RefreshCardAll(bool isfirst) {
    CardSystem* cards = cardcontroldetail::Cards();
    if (cards == nullptr) return;
    // The flags are written before the CardSystem refresh so that it works with the present
    // toggles; a toggle that is missing leaves its flag unchanged. PageChange comes last because a
    // new filter can change the number of pages.
    if (engine::Toggle* t = HideCommonToggle.TryGet()) cards->isHideOrdinaryCard = t->isOn;
    if (engine::Toggle* t = SelectSpellsToggle.TryGet()) cards->isSeletMagic = t->isOn;
    if (engine::Toggle* t = SelectUnitsToggle.TryGet()) cards->isSeletMonster = t->isOn;
    cards->RefreshCardAll(isfirst);
    PageChange();
}

// Limits pageNow to 1 up to pageMax, then redraws the page. If page 5 is open and a filter leaves
// 3 pages, pageNow becomes 3, the text reads 3/3 and the next button is hidden. With a single page
// both buttons are hidden.
void CardControl::PageChange() {
    CardSystem* cards = cardcontroldetail::Cards();
    pageMax = cards != nullptr ? cards->GetPageMax() : 1;
    if (pageMax < 1) pageMax = 1;
    if (pageNow <= 1) pageNow = 1;
    if (pageNow >= pageMax) pageNow = pageMax;
    cardcontroldetail::SetShown(prePageBtn, pageMax >= 2 && pageNow > 1);
    cardcontroldetail::SetShown(nextPageBtn, pageMax >= 2 && pageNow < pageMax);
    if (engine::Text* text = pageNumText.TryGet()) text->SetText(std::to_string(pageNow) + "/" + std::to_string(pageMax));
    for (std::size_t i = 0; i < displayCardList.size(); ++i) {
        CardOfPlayer* tile = displayCardList[i].TryGet();
        if (tile == nullptr) continue;
        // Tile i shows card i of the page. A missing record means the page has run out of cards,
        // and the tile is hidden rather than left with its old card.
        std::shared_ptr<CardInfo> record = cards != nullptr ? cards->GetCardOnPage(pageNow, static_cast<std::int32_t>(i)) : nullptr;
        if (record) {
            tile->Refresh(record);
            tile->Show(true);
            tile->Refresh(&CardSystem::RaceIndex, 0);
        } else {
            tile->Show(false);
        }
    }
}

void CardControl::PrePageOnClick() {
    // At guide step 35 paging back is blocked. Drags to the right are blocked with it, since
    // DragWithPage also comes through here.
    if (cardcontroldetail::TutorialRunning() && cardcontroldetail::GuideId() == 35) return;
    if (pageNow > 1) --pageNow;
    PageChange();
}

void CardControl::NextPageOnClick() {
    if (pageNow < pageMax) ++pageNow;
    PageChange();
}

// Turns at most one page per drag: the flag falls with the first turn and DragWithPageEnd raises
// it again. Moving right goes back a page and moving left goes forward. A movement of exactly
// kPageDragPixels is too small and leaves the flag up, so the same drag can still turn a page
// later.
void CardControl::DragWithPage(const engine::PointerData& data) {
    if (!isCanDargPage) return;
    if (data.delta.x > kPageDragPixels) {
        PrePageOnClick();
    } else if (data.delta.x < -kPageDragPixels) {
        NextPageOnClick();
    } else {
        return;
    }
    isCanDargPage = false;
}

void CardControl::DragWithPageEnd() { isCanDargPage = true; }

void CardControl::SelectManaOnClick(std::int32_t manaIndex) {
    // The old page number belongs to the old filter, so the new result starts at page 1.
    pageNow = 1;
    if (CardSystem* cards = cardcontroldetail::Cards()) cards->ManaCache = manaIndex;
    for (const auto& filter : mManaFilterList) {
        // The filter that was clicked keeps its own look; those with another index are deselected.
        // An index no filter has, as Show intends with -1, deselects them all.
        if (ManaFilter* f = filter.TryGet(); f != nullptr && f->ManaFilterIndex != manaIndex) f->CancelSelect();
    }
    RefreshCardAll(false);
}

void CardControl::SelectRaceOnClick(std::int32_t raceIndex) {
    EventManager::Instance().Broadcast(UIEventDefine::UIRefreshRace, raceIndex);
    // Stored before RefreshCardAll, so that the one redraw at the end already uses the new race
    // and page 1.
    if (CardSystem* cards = cardcontroldetail::Cards()) cards->RaceCache = raceIndex;
    pageNow = 1;
    if (engine::Text* title = TitleText.TryGet()) title->SetText(LanguageTool::GetTextByKey(RaceTitleKey(raceIndex)));
    RefreshCardAll(false);
}

void CardControl::SelectCardOnClick(const std::shared_ptr<CardInfo>& cardInfo) {
    if (cardcontroldetail::Tutorial().HasTutorialForm()) {
        cardcontroldetail::Tutorial().DoGuideUI(GuideValue(UIGuide::DragCardIn), 0);
    }
    if (CardSystem* cards = cardcontroldetail::Cards(); cards != nullptr && cardInfo) {
        cards->SelectCardToDeck(cardInfo->GetCardID());
    }
    // pageNow is not reset here, unlike in the filter handlers, so the player stays on the page
    // the card was taken from.
    RefreshCardAll(false);
}

// ---- deck tiles ----

void CardControl::CheckDeckList() {
    CardSystem* cards = cardcontroldetail::Cards();
    if (cards == nullptr) return;
    auto& decks = CardSystem::PlayerDeckList();
    engine::Transform* group = cardcontroldetail::TransformOf(DeckGroupTrans);
    // Adds only the tiles that are missing: with 3 tiles and 5 decks it makes those for decks 3
    // and 4. Tiles that exist are not filled again, which is the work of RefreshDeckList, and
    // surplus tiles are not removed. The tiles have to be added in deck order, as their place in
    // the list stands for the deck index.
    for (std::size_t i = cards->displayDeckList.size(); i < decks.size() && deckTemplate_; ++i) {
        Deck* tile = cardcontroldetail::MakeDeckTile(deckTemplate_, group != nullptr ? group : Owner()->GetTransform());
        if (tile == nullptr) break;
        engine::SceneObject* made = tile->Owner();
        made->GetTransform()->SetLocalPosition(engine::Vector3(0, 0, 0));
        made->GetTransform()->SetLocalScale(engine::Vector3(1, 1, 1));
        tile->RefreshDeck(static_cast<std::int32_t>(i), decks[i]);
        cards->AddDisplayDeckList(std::make_shared<cardcontroldetail::TileHandle<Deck>>(tile));
    }
    RefreshDeck();
}

void CardControl::CreateDeckDisplayObject(const std::shared_ptr<DeckRecord>& deck) {
    CardSystem* cards = cardcontroldetail::Cards();
    if (cards == nullptr || !deckTemplate_) return;
    engine::Transform* group = cardcontroldetail::TransformOf(DeckGroupTrans);
    Deck* tile = cardcontroldetail::MakeDeckTile(deckTemplate_, group != nullptr ? group : Owner()->GetTransform());
    if (tile == nullptr) return;
    if (engine::TweenPtr tween = tile->getTween()) tween->Restart();
    cards->AddDisplayDeckList(std::make_shared<cardcontroldetail::TileHandle<Deck>>(tile));
    // Expects the new deck to be at the end of the player's list already: after a fifth deck the
    // index is 4.
    tile->RefreshDeck(static_cast<std::int32_t>(CardSystem::PlayerDeckList().size()) - 1, deck);
    tile->ShowTips();
    RefreshDeck();
}

void CardControl::RefreshDeckList() {
    if (CardSystem* cards = cardcontroldetail::Cards()) {
        auto& decks = CardSystem::PlayerDeckList();
        // Reaches the tiles through their handles in CardSystem, so a deck without a tile needs
        // CheckDeckList first.
        for (std::size_t i = 0; i < decks.size(); ++i) cards->RefreshDeck(static_cast<std::int32_t>(i), decks[i]);
    }
    RefreshDeck();
}

void CardControl::RefreshDeck() {
    CardSystem* cards = cardcontroldetail::Cards();
    engine::Transform* group = cardcontroldetail::TransformOf(DeckGroupTrans);
    engine::Transform* parent = group != nullptr ? group : Owner()->GetTransform();
    using cardcontroldetail::EndTile;
    // The order of these two calls is the order on screen: each moves its tile to the end, so the
    // create tile comes last. Each call also hides the max tile and shows the create tile again.
    EndTile(maxDeck, maxDeckTemplate_, parent, cards != nullptr ? &cards->maxDeckTile : nullptr, false);
    EndTile(createDeck, createDeckTemplate_, parent, cards != nullptr ? &cards->createDeckTile : nullptr, true);
}

void CardControl::ShowDeckTips() {
    CardSystem* cards = cardcontroldetail::Cards();
    if (cards == nullptr) return;
    for (const auto& tile : cards->displayDeckList) {
        if (!tile) continue;
        tile->ShowState();
        tile->ShowTips();
    }
    // Comes after the loop, so the list of new cards is still filled while the tiles set their
    // tips.
    cards->ClearNewCardList();
}

void CardControl::PlayDeckEnterAnimation(float delay) {
    if (CardSystem* cards = cardcontroldetail::Cards()) cards->PlayAdmissionTween(delay);
}

// ---- pages of the deck side ----

void CardControl::ShowDeck(std::int32_t type) {
    using namespace cardcontroldetail;
    CardSystem* cards = Cards();
    // The type is stored even when it is neither of the two handled below; in that case no panel
    // changes.
    if (cards != nullptr) cards->curManageType = static_cast<CardSystem::CardManageType>(type);
    if (type == static_cast<std::int32_t>(CardSystem::CardManageType::DeckLibrary)) {
        // Each page hides the object that bears its own name and shows the other one, while
        // UIDeckLibrary is on for the library page only.
        SetShown(DeckLibraryObj, false);
        SetShown(CardRecomObj, true);
        if (CardRecommendControl* recom = mCardRecom.TryGet()) recom->CloseRace();
        SetShown(UIDeckLibrary, true);
    } else if (type == static_cast<std::int32_t>(CardSystem::CardManageType::CardRecom)) {
        SetShown(DeckLibraryObj, true);
        SetShown(CardRecomObj, false);
        if (CardRecommendControl* recom = mCardRecom.TryGet()) recom->ShowRace();
        SetShown(UIDeckLibrary, false);
    }
}

void CardControl::DeckLibrary() { ShowDeck(static_cast<std::int32_t>(CardSystem::CardManageType::DeckLibrary)); }

void CardControl::CardRecom() { ShowDeck(static_cast<std::int32_t>(CardSystem::CardManageType::CardRecom)); }

void CardControl::BackShowRace() {
    // Leaves the panels as the recommendation branch of ShowDeck does, but keeps curManageType and
    // calls the page's own BackShowRace in place of ShowRace.
    if (CardRecommendControl* recom = mCardRecom.TryGet()) recom->BackShowRace();
    cardcontroldetail::SetShown(DeckLibraryObj, true);
    cardcontroldetail::SetShown(CardRecomObj, false);
    cardcontroldetail::SetShown(UIDeckLibrary, false);
}

// ---- the editor view ----

void CardControl::ShowCurrentDeck(std::int32_t deckIndex) {
    using namespace cardcontroldetail;
    // Starts the slide and clears isSaving, so that the confirm button works for the deck opened
    // here.
    DeckMove();
    CardSystem::isInDeckFace = true;
    currentDeckIndex = deckIndex;
    CardSystem* cards = Cards();
    if (cards != nullptr) cards->ShowDeck(deckIndex);
    RefreshCardAll(false);
    if (CardRecommendControl* recom = mCardRecom.TryGet()) recom->CloseRace();
    SetShown(UIDeckLibrary, true);
    if (TutorialRunning() && cards != nullptr) {
        // The guide's finger drags the newbie's card between this collection tile and that deck row.
        for (const auto& ref : displayCardList) {
            const CardOfPlayer* tile = ref.TryGet();
            // The tile must also be visible: one hidden on a short page may still carry the id of
            // the card it showed before. When no tile matches, the position stored earlier stays
            // in use.
            if (tile != nullptr && tile->Owner()->ActiveInHierarchy() && tile->CardId == kGuideCollectionCard) {
                cards->CardofPlayerTran = tile->Owner()->GetTransform()->Position();
                break;
            }
        }
        // The stored row position serves as a fallback when there is no detail panel or the card
        // has no row in it.
        engine::Vector3 deckRow = cards->CardFromDeckTran;
        if (DeckDetail* detail = DeckDetail::Instance.Get()) {
            if (CardInDeck* row = detail->GetCardInDeck(kGuideDeckCard)) deckRow = row->Owner()->GetTransform()->Position();
        }
        cards->CardFromDeckTran = deckRow;
        const engine::Vector3 tile = UITool::CalcPos(cards->CardofPlayerTran);
        const engine::Vector3 row = UITool::CalcPos(deckRow);
        // One pair of points serves both drags: taking a card out runs from row to tile, putting
        // it in runs from tile to row.
        Tutorial().AddPosPoint(GuideValue(PointType::DropFromDeck), {row, tile});
        Tutorial().AddPosPoint(GuideValue(PointType::DropToDeck), {tile, row});
        Tutorial().AddPosPoint(GuideValue(PointType::SaveDeck), {UITool::CalcPos(AddDeckBtnPos)});
        if (engine::Button* back = BackBtn.TryGet()) {
            Tutorial().AddPosPoint(GuideValue(PointType::DeckBack), {UITool::CalcPos(back->Owner()->GetTransform()->Position())});
        }
        Tutorial().DoGuideUI(GuideValue(UIGuide::TapNewbieDeck), 0);
    }
}

void CardControl::DeckMove() {
    using namespace cardcontroldetail;
    // Both slides are measured from the rest places kept by Show. A detail panel resting at x 400
    // moves to 30, and a list resting at 100 moves to 450; y and z are set to 0.
    Slide(DeckDetailTweenPos, engine::Vector3(DeckDetailVec.x, 0, 0), engine::Vector3(DeckDetailVec.x - 370, 0, 0));
    Slide(DeckListTweenPos, engine::Vector3(DeckListVec.x, 0, 0), engine::Vector3(DeckListVec.x + 350, 0, 0));
    if (DeckDetail* detail = DeckDetail::Instance.Get()) detail->PlayMove();
    if (CardSystem* cards = Cards()) cards->isSaving = false;
    isSaveCardPage = true;
    CardSystem::isInDeckFace = true;
}

void CardControl::DeckMoveReverse() {
    using namespace cardcontroldetail;
    CardSystem* cards = Cards();
    if (cards != nullptr) cards->cardPage = CardSystem::CardPackagePage::CompleteMake;
    // Runs the slides of DeckMove backwards. The offsets 370 and 350 have to match the ones there,
    // or the panels would jump when the slide begins.
    Slide(DeckDetailTweenPos, engine::Vector3(DeckDetailVec.x - 370, 0, 0), engine::Vector3(DeckDetailVec.x, 0, 0));
    Slide(DeckListTweenPos, engine::Vector3(DeckListVec.x + 350, 0, 0), engine::Vector3(DeckListVec.x, 0, 0));
    // Stays set while the deck list is shown, so DeckConfirmOnClick sends no save until DeckMove
    // clears it for the next deck.
    if (cards != nullptr) cards->isSaving = true;
    isSaveCardPage = false;
    CardSystem::isInDeckFace = false;
    PlayDeckEnterAnimation(0.4f);
    if (DeckDetail* detail = DeckDetail::Instance.Get()) {
        if (UIManagement* management = detail->DeckUIment.TryGet()) management->AfterClose();
    }
}

// ---- deck actions ----

void CardControl::AddNewDeckOnClick() {
    if (GameMainSystem* system = GameCenter::gameMainSystem.get()) system->PreCardPage = PreCardDetailPage::None;
    // The limit itself is already too many: with a limit of 10, nine decks open the form and ten
    // bring up the notice.
    if (static_cast<std::int32_t>(CardSystem::PlayerDeckList().size()) < CardSystem::DeckLimit()) {
        CreateDeckForm();
    } else {
        cardcontroldetail::Box("brul_新建套牌失败", true, 1);
    }
}

void CardControl::CreateDeckForm() {
    // Made once under the manager, then only shown again; each showing starts with no race chosen.
    if (UIBuildDeckForm* form = buildDeckForm.TryGet()) {
        form->Owner()->SetActive(true);
        return;
    }
    auto formTemplate = CustomResources::GetTemplateByName(UIBuildDeckForm::kTemplate);
    if (!formTemplate) return;
    if (engine::SceneObject* made = UITool::CreateObject(formTemplate, Owner()->GetTransform())) {
        buildDeckForm = made->GetComponent<UIBuildDeckForm>();
        made->SetActive(true);
    }
}

void CardControl::DeckConfirmOnClick() {
    using namespace cardcontroldetail;
    HidePanels();
    isClickSaveBtn = true;
    if (GameMainSystem* system = GameCenter::gameMainSystem.get()) system->PreCardPage = PreCardDetailPage::CardPackage;
    CardSystem* cards = Cards();
    // isSaving blocks a second press while a save or the prompt is pending. It stays set when the
    // player agrees, and the cancel handler clears it so that confirming works again.
    if (cards == nullptr || cards->isSaving) return;
    cards->isSaving = true;
    // A full deck or a copy is saved without asking. With a maximum of 30, 30 cards go straight
    // through and 29 bring up the prompt.
    if (cards->deckCardNum() >= CardSystem::DeckMaxNum || cards->isCopy) {
        cards->OnReqDeckConfirmOkEvent();
        return;
    }
    // The prompt can stay open longer than this screen lives, so the cancel handler keeps a Ref
    // and tests it, and both handlers look CardSystem up again when they run.
    engine::Ref<CardControl> self(this);
    Box(LanguageTool::GetTextByKey("brul_卡组不足提示", static_cast<std::int32_t>(CardSystem::DeckMaxNum)), true, 2,
        Callback<>([] {
            if (CardSystem* c = CardSystem::Current()) c->OnReqDeckConfirmOkEvent();
        }),
        Callback<>([self] {
            CardControl* screen = self.TryGet();
            if (screen == nullptr) return;
            if (UIManagement* management = screen->uiment.TryGet()) {
                management->SetOpenAction(Callback<>(self, &CardControl::QuitCardManager));
            }
            if (CardSystem* c = CardSystem::Current()) c->isSaving = false;
        }));
}

void CardControl::RemoveDeckOnClick(std::int32_t index) {
    using namespace cardcontroldetail;
    auto& decks = CardSystem::PlayerDeckList();
    // The last deck cannot be removed, so at least one remains.
    if (decks.size() < 2) {
        Box("brul_不能删除该卡组", true, 1);
        return;
    }
    std::string name;
    // An index outside the list or an empty entry leaves the name blank; the prompt is still
    // shown.
    if (index >= 0 && static_cast<std::size_t>(index) < decks.size() && decks[static_cast<std::size_t>(index)]) {
        name = decks[static_cast<std::size_t>(index)]->Name;
    }
    // The name is only an argument of the prompt, never a format of its own.
    const std::string text = LanguageTool::GetTextByKey("brul_删除卡组提示", UITool::AddColor("0F7DE8FF", name));
    // The confirm request takes no index, so which deck goes is settled by CardSystem's own state.
    // Here `index` serves only the name in the prompt and currentDeckIndex.
    Box(text, false, 2, Callback<>([] {
            if (CardSystem* c = CardSystem::Current()) c->OnReqRemoveDeckConfirm();
        }));
    currentDeckIndex = index;
}

void CardControl::SaveDeckName(const std::string& name) {
    CardSystem* cards = cardcontroldetail::Cards();
    if (cards == nullptr) return;
    auto& decks = CardSystem::PlayerDeckList();
    // Uses the deck index of CardSystem, not currentDeckIndex. The negative test has to come
    // before the cast, which would turn -1 into a huge number. The deck is then passed on by its
    // GroupId rather than its place in the list.
    if (cards->deckIndex < 0 || static_cast<std::size_t>(cards->deckIndex) >= decks.size() ||
        !decks[static_cast<std::size_t>(cards->deckIndex)]) {
        FLogger::Log("修改套牌名失败");
        return;
    }
    cards->OnResSaveDeckName(name, decks[static_cast<std::size_t>(cards->deckIndex)]->GroupId);
}

void CardControl::ShowAttackValueTip() {
    CardSystem* cards = cardcontroldetail::Cards();
    std::array<std::int32_t, 5> power{};
    // One value for each rarity from 0 to 4, all 0 when there is no CardSystem.
    for (std::int32_t r = 0; r < 5; ++r) power[static_cast<std::size_t>(r)] = cards != nullptr ? cards->GetRarityAttackValue(r) : 0;
    const std::string format = "<size=36>" + LanguageTool::GetTextByKey("brul_战斗力详解") + "</size>";
    std::string text = format;
    const std::array<engine::Boxed, 5> args = {engine::Boxed(power[0]), engine::Boxed(power[1]), engine::Boxed(power[2]),
                                               engine::Boxed(power[3]), engine::Boxed(power[4])};
    // The translated text is itself the format, with the five values as its arguments 0 to 4. If
    // it cannot be formatted, the text is shown with its placeholders instead of nothing.
    if (auto formatted = TryFormat(format, std::span<const engine::Boxed>(args))) text = *formatted;
    if (auto box = Hook<MessageBoxHook>::Require("the card manager")) {
        box->ShowMessage("brul_战斗力", UITool::AddLineBreaks(text), false, 1, {}, {}, "", "");
    }
}

// ---- stored states ----

void CardControl::SetDeckState(std::int64_t groupsID, bool flag) {
    // Stored per player and deck group. GetDeckState is true for exactly 1, so any other stored
    // value reads as false.
    StoredPrefs::Recom(cardcontroldetail::PlayerId(), groupsID).Set(flag ? 1 : 0);
}

bool CardControl::GetDeckState(std::int64_t groupsID) {
    return StoredPrefs::Recom(cardcontroldetail::PlayerId(), groupsID).Get() == 1;
}

// These three walk the mark from 0 to 1 to 2: GetCollectCardState is true only after
// SetInitCollect and before SetCollectCardState.
void CardControl::SetInitCollect(std::int32_t cfgID) { cardcontroldetail::CollectMark(cfgID).Met(); }
void CardControl::SetCollectCardState(std::int32_t cfgID) { cardcontroldetail::CollectMark(cfgID).Seen(); }
bool CardControl::GetCollectCardState(std::int32_t cfgID) { return cardcontroldetail::CollectMark(cfgID).Unseen(); }

// The same steps for the mark kept under the RecomCard key.
void CardControl::SetInitState(std::int32_t cfgID) { cardcontroldetail::RecomCardMark(cfgID).Met(); }
void CardControl::SetRecomCardState(std::int32_t cfgID) { cardcontroldetail::RecomCardMark(cfgID).Seen(); }
bool CardControl::GetRecCardState(std::int32_t cfgID) { return cardcontroldetail::RecomCardMark(cfgID).Unseen(); }

// ---- embedded panels ----

void CardControl::SetRecommendInfo(const std::shared_ptr<DeckRecord>& deck) {
    if (!deck) return;
    UIRecommendCardsTips* tips = uiRecommendCardsTips.TryGet();
    if (tips == nullptr) return;
    // A deck whose recommedId has no row leaves the panel with what it showed before.
    if (auto row = CardSystem::RecommendRow(deck->recommedId)) tips->SetRecommendInfo(deck, row);
}

void CardControl::RefreshRecommendInfo() {
    CardSystem* cards = cardcontroldetail::Cards();
    UIRecommendCardsTips* tips = uiRecommendCardsTips.TryGet();
    // Takes the deck from CardSystem rather than from the caller, so it does nothing when no deck
    // is set there.
    if (cards == nullptr || tips == nullptr || !cards->deckInfo) return;
    if (auto row = CardSystem::RecommendRow(cards->deckInfo->recommedId)) tips->RefreshRecommendInfo(cards->deckInfo, row);
}

void CardControl::OptimizationTips() {
    if (UIRecommendCardsTips* tips = uiRecommendCardsTips.TryGet()) tips->OptimizationTips();
}

void CardControl::RecordOldDeck() {
    if (UICardDemonstration* demo = uiCardDemonstration.TryGet()) demo->RecordOldDeck();
}

void CardControl::RecordNewDeck() {
    if (UICardDemonstration* demo = uiCardDemonstration.TryGet()) demo->RecordNewDeck();
}

engine::Routine CardControl::OpenShop() {
    ShopHooks& shop = AppHook<ShopHooks>::Current();
    shop.Show(ShopHooks::CardShop);
    shop.ShowShopSection(2);
    co_await engine::Seconds{0.2f};
    // The hook is fetched again after the pause, because the one used before it may have been
    // replaced in the meantime.
    AppHook<ShopHooks>::Current().PayShow();
}

void RegisterCardControlType() {
    // OpenShop is registered as a routine because it pauses with co_await; the others run to their
    // end in one call.
    SCREEN_TYPE(CardControl)
        SCREEN_ROUTINES(CardControl, OpenShop)
        SCREEN_METHODS(CardControl, DeckLibrary, CardRecom, QuitCardManager, DeckConfirmOnClick, ShowAttackValueTip,
            AddNewDeckOnClick);
}
