/*
 * Builds and runs the magic-box deck builder: it makes the card cells and race groups, shows the
 * run state and sends the player's changes back. RefreshAll copies the run's lists into
 * PendingDeck and PendingDiscards, which drops rearrange and the cells display, while the run's
 * CardsAddToBox and CardsRemove are what a confirm sends. Bus events start the refreshes and the
 * opening sequence; buttons start requests or the auto-fill routine. OnCreated has to come first,
 * since the refreshes fill the cells, groups and rects it sets up. Animating is shared with the
 * pointer code, which begins no drag while it is set.
 */
#include "pvp/magic_box/BoxDeckbd.h"

#include <string>

#include "app/core/Launcher.h"
#include "app/core/StoredPrefs.h"
#include "app/player/Player.h"
#include "cards/screens/UICardCommonForm.h"
#include "config/GameDatas.h"
#include "config/MiscGameData.h"
#include "engine/animation/Animator.h"
#include "engine/assets/AssetTypes.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/objects/UiRect.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/Template.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/tween/TweenComponent.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/EventListen.h"
#include "foundation/EventManager.h"
#include "foundation/FLogger.h"
#include "foundation/UIEventDefine.h"
#include "net/hooks/LoadingTipHook.h"
#include "pvp/MagicBoxPVPSystem.h"
#include "pvp/magic_box/BoxDeckCardCtl.h"
#include "pvp/magic_box/BoxRaceDeckList.h"
#include "pvp/magic_box/BoxTour.h"
#include "pvp/screens/PvpScreenParts.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/framework/CustomResources.h"
#include "ui/framework/UIManagement.h"
#include "ui/framework/UIManagementOf.h"
#include "ui/tool/TemplateParts.h"
#include "ui/tool/UITool.h"
#include "ui/widgets/buttons/UIButtonCooldowns.h"

namespace boxdeckbd_detail {

using uiparts::Show;
using uiparts::ShowOwner;
using uiparts::SetText;

// Activates the tween's object before playing, so a pulse also brings back a text that was hidden.
// An empty reference is ignored.
void Pulse(const engine::Ref<engine::TweenComponent>& ref) {
    if (engine::TweenComponent* tween = ref.TryGet()) {
        tween->Owner()->SetActive(true);
        tween->PlayForward();
    }
}

// Gives null when the reference leads to no object, so callers can fall back to another parent or
// position.
engine::Transform* TransformOf(const engine::Ref<engine::SceneObject>& ref) {
    engine::SceneObject* o = ref.TryGet();
    return o != nullptr ? o->GetTransform() : nullptr;
}

// Without loaded settings the answer is 0. RefreshMagicBoxZone then finds no pack left and, with
// none opened and no cards waiting, shows the finished state.
std::int32_t PacksToOpen() {
    const auto& data = GameDatas::clientGameData;
    return data && data->MeteorBoutSettings ? data->MeteorBoutSettings->PacksToOpen : 0;
}

// The event panel refreshes through its registered "Refresh", so the builder needs no include of it.
void RefreshPanel(engine::SceneObject* panel) {
    engine::TypeRegistry* types = engine::TypeRegistry::CurrentOrNull();
    if (panel == nullptr || types == nullptr) return;
    for (engine::Script* script : panel->GetComponents<engine::Script>()) {
        // Dereferencing inside typeid yields the script's dynamic type, so the lookup finds the
        // concrete class rather than engine::Script. Scripts with no registered type are passed
        // over.
        const engine::TypeInfo* info = types->Find(std::type_index(typeid(*script)));
        const engine::MethodInfo* refresh = info != nullptr ? info->FindMethod("Refresh") : nullptr;
        // The call hands over an empty argument, so a Refresh that expects one is left out by the
        // arity test. The loop goes on after a hit: several scripts on the panel may be refreshed.
        if (refresh != nullptr && refresh->arity == 0) refresh->call(*script, engine::ReflectValue{});
    }
}

// The bus handlers the screen holds from its making to its end.
std::vector<EventHandle> BusHandles(BoxDeckbd* screen) {
    // Called once to register and again in OnDestroyed to unregister, with the second list built
    // afresh. It must therefore name the same events and methods both times and depend on nothing
    // that changes in between.
    const engine::Ref<BoxDeckbd> self(screen);
    return {
        {UIEventDefine::UIMagicBoxRefresh, Callback<>(self, &BoxDeckbd::RefreshAll)},
        {UIEventDefine::UIMagicBoxSave, Callback<>(self, &BoxDeckbd::WaitSaveDeckResponse)},
        {UIEventDefine::UIMagicBoxOpen, Callback<>(self, &BoxDeckbd::OpenMagicBoxAnimation)},
    };
}

}  // namespace boxdeckbd_detail

