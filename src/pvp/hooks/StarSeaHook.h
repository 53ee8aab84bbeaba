#pragma once

#include <cstdint>

#include "app/core/CallLog.h"

// The star-sea entry ticket as its popup keeps it.
struct StarSeaTicket {
    std::int32_t HaveTicket = 0;
    std::int32_t NewbieFreeTimes = 0;
    std::int32_t WeekEnterTimes = 0;
};

// What the tournament lobby uses of the star sea, which comes in a later layer: the state refresh (its
// answer ends loading sign 129202), the expedition view's opening, and the ticket popup's state. The later
// layer registers its own (AppHook<StarSeaHook>); the defaults record the calls and answer no ticket.
class StarSeaHook {
public:
    virtual ~StarSeaHook() = default;
    // OceanStarSystem.SendRefreshStarOcean: sends ReqEnterXinghaiMessage (129202).
    virtual void SendRefreshStarOcean() { CallLog::Add("OceanStarSystem.SendRefreshStarOcean"); }
    // The expedition view's GetAward: opens the expedition and hides the lobby.
    virtual void OpenStarSeaView() { CallLog::Add("PveTournament.GetAward"); }
    virtual StarSeaTicket TicketState() { return {}; }
};
