/*
 * Builds the icon tiles from a template, marks the one the player's data names and broadcasts the
 * picked number. OnCreated fetches the template before OnInitGuildIcon clones it for each picture
 * path. A tap runs ChangeGuildIcon, which keeps the number in currentIcon until OnClickOkBtn sends
 * it.
 */
#include "guild/screens/ChoseGuildIcon.h"

#include "app/player/Player.h"
#include "app/player/PlayerDataInfo.h"
#include "config/SrcFactory.h"
#include "config/tables/GuildTables.h"
#include "engine/math/Vector3.h"
#include "engine/templates/TemplateFields.h"
#include "foundation/EventManager.h"
#include "foundation/FLogger.h"
#include "foundation/UIEventDefine.h"
#include "guild/screens/GuildFormTools.h"
#include "guild/screens/GuildIcon.h"
#include "ui/framework/CustomResources.h"
#include "ui/tool/UITool.h"

namespace choseguildicon_detail {

// Lights or dims one tile: the lit picture grows to 1.2 times its size. Dimming also puts the
// light's own scale back to 1, so it starts from normal size when next lit. Parts the tile lacks
// are skipped.
void Highlight(GuildIcon& icon, bool on) {
    if (engine::SceneObject* light = icon.hiLight.TryGet()) {
        light->SetActive(on);
        if (!on) light->GetTransform()->SetLocalScale(engine::Vector3(1, 1, 1));
    }
    const float scale = on ? 1.2f : 1.0f;
    if (engine::Image* image = icon.icon.TryGet()) image->GetTransform()->SetLocalScale(engine::Vector3(scale, scale, scale));
}

}  // namespace choseguildicon_detail

void ChoseGuildIcon::OnCreated() {
    // A second run would add another set of tiles, since canSelectIcon is not cleared before
    // building.
    if (built_) return;
    built_ = true;
    iconItem = CustomResources::GetTemplateByName(kIconTemplate);
    OnInitGuildIcon();
    guildforms::OnClick(okBtn, this, &ChoseGuildIcon::OnClickOkBtn);
}

void ChoseGuildIcon::OnInitGuildIcon() {
    iconResoucesList.clear();
    if (SrcFactory::t_unionPicContainer) {
        for (const auto& row : SrcFactory::t_unionPicContainer->GetList()) {
            // Empty rows are left out, so a tile's number is its place among the kept rows: for
            // row, empty, row the tiles are 0 and 1.
            if (row) iconResoucesList.push_back("UI/union/" + row->Pic_1());
        }
    }
    // Without player data, -1 matches no tile and none starts highlighted.
    const std::int32_t own = Player::PlayerData ? Player::PlayerData->guildIcon : -1;
    engine::Ref<ChoseGuildIcon> self(this);
    for (std::size_t i = 0; i < iconResoucesList.size(); ++i) {
        engine::SceneObject* made = UITool::CreateObject(iconItem, content.TryGet());
        GuildIcon* icon = made != nullptr ? made->GetComponent<GuildIcon>() : nullptr;
        if (icon == nullptr) {
            FLogger::LogWarning("ChoseGuildIcon: the icon template could not be made");
            // The remaining tiles would come from the same template, so building ends here.
            // OnCreated still goes on to bind the OK button.
            return;
        }
        made->SetActive(true);
        canSelectIcon.emplace_back(icon);
        icon->OnInit(iconResoucesList[i], static_cast<std::int32_t>(i));
        engine::Ref<GuildIcon> handle(icon);
        if (engine::Button* button = icon->btn.TryGet()) {
            // The listener holds handles to the picker and the tile instead of raw pointers and
            // resolves them at the tap. If the picker is gone nothing happens; if the tile is
            // gone, ChangeGuildIcon gets null and keeps the previous choice.
            button->onClick.AddPersistentListener(engine::Signal<>::Listener([self, handle] {
                if (ChoseGuildIcon* picker = self.TryGet()) picker->ChangeGuildIcon(handle.TryGet());
            }));
        }
        choseguildicon_detail::Highlight(*icon, static_cast<std::int32_t>(i) == own);
    }
}

void ChoseGuildIcon::ChangeGuildIcon(GuildIcon* icon) {
    if (icon == nullptr) return;
    currentIcon = icon->index;
    for (const auto& each : canSelectIcon) {
        // Every live tile is set again, not just the old and new ones, so at most one stays lit,
        // whichever was lit before.
        if (GuildIcon* other = each.TryGet()) choseguildicon_detail::Highlight(*other, other == icon);
    }
}

void ChoseGuildIcon::OnClickOkBtn() { EventManager::Instance().Broadcast(UIEventDefine::UIGuildIcon, currentIcon); }

void RegisterChoseGuildIconTypes() {
    // A tile's parts and its number are also fields of the type itself, which the control channel reads.
    if (SCREEN_TYPE(GuildIcon).Fresh()) {
        engine::TypeRegistry::Current()
            .Register<GuildIcon>(std::string(GuildIcon::kTypeName))
            .Field("btn", &GuildIcon::btn)
            .Field("icon", &GuildIcon::icon)
            .Field("hiLight", &GuildIcon::hiLight)
            .Field("index", &GuildIcon::index);
    }
    SCREEN_TYPE(ChoseGuildIcon);
}