// ---- lifecycle ----

void BoxDeckbd::OnCreated() {
    UIManagementOf(Owner());
    engine::Transform* back = Owner()->GetTransform()->Find("Back");
    DragGhostCard = engine::Ref<UICardCommonForm>(BoxDeckCardCtl::CreateCardView(back != nullptr ? back : Owner()->GetTransform()));
    // TempCard is the preview of a held card. It starts hidden, and PointerStep shows it once a
    // press has lasted longer than kPreviewSeconds.
    TempCard = engine::Ref<UICardCommonForm>(BoxDeckCardCtl::CreateCardView(boxdeckbd_detail::TransformOf(Tran) != nullptr ? boxdeckbd_detail::TransformOf(Tran) : Owner()->GetTransform()));
    if (UICardCommonForm* temp = TempCard.TryGet()) {
        temp->Owner()->GetTransform()->SetLocalScale(engine::Vector3::one);
        temp->Owner()->SetActive(false);
    }
    // The ghost follows the pointer: none of it may catch the pointer, or a release would land on the
    // ghost instead of the area under it.
    if (UICardCommonForm* ghost = DragGhostCard.TryGet()) {
        for (engine::Graphic* g : ghost->Owner()->GetComponentsInChildren<engine::Graphic>(true)) g->raycastTarget = false;
    }
    const engine::Ref<BoxDeckbd> self(this);
    pvpscreens::BindClicks(this, {
        {OpenButton, &BoxDeckbd::OpenClick},
        {ConfirmSwapButton, &BoxDeckbd::ConfirmClick},
        {AutoFillButton, &BoxDeckbd::AutoFillClick},
        {BackButton, &BoxDeckbd::Back},
    });
    if (engine::Toggle* fold = FoldedView.TryGet()) {
        // The new toggle value is ignored because ToggleFoldedView reads isOn itself.
        Own(fold->onValueChanged.AddListener(Callback<bool>([self](bool) {
            if (BoxDeckbd* b = self.TryGet()) b->ToggleFoldedView();
        })));
    }
    if (engine::Button* open = OpenButton.TryGet()) OpenButtonCD = engine::Ref<UIButtonCD>(open->Owner()->GetComponent<UIButtonCD>());
    if (engine::SceneObject* deck = DeckZone.TryGet()) {
        // DeckScrollbarMove keeps the deck strip within its parent's rect. If either rect is
        // missing here, the deck does not scroll at all.
        DeckRect = engine::Ref<engine::UiRect>(deck->GetTransform()->AsUiRect());
        engine::Transform* parent = deck->GetTransform()->Parent();
        ViewRect = engine::Ref<engine::UiRect>(parent != nullptr ? parent->AsUiRect() : nullptr);
    }
    // An icon's position in RaceIcons is its race's enum value. RefreshBoxDeck relies on the same
    // order when it matches icons with the races in the deck.
    for (std::size_t i = 0; i < RaceIcons.size(); ++i) {
        if (engine::Image* icon = RaceIcons[i].TryGet()) icon->SetSprite(UITool::GetRaceIcon(static_cast<RaceEnum>(i)));
    }
    // Templates that are already set are kept. All of this must precede the loops below, as
    // MakeCell returns null without CardTemplate.
    if (!CardTemplate) CardTemplate = CustomResources::GetTemplateByName(BoxDeckCardCtl::kTemplate);
    if (!RaceFrame) RaceFrame = CustomResources::GetTemplateByName(kRaceFrame);
    if (!TutorialObject) TutorialObject = CustomResources::GetTemplateByName(kTutorial);
    // Four row cells are made ahead and kept hidden; RefreshNewCards adds more when a row turns
    // out longer.
    for (int i = 0; i < 4; ++i) {
        if (BoxDeckCardCtl* cell = MakeCell(NewCardZone.TryGet(), false)) {
            cell->Owner()->SetActive(false);
            NewCardList.emplace_back(cell);
        }
    }
    ShowGhost(false);
    // One group per race, keyed by the race values 0 to 6, is made here and later only shown or
    // hidden. A failure ends the loop because the remaining races use the same template;
    // RefreshBoxDeck skips a race that has no group.
    for (std::int32_t race = 0; race < kRaceCount; ++race) {
        engine::SceneObject* made =
            RaceFrame && DeckZone ? UITool::CreateObject(RaceFrame, DeckZone->GetTransform()) : nullptr;
        BoxRaceDeckList* group = made != nullptr ? made->GetComponent<BoxRaceDeckList>() : nullptr;
        if (group == nullptr) {
            FLogger::LogError("BoxDeckbd: the race group template is missing or has no BoxRaceDeckList");
            break;
        }
        if (engine::Image* icon = group->RaceIcon.TryGet()) icon->SetSprite(UITool::GetRaceIcon(static_cast<RaceEnum>(race)));
        boxdeckbd_detail::SetText(group->RaceCount, "");
        RaceDeckDic[race] = engine::Ref<BoxRaceDeckList>(group);
        made->SetActive(false);
    }
    const auto dropArea = [&](const engine::Ref<engine::SceneObject>& area, void (BoxDeckbd::*method)()) {
        engine::SceneObject* o = area.TryGet();
        if (o == nullptr) return;
        auto* drop = o->GetComponent<BoxDeckDropArea>();
        // A component already on the area is reused, so one release does not reach two of them and
        // drop twice.
        if (drop == nullptr) drop = o->AddComponent<BoxDeckDropArea>();
        drop->onDrop = Callback<>(self, method);
    };
    dropArea(DeckDropArea, &BoxDeckbd::DropToDeck);
    dropArea(NewCardDropArea, &BoxDeckbd::DropToNew);
    ListenEvents(true, boxdeckbd_detail::BusHandles(this));
    // Set last, so that OnDestroyed unregisters only after a completed OnCreated.
    registered_ = true;
}

