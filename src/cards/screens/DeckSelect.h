#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/objects/InstanceSlot.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"
#include "foundation/Callback.h"

class BattleDeck;
class UIManagement;

// The deck picker that friend and guild challenges open before they send or accept a challenge: one
// selectable row per deck of the player and a confirm button. One at a time.
class DeckSelect : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "DeckSelect";
    static constexpr const char* kConfirmButton = "ImageMask/ImageWindow/Button (1)";
    static constexpr float kRowScale = 0.7f;
    static constexpr float kRowHeight = 150.0f;

    static inline engine::InstanceSlot<DeckSelect> Instance;

    SCREEN_FIELDS(DeckSelect,
        (std::shared_ptr<engine::Template>, templateBattleDeck)
        (engine::Ref<engine::UiRect>, groupDeckTran)
        (engine::Ref<engine::SceneObject>, MaskObj)
        (engine::Ref<engine::Toggle>, m_hideToggle))
    // Rows made so far; reused, never destroyed.
    std::vector<engine::Ref<BattleDeck>> deckList;
    Callback<> m_selectDeckCall;
    engine::Ref<UIManagement> uiment;

    void ShowDeckList(engine::Transform* content, Callback<> selectDeckCall);
    void onSelectOK();
    void HideFace();
    void setHideToggle(bool isShow);

    void OnCreated() override;

    static void ResetStatics() { Instance.Reset(); }
};

void RegisterDeckSelectType();
