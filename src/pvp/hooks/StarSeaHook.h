#pragma once

#include <cstdint>

// The star-sea entry ticket as its popup keeps it.
struct StarSeaTicket {
    std::int32_t HaveTicket = 0;
    std::int32_t NewbieFreeTimes = 0;
    std::int32_t WeekEnterTimes = 0;
};

// What the tournament lobby uses of the star sea, which comes in a later layer: the state refresh (its
// answer ends loading sign 129202), the expedition view's opening, and the ticket popup's state. The later
// layer registers its own (AppHook<StarSeaHook>) at start-up; tests register a recording double.
class StarSeaHook {
public:
    virtual ~StarSeaHook() = default;
    // OceanStarSystem.SendRefreshStarOcean: sends ReqEnterXinghaiMessage (129202).
    virtual void SendRefreshStarOcean() = 0;
    // The expedition view's GetAward: opens the expedition and hides the lobby.
    virtual void OpenStarSeaView() = 0;
    // The ticket popup's state; all zero while the popup does not exist.
    virtual StarSeaTicket TicketState() = 0;
};