void BoxDeckbd::OnEnabled() {
    // A sequence cut off by hiding the builder leaves its cells part-way: put them back.
    if (Animating) {
        for (const auto& ref : NewCardList) {
            if (BoxDeckCardCtl* cell = ref.TryGet()) cell->ResetAnim();
        }
    }
    // A routine that was cut off never reaches its own reset. Left true, the flag would make both
    // drag starts return early from then on.
    Animating = false;
}

void BoxDeckbd::OnDestroyed() {
    // At shutdown the event manager may already be gone, and then there is nothing left to
    // unregister from.
    if (!registered_ || !EventManager::HasInstance()) return;
    ListenEvents(false, boxdeckbd_detail::BusHandles(this));
}

void BoxDeckbd::Open() {
    // Activation comes before the refresh because RefreshMagicBoxZone starts the forecast
    // animation only while the builder is active in the hierarchy.
    Owner()->SetActive(true);
    RefreshAll();
    if (auto* management = Owner()->GetComponent<UIManagement>()) {
        management->SetOpenAction(Callback<>(engine::Ref<BoxDeckbd>(this), &BoxDeckbd::Back));
    }
    // However the builder is reached, the event panel may close again once it shows.
    if (BoxTour* panel = BoxTour::me.TryGet()) panel->isWaitSign = false;
}

void BoxDeckbd::Back() {
    // Open installed Back as the back action; it is cleared so that a later back press does not
    // close a builder that is already hidden.
    Launcher::SetBackAction({});
    Owner()->SetActive(false);
    boxdeckbd_detail::RefreshPanel(MeteorBoutPanel.TryGet());
}

