#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"

// The screens of the later layers that the lobby opens are stood in for here until their owners land: each
// stand-in carries the real screen's simple name (so its form code is the owner's), lives on a stand-in
// template at the real path, and records every call the lobby makes on it, in the call log and on itself.
// The owner's class replaces the stand-in of the same name.
class StandinScreen : public engine::Script {
public:
    // The real screen's simple name.
    virtual std::string_view ScreenName() const = 0;

    // Appends "<name>.<op>" (with " <arg>" when given) to the call log and to `calls`.
    void Record(std::string_view op, std::string_view arg = {});

    std::vector<std::string> calls;
};

// One stand-in class: its name and the screen's single live instance, which the owner's screen keeps in a
// static `Instance` of its own. The instance reads as none once its object is destroyed.
template <class Self>
class StandinOf : public StandinScreen {
public:
    static inline engine::Ref<Self> Instance;

    std::string_view ScreenName() const override { return Self::kFormName; }
    void OnCreated() override { Instance = static_cast<Self*>(this); }
};

// Registers every stand-in screen type, so the stand-in templates load. Idempotent.
void RegisterLobbyStandinTypes();
