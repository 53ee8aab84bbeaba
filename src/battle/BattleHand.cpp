// The hand and library operations of BattleState: draws, searches, gains and losses, the card change, the
// cost rules' pass over a hand, cost changes and insight.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/BattleRuleError.h"
#include "battle/BattleState.h"
#include "battle/CostRules.h"
#include "battle/HandSnapshot.h"
#include "config/DBtools.h"

namespace {

// Draw-log tags, one per draw site; the server's logs and the other client's use the same texts.
constexpr std::string_view kDrawTag = "随机抓牌  ==  获取随机数 ==  BattleState  == 755 == ";
// The spacing and the number of equals signs belong to the text: this tag has three signs before
// BattleState and two trailing spaces, where kSearchTag has two and one. The tests compare whole
// log lines, so tidying a tag breaks the match.
constexpr std::string_view kOpponentLibraryTag = "从对手牌库抓牌  ==  获取随机数 === BattleState == 724  ==  ";
constexpr std::string_view kSearchTag = "根据条件搜索卡牌  ==  获取随机数 == BattleState == 843 == ";
constexpr std::string_view kDiscardTag = "随机弃牌  ==  获取随机数 == BattleState == 1136 == ";
constexpr std::string_view kInsightTag = "洞察  ==  获取随机数 == BattleState == 1881 == ";
constexpr std::string_view kAdjustCostTag = "修正费用  ==  获取随机数 == BattleState == 1826 == ";
constexpr std::string_view kInsightAndAdjustCostTag = "洞察并修正费用  ==  获取随机数 == BattleState == 1854 == ";

constexpr std::string_view kHandFullTip = "brul_战场提示_手牌上限无法抓牌";
constexpr std::string_view kLibraryEmptyTip = "brul_战场提示_无牌可抓";

// Up to this many cards when a cost change names no count.
constexpr std::int32_t kAllCards = 99;

// Adds in 64 bits and keeps the low 32, so a counter that passes the top of its range wraps
// instead of causing signed overflow: 2147483647 + 1 gives -2147483648. Serials, deck positions
// and permanent cost changes all go through it.
std::int32_t WrapAdd64(std::int32_t a, std::int64_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::int64_t>(a) + b));
}

// Signed 32-bit, because the sizes serve as bounds for the random draws and are compared with
// signed positions such as FixedDrawOrder.
std::int32_t SizeOf(const std::vector<std::int32_t>& list) { return static_cast<std::int32_t>(list.size()); }

// Greater-or-equal matters, since ReturnBurnedCard can push a hand past its limit: ten cards
// against a limit of nine must still count as full.
bool HandIsFull(const playBattleData& player) { return player.HandCount() >= player.MaxHandCount; }

// A card's name for a log line; a card without definition shows as "NULL".
engine::Boxed NameOf(const std::shared_ptr<HandCard>& card) {
    if (card && card->Template) return engine::Boxed::SharedText(card->Template->Name);
    return engine::Boxed();
}

// The hand's GUIDs in ascending order, the candidate order of every random pick from a hand.
std::vector<std::int32_t> SortedGuids(const playBattleData& player, bool unexposedOnly) {
    // Sorting makes a drawn index mean the same card whatever order the cards entered the hand.
    // With cards added as 40, 10, 30, 20 the list is 10, 20, 30, 40, so index 2 is GUID 30.
    std::vector<std::int32_t> guids;
    for (const auto& pair : player.CardInHand) {
        // With unexposedOnly set, exposed cards and null entries drop out. Without it each key is
        // kept, so the list is exactly as long as the hand; LoseRandomCards relies on that when it
        // draws with HandCount as the bound.
        if (!unexposedOnly || (pair.Value && !pair.Value->Exposed)) guids.push_back(pair.Key);
    }
    std::sort(guids.begin(), guids.end());
    return guids;
}

// "[a;b;c;]", the joined form of a list in a log line.
std::string ListText(const std::vector<std::int32_t>& values) {
    std::string text = "[";
    for (const std::int32_t value : values) text += std::to_string(value) + ";";
    return text + "]";
}

