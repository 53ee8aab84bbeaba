// The deck operations of the card system: automatic builds of the deck under edit, and the deck traffic
// with the server (create, open, save with its name, rename, copy, delete, unlock reports) with the
// tournament notice a save can raise.
#include <algorithm>
#include <memory>
#include <string>

#include "app/core/GameCenter.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/PveHooks.h"
#include "app/hooks/PvpHooks.h"
#include "app/hooks/TutorialHooks.h"
#include "app/lobby/LobbyNeighbours.h"
#include "app/lobby/LobbyView.h"
#include "app/player/Player.h"
#include "cards/decks/CardControlTool.h"
#include "cards/model/CardScreens.h"
#include "cards/model/CardSystem.h"
#include "cards/model/DeckTile.h"
#include "cards/model/DeckTools.h"
#include "cards/screens/UIBuildDeckForm.h"
#include "config/GameDatas.h"
#include "config/MiscGameData.h"
#include "config/SrcFactory.h"
#include "config/tables/CardDisplayTables.h"
#include "engine/runtime/Time.h"
#include "foundation/EventManager.h"
#include "foundation/FLogger.h"
#include "foundation/UIEventDefine.h"
#include "net/hooks/LoadingTipHook.h"
#include "net/hooks/MessageBoxHook.h"
#include "net/SendThrough.h"
#include "protocol/cards/CardMessages.h"
#include "ui/lang/LanguageTool.h"

namespace cardsystemdecksdetail {

// The name used when neither a recommendation nor a shown card supplies one.
constexpr const char* kNewDeckKey = "brul_新建卡组";

// False means the message did not go out. Most callers ignore it; OnResSaveDeckName uses it to
// skip the overlay.
bool Send(const Message& message) { return SendThrough(CardSystem::SendHook, message); }

void BeginLoading() {
    if (auto tips = Hook<LoadingTipHook>::Get()) tips->BeginLoading(3);
}

void EndLoading() {
    if (auto tips = Hook<LoadingTipHook>::Get()) tips->EndLoading();
}

// Without a message box hook the notice is dropped, and onOk with it.
void Box(const std::string& text, bool isWarning = false, Callback<> onOk = {}) {
    if (auto box = Hook<MessageBoxHook>::Require("CardSystem deck traffic")) {
        box->ShowMessage("提示", text, isWarning, 1, std::move(onOk), {}, "", "");
    }
}

CardScreens& Screens() { return AppHook<CardScreens>::Current(); }

// A new deck goes to the end of the player's list with a tile of its own and becomes the deck in hand.
void Append(CardSystem& cards, const std::shared_ptr<DeckRecord>& deck) {
    // The derived values are computed first, so the tile is created from a finished record.
    DeckTools::RecalculateDeck(*deck);
    auto& decks = CardSystem::PlayerDeckList();
    decks.push_back(deck);
    Screens().CreateDeckDisplayObject(deck);
    // The list and deckInfo share one record. Edits to the deck in hand are therefore already in
    // the list when a save reads it by deckIndex.
    cards.deckInfo = deck;
    cards.deckIndex = static_cast<std::int32_t>(decks.size()) - 1;
}

bool InList(std::int32_t index) {
    // Being in range does not mean the slot holds a deck; callers still check for null.
    return index >= 0 && static_cast<std::size_t>(index) < CardSystem::PlayerDeckList().size();
}

// Deck `index` of the deck list; or, for a deck deleted meanwhile or a stale index, none after a warning
// naming what could not be done to it, with `isSaving` cleared so the editor may act again.
std::shared_ptr<DeckRecord> DeckAt(std::int32_t index, const char* what, bool& isSaving) {
    if (InList(index)) {
        // A null slot falls through to the same warning as an index out of range.
        if (auto deck = CardSystem::PlayerDeckList()[static_cast<std::size_t>(index)]) return deck;
    }
    FLogger::LogWarning("no deck " + std::to_string(index) + " to " + what);
    isSaving = false;
    return nullptr;
}

// The card manager back on the page it came from.
void ReturnToPage(CardSystem::CardManageType page) {
    // The library is reopened directly; any other page goes back to the race view.
    if (page == CardSystem::CardManageType::DeckLibrary) {
        Screens().ShowDeck(static_cast<std::int32_t>(page));
    } else {
        Screens().BackShowRace();
    }
}

bool TutorialRunning() {
    TutorialHooks& tutorial = AppHook<TutorialHooks>::Current();
    // isGuide is asked only when a tutorial form exists.
    return tutorial.HasTutorialForm() && tutorial.isGuide();
}

PreCardDetailPage PreCardPage() {
    return GameCenter::gameMainSystem ? GameCenter::gameMainSystem->PreCardPage : PreCardDetailPage::None;
}

// The tournament modes a save can unlock, by position: function id and notice text.
struct TournamentMode {
    std::int32_t functionId;
    const char* text;
};
// The order is shared with tournamentLock and with the cases of LeaveForTournament. Moving or
// adding an entry means changing all three together.
constexpr TournamentMode kTournamentModes[3] = {
    {10, "brul_UI_MessageBox_UnlockStarOcean"},
    {24, "brul_UI_MessageBox_UnlockTreasury"},
    {9, "brul_UI_MessageBox_UnlockBoxMatch"},
};

void LeaveForTournament(std::int32_t position) {
    // The tournament list is opened for each position; the cases then differ in what they show or
    // hide around it. The lobby may be absent, and its steps are then skipped.
    AppHook<PvpHooks>::Current().ShowTournamentList();
    LobbyView* lobby = LobbyView::Current();
    switch (position) {
        case 0:
            if (lobby) lobby->ShowMainUIAnima(false);
            Screens().QuitCardManager();
            AppHook<PveHooks>::Current().HideWarMap();
            break;
        case 1:
            if (lobby) lobby->ShowTreasuryPVPForm(true);
            if (lobby) lobby->ShowMainUIAnima(false);
            Screens().QuitCardManager();
            break;
        // Position 2, the last table entry. If the view does not open, only a warning is logged
        // and the card manager is still left.
        default:
            AppHook<PveHooks>::Current().HidePveTourCanvas();
            if (lobby) lobby->ShowMainUIAnima(false);
            if (!AppHook<PvpHooks>::Current().OpenBoxTour()) FLogger::LogWarning("no magic-box run view to open");
            Screens().QuitCardManager();
            break;
    }
}

}  // namespace cardsystemdecksdetail

