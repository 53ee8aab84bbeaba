#pragma once

#include <cstdint>

// The step ids and thresholds the guide compares against. The script itself is table data; these are the
// few places where the client knows its shape.
namespace GuideSteps {
// Its NPC dialog also shows the NPC icon.
inline constexpr std::int32_t kNpcIconStep = 17;
// A screen report hides a shown finger while this step is current.
inline constexpr std::int32_t kHideFingerStep = 26;
// No re-report after a reconnect while this step is current.
inline constexpr std::int32_t kNoResumeReportStep = 28;
// Above this step, screen reports stop the optional campaign-map hint.
inline constexpr std::int32_t kWarMapStopAfterStep = 29;
// Opening the battle screen hides the mask, the focus zone and the finger.
inline constexpr std::int32_t kEnterBattleStep = 33;
// Steps on which the optional campaign-map hint is not offered.
inline constexpr std::int32_t kNoHintSteps[] = {42, 44, 53};
// Groups above this are never chosen as the group to resume.
inline constexpr std::int32_t kLastResumableGroup = 99;
// From this saved id on, a screen report with no current step first takes the next step.
inline constexpr std::int32_t kAdvanceFromSavedId = 4;
// Below this saved id there is no optional hint.
inline constexpr std::int32_t kHintFromSavedId = 40;
// More counted stage wins on map 1 than this: no optional hint.
inline constexpr std::int32_t kHintMaxWins = 6;
// More won PvE battles than this: a jump of a mode other than 1 is not taken.
inline constexpr std::int32_t kJumpMaxWins = 6;
// The lobby creates the form up to this saved id.
inline constexpr std::int32_t kFormUpToSavedId = 61;
}  // namespace GuideSteps
