#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "config/TaskSave.h"
#include "engine/math/Color32.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "foundation/Callback.h"

namespace engine {
class Camera;
class Material;
class SceneObject;
class Template;
class Transform;
class TweenComponent;
}  // namespace engine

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

    static void ResetStatics();

private:
    static inline std::shared_ptr<engine::Material> _disColor;
};