// GUIDs in the hand's own iteration order, unsorted. This serves the error line of a failed card
// change and must not feed a random pick.
std::vector<std::int32_t> SlotOrderGuids(const playBattleData& player) {
    std::vector<std::int32_t> guids;
    for (const auto& pair : player.CardInHand) guids.push_back(pair.Key);
    return guids;
}

void ShowTip(BattleState& state, std::string_view key, const std::string& playerName) {
    const engine::Boxed arguments[] = {engine::Boxed(playerName)};
    state.ShowCenterTipOnClient(std::string(key), FLogger::Args(arguments));
}

// Maps seat 0 to 1 and 1 to 0. The result is null for any other index and for an unoccupied seat,
// so callers test it before use; PlayerStates keeps ownership.
playBattleData* OtherPlayer(const BattleState& state, const playBattleData& player) {
    if (player.Index != 0 && player.Index != 1) return nullptr;
    return state.PlayerStates[static_cast<std::size_t>(1 - player.Index)].get();
}

// The hand's Add: a GUID already there means the serial counters disagree, and the operation stops here.
void AddToHand(playBattleData& player, const std::shared_ptr<HandCard>& card) {
    // The test comes before the hand is touched, so the card already there survives. What the
    // caller did earlier stays done: after a failed draw the card has left the library and the
    // serial has moved on.
    if (player.CardInHand.ContainsKey(card->GUID)) {
        FLogger::LogError({engine::Boxed(player.Name), engine::Boxed(" cardguid  "), engine::Boxed(card->GUID),
                           engine::Boxed(" handcard "), engine::Boxed(card->ID)});
        throw BattleRuleError("An element with the same key already exists in the mapContainer.");
    }
    player.CardInHand.Add(card->GUID, card);
}

}  // namespace

// Returns the new card's GUID, or -1 when the hand is full or the id has no definition. The two
// refusals differ in effect: a full hand leaves CardSerial alone, an unknown id has already used
// one up.
std::int32_t BattleState::GivePlayerCard(playBattleData& player, std::int32_t cardId, CardGainDisplayEnum display,
                                         float delay, bool exposed) {
    if (HandIsFull(player)) {
        ShowTip(*this, kHandFullTip, player.Name);
        return -1;
    }
    std::int32_t guid = CardSerial;
    CardSerial = WrapAdd64(CardSerial, 1);
    if (const BattleGuideHook* guide = battleSystem().Services().GuideController();
        guide != nullptr && guide->IsBattleGuide()) {
        // During a guided battle the round is added to the GUID but not to the counter: serial 10
        // in round 3 gives GUID 10 + 3 + 1 = 14, while CardSerial goes to 11.
        guid = WrapAdd64(guid, std::int64_t{RoundNumber} + 1);
        FLogger::Log({engine::Boxed("卡牌流水号  "), engine::Boxed(guid)});
    }
    const std::shared_ptr<const dCard> definition = DBtools::GetCardMod(cardId);
    if (!definition) {
        Logdebug(player.Name, "：获得卡牌异常ID=", cardId);
        return -1;
    }
    const auto card = std::make_shared<HandCard>(guid, definition, exposed);
    AddToHand(player, card);
    Logdebug(player.Name, "：获得卡牌【", definition->Name, "】手牌数=", player.HandCount(), "卡牌GUID == ", guid);
    // The client hears of the card after it is in the hand, so a hook that reads the hand finds it
    // there.
    ShowCardGainedOnClient(player.Index, card, delay, display);
    return guid;
}

// Despite its name this puts a card into the hand, unexposed and displayed as coming from the
// library. CardInLib is not touched, and the GUID or -1 from GivePlayerCard is dropped.
void BattleState::ShowGetCard(playBattleData& player, std::int32_t cardId, float delay) {
    GivePlayerCard(player, cardId, CardGainDisplayEnum::FromLibrary, delay, false);
}