void CardSystem::BuildDeck() {
    // The size picks the build: 12 cards are kept and completed, a full deck is rebuilt with its
    // cards preferred, and an empty or missing deck is built from scratch. The deck is changed in
    // memory only; nothing is sent or redrawn here.
    if (deckInfo && !deckInfo->Deck.empty()) {
        deckInfo->Deck = deckInfo->Deck.size() < static_cast<std::size_t>(DeckMaxNum)
                             ? CardControlTool::AddDeckFinish(deckInfo->Deck, RaceIndex)
                             : CardControlTool::ChangeDeck(deckInfo->Deck, RaceIndex);
        return;
    }
    // This record is not in the player's list, unlike one made through Append.
    if (!deckInfo) deckInfo = std::make_shared<DeckRecord>();
    deckInfo->Deck = CardControlTool::BuildDeck(RaceIndex);
}

std::int32_t CardSystem::DeckLimit() {
    const auto& settings = GameDatas::clientGameData;
    // Without loaded settings the limit is Player::DeckCardLimit alone. With 20 configured and a
    // DeckCardLimit of 5 it is 25.
    return (settings ? settings->MaxDecksPerPlayer : 0) + Player::DeckCardLimit;
}

// ---- creating ----

void CardSystem::OnReqCreateCardGroup() {
    // A request that got no answer lets the next one go once the overlay's time is over.
    if (!isGetAddDeckCallback && engine::Time::UnscaledNow() - createRequestAt >= kCreateReplyWait) {
        FLogger::LogWarning("the create request got no answer; a new one may go");
        isGetAddDeckCallback = true;
    }
    // False means a create request is under way, so repeated taps send one request. The flag opens
    // again on a refusal, after the new deck is set up, or once the wait above is over.
    if (!isGetAddDeckCallback) return;
    isGetAddDeckCallback = false;
    createRequestAt = engine::Time::UnscaledNow();
    ReqCreateCardGroupMessage message;
    message.RecommedId(0);
    cardsystemdecksdetail::Send(message);
    cardsystemdecksdetail::BeginLoading();
}

