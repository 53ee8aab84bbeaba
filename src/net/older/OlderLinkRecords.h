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
#include "net/older/OlderTime.h"

// The bodies of the older game-server link, one plain record each, with the numbers of
// net/proto/OlderLinkRecords.proto (message olderlink.<name>, VornNet_ for the records of namespace VornNet).
// Fields without a number never travel. The app records no handler reads (PlayerSaveData, PlayerSummary,
// ClaimResult) are kept as their undecoded bytes; RewardType, TaskKind and ClaimTaskResultEnum fields hold
// the plain number of the enumeration their subsystem owns.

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
struct IPaddress {
    static constexpr const char* ProtoName = "olderlink.VornNet_IPaddress";
    std::string address;
    std::int32_t port = 1111;
    ServerRegion Region = ServerRegion::China;

    // "region  address :port".
    std::string ToString() const;

    template <class V>
    void Fields(V& v) {
        v.String("address", address, Pb{1});
        v.Int("port", port, Pb{2});
        v.Enum("Region", Region, Pb{3});
    }
};
}  // namespace VornNet

struct toPcMsg {
    static constexpr const char* ProtoName = "olderlink.toPcMsg";
    std::vector<std::uint8_t> msg;
    std::uint64_t playerID = 0;
    std::uint16_t type = 0;

    toPcMsg() = default;
    toPcMsg(std::vector<std::uint8_t> msg_, std::uint64_t playerID_, std::uint16_t type_) : msg(std::move(msg_)), playerID(playerID_), type(type_) {}

    template <class V>
    void Fields(V& v) {
        v.Bytes("msg", msg, Pb{1});
        v.UInt64("playerID", playerID, Pb{2});
        v.UInt16("type", type, Pb{3});
    }
};

struct Notice {
    static constexpr const char* ProtoName = "olderlink.Notice";
    std::int32_t ID = 0;
    std::string ChineseTitle;
    std::string ChineseContent;
    std::string EnglishTitle;
    std::string EnglishContent;
    std::string RussianTitle;
    std::string RussianContent;
    std::string FrenchTitle;
    std::string FrenchContent;
    std::string GermanTitle;
    std::string GermanContent;
    NoticePrizeKind PrizeKind = NoticePrizeKind::None;
    std::int32_t PrizeCount = 0;
    std::shared_ptr<OlderTime> PublishTime;
    bool Expired = false;

    // "[publish time]Chinese title".
    std::string ToString() const;

    template <class V>
    void Fields(V& v) {
        v.Int("ID", ID, Pb{1});
        v.String("ChineseTitle", ChineseTitle, Pb{100});
        v.String("ChineseContent", ChineseContent, Pb{200});
        v.String("EnglishTitle", EnglishTitle, Pb{101});
        v.String("EnglishContent", EnglishContent, Pb{201});
        v.String("RussianTitle", RussianTitle, Pb{102});
        v.String("RussianContent", RussianContent, Pb{202});
        v.String("FrenchTitle", FrenchTitle, Pb{103});
        v.String("FrenchContent", FrenchContent, Pb{203});
        v.String("GermanTitle", GermanTitle, Pb{104});
        v.String("GermanContent", GermanContent, Pb{204});
        v.Enum("PrizeKind", PrizeKind, Pb{4});
        v.Int("PrizeCount", PrizeCount, Pb{5});
        v.Bean("PublishTime", PublishTime, Pb{6});
        v.Bool("Expired", Expired, Pb{7});
    }
};

struct MailData {
    static constexpr const char* ProtoName = "olderlink.MailData";
    std::int64_t MailId = 0;
    std::string Sender;
    std::string MailTitle;
    std::string MailBody;
    std::string MailAttachment;
    std::string Target;
    bool IsRead = false;
    bool IsClaimed = false;
    bool IsDeleted = false;
    std::shared_ptr<OlderTime> ExpireTime;
    std::shared_ptr<OlderTime> CreateTime;
    std::string Params;

    template <class V>
    void Fields(V& v) {
        v.Int64("MailId", MailId, Pb{1});
        v.String("Sender", Sender, Pb{2});
        v.String("MailTitle", MailTitle, Pb{3});
        v.String("MailBody", MailBody, Pb{4});
        v.String("MailAttachment", MailAttachment, Pb{5});
        v.String("Target", Target, Pb{6});
        v.Bool("IsRead", IsRead, Pb{7});
        v.Bool("IsClaimed", IsClaimed, Pb{8});
        v.Bool("IsDeleted", IsDeleted, Pb{9});
        v.Bean("ExpireTime", ExpireTime, Pb{10});
        v.Bean("CreateTime", CreateTime, Pb{11});
        v.String("Params", Params, Pb{12});
    }
};

struct LampMsg {
    static constexpr const char* ProtoName = "olderlink.LampMsg";
    VornNet::MarqueeTemplateEnum Template = VornNet::MarqueeTemplateEnum::TempNotice;
    std::vector<std::string> Params;

    LampMsg() = default;
    LampMsg(VornNet::MarqueeTemplateEnum template_, std::vector<std::string> params_) : Template(template_), Params(std::move(params_)) {}

    template <class V>
    void Fields(V& v) {
        v.Enum("Template", Template, Pb{1});
        v.List("Params", Params, Pb{2});
    }
};

struct GSLocal {
    static constexpr const char* ProtoName = "olderlink.GSLocal";
    std::shared_ptr<VornNet::IPaddress> address;
    std::int32_t UniqueId = 0;

    GSLocal() = default;
    GSLocal(std::shared_ptr<VornNet::IPaddress> address_, std::int32_t uniqueId_) : address(std::move(address_)), UniqueId(uniqueId_) {}

    // "[id]  address".
    std::string ToString() const;

    template <class V>
    void Fields(V& v) {
        v.Bean("address", address, Pb{1});
        v.Int("UniqueId", UniqueId, Pb{3});
    }
};

struct ServerStatusReport {
    static constexpr const char* ProtoName = "olderlink.ServerStatusReport";
    std::int32_t OnlinePlayers = 0;
    std::int32_t LoggingInPlayers = 0;
    std::int32_t FunMatchPlayers = 0;
    std::int32_t PvePlayers = 0;
    std::int32_t TreasuryPlayers = 0;
    std::int32_t StarSeaPlayers = 0;
    std::int32_t WeeklyMatchPlayers = 0;
    std::int32_t MeteorBoutPlayers = 0;
    std::int32_t MatchTimeoutPlayers = 0;
    std::int32_t PointsMatchPlayers = 0;

    template <class V>
    void Fields(V& v) {
        v.Int("OnlinePlayers", OnlinePlayers, Pb{1});
        v.Int("LoggingInPlayers", LoggingInPlayers, Pb{2});
        v.Int("FunMatchPlayers", FunMatchPlayers, Pb{3});
        v.Int("PvePlayers", PvePlayers, Pb{4});
        v.Int("TreasuryPlayers", TreasuryPlayers, Pb{5});
        v.Int("StarSeaPlayers", StarSeaPlayers, Pb{6});
        v.Int("WeeklyMatchPlayers", WeeklyMatchPlayers, Pb{7});
        v.Int("MeteorBoutPlayers", MeteorBoutPlayers, Pb{8});
        v.Int("MatchTimeoutPlayers", MatchTimeoutPlayers, Pb{9});
        v.Int("PointsMatchPlayers", PointsMatchPlayers, Pb{10});
    }
};

struct GmGiveItems {
    static constexpr const char* ProtoName = "olderlink.GmGiveItems";
    std::string Name;
    SupplyKind Kind = SupplyKind::Gold;
    std::int32_t Count = 0;

    template <class V>
    void Fields(V& v) {
        v.String("Name", Name, Pb{1});
        v.Enum("Kind", Kind, Pb{2});
        v.Int("Count", Count, Pb{3});
    }
};

struct GmCommandResult {
    static constexpr const char* ProtoName = "olderlink.GmCommandResult";
    GmCommandResultKind CommandKind = GmCommandResultKind::AddGoldOk;
    std::vector<std::uint8_t> Result;

    GmCommandResult() = default;
    GmCommandResult(GmCommandResultKind kind_, std::vector<std::uint8_t> result_) : CommandKind(kind_), Result(std::move(result_)) {}

    template <class V>
    void Fields(V& v) {
        v.Enum("CommandKind", CommandKind, Pb{1});
        v.Bytes("Result", Result, Pb{2});
    }
};

struct GsLoginResult {
    static constexpr const char* ProtoName = "olderlink.GsLoginResult";
    AccountLoginResult Result = AccountLoginResult::Success;
    std::shared_ptr<VornNet::IPaddress> Address;
    std::vector<std::uint8_t> Data;
    std::string TOKEN;
    std::string Account;
    std::string PlayerName;

    GsLoginResult() = default;
    GsLoginResult(AccountLoginResult result_) : Result(result_) {}

    template <class V>
    void Fields(V& v) {
        v.Enum("Result", Result, Pb{1});
        v.Bean("Address", Address, Pb{2});
        v.Bytes("Data", Data, Pb{3});
        v.String("TOKEN", TOKEN, Pb{4}, Secret);
        v.String("Account", Account, Pb{5});
        v.String("PlayerName", PlayerName, Pb{6});
    }
};