// Makes one cell under the given parent and wires it to this screen, or returns null when the
// parent, the template or its component is missing. The caller stores the cell in its own list,
// gives it a card and decides whether it shows.
BoxDeckCardCtl* BoxDeckbd::MakeCell(engine::SceneObject* parent, bool deckCell) {
    if (parent == nullptr || !CardTemplate) return nullptr;
    engine::SceneObject* made = UITool::CreateObject(CardTemplate, parent->GetTransform());
    BoxDeckCardCtl* cell = made != nullptr ? made->GetComponent<BoxDeckCardCtl>() : nullptr;
    if (cell == nullptr) {
        FLogger::LogError("BoxDeckbd: the card cell template has no BoxDeckCardCtl");
        return nullptr;
    }
    made->GetTransform()->SetLocalScale(engine::Vector3::one * kCellScale);
    const engine::Ref<BoxDeckbd> self(this);
    // The two kinds differ only in their drag handlers: a deck card may scroll the strip or leave
    // the deck, a waiting card goes straight to the ghost. Press and release are handled alike for
    // both.
    if (deckCell) {
        cell->OnBeginDarg += Callback<BoxDeckCardCtl*>(self, &BoxDeckbd::DeckCardBeginDarg);
        cell->OnEndDarg += Callback<BoxDeckCardCtl*>(self, &BoxDeckbd::DeckCardEndDarg);
    } else {
        cell->OnBeginDarg += Callback<BoxDeckCardCtl*>(self, &BoxDeckbd::NewCardBeginDarg);
        cell->OnEndDarg += Callback<BoxDeckCardCtl*>(self, &BoxDeckbd::NewCardEndDarg);
    }
    cell->OnPointerDownHandler += Callback<BoxDeckCardCtl*>(self, &BoxDeckbd::OnPointerDown);
    cell->OnPointerUpHandler += Callback<BoxDeckCardCtl*>(self, &BoxDeckbd::OnPointerUp);
    return cell;
}

void BoxDeckbd::ShowGhost(bool on) {
    if (UICardCommonForm* ghost = DragGhostCard.TryGet()) ghost->Owner()->SetActive(on);
}

// Switches the button component and its grey material together. Apart from this lock, the
// refreshes set the interactable flag, which says whether there are cards to confirm.
void BoxDeckbd::SetConfirmUsable(bool on) {
    engine::Button* confirm = ConfirmSwapButton.TryGet();
    if (confirm == nullptr) return;
    confirm->SetEnabled(on);
    if (auto* image = confirm->Owner()->GetComponent<engine::Image>()) image->SetMaterial(on ? nullptr : UITool::DisColor());
}

// ---- refreshes ----

void BoxDeckbd::RefreshAll() {
    // Lifts the lock that ConfirmClick put on the button; after a sent save, a refresh is what
    // frees it again.
    SetConfirmUsable(true);
    MagicBoxPVPSystem* run = CurrentMagicBoxSystem();
    // Both lists are replaced by copies of the run's, so an arrangement that was not saved is
    // dropped here. With no run they become empty.
    PendingDiscards = run != nullptr ? run->NewCardsInBox : BoxDeckModel::Ids{};
    PendingDeck = run != nullptr ? run->CardsInBox : BoxDeckModel::Ids{};
    RefreshBoxDeck();
    RefreshMagicBoxZone();
    if (engine::Button* confirm = ConfirmSwapButton.TryGet()) confirm->SetInteractable(run != nullptr && !run->NewCardsInBox.empty());
}