// Returns how many cards were taken, which may be fewer than asked when the hand fills or the
// library runs out. The limits are tested again before each card, so a partial draw keeps what it
// has.
std::int32_t BattleState::DrawCards(std::int32_t count, playBattleData& player, float delay) {
    // Tested before count, so a player without a deck gets the tip even for a draw of zero cards.
    if (player.Deck.empty()) {
        Logdebug(player.Name, "：无牌库配置，无法抓牌");
        ShowTip(*this, "brul_paiku", player.Name);
        return 0;
    }
    if (count < 1) return 0;
    // Decides nothing but whether the stop reasons are logged and shown; the draw itself runs
    // alike for both players.
    const bool local = player.playerID == battleSystem().Services().PlayerId();
    std::int32_t drawn = 0;
    while (drawn < count) {
        if (HandIsFull(player)) {
            if (local) {
                Logdebug(player.Name, "：手牌上限，无法抓牌");
                ShowTip(*this, kHandFullTip, player.Name);
            }
            break;
        }
        if (player.CardInLib.empty()) {
            if (local) {
                Logdebug(player.Name, "：牌库已空无法抓牌");
                ShowTip(*this, kLibraryEmptyTip, player.Name);
            }
            break;
        }
        std::int32_t cardId = 0;
        if (player.RandomDraw) {
            // The index lies in 0 to size - 1 and is used for both the read and the erase, so
            // nothing may change the library between them. The empty test above keeps the bound at
            // one or more.
            const std::int32_t i = NextIntLogged(kDrawTag, SizeOf(player.CardInLib));
            cardId = player.CardInLib[static_cast<std::size_t>(i)];
            player.CardInLib.erase(player.CardInLib.begin() + i);
        } else {
            // A fixed-order player cycles through its deck list; the library only gates the draw.
            if (player.FixedDrawOrder < 0 || player.FixedDrawOrder >= SizeOf(player.Deck)) {
                if (player.FixedDrawOrder < 0) {
                    FLogger::LogError("BattleState.DrawCards: " + player.Name + " draws in deck order from position " +
                                      std::to_string(player.FixedDrawOrder) + "; starting at 0");
                }
                // Running off the end is the normal wrap and passes without a word; a negative
                // position is logged first. Both restart at the deck's first card.
                player.FixedDrawOrder = 0;
            }
            cardId = player.Deck[static_cast<std::size_t>(player.FixedDrawOrder)];
            // May leave the position equal to the deck size. That is resolved at the start of the
            // next fixed-order draw, not here.
            player.FixedDrawOrder = WrapAdd64(player.FixedDrawOrder, 1);
        }
        // Counted before the card is given, so an id without a definition still uses up one of the
        // requested draws and the loop is sure to end.
        ++drawn;
        GivePlayerCard(player, cardId, CardGainDisplayEnum::FromLibrary, delay, false);
    }
    return drawn;
}

// Picks from the opponent's Deck list and takes nothing away, so one card can come up repeatedly.
// CardInLib merely gates the draw: once it is empty, drawing stops. Stop reasons are shown for
// either player, unlike in DrawCards.
std::int32_t BattleState::DrawFromOpponentLibrary(std::int32_t count, playBattleData& player) {
    playBattleData* opponent = OtherPlayer(*this, player);
    if (opponent == nullptr || opponent->Deck.empty()) {
        Logdebug(opponent ? engine::Boxed(opponent->Name) : engine::Boxed(), "：未配置牌库，无法抓牌");
        return 0;
    }
    if (count < 1) return 0;
    std::int32_t drawn = 0;
    while (drawn < count) {
        if (HandIsFull(player)) {
            Logdebug(player.Name, "：手牌上限，无法抓牌");
            ShowTip(*this, kHandFullTip, player.Name);
            break;
        }
        if (opponent->CardInLib.empty()) {
            Logdebug(opponent->Name, "：牌库已空无法抓牌");
            ShowTip(*this, kLibraryEmptyTip, player.Name);
            break;
        }
        // The bound is the deck's size and stays the same for each card: two draws from a deck of
        // five both use 5, even with a single card left in the library.
        const std::int32_t i = NextIntLogged(kOpponentLibraryTag, SizeOf(opponent->Deck));
        const std::int32_t cardId = opponent->Deck[static_cast<std::size_t>(i)];
        ++drawn;
        GivePlayerCard(player, cardId, CardGainDisplayEnum::FromLibrary, 0, false);
    }
    return drawn;
}

