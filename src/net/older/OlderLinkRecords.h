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

enum class AnnouncementViewResult : std::int32_t {
    Success = 0,
    NoSuchAnnouncement = 1,
    AlreadyViewed = 2,
    Expired = 3,
};

}  // namespace VornNet

enum class MatchTypeEnum : std::int32_t {
    PointsMatch = 0,
    FunMatch = 1,
};

enum class GenericResult : std::int32_t {
    Success = 1,
    Failed = 2,
};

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

enum class M2GMatchOpponentResult : std::int32_t {
    None = 0,
    Matched_SameServerInitiator = 1,
    Matched_SameServerResponder = 2,
    Matched_CrossServer = 3,
    MatchTimedOut = 4,
    MatchedAi = 5,
    MatchCancelled = 6,
};

enum class PaidOrderResultEnum : std::int32_t {
    Success = 0,
    PaymentNotUnlocked = 1,
    SystemError = 2,
    AlreadyPurchased = 3,
    PurchaseTooFrequent = 4,
};

enum class PasswordChangeResult : std::int32_t {
    Success = 0,
    SystemError = 1,
    NoSuchAccount = 2,
    WrongVerifyCode = 3,
    VerifyCodeExpired = 4,
    TooFrequent = 5,
    BadNewPasswordFormat = 6,
};

enum class MarqueeTemplateEnum : std::int32_t {
    TempNotice = 0,
    PvpOpened = 1,
    TreasuryOpened = 2,
};

enum class BuySingleCardResultEnum : std::int32_t {
    AlreadyBought = 0,
    MaxCopiesOwned = 1,
    NotEnoughDust = 2,
    Bought = 3,
};

enum class BuyCardPackResultEnum : std::int32_t {
    PackDrawn = 0,
    SoldOut = 1,
    PackLocked = 2,
    NotEnoughGold = 3,
    WrongCount = 4,
    ShopLocked = 5,
    NotEnoughDiamonds = 6,
};

enum class PaymentTypeEnum : std::int32_t {
    PetrelBlessing = 0,
    LeilaWish = 1,
    BillBalloon = 2,
    MeijiIllusionBox = 3,
    MiraFortune = 4,
    TestPayment = 5,
    DiamondPayment = 6,
};

enum class CreateRoleResultEnum : std::int32_t {
    Success = 0,
    NameTooShort = 1,
    NameTooLong = 2,
    HasSystemChars = 3,
    HasSensitiveWords = 4,
    NameTaken = 5,
    SystemError = 6,
};

enum class NoticePrizeKind : std::int32_t {
    None = 0,
    Gold = 1,
    Dust = 2,
    Stamina = 3,
    Card = 4,
};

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

enum class StarOceanDifficultyLevelEnum : std::int32_t {
    StarOceanDifficultyLevel_Normal = 0,
    StarOceanDifficultyLevel_Nightmare = 1,
    StarOceanDifficultyLevel_Hell = 2,
    Max = 3,
};

enum class ChallengeType : std::int32_t {
    ServerWide = 0,
    Private = 1,
};

enum class LimitedMatchOpenBoxResultEnum : std::int32_t {
    Failed = 0,
    AllPacksOpened = 1,
    PreviousPackNotChosen = 2,
    NotEntered = 3,
    Opened = 4,
};

enum class LimitedMatchEntryResult : std::int32_t {
    Success = 0,
    MatchNotOpen = 1,
    Failed = 2,
    NotEnoughStamina = 3,
    PreviousMatchUnfinished = 4,
    MatchLocked = 5,
};

enum class LimitedMatchSaveDeckResultEnum : std::int32_t {
    Success = 0,
    Failed = 1,
};

namespace VornNet {
#define IPaddress_FIELDS(F)            \
    F(String, std::string, address, 1) \
    F(Int, std::int32_t, port, 2)      \
    F(Enum, ServerRegion, Region, 3)
struct IPaddress {
    OLDER_LINK_RECORD_AS(IPaddress, VornNet_IPaddress)

    IPaddress() : port(1111) {}

    // "region  address :port".
    std::string ToString() const;
};
#undef IPaddress_FIELDS
}  // namespace VornNet

#define toPcMsg_FIELDS(F)                       \
    F(Bytes, std::vector<std::uint8_t>, msg, 1) \
    F(UInt64, std::uint64_t, playerID, 2)       \
    F(UInt16, std::uint16_t, type, 3)
struct toPcMsg {
    OLDER_LINK_RECORD(toPcMsg)

    toPcMsg() = default;
    toPcMsg(std::vector<std::uint8_t> msg_, std::uint64_t playerID_, std::uint16_t type_) : msg(std::move(msg_)), playerID(playerID_), type(type_) {}
};
#undef toPcMsg_FIELDS

#define Notice_FIELDS(F)                                \
    F(Int, std::int32_t, ID, 1)                         \
    F(String, std::string, ChineseTitle, 100)           \
    F(String, std::string, ChineseContent, 200)         \
    F(String, std::string, EnglishTitle, 101)           \
    F(String, std::string, EnglishContent, 201)         \
    F(String, std::string, RussianTitle, 102)           \
    F(String, std::string, RussianContent, 202)         \
    F(String, std::string, FrenchTitle, 103)            \
    F(String, std::string, FrenchContent, 203)          \
    F(String, std::string, GermanTitle, 104)            \
    F(String, std::string, GermanContent, 204)          \
    F(Enum, NoticePrizeKind, PrizeKind, 4)              \
    F(Int, std::int32_t, PrizeCount, 5)                 \
    F(Bean, std::shared_ptr<OlderTime>, PublishTime, 6) \
    F(Bool, bool, Expired, 7)
struct Notice {
    OLDER_LINK_RECORD(Notice)

    // "[publish time]Chinese title".
    std::string ToString() const;
};
#undef Notice_FIELDS

#define MailData_FIELDS(F)                              \
    F(Int64, std::int64_t, MailId, 1)                   \
    F(String, std::string, Sender, 2)                   \
    F(String, std::string, MailTitle, 3)                \
    F(String, std::string, MailBody, 4)                 \
    F(String, std::string, MailAttachment, 5)           \
    F(String, std::string, Target, 6)                   \
    F(Bool, bool, IsRead, 7)                            \
    F(Bool, bool, IsClaimed, 8)                         \
    F(Bool, bool, IsDeleted, 9)                         \
    F(Bean, std::shared_ptr<OlderTime>, ExpireTime, 10) \
    F(Bean, std::shared_ptr<OlderTime>, CreateTime, 11) \
    F(String, std::string, Params, 12)
struct MailData {
    OLDER_LINK_RECORD(MailData)
};
#undef MailData_FIELDS

#define LampMsg_FIELDS(F)                              \
    F(Enum, VornNet::MarqueeTemplateEnum, Template, 1) \
    F(List, std::vector<std::string>, Params, 2)
struct LampMsg {
    OLDER_LINK_RECORD(LampMsg)

    LampMsg() = default;
    LampMsg(VornNet::MarqueeTemplateEnum template_, std::vector<std::string> params_) : Template(template_), Params(std::move(params_)) {}
};
#undef LampMsg_FIELDS

#define GSLocal_FIELDS(F)                                    \
    F(Bean, std::shared_ptr<VornNet::IPaddress>, address, 1) \
    F(Int, std::int32_t, UniqueId, 3)
struct GSLocal {
    OLDER_LINK_RECORD(GSLocal)

    GSLocal() = default;
    GSLocal(std::shared_ptr<VornNet::IPaddress> address_, std::int32_t uniqueId_) : address(std::move(address_)), UniqueId(uniqueId_) {}

    // "[id]  address".
    std::string ToString() const;
};
#undef GSLocal_FIELDS

