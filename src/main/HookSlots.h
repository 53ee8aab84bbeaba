#pragma once

#include <string>
#include <vector>

namespace cardclient {

// One slot the start-up fills: the interface the earlier libraries call, the class its owner installs
// (unqualified), and what the slot holds now. `installed` answers the installed implementer's type name
// (namespaces dropped), or empty while the slot is empty or still answers with the interface's own
// default.
struct HookSlot {
    const char* interfaceName;
    const char* ownerType;
    std::string (*installed)();
};

// Every slot of the product that the start-up's install functions fill, in one table that the launch's
// check and its test share. The battle session's own hooks (BattleHook, BattleQueueHook) are set while a
// battle lives: they are no start-up slot.
const std::vector<HookSlot>& HookSlots();

// The libraries' install functions, in the start-up's order: the link's catalogue, the framework's and
// the app's types, then each library above the app.
void InstallClientLayers();

// The interface of the first slot that holds no implementer of its own, or empty when every slot is filled.
std::string FirstUnfilledSlot();

}  // namespace cardclient