// Returns the card id, not the GUID that GivePlayerCard returns, or -1 when nothing was drawn. The
// deck, hand and library tests come first, so a refused search uses no random number.
std::int32_t BattleState::SearchCardByCondition(playBattleData& player, float delay, const SearchCondition& condition) {
    if (player.Deck.empty()) {
        Logdebug(player.Name, "：无牌库配置，无法抓牌");
        ShowTip(*this, "brul_无牌库", player.Name);
        return -1;
    }
    if (HandIsFull(player)) {
        Logdebug(player.Name, "：手牌上限，无法抓牌");
        ShowTip(*this, kHandFullTip, player.Name);
        return -1;
    }
    if (player.CardInLib.empty()) {
        Logdebug(player.Name, "：牌库已空无法抓牌");
        ShowTip(*this, kLibraryEmptyTip, player.Name);
        return -1;
    }
    // A fixed-order player cannot search; the refusal is silent, with no tip and no log entry.
    if (!player.RandomDraw) return -1;
    std::vector<std::int32_t> candidates;
    if (condition) {
        for (const std::int32_t id : player.CardInLib) {
            const std::shared_ptr<const dCard> definition = DBtools::GetCardMod(id);
            // Each copy in the library is its own candidate, so duplicates raise a card's chance:
            // 105, 106, 105 gives 105 two chances in three. Ids without a definition are skipped,
            // and an empty condition matches nothing.
            if (definition && condition(*definition)) candidates.push_back(id);
        }
    }
    if (candidates.empty()) return -1;
    const std::int32_t bound = SizeOf(candidates);
    const std::int32_t id = candidates[static_cast<std::size_t>(randomFactory().NextInt(bound))];
    // Logs the chosen card id where the other draw sites log the drawn index. That is why this one
    // calls NextInt and LogRandomDraw separately instead of NextIntLogged.
    LogRandomDraw(kSearchTag, id, bound);
    // Removes the first copy of the id, whichever copy was drawn. The find cannot fail, because
    // the candidates were read from this same list.
    player.CardInLib.erase(std::find(player.CardInLib.begin(), player.CardInLib.end(), id));
    GivePlayerCard(player, id, CardGainDisplayEnum::FromLibrary, delay, false);
    return id;
}

std::int32_t BattleState::SearchLegendary(playBattleData& player, float delay) {
    return SearchCardByCondition(player, delay, [](const dCard& card) { return card.Rarity == CardRarity::Legendary; });
}

// Matches cards of type Support, whatever the name suggests.
std::int32_t BattleState::SearchSpell(playBattleData& player, float delay) {
    return SearchCardByCondition(player, delay, [](const dCard& card) { return card.Type == CardType::Support; });
}

std::int32_t BattleState::SearchEpic(playBattleData& player, float delay) {
    return SearchCardByCondition(player, delay, [](const dCard& card) { return card.Rarity == CardRarity::Epic; });
}

// The bound is inclusive and compares the definition's Cost, so cost changes on cards in a hand
// play no part.
std::int32_t BattleState::SearchCardCostAtLeast(playBattleData& player, std::int32_t minimumCost, float delay) {
    return SearchCardByCondition(player, delay, [minimumCost](const dCard& card) { return card.Cost >= minimumCost; });
}

// An absent GUID is ignored without a message. Callers that must notice a missing card, such as
// the card change, look it up first.
void BattleState::LoseCard(playBattleData& player, std::int32_t guid, CardLossDisplayEnum display, float delay) {
    std::shared_ptr<HandCard> card;
    if (player.HandCount() == 0 || !player.CardInHand.TryGetValue(guid, card)) return;
    // Written before the removal, so the count still includes the card being lost: the first loss
    // from a hand of four logs 4.
    Logdebug(player.Name, "：失去卡牌【", NameOf(card), "】，剩余手牌=", player.HandCount(), "GUID == 【", guid, "】");
    player.CardInHand.Remove(guid);
    ShowHandCardLossOnClient(player, guid, display, delay);
}