#define ServerStatusReport_FIELDS(F)             \
    F(Int, std::int32_t, OnlinePlayers, 1)       \
    F(Int, std::int32_t, LoggingInPlayers, 2)    \
    F(Int, std::int32_t, FunMatchPlayers, 3)     \
    F(Int, std::int32_t, PvePlayers, 4)          \
    F(Int, std::int32_t, TreasuryPlayers, 5)     \
    F(Int, std::int32_t, StarSeaPlayers, 6)      \
    F(Int, std::int32_t, WeeklyMatchPlayers, 7)  \
    F(Int, std::int32_t, MeteorBoutPlayers, 8)   \
    F(Int, std::int32_t, MatchTimeoutPlayers, 9) \
    F(Int, std::int32_t, PointsMatchPlayers, 10)
struct ServerStatusReport {
    OLDER_LINK_RECORD(ServerStatusReport)
};
#undef ServerStatusReport_FIELDS

#define GmGiveItems_FIELDS(F)       \
    F(String, std::string, Name, 1) \
    F(Enum, SupplyKind, Kind, 2)    \
    F(Int, std::int32_t, Count, 3)
struct GmGiveItems {
    OLDER_LINK_RECORD(GmGiveItems)
};
#undef GmGiveItems_FIELDS

#define GmCommandResult_FIELDS(F)                  \
    F(Enum, GmCommandResultKind, CommandKind, 1)   \
    F(Bytes, std::vector<std::uint8_t>, Result, 2)
struct GmCommandResult {
    OLDER_LINK_RECORD(GmCommandResult)

    GmCommandResult() = default;
    GmCommandResult(GmCommandResultKind kind_, std::vector<std::uint8_t> result_) : CommandKind(kind_), Result(std::move(result_)) {}
};
#undef GmCommandResult_FIELDS

#define GsLoginResult_FIELDS(F)                              \
    F(Enum, AccountLoginResult, Result, 1)                   \
    F(Bean, std::shared_ptr<VornNet::IPaddress>, Address, 2) \
    F(Bytes, std::vector<std::uint8_t>, Data, 3)             \
    F(String, std::string, TOKEN, 4, Secret)                 \
    F(String, std::string, Account, 5)                       \
    F(String, std::string, PlayerName, 6)
struct GsLoginResult {
    OLDER_LINK_RECORD(GsLoginResult)

    GsLoginResult() = default;
    GsLoginResult(AccountLoginResult result_) : Result(result_) {}
};
#undef GsLoginResult_FIELDS

#define LeaderboardEntry_FIELDS(F)        \
    F(Int, std::int32_t, Place, 1)        \
    F(UInt64, std::uint64_t, PlayerId, 2) \
    F(Int, std::int32_t, PlaceChange, 3)  \
    F(String, std::string, Name, 4)       \
    F(Int, std::int32_t, RankTier, 5)
struct LeaderboardEntry {
    OLDER_LINK_RECORD(LeaderboardEntry)

    LeaderboardEntry() = default;
    LeaderboardEntry(std::int32_t place_, std::uint64_t playerId_, std::string name_, std::int32_t rankTier_, std::int32_t placeChange_) : Place(place_), PlayerId(playerId_), PlaceChange(placeChange_), Name(std::move(name_)), RankTier(rankTier_) {}
};
#undef LeaderboardEntry_FIELDS

#define LeaderboardUnit_FIELDS(F)       \
    F(Int, std::int32_t, Score, 1)      \
    F(String, std::string, Name, 2)     \
    F(Int, std::int32_t, RefreshDay, 3) \
    F(Bool, bool, IsNewbie, 4)          \
    F(Bool, bool, WasNewbieLastTime, 5)
struct LeaderboardUnit {
    OLDER_LINK_RECORD(LeaderboardUnit)

    // Puts a copy of this entry into `list`, kept in descending score order with at most `maxCount`
    // entries, after removing every entry of the same name (that removal stands whatever the outcome). An
    // equal score stays ahead. `place` is the 1-based place, or 999 with false when the entry does not fit.
    bool InsertIntoList(std::vector<std::shared_ptr<LeaderboardUnit>>& list, std::int32_t maxCount,
                        std::int32_t& place) const;
    // Removes every entry whose name equals this entry's (ordinal) and answers how many went.
    std::int32_t RemoveFromList(std::vector<std::shared_ptr<LeaderboardUnit>>& list) const;
};
#undef LeaderboardUnit_FIELDS

#define OpenTime_FIELDS(F)               \
    F(String, std::string, StartTime, 1) \
    F(String, std::string, EndTime, 2)
struct OpenTime {
    OLDER_LINK_RECORD(OpenTime)
};
#undef OpenTime_FIELDS

#define ChallengeRecord_FIELDS(F)                           \
    F(Int64, std::int64_t, ChallengeId, 1)                  \
    F(String, std::string, ChallengerAccount, 2)            \
    F(UInt64, std::uint64_t, ChallengerId, 3)               \
    F(Int, std::int32_t, ChallengerServerId, 4)             \
    F(Bytes, std::vector<std::uint8_t>, ChallengerInfo, 5)  \
    F(Bean, std::shared_ptr<DeckRecord>, ChallengerDeck, 6) \
    F(String, std::string, DefenderAccount, 7)              \
    F(UInt64, std::uint64_t, DefenderId, 8)                 \
    F(Int, std::int32_t, DefenderServerId, 9)               \
    F(Bytes, std::vector<std::uint8_t>, DefenderInfo, 10)   \
    F(Bean, std::shared_ptr<DeckRecord>, DefenderDeck, 11)  \
    F(Enum, ChallengeType, Type, 12)                        \
    F(Bean, std::shared_ptr<OlderTime>, ExpireTime, 13)     \
    F(Int, std::int32_t, Winner, 14)
struct ChallengeRecord {
    OLDER_LINK_RECORD(ChallengeRecord)
};
#undef ChallengeRecord_FIELDS

#define LimitedMatchMagicBoxResult_FIELDS(F)          \
    F(Enum, LimitedMatchOpenBoxResultEnum, Result, 1) \
    F(List, std::vector<std::int32_t>, NewCards, 2)   \
    F(Int, std::int32_t, NextPackRaceForecast, 3)
struct LimitedMatchMagicBoxResult {
    OLDER_LINK_RECORD(LimitedMatchMagicBoxResult)
};
#undef LimitedMatchMagicBoxResult_FIELDS

#define GmPlayerView_FIELDS(F)                                    \
    F(Int, std::int32_t, ServerId, 999)                           \
    F(String, std::string, Name, 1003)                            \
    F(String, std::string, Account, 1004)                         \
    F(Int, std::int32_t, Gold, 2)                                 \
    F(Int, std::int32_t, Vitality, 3)                             \
    F(Int, std::int32_t, DeckCount, 1001)                         \
    F(Int, std::int32_t, OwnedCardCount, 1000)                    \
    F(Int, std::int32_t, FunMatchCount, 8)                        \
    F(Int, std::int32_t, FunMatchWins, 9)                         \
    F(Int, std::int32_t, TotalClears, 14)                         \
    F(Int, std::int32_t, TotalWins, 15)                           \
    F(Int, std::int32_t, TotalChallenges, 17)                     \
    F(Int, std::int32_t, Dust, 22)                                \
    F(Int, std::int32_t, RankTierScore, 301)                      \
    F(Int, std::int32_t, RankTierMatchCount, 302)                 \
    F(Int, std::int32_t, RankTierBest, 303)                       \
    F(Int, std::int32_t, RankTierWins, 304)                       \
    F(Bean, std::shared_ptr<OlderTime>, CreatedAt, 403)           \
    F(Int, std::int32_t, StarSeaClearsToday, 501)                 \
    F(Int, std::int32_t, StarSeaExpeditionWins, 503)              \
    F(Int, std::int32_t, PacksOpened, 605)                        \
    F(Enum, StarOceanDifficultyLevelEnum, StarSeaDifficulty, 608) \
    F(Int, std::int32_t, TreasuryLossesToday, 609)                \
    F(Int, std::int32_t, TreasuryWinsToday, 610)                  \
    F(Int, std::int32_t, MaxCombatPower, 612)                     \
    F(String, std::string, PayCount, 1002)                        \
    F(Int, std::int32_t, TotalGoldIncome, 619)                    \
    F(Int, std::int32_t, TotalDustIncome, 620)                    \
    F(Int, std::int32_t, WeeklyWins, 622)                         \
    F(Int, std::int32_t, LastWeekWins, 624)                       \
    F(Int, std::int32_t, LimitedRunWins, 625)                     \
    F(Int, std::int32_t, LimitedLosses, 627)                      \
    F(Int, std::int32_t, WeeklyBestPlace, 633)                    \
    F(Int, std::int32_t, WeeklyThirdPlaces, 634)                  \
    F(Int, std::int32_t, WeeklySecondPlaces, 635)                 \
    F(Int, std::int32_t, WeeklyFirstPlaces, 636)                  \
    F(Int, std::int32_t, TreasuryPerfectRuns, 637)                \
    F(Int, std::int32_t, LimitedPerfectRuns, 638)                 \
    F(Int, std::int32_t, NormalStarSeaClears, 639)                \
    F(Int, std::int32_t, NightmareStarSeaClears, 640)             \
    F(Int, std::int32_t, HellStarSeaClears, 641)
