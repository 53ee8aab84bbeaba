#pragma once

#include <cstdint>
#include <string_view>

#include "engine/objects/Ref.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Script.h"
#include "engine/objects/Transform.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

class Deck;

// The challenger's own notice in the home screen: the current deck, a countdown and the withdraw button.
class UIFightNoticeItem : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "UIFightNoticeItem";
    // t_match row of the guild challenge (its MatchingTime is the wait).
    static constexpr std::int32_t kGuildMatchRow = 9;

    SCREEN_FIELDS(UIFightNoticeItem,
        (engine::Ref<engine::SceneObject>, DeckTran)
        (engine::Ref<engine::Text>, mDownTime)
        (engine::Ref<engine::Button>, Cancle)
        (engine::Ref<engine::SceneObject>, MaskObj))
    // The deck tile made from the "Deck" template; empty without that template.
    engine::Ref<Deck> deck;
    std::int64_t TimeOut = 0;

    void OnCreated() override;
    void OnFrame(float deltaTime) override;

    void Show();
    void Close();
    bool IsShown() const;
};

// Registers the challenge notice with the template fields it binds; the guild start-up calls it.
void RegisterUIFightNoticeItemTypes();
