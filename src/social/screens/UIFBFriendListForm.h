/*
 * Declares a form that pages through platform friends and sends invitations to the ticked ones.
 * Opening it sets up the page groups; a snap of the centring component then hands over a group
 * index, after which an end group may be moved and refilled and the page text rewritten. Width,
 * strip position and page numbers are kept as members because one snap builds on the state left by
 * the one before.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/objects/Transform.h"
#include "engine/objects/UiRect.h"
#include "engine/routines/Routine.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiForward.h"
#include "foundation/Callback.h"

class UIFBFriendGroup;
class UUICenterOnChild;

// The social-network invitation form: a horizontal strip of four page groups that are recycled at the
// strip's ends, so any number of pages is shown with 32 items.
class UIFBFriendListForm : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "UIFBFriendListForm";
    static constexpr const char* kTemplate = "UI/FBFriend/UIFBFriendListForm";
    static constexpr const char* kGroupTemplate = "UI/FBFriend/UIFBFriendGroupForm";
    // Forty friends make five pages of eight, yet the strip keeps four groups: page 5 appears when
    // the first group moves to the right end and is refilled.
    static constexpr std::int32_t kGroupCount = 4;
    static constexpr std::int32_t minAmount = 3;

    SCREEN_FIELDS(UIFBFriendListForm,
        (engine::Ref<engine::Transform>, ContentTran)
        (engine::Ref<engine::Button>, SendBtn)
        (engine::Ref<engine::Button>, CloseBtn)
        (engine::Ref<engine::ScrollView>, FBFriendScroll)
        (engine::Ref<engine::Text>, PageText)
        (engine::Ref<UUICenterOnChild>, centerOnChild)
        (engine::Ref<engine::UiRect>, ScrollRectTran)
        (engine::Ref<engine::Scrollbar>, srollBar)
        (engine::Ref<engine::HorizontalLayout>, horiGroup))
    std::shared_ptr<engine::Template> FBFriendGroupObj;
    std::vector<engine::Ref<UIFBFriendGroup>> FBFriendGroups;
    // With the layout's spacing added, this is the distance the strip shifts when a group changes
    // ends, which keeps the view in place.
    float ItemWidth = 0;
    engine::Vector2 startPosition{};
    std::int32_t amount = 0;
    Callback<int> updateChildrenCallback;
    bool hasInit = false;
    std::int32_t oldPage = 0;
    // Can go negative: it is -1 once the strip has been recycled back to page 1.
    std::int32_t tempPage = 0;

    void CreateFriends();
    void RefreshFriends();
    void RefreshPage();
    void UpdateChildren(int page);
    engine::Routine InitChildren();
    void SetAmount(std::int32_t count);
    void SendInviteFriends();
    void Close();

    void OnEnabled() override;
    void OnStarted() override;
    void OnDestroyed() override;

private:
    float Spacing() const;
    float BarValue() const;
    bool created_ = false;
};

// Registers the component with the template fields it binds; the social start-up calls it.
void RegisterUIFBFriendListFormTypes();