// LoseCard without the client hook: display and delay are ignored because the loss was displayed
// during the preview. Calling LoseCard here would show it a second time.
void BattleState::RefreshCardChangeAfterPreview(playBattleData& player, std::int32_t guid,
                                                CardLossDisplayEnum /*display*/, float /*delay*/) {
    std::shared_ptr<HandCard> card;
    if (player.HandCount() == 0 || !player.CardInHand.TryGetValue(guid, card)) return;
    Logdebug(player.Name, "：提前换卡表现后刷新换卡 失去卡牌【", NameOf(card), "】，剩余手牌=", player.HandCount(),
             "GUID == 【", guid, "】");
    player.CardInHand.Remove(guid);
}

bool BattleState::LoseRandomCards(playBattleData& player, float delay) {
    if (player.HandCount() == 0) {
        Logdebug(player.Name, "：没有手牌，无法弃牌");
        return false;
    }
    std::vector<std::int32_t> candidates = SortedGuids(player, false);
    Logdebug(player.Name, "：随机弃牌 候选GUID == ", ListText(candidates));
    // HandCount equals the candidate count, as the list was built without a filter. The two must
    // stay equal for the index to fit.
    const std::int32_t i = NextIntLogged(kDiscardTag, player.HandCount());
    const std::int32_t guid = candidates[static_cast<std::size_t>(i)];
    // Trimmed purely for the log line below, which lists what was left over; the hand itself
    // changes in LoseCard.
    candidates.erase(candidates.begin() + i);
    Logdebug(player.Name, "：随机弃牌 选中GUID == ", guid, " 其余候选GUID == ", ListText(candidates));
    const std::shared_ptr<HandCard> card = player.CardInHand.Item(guid);
    // The hint needs the card's definition, so it is sent while the card is still in the hand.
    DiscardHint(player.Index, delay, card ? card->Template : nullptr);
    LoseCard(player, guid, CardLossDisplayEnum::Discarded, delay);
    return true;
}

// The caller supplies the GUID, so the card returns under that identity and CardSerial does not
// move. The GUID must have left the hand, otherwise AddToHand throws.
std::int32_t BattleState::ReturnBurnedCard(playBattleData& player, std::int32_t cardId, std::int32_t guid,
                                           CardGainDisplayEnum display, float delay, bool exposed) {
    const std::shared_ptr<const dCard> definition = DBtools::GetCardMod(cardId);
    if (!definition) {
        Logdebug(player.Name, "：未出拳 烧卡后返还卡牌异常 卡牌ID=", cardId, "卡牌GUID == ", guid);
        return -1;
    }
    // The hand limit is not checked: the card was in the hand when it was burned.
    const auto card = std::make_shared<HandCard>(guid, definition, exposed);
    AddToHand(player, card);
    Logdebug(player.Name, "：未出拳 烧卡后返还卡牌【", definition->Name, "】手牌数=", player.HandCount(),
             "卡牌GUID == ", guid);
    ShowCardGainedOnClient(player.Index, card, delay, display);
    return guid;
}

// Purely visual: hand, library and serial stay as they are, and ExecuteCardChange does the real
// work. Either list may be null and is then skipped, and a computer player gets no preview.
void BattleState::PreviewCardChange(const std::vector<std::int32_t>* guids, const std::vector<std::int32_t>* newCardIds,
                                    playBattleData& player) {
    if (player.IsAI) return;
    if (guids != nullptr) {
        BattleScreenHook* screen = battleSystem().uiSys;
        for (const std::int32_t guid : *guids) {
            if (screen != nullptr) {
                screen->LoseCard(guid, player.Index, static_cast<std::int32_t>(CardLossDisplayEnum::Normal), 0);
            }
        }
    }
    if (newCardIds != nullptr) {
        for (const std::int32_t cardId : *newCardIds) {
            PlayerCardChangePreview(player, cardId, CardGainDisplayEnum::FromLibrary, 0, false);
        }
    }
}

void BattleState::PlayerCardChangePreview(playBattleData& player, std::int32_t cardId, CardGainDisplayEnum display,
                                          float delay, bool exposed) {
    const std::shared_ptr<const dCard> definition = DBtools::GetCardMod(cardId);
    if (!definition) {
        Logdebug(player.Name, "：玩家换卡提前获得卡牌ID=", cardId);
        return;
    }
    // Shown only: the card id stands in for the GUID the server's draw will give, and the hand is untouched.
    const auto card = std::make_shared<HandCard>(cardId, definition, exposed);
    Logdebug(player.Name, "：玩家换卡提前获得卡牌【", definition->Name, "】");
    ShowCardGainedOnClient(player.Index, card, delay, display);
}

