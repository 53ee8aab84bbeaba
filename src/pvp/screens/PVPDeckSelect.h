#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"
#include "foundation/Callback.h"

class BattleDeck;

// A deck-list panel placed into any screen: one deck row per saved deck of the player, and the fight
// button running the caller's action. Instance is the last created panel. Main thread only.
class PVPDeckSelect : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "PVPDeckSelect";
    static constexpr const char* kTemplate = "UI/PVP/PVPDeckSelect";
    static constexpr const char* kDeckRow = "UI/PVP/PvpBattleDeck";
    // Each row's share of the container's height.
    static constexpr float kRowHeight = 150.0f;

    static inline engine::Ref<PVPDeckSelect> Instance;
    static void ResetStatics() { Instance = {}; }

    void OnCreated() override;

    void ShowDeckList(engine::Transform* content, Callback<> selectDeckCall);
    void setHideToggle(bool isShow);
    void onSelectOK();

    std::shared_ptr<engine::Template> templateBattleDeck;
    std::vector<engine::Ref<BattleDeck>> deckList;
    SCREEN_FIELDS(PVPDeckSelect,
        // The rows' container (a UI rect).
        (engine::Ref<engine::SceneObject>, groupDeckTran)
        (engine::Ref<engine::SceneObject>, m_hideToggle)
        (engine::Ref<engine::Button>, fightBtn))
    Callback<> m_selectDeckCall;
};

// Registers PVPDeckSelect with its fields and template-bound methods. Idempotent.
void RegisterPVPDeckSelectType();