struct GmPlayerView {
    OLDER_LINK_RECORD(GmPlayerView)
};
#undef GmPlayerView_FIELDS

#define MsgG2MMatchInfo_FIELDS(F)               \
    F(UInt64, std::uint64_t, ID, 2)             \
    F(String, std::string, Name, 3)             \
    F(Int, std::int32_t, ReferenceScore, 6)     \
    F(Int, std::int32_t, Country, 7)            \
    F(List, std::vector<std::int32_t>, Deck, 8) \
    F(Int, std::int32_t, ReferenceCount, 9)     \
    F(Int, std::int32_t, MatchId, 10)           \
    F(Int, std::int32_t, RankTier, 11)          \
    F(Bool, bool, Newbie, 12)                   \
    F(Int, std::int32_t, Avatar, 13)            \
    F(Int, std::int32_t, Grade, 14)
struct MsgG2MMatchInfo {
    OLDER_LINK_RECORD(MsgG2MMatchInfo)
};
#undef MsgG2MMatchInfo_FIELDS

#define MsgIosOrderDeliveryRequest_FIELDS(F)          \
    F(String, std::string, OrderNumber, 1)            \
    F(String, std::string, PaymentReceipt, 2, Secret)
struct MsgIosOrderDeliveryRequest {
    OLDER_LINK_RECORD(MsgIosOrderDeliveryRequest)
};
#undef MsgIosOrderDeliveryRequest_FIELDS

#define MsgL2SChallengeResult_FIELDS(F)                      \
    F(Int, std::int32_t, BattlefieldIndex, 1)                \
    F(String, std::string, OpponentAccount, 2)               \
    F(UInt64, std::uint64_t, OpponentId, 3)                  \
    F(Enum, L2GChallengeResult, Result, 5)                   \
    F(Int, std::int32_t, OpponentServerId, 6)                \
    F(Bytes, std::vector<std::uint8_t>, OpponentInfo, 7)     \
    F(List, std::vector<std::int32_t>, OpponentDeck, 8)      \
    F(Bean, std::shared_ptr<DeckRecord>, MyDeck, 9)          \
    F(Bean, std::shared_ptr<ChallengeRecord>, Challenge, 10)
struct MsgL2SChallengeResult {
    OLDER_LINK_RECORD(MsgL2SChallengeResult)
};
#undef MsgL2SChallengeResult_FIELDS

#define MsgM2GMatchOpponentResult_FIELDS(F)             \
    F(Int, std::int32_t, BattlefieldIndex, 1)           \
    F(UInt64, std::uint64_t, OpponentId, 2)             \
    F(String, std::string, OpponentName, 3)             \
    F(Enum, M2GMatchOpponentResult, Result, 4)          \
    F(Int, std::int32_t, OpponentServerId, 5)           \
    F(Int, std::int32_t, OpponentScore, 6)              \
    F(Int, std::int32_t, OpponentCountry, 7)            \
    F(List, std::vector<std::int32_t>, OpponentDeck, 8) \
    F(Int, std::int32_t, OpponentMatchId, 9)            \
    F(Int, std::int32_t, OpponentRankTier, 10)          \
    F(Int, std::int32_t, OpponentAvatar, 11)
struct MsgM2GMatchOpponentResult {
    OLDER_LINK_RECORD(MsgM2GMatchOpponentResult)
};
#undef MsgM2GMatchOpponentResult_FIELDS

#define MsgPvpOpenTime_FIELDS(F)                        \
    F(Double, double, IntervalMinutes, 1)               \
    F(Double, double, OpenMinutes, 2)                   \
    F(Bean, std::shared_ptr<OlderTime>, LastOpenUtc, 3)
struct MsgPvpOpenTime {
    OLDER_LINK_RECORD(MsgPvpOpenTime)

    // Moves LastOpenUtc to the start of the opening running now or coming next.
    void RecalcNextOpenTime();
    // True while an opening runs: LastOpenUtc before now and its end after now.
    bool IsPvpOpen() const;
};
#undef MsgPvpOpenTime_FIELDS

#define MsgS2LAcceptChallenge_FIELDS(F)                   \
    F(String, std::string, AccepterAccount, 1)            \
    F(UInt64, std::uint64_t, AccepterId, 2)               \
    F(Int, std::int32_t, AccepterServerId, 3)             \
    F(Bytes, std::vector<std::uint8_t>, AccepterInfo, 4)  \
    F(Bean, std::shared_ptr<DeckRecord>, AccepterDeck, 5) \
    F(Int64, std::int64_t, ChallengeId, 6)
struct MsgS2LAcceptChallenge {
    OLDER_LINK_RECORD(MsgS2LAcceptChallenge)
};
#undef MsgS2LAcceptChallenge_FIELDS

#define MsgS2LChallenge_FIELDS(F)                           \
    F(String, std::string, ChallengerAccount, 1)            \
    F(UInt64, std::uint64_t, ChallengerId, 2)               \
    F(Int, std::int32_t, ChallengerServerId, 3)             \
    F(Bytes, std::vector<std::uint8_t>, ChallengerInfo, 4)  \
    F(Bean, std::shared_ptr<DeckRecord>, ChallengerDeck, 5) \
    F(String, std::string, AccepterAccount, 6)
struct MsgS2LChallenge {
    OLDER_LINK_RECORD(MsgS2LChallenge)
};
#undef MsgS2LChallenge_FIELDS

#define MsgTempAddMoney_FIELDS(F)    \
    F(Int, std::int32_t, coin, 1)    \
    F(Int, std::int32_t, diamond, 2) \
    F(Int, std::int32_t, crystal, 3)
struct MsgTempAddMoney {
    OLDER_LINK_RECORD(MsgTempAddMoney)
};
#undef MsgTempAddMoney_FIELDS

#define MsgOrderRequest_FIELDS(F)                \
    F(String, std::string, playeracc, 1)         \
    F(String, std::string, PaymentType, 2)       \
    F(String, std::string, OrderNumber, 3)       \
    F(String, std::string, Signature, 4, Secret) \
    F(Int, std::int32_t, Price, 5)
struct MsgOrderRequest {
    OLDER_LINK_RECORD(MsgOrderRequest)
};
#undef MsgOrderRequest_FIELDS

#define MsgPaidOrderResult_FIELDS(F)                    \
    F(Enum, PaidOrderResultEnum, Result, 1)             \
    F(Bean, std::shared_ptr<MsgOrderRequest>, Order, 2)