namespace {

// Shared by the live change and its replay; the flag selects the log texts and the way a loss is
// shown. Hand cards leave first, replacements are drawn next, and the old ids reach the library
// last.
void CarryOutCardChange(BattleState& state, const std::vector<std::int32_t>* guids, playBattleData& player,
                        bool replay) {
    if (player.IsAI) return;
    if (guids != nullptr) {
        std::vector<std::int32_t> givenBack;
        for (const std::int32_t guid : *guids) {
            std::shared_ptr<HandCard> card;
            // Stops at the first GUID not in the hand. No replacements are drawn, no sync is sent
            // and CardChangeDone stays false; removals made for earlier GUIDs remain.
            if (!player.CardInHand.TryGetValue(guid, card)) {
                state.Logdebug(replay ? "录像换卡异常  card_guid = " : "换卡异常  card_guid = ", guid,
                               "  ==== === ", player.Name, "  ====  ", ListText(SlotOrderGuids(player)));
                return;
            }
            // The id is read before the removal below, since afterwards the hand no longer leads
            // to it.
            givenBack.push_back(card ? card->ID : 0);
            // The local screen already took the card away in the preview.
            if (!replay && player.Index == state.battleSystem().LocalPlayerIndex) {
                state.RefreshCardChangeAfterPreview(player, guid, BattleState::CardLossDisplayEnum::Normal, 0);
            } else {
                state.LoseCard(player, guid, BattleState::CardLossDisplayEnum::Normal, 0);
            }
            state.HandleCardChangeReplay(player, guid);
        }
        // Runs after all removals, which free the hand slots the replacements need. The number
        // asked for is the length of the list.
        state.DrawCards(static_cast<std::int32_t>(guids->size()), player, 0);
        // Only now back into the library, so this change cannot draw them again.
        player.CardInLib.insert(player.CardInLib.end(), givenBack.begin(), givenBack.end());
    }
    // Also reached with a null list: a player who changes nothing is still synchronised and marked
    // as done.
    state.SyncStateAfterCardChangeDraw(player.Index);
    player.CardChangeDone = true;
    state.Logdebug(replay ? "录像换牌结束 == " : "换牌结束 == ", player.Name);
}

}  // namespace

void BattleState::ExecuteCardChange(const std::vector<std::int32_t>* guids, playBattleData& player) {
    CarryOutCardChange(*this, guids, player, false);
}

void BattleState::ReplayExecuteCardChange(const std::vector<std::int32_t>* guids, playBattleData& player) {
    CarryOutCardChange(*this, guids, player, true);
}

void BattleState::AdjustHandCosts() {
    // Seat 1 is handled before seat 0, which fixes the order of the client updates. An empty seat
    // is skipped.
    for (const std::size_t index : {std::size_t{1}, std::size_t{0}}) {
        if (PlayerStates[index]) AdjustPlayerHandCosts(*PlayerStates[index]);
    }
}

void BattleState::AdjustPlayerHandCosts(playBattleData& player) {
    for (const auto& card : HandSnapshot(player)) {
        if (card->Template) {
            // The rule's value replaces CostModifier, so repeated passes do not add up. When the
            // rule yields nothing, the former value stays.
            if (const auto modifier = CostRules::ModifierFor(card->Template->CostModifier, *this, player)) {
                card->CostModifier = *modifier;
            }
        }
        // Sent for each card, changed or not.
        UpdateHandCostsOnClient(player, card);
    }
}