void BoxDeckbd::RefreshBoxDeck() {
    const BoxDeckModel::DeckSummary s = BoxDeckModel::Summarize(PendingDeck, summary, BoxDeckModel::GameSummaryInputs());
    // All groups are hidden first and only races present in the summary are shown again, so a race
    // whose last card left the deck disappears.
    for (auto& [race, ref] : RaceDeckDic) {
        if (BoxRaceDeckList* group = ref.TryGet()) group->Owner()->SetActive(false);
    }
    for (const auto& [race, cards] : s.Races) {
        const auto found = RaceDeckDic.find(race);
        BoxRaceDeckList* group = found != RaceDeckDic.end() ? found->second.TryGet() : nullptr;
        if (group == nullptr) continue;
        boxdeckbd_detail::SetText(group->RaceCount, std::to_string(cards.size()));
        group->Owner()->SetActive(true);
        // A group without a layout takes the cells directly.
        engine::SceneObject* row = group->layout ? group->layout->Owner() : group->Owner();
        // Cells are reused by position and made only when short. With 5 cells and 3 cards, the
        // first three are refilled and the last two hidden; with 7 cards, two more are made. A
        // cell thus stands for a place, and its CardID may change with each refresh.
        for (std::size_t i = 0; i < cards.size(); ++i) {
            if (i >= group->DeckCards.size()) {
                BoxDeckCardCtl* made = MakeCell(row, true);
                if (made == nullptr) break;
                group->DeckCards.emplace_back(made);
            }
            BoxDeckCardCtl* cell = group->DeckCards[i].TryGet();
            if (cell == nullptr) continue;
            cell->CardID = cards[i]->ID;
            if (UICardCommonForm* view = cell->card.TryGet()) view->Refresh(cell->CardID, 0);
            cell->Owner()->SetActive(true);
        }
        for (std::size_t i = cards.size(); i < group->DeckCards.size(); ++i) {
            if (BoxDeckCardCtl* cell = group->DeckCards[i].TryGet()) cell->Owner()->SetActive(false);
        }
    }
    for (std::size_t i = 0; i < RaceIcons.size(); ++i) {
        const auto it = s.Races.find(static_cast<std::int32_t>(i));
        const bool has = it != s.Races.end();
        boxdeckbd_detail::ShowOwner(RaceIcons[i], has);
        // RaceCounts may be shorter than RaceIcons, hence the second bound.
        if (has && i < RaceCounts.size()) boxdeckbd_detail::SetText(RaceCounts[i], std::to_string(it->second.size()));
    }
    // The text is optional: without one, the earlier count stays and nothing pulses. The race
    // penalty below works the same way.
    if (s.DeckCountText) {
        boxdeckbd_detail::SetText(DeckCount, *s.DeckCountText);
        boxdeckbd_detail::Pulse(DeckCountTextScale);
    }
    boxdeckbd_detail::SetText(AverageCost, s.AverageCostText);
    boxdeckbd_detail::SetText(CardPower, s.CardPowerText);
    if (s.RacePenaltyText) {
        boxdeckbd_detail::SetText(RacePenalty, *s.RacePenaltyText);
        boxdeckbd_detail::Pulse(RacePenaltyTextScale);
    }
    boxdeckbd_detail::SetText(RacePenaltyCount, s.RacePenaltyLine);
    // The deck strip's width bounds the scroll: lay it out now, rows first, rather than at the end of the frame.
    for (auto& [race, ref] : RaceDeckDic) {
        BoxRaceDeckList* group = ref.TryGet();
        // Hidden groups are left out, as they have no visible row to measure.
        if (group == nullptr || !group->Owner()->ActiveSelf()) continue;
        if (engine::HorizontalLayout* row = group->layout.TryGet()) {
            if (engine::UiRect* rect = row->Owner()->GetTransform()->AsUiRect()) engine::Layout::ForceRebuild(rect);
        }
        if (engine::UiRect* rect = group->Owner()->GetTransform()->AsUiRect()) engine::Layout::ForceRebuild(rect);
    }
    if (engine::UiRect* deck = DeckRect.TryGet()) engine::Layout::ForceRebuild(deck);
}