void CardSystem::QuickBuildDeck() {
    // Copied before the reply arrives, because OnResCreateCardGroup builds the new deck from
    // RaceIndex.
    RaceIndex = UIBuildDeckForm::RaceIndex;
    // A new deck is requested only while isSaving is set, as OnReqSaveDeckCallback leaves it;
    // otherwise the deck options are shown.
    if (!isSaving) {
        cardsystemdecksdetail::Screens().DeckOptions();
        return;
    }
    OnReqCreateCardGroup();
}

void CardSystem::OnCreateReplyArrived(std::int32_t result) {
    // A nonzero result lets the next request go at once. On 0 the flag stays closed until
    // OnResCreateCardGroup has set up the deck.
    if (result != 0) isGetAddDeckCallback = true;
}

// Turns the server's new group into a local deck: picks a name, fills it by race, appends it, then
// redraws. The deck has to be appended before RefreshCardInfo and the screen calls, since these
// work on the deck in hand.
void CardSystem::OnResCreateCardGroup(const ResCreateCardGroupResultMessage& msg) {
    using namespace cardsystemdecksdetail;
    EndLoading();
    isInDeckFace = true;
    auto deck = std::make_shared<DeckRecord>();
    deck->recommedId = msg.RecommedId();
    const auto recommend = msg.RecommedId() != 0 ? RecommendRow(msg.RecommedId()) : nullptr;
    // The name comes from the recommendation's row, or for a deck without one from the type of the
    // card shown on the detail page, or else from the default. A recommendation id without a row
    // also keeps the default.
    std::string key = kNewDeckKey;
    if (recommend) {
        key = "brul_" + recommend->Name();
    } else if (msg.RecommedId() == 0 && PreCardPage() != PreCardDetailPage::None) {
        std::int32_t shown = Screens().ShownCardId();
        // Brings a twinkle id back to its base card, so 101001 is looked up as 1001.
        if (shown > TwinkleIDMin) shown %= TwinkleIDMin;
        const auto& show = SrcFactory::t_cardshowContainer;
        const auto row = show ? show->GetBean(shown) : nullptr;
        if (row && !row->Typename().empty()) key = "brul_" + row->Typename();
    }
    deck->Name = GetDeckName(LanguageTool::GetTextByKey(key));
    deck->Deck = CardControlTool::BuildDeck(RaceIndex);
    deck->GroupId = msg.GroupId();
    Append(*this, deck);
    RefreshCardInfo();
    Screens().DeckDetailRefresh(deckInfo);
    Screens().DeckMove();
    isGetAddDeckCallback = true;
    Screens().RefreshCardAll(false);
    cardPage = CardPackagePage::IsMaking;
    if (msg.RecommedId() != 0) {
        Screens().CloseRecomDetail();
        Screens().ShowDeck(static_cast<std::int32_t>(CardManageType::DeckLibrary));
        // Set after the library is shown. It decides where ReturnToPage goes later: for this
        // value, the race view.
        curManageType = CardManageType::CardRecom;
        CreateRecomGroup(msg.RecommedId());
        return;
    }
    Screens().ShowDeck(static_cast<std::int32_t>(CardManageType::DeckLibrary));
    if (PreCardPage() != PreCardDetailPage::None) EventManager::Instance().Broadcast(UIEventDefine::UICardInfoOpen);
}

std::string CardSystem::GetDeckName(const std::string& str) {
    const auto& decks = PlayerDeckList();
    const std::int32_t limit = DeckLimit();
    // Tries the plain name first, then 1, 2 and so on. With "Deck" and "Deck1" taken, the result
    // is "Deck2". If all candidates up to the limit are taken, the plain name comes back although
    // it is a duplicate.
    for (std::int32_t n = 0; n < limit; ++n) {
        const std::string candidate = n == 0 ? str : str + std::to_string(n);
        const bool taken = std::any_of(decks.begin(), decks.end(), [&candidate](const auto& d) { return d && d->Name == candidate; });
        if (!taken) return candidate;
    }
    return str;
}

void CardSystem::CreateRecomGroup(std::int32_t cfgID) {
    // Goes through the normal add, so the copy and ownership rules apply to these cards too. The
    // target is the deck in hand, which must be set before the call.
    for (const std::int32_t id : GetRecomCardIds(cfgID)) AddCard(id);
}