namespace {

// Backs AdjustCost and InsightAndAdjustCost. The expose flag restricts the candidates to unexposed
// cards, selects the log tag and reveals each pick. A negative count does nothing and draws no
// random number.
bool ChangeRandomCosts(BattleState& state, std::int32_t count, std::int32_t costChange, playBattleData& player,
                       float delay, bool expose) {
    if (count < 0) return false;
    // Zero means the whole hand, up to kAllCards; the loop ends sooner when the candidates run
    // out.
    const std::int32_t most = count == 0 ? kAllCards : count;
    std::vector<std::int32_t> candidates = SortedGuids(player, expose);
    std::int32_t done = 0;
    while (!candidates.empty() && done < most) {
        const std::int32_t i =
            state.NextIntLogged(expose ? kInsightAndAdjustCostTag : kAdjustCostTag, SizeOf(candidates));
        const std::int32_t guid = candidates[static_cast<std::size_t>(i)];
        candidates.erase(candidates.begin() + i);
        // Reveal first, cost second: the client receives the exposed card before its new cost.
        if (expose) state.ExposeHandCard(player, delay, guid);
        std::shared_ptr<HandCard> card;
        if (player.CardInHand.TryGetValue(guid, card) && card) {
            // Accumulates, unlike CostModifier: changes of -1 and then 3 leave the card at 2 more
            // than before.
            card->PermanentCostModifier = WrapAdd64(card->PermanentCostModifier, costChange);
            state.UpdateHandCostsOnClient(player, card);
        }
        ++done;
    }
    return done > 0;
}

}  // namespace

bool BattleState::AdjustCost(std::int32_t count, std::int32_t costChange, playBattleData& player, float delay) {
    return ChangeRandomCosts(*this, count, costChange, player, delay, false);
}

bool BattleState::InsightAndAdjustCost(std::int32_t count, std::int32_t costChange, playBattleData& player,
                                       float delay) {
    return ChangeRandomCosts(*this, count, costChange, player, delay, true);
}

// Reveals up to count unexposed cards at random and tells whether there were any. Zero means none
// here, not the whole hand as in InsightAndAdjustCost.
bool BattleState::Insight(std::int32_t count, playBattleData& player, float delay) {
    if (count < 1) return false;
    std::vector<std::int32_t> candidates = SortedGuids(player, true);
    std::int32_t done = 0;
    while (!candidates.empty() && done < count) {
        const std::int32_t i = NextIntLogged(kInsightTag, SizeOf(candidates));
        const std::int32_t guid = candidates[static_cast<std::size_t>(i)];
        // Dropping the pick keeps a card from being chosen twice, so the bounds fall by one per
        // reveal, as in 3, 2, 1.
        candidates.erase(candidates.begin() + i);
        ExposeHandCard(player, delay, guid);
        ++done;
    }
    return done > 0;
}

void BattleState::ExposeHandCard(playBattleData& player, float delay, std::int32_t guid) {
    std::shared_ptr<HandCard> card;
    // A GUID that is not in the hand leaves an error in the log and nothing else; the callers'
    // loops carry on.
    if (!player.CardInHand.TryGetValue(guid, card) || !card) {
        FLogger::LogError("BattleState.ExposeHandCard: " + player.Name + " has no hand card " + std::to_string(guid));
        return;
    }
    card->Exposed = true;
    ShowExposedCardOnClient(guid, player, delay);
}

void BattleState::PreDeployInsight() {
    // Column by column, then row by row. The order matters because each reveal uses up random
    // numbers and shrinks the choice left for later units.
    for (std::int32_t x = 0; x < BoardColumns; ++x) {
        for (std::int32_t y = 0; y < BoardRows; ++y) {
            const BattlefieldUnit* unit = UnitAt(x, y);
            if (unit == nullptr) continue;
            // Must be 0 or 1, since both owner and 1 - owner index PlayerStates.
            const std::int32_t owner = unit->OwnerIndex();
            if (unit->Data.PreDeployInsight > 0) {
                if (playBattleData* other = PlayerStates[static_cast<std::size_t>(1 - owner)].get()) {
                    Insight(unit->Data.PreDeployInsight, *other, 0);
                }
                // Shown even when the opponent had no unexposed card left, because the result of
                // Insight is not consulted.
                ShowTargetEffectOnClient(owner, "dongcha", x, y, x, y, 0);
            }
            // Tested independently of the block above, so one unit can reveal cards in both hands,
            // the opponent's first.
            if (unit->Data.PreDeployExposed > 0) {
                if (playBattleData* own = PlayerStates[static_cast<std::size_t>(owner)].get()) {
                    Insight(unit->Data.PreDeployExposed, *own, 0);
                }
                ShowTargetEffectOnClient(owner, "insight", x, y, x, y, 0);
            }
        }
    }
}