void BoxDeckbd::RefreshMagicBoxZone() {
    MagicBoxPVPSystem* run = CurrentMagicBoxSystem();
    const std::int32_t packs = boxdeckbd_detail::PacksToOpen();
    const std::int32_t opened = run != nullptr ? run->OpenBoxCount : 0;
    // With 10 packs and 3 opened, 7 are left and the counter at the end reads "7/10".
    const std::int32_t left = packs - opened;
    const std::int32_t forecast = run != nullptr ? run->NextRace : -1;
    std::shared_ptr<engine::Sprite> icon;
    // A neutral forecast shows no picture and clears the remembered race. No picture is shown
    // either once the packs are used up, even if the run still names a race.
    if (forecast == static_cast<std::int32_t>(RaceEnum::Neutral)) {
        NextRace = -1;
    } else if (forecast >= 0 && left > 0) {
        icon = UITool::GetRaceIcon(static_cast<RaceEnum>(forecast));
    }
    // The same picture may come back as another sprite object: compare what it shows.
    const bool same = icon == NextPackRaceIcon || (icon && NextPackRaceIcon && icon->Path() == NextPackRaceIcon->Path());
    // Only a real change starts the animation; otherwise the pulse would replay on each refresh,
    // for instance after each dropped card.
    if (!same) {
        NextPackRaceIcon = icon;
        if (Owner()->ActiveInHierarchy()) StartRoutine(RaceForecastChangeAnimation(icon));
    }
    const bool waiting = run != nullptr && !run->NewCardsInBox.empty();
    if (engine::Button* confirm = ConfirmSwapButton.TryGet()) confirm->SetInteractable(waiting);
    engine::Animator* box = MagicBoxAnimation.TryGet();
    const auto animate = [box](const char* state, bool open) {
        if (box == nullptr) return;
        box->Play(state);
        box->SetBool("open", open);
    };
    // A pack to open; cards waiting or packs left to place; or the run's deck done, with only the way back.
    const bool toOpen = !waiting && left > 0;
    const bool placing = !toOpen && (waiting || opened != packs);
    const bool done = !toOpen && !placing;
    animate(toOpen ? "nom" : "hide", !toOpen);
    boxdeckbd_detail::ShowOwner(OpenButton, toOpen);
    boxdeckbd_detail::ShowOwner(ConfirmSwapButton, placing);
    boxdeckbd_detail::ShowOwner(BackButton, done);
    boxdeckbd_detail::ShowOwner(AutoFillButton, false);
    boxdeckbd_detail::Show(BoxZone, !done);
    boxdeckbd_detail::Show(CardOver, done);
    // A true waiting implies a run, so the pointer can be used here. The block must follow the
    // general button setup, which has just shown the confirm button: while the saved deck is below
    // kDeckSize, auto-fill takes its place.
    if (waiting && run->CardsInBox.size() < static_cast<std::size_t>(BoxDeckModel::kDeckSize)) {
        boxdeckbd_detail::ShowOwner(ConfirmSwapButton, false);
        boxdeckbd_detail::ShowOwner(AutoFillButton, true);
    }
    RefreshNewCards();
    boxdeckbd_detail::SetText(RemainingCount, std::to_string(left) + "/" + std::to_string(packs));
}

void BoxDeckbd::RefreshNewCards() {
    // The row shows PendingDiscards, not the run's list, so cards dropped into the deck or back
    // out of it appear at once. Positions past the existing cells get new ones.
    for (std::size_t i = 0; i < PendingDiscards.size(); ++i) {
        if (i >= NewCardList.size()) {
            BoxDeckCardCtl* made = MakeCell(NewCardZone.TryGet(), false);
            if (made == nullptr) break;
            NewCardList.emplace_back(made);
        }
        BoxDeckCardCtl* cell = NewCardList[i].TryGet();
        if (cell == nullptr) continue;
        cell->CardID = PendingDiscards[i];
        if (UICardCommonForm* view = cell->card.TryGet()) {
            view->Refresh(cell->CardID, 0);
            view->Owner()->SetActive(true);
        }
        cell->Owner()->SetActive(true);
    }
    // Cells beyond the list are hidden and kept for a longer row.
    for (std::size_t i = PendingDiscards.size(); i < NewCardList.size(); ++i) {
        if (BoxDeckCardCtl* cell = NewCardList[i].TryGet()) cell->Owner()->SetActive(false);
    }
}

void BoxDeckbd::WaitSaveDeckResponse() {
    // The refresh that follows writes "open" again through RefreshMagicBoxZone, so the box stays
    // closed only if another pack can be opened.
    if (engine::Animator* box = MagicBoxAnimation.TryGet()) box->SetBool("open", false);
    RefreshAll();
}

void BoxDeckbd::OpenMagicBoxAnimation() {
    SetConfirmUsable(true);
    // The run state that brought the pack also brought the saved deck: arrange from it, not from a deck
    // arranged before it arrived.
    if (MagicBoxPVPSystem* run = CurrentMagicBoxSystem()) {
        PendingDeck = run->CardsInBox;
        RefreshBoxDeck();
    }
    if (engine::Button* confirm = ConfirmSwapButton.TryGet()) confirm->SetInteractable(true);
    // A hidden builder skips the sequence; when it is opened, RefreshAll takes the waiting cards
    // straight from the run.
    if (Owner()->ActiveInHierarchy()) StartRoutine(WaitOpenMagicBoxResponse());
}

// ---- sequences ----