std::vector<std::int32_t> CardSystem::GetRecomCardIds(std::int32_t cfgID) {
    std::vector<std::int32_t> out;
    const auto row = RecommendRow(cfgID);
    // An unknown recommendation gives an empty list.
    if (!row) return out;
    for (const auto& entry : row->ContentList()) {
        // The card id is the first element, so an empty entry must be skipped before it is read.
        if (entry.empty()) continue;
        const auto ids = PalyerCardIDs(cfgID, entry[0]);
        out.insert(out.end(), ids.begin(), ids.end());
    }
    return out;
}

// ---- opening and saving ----

void CardSystem::ShowDeck(std::int32_t DeckIndex) {
    cardPage = CardPackagePage::IsMaking;
    deckIndex = DeckIndex;
    if (!cardsystemdecksdetail::InList(DeckIndex)) return;
    deckInfo = PlayerDeckList()[static_cast<std::size_t>(DeckIndex)];
    // Brings the card information in line with the newly opened deck before the screens draw it.
    RefreshCardInfo();
    cardsystemdecksdetail::Screens().SetRecommendInfo();
    cardsystemdecksdetail::Screens().DeckDetailRefresh(deckInfo);
}

void CardSystem::OnReqDeckConfirmOkEvent() {
    using namespace cardsystemdecksdetail;
    const auto deck = DeckAt(deckIndex, "save", isSaving);
    if (!deck) return;
    BeginLoading();
    // Read before anything is sent, because the save callback clears isCopy.
    const bool copy = isCopy;
    ReqSetCardGroupMessage message;
    message.GroupId(deck->GroupId);
    // The cards go out before the name and the copy request. The copy request carries only the
    // group id, so the edited cards have to reach the server first.
    message.Cards(deck->Deck);
    Send(message);
    OnResSaveDeckName(deck->Name, deck->GroupId);
    // A copy stays on the current page; the new deck is appended when its reply reaches
    // OnReqCopyDeckCallback.
    if (copy) {
        ReqCopyCardGroupMessage request;
        request.GroupId(deck->GroupId);
        Send(request);
        return;
    }
    ReturnToPage(curManageType);
}

void CardSystem::OnResSaveDeckName(const std::string& name, std::int64_t groupId) {
    ReqSetCardGroupNameMessage message;
    message.GroupId(groupId);
    message.Name(name);
    // The loading overlay starts only for a request that went out; a failed send is logged and
    // leaves the screen as it was.
    if (!cardsystemdecksdetail::Send(message)) {
        FLogger::Log("修改套牌名失败");
        return;
    }
    cardsystemdecksdetail::BeginLoading();
}

void CardSystem::OnReqSaveDeckCallback() {
    using namespace cardsystemdecksdetail;
    TutorialHooks& tutorial = AppHook<TutorialHooks>::Current();
    if (TutorialRunning()) tutorial.DoGuideUI(TutorialHooks::TapSave, 0);
    // From here on the editor is closed even if no deck is found at deckIndex; only the steps that
    // need the deck are skipped.
    isSaving = true;
    isCopy = false;
    EndLoading();
    std::shared_ptr<DeckRecord> deck;
    if (InList(deckIndex)) deck = PlayerDeckList()[static_cast<std::size_t>(deckIndex)];
    if (deck) DeckTools::RecalculateDeck(*deck);
    // Must run before MaxPower is raised. It records which modes are unlocked now, and
    // ShowMessageFromTournament later looks for those that became unlocked since. Taken
    // afterwards, the record would hide each new unlock.
    CheckTournamenet();
    // The best power never drops: with 900 stored, a deck of 750 leaves 900.
    if (deck && Player::PlayerData) Player::PlayerData->MaxPower = std::max(Player::PlayerData->MaxPower, deck->CombatPower);
    // No notice while the tutorial guides the player, as it would offer to leave for another
    // screen.
    if (!TutorialRunning()) ShowMessageFromTournament();
    // Needs the saved deck's index, so it comes before deckIndex goes back to 0.
    if (deck) RefreshDeck(deckIndex, deck);
    isInDeckFace = false;
    RaceIndex.clear();
    // Lets go of the deck in hand only; the record stays in the player's list.
    deckInfo.reset();
    deckIndex = 0;
    RefreshCardAll(false);
    Screens().PageChange();
    Screens().DeckMoveReverse();
    if (!Screens().IsClickSaveBtn()) EventManager::Instance().Broadcast(UIEventDefine::UIOneKeyGroupCardSave);
}

