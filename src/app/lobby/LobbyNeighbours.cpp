#include "app/lobby/LobbyNeighbours.h"

#include "net/older/Network.h"

namespace {

class FacadeLobbyOlderLink : public LobbyOlderLink {
public:
    void SendMsg(std::int32_t msgType, std::int32_t body) override {
        if (VornNet::ILink* link = Network::Instance().GSLink()) {
            link->SendMsg(static_cast<std::uint16_t>(msgType), body);
        }
    }
};

}  // namespace

std::shared_ptr<LobbyOlderLink> FacadeOlderLink() { return std::make_shared<FacadeLobbyOlderLink>(); }

