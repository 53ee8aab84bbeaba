#pragma once

#include <string>
#include <vector>

#include "pvp/hooks/StarSeaHook.h"

// The tournament lobby's star-sea entries as tests see them: each call recorded, the ticket a test sets.
class RecordingStarSea : public StarSeaHook {
public:
    void SendRefreshStarOcean() override { calls.push_back("SendRefreshStarOcean"); }
    void OpenStarSeaView() override { calls.push_back("OpenStarSeaView"); }
    StarSeaTicket TicketState() override { return ticket; }
    StarSeaTicket ticket;
    std::vector<std::string> calls;
};