engine::Routine BoxDeckbd::RaceForecastChangeAnimation(std::shared_ptr<engine::Sprite> icon) {
    // The pulse is rewound first, so a second change of forecast plays it from the start.
    if (engine::TweenComponent* pulse = RaceForecastChange.TryGet()) {
        pulse->SetEnabled(true);
        pulse->ResetToBeginning();
        pulse->PlayForward();
    }
    // The picture is swapped only after the wait, while the old one shows until then. The icon is
    // a by-value parameter, so the routine holds its own share of the sprite across the
    // suspension.
    co_await engine::Seconds{kForecastSeconds};
    if (engine::Image* image = NextPackRace.TryGet()) {
        image->SetSprite(icon);
        image->Owner()->SetActive(icon != nullptr);
    }
}

engine::Routine BoxDeckbd::WaitOpenMagicBoxResponse() {
    // Blocks new drags until the row has settled, since a drag would move a card that is still
    // flying in.
    Animating = true;
    boxdeckbd_detail::ShowOwner(OpenButton, false);
    if (engine::Animator* box = MagicBoxAnimation.TryGet()) box->SetBool("open", true);
    co_await engine::Seconds{kBoxOpenSeconds};
    // The run is fetched after the wait, not before it, because it may have ended or been replaced
    // meanwhile. Each exit has to clear Animating.
    MagicBoxPVPSystem* run = CurrentMagicBoxSystem();
    if (run == nullptr) {
        Animating = false;
        co_return;
    }
    // NextRace still holds the value from before this pack and is used to arrange its row. Only
    // then does it take the run's new forecast, which belongs to the following pack; swapping the
    // two lines would arrange the row by the wrong race.
    PendingDiscards = BoxDeckModel::OpenedRow(run->NewCardsInBox, NextRace, BoxDeckModel::GameCards());
    NextRace = run->NextRace;
    RefreshNewCards();
    boxdeckbd_detail::ShowOwner(ConfirmSwapButton, false);
    engine::Transform* center = boxdeckbd_detail::TransformOf(MagicBoxCenter);
    const engine::Vector3 from = center != nullptr ? center->Position() : engine::Vector3::zero;
    // RefreshNewCards has just activated the cells in use, so the active test picks exactly this
    // row. Starts are spaced by index: the first cell leaves the box at 0 s, the third at 0.3 s,
    // the fourth at 0.45 s.
    for (std::size_t i = 0; i < NewCardList.size(); ++i) {
        BoxDeckCardCtl* cell = NewCardList[i].TryGet();
        if (cell != nullptr && cell->Owner()->ActiveSelf()) cell->NewCardAnimation(from, static_cast<float>(i) * kCellDelay);
    }
    co_await engine::Seconds{kRowSettleSeconds};
    // Held back until the row has settled, since it refills the cells and sets the buttons. The
    // button choice below comes after it and so has the last word.
    RefreshMagicBoxZone();
    Animating = false;
    run = CurrentMagicBoxSystem();
    // A full deck means the new cards can only replace others, which is what the one-time tutorial
    // explains.
    if (run != nullptr && run->CardsInBox.size() >= static_cast<std::size_t>(BoxDeckModel::kDeckSize)) {
        ShowTutorialOnce();
        boxdeckbd_detail::ShowOwner(AutoFillButton, false);
        boxdeckbd_detail::ShowOwner(ConfirmSwapButton, true);
    } else {
        boxdeckbd_detail::ShowOwner(ConfirmSwapButton, false);
        boxdeckbd_detail::ShowOwner(AutoFillButton, true);
    }
}

void BoxDeckbd::ShowTutorialOnce() {
    const StoredPrefs::IntKey seen = StoredPrefs::MagicBoxTutorial(Player::Name);
    if (seen.Get() != 0) return;
    // Marked as seen before the message is shown, so closing the game with the message open does
    // not bring it back. The key is made from the player's name, so each name has its own mark.
    seen.Set(1);
    const engine::Ref<BoxDeckbd> self(this);
    MessageBox::ShowMessage("brul_提示", "brul_限制赛_第一次替换卡牌教学说明", false, MessageBoxButtonChoice::Ok,
                            Callback<>([self] {
                                // The message may outlive the builder, hence the check before the
                                // tutorial is created under it.
                                BoxDeckbd* b = self.TryGet();
                                if (b != nullptr && b->TutorialObject) UITool::CreateObject(b->TutorialObject, b->Owner()->GetTransform());
                            }));
}