void CardSystem::CheckTournamenet() {
    for (std::size_t i = 0; i < tournamentLock.size(); ++i) {
        // Despite the name, true means the mode is unlocked.
        tournamentLock[i] = Player::IsFunctionUnlocked(cardsystemdecksdetail::kTournamentModes[i].functionId);
    }
}

void CardSystem::ShowMessageFromTournament() {
    using namespace cardsystemdecksdetail;
    for (std::size_t i = 0; i < tournamentLock.size(); ++i) {
        // Skips modes that were unlocked at the snapshot and those still locked, so only a newly
        // unlocked one raises the notice.
        if (tournamentLock[i] || !Player::IsFunctionUnlocked(kTournamentModes[i].functionId)) continue;
        const auto position = static_cast<std::int32_t>(i);
        if (auto box = Hook<MessageBoxHook>::Require("CardSystem.ShowMessageFromTournament")) {
            // `position` is captured by value, since the callback may run after this loop has
            // ended.
            box->ShowMessage("brul_提示", kTournamentModes[i].text, true, 2,
                             Callback<>([position] { LeaveForTournament(position); }), {}, "", "");
        }
        // One notice per save: if two modes unlock together, only the first in table order is
        // announced.
        return;
    }
}

bool CardSystem::GetTournamentLock(std::int32_t index) const {
    // True when the mode was unlocked at the last snapshot; an index outside the table gives
    // false.
    return index >= 0 && static_cast<std::size_t>(index) < tournamentLock.size() && tournamentLock[static_cast<std::size_t>(index)];
}

// ---- renaming, copying, deleting ----

void CardSystem::OnReqChangeDeckNameCallback(const ResSetCardGroupNameResultMessage& msg) {
    using namespace cardsystemdecksdetail;
    EndLoading();
    // 1 is a plain failure. 2 refuses the characters, and confirming that box opens the name input
    // again. Any other result counts as success.
    if (msg.Result() == 1) {
        Box("修改套牌名失败");
        return;
    }
    if (msg.Result() == 2) {
        Box("名称中含有敏感字符修改名称失败", true, Callback<>([] { AppHook<CardScreens>::Current().ChangeNameInput(); }));
        return;
    }
    // The tiles and the deck records keep separate names, so both are changed. They are matched by
    // group id because a save may already have set deckIndex back to 0.
    SetDeckInfo(msg.GroupId(), msg.Name());
    for (const auto& deck : PlayerDeckList()) {
        if (deck && deck->GroupId == msg.GroupId()) deck->Name = msg.Name();
    }
    Screens().CancelChangeName();
}

void CardSystem::OnReqCopyDeckCallback(const ResCopyCardGroupInfoMessage& msg) {
    using namespace cardsystemdecksdetail;
    isCopy = false;
    EndLoading();
    const auto& group = msg.Group();
    // A success code without a group is treated as a failure too, since there is nothing to copy
    // from.
    if (msg.Result() != 0 || !group) {
        isSaving = false;
        Box("复制套牌失败");
        return;
    }
    auto deck = std::make_shared<DeckRecord>();
    deck->GroupId = group->GroupId();
    // The source deck is normally still in the list, so a copy of "Deck" becomes "Deck1" when that
    // name is free.
    deck->Name = GetDeckName(group->Name());
    deck->Deck = group->Cards();
    deck->recommedId = group->RecommedId();
    Append(*this, deck);
    isInDeckFace = true;
    RefreshCardAll(false);
    Screens().HideDialog();
    Screens().DeckMoveReverse();
    // Append has just set deckIndex to the new last entry, so this shows the copy.
    Screens().ShowCurrentDeck(deckIndex);
}

void CardSystem::OnReqRemoveDeckConfirm() {
    using namespace cardsystemdecksdetail;
    const auto deck = DeckAt(deckIndex, "delete", isSaving);
    if (!deck) return;
    // Only asks the server. The deck and its tile stay until OnResRemoveDeckCallback confirms, so
    // a refusal needs no undo.
    ReqDeleteCardGroupMessage message;
    message.GroupId(deck->GroupId);
    Send(message);
    BeginLoading();
}