struct LeaderboardEntry {
    static constexpr const char* ProtoName = "olderlink.LeaderboardEntry";
    std::int32_t Place = 0;
    std::uint64_t PlayerId = 0;
    std::int32_t PlaceChange = 0;
    std::string Name;
    std::int32_t RankTier = 0;

    LeaderboardEntry() = default;
    LeaderboardEntry(std::int32_t place_, std::uint64_t playerId_, std::string name_, std::int32_t rankTier_, std::int32_t placeChange_) : Place(place_), PlayerId(playerId_), PlaceChange(placeChange_), Name(std::move(name_)), RankTier(rankTier_) {}

    template <class V>
    void Fields(V& v) {
        v.Int("Place", Place, Pb{1});
        v.UInt64("PlayerId", PlayerId, Pb{2});
        v.Int("PlaceChange", PlaceChange, Pb{3});
        v.String("Name", Name, Pb{4});
        v.Int("RankTier", RankTier, Pb{5});
    }
};

struct LeaderboardUnit {
    static constexpr const char* ProtoName = "olderlink.LeaderboardUnit";
    std::int32_t Score = 0;
    std::string Name;
    std::int32_t RefreshDay = 0;
    bool IsNewbie = false;
    bool WasNewbieLastTime = false;

    // Puts a copy of this entry into `list`, kept in descending score order with at most `maxCount`
    // entries, after removing every entry of the same name (that removal stands whatever the outcome). An
    // equal score stays ahead. `place` is the 1-based place, or 999 with false when the entry does not fit.
    bool InsertIntoList(std::vector<std::shared_ptr<LeaderboardUnit>>& list, std::int32_t maxCount,
                        std::int32_t& place) const;
    // Removes every entry whose name equals this entry's (ordinal) and answers how many went.
    std::int32_t RemoveFromList(std::vector<std::shared_ptr<LeaderboardUnit>>& list) const;

    template <class V>
    void Fields(V& v) {
        v.Int("Score", Score, Pb{1});
        v.String("Name", Name, Pb{2});
        v.Int("RefreshDay", RefreshDay, Pb{3});
        v.Bool("IsNewbie", IsNewbie, Pb{4});
        v.Bool("WasNewbieLastTime", WasNewbieLastTime, Pb{5});
    }
};

struct OpenTime {
    static constexpr const char* ProtoName = "olderlink.OpenTime";
    std::string StartTime;
    std::string EndTime;

    template <class V>
    void Fields(V& v) {
        v.String("StartTime", StartTime, Pb{1});
        v.String("EndTime", EndTime, Pb{2});
    }
};

struct ChallengeRecord {
    static constexpr const char* ProtoName = "olderlink.ChallengeRecord";
    std::int64_t ChallengeId = 0;
    std::string ChallengerAccount;
    std::uint64_t ChallengerId = 0;
    std::int32_t ChallengerServerId = 0;
    std::vector<std::uint8_t> ChallengerInfo;
    std::shared_ptr<DeckRecord> ChallengerDeck;
    std::string DefenderAccount;
    std::uint64_t DefenderId = 0;
    std::int32_t DefenderServerId = 0;
    std::vector<std::uint8_t> DefenderInfo;
    std::shared_ptr<DeckRecord> DefenderDeck;
    ChallengeType Type = ChallengeType::ServerWide;
    std::shared_ptr<OlderTime> ExpireTime;
    std::int32_t Winner = 0;

    template <class V>
    void Fields(V& v) {
        v.Int64("ChallengeId", ChallengeId, Pb{1});
        v.String("ChallengerAccount", ChallengerAccount, Pb{2});
        v.UInt64("ChallengerId", ChallengerId, Pb{3});
        v.Int("ChallengerServerId", ChallengerServerId, Pb{4});
        v.Bytes("ChallengerInfo", ChallengerInfo, Pb{5});
        v.Bean("ChallengerDeck", ChallengerDeck, Pb{6});
        v.String("DefenderAccount", DefenderAccount, Pb{7});
        v.UInt64("DefenderId", DefenderId, Pb{8});
        v.Int("DefenderServerId", DefenderServerId, Pb{9});
        v.Bytes("DefenderInfo", DefenderInfo, Pb{10});
        v.Bean("DefenderDeck", DefenderDeck, Pb{11});
        v.Enum("Type", Type, Pb{12});
        v.Bean("ExpireTime", ExpireTime, Pb{13});
        v.Int("Winner", Winner, Pb{14});
    }
};

struct LimitedMatchMagicBoxResult {
    static constexpr const char* ProtoName = "olderlink.LimitedMatchMagicBoxResult";
    LimitedMatchOpenBoxResultEnum Result = LimitedMatchOpenBoxResultEnum::Failed;
    std::vector<std::int32_t> NewCards;
    std::int32_t NextPackRaceForecast = 0;

    template <class V>
    void Fields(V& v) {
        v.Enum("Result", Result, Pb{1});
        v.List("NewCards", NewCards, Pb{2});
        v.Int("NextPackRaceForecast", NextPackRaceForecast, Pb{3});
    }
};

struct GmPlayerView {
    static constexpr const char* ProtoName = "olderlink.GmPlayerView";
    std::int32_t ServerId = 0;
    std::string Name;
    std::string Account;
    std::int32_t Gold = 0;
    std::int32_t Vitality = 0;
    std::int32_t DeckCount = 0;
    std::int32_t OwnedCardCount = 0;
    std::int32_t FunMatchCount = 0;
    std::int32_t FunMatchWins = 0;
    std::int32_t TotalClears = 0;
    std::int32_t TotalWins = 0;
    std::int32_t TotalChallenges = 0;
    std::int32_t Dust = 0;
    std::int32_t RankTierScore = 0;
    std::int32_t RankTierMatchCount = 0;
    std::int32_t RankTierBest = 0;
    std::int32_t RankTierWins = 0;
    std::shared_ptr<OlderTime> CreatedAt;
    std::int32_t StarSeaClearsToday = 0;
    std::int32_t StarSeaExpeditionWins = 0;
    std::int32_t PacksOpened = 0;
    StarOceanDifficultyLevelEnum StarSeaDifficulty = StarOceanDifficultyLevelEnum::StarOceanDifficultyLevel_Normal;
    std::int32_t TreasuryLossesToday = 0;
    std::int32_t TreasuryWinsToday = 0;
    std::int32_t MaxCombatPower = 0;
    std::string PayCount;
    std::int32_t TotalGoldIncome = 0;
    std::int32_t TotalDustIncome = 0;
    std::int32_t WeeklyWins = 0;
    std::int32_t LastWeekWins = 0;
    std::int32_t LimitedRunWins = 0;
    std::int32_t LimitedLosses = 0;
    std::int32_t WeeklyBestPlace = 0;
    std::int32_t WeeklyThirdPlaces = 0;
    std::int32_t WeeklySecondPlaces = 0;
    std::int32_t WeeklyFirstPlaces = 0;
    std::int32_t TreasuryPerfectRuns = 0;
    std::int32_t LimitedPerfectRuns = 0;
    std::int32_t NormalStarSeaClears = 0;
    std::int32_t NightmareStarSeaClears = 0;
    std::int32_t HellStarSeaClears = 0;

    template <class V>
    void Fields(V& v) {
        v.Int("ServerId", ServerId, Pb{999});
        v.String("Name", Name, Pb{1003});
        v.String("Account", Account, Pb{1004});
        v.Int("Gold", Gold, Pb{2});
        v.Int("Vitality", Vitality, Pb{3});
        v.Int("DeckCount", DeckCount, Pb{1001});
        v.Int("OwnedCardCount", OwnedCardCount, Pb{1000});
        v.Int("FunMatchCount", FunMatchCount, Pb{8});
        v.Int("FunMatchWins", FunMatchWins, Pb{9});
        v.Int("TotalClears", TotalClears, Pb{14});
        v.Int("TotalWins", TotalWins, Pb{15});
        v.Int("TotalChallenges", TotalChallenges, Pb{17});
        v.Int("Dust", Dust, Pb{22});
        v.Int("RankTierScore", RankTierScore, Pb{301});
        v.Int("RankTierMatchCount", RankTierMatchCount, Pb{302});
        v.Int("RankTierBest", RankTierBest, Pb{303});
        v.Int("RankTierWins", RankTierWins, Pb{304});
        v.Bean("CreatedAt", CreatedAt, Pb{403});
        v.Int("StarSeaClearsToday", StarSeaClearsToday, Pb{501});
        v.Int("StarSeaExpeditionWins", StarSeaExpeditionWins, Pb{503});
        v.Int("PacksOpened", PacksOpened, Pb{605});
        v.Enum("StarSeaDifficulty", StarSeaDifficulty, Pb{608});
        v.Int("TreasuryLossesToday", TreasuryLossesToday, Pb{609});
        v.Int("TreasuryWinsToday", TreasuryWinsToday, Pb{610});
        v.Int("MaxCombatPower", MaxCombatPower, Pb{612});
        v.String("PayCount", PayCount, Pb{1002});
        v.Int("TotalGoldIncome", TotalGoldIncome, Pb{619});
        v.Int("TotalDustIncome", TotalDustIncome, Pb{620});
        v.Int("WeeklyWins", WeeklyWins, Pb{622});
        v.Int("LastWeekWins", LastWeekWins, Pb{624});
        v.Int("LimitedRunWins", LimitedRunWins, Pb{625});
        v.Int("LimitedLosses", LimitedLosses, Pb{627});
        v.Int("WeeklyBestPlace", WeeklyBestPlace, Pb{633});
        v.Int("WeeklyThirdPlaces", WeeklyThirdPlaces, Pb{634});
        v.Int("WeeklySecondPlaces", WeeklySecondPlaces, Pb{635});
        v.Int("WeeklyFirstPlaces", WeeklyFirstPlaces, Pb{636});
        v.Int("TreasuryPerfectRuns", TreasuryPerfectRuns, Pb{637});
        v.Int("LimitedPerfectRuns", LimitedPerfectRuns, Pb{638});
        v.Int("NormalStarSeaClears", NormalStarSeaClears, Pb{639});
        v.Int("NightmareStarSeaClears", NightmareStarSeaClears, Pb{640});
        v.Int("HellStarSeaClears", HellStarSeaClears, Pb{641});
    }
};

