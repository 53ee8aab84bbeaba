/*
 * Turns the rows of the local push table into scheduled phone notifications and hands them to the
 * SDK hook as one JSON list. Init loads the rows, works out each switch and schedules them all;
 * PushValueChange, reached through the event bus, flips one switch, tells the server and sends
 * that row's entries again. Both paths go through PushToLocalByBean, which picks the times, and
 * Add, which builds an entry. The members push, calUtc, total and pushList are working state
 * shared by these steps, so the two list passes clear the list and the count before they begin.
 */
#include "app/core/GameSettingSystem.h"

#include <string_view>

#include <nlohmann/json.hpp>

#include "app/core/CallLog.h"
#include "app/core/StoredPrefs.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/SdkHooks.h"
#include "config/SrcFactory.h"
#include "config/tables/TaskTables.h"
#include "engine/json/BoundedJson.h"
#include "engine/runtime/WallClock.h"
#include "foundation/Callback.h"
#include "foundation/EventManager.h"
#include "foundation/FLogger.h"
#include "foundation/UIEventDefine.h"
#include "net/Networker.h"
#include "protocol/player/PlayerMessages.h"
#include "ui/lang/LanguageTool.h"

namespace {

// A cell of the table holding a JSON array of integers in [low, high]. A cell that does not parse counts
// as empty; an element that is no integer in range is skipped. Both are logged: the table is outside input.
std::vector<std::int32_t> PushCellInts(const std::string& cell, std::string_view column, std::int32_t rowId,
                                       std::int32_t low, std::int32_t high) {
    // For the range 0 to 6, a cell of [1, 9, "x"] gives {1} and two warnings. An empty cell gives
    // an empty list without one.
    std::vector<std::int32_t> out;
    if (cell.empty()) return out;
    const nlohmann::json parsed = engine::safejson::Read(cell, "t_localPush " + std::to_string(rowId) + " " + std::string(column));
    if (!parsed.is_array()) {
        FLogger::LogWarning("t_localPush " + std::to_string(rowId) + ": " + std::string(column) +
                            " is not a JSON array; taken as empty");
        return out;
    }
    for (const nlohmann::json& e : parsed) {
        // Compared as 64 bits before narrowing; otherwise 4294967297 would turn into 1 and pass as
        // valid.
        if (e.is_number_integer() && e.get<std::int64_t>() >= low && e.get<std::int64_t>() <= high) {
            out.push_back(static_cast<std::int32_t>(e.get<std::int64_t>()));
        } else {
            FLogger::LogWarning("t_localPush " + std::to_string(rowId) + ": " + std::string(column) +
                                " holds " + engine::safejson::Excerpt(e) + ", skipped");
        }
    }
    return out;
}

// Registration and removal both build the callback here, from the same object and method, so the
// bus can match the one with the other.
Callback<std::int32_t> PushValueChangeHandler(GameSettingSystem* self) {
    return Callback<std::int32_t>(self, &GameSettingSystem::PushValueChange);
}

}  // namespace

void GameSettingSystem::LoadRows() {
    // Cleared first, so that a table that is not loaded leaves no rows from an earlier call.
    PushList.clear();
    if (SrcFactory::t_localPushContainer) PushList = SrcFactory::t_localPushContainer->GetList();
    // The surplus rows stay in PushList. Each loop over it must therefore also stop at kPushRows,
    // and so must any index into pushBools.
    if (PushList.size() > kPushRows) {
        FLogger::LogWarning("t_localPush has " + std::to_string(PushList.size()) + " rows; only the first " +
                            std::to_string(kPushRows) + " are scheduled");
    }
}

bool GameSettingSystem::RowIsOn(const T_localPushBean& row) {
    // A stored 0 counts as no choice made, and the table's default decides. With Open at 1, a
    // stored 0 gives on, but a stored -1 gives off. The key is the row's id less one.
    std::int32_t v = StoredPrefs::PushTour(row.Id() - 1).Get();
    if (v == 0) v = row.Open();
    return v > 0;
}

void GameSettingSystem::Init() {
    // Registering the same handler again does nothing, so each lobby creation leaves one.
    EventManager::Instance().RegisterEventHandle(UIEventDefine::UITourPush, PushValueChangeHandler(this));
    LoadRows();
    // Slots without a row stay off, whatever an earlier call left there.
    pushBools.fill(false);
    for (std::size_t i = 0; i < PushList.size() && i < kPushRows; ++i) pushBools[i] = RowIsOn(*PushList[i]);
    PushToLocalPhone();
}

void GameSettingSystem::PushToLocalPhone() {
    total = 0;
    pushList.clear();
    for (std::size_t i = 0; i < PushList.size() && i < kPushRows; ++i) {
        const T_localPushBean& row = *PushList[i];
        FLogger::Log(row.Push_title());
        // Rows that are switched off are passed on too: their entries carry isOpen 0 and are not
        // left out.
        if (row.Delete() == 0) PushToLocalByBean(row, pushBools[i]);
    }
    const std::string json = LocalPushListJson(pushList);
    FLogger::Log("统计了这么多次  " + std::to_string(total));
    FLogger::Log("统计了这么多次  " + json);
    AppHook<SdkHooks>::Current().LocalPush(json);
}

