#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "config/BattleDataEnums.h"
#include "config/GameDataEnums.h"
#include "config/TaskSave.h"
#include "engine/math/Color32.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/UiForward.h"
#include "foundation/Callback.h"
#include "foundation/DateTime.h"
#include "ui/tool/ClaimType.h"

class CardInfo;
struct dCard;

enum class ReconnectCase : std::int32_t { None = 0, BattleDropReconnect = 1, NormalReconnect = 2 };

enum class CurrentPageType : std::int32_t {
    MainScreen = 0,
    FunMatch = 1,
    PointsMatch = 2,
    PVE = 3,
    Treasury = 4,
    StarSea = 5,
    WeeklyMatch = 6,
    GuildChallenge = 7,
};

// The tool functions screens call for routine work: objects from templates, screen positions, rich-text
// colours, unescaping, a grey-out material and small computations, with a few colours and flags the
// screens share. Main thread only.
class UITool {
public:
    // ---- shared state ----
    static inline bool isAchievementTip = false;
    static constexpr engine::Color32 GreyFont{229, 229, 229, 255};
    static constexpr engine::Color32 GreyWhiteFont{229, 229, 229, 255};
    static constexpr engine::Color32 NoticeUnread{172, 107, 45, 255};
    static constexpr engine::Color32 NoticeRead{56, 32, 8, 255};
    static constexpr engine::Color32 Unread{103, 154, 47, 255};
    static constexpr engine::Color32 SignInColor{84, 58, 37, 255};
    static constexpr engine::Color32 AlreadySignInColor{84, 58, 37, 255};
    static constexpr engine::Vector2 SignInSize{155, 197};
    static constexpr engine::Vector2 NoSignInSize{0, 0};
    static inline bool ReturnToTutorial = false;
    static inline ReconnectCase isReset = ReconnectCase::None;
    static inline bool isUnlockPack = false;
    static inline CurrentPageType CurrentPage = CurrentPageType::MainScreen;

    // ---- creation and layout ----
    // An instance of `go` under `parent` (world position kept while re-parenting; at the scene root without
    // a parent), at local position zero and local scale one. None when `go` is none or destroyed.
    static engine::SceneObject* CreateObject(const std::shared_ptr<engine::Template>& go,
                                             engine::Transform* parent = nullptr);
    static engine::SceneObject* CreateObject(const engine::SceneObject* go, engine::Transform* parent = nullptr);
    // As CreateObject, then the anchored position and size delta of its rect are zero. Both are required
    // (ArgumentNullError otherwise).
    static engine::SceneObject* CreateRectObject(const std::shared_ptr<engine::Template>& go,
                                                 engine::Transform* parent);
    // The screen position in pixels of a world point, through `cam` or the main camera; z is 0. Zero when
    // there is no camera at all.
    static engine::Vector3 CalcPos(engine::Vector3 vec3, const engine::Camera* cam = nullptr);

    // ---- text ----
    // "<Color=#" colorStr ">" str "</Color>".
    static std::string AddColor(std::string_view colorStr, std::string_view str);
    // Unescapes as a regular-expression unescape does: \n \t \r \f \v \a \e, \xHH, \uHHHH (a surrogate pair
    // of two \u escapes makes one character), and a backslash before an ASCII character that is not a letter
    // or digit. Every other sequence, and a lone trailing backslash, stays as written.
    static std::string AddLineBreaks(std::string_view text);
    static std::string ConcatStrings(std::span<const std::string> strs);
    // The price without its ASCII letters.
    static std::string CalcGPCurrency(std::string_view price);

    // ---- other ----
    // The grey-out material "DisColor", kept once loaded; a missing one is looked for again on the next use.
    static std::shared_ptr<engine::Material> DisColor();
    // Restarts a tween component: back to its beginning, its object active, the tween enabled and played
    // forward. None logs "the tweenScale is null".
    static void PlayTween(engine::TweenComponent* scale);
    // Registers `action` for UIEventDefine::CloseCurrentForm; nothing unregisters it here.
    static void RegisterCurrentForm(const Callback<>& action);
    // A percentage chance on the seedable random source: a draw in 0..99 below `num`.
    static bool CalProb(std::int32_t num);
    // The progress counts of the reward stages claimed so far, added up: the first ClaimedRewardStage
    // entries of the task's TaskTimesList, at most the whole list (and nothing for a negative count).
    template <class TaskConfig>
    static std::int32_t CalcCurrentProgress(const TaskConfig& Config, const TaskSave& taskSave) {
        return SumStages(Config.TaskTimesList(), taskSave.ClaimedRewardStage);
    }
    static std::int32_t SumStages(std::span<const std::int32_t> taskTimes, std::int32_t claimedStages);

    // ---- icons, rarity, card and reward names ----
    // Path prefixes screens join with race numbers or names.
    static constexpr std::string_view RaceIconPrefix = "UI/Common/btn_race_img";
    static constexpr std::string_view RaceThumbnail = "UI/Common/btn_race_img";
    static constexpr std::string_view NewRaceIconPrefix = "UI/Common/btn_race_img";
    static constexpr std::string_view RaceBackgroundStrip = "UI/CardControl/dm_btn_race";
    static constexpr std::string_view RaceShading = "RaceIcons/dm_race_img";
    static constexpr std::string_view RaceBackground = "Env/card_bg_0";
    static constexpr std::string_view IslandIcon = "Islands/";
    static constexpr std::string_view RaceSelectBase = "UI/CardControl/pagebutton_down";
    // Rich-text colours of the rarities that are coloured.
    static constexpr std::string_view RareColor = "12B5E8FF";
    static constexpr std::string_view EpicColor = "A64BDFFF";
    static constexpr std::string_view LegendaryColor = "F98B00FF";