struct MsgG2MMatchInfo {
    static constexpr const char* ProtoName = "olderlink.MsgG2MMatchInfo";
    std::uint64_t ID = 0;
    std::string Name;
    std::int32_t ReferenceScore = 0;
    std::int32_t Country = 0;
    std::vector<std::int32_t> Deck;
    std::int32_t ReferenceCount = 0;
    std::int32_t MatchId = 0;
    std::int32_t RankTier = 0;
    bool Newbie = false;
    std::int32_t Avatar = 0;
    std::int32_t Grade = 0;

    template <class V>
    void Fields(V& v) {
        v.UInt64("ID", ID, Pb{2});
        v.String("Name", Name, Pb{3});
        v.Int("ReferenceScore", ReferenceScore, Pb{6});
        v.Int("Country", Country, Pb{7});
        v.List("Deck", Deck, Pb{8});
        v.Int("ReferenceCount", ReferenceCount, Pb{9});
        v.Int("MatchId", MatchId, Pb{10});
        v.Int("RankTier", RankTier, Pb{11});
        v.Bool("Newbie", Newbie, Pb{12});
        v.Int("Avatar", Avatar, Pb{13});
        v.Int("Grade", Grade, Pb{14});
    }
};

struct MsgIosOrderDeliveryRequest {
    static constexpr const char* ProtoName = "olderlink.MsgIosOrderDeliveryRequest";
    std::string OrderNumber;
    std::string PaymentReceipt;

    template <class V>
    void Fields(V& v) {
        v.String("OrderNumber", OrderNumber, Pb{1});
        v.String("PaymentReceipt", PaymentReceipt, Pb{2}, Secret);
    }
};

struct MsgL2SChallengeResult {
    static constexpr const char* ProtoName = "olderlink.MsgL2SChallengeResult";
    std::int32_t BattlefieldIndex = 0;
    std::string OpponentAccount;
    std::uint64_t OpponentId = 0;
    L2GChallengeResult Result = L2GChallengeResult::None;
    std::int32_t OpponentServerId = 0;
    std::vector<std::uint8_t> OpponentInfo;
    std::vector<std::int32_t> OpponentDeck;
    std::shared_ptr<DeckRecord> MyDeck;
    std::shared_ptr<ChallengeRecord> Challenge;

    template <class V>
    void Fields(V& v) {
        v.Int("BattlefieldIndex", BattlefieldIndex, Pb{1});
        v.String("OpponentAccount", OpponentAccount, Pb{2});
        v.UInt64("OpponentId", OpponentId, Pb{3});
        v.Enum("Result", Result, Pb{5});
        v.Int("OpponentServerId", OpponentServerId, Pb{6});
        v.Bytes("OpponentInfo", OpponentInfo, Pb{7});
        v.List("OpponentDeck", OpponentDeck, Pb{8});
        v.Bean("MyDeck", MyDeck, Pb{9});
        v.Bean("Challenge", Challenge, Pb{10});
    }
};

struct MsgM2GMatchOpponentResult {
    static constexpr const char* ProtoName = "olderlink.MsgM2GMatchOpponentResult";
    std::int32_t BattlefieldIndex = 0;
    std::uint64_t OpponentId = 0;
    std::string OpponentName;
    M2GMatchOpponentResult Result = M2GMatchOpponentResult::None;
    std::int32_t OpponentServerId = 0;
    std::int32_t OpponentScore = 0;
    std::int32_t OpponentCountry = 0;
    std::vector<std::int32_t> OpponentDeck;
    std::int32_t OpponentMatchId = 0;
    std::int32_t OpponentRankTier = 0;
    std::int32_t OpponentAvatar = 0;

    template <class V>
    void Fields(V& v) {
        v.Int("BattlefieldIndex", BattlefieldIndex, Pb{1});
        v.UInt64("OpponentId", OpponentId, Pb{2});
        v.String("OpponentName", OpponentName, Pb{3});
        v.Enum("Result", Result, Pb{4});
        v.Int("OpponentServerId", OpponentServerId, Pb{5});
        v.Int("OpponentScore", OpponentScore, Pb{6});
        v.Int("OpponentCountry", OpponentCountry, Pb{7});
        v.List("OpponentDeck", OpponentDeck, Pb{8});
        v.Int("OpponentMatchId", OpponentMatchId, Pb{9});
        v.Int("OpponentRankTier", OpponentRankTier, Pb{10});
        v.Int("OpponentAvatar", OpponentAvatar, Pb{11});
    }
};

struct MsgPvpOpenTime {
    static constexpr const char* ProtoName = "olderlink.MsgPvpOpenTime";
    double IntervalMinutes = 0;
    double OpenMinutes = 0;
    std::shared_ptr<OlderTime> LastOpenUtc;

    // Moves LastOpenUtc to the start of the opening running now or coming next.
    void RecalcNextOpenTime();
    // True while an opening runs: LastOpenUtc before now and its end after now.
    bool IsPvpOpen() const;

    template <class V>
    void Fields(V& v) {
        v.Double("IntervalMinutes", IntervalMinutes, Pb{1});
        v.Double("OpenMinutes", OpenMinutes, Pb{2});
        v.Bean("LastOpenUtc", LastOpenUtc, Pb{3});
    }
};

struct MsgS2LAcceptChallenge {
    static constexpr const char* ProtoName = "olderlink.MsgS2LAcceptChallenge";
    std::string AccepterAccount;
    std::uint64_t AccepterId = 0;
    std::int32_t AccepterServerId = 0;
    std::vector<std::uint8_t> AccepterInfo;
    std::shared_ptr<DeckRecord> AccepterDeck;
    std::int64_t ChallengeId = 0;

    template <class V>
    void Fields(V& v) {
        v.String("AccepterAccount", AccepterAccount, Pb{1});
        v.UInt64("AccepterId", AccepterId, Pb{2});
        v.Int("AccepterServerId", AccepterServerId, Pb{3});
        v.Bytes("AccepterInfo", AccepterInfo, Pb{4});
        v.Bean("AccepterDeck", AccepterDeck, Pb{5});
        v.Int64("ChallengeId", ChallengeId, Pb{6});
    }
};

struct MsgS2LChallenge {
    static constexpr const char* ProtoName = "olderlink.MsgS2LChallenge";
    std::string ChallengerAccount;
    std::uint64_t ChallengerId = 0;
    std::int32_t ChallengerServerId = 0;
    std::vector<std::uint8_t> ChallengerInfo;
    std::shared_ptr<DeckRecord> ChallengerDeck;
    std::string AccepterAccount;

    template <class V>
    void Fields(V& v) {
        v.String("ChallengerAccount", ChallengerAccount, Pb{1});
        v.UInt64("ChallengerId", ChallengerId, Pb{2});
        v.Int("ChallengerServerId", ChallengerServerId, Pb{3});
        v.Bytes("ChallengerInfo", ChallengerInfo, Pb{4});
        v.Bean("ChallengerDeck", ChallengerDeck, Pb{5});
        v.String("AccepterAccount", AccepterAccount, Pb{6});
    }
};

struct MsgTempAddMoney {
    static constexpr const char* ProtoName = "olderlink.MsgTempAddMoney";
    std::int32_t coin = 0;
    std::int32_t diamond = 0;
    std::int32_t crystal = 0;

    template <class V>
    void Fields(V& v) {
        v.Int("coin", coin, Pb{1});
        v.Int("diamond", diamond, Pb{2});
        v.Int("crystal", crystal, Pb{3});
    }
};

struct MsgOrderRequest {
    static constexpr const char* ProtoName = "olderlink.MsgOrderRequest";
    std::string playeracc;
    std::string PaymentType;
    std::string OrderNumber;
    std::string Signature;
    std::int32_t Price = 0;

    template <class V>
    void Fields(V& v) {
        v.String("playeracc", playeracc, Pb{1});
        v.String("PaymentType", PaymentType, Pb{2});
        v.String("OrderNumber", OrderNumber, Pb{3});
        v.String("Signature", Signature, Pb{4}, Secret);
        v.Int("Price", Price, Pb{5});
    }
};

struct MsgPaidOrderResult {
    static constexpr const char* ProtoName = "olderlink.MsgPaidOrderResult";
    PaidOrderResultEnum Result = PaidOrderResultEnum::Success;
    std::shared_ptr<MsgOrderRequest> Order;