void GameSettingSystem::PushValueChange(std::int32_t id) {
    // id is a position in PushList, not the row's own id. The negative test comes first, because
    // the cast would turn -1 into a huge number.
    if (id < 0 || static_cast<std::size_t>(id) >= kPushRows || static_cast<std::size_t>(id) >= PushList.size()) {
        FLogger::LogWarning("PushValueChange: no push row " + std::to_string(id) + "; ignored");
        return;
    }
    total = 0;
    // Starting from an empty list means that the JSON holds the entries of the toggled row alone.
    pushList.clear();
    const bool on = !pushBools[id];
    pushBools[id] = on;
    const T_localPushBean& row = *PushList[id];
    // A deleted row is hidden and never scheduled; its switch still reaches the server.
    if (row.Delete() == 0) PushToLocalByBean(row, on);
    const std::string json = LocalPushListJson(pushList);
    FLogger::Log("PushValueChange  " + std::string(on ? "True" : "False") + "    " + json);
    // The server is told the row's own id, not the position the event carried.
    SendPush(row.Id(), on);
    AppHook<SdkHooks>::Current().LocalPush(json);
}

void GameSettingSystem::SendPush(std::int32_t Id, bool on) {
    ReqChangeMsgPushMessage message;
    message.SwitchId(Id);
    message.Operation(on ? 1 : 0);
    CallLog::Add("Networker.SendMessage " + std::to_string(ReqChangeMsgPushMessage::ID));
    Networker::Instance().SendMessage(message, ReqChangeMsgPushMessage::ID);
}

void GameSettingSystem::Add(const T_localPushBean& row, std::int32_t type, std::int32_t delayHour, bool on) {
    // A fresh value, so nothing from the previous entry carries over. The time comes from calUtc,
    // which the caller must set first.
    push = LocalPush{};
    push.type = type;
    push.title = LanguageTool::GetTextByKey(row.Push_title());
    push.content = LanguageTool::GetTextByKey(row.Push_content());
    push.UnixTime = ConvertDateTimeInt(calUtc);
    push.delayHour = delayHour;
    push.isOpen = on ? 1 : 0;
    pushList.push_back(push);
    ++total;
}

void GameSettingSystem::PushToLocalByBean(const T_localPushBean& row, bool on) {
    using namespace std::chrono;
    weekTimes = PushCellInts(row.En_week(), "en_week", row.Id(), 0, 6);
    openTimes = PushCellInts(row.En_time(), "en_time", row.Id(), 0, 23);
    const system_clock::time_point now = engine::WallClock::UtcNow();
    // Midnight in UTC; the hours of the table are counted from here, so they are UTC hours as
    // well.
    const sys_days today = floor<days>(now);
    if (!weekTimes.empty()) {
        const auto todayWeekday = static_cast<std::int32_t>(std::chrono::weekday{today}.c_encoding());
        for (std::int32_t w : weekTimes) {
            for (std::int32_t h : openTimes) {
                // Weekdays run from 0 for Sunday to 6. On a Wednesday (3), a cell value of 1 gives
                // -2, then 5 days ahead, the next Monday. For today's weekday the offset is 0, so
                // an hour already past is dropped and not moved to next week.
                std::int32_t d = w - todayWeekday;
                if (d < 0) d += 7;
                calUtc = today + days{d} + hours{h};
                if (calUtc > now) Add(row, 0, 0, on);
            }
        }
        return;
    }
    // Without weekdays, the first hour in cell order that is still ahead today gives the row's
    // single entry; if all have passed there is none. The delay is the second hour less the first,
    // whichever hour was picked: [12, 18] gives 6.
    for (std::int32_t h : openTimes) {
        calUtc = today + hours{h};
        if (calUtc > now) {
            // The notification's length needs two hours; a row with fewer has none.
            const std::int32_t delay = openTimes.size() >= 2 ? openTimes[1] - openTimes[0] : 0;
            Add(row, 1, delay, on);
            return;
        }
    }
}

std::int64_t GameSettingSystem::ConvertDateTimeInt(std::chrono::system_clock::time_point time) {
    // Whole seconds since 1970, rounded down. The result keeps the low 32 bits as a signed number,
    // so 2147483648 comes out as -2147483648.
    const std::int64_t seconds = std::chrono::floor<std::chrono::seconds>(time.time_since_epoch()).count();
    // Truncated through the unsigned type, so the wrap is defined.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(seconds)));
}

GameSettingSystem::~GameSettingSystem() {
    // The bus may already be gone at shutdown; then there is nothing to leave behind.
    if (EventManager::HasInstance()) {
        // The handler holds a plain pointer to this object, so it must leave the bus before the
        // object is gone.
        EventManager::Instance().UnRegisterEventHandle(UIEventDefine::UITourPush, PushValueChangeHandler(this));
    }
}