struct MsgPaidOrderResult {
    OLDER_LINK_RECORD(MsgPaidOrderResult)
};
#undef MsgPaidOrderResult_FIELDS

// The save record reads the kind as the tasks' enumeration, as it was declared there first.
#define MsgTaskProgressUpdate_FIELDS(F) \
    F(Enum, TaskKind, Task, 1)          \
    F(Int, std::int32_t, Progress, 2)
struct MsgTaskProgressUpdate {
    OLDER_LINK_RECORD(MsgTaskProgressUpdate)
};
#undef MsgTaskProgressUpdate_FIELDS

#define MsgSaveDeckInfoResult_FIELDS(F)               \
    F(Enum, GenericResult, Result, 1)                 \
    F(Bean, std::shared_ptr<DeckRecord>, deckInfo, 2) \
    F(Int, std::int32_t, deckIndex, 3)
struct MsgSaveDeckInfoResult {
    OLDER_LINK_RECORD(MsgSaveDeckInfoResult)
};
#undef MsgSaveDeckInfoResult_FIELDS

#define MsgSaveCurrentDeck_FIELDS(F)              \
    F(Int, std::int32_t, DeckIndex, 1)            \
    F(Bean, std::shared_ptr<DeckRecord>, Deck, 2)
struct MsgSaveCurrentDeck {
    OLDER_LINK_RECORD(MsgSaveCurrentDeck)
};
#undef MsgSaveCurrentDeck_FIELDS

#define MsgRenameDeck_FIELDS(F)         \
    F(String, std::string, DeckName, 1) \
    F(Int, std::int32_t, DeckIndex, 2)
struct MsgRenameDeck {
    OLDER_LINK_RECORD(MsgRenameDeck)
};
#undef MsgRenameDeck_FIELDS

#define MsgCreateRoleResult_FIELDS(F)              \
    F(Enum, CreateRoleResultEnum, CreateResult, 1) \
    F(UInt64, std::uint64_t, PlayerId, 2)          \
    F(String, std::string, PlayerName, 3)          \
    F(String, std::string, MailAddress, 4)
struct MsgCreateRoleResult {
    OLDER_LINK_RECORD(MsgCreateRoleResult)
};
#undef MsgCreateRoleResult_FIELDS

#define MsgRefreshShopGoods_FIELDS(F) \
    F(Int, std::int32_t, ShopType, 1) \
    F(Int, std::int32_t, Count, 2)
struct MsgRefreshShopGoods {
    OLDER_LINK_RECORD(MsgRefreshShopGoods)
};
#undef MsgRefreshShopGoods_FIELDS

#define MsgRefreshShopGoodsList_FIELDS(F)        \
    F(Int, std::int32_t, ShopType, 1)            \
    F(List, std::vector<std::int32_t>, Goods, 2)
struct MsgRefreshShopGoodsList {
    OLDER_LINK_RECORD(MsgRefreshShopGoodsList)
};
#undef MsgRefreshShopGoodsList_FIELDS

#define MsgRefreshShopGoodsResult_FIELDS(F) \
    F(Int, std::int32_t, ShopType, 1)       \
    F(Int, std::int32_t, Result, 2)         \
    F(Int, std::int32_t, Count, 3)
struct MsgRefreshShopGoodsResult {
    OLDER_LINK_RECORD(MsgRefreshShopGoodsResult)
};
#undef MsgRefreshShopGoodsResult_FIELDS

#define MsgRefreshBlackMarketResult_FIELDS(F)           \
    F(Int, std::int32_t, Crystal, 1)                    \
    F(Int, std::int32_t, RefreshDiamond, 2)             \
    F(List, std::vector<std::int32_t>, RefreshCards, 3) \
    F(Int, std::int32_t, RefreshFlag, 4)                \
    F(Int, std::int32_t, Result, 5)
struct MsgRefreshBlackMarketResult {
    OLDER_LINK_RECORD(MsgRefreshBlackMarketResult)
};
#undef MsgRefreshBlackMarketResult_FIELDS

#define MsgMatchOpponent_FIELDS(F)       \
    F(Enum, MatchTypeEnum, MatchType, 1) \
    F(Int, std::int32_t, DeckNo, 2)
struct MsgMatchOpponent {
    OLDER_LINK_RECORD(MsgMatchOpponent)
};
#undef MsgMatchOpponent_FIELDS

#define MsgMatchOpponentResult_FIELDS(F)    \
    F(Int, std::int32_t, MatchResult, 1)    \
    F(String, std::string, ServerIp, 2)     \
    F(UInt64, std::uint64_t, OpponentId, 3)
struct MsgMatchOpponentResult {
    OLDER_LINK_RECORD(MsgMatchOpponentResult)
};
#undef MsgMatchOpponentResult_FIELDS

#define MsgCardComment_FIELDS(F)       \
    F(Int, std::int32_t, cardID, 1)    \
    F(String, std::string, sender, 2)  \
    F(String, std::string, comment, 3)
struct MsgCardComment {
    OLDER_LINK_RECORD(MsgCardComment)
};
#undef MsgCardComment_FIELDS

#define MsgCombineShardsResult_FIELDS(F) \
    F(Int, std::int32_t, ShardId, 1)     \
    F(Int, std::int32_t, Result, 2)
struct MsgCombineShardsResult {
    OLDER_LINK_RECORD(MsgCombineShardsResult)
};
#undef MsgCombineShardsResult_FIELDS

#define MsgWeeklyMatchBattleResult_FIELDS(F)               \
    F(Bool, bool, Won, 1)                                  \
    F(List, std::vector<std::int32_t>, EliminatedRaces, 2) \
    F(Int, std::int32_t, RevivedRace, 3)
struct MsgWeeklyMatchBattleResult {
    OLDER_LINK_RECORD(MsgWeeklyMatchBattleResult)
};
#undef MsgWeeklyMatchBattleResult_FIELDS

#define MsgWeeklyMatchRankReward_FIELDS(F)       \
    F(Int, std::int32_t, Place, 1)               \
    F(Int, std::int32_t, Gold, 2)                \
    F(Int, std::int32_t, Dust, 3)                \
    F(List, std::vector<std::int32_t>, Cards, 4)
struct MsgWeeklyMatchRankReward {
    OLDER_LINK_RECORD(MsgWeeklyMatchRankReward)
};
#undef MsgWeeklyMatchRankReward_FIELDS

#define MsgWeeklyMatchLeaderboardInit_FIELDS(F)                                  \
    F(Int, std::int32_t, WeeklyMatchCycle, 1)                                    \
    F(List, std::vector<std::shared_ptr<LeaderboardUnit>>, LastList, 2)          \
    F(List, std::vector<std::shared_ptr<LeaderboardUnit>>, CurrentList, 3)       \
    F(List, std::vector<std::shared_ptr<LeaderboardUnit>>, LastNewbieList, 4)    \
    F(List, std::vector<std::shared_ptr<LeaderboardUnit>>, CurrentNewbieList, 5)
struct MsgWeeklyMatchLeaderboardInit {
    OLDER_LINK_RECORD(MsgWeeklyMatchLeaderboardInit)
};
#undef MsgWeeklyMatchLeaderboardInit_FIELDS

#define MsgShopInfoResult_FIELDS(F)   \
    F(Int, std::int32_t, ShopType, 1) \
    F(Int, std::int32_t, Count, 2)
struct MsgShopInfoResult {
    OLDER_LINK_RECORD(MsgShopInfoResult)
};
#undef MsgShopInfoResult_FIELDS

#define MsgFriendInfoChanged_FIELDS(F)       \
    F(String, std::string, FriendAccount, 1) \
    F(String, std::string, FriendName, 2)    \
    F(Int, std::int32_t, FriendLevel, 3)     \
    F(Int, std::int32_t, FriendAvatar, 4)    \
    F(Int, std::int32_t, Country, 5)         \
    F(Bool, bool, Online, 6)