    template <class V>
    void Fields(V& v) {
        v.Enum("Result", Result, Pb{1});
        v.Bean("Order", Order, Pb{2});
    }
};

struct MsgTaskProgressUpdate {
    static constexpr const char* ProtoName = "olderlink.MsgTaskProgressUpdate";
    // The save record reads the kind as the tasks' enumeration, as it was declared there first.
    TaskKind Task{};
    std::int32_t Progress = 0;

    template <class V>
    void Fields(V& v) {
        v.Enum("Task", Task, Pb{1});
        v.Int("Progress", Progress, Pb{2});
    }
};

struct MsgSaveDeckInfoResult {
    static constexpr const char* ProtoName = "olderlink.MsgSaveDeckInfoResult";
    GenericResult Result = static_cast<GenericResult>(0);
    std::shared_ptr<DeckRecord> deckInfo;
    std::int32_t deckIndex = 0;

    template <class V>
    void Fields(V& v) {
        v.Enum("Result", Result, Pb{1});
        v.Bean("deckInfo", deckInfo, Pb{2});
        v.Int("deckIndex", deckIndex, Pb{3});
    }
};

struct MsgSaveCurrentDeck {
    static constexpr const char* ProtoName = "olderlink.MsgSaveCurrentDeck";
    std::int32_t DeckIndex = 0;
    std::shared_ptr<DeckRecord> Deck;

    template <class V>
    void Fields(V& v) {
        v.Int("DeckIndex", DeckIndex, Pb{1});
        v.Bean("Deck", Deck, Pb{2});
    }
};

struct MsgRenameDeck {
    static constexpr const char* ProtoName = "olderlink.MsgRenameDeck";
    std::string DeckName;
    std::int32_t DeckIndex = 0;

    template <class V>
    void Fields(V& v) {
        v.String("DeckName", DeckName, Pb{1});
        v.Int("DeckIndex", DeckIndex, Pb{2});
    }
};

struct MsgCreateRoleResult {
    static constexpr const char* ProtoName = "olderlink.MsgCreateRoleResult";
    CreateRoleResultEnum CreateResult = CreateRoleResultEnum::Success;
    std::uint64_t PlayerId = 0;
    std::string PlayerName;
    std::string MailAddress;

    template <class V>
    void Fields(V& v) {
        v.Enum("CreateResult", CreateResult, Pb{1});
        v.UInt64("PlayerId", PlayerId, Pb{2});
        v.String("PlayerName", PlayerName, Pb{3});
        v.String("MailAddress", MailAddress, Pb{4});
    }
};

struct MsgRefreshShopGoods {
    static constexpr const char* ProtoName = "olderlink.MsgRefreshShopGoods";
    std::int32_t ShopType = 0;
    std::int32_t Count = 0;

    template <class V>
    void Fields(V& v) {
        v.Int("ShopType", ShopType, Pb{1});
        v.Int("Count", Count, Pb{2});
    }
};

struct MsgRefreshShopGoodsList {
    static constexpr const char* ProtoName = "olderlink.MsgRefreshShopGoodsList";
    std::int32_t ShopType = 0;
    std::vector<std::int32_t> Goods;

    template <class V>
    void Fields(V& v) {
        v.Int("ShopType", ShopType, Pb{1});
        v.List("Goods", Goods, Pb{2});
    }
};

struct MsgRefreshShopGoodsResult {
    static constexpr const char* ProtoName = "olderlink.MsgRefreshShopGoodsResult";
    std::int32_t ShopType = 0;
    std::int32_t Result = 0;
    std::int32_t Count = 0;

    template <class V>
    void Fields(V& v) {
        v.Int("ShopType", ShopType, Pb{1});
        v.Int("Result", Result, Pb{2});
        v.Int("Count", Count, Pb{3});
    }
};

struct MsgRefreshBlackMarketResult {
    static constexpr const char* ProtoName = "olderlink.MsgRefreshBlackMarketResult";
    std::int32_t Crystal = 0;
    std::int32_t RefreshDiamond = 0;
    std::vector<std::int32_t> RefreshCards;
    std::int32_t RefreshFlag = 0;
    std::int32_t Result = 0;

    template <class V>
    void Fields(V& v) {
        v.Int("Crystal", Crystal, Pb{1});
        v.Int("RefreshDiamond", RefreshDiamond, Pb{2});
        v.List("RefreshCards", RefreshCards, Pb{3});
        v.Int("RefreshFlag", RefreshFlag, Pb{4});
        v.Int("Result", Result, Pb{5});
    }
};

struct MsgMatchOpponent {
    static constexpr const char* ProtoName = "olderlink.MsgMatchOpponent";
    MatchTypeEnum MatchType = MatchTypeEnum::PointsMatch;
    std::int32_t DeckNo = 0;

    template <class V>
    void Fields(V& v) {
        v.Enum("MatchType", MatchType, Pb{1});
        v.Int("DeckNo", DeckNo, Pb{2});
    }
};

struct MsgMatchOpponentResult {
    static constexpr const char* ProtoName = "olderlink.MsgMatchOpponentResult";
    std::int32_t MatchResult = 0;
    std::string ServerIp;
    std::uint64_t OpponentId = 0;

    template <class V>
    void Fields(V& v) {
        v.Int("MatchResult", MatchResult, Pb{1});
        v.String("ServerIp", ServerIp, Pb{2});
        v.UInt64("OpponentId", OpponentId, Pb{3});
    }
};

struct MsgCardComment {
    static constexpr const char* ProtoName = "olderlink.MsgCardComment";
    std::int32_t cardID = 0;
    std::string sender;
    std::string comment;

    template <class V>
    void Fields(V& v) {
        v.Int("cardID", cardID, Pb{1});
        v.String("sender", sender, Pb{2});
        v.String("comment", comment, Pb{3});
    }
};

struct MsgCombineShardsResult {
    static constexpr const char* ProtoName = "olderlink.MsgCombineShardsResult";
    std::int32_t ShardId = 0;
    std::int32_t Result = 0;

    template <class V>
    void Fields(V& v) {
        v.Int("ShardId", ShardId, Pb{1});
        v.Int("Result", Result, Pb{2});
    }
};

struct MsgWeeklyMatchBattleResult {
    static constexpr const char* ProtoName = "olderlink.MsgWeeklyMatchBattleResult";
    bool Won = false;
    std::vector<std::int32_t> EliminatedRaces;
    std::int32_t RevivedRace = 0;

    template <class V>
    void Fields(V& v) {
        v.Bool("Won", Won, Pb{1});
        v.List("EliminatedRaces", EliminatedRaces, Pb{2});
        v.Int("RevivedRace", RevivedRace, Pb{3});
    }
};

struct MsgWeeklyMatchRankReward {
    static constexpr const char* ProtoName = "olderlink.MsgWeeklyMatchRankReward";
    std::int32_t Place = 0;
    std::int32_t Gold = 0;
    std::int32_t Dust = 0;
    std::vector<std::int32_t> Cards;

    template <class V>
    void Fields(V& v) {
        v.Int("Place", Place, Pb{1});
        v.Int("Gold", Gold, Pb{2});
        v.Int("Dust", Dust, Pb{3});
        v.List("Cards", Cards, Pb{4});
    }
};

struct MsgWeeklyMatchLeaderboardInit {
    static constexpr const char* ProtoName = "olderlink.MsgWeeklyMatchLeaderboardInit";
    std::int32_t WeeklyMatchCycle = 0;
    std::vector<std::shared_ptr<LeaderboardUnit>> LastList;
    std::vector<std::shared_ptr<LeaderboardUnit>> CurrentList;
    std::vector<std::shared_ptr<LeaderboardUnit>> LastNewbieList;
    std::vector<std::shared_ptr<LeaderboardUnit>> CurrentNewbieList;

    template <class V>
    void Fields(V& v) {
        v.Int("WeeklyMatchCycle", WeeklyMatchCycle, Pb{1});
        v.List("LastList", LastList, Pb{2});
        v.List("CurrentList", CurrentList, Pb{3});
        v.List("LastNewbieList", LastNewbieList, Pb{4});
        v.List("CurrentNewbieList", CurrentNewbieList, Pb{5});
    }
};

struct MsgShopInfoResult {
    static constexpr const char* ProtoName = "olderlink.MsgShopInfoResult";
    std::int32_t ShopType = 0;
    std::int32_t Count = 0;

    template <class V>
    void Fields(V& v) {
        v.Int("ShopType", ShopType, Pb{1});
        v.Int("Count", Count, Pb{2});
    }
};

struct MsgFriendInfoChanged {
    static constexpr const char* ProtoName = "olderlink.MsgFriendInfoChanged";
    std::string FriendAccount;
    std::string FriendName;
    std::int32_t FriendLevel = 0;
    std::int32_t FriendAvatar = 0;
    std::int32_t Country = 0;
    bool Online = false;

    template <class V>
    void Fields(V& v) {
        v.String("FriendAccount", FriendAccount, Pb{1});
        v.String("FriendName", FriendName, Pb{2});
        v.Int("FriendLevel", FriendLevel, Pb{3});
        v.Int("FriendAvatar", FriendAvatar, Pb{4});
        v.Int("Country", Country, Pb{5});
        v.Bool("Online", Online, Pb{6});
    }
};

