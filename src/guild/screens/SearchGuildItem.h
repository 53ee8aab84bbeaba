#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/objects/Ref.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

class GuildSearchResultInfo;

// One row of the guild search list: an invitation from a guild or a search hit. A click asks for the
// guild's details, which the search form then hosts.
class SearchGuildItem : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "SearchGuildItem";
    static constexpr const char* kTemplate = "UI/SearchGuildItem";

    SCREEN_FIELDS(SearchGuildItem,
        (engine::Ref<engine::Button>, clickBtn)
        (engine::Ref<engine::Image>, itemBG)
        (engine::Ref<engine::Image>, guildIcon)
        (engine::Ref<engine::Image>, guildIconFrame)
        (engine::Ref<engine::Text>, guildLevel)
        (engine::Ref<engine::Image>, livenessIcon)
        (engine::Ref<engine::Image>, guildIconLv)
        (engine::Ref<engine::Text>, guildName)
        (engine::Ref<engine::Text>, guildBossName)
        (engine::Ref<engine::Text>, guildPeopelNum)
        (engine::Ref<engine::Text>, guildHonorCount)
        (engine::Ref<engine::SceneObject>, joinState)
        (engine::Ref<engine::SceneObject>, invitedState)
        (engine::Ref<engine::Text>, invitedText)
        (engine::Ref<engine::Text>, joinText)
        (engine::Ref<engine::SceneObject>, tip))
    std::int64_t guildID = 0;

    void OnCreated() override;
    void Refresh(const std::shared_ptr<GuildSearchResultInfo>& entry);
    void OnClickGuildItem();
};

// Registers the search row with the template fields it binds; the guild start-up calls it.
void RegisterSearchGuildItemTypes();