void CardSystem::OnResRemoveDeckCallback(std::int64_t groupId) {
    using namespace cardsystemdecksdetail;
    EndLoading();
    cardPage = CardPackagePage::CompleteMake;
    // A negative id reports failure; the list, the tiles and the deck in hand are left alone.
    if (groupId < 0) {
        Box("删除套牌失败");
        return;
    }
    auto& decks = PlayerDeckList();
    const auto it = std::find_if(decks.begin(), decks.end(), [groupId](const auto& d) { return d && d->GroupId == groupId; });
    if (it != decks.end()) {
        // Taken before the erase, which invalidates the iterator. The tile is removed by the same
        // index, so decks and tiles must stay in the same order.
        const auto index = static_cast<std::int32_t>(it - decks.begin());
        decks.erase(it);
        RemoveDisplayDeckList(index);
    }
    isInDeckFace = false;
    Screens().RefreshDeckList();
    Screens().DeckMoveReverse();
    RaceIndex.clear();
    Screens().HideDialog();
    deckInfo.reset();
    Screens().RefreshCardAll(false);
    ReturnToPage(curManageType);
}

void CardSystem::SendUnLock() {
    const auto& data = Player::PlayerData;
    for (const std::int32_t id : GetLockCardIDs()) {
        // An id is reported once: those in the player's data or already sent in this run are
        // passed over. Without player data only haveRecList is consulted.
        const bool listed = data && std::find(data->UnlockedRecommendGroups.begin(), data->UnlockedRecommendGroups.end(), id) !=
                                        data->UnlockedRecommendGroups.end();
        if (listed || std::find(haveRecList.begin(), haveRecList.end(), id) != haveRecList.end()) continue;
        ReqUnlockRecommendGroupMessage message;
        message.GroupId(id);
        cardsystemdecksdetail::Send(message);
        // Noted right away, so the next call does not repeat the report while the player's data
        // does not list the group yet.
        haveRecList.push_back(id);
    }
}

// ---- the deck tiles ----

void CardSystem::RefreshDeck(std::int32_t index, const std::shared_ptr<DeckRecord>& deck) {
    // An index without a tile is ignored, and so is an empty tile slot.
    if (index < 0 || index >= GetDisplayDeckCount()) return;
    if (const auto& tile = displayDeckList[static_cast<std::size_t>(index)]) tile->RefreshDeck(index, deck);
}

void CardSystem::AddDisplayDeckList(std::shared_ptr<DeckTile> deck) { displayDeckList.push_back(std::move(deck)); }

void CardSystem::RemoveDisplayDeckList(std::int32_t index) {
    if (index < 0 || index >= GetDisplayDeckCount()) return;
    // A copy of the pointer, not a reference: it keeps the tile alive after the erase so that it
    // can still be hidden.
    const auto tile = displayDeckList[static_cast<std::size_t>(index)];
    displayDeckList.erase(displayDeckList.begin() + index);
    if (tile) tile->Hide();
}

std::int64_t CardSystem::GetDisplayDeckID(std::int32_t index) const {
    // 0 stands for no tile, whether the index is out of range or the slot is empty.
    if (index < 0 || index >= GetDisplayDeckCount()) return 0;
    const auto& tile = displayDeckList[static_cast<std::size_t>(index)];
    return tile ? tile->GroupID() : 0;
}

void CardSystem::SetDeckInfo(std::int64_t groupId, const std::string& name) {
    for (const auto& tile : displayDeckList) {
        if (tile && tile->GroupID() == groupId) tile->SetName(name);
    }
}

bool CardSystem::Send(const Message& message) { return cardsystemdecksdetail::Send(message); }

void CardSystem::PlayAdmissionTween(float delay) {
    // Each tile starts 0.05 after the one before. With three tiles and a delay of 0.2 they start
    // at 0.2, 0.25 and 0.3; the create tile starts with the last of them at 0.3 and maxDeckTile at
    // 0.35. An empty slot still takes up its step.
    const auto tiles = static_cast<std::int32_t>(displayDeckList.size());
    for (std::int32_t i = 0; i < tiles; ++i) {
        if (const auto& tile = displayDeckList[static_cast<std::size_t>(i)]) {
            tile->PlayAdmission(delay + 0.05f * static_cast<float>(i));
            tile->ShowTips();
        }
    }
    if (createDeckTile) createDeckTile->PlayAdmission(delay + 0.05f * static_cast<float>(tiles - 1));
    if (maxDeckTile) maxDeckTile->PlayAdmission(delay + 0.05f * static_cast<float>(tiles));
}