struct MsgFriendAddVerify {
    static constexpr const char* ProtoName = "olderlink.MsgFriendAddVerify";
    std::string MyAccount;
    std::string FriendAccount;

    template <class V>
    void Fields(V& v) {
        v.String("MyAccount", MyAccount, Pb{1});
        v.String("FriendAccount", FriendAccount, Pb{2});
    }
};

struct MsgFriendAddVerifyByName {
    static constexpr const char* ProtoName = "olderlink.MsgFriendAddVerifyByName";
    std::string MyAccount;
    std::string FriendName;

    template <class V>
    void Fields(V& v) {
        v.String("MyAccount", MyAccount, Pb{1});
        v.String("FriendName", FriendName, Pb{2});
    }
};

struct MsgFriendAddVerifyResult {
    static constexpr const char* ProtoName = "olderlink.MsgFriendAddVerifyResult";
    std::string MyAccount;
    std::string FriendAccount;
    std::string FriendName;
    std::int32_t FriendLevel = 0;
    std::int32_t FriendAvatar = 0;
    std::int32_t Country = 0;
    bool Online = false;
    std::int32_t Result = 0;

    template <class V>
    void Fields(V& v) {
        v.String("MyAccount", MyAccount, Pb{1});
        v.String("FriendAccount", FriendAccount, Pb{2});
        v.String("FriendName", FriendName, Pb{3});
        v.Int("FriendLevel", FriendLevel, Pb{4});
        v.Int("FriendAvatar", FriendAvatar, Pb{5});
        v.Int("Country", Country, Pb{6});
        v.Bool("Online", Online, Pb{7});
        v.Int("Result", Result, Pb{8});
    }
};

struct MsgFriendVerify {
    static constexpr const char* ProtoName = "olderlink.MsgFriendVerify";
    std::string MyAccount;
    std::vector<std::string> FriendAccounts;

    template <class V>
    void Fields(V& v) {
        v.String("MyAccount", MyAccount, Pb{1});
        v.List("FriendAccounts", FriendAccounts, Pb{2});
    }
};

struct MsgFriendVerifyResult {
    static constexpr const char* ProtoName = "olderlink.MsgFriendVerifyResult";
    std::string MyAccount;
    std::vector<std::vector<std::uint8_t>> Friends;

    template <class V>
    void Fields(V& v) {
        v.String("MyAccount", MyAccount, Pb{1});
        v.List("Friends", Friends, Pb{2});
    }
};

struct MsgTesmirPlatformLogin {
    static constexpr const char* ProtoName = "olderlink.MsgTesmirPlatformLogin";
    std::string token;
    std::int32_t MajorVersion = 0;
    std::int32_t MinorVersion = 0;
    std::int32_t PatchVersion = 0;

    template <class V>
    void Fields(V& v) {
        v.String("token", token, Pb{1}, Secret);
        v.Int("MajorVersion", MajorVersion, Pb{2});
        v.Int("MinorVersion", MinorVersion, Pb{3});
        v.Int("PatchVersion", PatchVersion, Pb{4});
    }
};

struct MsgPasswordChangeResult {
    static constexpr const char* ProtoName = "olderlink.MsgPasswordChangeResult";
    std::string Account;
    PasswordChangeResult Result = PasswordChangeResult::Success;
    std::string NewPassword;

    template <class V>
    void Fields(V& v) {
        v.String("Account", Account, Pb{1});
        v.Enum("Result", Result, Pb{2});
        v.String("NewPassword", NewPassword, Pb{3}, Secret);
    }
};

struct MsgPasswordChangeRequest {
    static constexpr const char* ProtoName = "olderlink.MsgPasswordChangeRequest";
    std::string Account;
    std::string NewPassword;
    std::int32_t VerifyCode = 0;
    std::int64_t IPID = 0;

    template <class V>
    void Fields(V& v) {
        v.String("Account", Account, Pb{1});
        v.String("NewPassword", NewPassword, Pb{2}, Secret);
        v.Int("VerifyCode", VerifyCode, Pb{3});
        v.Int64("IPID", IPID, Pb{4});
    }
};

struct MsgAcceptChallenge {
    static constexpr const char* ProtoName = "olderlink.MsgAcceptChallenge";
    std::int32_t DeckIndex = 0;
    std::int64_t ChallengeId = 0;

    template <class V>
    void Fields(V& v) {
        v.Int("DeckIndex", DeckIndex, Pb{1});
        v.Int64("ChallengeId", ChallengeId, Pb{2});
    }
};

struct MsgWeChatOrder {
    static constexpr const char* ProtoName = "olderlink.MsgWeChatOrder";
    std::string MerchantId;
    std::string PrepayId;
    std::string NonceString;
    std::string Signature;
    std::string PayerAccount;
    std::string Timestamp;

    template <class V>
    void Fields(V& v) {
        v.String("MerchantId", MerchantId, Pb{1});
        v.String("PrepayId", PrepayId, Pb{2});
        v.String("NonceString", NonceString, Pb{4});
        v.String("Signature", Signature, Pb{6}, Secret);
        v.String("PayerAccount", PayerAccount, Pb{7});
        v.String("Timestamp", Timestamp, Pb{8});
    }
};

struct MsgHeartbeat {
    static constexpr const char* ProtoName = "olderlink.MsgHeartbeat";
    std::string TestText;
    std::int64_t Counter = 0;

    template <class V>
    void Fields(V& v) {
        v.String("TestText", TestText, Pb{1});
        v.Int64("Counter", Counter, Pb{2});
    }
};

struct MsgPreBattleReadyDone {
    static constexpr const char* ProtoName = "olderlink.MsgPreBattleReadyDone";
    std::int32_t BattleType = 0;
    std::uint64_t OpponentId = 0;

    template <class V>
    void Fields(V& v) {
        v.Int("BattleType", BattleType, Pb{1});
        v.UInt64("OpponentId", OpponentId, Pb{2});
    }
};

struct MsgPreBattleReady {
    static constexpr const char* ProtoName = "olderlink.MsgPreBattleReady";
    std::uint64_t OpponentId = 0;

    template <class V>
    void Fields(V& v) {
        v.UInt64("OpponentId", OpponentId, Pb{1});
    }
};

struct MsgInBattleMessage {
    static constexpr const char* ProtoName = "olderlink.MsgInBattleMessage";
    std::string ID;
    std::string sender;

    template <class V>
    void Fields(V& v) {
        v.String("ID", ID, Pb{1});
        v.String("sender", sender, Pb{2});
    }
};

struct MsgChallenge {
    static constexpr const char* ProtoName = "olderlink.MsgChallenge";
    std::int32_t DeckIndex = 0;
    std::string AccepterAccount;

    template <class V>
    void Fields(V& v) {
        v.Int("DeckIndex", DeckIndex, Pb{1});
        v.String("AccepterAccount", AccepterAccount, Pb{2});
    }
};

struct MsgLeaderboard {
    static constexpr const char* ProtoName = "olderlink.MsgLeaderboard";
    std::int32_t LeaderboardVersion = 0;
    std::vector<std::shared_ptr<LeaderboardUnit>> Entries;

    template <class V>
    void Fields(V& v) {
        v.Int("LeaderboardVersion", LeaderboardVersion);
        v.List("Entries", Entries, Pb{2});
    }
};

struct MsgPushBroadcast {
    static constexpr const char* ProtoName = "olderlink.MsgPushBroadcast";
    std::string Info;
    std::int32_t Interval = 0;

    template <class V>
    void Fields(V& v) {
        v.String("Info", Info, Pb{1});
        v.Int("Interval", Interval, Pb{2});
    }
};

struct MsgPushPlayerStatus {
    static constexpr const char* ProtoName = "olderlink.MsgPushPlayerStatus";
    std::uint32_t Vitality = 0;
    std::int32_t Diamonds = 0;
    std::int32_t PlayerStatus = 0;
    float VitalityRecoverySeconds = 0;

    template <class V>
    void Fields(V& v) {
        v.UInt32("Vitality", Vitality, Pb{1});
        v.Int("Diamonds", Diamonds, Pb{2});
        v.Int("PlayerStatus", PlayerStatus, Pb{3});
        v.Float("VitalityRecoverySeconds", VitalityRecoverySeconds, Pb{4});
    }
};

struct MsgServerRegister {
    static constexpr const char* ProtoName = "olderlink.MsgServerRegister";
    std::int32_t Kind = 0;
    std::string IpAddress;
    std::string Passphrase;

    template <class V>
    void Fields(V& v) {
        v.Int("Kind", Kind, Pb{1});
        v.String("IpAddress", IpAddress, Pb{2});
        v.String("Passphrase", Passphrase, Pb{3}, Secret);
    }
};

struct MsgServerRegisterResult {
    static constexpr const char* ProtoName = "olderlink.MsgServerRegisterResult";
    std::int32_t Result = 0;
    std::string ResultText;

    template <class V>
    void Fields(V& v) {
        v.Int("Result", Result, Pb{1});
        v.String("ResultText", ResultText, Pb{2});
    }
};

struct MsgViewPrivateChat {
    static constexpr const char* ProtoName = "olderlink.MsgViewPrivateChat";
    std::int64_t ID = 0;
    std::string SenderAccount;

    template <class V>
    void Fields(V& v) {
        v.Int64("ID", ID, Pb{1});
        v.String("SenderAccount", SenderAccount, Pb{2});
    }
};

