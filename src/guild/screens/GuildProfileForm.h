#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/objects/Ref.h"
#include "engine/objects/SceneObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextInput.h"
#include "foundation/Callback.h"
#include "foundation/UIEventDefine.h"
#include "guild/screens/GuildFormBase.h"
#include "guild/screens/GuildFormTools.h"
#include "ui/framework/UIManagement.h"
#include "ui/tool/ChildComponent.h"
#include "ui/tool/TemplateParts.h"

// The three join-method choices both guild forms carry, each with its "on" mark.
struct GuildJoinChoices {
    engine::Ref<engine::Button> buttons[3];
    engine::Ref<engine::SceneObject> marks[3];
    // Finds "joinAny", "joinManager" and "joinBoss" with their marks under `root`'s `list`.
    void Find(const engine::SceneObject* root, const std::string& list);
    // The chosen mark at scale 1, the others at 0; a value outside 0-2 leaves them.
    void Mark(std::int32_t method) const;
};

// What founding and editing a guild share: the introduction, the icon with its picker, the join choices,
// the close button and the back key. The form refreshes itself (`Self::Refresh`) each time it is shown.
template <class Self>
class GuildProfileForm : public guildforms::GuildForm<Self> {
public:
    void OnShow() override {
        guildforms::HideOnBack(ment, *this);
        static_cast<Self*>(this)->Refresh();
    }
    void OnDestroy() override { handlers_.Clear(); }
    // The parts both templates carry at the same places, then the form's own (`Self::FindParts`).
    void InitEntity() override {
        const engine::SceneObject* root = this->CurrentEntity();
        FindSharedParts(root);
        joinChoices.Find(root, "BG/down/joinList/");
        static_cast<Self*>(this)->FindParts(root);
    }

    // The picker's choice: shown on the form, and the picker closes.
    void OnClickOKGuildIconBtn(std::int32_t num) {
        ShowIcon(num);
        uiparts::Show(picker, false);
    }

    // ---- state (named as the game names it) ----
    std::int32_t currentIcon = 0;
    engine::Ref<UIManagement> ment;

    // ---- elements ----
    SCREEN_PARTS_AS(FindSharedParts,
        (engine::Button, closeBtn, "BG/closeBtn")
        (engine::TextInput, guildInfoInput, "BG/up/guildInfoBG/guildInfoInput")
        (engine::Image, guildIcon, "BG/up/guildIcon")
        (engine::SceneObject, picker, "BG/ChoseGuildIcon"))
    GuildJoinChoices joinChoices;

protected:
    void ShowIcon(std::int32_t num) {
        currentIcon = num;
        guildforms::SetGuildIcon(guildIcon, num);
    }
    // The shared part of OnInit: the back key's management, the close button hiding the form, each join
    // choice calling `Self::Choose`, `opener` opening the picker, a first refresh, and the picker's choice
    // coming back as the icon event. Gives the form, weakly, for its own buttons (empty without an entity).
    std::weak_ptr<Self> BindProfile(const engine::Ref<engine::Button>& opener) {
        engine::SceneObject* root = this->CurrentEntity();
        if (root == nullptr) return {};
        ment = guildforms::Management(root);
        const std::weak_ptr<Self> self = std::static_pointer_cast<Self>(this->shared_from_this());
        guildforms::OnClick(closeBtn, self, &UIBase::Hide);
        for (std::int32_t i = 0; i < 3; ++i)
            guildforms::OnClick(joinChoices.buttons[i], self, [i](Self& f) { f.Choose(i); });
        guildforms::OnClick(opener, self, [](Self& f) { uiparts::Show(f.picker, true); });
        static_cast<Self*>(this)->Refresh();
        handlers_.Add(UIEventDefine::UIGuildIcon, Callback<std::int32_t>(self, &Self::OnClickOKGuildIconBtn));
        return self;
    }

    guildforms::FormEvents handlers_;
};