struct MsgFriendInfoChanged {
    OLDER_LINK_RECORD(MsgFriendInfoChanged)
};
#undef MsgFriendInfoChanged_FIELDS

#define MsgFriendAddVerify_FIELDS(F)         \
    F(String, std::string, MyAccount, 1)     \
    F(String, std::string, FriendAccount, 2)
struct MsgFriendAddVerify {
    OLDER_LINK_RECORD(MsgFriendAddVerify)
};
#undef MsgFriendAddVerify_FIELDS

#define MsgFriendAddVerifyByName_FIELDS(F) \
    F(String, std::string, MyAccount, 1)   \
    F(String, std::string, FriendName, 2)
struct MsgFriendAddVerifyByName {
    OLDER_LINK_RECORD(MsgFriendAddVerifyByName)
};
#undef MsgFriendAddVerifyByName_FIELDS

#define MsgFriendAddVerifyResult_FIELDS(F)   \
    F(String, std::string, MyAccount, 1)     \
    F(String, std::string, FriendAccount, 2) \
    F(String, std::string, FriendName, 3)    \
    F(Int, std::int32_t, FriendLevel, 4)     \
    F(Int, std::int32_t, FriendAvatar, 5)    \
    F(Int, std::int32_t, Country, 6)         \
    F(Bool, bool, Online, 7)                 \
    F(Int, std::int32_t, Result, 8)
struct MsgFriendAddVerifyResult {
    OLDER_LINK_RECORD(MsgFriendAddVerifyResult)
};
#undef MsgFriendAddVerifyResult_FIELDS

#define MsgFriendVerify_FIELDS(F)                        \
    F(String, std::string, MyAccount, 1)                 \
    F(List, std::vector<std::string>, FriendAccounts, 2)
struct MsgFriendVerify {
    OLDER_LINK_RECORD(MsgFriendVerify)
};
#undef MsgFriendVerify_FIELDS

#define MsgFriendVerifyResult_FIELDS(F)                         \
    F(String, std::string, MyAccount, 1)                        \
    F(List, std::vector<std::vector<std::uint8_t>>, Friends, 2)
struct MsgFriendVerifyResult {
    OLDER_LINK_RECORD(MsgFriendVerifyResult)
};
#undef MsgFriendVerifyResult_FIELDS

#define MsgTesmirPlatformLogin_FIELDS(F)     \
    F(String, std::string, token, 1, Secret) \
    F(Int, std::int32_t, MajorVersion, 2)    \
    F(Int, std::int32_t, MinorVersion, 3)    \
    F(Int, std::int32_t, PatchVersion, 4)
struct MsgTesmirPlatformLogin {
    OLDER_LINK_RECORD(MsgTesmirPlatformLogin)
};
#undef MsgTesmirPlatformLogin_FIELDS

#define MsgPasswordChangeResult_FIELDS(F)          \
    F(String, std::string, Account, 1)             \
    F(Enum, PasswordChangeResult, Result, 2)       \
    F(String, std::string, NewPassword, 3, Secret)
struct MsgPasswordChangeResult {
    OLDER_LINK_RECORD(MsgPasswordChangeResult)
};
#undef MsgPasswordChangeResult_FIELDS

#define MsgPasswordChangeRequest_FIELDS(F)         \
    F(String, std::string, Account, 1)             \
    F(String, std::string, NewPassword, 2, Secret) \
    F(Int, std::int32_t, VerifyCode, 3)            \
    F(Int64, std::int64_t, IPID, 4)
struct MsgPasswordChangeRequest {
    OLDER_LINK_RECORD(MsgPasswordChangeRequest)
};
#undef MsgPasswordChangeRequest_FIELDS

#define MsgAcceptChallenge_FIELDS(F)       \
    F(Int, std::int32_t, DeckIndex, 1)     \
    F(Int64, std::int64_t, ChallengeId, 2)
struct MsgAcceptChallenge {
    OLDER_LINK_RECORD(MsgAcceptChallenge)
};
#undef MsgAcceptChallenge_FIELDS

#define MsgWeChatOrder_FIELDS(F)                 \
    F(String, std::string, MerchantId, 1)        \
    F(String, std::string, PrepayId, 2)          \
    F(String, std::string, NonceString, 4)       \
    F(String, std::string, Signature, 6, Secret) \
    F(String, std::string, PayerAccount, 7)      \
    F(String, std::string, Timestamp, 8)
struct MsgWeChatOrder {
    OLDER_LINK_RECORD(MsgWeChatOrder)
};
#undef MsgWeChatOrder_FIELDS

#define MsgHeartbeat_FIELDS(F)          \
    F(String, std::string, TestText, 1) \
    F(Int64, std::int64_t, Counter, 2)
struct MsgHeartbeat {
    OLDER_LINK_RECORD(MsgHeartbeat)
};
#undef MsgHeartbeat_FIELDS

#define MsgPreBattleReadyDone_FIELDS(F)     \
    F(Int, std::int32_t, BattleType, 1)     \
    F(UInt64, std::uint64_t, OpponentId, 2)
struct MsgPreBattleReadyDone {
    OLDER_LINK_RECORD(MsgPreBattleReadyDone)
};
#undef MsgPreBattleReadyDone_FIELDS

#define MsgPreBattleReady_FIELDS(F)         \
    F(UInt64, std::uint64_t, OpponentId, 1)
struct MsgPreBattleReady {
    OLDER_LINK_RECORD(MsgPreBattleReady)
};
#undef MsgPreBattleReady_FIELDS

#define MsgInBattleMessage_FIELDS(F)  \
    F(String, std::string, ID, 1)     \
    F(String, std::string, sender, 2)
struct MsgInBattleMessage {
    OLDER_LINK_RECORD(MsgInBattleMessage)
};
#undef MsgInBattleMessage_FIELDS

#define MsgChallenge_FIELDS(F)                 \
    F(Int, std::int32_t, DeckIndex, 1)         \
    F(String, std::string, AccepterAccount, 2)
struct MsgChallenge {
    OLDER_LINK_RECORD(MsgChallenge)
};
#undef MsgChallenge_FIELDS

#define MsgLeaderboard_FIELDS(F)                                       \
    F(Int, std::int32_t, LeaderboardVersion, 0)                        \
    F(List, std::vector<std::shared_ptr<LeaderboardUnit>>, Entries, 2)
struct MsgLeaderboard {
    OLDER_LINK_RECORD(MsgLeaderboard)
};
#undef MsgLeaderboard_FIELDS

#define MsgPushBroadcast_FIELDS(F)    \
    F(String, std::string, Info, 1)   \
    F(Int, std::int32_t, Interval, 2)
struct MsgPushBroadcast {
    OLDER_LINK_RECORD(MsgPushBroadcast)
};
#undef MsgPushBroadcast_FIELDS

#define MsgPushPlayerStatus_FIELDS(F)           \
    F(UInt32, std::uint32_t, Vitality, 1)       \
    F(Int, std::int32_t, Diamonds, 2)           \
    F(Int, std::int32_t, PlayerStatus, 3)       \
    F(Float, float, VitalityRecoverySeconds, 4)
struct MsgPushPlayerStatus {
    OLDER_LINK_RECORD(MsgPushPlayerStatus)
};
#undef MsgPushPlayerStatus_FIELDS

#define MsgServerRegister_FIELDS(F)               \
    F(Int, std::int32_t, Kind, 1)                 \
    F(String, std::string, IpAddress, 2)          \
    F(String, std::string, Passphrase, 3, Secret)
struct MsgServerRegister {
    OLDER_LINK_RECORD(MsgServerRegister)
};
#undef MsgServerRegister_FIELDS

#define MsgServerRegisterResult_FIELDS(F) \
    F(Int, std::int32_t, Result, 1)       \
    F(String, std::string, ResultText, 2)