struct MsgQueryPvpOpenTimeResult {
    static constexpr const char* ProtoName = "olderlink.MsgQueryPvpOpenTimeResult";
    std::shared_ptr<OlderTime> ServerOpenTime;
    std::vector<std::shared_ptr<OpenTime>> OpenDayPvpPeriods;
    std::vector<std::shared_ptr<OpenTime>> WeekdayPvpPeriods;

    template <class V>
    void Fields(V& v) {
        v.Bean("ServerOpenTime", ServerOpenTime, Pb{1});
        v.List("OpenDayPvpPeriods", OpenDayPvpPeriods, Pb{2});
        v.List("WeekdayPvpPeriods", WeekdayPvpPeriods, Pb{3});
    }
};

struct MsgQueryRefreshDiamondResult {
    static constexpr const char* ProtoName = "olderlink.MsgQueryRefreshDiamondResult";
    std::int32_t diamond = 0;
    std::int32_t playerDiamond = 0;

    template <class V>
    void Fields(V& v) {
        v.Int("diamond", diamond, Pb{1});
        v.Int("playerDiamond", playerDiamond, Pb{2});
    }
};

struct MsgQueryLeaderboard {
    static constexpr const char* ProtoName = "olderlink.MsgQueryLeaderboard";
    std::int32_t titleIndex = 0;
    std::int32_t secondIndex = 0;

    template <class V>
    void Fields(V& v) {
        v.Int("titleIndex", titleIndex, Pb{1});
        v.Int("secondIndex", secondIndex, Pb{2});
    }
};

struct MsgQueryLeaderboardResult {
    static constexpr const char* ProtoName = "olderlink.MsgQueryLeaderboardResult";
    std::shared_ptr<LeaderboardEntry> playerRank;
    std::vector<std::shared_ptr<LeaderboardEntry>> playerRankList;

    template <class V>
    void Fields(V& v) {
        v.Bean("playerRank", playerRank, Pb{1});
        v.List("playerRankList", playerRankList, Pb{2});
    }
};

struct MsgQueryPlayerData {
    static constexpr const char* ProtoName = "olderlink.MsgQueryPlayerData";
    std::int32_t QueryMode = 0;

    template <class V>
    void Fields(V& v) {
        v.Int("QueryMode", QueryMode, Pb{1});
    }
};

struct MsgDailyTaskRefresh {
    static constexpr const char* ProtoName = "olderlink.MsgDailyTaskRefresh";
    std::vector<std::int32_t> TodayTasks;
    std::vector<std::int32_t> TodayTaskRaces;

    template <class V>
    void Fields(V& v) {
        v.List("TodayTasks", TodayTasks, Pb{1});
        v.List("TodayTaskRaces", TodayTaskRaces, Pb{2});
    }
};

struct MsgActivateAvatar {
    static constexpr const char* ProtoName = "olderlink.MsgActivateAvatar";
    std::int32_t AvatarId = 0;
    std::shared_ptr<OlderTime> ExpireTime;
    bool Permanent = false;

    template <class V>
    void Fields(V& v) {
        v.Int("AvatarId", AvatarId, Pb{1});
        v.Bean("ExpireTime", ExpireTime, Pb{2});
        v.Bool("Permanent", Permanent, Pb{3});
    }
};

struct MsgLoginNotice {
    static constexpr const char* ProtoName = "olderlink.MsgLoginNotice";
    std::string Content;
    std::int32_t CompensationMoney = 0;
    bool CompensationClaimed = false;

    template <class V>
    void Fields(V& v) {
        v.String("Content", Content, Pb{1});
        v.Int("CompensationMoney", CompensationMoney, Pb{2});
        v.Bool("CompensationClaimed", CompensationClaimed, Pb{3});
    }
};

struct MsgPointsMatchLeaderboardInit {
    static constexpr const char* ProtoName = "olderlink.MsgPointsMatchLeaderboardInit";
    std::int32_t PointsMatchCycle = 0;
    std::vector<std::shared_ptr<LeaderboardUnit>> LastList;
    std::vector<std::shared_ptr<LeaderboardUnit>> CurrentList;
    std::vector<std::shared_ptr<LeaderboardUnit>> LastNewbieList;
    std::vector<std::shared_ptr<LeaderboardUnit>> CurrentNewbieList;

    template <class V>
    void Fields(V& v) {
        v.Int("PointsMatchCycle", PointsMatchCycle, Pb{1});
        v.List("LastList", LastList, Pb{2});
        v.List("CurrentList", CurrentList, Pb{3});
        v.List("LastNewbieList", LastNewbieList, Pb{4});
        v.List("CurrentNewbieList", CurrentNewbieList, Pb{5});
    }
};

struct MsgPointsMatchGiftInfo {
    static constexpr const char* ProtoName = "olderlink.MsgPointsMatchGiftInfo";
    std::int32_t PointsMatchTier = 0;
    std::int32_t ClaimCycle = 0;
    std::int32_t CurrentCycle = 0;

    template <class V>
    void Fields(V& v) {
        v.Int("PointsMatchTier", PointsMatchTier, Pb{1});
        v.Int("ClaimCycle", ClaimCycle, Pb{2});
        v.Int("CurrentCycle", CurrentCycle, Pb{3});
    }
};

struct MsgPointsMatchResult {
    static constexpr const char* ProtoName = "olderlink.MsgPointsMatchResult";
    bool IsWin = false;
    std::int32_t MoneyReward = 0;
    std::int32_t PointsChange = 0;

    template <class V>
    void Fields(V& v) {
        v.Bool("IsWin", IsWin, Pb{1});
        v.Int("MoneyReward", MoneyReward, Pb{2});
        v.Int("PointsChange", PointsChange, Pb{3});
    }
};

struct MsgSignInInfo {
    static constexpr const char* ProtoName = "olderlink.MsgSignInInfo";
    std::int32_t SignInRound = 0;
    std::int32_t DaysInRound = 0;
    std::vector<std::vector<std::uint8_t>> ClaimResults;

    template <class V>
    void Fields(V& v) {
        v.Int("SignInRound", SignInRound, Pb{1});
        v.Int("DaysInRound", DaysInRound, Pb{2});
        v.List("ClaimResults", ClaimResults, Pb{3});
    }
};

struct MsgVictoryReward {
    static constexpr const char* ProtoName = "olderlink.MsgVictoryReward";
    std::int32_t BattleType = 0;
    std::int32_t MoneyReward = 0;
    std::vector<std::int32_t> CardRewards;
    std::vector<std::int32_t> CardsDisenchanted;
    bool IsWin = false;

    template <class V>
    void Fields(V& v) {
        v.Int("BattleType", BattleType, Pb{1});
        v.Int("MoneyReward", MoneyReward, Pb{2});
        v.List("CardRewards", CardRewards, Pb{3});
        v.List("CardsDisenchanted", CardsDisenchanted, Pb{4});
        v.Bool("IsWin", IsWin, Pb{5});
    }
};

struct MsgRewardGained {
    static constexpr const char* ProtoName = "olderlink.MsgRewardGained";
    std::int32_t Money = 0;
    std::int32_t Diamonds = 0;
    std::int32_t Card1 = 0;
    std::int32_t Card2 = 0;
    std::string RewardTitle;
    std::string RewardText;

    template <class V>
    void Fields(V& v) {
        v.Int("Money", Money, Pb{1});
        v.Int("Diamonds", Diamonds, Pb{2});
        v.Int("Card1", Card1, Pb{3});
        v.Int("Card2", Card2, Pb{4});
        v.String("RewardTitle", RewardTitle, Pb{5});
        v.String("RewardText", RewardText, Pb{6});
    }
};

struct MsgMarqueeBroadcastRequest {
    static constexpr const char* ProtoName = "olderlink.MsgMarqueeBroadcastRequest";
    MarqueeTemplateEnum Template = MarqueeTemplateEnum::TempNotice;
    std::vector<std::string> Params;

    template <class V>
    void Fields(V& v) {
        v.Enum("Template", Template, Pb{1});
        v.List("Params", Params, Pb{2});
    }
};

struct MsgChallengeStageRequest {
    static constexpr const char* ProtoName = "olderlink.MsgChallengeStageRequest";
    std::int32_t CampaignNo = 0;
    std::int32_t StageNo = 0;
    std::int32_t DeckNo = 0;

    template <class V>
    void Fields(V& v) {
        v.Int("CampaignNo", CampaignNo, Pb{1});
        v.Int("StageNo", StageNo, Pb{2});
        v.Int("DeckNo", DeckNo, Pb{3});
    }
};

struct MsgChallengeStageResult {
    static constexpr const char* ProtoName = "olderlink.MsgChallengeStageResult";
    std::int32_t CampaignNo = 0;
    std::int32_t StageNo = 0;

    template <class V>
    void Fields(V& v) {
        v.Int("CampaignNo", CampaignNo, Pb{2});
        v.Int("StageNo", StageNo, Pb{3});
    }
};

struct MsgChallengeStarSeaExpeditionResult {
    static constexpr const char* ProtoName = "olderlink.MsgChallengeStarSeaExpeditionResult";
    std::int32_t Result = 0;
    std::int32_t CampaignNo = 0;
    std::int32_t StageNo = 0;