engine::Routine BoxDeckbd::AutoFillCards() {
    Animating = true;
    boxdeckbd_detail::ShowOwner(AutoFillButton, false);
    for (const auto& ref : NewCardList) {
        if (BoxDeckCardCtl* cell = ref.TryGet()) cell->AutoFill();
    }
    co_await engine::Seconds{kAutoFillSeconds};
    boxdeckbd_detail::ShowOwner(OpenButton, true);
    Animating = false;
    if (MagicBoxPVPSystem* run = CurrentMagicBoxSystem()) {
        // The run's own lists are changed here, not the pending copies; those catch up at the next
        // refresh.
        BoxDeckModel::AutoFillLists(run->NewCardsInBox, run->CardsInBox);
        // The server takes auto-fill's save as the emptied waiting list removed and the whole deck added.
        run->ReuqestSaveBoxCard(run->NewCardsInBox, run->CardsInBox);
    }
    // Scrolls the strip back to its middle position and keeps its height.
    if (engine::UiRect* deck = DeckRect.TryGet()) deck->SetAnchoredPosition({0, deck->AnchoredPosition().y});
}

// ---- buttons ----

void BoxDeckbd::OpenClick() {
    UIButtonCD* cd = OpenButtonCD.TryGet();
    if (cd != nullptr && cd->IsCDEnd()) {
        FLogger::Log("CD中.........");
        return;
    }
    if (cd != nullptr) cd->OnBeginCD();
    // The draw request shows the loading overlay itself.
    if (MagicBoxPVPSystem* run = CurrentMagicBoxSystem()) run->RequestDrawBoxCard();
}

void BoxDeckbd::ConfirmClick() {
    // Locked before anything else, so a second click cannot send the save twice.
    SetConfirmUsable(false);
    MagicBoxPVPSystem* run = CurrentMagicBoxSystem();
    const engine::Ref<BoxDeckbd> self(this);
    // Unlocks the button when the player closes the size message or declines the question. A save
    // that goes out leaves it locked until the next refresh.
    const Callback<> again([self] {
        if (BoxDeckbd* b = self.TryGet()) b->SetConfirmUsable(true);
    });
    switch (BoxDeckModel::DecideConfirm(PendingDeck, PendingDiscards, run != nullptr ? run->NewCardsInBox : BoxDeckModel::Ids{})) {
        case BoxDeckModel::ConfirmDecision::WrongSize:
            MessageBox::ShowMessage("brul_提示", "brul_卡组必须保持20张", false, MessageBoxButtonChoice::Ok, again);
            return;
        case BoxDeckModel::ConfirmDecision::SaveNow: SendSaveDeckMessage(); return;
        case BoxDeckModel::ConfirmDecision::AskFirst:
            MessageBox::ShowMessage("brul_提示", "brul_你确定不替换任何卡牌保存吗？(新卡牌都会被放弃)", false,
                                    MessageBoxButtonChoice::OkAndCancel, Callback<>(self, &BoxDeckbd::SendSaveDeckMessage),
                                    again);
            return;
    }
}

void BoxDeckbd::SendSaveDeckMessage() {
    if (auto tips = Hook<LoadingTipHook>::Get()) tips->BeginLoading(MagicBoxPVPSystem::kLoadingSeconds);
    // The removed cards go first, the added ones second. Both lists were gathered by the drops in
    // the run itself, so the pending lists are not sent.
    if (MagicBoxPVPSystem* run = CurrentMagicBoxSystem()) run->ReuqestSaveBoxCard(run->CardsRemove, run->CardsAddToBox);
}

void BoxDeckbd::AutoFillClick() {
    if (Owner()->ActiveInHierarchy()) StartRoutine(AutoFillCards());
}

void RegisterBoxDeckbdType() {
    // MakeCell and OnCreated look for these two components on objects created from templates, so
    // their types are registered together with the screen.
    RegisterBoxDeckCardCtlType();
    RegisterBoxRaceDeckListType();
    SCREEN_TYPE(BoxDeckDropArea);
    SCREEN_TYPE(BoxDeckbd)
        SCREEN_METHODS(BoxDeckbd, Open, Back, RefreshAll, OpenClick, ConfirmClick, AutoFillClick, ToggleFoldedView,
            DropToDeck, DropToNew);
}
