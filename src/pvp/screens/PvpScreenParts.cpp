/*
 * Holds the helpers that the PvP screens call for their warnings, match requests, star rows and
 * open-hour texts. They keep no state of their own: they read the current lobby, player data, game
 * data or PvP system on each call and cope with these being absent. A match press can be checked
 * with TooSoon, MatchDeck and TreasuryRefused, which show their own warning, so the caller has
 * only to stop. WeeklyOpenDays sorts the hours that HourRuns needs in order.
 */
#include "pvp/screens/PvpScreenParts.h"

#include <algorithm>

#include "app/hooks/AppHook.h"
#include "app/lobby/LobbyNeighbours.h"
#include "app/lobby/LobbyView.h"
#include "app/player/Player.h"
#include "app/player/PlayerDataInfo.h"
#include "config/DeckRecord.h"
#include "config/GameDatas.h"
#include "config/MiscGameData.h"
#include "engine/animation/SkeletonUi.h"
#include "engine/render/Material.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/Clock.h"
#include "engine/ui/Canvas.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Text.h"
#include "foundation/FLogger.h"
#include "pvp/PVPSystem.h"
#include "pvp/TreasuryPVPSystem.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tips/MessageTipControl.h"
#include "ui/tool/TemplateParts.h"

namespace pvpscreens {

void Warn(const std::string& key) { MessageBox::ShowMessage("brul_提示", key, true, MessageBoxButtonChoice::Ok); }

double MonotonicNow() {
    engine::Runtime* runtime = engine::Runtime::Current();
    return runtime != nullptr ? runtime->GetClock().MonotonicSeconds() : 0.0;
}

void SendOlder(std::int32_t msgType, const char* dropped) {
    if (LobbyOlderLink* link = AppHook<LobbyNeighbours>::Current().GSLink()) {
        link->SendMsg(msgType, 0);
    } else {
        FLogger::Log(dropped);
    }
}

void ShareLobbyCamera(engine::Canvas* own) {
    LobbyView* lobby = LobbyView::Current();
    engine::Canvas* main = lobby != nullptr ? lobby->GameMainCanvas.TryGet() : nullptr;
    // The camera is taken over at the time of this call; a camera given to the lobby canvas later
    // needs another call.
    if (own != nullptr && main != nullptr) own->worldCamera = main->worldCamera;
}

void Entrance(engine::SkeletonUi* sg, bool unlocked, const std::string& animation) {
    if (sg == nullptr) return;
    if (engine::SkeletonState* state = sg->AnimationState()) {
        if (unlocked) {
            state->SetAnimation(0, animation, true);
        } else {
            state->SetEmptyAnimation(0, 0);
        }
    }
    // A material is made when the skeleton has none; later calls find it and change its "_active"
    // in place. This part runs even when there is no animation state.
    if (!sg->material) sg->SetMaterial(std::make_shared<engine::Material>());
    sg->material->SetFloat("_active", unlocked ? 1.0f : 0.0f);
    sg->SetMaterialDirty();
}

// An empty `last` means no press was accepted yet, so the first one passes. With a guard of 3 and
// a last press at 10.0, 12.5 is refused and 13.0 is accepted. The time is not stored here: the
// caller records an accepted press.
bool TooSoon(const std::optional<double>& last, double guard, double now) {
    if (!last || now - *last >= guard) return false;
    Warn("brul_操作频繁");
    return true;
}

const DeckRecord* MatchDeck(std::int32_t index) {
    const PlayerDataInfo* data = Player::PlayerData.get();
    const auto count = data != nullptr ? static_cast<std::int32_t>(data->DeckList.size()) : 0;
    // Without player data the count is 0, so the range test fails first and `data` is not
    // dereferenced. An empty slot in the list is refused like a bad index.
    if (index < 0 || index >= count || !data->DeckList[static_cast<std::size_t>(index)]) {
        Warn("brul_卡组异常");
        return nullptr;
    }
    // The pointer is borrowed from the player's list and is good only while the record lives
    // there, so use it at once rather than keep it.
    return data->DeckList[static_cast<std::size_t>(index)].get();
}

std::int32_t TreasuryLossCap() { return GameDatas::clientGameData ? GameDatas::clientGameData->TreasuryDailyLossCap : 0; }

bool TreasuryRefused(const TreasuryPVPSystem& treasury) {
    // Wins are tested before losses, so a run that has reached both limits shows the win message.
    // Without game data both limits are 0, which refuses even a fresh run.
    if (treasury.WinCount >= (GameDatas::clientGameData ? GameDatas::clientGameData->TreasuryMaxWins : 0)) {
        Warn("brul_金库登顶");
        return true;
    }
    if (treasury.FailCount >= TreasuryLossCap()) {
        Warn("brul_今日可失败次数已用完");
        return true;
    }
    return false;
}

void RequestMatch(FightType type, const DeckRecord& deck) {
    if (PVPSystem* pvp = CurrentPvpSystem()) pvp->MatchPvp(type, deck.GroupId);
    if (MessageTipControl* tips = MessageTipControl::Instance.TryGet()) tips->BeginLoading(3);
}

void LightStars(engine::SceneObject* panel, std::int32_t count, std::int32_t lit) {
    if (panel == nullptr) return;
    // The marks are numbered from 1: a count of 5 with 2 lit shows star1 and star2 and hides star3
    // to star5. Marks above `count` are not touched.
    for (std::int32_t i = 1; i <= count; ++i) {
        if (engine::Transform* star = panel->GetTransform()->Find("star" + std::to_string(i))) {
            star->Owner()->SetActive(i <= lit);
        }
    }
}

void TierStars(std::int32_t starMax, std::int32_t lit, const engine::Ref<engine::SceneObject>& three,
               const engine::Ref<engine::SceneObject>& four, const engine::Ref<engine::SceneObject>& five) {
    const engine::Ref<engine::SceneObject>* shown = nullptr;
    switch (starMax) {
        case 0: break;
        case 3: shown = &three; break;
        case 4: shown = &four; break;
        case 5: shown = &five; break;
        // Leaves before the loop below, so a count with no panel keeps whatever was shown. A count
        // of 0 goes on with `shown` null and hides all three.
        default: return;
    }
    // Panels are compared by the address of the reference passed in, so the three arguments must
    // be three separate Ref objects.
    for (const engine::Ref<engine::SceneObject>* panel : {&three, &five, &four}) uiparts::Show(*panel, panel == shown);
    if (shown != nullptr) LightStars(shown->TryGet(), starMax, lit);
}

bool ShowMatchWait(const engine::Ref<engine::Text>& text, std::int64_t secondsLeft) {
    if (secondsLeft <= 0) {
        uiparts::SetText(text, LanguageTool::GetTextByKey("brul_匹配对手超时"));
        return false;
    }
    uiparts::SetText(text, LanguageTool::GetTextByKey("brul_匹配预计时间",
                                                      "<color=#fff45c>" + std::to_string(secondsLeft) + "</color>"));
    return true;
}

std::vector<std::pair<std::int32_t, std::vector<std::int32_t>>> WeeklyOpenDays() {
    std::vector<std::pair<std::int32_t, std::vector<std::int32_t>>> days;
    const auto& data = GameDatas::clientGameData;
    if (!data || !data->WeeklyMatchOpenTime || !data->WeeklyMatchOpenTime->OpenTimes) return days;
    for (const auto& slot : *data->WeeklyMatchOpenTime->OpenTimes) {
        if (!slot) continue;
        auto it = std::find_if(days.begin(), days.end(), [&](const auto& d) { return d.first == slot->OpenDay; });
        // Inserting can move the vector's storage, so the iterator is taken from the insert's
        // result. Appending keeps the days in the order they are first met.
        if (it == days.end()) it = days.insert(days.end(), {slot->OpenDay, {}});
        it->second.push_back(slot->OpenUtcHour);
    }
    // HourRuns compares neighbouring hours and would split runs wrongly on unsorted input.
    for (auto& day : days) std::sort(day.second.begin(), day.second.end());
    return days;
}

std::string WeekdayKey(std::int32_t day) {
    static constexpr const char* kDays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    return "brul_" + std::string(day >= 0 && day < 7 ? kDays[day] : "");
}

// Expects ascending hours without repeats. For 8, 9, 14 it writes "8:00~", nothing for 9, "10:00
// ,14:00~" at the gap and "15:00" at the end. A run through 23 ends at "24:00".
std::string HourRuns(const std::vector<std::int32_t>& hours) {
    std::string text;
    for (std::size_t i = 0; i < hours.size(); ++i) {
        if (i == 0) {
            text += std::to_string(hours[i]) + ":00~";
        } else if (hours[i] != hours[i - 1] + 1) {
            text += std::to_string(hours[i - 1] + 1) + ":00 ," + std::to_string(hours[i]) + ":00~";
        }
    }
    if (!hours.empty()) text += std::to_string(hours.back() + 1) + ":00";
    return text;
}

}  // namespace pvpscreens