    // The sprites and materials below are looked up by the names the *Name functions give (an empty name:
    // none, without a lookup). Table values outside the mappings give the fallback named there.
    static std::shared_ptr<engine::Sprite> GetSmallRewardIcon(RewardType type);
    static std::shared_ptr<engine::Sprite> GetRewardIcon(RewardType type);
    static std::shared_ptr<engine::Sprite> GetRewardIcon(ClaimType type);
    static RewardType GetRewardType(ClaimType type);
    // The language key of a reward's name, untranslated; "" for kinds without a name.
    static std::string GetRewardName(RewardType type);
    // The twinkle material of a random twinkle-card reward; none for other kinds.
    static std::shared_ptr<engine::Material> getFlashCard(RewardType type);
    static std::shared_ptr<engine::Sprite> GetCardRarityIcon(CardRarity rarity);
    // The rarity's name with "*num" when num >= 1, in the rarity colour (Common and Training plain).
    static std::string GetCardRarityText(CardRarity rarity, std::int32_t num);
    // "brul_Name"'s text and the base card id, in the colour of the card's rarity; "" without a definition.
    static std::string getCardNameWithColor(std::int32_t cardID);
    // A new card record of `card` (twinkle flag from the card system; a unit's attack and life copied);
    // none without a card. `isshow` writes a trace line to the error log.
    static std::shared_ptr<CardInfo> GetCardInfo(const std::shared_ptr<const dCard>& card, bool isshow);
    static bool IsBulingCard(std::int32_t cardID) { return cardID > 99999; }
    static std::shared_ptr<engine::Sprite> GetBattleCardBackground(const dCard& card);
    static std::shared_ptr<engine::Sprite> GetBattleCardQualityFrame(const dCard& card);
    // Through the card system's twinkle materials (CardUiHooks::GetMatByName).
    static std::shared_ptr<engine::Material> GetBattleCardQualityMaterial(const dCard& card);
    static std::shared_ptr<engine::Sprite> GetBattleCardRaceBackground(const dCard& card);
    static std::shared_ptr<engine::Sprite> GetRaceIcon(RaceEnum race);
    static std::shared_ptr<engine::Sprite> GetHeadIcon(std::int32_t index);
    static std::shared_ptr<engine::Sprite> RankBelt(std::int32_t index);
    // From t_arenaRank's Icon and t_flag's Pic; none without a row (or a name that would leave its folder).
    static std::shared_ptr<engine::Sprite> GetRankFrame(std::int32_t grade);
    static std::shared_ptr<engine::Sprite> GetNationalFlag(std::int32_t index, std::int32_t type);
    static std::shared_ptr<engine::Sprite> GetRecommendDeckIcon(std::int32_t type);
    // The tournament kind's name text; "" for an unknown kind.
    static std::string GetMatchName(std::int32_t index);

    // The sprite and material names the lookups above use ("" for none).
    static std::string SmallRewardIconName(RewardType type);
    static std::string RewardIconName(RewardType type);
    static std::string RewardIconName(ClaimType type);
    static std::string FlashCardName(RewardType type);
    static std::string CardRarityIconName(CardRarity rarity);
    static std::string BattleCardBackgroundName(const dCard& card);
    static std::string BattleCardQualityFrameName(const dCard& card);
    static std::string BattleCardQualityMaterialName(const dCard& card);
    static std::string BattleCardRaceBackgroundName(const dCard& card);
    static std::string RaceIconName(RaceEnum race);
    static std::string HeadIconName(std::int32_t index);
    static std::string RankBeltName(std::int32_t index);
    static std::string RankFrameName(std::int32_t grade);
    static std::string NationalFlagName(std::int32_t index);
    static std::string RecommendDeckIconName(std::int32_t type);

    // ---- time texts and the weekly-match schedule ----
    // Second counts read as a time of day: whole days are dropped (a negative count wraps into the day).
    // "HH:mm:ss".
    static std::string dateTime(std::int64_t second);
    // The weekly-task countdown: days and hours from a day on ("brul_周任务倒计时1"), else hours, minutes
    // and seconds ("brul_周任务倒计时2").
    static std::string dateWeekTime(std::int64_t second);
    // The weekly-match countdown: whole days and the day word from a day on, else as dateWeekTime.
    static std::string dateWeekMatchTime(std::int64_t second);
    // For a Unix time stamp: how many days ago ("brul_天前") when it lies before today, else its local
    // clock time "HH:mm". A stamp in the future shows its clock time.
    static std::string localTime(std::int64_t second);
    // The local hour of day of a UTC hour of day, at today's zone offset (daylight saving followed).
    static std::int32_t GetUtcToLocalTimePoint(std::int32_t hour);
    // Today's UTC date moved by DayDiff days, at hour:00:00, of unspecified kind.
    static DateTime GetUTCTime(std::int32_t DayDiff, std::int32_t hour);
    // Whether the weekly-match ranking may show now: false only on the match day from the first slot's
    // hour through the last slot's hour (UTC). With no slot: true, with a warning.
    static bool CanShowWeeklyMatchRanking();
    // The server time stamp of the next opening: the coming Sunday 14:00 UTC, a week later on the match
    // day once its last slot has passed. With no slot there is no extra week (and a warning).
    static std::int32_t CanShowWeeklyMatchOpenTime();
    // The instant GetUtcToLocalTimePoint last converted (today's UTC midnight).
    static inline std::chrono::system_clock::time_point utcDateTime{};

    static void ResetStatics();

private:
    static inline std::shared_ptr<engine::Material> _disColor;
};