    template <class V>
    void Fields(V& v) {
        v.Int("Result", Result, Pb{1});
        v.Int("CampaignNo", CampaignNo, Pb{2});
        v.Int("StageNo", StageNo, Pb{3});
    }
};

struct MsgEnterStarSeaExpeditionResult {
    static constexpr const char* ProtoName = "olderlink.MsgEnterStarSeaExpeditionResult";
    std::int32_t Result = 0;
    std::vector<std::int32_t> BannedRaces;
    std::vector<std::int32_t> ClearedStageNos;
    std::vector<std::shared_ptr<EventSpecialStage>> Stages;

    template <class V>
    void Fields(V& v) {
        v.Int("Result", Result, Pb{1});
        v.List("BannedRaces", BannedRaces, Pb{2});
        v.List("ClearedStageNos", ClearedStageNos, Pb{3});
        v.List("Stages", Stages, Pb{4});
    }
};

struct MsgAccountRegister {
    static constexpr const char* ProtoName = "olderlink.MsgAccountRegister";
    std::string Account;
    std::string Password;
    std::string Email;
    std::int32_t RegisterRegion = 0;
    std::int64_t IPID = 0;

    template <class V>
    void Fields(V& v) {
        v.String("Account", Account, Pb{1});
        v.String("Password", Password, Pb{2}, Secret);
        v.String("Email", Email, Pb{3});
        v.Int("RegisterRegion", RegisterRegion, Pb{4});
        v.Int64("IPID", IPID, Pb{5});
    }
};

struct MsgAccountLogin {
    static constexpr const char* ProtoName = "olderlink.MsgAccountLogin";
    std::string Account;
    std::string Password;
    std::int32_t MajorVersion = 0;
    std::int32_t MinorVersion = 0;
    std::int32_t PatchVersion = 0;
    std::string Channel;
    std::string Android_ID;
    std::string IOS_ID;
    std::string Country;
    std::string Language;
    std::string DevicePlatform;
    std::string OsVersion;
    std::string DeviceModel;
    std::string IP;

    template <class V>
    void Fields(V& v) {
        v.String("Account", Account, Pb{1});
        v.String("Password", Password, Pb{2}, Secret);
        v.Int("MajorVersion", MajorVersion, Pb{4});
        v.Int("MinorVersion", MinorVersion, Pb{5});
        v.Int("PatchVersion", PatchVersion, Pb{6});
        v.String("Channel", Channel, Pb{7});
        v.String("Android_ID", Android_ID, Pb{8});
        v.String("IOS_ID", IOS_ID, Pb{9});
        v.String("Country", Country, Pb{10});
        v.String("Language", Language, Pb{11});
        v.String("DevicePlatform", DevicePlatform, Pb{12});
        v.String("OsVersion", OsVersion, Pb{13});
        v.String("DeviceModel", DeviceModel, Pb{14});
        v.String("IP", IP);
    }
};

struct MsgBuySingleCard {
    static constexpr const char* ProtoName = "olderlink.MsgBuySingleCard";
    std::int32_t cardIndex = 0;
    std::int32_t cardId = 0;

    template <class V>
    void Fields(V& v) {
        v.Int("cardIndex", cardIndex, Pb{1});
        v.Int("cardId", cardId, Pb{2});
    }
};

struct MsgBuySingleCardResult {
    static constexpr const char* ProtoName = "olderlink.MsgBuySingleCardResult";
    std::int32_t index = 0;
    BuySingleCardResultEnum Result = BuySingleCardResultEnum::AlreadyBought;

    template <class V>
    void Fields(V& v) {
        v.Int("index", index, Pb{1});
        v.Enum("Result", Result, Pb{2});
    }
};

struct MsgBuyCardPack {
    static constexpr const char* ProtoName = "olderlink.MsgBuyCardPack";
    std::int32_t CardPackIndex = 0;
    std::int32_t GoldCost = 0;
    std::int32_t DiamondCost = 0;
    std::string PackVersion;
    bool IsFree = false;

    template <class V>
    void Fields(V& v) {
        v.Int("CardPackIndex", CardPackIndex, Pb{1});
        v.Int("GoldCost", GoldCost, Pb{2});
        v.Int("DiamondCost", DiamondCost, Pb{3});
        v.String("PackVersion", PackVersion, Pb{4});
        v.Bool("IsFree", IsFree, Pb{5});
    }
};

struct MsgBuyCardPackResult {
    static constexpr const char* ProtoName = "olderlink.MsgBuyCardPackResult";
    std::vector<std::int32_t> cardPack;
    BuyCardPackResultEnum Result = BuyCardPackResultEnum::PackDrawn;
    std::int32_t CardPackId = 0;
    std::int32_t PaidBuysToday = 0;

    template <class V>
    void Fields(V& v) {
        v.List("cardPack", cardPack, Pb{1});
        v.Enum("Result", Result, Pb{2});
        v.Int("CardPackId", CardPackId, Pb{3});
        v.Int("PaidBuysToday", PaidBuysToday, Pb{4});
    }
};

struct MsgBuyCardPackRequest {
    static constexpr const char* ProtoName = "olderlink.MsgBuyCardPackRequest";
    std::int32_t CardPackId = 0;
    std::int32_t PaidBuysToday = 0;

    template <class V>
    void Fields(V& v) {
        v.Int("CardPackId", CardPackId, Pb{1});
        v.Int("PaidBuysToday", PaidBuysToday, Pb{2});
    }
};

struct MsgBuyProduct {
    static constexpr const char* ProtoName = "olderlink.MsgBuyProduct";
    std::string ProductId;
    std::string ChannelName;
    std::string ExtraData;

    template <class V>
    void Fields(V& v) {
        v.String("ProductId", ProductId, Pb{1});
        v.String("ChannelName", ChannelName, Pb{2});
        v.String("ExtraData", ExtraData, Pb{3});
    }
};

struct MsgBuyShopGoods {
    static constexpr const char* ProtoName = "olderlink.MsgBuyShopGoods";
    std::int32_t ShopType = 0;
    std::int32_t StallIndex = 0;
    std::int32_t ItemId = 0;

    template <class V>
    void Fields(V& v) {
        v.Int("ShopType", ShopType, Pb{1});
        v.Int("StallIndex", StallIndex, Pb{2});
        v.Int("ItemId", ItemId, Pb{3});
    }
};

struct MsgBuyShopGoodsResult {
    static constexpr const char* ProtoName = "olderlink.MsgBuyShopGoodsResult";
    std::int32_t ShopType = 0;
    std::int32_t StallIndex = 0;
    std::int32_t Result = 0;
    std::vector<std::vector<std::uint8_t>> PurchaseResults;

    template <class V>
    void Fields(V& v) {
        v.Int("ShopType", ShopType, Pb{1});
        v.Int("StallIndex", StallIndex, Pb{2});
        v.Int("Result", Result, Pb{3});
        v.List("PurchaseResults", PurchaseResults, Pb{4});
    }
};

struct MsgBuyLevelGiftResult {
    static constexpr const char* ProtoName = "olderlink.MsgBuyLevelGiftResult";
    std::int32_t GiftId = 0;
    std::int32_t Result = 0;
    std::vector<std::vector<std::uint8_t>> ClaimResults;

    template <class V>
    void Fields(V& v) {
        v.Int("GiftId", GiftId, Pb{1});
        v.Int("Result", Result, Pb{2});
        v.List("ClaimResults", ClaimResults, Pb{3});
    }
};

struct MsgEventVictoryReward {
    static constexpr const char* ProtoName = "olderlink.MsgEventVictoryReward";
    std::int32_t RewardAmount = 0;
    bool IsWin = false;
    std::int32_t LossesLeft = 0;
    std::int32_t StageRewardType = 0;
    std::int32_t EventNo = 0;
    std::int32_t WinsSoFar = 0;

    template <class V>
    void Fields(V& v) {
        v.Int("RewardAmount", RewardAmount, Pb{1});
        v.Bool("IsWin", IsWin, Pb{2});
        v.Int("LossesLeft", LossesLeft, Pb{3});
        v.Int("StageRewardType", StageRewardType, Pb{4});
        v.Int("EventNo", EventNo, Pb{5});
        v.Int("WinsSoFar", WinsSoFar, Pb{6});
    }
};

struct MsgActivityInfo {
    static constexpr const char* ProtoName = "olderlink.MsgActivityInfo";
    std::int32_t DailyActivity = 0;
    std::int32_t WeeklyActivity = 0;
    std::vector<std::int32_t> DailyActivityClaimed;
    std::vector<std::int32_t> WeeklyActivityClaimed;

    template <class V>
    void Fields(V& v) {
        v.Int("DailyActivity", DailyActivity, Pb{1});
        v.Int("WeeklyActivity", WeeklyActivity, Pb{2});
        v.List("DailyActivityClaimed", DailyActivityClaimed, Pb{3});
        v.List("WeeklyActivityClaimed", WeeklyActivityClaimed, Pb{4});
    }
};

struct MsgActivityRewardInfo {
    static constexpr const char* ProtoName = "olderlink.MsgActivityRewardInfo";
    std::int32_t ID = 0;
    std::vector<std::vector<std::uint8_t>> ClaimResults;
    std::int32_t RewardResult = 0;

