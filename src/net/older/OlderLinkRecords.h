/*
 * Gives the messages of a card game's server link a C++ form: result codes first, as int32
 * enumerations, then smaller pieces such as addresses, leaderboard rows and challenges, then the
 * Msg bodies that hold them. OLDER_LINK_FIELDS sits inside a struct that adds constructors or
 * methods of its own, while OLDER_LINK_RECORD takes just a name and a field list. A piece has to
 * be declared above the record that names it, as ChallengeRecord is above MsgL2SChallengeResult.
 * Nested records are held by shared_ptr, so such a field can be null and a copied pointer shares
 * its object. The little behaviour declared here keeps leaderboard lists in order and tells
 * whether a PvP opening is running.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/DeckRecord.h"
#include "config/GameDataEnums.h"
#include "config/StarSeaExpedition.h"
#include "foundation/Fields.h"
#include "net/older/OlderRecordFields.h"
#include "net/older/OlderTime.h"

// The bodies of the older game-server link, one plain record each, its fields declared once with the numbers
// of net/proto/OlderLinkRecords.proto (message olderlink.<name>, VornNet_ for the records of namespace
// VornNet; see net/older/OlderRecordFields.h). Fields numbered 0 never travel. The app records no handler
// reads (PlayerSaveData, PlayerSummary, ClaimResult) are kept as their undecoded bytes; RewardType, TaskKind
// and ClaimTaskResultEnum fields hold the plain number of the enumeration their subsystem owns.

namespace VornNet {

// Shares its name with the three-value enumeration at global scope, and the two agree on the
// numbers 0 to 2. Outside this namespace the unqualified name means the short one, so write
// VornNet:: wherever a value from 3 to 19 is needed, as LampMsg does.
enum class MarqueeTemplateEnum : std::int32_t {
    TempNotice = 0,
    PvpOpened = 1,
    TreasuryOpened = 2,
    LeagueOpened = 3,
    MeteorBoutOpened = 4,
    FunMatchOpened = 5,
    MarqueeTreasuryOpeningSoon = 6,
    MarqueeWeeklyMatchOpeningSoon = 7,
    MarqueeFunMatchOpeningSoon = 8,
    MarqueePointsMatchOpeningSoon = 9,
    MarqueeStarSeaWinStreak = 10,
    MarqueeTreasuryWinStreak = 11,
    MarqueeWeeklyMatchWinStreak = 12,
    MarqueeFunMatchWinStreak = 13,
    MarqueePointsMatchWinStreak = 14,
    MarqueeRankTierScore = 15,
    MarqueeCardDraw = 16,
    MarqueePointsLeaderboard = 17,
    MarqueeWeeklyMatchLeaderboard = 18,
    MarqueeTreasuryLeaderboard = 19,
};

// Zero is the good outcome here, so a value that was merely zeroed cannot be told from a real
// Success.
enum class AnnouncementViewResult : std::int32_t {
    Success = 0,
    NoSuchAnnouncement = 1,
    AlreadyViewed = 2,
    Expired = 3,
};

}  // namespace VornNet

// Zero names a real match type, PointsMatch, so it cannot stand for "nothing chosen".
enum class MatchTypeEnum : std::int32_t {
    PointsMatch = 0,
    FunMatch = 1,
};

// Starts at 1, unlike most result codes nearby: zero is neither Success nor Failed. Compare with
// Success by name; a test such as "result == 0 means fine" never holds for a named value, and
// "nonzero means fine" would accept Failed.
enum class GenericResult : std::int32_t {
    Success = 1,
    Failed = 2,
};

// Several values end the exchange well and they are not adjacent to None: 8, 9 and 10 tell the
// same-server initiator, the same-server responder and the cross-server case apart, and 7 reports
// an entered challenge. Everything else except None reports why no battle came about, so a check
// for success has to name the values it accepts.
enum class L2GChallengeResult : std::int32_t {
    None = 0,
    OpponentNotOnline = 1,
    AlreadyInChallenge = 2,
    BattleAlreadyStarted = 3,
    ChallengeAlreadyCancelled = 4,
    WrongAccepter = 5,
    OpponentWentOffline = 6,
    EnteredChallenge = 7,
    ChallengeOk_SameServerInitiator = 8,
    ChallengeOk_SameServerResponder = 9,
    ChallengeOk_CrossServer = 10,
    ChallengeTimedOut = 11,
    ChallengeCancelled = 12,
    OpponentAlreadyInChallenge = 13,
    ChallengeRefused = 14,
};

// Draws the same initiator, responder and cross-server distinction as L2GChallengeResult but with
// other numbers: 1, 2 and 3 here against 8, 9 and 10 there. A cast between the two would turn
// Matched_CrossServer (3) into BattleAlreadyStarted. MatchedAi (5) is a match too, although it
// lies after MatchTimedOut (4), so a range check from 1 to 3 misses it.
enum class M2GMatchOpponentResult : std::int32_t {
    None = 0,
    Matched_SameServerInitiator = 1,
    Matched_SameServerResponder = 2,
    Matched_CrossServer = 3,
    MatchTimedOut = 4,
    MatchedAi = 5,
    MatchCancelled = 6,
};

// AlreadyPurchased and PurchaseTooFrequent are kept apart from SystemError, so a caller can tell a
// repeated order from a failed one.
enum class PaidOrderResultEnum : std::int32_t {
    Success = 0,
    PaymentNotUnlocked = 1,
    SystemError = 2,
    AlreadyPurchased = 3,
    PurchaseTooFrequent = 4,
};

// The two code failures are separate values: WrongVerifyCode for a mismatch, VerifyCodeExpired for
// a code that came too late.
enum class PasswordChangeResult : std::int32_t {
    Success = 0,
    SystemError = 1,
    NoSuchAccount = 2,
    WrongVerifyCode = 3,
    VerifyCodeExpired = 4,
    TooFrequent = 5,
    BadNewPasswordFormat = 6,
};

// The short form used by unqualified mentions at global scope, MsgMarqueeBroadcastRequest among
// them. Its three numbers match those of VornNet::MarqueeTemplateEnum. The fixed int32 base lets a
// variable of this type hold a larger number such as 15, but no enumerator here names it, so a
// switch needs a default branch.
enum class MarqueeTemplateEnum : std::int32_t {
    TempNotice = 0,
    PvpOpened = 1,
    TreasuryOpened = 2,
};

// Success is the last value, Bought = 3, and zero is a refusal, AlreadyBought. Test for Bought by
// name; the zero-is-success habit that fits BuyCardPackResultEnum gives the opposite answer here.
enum class BuySingleCardResultEnum : std::int32_t {
    AlreadyBought = 0,
    MaxCopiesOwned = 1,
    NotEnoughDust = 2,
    Bought = 3,
};

// Here zero is the good outcome, PackDrawn. Lack of money has two values, NotEnoughGold (3) and
// NotEnoughDiamonds (6), one for each currency.
enum class BuyCardPackResultEnum : std::int32_t {
    PackDrawn = 0,
    SoldOut = 1,
    PackLocked = 2,
    NotEnoughGold = 3,
    WrongCount = 4,
    ShopLocked = 5,
    NotEnoughDiamonds = 6,
};

// The first five products stand in the same order as in SupplyKind but five lower: PetrelBlessing
// is 0 here and 5 there, MiraFortune 4 here and 9 there. Convert by name, since a plain cast would
// turn PetrelBlessing into Gold.
enum class PaymentTypeEnum : std::int32_t {
    PetrelBlessing = 0,
    LeilaWish = 1,
    BillBalloon = 2,
    MeijiIllusionBox = 3,
    MiraFortune = 4,
    TestPayment = 5,
    DiamondPayment = 6,
};

// The name checks each have their own value, so a refusal can say whether length, characters,
// wording or an existing owner was the reason.
enum class CreateRoleResultEnum : std::int32_t {
    Success = 0,
    NameTooShort = 1,
    NameTooLong = 2,
    HasSystemChars = 3,
    HasSensitiveWords = 4,
    NameTaken = 5,
    SystemError = 6,
};

// Counts from None = 0, which puts Gold, Dust, Stamina and Card one above their counterparts in
// SupplyKind. Card is 4 here, while 4 in SupplyKind is AllCards, so the two kinds must not be cast
// into each other.
enum class NoticePrizeKind : std::int32_t {
    None = 0,
    Gold = 1,
    Dust = 2,
    Stamina = 3,
    Card = 4,
};

// Has no "none" value: zero is Gold. A kind left at zero therefore names gold, and a missing kind
// has to be expressed some other way.
enum class SupplyKind : std::int32_t {
    Gold = 0,
    Dust = 1,
    Vitality = 2,
    Card = 3,
    AllCards = 4,
    PetrelBlessing = 5,
    LeilaWish = 6,
    BillBalloon = 7,
    MeijiIllusionBox = 8,
    MiraFortune = 9,
};

// Each value names a command that went well; there is no failure value, and zero already means
// AddGoldOk. A failed command cannot be expressed through this enumeration.
enum class GmCommandResultKind : std::int32_t {
    AddGoldOk = 0,
    AddVitalityOk = 1,
    AddActivityOk = 2,
    AddCardOk = 3,
    AddAllCardsOk = 4,
    AddCardShardsOk = 5,
    AddMonthCardOk = 6,
    AddBalloonOk = 7,
    AddWishOk = 8,
    AddIllusionBoxOk = 9,
    AddDiamondsOk = 10,
    AddPackPointsOk = 11,
    AddDustOk = 12,
    AddGiftPackOk = 13,
    RaiseRankTierOk = 14,
    PurchaseDiamondsOk = 15,
    AddRechargeAmountOk = 16,
    SignInOk = 17,
};

// Mixes final refusals with states that call for another step: TransferRemoteData, NewPlayer and
// ConfigUpdateNeeded are neither Success nor a plain rejection. Code that treats all nonzero
// values as a failed login would lose those cases.
enum class AccountLoginResult : std::int32_t {
    Success = 0,
    VersionOutdated = 1,
    AccountLengthInvalid = 2,
    PasswordLengthInvalid = 3,
    AccountHasIllegalChars = 4,
    AccountNotFound = 5,
    WrongPassword = 6,
    AccountBanned = 7,
    ServerFull = 8,
    SystemError = 9,
    OnOtherServer = 10,
    NewPlayer = 11,
    LoginTooFrequent = 12,
    TransferRemoteData = 13,
    ServerNotOpen = 14,
    CannotReconnect = 15,
    AlreadyVerifying = 16,
    AccountAlreadyOnline = 17,
    StateUnfitForLogin = 18,
    ConfigUpdateNeeded = 19,
    LoginTimeout = 20,
};

// Max is the number of difficulties and not a difficulty itself: valid levels are 0 to 2, so loop
// with "< Max" and reject 3. A new level goes before Max, which then has to be raised.
enum class StarOceanDifficultyLevelEnum : std::int32_t {
    StarOceanDifficultyLevel_Normal = 0,
    StarOceanDifficultyLevel_Nightmare = 1,
    StarOceanDifficultyLevel_Hell = 2,
    Max = 3,
};

// Travels in the Type field of ChallengeRecord, where zero means ServerWide; a challenge left at
// zero is therefore not private.
enum class ChallengeType : std::int32_t {
    ServerWide = 0,
    Private = 1,
};

// Zero is Failed and the good outcome is Opened = 4, the reverse of LimitedMatchEntryResult.
// PreviousPackNotChosen shows the order the boxes require: a choice from one pack comes before the
// next is opened.
enum class LimitedMatchOpenBoxResultEnum : std::int32_t {
    Failed = 0,
    AllPacksOpened = 1,
    PreviousPackNotChosen = 2,
    NotEntered = 3,
    Opened = 4,
};

// PreviousMatchUnfinished is distinct from Failed: an earlier run still stands in the way of a new
// entry.
enum class LimitedMatchEntryResult : std::int32_t {
    Success = 0,
    MatchNotOpen = 1,
    Failed = 2,
    NotEnoughStamina = 3,
    PreviousMatchUnfinished = 4,
    MatchLocked = 5,
};

// Success is 0 and Failed is 1, so these numbers must not be read as GenericResult, where 1 is
// Success.
enum class LimitedMatchSaveDeckResultEnum : std::int32_t {
    Success = 0,
    Failed = 1,
};

namespace VornNet {
// The written constructor makes a new address start with port 1111 and an empty address string, so
// a caller who sets only the address gets that port. It also rules out brace initialisation of the
// fields by position; set them after construction.
struct IPaddress {
    OLDER_LINK_FIELDS(VornNet_IPaddress,
        (String, std::string, address, 1)
        (Int, std::int32_t, port, 2)
        (Enum, ServerRegion, Region, 3))

    IPaddress() : port(1111) {}

    // "region  address :port".
    std::string ToString() const;
};
}  // namespace VornNet

// An envelope for one already serialised message: the bytes, the player and a 16-bit type travel
// side by side. The type field holds no more than 65535, and a larger number is cut to its low 16
// bits when converted, so 65537 would arrive as 1.
struct toPcMsg {
    OLDER_LINK_FIELDS(toPcMsg,
        (Bytes, std::vector<std::uint8_t>, msg, 1)
        (UInt64, std::uint64_t, playerID, 2)
        (UInt16, std::uint16_t, type, 3))

    toPcMsg() = default;
    // Takes the bytes by value and moves them in, so a caller passing a temporary or std::move
    // avoids copying the payload, while passing a named vector leaves the caller's own copy
    // intact.
    toPcMsg(std::vector<std::uint8_t> msg_, std::uint64_t playerID_, std::uint16_t type_) : msg(std::move(msg_)), playerID(playerID_), type(type_) {}
};

// The field numbers of the texts follow a pattern: a title is 100 plus the language's position and
// the content 200 plus the same position. Chinese is 0, English 1, Russian 2, French 3 and German
// 4, so the German content is 204. A further language would continue with 105 and 205. PublishTime
// is a pointer and stays null until somebody sets it.
struct Notice {
    OLDER_LINK_FIELDS(Notice,
        (Int, std::int32_t, ID, 1)
        (String, std::string, ChineseTitle, 100)
        (String, std::string, ChineseContent, 200)
        (String, std::string, EnglishTitle, 101)
        (String, std::string, EnglishContent, 201)
        (String, std::string, RussianTitle, 102)
        (String, std::string, RussianContent, 202)
        (String, std::string, FrenchTitle, 103)
        (String, std::string, FrenchContent, 203)
        (String, std::string, GermanTitle, 104)
        (String, std::string, GermanContent, 204)
        (Enum, NoticePrizeKind, PrizeKind, 4)
        (Int, std::int32_t, PrizeCount, 5)
        (Bean, std::shared_ptr<OlderTime>, PublishTime, 6)
        (Bool, bool, Expired, 7))

    // "[publish time]Chinese title".
    std::string ToString() const;
};

// Read, claimed and deleted are three independent flags, so a mail can be marked deleted without
// being claimed. The attachment is text here and not a list of items. Both times are pointers that
// can be null, so check them before comparing dates.
OLDER_LINK_RECORD(MailData,
    (Int64, std::int64_t, MailId, 1)
    (String, std::string, Sender, 2)
    (String, std::string, MailTitle, 3)
    (String, std::string, MailBody, 4)
    (String, std::string, MailAttachment, 5)
    (String, std::string, Target, 6)
    (Bool, bool, IsRead, 7)
    (Bool, bool, IsClaimed, 8)
    (Bool, bool, IsDeleted, 9)
    (Bean, std::shared_ptr<OlderTime>, ExpireTime, 10)
    (Bean, std::shared_ptr<OlderTime>, CreateTime, 11)
    (String, std::string, Params, 12));

// Names the VornNet template explicitly, because the unqualified name would pick the three-value
// enumeration. Its two field numbers and kinds are those of MsgMarqueeBroadcastRequest, so the
// numbers line up between the two although the C++ types differ.
struct LampMsg {
    OLDER_LINK_FIELDS(LampMsg,
        (Enum, VornNet::MarqueeTemplateEnum, Template, 1)
        (List, std::vector<std::string>, Params, 2))

    LampMsg() = default;
    // The parameter list is moved in; pass std::move when the caller no longer needs its strings.
    LampMsg(VornNet::MarqueeTemplateEnum template_, std::vector<std::string> params_) : Template(template_), Params(std::move(params_)) {}
};

// UniqueId has number 3 and number 2 is skipped. Leave the gap: the number identifies the field to
// the other end, so closing it would make the id unreadable there.
struct GSLocal {
    OLDER_LINK_FIELDS(GSLocal,
        (Bean, std::shared_ptr<VornNet::IPaddress>, address, 1)
        (Int, std::int32_t, UniqueId, 3))

    GSLocal() = default;
    // Takes a share of the address rather than a copy, so a later change to the same IPaddress
    // object shows through this record as well.
    GSLocal(std::shared_ptr<VornNet::IPaddress> address_, std::int32_t uniqueId_) : address(std::move(address_)), UniqueId(uniqueId_) {}

    // "[id]  address".
    std::string ToString() const;
};

// Ten separate counters. Nothing in the record ties OnlinePlayers to the sum of the others, so do
// not work one out from the rest.
OLDER_LINK_RECORD(ServerStatusReport,
    (Int, std::int32_t, OnlinePlayers, 1)
    (Int, std::int32_t, LoggingInPlayers, 2)
    (Int, std::int32_t, FunMatchPlayers, 3)
    (Int, std::int32_t, PvePlayers, 4)
    (Int, std::int32_t, TreasuryPlayers, 5)
    (Int, std::int32_t, StarSeaPlayers, 6)
    (Int, std::int32_t, WeeklyMatchPlayers, 7)
    (Int, std::int32_t, MeteorBoutPlayers, 8)
    (Int, std::int32_t, MatchTimeoutPlayers, 9)
    (Int, std::int32_t, PointsMatchPlayers, 10));

// Kind is a SupplyKind, so its zero means Gold and Count is then an amount of gold.
OLDER_LINK_RECORD(GmGiveItems,
    (String, std::string, Name, 1)
    (Enum, SupplyKind, Kind, 2)
    (Int, std::int32_t, Count, 3));

// Result is raw bytes, and CommandKind is the only thing in the record that hints at how to read
// them; the two have to be set together.
struct GmCommandResult {
    OLDER_LINK_FIELDS(GmCommandResult,
        (Enum, GmCommandResultKind, CommandKind, 1)
        (Bytes, std::vector<std::uint8_t>, Result, 2))

    GmCommandResult() = default;
    // Sets both fields at once, moving the bytes in, which keeps the kind and its payload from
    // being filled in separately.
    GmCommandResult(GmCommandResultKind kind_, std::vector<std::uint8_t> result_) : CommandKind(kind_), Result(std::move(result_)) {}
};

// One body serves both the accepted and the refused login. Address is a pointer and can be null,
// so look at Result before following it. TOKEN bears the Secret mark, which must stay with the
// field when the list is edited.
struct GsLoginResult {
    OLDER_LINK_FIELDS(GsLoginResult,
        (Enum, AccountLoginResult, Result, 1)
        (Bean, std::shared_ptr<VornNet::IPaddress>, Address, 2)
        (Bytes, std::vector<std::uint8_t>, Data, 3)
        (String, std::string, TOKEN, 4, Secret)
        (String, std::string, Account, 5)
        (String, std::string, PlayerName, 6))

    GsLoginResult() = default;
    // Fills in the result alone and leaves the strings empty and Address null, which suits a
    // refusal. Since it is not explicit, a function returning GsLoginResult can simply return
    // AccountLoginResult::WrongPassword and gets a record with Result 6.
    GsLoginResult(AccountLoginResult result_) : Result(result_) {}
};

// Identifies a row by PlayerId, in contrast to LeaderboardUnit, which has only a name. PlaceChange
// is signed, so a move in either direction can be expressed.
struct LeaderboardEntry {
    OLDER_LINK_FIELDS(LeaderboardEntry,
        (Int, std::int32_t, Place, 1)
        (UInt64, std::uint64_t, PlayerId, 2)
        (Int, std::int32_t, PlaceChange, 3)
        (String, std::string, Name, 4)
        (Int, std::int32_t, RankTier, 5))

    LeaderboardEntry() = default;
    // The parameters do not follow the field order: rankTier comes before placeChange here, while
    // PlaceChange is declared earlier. Both are int32, so swapping them compiles silently.
    // LeaderboardEntry(3, 77, "A", 5, -1) gives Place 3, RankTier 5 and PlaceChange -1.
    LeaderboardEntry(std::int32_t place_, std::uint64_t playerId_, std::string name_, std::int32_t rankTier_, std::int32_t placeChange_) : Place(place_), PlayerId(playerId_), PlaceChange(placeChange_), Name(std::move(name_)), RankTier(rankTier_) {}
};

// Name is the identity of a row, as there is no player id. Both methods edit the caller's list in
// place and leave this entry alone. With a limit of 3 and scores 50, 40, 30, inserting a new name
// with 40 puts it behind the old 40, at place 3, and the 30 drops out. Inserting 20 instead
// answers 999 and false. If the name already stood in the list, its old row is gone even then, so
// a false answer does not mean an unchanged list.
struct LeaderboardUnit {
    OLDER_LINK_FIELDS(LeaderboardUnit,
        (Int, std::int32_t, Score, 1)
        (String, std::string, Name, 2)
        (Int, std::int32_t, RefreshDay, 3)
        (Bool, bool, IsNewbie, 4)
        (Bool, bool, WasNewbieLastTime, 5))

    // Puts a copy of this entry into `list`, kept in descending score order with at most `maxCount`
    // entries, after removing every entry of the same name (that removal stands whatever the outcome). An
    // equal score stays ahead. `place` is the 1-based place, or 999 with false when the entry does not fit.
    bool InsertIntoList(std::vector<std::shared_ptr<LeaderboardUnit>>& list, std::int32_t maxCount,
                        std::int32_t& place) const;
    // Removes every entry whose name equals this entry's (ordinal) and answers how many went.
    std::int32_t RemoveFromList(std::vector<std::shared_ptr<LeaderboardUnit>>& list) const;
};

// Both ends of the period are text, not OlderTime, so they must be parsed before they can be
// compared with a clock.
OLDER_LINK_RECORD(OpenTime,
    (String, std::string, StartTime, 1)
    (String, std::string, EndTime, 2));

// Describes both sides in full, with account, id, server, raw info bytes and deck for each, so
// that the players can belong to different servers. ChallengeId is the key by which
// MsgAcceptChallenge and MsgS2LAcceptChallenge refer back to a challenge. The decks and ExpireTime
// are pointers and can be null.
OLDER_LINK_RECORD(ChallengeRecord,
    (Int64, std::int64_t, ChallengeId, 1)
    (String, std::string, ChallengerAccount, 2)
    (UInt64, std::uint64_t, ChallengerId, 3)
    (Int, std::int32_t, ChallengerServerId, 4)
    (Bytes, std::vector<std::uint8_t>, ChallengerInfo, 5)
    (Bean, std::shared_ptr<DeckRecord>, ChallengerDeck, 6)
    (String, std::string, DefenderAccount, 7)
    (UInt64, std::uint64_t, DefenderId, 8)
    (Int, std::int32_t, DefenderServerId, 9)
    (Bytes, std::vector<std::uint8_t>, DefenderInfo, 10)
    (Bean, std::shared_ptr<DeckRecord>, DefenderDeck, 11)
    (Enum, ChallengeType, Type, 12)
    (Bean, std::shared_ptr<OlderTime>, ExpireTime, 13)
    (Int, std::int32_t, Winner, 14));

// Check Result for Opened before using NewCards; an empty list alone does not tell which of the
// other outcomes occurred.
OLDER_LINK_RECORD(LimitedMatchMagicBoxResult,
    (Enum, LimitedMatchOpenBoxResultEnum, Result, 1)
    (List, std::vector<std::int32_t>, NewCards, 2)
    (Int, std::int32_t, NextPackRaceForecast, 3));

// Declaration order and field numbers are unrelated here, and the numbers are what the other end
// goes by, so lines may be moved but not renumbered. PayCount is text although its neighbours are
// integers, so parse it before any arithmetic. The clears by difficulty follow the enumeration:
// 639 plus StarSeaDifficulty gives Normal 639, Nightmare 640 and Hell 641.
OLDER_LINK_RECORD(GmPlayerView,
    (Int, std::int32_t, ServerId, 999)
    (String, std::string, Name, 1003)
    (String, std::string, Account, 1004)
    (Int, std::int32_t, Gold, 2)
    (Int, std::int32_t, Vitality, 3)
    (Int, std::int32_t, DeckCount, 1001)
    (Int, std::int32_t, OwnedCardCount, 1000)
    (Int, std::int32_t, FunMatchCount, 8)
    (Int, std::int32_t, FunMatchWins, 9)
    (Int, std::int32_t, TotalClears, 14)
    (Int, std::int32_t, TotalWins, 15)
    (Int, std::int32_t, TotalChallenges, 17)
    (Int, std::int32_t, Dust, 22)
    (Int, std::int32_t, RankTierScore, 301)
    (Int, std::int32_t, RankTierMatchCount, 302)
    (Int, std::int32_t, RankTierBest, 303)
    (Int, std::int32_t, RankTierWins, 304)
    (Bean, std::shared_ptr<OlderTime>, CreatedAt, 403)
    (Int, std::int32_t, StarSeaClearsToday, 501)
    (Int, std::int32_t, StarSeaExpeditionWins, 503)
    (Int, std::int32_t, PacksOpened, 605)
    (Enum, StarOceanDifficultyLevelEnum, StarSeaDifficulty, 608)
    (Int, std::int32_t, TreasuryLossesToday, 609)
    (Int, std::int32_t, TreasuryWinsToday, 610)
    (Int, std::int32_t, MaxCombatPower, 612)
    (String, std::string, PayCount, 1002)
    (Int, std::int32_t, TotalGoldIncome, 619)
    (Int, std::int32_t, TotalDustIncome, 620)
    (Int, std::int32_t, WeeklyWins, 622)
    (Int, std::int32_t, LastWeekWins, 624)
    (Int, std::int32_t, LimitedRunWins, 625)
    (Int, std::int32_t, LimitedLosses, 627)
    (Int, std::int32_t, WeeklyBestPlace, 633)
    (Int, std::int32_t, WeeklyThirdPlaces, 634)
    (Int, std::int32_t, WeeklySecondPlaces, 635)
    (Int, std::int32_t, WeeklyFirstPlaces, 636)
    (Int, std::int32_t, TreasuryPerfectRuns, 637)
    (Int, std::int32_t, LimitedPerfectRuns, 638)
    (Int, std::int32_t, NormalStarSeaClears, 639)
    (Int, std::int32_t, NightmareStarSeaClears, 640)
    (Int, std::int32_t, HellStarSeaClears, 641));

// Deck is a bare list of integers, not a DeckRecord as in the challenge messages. Numbers 1, 4 and
// 5 are left out and stay out.
OLDER_LINK_RECORD(MsgG2MMatchInfo,
    (UInt64, std::uint64_t, ID, 2)
    (String, std::string, Name, 3)
    (Int, std::int32_t, ReferenceScore, 6)
    (Int, std::int32_t, Country, 7)
    (List, std::vector<std::int32_t>, Deck, 8)
    (Int, std::int32_t, ReferenceCount, 9)
    (Int, std::int32_t, MatchId, 10)
    (Int, std::int32_t, RankTier, 11)
    (Bool, bool, Newbie, 12)
    (Int, std::int32_t, Avatar, 13)
    (Int, std::int32_t, Grade, 14));

// Pairs a receipt with an order number, where MsgVerifyIosOrder pairs one with a product type. The
// receipt has number 2 in both.
OLDER_LINK_RECORD(MsgIosOrderDeliveryRequest,
    (String, std::string, OrderNumber, 1)
    (String, std::string, PaymentReceipt, 2, Secret));

// The two decks have different forms: OpponentDeck is a list of integers and MyDeck a DeckRecord,
// so they cannot be handled by the same code without converting. MyDeck and Challenge can be null.
// Number 4 is skipped.
OLDER_LINK_RECORD(MsgL2SChallengeResult,
    (Int, std::int32_t, BattlefieldIndex, 1)
    (String, std::string, OpponentAccount, 2)
    (UInt64, std::uint64_t, OpponentId, 3)
    (Enum, L2GChallengeResult, Result, 5)
    (Int, std::int32_t, OpponentServerId, 6)
    (Bytes, std::vector<std::uint8_t>, OpponentInfo, 7)
    (List, std::vector<std::int32_t>, OpponentDeck, 8)
    (Bean, std::shared_ptr<DeckRecord>, MyDeck, 9)
    (Bean, std::shared_ptr<ChallengeRecord>, Challenge, 10));

// Resembles MsgG2MMatchInfo seen from the other side, but the numbers agree only in part: country
// and deck are 7 and 8 in both, while the match id is 9 here and 10 there, and the rank tier 10
// here and 11 there. Copy field by field, never by reusing the bytes.
OLDER_LINK_RECORD(MsgM2GMatchOpponentResult,
    (Int, std::int32_t, BattlefieldIndex, 1)
    (UInt64, std::uint64_t, OpponentId, 2)
    (String, std::string, OpponentName, 3)
    (Enum, M2GMatchOpponentResult, Result, 4)
    (Int, std::int32_t, OpponentServerId, 5)
    (Int, std::int32_t, OpponentScore, 6)
    (Int, std::int32_t, OpponentCountry, 7)
    (List, std::vector<std::int32_t>, OpponentDeck, 8)
    (Int, std::int32_t, OpponentMatchId, 9)
    (Int, std::int32_t, OpponentRankTier, 10)
    (Int, std::int32_t, OpponentAvatar, 11));

// IsPvpOpen is const and judges the stored start, so RecalcNextOpenTime has to run again after an
// opening ends, or the next one is not noticed. With a start at 10:00 and OpenMinutes 30, it is
// true at 10:10 and false at 10:40; at exactly 10:00 it is still false, as the start must lie
// before now. After a recalculation between openings LastOpenUtc lies in the future, despite its
// name.
struct MsgPvpOpenTime {
    OLDER_LINK_FIELDS(MsgPvpOpenTime,
        (Double, double, IntervalMinutes, 1)
        (Double, double, OpenMinutes, 2)
        (Bean, std::shared_ptr<OlderTime>, LastOpenUtc, 3))

    // Moves LastOpenUtc to the start of the opening running now or coming next.
    void RecalcNextOpenTime();
    // True while an opening runs: LastOpenUtc before now and its end after now.
    bool IsPvpOpen() const;
};

// Numbers 1 to 5 have the same kinds and order as in MsgS2LChallenge, with the accepter in the
// challenger's place. Number 6 differs: a 64-bit challenge id here, an account string there.
OLDER_LINK_RECORD(MsgS2LAcceptChallenge,
    (String, std::string, AccepterAccount, 1)
    (UInt64, std::uint64_t, AccepterId, 2)
    (Int, std::int32_t, AccepterServerId, 3)
    (Bytes, std::vector<std::uint8_t>, AccepterInfo, 4)
    (Bean, std::shared_ptr<DeckRecord>, AccepterDeck, 5)
    (Int64, std::int64_t, ChallengeId, 6));

// Carries the challenger's whole deck and info, whereas the opponent is named by account alone.
// There is no challenge id in it yet; the accepting message is the one that quotes an id.
OLDER_LINK_RECORD(MsgS2LChallenge,
    (String, std::string, ChallengerAccount, 1)
    (UInt64, std::uint64_t, ChallengerId, 2)
    (Int, std::int32_t, ChallengerServerId, 3)
    (Bytes, std::vector<std::uint8_t>, ChallengerInfo, 4)
    (Bean, std::shared_ptr<DeckRecord>, ChallengerDeck, 5)
    (String, std::string, AccepterAccount, 6));

// Amounts are signed, so a deduction can travel in the same fields as a grant.
OLDER_LINK_RECORD(MsgTempAddMoney,
    (Int, std::int32_t, coin, 1)
    (Int, std::int32_t, diamond, 2)
    (Int, std::int32_t, crystal, 3));

// PaymentType is text here, unlike the PaymentTypeEnum in MsgVerifyIosOrder, so the two cannot be
// compared without a mapping.
OLDER_LINK_RECORD(MsgOrderRequest,
    (String, std::string, playeracc, 1)
    (String, std::string, PaymentType, 2)
    (String, std::string, OrderNumber, 3)
    (String, std::string, Signature, 4, Secret)
    (Int, std::int32_t, Price, 5));

// Holds the entire order behind a pointer, including its Signature: passing this result on passes
// the signature along too. Order can be null.
OLDER_LINK_RECORD(MsgPaidOrderResult,
    (Enum, PaidOrderResultEnum, Result, 1)
    (Bean, std::shared_ptr<MsgOrderRequest>, Order, 2));

// The save record reads the kind as the tasks' enumeration, as it was declared there first.
OLDER_LINK_RECORD(MsgTaskProgressUpdate,
    (Enum, TaskKind, Task, 1)
    (Int, std::int32_t, Progress, 2));

// Uses GenericResult, so a good save is 1 and not 0. The deck and its index come back with the
// answer, which lets the receiver match it to a slot.
OLDER_LINK_RECORD(MsgSaveDeckInfoResult,
    (Enum, GenericResult, Result, 1)
    (Bean, std::shared_ptr<DeckRecord>, deckInfo, 2)
    (Int, std::int32_t, deckIndex, 3));

// The index comes first here and last in MsgSaveDeckInfoResult; the deck has number 2 in both.
OLDER_LINK_RECORD(MsgSaveCurrentDeck,
    (Int, std::int32_t, DeckIndex, 1)
    (Bean, std::shared_ptr<DeckRecord>, Deck, 2));

// DeckIndex has number 2, against 1 in MsgSaveCurrentDeck.
OLDER_LINK_RECORD(MsgRenameDeck,
    (String, std::string, DeckName, 1)
    (Int, std::int32_t, DeckIndex, 2));

// Read CreateResult before the other fields: PlayerId and PlayerName describe a role only when one
// was created.
OLDER_LINK_RECORD(MsgCreateRoleResult,
    (Enum, CreateRoleResultEnum, CreateResult, 1)
    (UInt64, std::uint64_t, PlayerId, 2)
    (String, std::string, PlayerName, 3)
    (String, std::string, MailAddress, 4));

// The three shop refresh messages share ShopType as number 1, but number 2 means something else in
// each: a count here, the goods in the list, the result code in the answer.
OLDER_LINK_RECORD(MsgRefreshShopGoods,
    (Int, std::int32_t, ShopType, 1)
    (Int, std::int32_t, Count, 2));

// An empty Goods list still names its shop, so the receiver can tell which shop has nothing to
// show.
OLDER_LINK_RECORD(MsgRefreshShopGoodsList,
    (Int, std::int32_t, ShopType, 1)
    (List, std::vector<std::int32_t>, Goods, 2));

// Count moves to number 3 here, because Result takes the 2 that Count has in the request.
OLDER_LINK_RECORD(MsgRefreshShopGoodsResult,
    (Int, std::int32_t, ShopType, 1)
    (Int, std::int32_t, Result, 2)
    (Int, std::int32_t, Count, 3));

// Shares numbers 1 to 3 with MsgEnterBlackMarketResult and then parts from it: 4 is an integer
// flag here and a time there, 5 an integer result here and a card list there. The two bodies
// cannot be read through one another.
OLDER_LINK_RECORD(MsgRefreshBlackMarketResult,
    (Int, std::int32_t, Crystal, 1)
    (Int, std::int32_t, RefreshDiamond, 2)
    (List, std::vector<std::int32_t>, RefreshCards, 3)
    (Int, std::int32_t, RefreshFlag, 4)
    (Int, std::int32_t, Result, 5));

// DeckNo selects a deck by number, so the deck itself is not sent with the request.
OLDER_LINK_RECORD(MsgMatchOpponent,
    (Enum, MatchTypeEnum, MatchType, 1)
    (Int, std::int32_t, DeckNo, 2));

// ServerIp is an address without a port, so it does not hold enough to fill an IPaddress.
OLDER_LINK_RECORD(MsgMatchOpponentResult,
    (Int, std::int32_t, MatchResult, 1)
    (String, std::string, ServerIp, 2)
    (UInt64, std::uint64_t, OpponentId, 3));

OLDER_LINK_RECORD(MsgCardComment,
    (Int, std::int32_t, cardID, 1)
    (String, std::string, sender, 2)
    (String, std::string, comment, 3));

OLDER_LINK_RECORD(MsgCombineShardsResult,
    (Int, std::int32_t, ShardId, 1)
    (Int, std::int32_t, Result, 2));

// Races are plain integers. Several can be eliminated at once, but there is room for only one
// revived race.
OLDER_LINK_RECORD(MsgWeeklyMatchBattleResult,
    (Bool, bool, Won, 1)
    (List, std::vector<std::int32_t>, EliminatedRaces, 2)
    (Int, std::int32_t, RevivedRace, 3));

OLDER_LINK_RECORD(MsgWeeklyMatchRankReward,
    (Int, std::int32_t, Place, 1)
    (Int, std::int32_t, Gold, 2)
    (Int, std::int32_t, Dust, 3)
    (List, std::vector<std::int32_t>, Cards, 4));

// The four lists use the vector type that LeaderboardUnit::InsertIntoList takes, so they can be
// updated in place with it. Newcomers have lists of their own, and inserting into CurrentList does
// not touch CurrentNewbieList.
OLDER_LINK_RECORD(MsgWeeklyMatchLeaderboardInit,
    (Int, std::int32_t, WeeklyMatchCycle, 1)
    (List, std::vector<std::shared_ptr<LeaderboardUnit>>, LastList, 2)
    (List, std::vector<std::shared_ptr<LeaderboardUnit>>, CurrentList, 3)
    (List, std::vector<std::shared_ptr<LeaderboardUnit>>, LastNewbieList, 4)
    (List, std::vector<std::shared_ptr<LeaderboardUnit>>, CurrentNewbieList, 5));

OLDER_LINK_RECORD(MsgShopInfoResult,
    (Int, std::int32_t, ShopType, 1)
    (Int, std::int32_t, Count, 2));

// Online and the profile values arrive together, so a change of one of them brings a full set of
// fields for that friend.
OLDER_LINK_RECORD(MsgFriendInfoChanged,
    (String, std::string, FriendAccount, 1)
    (String, std::string, FriendName, 2)
    (Int, std::int32_t, FriendLevel, 3)
    (Int, std::int32_t, FriendAvatar, 4)
    (Int, std::int32_t, Country, 5)
    (Bool, bool, Online, 6));

// Has the same layout as MsgFriendAddVerifyByName, two strings numbered 1 and 2. Only the message
// type tells whether the second is an account or a name.
OLDER_LINK_RECORD(MsgFriendAddVerify,
    (String, std::string, MyAccount, 1)
    (String, std::string, FriendAccount, 2));

OLDER_LINK_RECORD(MsgFriendAddVerifyByName,
    (String, std::string, MyAccount, 1)
    (String, std::string, FriendName, 2));

// Repeats the friend's details of MsgFriendInfoChanged one number higher, since MyAccount takes
// number 1: the level is 4 here and 3 there.
OLDER_LINK_RECORD(MsgFriendAddVerifyResult,
    (String, std::string, MyAccount, 1)
    (String, std::string, FriendAccount, 2)
    (String, std::string, FriendName, 3)
    (Int, std::int32_t, FriendLevel, 4)
    (Int, std::int32_t, FriendAvatar, 5)
    (Int, std::int32_t, Country, 6)
    (Bool, bool, Online, 7)
    (Int, std::int32_t, Result, 8));

// Accepts a whole list of friend accounts, so one message can answer several at once, and an empty
// list is possible.
OLDER_LINK_RECORD(MsgFriendVerify,
    (String, std::string, MyAccount, 1)
    (List, std::vector<std::string>, FriendAccounts, 2));

// Each friend is a separate block of bytes that has to be decoded by itself.
OLDER_LINK_RECORD(MsgFriendVerifyResult,
    (String, std::string, MyAccount, 1)
    (List, std::vector<std::vector<std::uint8_t>>, Friends, 2));

// The version triple has numbers 2 to 4 here, 4 to 6 in MsgAccountLogin and 3 to 5 in
// MsgReconnectHandshake, so it cannot be read from a fixed position.
OLDER_LINK_RECORD(MsgTesmirPlatformLogin,
    (String, std::string, token, 1, Secret)
    (Int, std::int32_t, MajorVersion, 2)
    (Int, std::int32_t, MinorVersion, 3)
    (Int, std::int32_t, PatchVersion, 4));

// The new password comes back inside the answer, so keep its Secret mark here as well as in the
// request.
OLDER_LINK_RECORD(MsgPasswordChangeResult,
    (String, std::string, Account, 1)
    (Enum, PasswordChangeResult, Result, 2)
    (String, std::string, NewPassword, 3, Secret));

// VerifyCode is an integer and loses leading zeros: a code typed as 004213 travels as 4213.
// Compare codes as numbers or pad them before comparing text.
OLDER_LINK_RECORD(MsgPasswordChangeRequest,
    (String, std::string, Account, 1)
    (String, std::string, NewPassword, 2, Secret)
    (Int, std::int32_t, VerifyCode, 3)
    (Int64, std::int64_t, IPID, 4));

// Does not say who accepts, so the reader has to learn that from elsewhere, such as the
// connection. The deck is given by index, while MsgS2LAcceptChallenge carries the deck itself.
OLDER_LINK_RECORD(MsgAcceptChallenge,
    (Int, std::int32_t, DeckIndex, 1)
    (Int64, std::int64_t, ChallengeId, 2));

// Numbers 3 and 5 are skipped and must stay so. Timestamp is text, so it passes through unchanged
// with no conversion to a number.
OLDER_LINK_RECORD(MsgWeChatOrder,
    (String, std::string, MerchantId, 1)
    (String, std::string, PrepayId, 2)
    (String, std::string, NonceString, 4)
    (String, std::string, Signature, 6, Secret)
    (String, std::string, PayerAccount, 7)
    (String, std::string, Timestamp, 8));

OLDER_LINK_RECORD(MsgHeartbeat,
    (String, std::string, TestText, 1)
    (Int64, std::int64_t, Counter, 2));

// OpponentId is number 2 here and number 1 in MsgPreBattleReady, since BattleType comes first.
OLDER_LINK_RECORD(MsgPreBattleReadyDone,
    (Int, std::int32_t, BattleType, 1)
    (UInt64, std::uint64_t, OpponentId, 2));

OLDER_LINK_RECORD(MsgPreBattleReady, (UInt64, std::uint64_t, OpponentId, 1));

// ID is a string here, while the ID of MsgViewPrivateChat is a 64-bit integer.
OLDER_LINK_RECORD(MsgInBattleMessage,
    (String, std::string, ID, 1)
    (String, std::string, sender, 2));

// Names the opponent by account and the deck by index; MsgS2LChallenge holds the challenger's
// identity and full deck in addition.
OLDER_LINK_RECORD(MsgChallenge,
    (Int, std::int32_t, DeckIndex, 1)
    (String, std::string, AccepterAccount, 2));

// LeaderboardVersion has number 0 and so stays on the side that set it: a receiver must not expect
// the sender's version. Entries has number 2, and 1 is left out.
OLDER_LINK_RECORD(MsgLeaderboard,
    (Int, std::int32_t, LeaderboardVersion, 0)
    (List, std::vector<std::shared_ptr<LeaderboardUnit>>, Entries, 2));

OLDER_LINK_RECORD(MsgPushBroadcast,
    (String, std::string, Info, 1)
    (Int, std::int32_t, Interval, 2));

// Vitality is unsigned here and signed in GmPlayerView. Subtracting a cost in uint32 wraps around,
// 3 - 5 giving 4294967294, so compare first or convert to a signed type.
OLDER_LINK_RECORD(MsgPushPlayerStatus,
    (UInt32, std::uint32_t, Vitality, 1)
    (Int, std::int32_t, Diamonds, 2)
    (Int, std::int32_t, PlayerStatus, 3)
    (Float, float, VitalityRecoverySeconds, 4));

// Passphrase is marked Secret, and Kind is a plain integer with no enumeration behind it here.
OLDER_LINK_RECORD(MsgServerRegister,
    (Int, std::int32_t, Kind, 1)
    (String, std::string, IpAddress, 2)
    (String, std::string, Passphrase, 3, Secret));

OLDER_LINK_RECORD(MsgServerRegisterResult,
    (Int, std::int32_t, Result, 1)
    (String, std::string, ResultText, 2));

OLDER_LINK_RECORD(MsgViewPrivateChat,
    (Int64, std::int64_t, ID, 1)
    (String, std::string, SenderAccount, 2));

// Opening-day and weekday periods are separate lists of text ranges, next to a server opening time
// that is an OlderTime and can be null.
OLDER_LINK_RECORD(MsgQueryPvpOpenTimeResult,
    (Bean, std::shared_ptr<OlderTime>, ServerOpenTime, 1)
    (List, std::vector<std::shared_ptr<OpenTime>>, OpenDayPvpPeriods, 2)
    (List, std::vector<std::shared_ptr<OpenTime>>, WeekdayPvpPeriods, 3));

OLDER_LINK_RECORD(MsgQueryRefreshDiamondResult,
    (Int, std::int32_t, diamond, 1)
    (Int, std::int32_t, playerDiamond, 2));

OLDER_LINK_RECORD(MsgQueryLeaderboard,
    (Int, std::int32_t, titleIndex, 1)
    (Int, std::int32_t, secondIndex, 2));

// The player's own row stands apart from the list, so it can be shown even when the player is not
// among the listed rows. It is a pointer and can be null.
OLDER_LINK_RECORD(MsgQueryLeaderboardResult,
    (Bean, std::shared_ptr<LeaderboardEntry>, playerRank, 1)
    (List, std::vector<std::shared_ptr<LeaderboardEntry>>, playerRankList, 2));

OLDER_LINK_RECORD(MsgQueryPlayerData, (Int, std::int32_t, QueryMode, 1));

// Two independent lists; the record does not guarantee equal lengths, so check both sizes before
// pairing a task with a race by index.
OLDER_LINK_RECORD(MsgDailyTaskRefresh,
    (List, std::vector<std::int32_t>, TodayTasks, 1)
    (List, std::vector<std::int32_t>, TodayTaskRaces, 2));

// Permanent is a flag of its own, so permanence need not be guessed from ExpireTime, which can be
// null.
OLDER_LINK_RECORD(MsgActivateAvatar,
    (Int, std::int32_t, AvatarId, 1)
    (Bean, std::shared_ptr<OlderTime>, ExpireTime, 2)
    (Bool, bool, Permanent, 3));

OLDER_LINK_RECORD(MsgLoginNotice,
    (String, std::string, Content, 1)
    (Int, std::int32_t, CompensationMoney, 2)
    (Bool, bool, CompensationClaimed, 3));

// Matches MsgWeeklyMatchLeaderboardInit number for number; only the name of the cycle differs. The
// bytes alone do not tell which match the lists belong to, so the message type has to.
OLDER_LINK_RECORD(MsgPointsMatchLeaderboardInit,
    (Int, std::int32_t, PointsMatchCycle, 1)
    (List, std::vector<std::shared_ptr<LeaderboardUnit>>, LastList, 2)
    (List, std::vector<std::shared_ptr<LeaderboardUnit>>, CurrentList, 3)
    (List, std::vector<std::shared_ptr<LeaderboardUnit>>, LastNewbieList, 4)
    (List, std::vector<std::shared_ptr<LeaderboardUnit>>, CurrentNewbieList, 5));

OLDER_LINK_RECORD(MsgPointsMatchGiftInfo,
    (Int, std::int32_t, PointsMatchTier, 1)
    (Int, std::int32_t, ClaimCycle, 2)
    (Int, std::int32_t, CurrentCycle, 3));

// PointsChange is signed, so a loss can take points away through the same field.
OLDER_LINK_RECORD(MsgPointsMatchResult,
    (Bool, bool, IsWin, 1)
    (Int, std::int32_t, MoneyReward, 2)
    (Int, std::int32_t, PointsChange, 3));

OLDER_LINK_RECORD(MsgSignInInfo,
    (Int, std::int32_t, SignInRound, 1)
    (Int, std::int32_t, DaysInRound, 2)
    (List, std::vector<std::vector<std::uint8_t>>, ClaimResults, 3));

// IsWin is part of the body, so it can describe a lost battle too, despite its name. Granted and
// disenchanted cards are separate lists.
OLDER_LINK_RECORD(MsgVictoryReward,
    (Int, std::int32_t, BattleType, 1)
    (Int, std::int32_t, MoneyReward, 2)
    (List, std::vector<std::int32_t>, CardRewards, 3)
    (List, std::vector<std::int32_t>, CardsDisenchanted, 4)
    (Bool, bool, IsWin, 5));

// Has two fixed card slots in place of a list, so a third card would need another message or a new
// field.
OLDER_LINK_RECORD(MsgRewardGained,
    (Int, std::int32_t, Money, 1)
    (Int, std::int32_t, Diamonds, 2)
    (Int, std::int32_t, Card1, 3)
    (Int, std::int32_t, Card2, 4)
    (String, std::string, RewardTitle, 5)
    (String, std::string, RewardText, 6));

// Template is the global three-value enumeration, yet its numbers 0 to 2 mean the same as in
// LampMsg.
OLDER_LINK_RECORD(MsgMarqueeBroadcastRequest,
    (Enum, MarqueeTemplateEnum, Template, 1)
    (List, std::vector<std::string>, Params, 2));

OLDER_LINK_RECORD(MsgChallengeStageRequest,
    (Int, std::int32_t, CampaignNo, 1)
    (Int, std::int32_t, StageNo, 2)
    (Int, std::int32_t, DeckNo, 3));

// Begins at number 2, which puts CampaignNo and StageNo where MsgChallengeStarSeaExpeditionResult
// has them. That record also has a Result at number 1, so here no result code accompanies the
// stage.
OLDER_LINK_RECORD(MsgChallengeStageResult,
    (Int, std::int32_t, CampaignNo, 2)
    (Int, std::int32_t, StageNo, 3));

OLDER_LINK_RECORD(MsgChallengeStarSeaExpeditionResult,
    (Int, std::int32_t, Result, 1)
    (Int, std::int32_t, CampaignNo, 2)
    (Int, std::int32_t, StageNo, 3));

// Stages holds pointers to EventSpecialStage, so an element can be null, while the cleared stages
// are given by number only.
OLDER_LINK_RECORD(MsgEnterStarSeaExpeditionResult,
    (Int, std::int32_t, Result, 1)
    (List, std::vector<std::int32_t>, BannedRaces, 2)
    (List, std::vector<std::int32_t>, ClearedStageNos, 3)
    (List, std::vector<std::shared_ptr<EventSpecialStage>>, Stages, 4));

OLDER_LINK_RECORD(MsgAccountRegister,
    (String, std::string, Account, 1)
    (String, std::string, Password, 2, Secret)
    (String, std::string, Email, 3)
    (Int, std::int32_t, RegisterRegion, 4)
    (Int64, std::int64_t, IPID, 5));

// IP has number 0, so what a sender puts there never reaches the receiver; it is a place for the
// local side to note a value. Number 3 is skipped, which is why the version starts at 4.
OLDER_LINK_RECORD(MsgAccountLogin,
    (String, std::string, Account, 1)
    (String, std::string, Password, 2, Secret)
    (Int, std::int32_t, MajorVersion, 4)
    (Int, std::int32_t, MinorVersion, 5)
    (Int, std::int32_t, PatchVersion, 6)
    (String, std::string, Channel, 7)
    (String, std::string, Android_ID, 8)
    (String, std::string, IOS_ID, 9)
    (String, std::string, Country, 10)
    (String, std::string, Language, 11)
    (String, std::string, DevicePlatform, 12)
    (String, std::string, OsVersion, 13)
    (String, std::string, DeviceModel, 14)
    (String, std::string, IP, 0));

// Sends both the position and the card id; the answer returns only the index, so the sender has to
// remember which card stood there.
OLDER_LINK_RECORD(MsgBuySingleCard,
    (Int, std::int32_t, cardIndex, 1)
    (Int, std::int32_t, cardId, 2));

// Check for Bought, which is 3; a zero Result means AlreadyBought.
OLDER_LINK_RECORD(MsgBuySingleCardResult,
    (Int, std::int32_t, index, 1)
    (Enum, BuySingleCardResultEnum, Result, 2));

// Gold and diamond costs are separate fields next to IsFree, so a zero cost and a free pack are
// distinct statements.
OLDER_LINK_RECORD(MsgBuyCardPack,
    (Int, std::int32_t, CardPackIndex, 1)
    (Int, std::int32_t, GoldCost, 2)
    (Int, std::int32_t, DiamondCost, 3)
    (String, std::string, PackVersion, 4)
    (Bool, bool, IsFree, 5));

// Result has number 2 and the drawn cards come before it, so check for PackDrawn before showing
// cardPack.
OLDER_LINK_RECORD(MsgBuyCardPackResult,
    (List, std::vector<std::int32_t>, cardPack, 1)
    (Enum, BuyCardPackResultEnum, Result, 2)
    (Int, std::int32_t, CardPackId, 3)
    (Int, std::int32_t, PaidBuysToday, 4));

OLDER_LINK_RECORD(MsgBuyCardPackRequest,
    (Int, std::int32_t, CardPackId, 1)
    (Int, std::int32_t, PaidBuysToday, 2));

OLDER_LINK_RECORD(MsgBuyProduct,
    (String, std::string, ProductId, 1)
    (String, std::string, ChannelName, 2)
    (String, std::string, ExtraData, 3));

// The answer returns StallIndex but not ItemId, so a purchase is matched to its answer by shop and
// stall.
OLDER_LINK_RECORD(MsgBuyShopGoods,
    (Int, std::int32_t, ShopType, 1)
    (Int, std::int32_t, StallIndex, 2)
    (Int, std::int32_t, ItemId, 3));

// PurchaseResults is a list of byte blocks, one for each decoded result, so a single purchase can
// yield several items.
OLDER_LINK_RECORD(MsgBuyShopGoodsResult,
    (Int, std::int32_t, ShopType, 1)
    (Int, std::int32_t, StallIndex, 2)
    (Int, std::int32_t, Result, 3)
    (List, std::vector<std::vector<std::uint8_t>>, PurchaseResults, 4));

// The three gift answers (a level gift bought, a gift and a points gift claimed) are one shape: the gift,
// the result and the serialised items it gave.
#define OLDER_GIFT_CLAIM_RESULT_FIELDS \
    (Int, std::int32_t, GiftId, 1)     \
    (Int, std::int32_t, Result, 2)     \
    (List, std::vector<std::vector<std::uint8_t>>, ClaimResults, 3)

// Expands the shared field list, as do MsgClaimGiftResult and MsgClaimPointsGiftResult. They
// remain distinct C++ types with identical bodies, so changing the macro changes all three
// messages at once.
OLDER_LINK_RECORD(MsgBuyLevelGiftResult, OLDER_GIFT_CLAIM_RESULT_FIELDS);

// IsWin allows a defeat to be reported here as well, with LossesLeft telling how many remain.
OLDER_LINK_RECORD(MsgEventVictoryReward,
    (Int, std::int32_t, RewardAmount, 1)
    (Bool, bool, IsWin, 2)
    (Int, std::int32_t, LossesLeft, 3)
    (Int, std::int32_t, StageRewardType, 4)
    (Int, std::int32_t, EventNo, 5)
    (Int, std::int32_t, WinsSoFar, 6));

// Daily and weekly values are parallel pairs: numbers 1 and 3 belong to the day, 2 and 4 to the
// week.
OLDER_LINK_RECORD(MsgActivityInfo,
    (Int, std::int32_t, DailyActivity, 1)
    (Int, std::int32_t, WeeklyActivity, 2)
    (List, std::vector<std::int32_t>, DailyActivityClaimed, 3)
    (List, std::vector<std::int32_t>, WeeklyActivityClaimed, 4));

// The result code follows the list, number 3 after number 2, the reverse of the gift answers.
OLDER_LINK_RECORD(MsgActivityRewardInfo,
    (Int, std::int32_t, ID, 1)
    (List, std::vector<std::vector<std::uint8_t>>, ClaimResults, 2)
    (Int, std::int32_t, RewardResult, 3));

OLDER_LINK_RECORD(MsgEnterCardPackShop, (Int, std::int32_t, PackShop, 1));

// The currencies change order between the two pairs: Coin 1 and Diamond 2, but PackDiamond 4 and
// PackCoin 5. All four are int32, so a mix-up compiles without complaint.
OLDER_LINK_RECORD(MsgEnterCardPackShopResult,
    (Int, std::int32_t, Coin, 1)
    (Int, std::int32_t, Diamond, 2)
    (Int, std::int32_t, Result, 3)
    (Int, std::int32_t, PackDiamond, 4)
    (Int, std::int32_t, PackCoin, 5)
    (List, std::vector<std::int32_t>, cardList, 6));

// CardRecord is declared before RefreshSpan but has the higher number, 5 against 4; go by the
// numbers. RefreshSpan is an OlderTime pointer and can be null.
OLDER_LINK_RECORD(MsgEnterBlackMarketResult,
    (Int, std::int32_t, Crystal, 1)
    (Int, std::int32_t, RefreshDiamond, 2)
    (List, std::vector<std::int32_t>, RefreshCards, 3)
    (List, std::vector<std::int32_t>, CardRecord, 5)
    (Bean, std::shared_ptr<OlderTime>, RefreshSpan, 4));

// Lost races occupy two fixed fields, so no more than two can be reported.
OLDER_LINK_RECORD(MsgStarSeaExpeditionResult,
    (Bool, bool, IsWin, 1)
    (Int, std::int32_t, RewardAmount, 2)
    (Int, std::int32_t, StarSeaBatch, 3)
    (Int, std::int32_t, LostRace1, 4)
    (Int, std::int32_t, LostRace2, 5));

// Presents a SessionToken where MsgAccountLogin presents a password. The device fields have the
// same kinds but lower numbers, Country being 8 here and 10 there, so fill each message by field
// name.
OLDER_LINK_RECORD(MsgReconnectHandshake,
    (String, std::string, Account, 1)
    (String, std::string, SessionToken, 2, Secret)
    (Int, std::int32_t, MajorVersion, 3)
    (Int, std::int32_t, MinorVersion, 4)
    (Int, std::int32_t, PatchVersion, 5)
    (String, std::string, AndroidId, 6)
    (String, std::string, IOSid, 7)
    (String, std::string, Country, 8)
    (String, std::string, Language, 9)
    (String, std::string, DevicePlatform, 10)
    (String, std::string, OsVersion, 11)
    (String, std::string, DeviceModel, 12));

// Result is a plain integer here, not an AccountLoginResult, and the token comes before it.
OLDER_LINK_RECORD(MsgReconnectHandshakeResult,
    (String, std::string, SessionToken, 1, Secret)
    (Int, std::int32_t, Result, 2));

// Task is a bare integer, while MsgTaskProgressUpdate uses TaskKind; comparing the two needs an
// explicit cast.
OLDER_LINK_RECORD(MsgClaimTaskReward,
    (Int, std::int32_t, Task, 1)
    (Int, std::int32_t, taskIndex, 2));

// Success is 1, from GenericResult. Reward and RewardAmount are separate numbers, and the unlocked
// pack and the card have fields of their own beside them.
OLDER_LINK_RECORD(MsgClaimTaskRewardResult,
    (Enum, GenericResult, Result, 1)
    (Int, std::int32_t, Reward, 2)
    (Int, std::int32_t, RewardAmount, 3)
    (String, std::string, RewardName, 4)
    (Int, std::int32_t, UnlockedPackId, 5)
    (Int, std::int32_t, UnlockedPackCount, 6)
    (Int, std::int32_t, CardId, 7));

OLDER_LINK_RECORD(MsgClaimTaskResult,
    (Int, std::int32_t, Task, 1)
    (Int, std::int32_t, ClaimStage, 2)
    (Int, std::int32_t, Result, 3)
    (List, std::vector<std::vector<std::uint8_t>>, ClaimResults, 4));

OLDER_LINK_RECORD(MsgClaimGiftResult, OLDER_GIFT_CLAIM_RESULT_FIELDS);

// Adds the index of the chosen reward; the answer returns GiftId but not the index, so the sender
// must remember its choice.
OLDER_LINK_RECORD(MsgClaimPointsGift,
    (Int, std::int32_t, GiftId, 1)
    (Int, std::int32_t, ChosenRewardIndex, 2));

OLDER_LINK_RECORD(MsgClaimPointsGiftResult, OLDER_GIFT_CLAIM_RESULT_FIELDS);

// Has the numbers and kinds of the gift answers, but its first field is a tier and not a gift id,
// so it is written out instead of using their macro.
OLDER_LINK_RECORD(MsgClaimPointsMatchGiftResult,
    (Int, std::int32_t, PointsMatchTier, 1)
    (Int, std::int32_t, Result, 2)
    (List, std::vector<std::vector<std::uint8_t>>, ClaimResults, 3));

// MailId is 64-bit, like MailData::MailId, by which the answer finds its mail. Do not replace this
// list with the gift macro, whose first field is only 32 bits wide.
OLDER_LINK_RECORD(MsgClaimMailAttachmentResult,
    (Int64, std::int64_t, MailId, 1)
    (Int, std::int32_t, Result, 2)
    (List, std::vector<std::vector<std::uint8_t>>, ClaimResults, 3));

// ProductType is a PaymentTypeEnum whose zero is PetrelBlessing, so an unset type looks like a
// real product.
OLDER_LINK_RECORD(MsgVerifyIosOrder,
    (String, std::string, transactionIdentifier, 1)
    (String, std::string, receipt, 2, Secret)
    (Enum, PaymentTypeEnum, ProductType, 3));