struct MsgServerRegisterResult {
    OLDER_LINK_RECORD(MsgServerRegisterResult)
};
#undef MsgServerRegisterResult_FIELDS

#define MsgViewPrivateChat_FIELDS(F)         \
    F(Int64, std::int64_t, ID, 1)            \
    F(String, std::string, SenderAccount, 2)
struct MsgViewPrivateChat {
    OLDER_LINK_RECORD(MsgViewPrivateChat)
};
#undef MsgViewPrivateChat_FIELDS

#define MsgQueryPvpOpenTimeResult_FIELDS(F)                               \
    F(Bean, std::shared_ptr<OlderTime>, ServerOpenTime, 1)                \
    F(List, std::vector<std::shared_ptr<OpenTime>>, OpenDayPvpPeriods, 2) \
    F(List, std::vector<std::shared_ptr<OpenTime>>, WeekdayPvpPeriods, 3)
struct MsgQueryPvpOpenTimeResult {
    OLDER_LINK_RECORD(MsgQueryPvpOpenTimeResult)
};
#undef MsgQueryPvpOpenTimeResult_FIELDS

#define MsgQueryRefreshDiamondResult_FIELDS(F) \
    F(Int, std::int32_t, diamond, 1)           \
    F(Int, std::int32_t, playerDiamond, 2)
struct MsgQueryRefreshDiamondResult {
    OLDER_LINK_RECORD(MsgQueryRefreshDiamondResult)
};
#undef MsgQueryRefreshDiamondResult_FIELDS

#define MsgQueryLeaderboard_FIELDS(F)    \
    F(Int, std::int32_t, titleIndex, 1)  \
    F(Int, std::int32_t, secondIndex, 2)
struct MsgQueryLeaderboard {
    OLDER_LINK_RECORD(MsgQueryLeaderboard)
};
#undef MsgQueryLeaderboard_FIELDS

#define MsgQueryLeaderboardResult_FIELDS(F)                                    \
    F(Bean, std::shared_ptr<LeaderboardEntry>, playerRank, 1)                  \
    F(List, std::vector<std::shared_ptr<LeaderboardEntry>>, playerRankList, 2)
struct MsgQueryLeaderboardResult {
    OLDER_LINK_RECORD(MsgQueryLeaderboardResult)
};
#undef MsgQueryLeaderboardResult_FIELDS

#define MsgQueryPlayerData_FIELDS(F)   \
    F(Int, std::int32_t, QueryMode, 1)
struct MsgQueryPlayerData {
    OLDER_LINK_RECORD(MsgQueryPlayerData)
};
#undef MsgQueryPlayerData_FIELDS

#define MsgDailyTaskRefresh_FIELDS(F)                     \
    F(List, std::vector<std::int32_t>, TodayTasks, 1)     \
    F(List, std::vector<std::int32_t>, TodayTaskRaces, 2)
struct MsgDailyTaskRefresh {
    OLDER_LINK_RECORD(MsgDailyTaskRefresh)
};
#undef MsgDailyTaskRefresh_FIELDS

#define MsgActivateAvatar_FIELDS(F)                    \
    F(Int, std::int32_t, AvatarId, 1)                  \
    F(Bean, std::shared_ptr<OlderTime>, ExpireTime, 2) \
    F(Bool, bool, Permanent, 3)
struct MsgActivateAvatar {
    OLDER_LINK_RECORD(MsgActivateAvatar)
};
#undef MsgActivateAvatar_FIELDS

#define MsgLoginNotice_FIELDS(F)               \
    F(String, std::string, Content, 1)         \
    F(Int, std::int32_t, CompensationMoney, 2) \
    F(Bool, bool, CompensationClaimed, 3)
struct MsgLoginNotice {
    OLDER_LINK_RECORD(MsgLoginNotice)
};
#undef MsgLoginNotice_FIELDS

#define MsgPointsMatchLeaderboardInit_FIELDS(F)                                  \
    F(Int, std::int32_t, PointsMatchCycle, 1)                                    \
    F(List, std::vector<std::shared_ptr<LeaderboardUnit>>, LastList, 2)          \
    F(List, std::vector<std::shared_ptr<LeaderboardUnit>>, CurrentList, 3)       \
    F(List, std::vector<std::shared_ptr<LeaderboardUnit>>, LastNewbieList, 4)    \
    F(List, std::vector<std::shared_ptr<LeaderboardUnit>>, CurrentNewbieList, 5)
struct MsgPointsMatchLeaderboardInit {
    OLDER_LINK_RECORD(MsgPointsMatchLeaderboardInit)
};
#undef MsgPointsMatchLeaderboardInit_FIELDS

#define MsgPointsMatchGiftInfo_FIELDS(F)     \
    F(Int, std::int32_t, PointsMatchTier, 1) \
    F(Int, std::int32_t, ClaimCycle, 2)      \
    F(Int, std::int32_t, CurrentCycle, 3)
struct MsgPointsMatchGiftInfo {
    OLDER_LINK_RECORD(MsgPointsMatchGiftInfo)
};
#undef MsgPointsMatchGiftInfo_FIELDS

#define MsgPointsMatchResult_FIELDS(F)    \
    F(Bool, bool, IsWin, 1)               \
    F(Int, std::int32_t, MoneyReward, 2)  \
    F(Int, std::int32_t, PointsChange, 3)
struct MsgPointsMatchResult {
    OLDER_LINK_RECORD(MsgPointsMatchResult)
};
#undef MsgPointsMatchResult_FIELDS

#define MsgSignInInfo_FIELDS(F)                                      \
    F(Int, std::int32_t, SignInRound, 1)                             \
    F(Int, std::int32_t, DaysInRound, 2)                             \
    F(List, std::vector<std::vector<std::uint8_t>>, ClaimResults, 3)
struct MsgSignInInfo {
    OLDER_LINK_RECORD(MsgSignInInfo)
};
#undef MsgSignInInfo_FIELDS

#define MsgVictoryReward_FIELDS(F)                           \
    F(Int, std::int32_t, BattleType, 1)                      \
    F(Int, std::int32_t, MoneyReward, 2)                     \
    F(List, std::vector<std::int32_t>, CardRewards, 3)       \
    F(List, std::vector<std::int32_t>, CardsDisenchanted, 4) \
    F(Bool, bool, IsWin, 5)
struct MsgVictoryReward {
    OLDER_LINK_RECORD(MsgVictoryReward)
};
#undef MsgVictoryReward_FIELDS

#define MsgRewardGained_FIELDS(F)          \
    F(Int, std::int32_t, Money, 1)         \
    F(Int, std::int32_t, Diamonds, 2)      \
    F(Int, std::int32_t, Card1, 3)         \
    F(Int, std::int32_t, Card2, 4)         \
    F(String, std::string, RewardTitle, 5) \
    F(String, std::string, RewardText, 6)
struct MsgRewardGained {
    OLDER_LINK_RECORD(MsgRewardGained)
};
#undef MsgRewardGained_FIELDS

#define MsgMarqueeBroadcastRequest_FIELDS(F)     \
    F(Enum, MarqueeTemplateEnum, Template, 1)    \
    F(List, std::vector<std::string>, Params, 2)
struct MsgMarqueeBroadcastRequest {
    OLDER_LINK_RECORD(MsgMarqueeBroadcastRequest)
};
#undef MsgMarqueeBroadcastRequest_FIELDS

#define MsgChallengeStageRequest_FIELDS(F) \
    F(Int, std::int32_t, CampaignNo, 1)    \
    F(Int, std::int32_t, StageNo, 2)       \
    F(Int, std::int32_t, DeckNo, 3)
struct MsgChallengeStageRequest {
    OLDER_LINK_RECORD(MsgChallengeStageRequest)
};
#undef MsgChallengeStageRequest_FIELDS

#define MsgChallengeStageResult_FIELDS(F) \
    F(Int, std::int32_t, CampaignNo, 2)   \
    F(Int, std::int32_t, StageNo, 3)