    template <class V>
    void Fields(V& v) {
        v.Int("ID", ID, Pb{1});
        v.List("ClaimResults", ClaimResults, Pb{2});
        v.Int("RewardResult", RewardResult, Pb{3});
    }
};

struct MsgEnterCardPackShop {
    static constexpr const char* ProtoName = "olderlink.MsgEnterCardPackShop";
    std::int32_t PackShop = 0;

    template <class V>
    void Fields(V& v) {
        v.Int("PackShop", PackShop, Pb{1});
    }
};

struct MsgEnterCardPackShopResult {
    static constexpr const char* ProtoName = "olderlink.MsgEnterCardPackShopResult";
    std::int32_t Coin = 0;
    std::int32_t Diamond = 0;
    std::int32_t Result = 0;
    std::int32_t PackDiamond = 0;
    std::int32_t PackCoin = 0;
    std::vector<std::int32_t> cardList;

    template <class V>
    void Fields(V& v) {
        v.Int("Coin", Coin, Pb{1});
        v.Int("Diamond", Diamond, Pb{2});
        v.Int("Result", Result, Pb{3});
        v.Int("PackDiamond", PackDiamond, Pb{4});
        v.Int("PackCoin", PackCoin, Pb{5});
        v.List("cardList", cardList, Pb{6});
    }
};

struct MsgEnterBlackMarketResult {
    static constexpr const char* ProtoName = "olderlink.MsgEnterBlackMarketResult";
    std::int32_t Crystal = 0;
    std::int32_t RefreshDiamond = 0;
    std::vector<std::int32_t> RefreshCards;
    std::vector<std::int32_t> CardRecord;
    std::shared_ptr<OlderTime> RefreshSpan;

    template <class V>
    void Fields(V& v) {
        v.Int("Crystal", Crystal, Pb{1});
        v.Int("RefreshDiamond", RefreshDiamond, Pb{2});
        v.List("RefreshCards", RefreshCards, Pb{3});
        v.List("CardRecord", CardRecord, Pb{5});
        v.Bean("RefreshSpan", RefreshSpan, Pb{4});
    }
};

struct MsgStarSeaExpeditionResult {
    static constexpr const char* ProtoName = "olderlink.MsgStarSeaExpeditionResult";
    bool IsWin = false;
    std::int32_t RewardAmount = 0;
    std::int32_t StarSeaBatch = 0;
    std::int32_t LostRace1 = 0;
    std::int32_t LostRace2 = 0;

    template <class V>
    void Fields(V& v) {
        v.Bool("IsWin", IsWin, Pb{1});
        v.Int("RewardAmount", RewardAmount, Pb{2});
        v.Int("StarSeaBatch", StarSeaBatch, Pb{3});
        v.Int("LostRace1", LostRace1, Pb{4});
        v.Int("LostRace2", LostRace2, Pb{5});
    }
};

struct MsgReconnectHandshake {
    static constexpr const char* ProtoName = "olderlink.MsgReconnectHandshake";
    std::string Account;
    std::string SessionToken;
    std::int32_t MajorVersion = 0;
    std::int32_t MinorVersion = 0;
    std::int32_t PatchVersion = 0;
    std::string AndroidId;
    std::string IOSid;
    std::string Country;
    std::string Language;
    std::string DevicePlatform;
    std::string OsVersion;
    std::string DeviceModel;

    template <class V>
    void Fields(V& v) {
        v.String("Account", Account, Pb{1});
        v.String("SessionToken", SessionToken, Pb{2}, Secret);
        v.Int("MajorVersion", MajorVersion, Pb{3});
        v.Int("MinorVersion", MinorVersion, Pb{4});
        v.Int("PatchVersion", PatchVersion, Pb{5});
        v.String("AndroidId", AndroidId, Pb{6});
        v.String("IOSid", IOSid, Pb{7});
        v.String("Country", Country, Pb{8});
        v.String("Language", Language, Pb{9});
        v.String("DevicePlatform", DevicePlatform, Pb{10});
        v.String("OsVersion", OsVersion, Pb{11});
        v.String("DeviceModel", DeviceModel, Pb{12});
    }
};

struct MsgReconnectHandshakeResult {
    static constexpr const char* ProtoName = "olderlink.MsgReconnectHandshakeResult";
    std::string SessionToken;
    std::int32_t Result = 0;

    template <class V>
    void Fields(V& v) {
        v.String("SessionToken", SessionToken, Pb{1}, Secret);
        v.Int("Result", Result, Pb{2});
    }
};

struct MsgClaimTaskReward {
    static constexpr const char* ProtoName = "olderlink.MsgClaimTaskReward";
    std::int32_t Task = 0;
    std::int32_t taskIndex = 0;

    template <class V>
    void Fields(V& v) {
        v.Int("Task", Task, Pb{1});
        v.Int("taskIndex", taskIndex, Pb{2});
    }
};

struct MsgClaimTaskRewardResult {
    static constexpr const char* ProtoName = "olderlink.MsgClaimTaskRewardResult";
    GenericResult Result = static_cast<GenericResult>(0);
    std::int32_t Reward = 0;
    std::int32_t RewardAmount = 0;
    std::string RewardName;
    std::int32_t UnlockedPackId = 0;
    std::int32_t UnlockedPackCount = 0;
    std::int32_t CardId = 0;

    template <class V>
    void Fields(V& v) {
        v.Enum("Result", Result, Pb{1});
        v.Int("Reward", Reward, Pb{2});
        v.Int("RewardAmount", RewardAmount, Pb{3});
        v.String("RewardName", RewardName, Pb{4});
        v.Int("UnlockedPackId", UnlockedPackId, Pb{5});
        v.Int("UnlockedPackCount", UnlockedPackCount, Pb{6});
        v.Int("CardId", CardId, Pb{7});
    }
};

struct MsgClaimTaskResult {
    static constexpr const char* ProtoName = "olderlink.MsgClaimTaskResult";
    std::int32_t Task = 0;
    std::int32_t ClaimStage = 0;
    std::int32_t Result = 0;
    std::vector<std::vector<std::uint8_t>> ClaimResults;

    template <class V>
    void Fields(V& v) {
        v.Int("Task", Task, Pb{1});
        v.Int("ClaimStage", ClaimStage, Pb{2});
        v.Int("Result", Result, Pb{3});
        v.List("ClaimResults", ClaimResults, Pb{4});
    }
};

struct MsgClaimGiftResult {
    static constexpr const char* ProtoName = "olderlink.MsgClaimGiftResult";
    std::int32_t GiftId = 0;
    std::int32_t Result = 0;
    std::vector<std::vector<std::uint8_t>> ClaimResults;

    template <class V>
    void Fields(V& v) {
        v.Int("GiftId", GiftId, Pb{1});
        v.Int("Result", Result, Pb{2});
        v.List("ClaimResults", ClaimResults, Pb{3});
    }
};

struct MsgClaimPointsGift {
    static constexpr const char* ProtoName = "olderlink.MsgClaimPointsGift";
    std::int32_t GiftId = 0;
    std::int32_t ChosenRewardIndex = 0;

    template <class V>
    void Fields(V& v) {
        v.Int("GiftId", GiftId, Pb{1});
        v.Int("ChosenRewardIndex", ChosenRewardIndex, Pb{2});
    }
};

struct MsgClaimPointsGiftResult {
    static constexpr const char* ProtoName = "olderlink.MsgClaimPointsGiftResult";
    std::int32_t GiftId = 0;
    std::int32_t Result = 0;
    std::vector<std::vector<std::uint8_t>> ClaimResults;

    template <class V>
    void Fields(V& v) {
        v.Int("GiftId", GiftId, Pb{1});
        v.Int("Result", Result, Pb{2});
        v.List("ClaimResults", ClaimResults, Pb{3});
    }
};

struct MsgClaimPointsMatchGiftResult {
    static constexpr const char* ProtoName = "olderlink.MsgClaimPointsMatchGiftResult";
    std::int32_t PointsMatchTier = 0;
    std::int32_t Result = 0;
    std::vector<std::vector<std::uint8_t>> ClaimResults;

    template <class V>
    void Fields(V& v) {
        v.Int("PointsMatchTier", PointsMatchTier, Pb{1});
        v.Int("Result", Result, Pb{2});
        v.List("ClaimResults", ClaimResults, Pb{3});
    }
};

struct MsgClaimMailAttachmentResult {
    static constexpr const char* ProtoName = "olderlink.MsgClaimMailAttachmentResult";
    std::int64_t MailId = 0;
    std::int32_t Result = 0;
    std::vector<std::vector<std::uint8_t>> ClaimResults;

    template <class V>
    void Fields(V& v) {
        v.Int64("MailId", MailId, Pb{1});
        v.Int("Result", Result, Pb{2});
        v.List("ClaimResults", ClaimResults, Pb{3});
    }
};

struct MsgVerifyIosOrder {
    static constexpr const char* ProtoName = "olderlink.MsgVerifyIosOrder";
    std::string transactionIdentifier;
    std::string receipt;
    PaymentTypeEnum ProductType = PaymentTypeEnum::PetrelBlessing;

    template <class V>
    void Fields(V& v) {
        v.String("transactionIdentifier", transactionIdentifier, Pb{1});
        v.String("receipt", receipt, Pb{2}, Secret);
        v.Enum("ProductType", ProductType, Pb{3});
    }
};
