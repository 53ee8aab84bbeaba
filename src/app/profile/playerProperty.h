#pragma once

#include <istream>
#include <string_view>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"

// A developer panel that asks the server, over the older link, for money, every card and unlocked packs.
// It is compiled in but inert unless the setting debug.playerPropertyPanel (`enabled`) is on; the server
// must authorise such requests whatever the client does.
class playerProperty : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "playerProperty";
    // The setting debug.playerPropertyPanel; off by default.
    static inline bool enabled = false;

    SCREEN_FIELDS(playerProperty,
        (engine::Ref<engine::Text>, playerCoinText)
        (engine::Ref<engine::Text>, playerCrystalText)
        (engine::Ref<engine::Button>, AddAllBtn)
        (engine::Ref<engine::Text>, TempAddCoinInput)
        (engine::Ref<engine::Text>, TempAddDiamondInput)
        (engine::Ref<engine::Text>, TempAddCrystalInput)
        (engine::Ref<engine::Button>, TempAddBtn)
        (engine::Ref<engine::Button>, UnlockBtn)
        (engine::Ref<engine::Button>, AddDiomondBtn)
        (engine::Ref<engine::Button>, CloseAddMoneyBtn)
        (engine::Ref<engine::SceneObject>, AddMoneyObj))

    static void RegisterTypes();
    static void ResetStatics() { enabled = false; }

    // Asks for the typed amounts; a text that is not a whole number sends nothing.
    void AddMoney();
    void AddMoneyCallback(std::istream& stream);
    void Refresh() {}
    void AddAllCards();
    void UnlockPacks();

    void OnStarted() override;

private:
    static bool Disabled();
};