struct MsgChallengeStageResult {
    OLDER_LINK_RECORD(MsgChallengeStageResult)
};
#undef MsgChallengeStageResult_FIELDS

#define MsgChallengeStarSeaExpeditionResult_FIELDS(F) \
    F(Int, std::int32_t, Result, 1)                   \
    F(Int, std::int32_t, CampaignNo, 2)               \
    F(Int, std::int32_t, StageNo, 3)
struct MsgChallengeStarSeaExpeditionResult {
    OLDER_LINK_RECORD(MsgChallengeStarSeaExpeditionResult)
};
#undef MsgChallengeStarSeaExpeditionResult_FIELDS

#define MsgEnterStarSeaExpeditionResult_FIELDS(F)                       \
    F(Int, std::int32_t, Result, 1)                                     \
    F(List, std::vector<std::int32_t>, BannedRaces, 2)                  \
    F(List, std::vector<std::int32_t>, ClearedStageNos, 3)              \
    F(List, std::vector<std::shared_ptr<EventSpecialStage>>, Stages, 4)
struct MsgEnterStarSeaExpeditionResult {
    OLDER_LINK_RECORD(MsgEnterStarSeaExpeditionResult)
};
#undef MsgEnterStarSeaExpeditionResult_FIELDS

#define MsgAccountRegister_FIELDS(F)            \
    F(String, std::string, Account, 1)          \
    F(String, std::string, Password, 2, Secret) \
    F(String, std::string, Email, 3)            \
    F(Int, std::int32_t, RegisterRegion, 4)     \
    F(Int64, std::int64_t, IPID, 5)
struct MsgAccountRegister {
    OLDER_LINK_RECORD(MsgAccountRegister)
};
#undef MsgAccountRegister_FIELDS

#define MsgAccountLogin_FIELDS(F)               \
    F(String, std::string, Account, 1)          \
    F(String, std::string, Password, 2, Secret) \
    F(Int, std::int32_t, MajorVersion, 4)       \
    F(Int, std::int32_t, MinorVersion, 5)       \
    F(Int, std::int32_t, PatchVersion, 6)       \
    F(String, std::string, Channel, 7)          \
    F(String, std::string, Android_ID, 8)       \
    F(String, std::string, IOS_ID, 9)           \
    F(String, std::string, Country, 10)         \
    F(String, std::string, Language, 11)        \
    F(String, std::string, DevicePlatform, 12)  \
    F(String, std::string, OsVersion, 13)       \
    F(String, std::string, DeviceModel, 14)     \
    F(String, std::string, IP, 0)
struct MsgAccountLogin {
    OLDER_LINK_RECORD(MsgAccountLogin)
};
#undef MsgAccountLogin_FIELDS

#define MsgBuySingleCard_FIELDS(F)     \
    F(Int, std::int32_t, cardIndex, 1) \
    F(Int, std::int32_t, cardId, 2)
struct MsgBuySingleCard {
    OLDER_LINK_RECORD(MsgBuySingleCard)
};
#undef MsgBuySingleCard_FIELDS

#define MsgBuySingleCardResult_FIELDS(F)        \
    F(Int, std::int32_t, index, 1)              \
    F(Enum, BuySingleCardResultEnum, Result, 2)
struct MsgBuySingleCardResult {
    OLDER_LINK_RECORD(MsgBuySingleCardResult)
};
#undef MsgBuySingleCardResult_FIELDS

#define MsgBuyCardPack_FIELDS(F)           \
    F(Int, std::int32_t, CardPackIndex, 1) \
    F(Int, std::int32_t, GoldCost, 2)      \
    F(Int, std::int32_t, DiamondCost, 3)   \
    F(String, std::string, PackVersion, 4) \
    F(Bool, bool, IsFree, 5)
struct MsgBuyCardPack {
    OLDER_LINK_RECORD(MsgBuyCardPack)
};
#undef MsgBuyCardPack_FIELDS

#define MsgBuyCardPackResult_FIELDS(F)              \
    F(List, std::vector<std::int32_t>, cardPack, 1) \
    F(Enum, BuyCardPackResultEnum, Result, 2)       \
    F(Int, std::int32_t, CardPackId, 3)             \
    F(Int, std::int32_t, PaidBuysToday, 4)
struct MsgBuyCardPackResult {
    OLDER_LINK_RECORD(MsgBuyCardPackResult)
};
#undef MsgBuyCardPackResult_FIELDS

#define MsgBuyCardPackRequest_FIELDS(F)    \
    F(Int, std::int32_t, CardPackId, 1)    \
    F(Int, std::int32_t, PaidBuysToday, 2)
struct MsgBuyCardPackRequest {
    OLDER_LINK_RECORD(MsgBuyCardPackRequest)
};
#undef MsgBuyCardPackRequest_FIELDS

#define MsgBuyProduct_FIELDS(F)            \
    F(String, std::string, ProductId, 1)   \
    F(String, std::string, ChannelName, 2) \
    F(String, std::string, ExtraData, 3)
struct MsgBuyProduct {
    OLDER_LINK_RECORD(MsgBuyProduct)
};
#undef MsgBuyProduct_FIELDS

#define MsgBuyShopGoods_FIELDS(F)       \
    F(Int, std::int32_t, ShopType, 1)   \
    F(Int, std::int32_t, StallIndex, 2) \
    F(Int, std::int32_t, ItemId, 3)
struct MsgBuyShopGoods {
    OLDER_LINK_RECORD(MsgBuyShopGoods)
};
#undef MsgBuyShopGoods_FIELDS

#define MsgBuyShopGoodsResult_FIELDS(F)                                 \
    F(Int, std::int32_t, ShopType, 1)                                   \
    F(Int, std::int32_t, StallIndex, 2)                                 \
    F(Int, std::int32_t, Result, 3)                                     \
    F(List, std::vector<std::vector<std::uint8_t>>, PurchaseResults, 4)
struct MsgBuyShopGoodsResult {
    OLDER_LINK_RECORD(MsgBuyShopGoodsResult)
};
#undef MsgBuyShopGoodsResult_FIELDS

#define MsgBuyLevelGiftResult_FIELDS(F)                              \
    F(Int, std::int32_t, GiftId, 1)                                  \
    F(Int, std::int32_t, Result, 2)                                  \
    F(List, std::vector<std::vector<std::uint8_t>>, ClaimResults, 3)
struct MsgBuyLevelGiftResult {
    OLDER_LINK_RECORD(MsgBuyLevelGiftResult)
};
#undef MsgBuyLevelGiftResult_FIELDS

#define MsgEventVictoryReward_FIELDS(F)      \
    F(Int, std::int32_t, RewardAmount, 1)    \
    F(Bool, bool, IsWin, 2)                  \
    F(Int, std::int32_t, LossesLeft, 3)      \
    F(Int, std::int32_t, StageRewardType, 4) \
    F(Int, std::int32_t, EventNo, 5)         \
    F(Int, std::int32_t, WinsSoFar, 6)
struct MsgEventVictoryReward {
    OLDER_LINK_RECORD(MsgEventVictoryReward)
};
#undef MsgEventVictoryReward_FIELDS

#define MsgActivityInfo_FIELDS(F)                                \
    F(Int, std::int32_t, DailyActivity, 1)                       \
    F(Int, std::int32_t, WeeklyActivity, 2)                      \
    F(List, std::vector<std::int32_t>, DailyActivityClaimed, 3)  \
    F(List, std::vector<std::int32_t>, WeeklyActivityClaimed, 4)
struct MsgActivityInfo {
    OLDER_LINK_RECORD(MsgActivityInfo)
};
#undef MsgActivityInfo_FIELDS

#define MsgActivityRewardInfo_FIELDS(F)                              \
    F(Int, std::int32_t, ID, 1)                                      \
    F(List, std::vector<std::vector<std::uint8_t>>, ClaimResults, 2) \
    F(Int, std::int32_t, RewardResult, 3)
struct MsgActivityRewardInfo {
    OLDER_LINK_RECORD(MsgActivityRewardInfo)
};
#undef MsgActivityRewardInfo_FIELDS

#define MsgEnterCardPackShop_FIELDS(F) \
    F(Int, std::int32_t, PackShop, 1)
struct MsgEnterCardPackShop {
    OLDER_LINK_RECORD(MsgEnterCardPackShop)
};
#undef MsgEnterCardPackShop_FIELDS

#define MsgEnterCardPackShopResult_FIELDS(F)        \
    F(Int, std::int32_t, Coin, 1)                   \
    F(Int, std::int32_t, Diamond, 2)                \
    F(Int, std::int32_t, Result, 3)                 \
    F(Int, std::int32_t, PackDiamond, 4)            \
    F(Int, std::int32_t, PackCoin, 5)               \
    F(List, std::vector<std::int32_t>, cardList, 6)
struct MsgEnterCardPackShopResult {
    OLDER_LINK_RECORD(MsgEnterCardPackShopResult)
};
#undef MsgEnterCardPackShopResult_FIELDS

#define MsgEnterBlackMarketResult_FIELDS(F)             \
    F(Int, std::int32_t, Crystal, 1)                    \
    F(Int, std::int32_t, RefreshDiamond, 2)             \
    F(List, std::vector<std::int32_t>, RefreshCards, 3) \
    F(List, std::vector<std::int32_t>, CardRecord, 5)   \
    F(Bean, std::shared_ptr<OlderTime>, RefreshSpan, 4)
struct MsgEnterBlackMarketResult {
    OLDER_LINK_RECORD(MsgEnterBlackMarketResult)
};
#undef MsgEnterBlackMarketResult_FIELDS

#define MsgStarSeaExpeditionResult_FIELDS(F) \
    F(Bool, bool, IsWin, 1)                  \
    F(Int, std::int32_t, RewardAmount, 2)    \
    F(Int, std::int32_t, StarSeaBatch, 3)    \
    F(Int, std::int32_t, LostRace1, 4)       \
    F(Int, std::int32_t, LostRace2, 5)
struct MsgStarSeaExpeditionResult {
    OLDER_LINK_RECORD(MsgStarSeaExpeditionResult)
};
#undef MsgStarSeaExpeditionResult_FIELDS

#define MsgReconnectHandshake_FIELDS(F)             \
    F(String, std::string, Account, 1)              \
    F(String, std::string, SessionToken, 2, Secret) \
    F(Int, std::int32_t, MajorVersion, 3)           \
    F(Int, std::int32_t, MinorVersion, 4)           \
    F(Int, std::int32_t, PatchVersion, 5)           \
    F(String, std::string, AndroidId, 6)            \
    F(String, std::string, IOSid, 7)                \
    F(String, std::string, Country, 8)              \
    F(String, std::string, Language, 9)             \
    F(String, std::string, DevicePlatform, 10)      \
    F(String, std::string, OsVersion, 11)           \
    F(String, std::string, DeviceModel, 12)
struct MsgReconnectHandshake {
    OLDER_LINK_RECORD(MsgReconnectHandshake)
};
#undef MsgReconnectHandshake_FIELDS

#define MsgReconnectHandshakeResult_FIELDS(F)       \
    F(String, std::string, SessionToken, 1, Secret) \
    F(Int, std::int32_t, Result, 2)
struct MsgReconnectHandshakeResult {
    OLDER_LINK_RECORD(MsgReconnectHandshakeResult)
};
#undef MsgReconnectHandshakeResult_FIELDS

#define MsgClaimTaskReward_FIELDS(F)   \
    F(Int, std::int32_t, Task, 1)      \
    F(Int, std::int32_t, taskIndex, 2)
struct MsgClaimTaskReward {
    OLDER_LINK_RECORD(MsgClaimTaskReward)
};
#undef MsgClaimTaskReward_FIELDS

#define MsgClaimTaskRewardResult_FIELDS(F)     \
    F(Enum, GenericResult, Result, 1)          \
    F(Int, std::int32_t, Reward, 2)            \
    F(Int, std::int32_t, RewardAmount, 3)      \
    F(String, std::string, RewardName, 4)      \
    F(Int, std::int32_t, UnlockedPackId, 5)    \
    F(Int, std::int32_t, UnlockedPackCount, 6) \
    F(Int, std::int32_t, CardId, 7)
struct MsgClaimTaskRewardResult {
    OLDER_LINK_RECORD(MsgClaimTaskRewardResult)
};
#undef MsgClaimTaskRewardResult_FIELDS

#define MsgClaimTaskResult_FIELDS(F)                                 \
    F(Int, std::int32_t, Task, 1)                                    \
    F(Int, std::int32_t, ClaimStage, 2)                              \
    F(Int, std::int32_t, Result, 3)                                  \
    F(List, std::vector<std::vector<std::uint8_t>>, ClaimResults, 4)
struct MsgClaimTaskResult {
    OLDER_LINK_RECORD(MsgClaimTaskResult)
};
#undef MsgClaimTaskResult_FIELDS

#define MsgClaimGiftResult_FIELDS(F)                                 \
    F(Int, std::int32_t, GiftId, 1)                                  \
    F(Int, std::int32_t, Result, 2)                                  \
    F(List, std::vector<std::vector<std::uint8_t>>, ClaimResults, 3)
struct MsgClaimGiftResult {
    OLDER_LINK_RECORD(MsgClaimGiftResult)
};
#undef MsgClaimGiftResult_FIELDS

#define MsgClaimPointsGift_FIELDS(F)           \
    F(Int, std::int32_t, GiftId, 1)            \
    F(Int, std::int32_t, ChosenRewardIndex, 2)
struct MsgClaimPointsGift {
    OLDER_LINK_RECORD(MsgClaimPointsGift)
};
#undef MsgClaimPointsGift_FIELDS

#define MsgClaimPointsGiftResult_FIELDS(F)                           \
    F(Int, std::int32_t, GiftId, 1)                                  \
    F(Int, std::int32_t, Result, 2)                                  \
    F(List, std::vector<std::vector<std::uint8_t>>, ClaimResults, 3)
struct MsgClaimPointsGiftResult {
    OLDER_LINK_RECORD(MsgClaimPointsGiftResult)
};
#undef MsgClaimPointsGiftResult_FIELDS

#define MsgClaimPointsMatchGiftResult_FIELDS(F)                      \
    F(Int, std::int32_t, PointsMatchTier, 1)                         \
    F(Int, std::int32_t, Result, 2)                                  \
    F(List, std::vector<std::vector<std::uint8_t>>, ClaimResults, 3)
struct MsgClaimPointsMatchGiftResult {
    OLDER_LINK_RECORD(MsgClaimPointsMatchGiftResult)
};
#undef MsgClaimPointsMatchGiftResult_FIELDS

#define MsgClaimMailAttachmentResult_FIELDS(F)                       \
    F(Int64, std::int64_t, MailId, 1)                                \
    F(Int, std::int32_t, Result, 2)                                  \
    F(List, std::vector<std::vector<std::uint8_t>>, ClaimResults, 3)
struct MsgClaimMailAttachmentResult {
    OLDER_LINK_RECORD(MsgClaimMailAttachmentResult)
};
#undef MsgClaimMailAttachmentResult_FIELDS

#define MsgVerifyIosOrder_FIELDS(F)                  \
    F(String, std::string, transactionIdentifier, 1) \
    F(String, std::string, receipt, 2, Secret)       \
    F(Enum, PaymentTypeEnum, ProductType, 3)
struct MsgVerifyIosOrder {
    OLDER_LINK_RECORD(MsgVerifyIosOrder)
};
#undef MsgVerifyIosOrder_FIELDS
