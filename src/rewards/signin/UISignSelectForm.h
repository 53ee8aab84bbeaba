#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"
#include "hashmap/Map.h"

class ResSigninRewardMessage;
class UISignSelectItem;

// The sign-in card choice: on a day whose reward lets the player choose cards, one selectable card per
// offered card; the player keeps the latest MaxCount picks, and the confirm button signs with their
// positions (0-based among the offered cards, in pick order). A hidden child of the sign-in page. Main
// thread only.
class UISignSelectForm : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "UISignSelectForm";

    // Clears and shows the choice of day `day` (0-based) of the current round.
    void ShowReward(std::int32_t day);
    void SendMsg();
    void Close();
    void ShowSignState(std::int32_t done);
    void FreshClickBtn();
    void AddItemListener(std::int32_t position, bool on);

    void OnDestroyed() override;

    // Set in the template.
    SCREEN_FIELDS(UISignSelectForm,
        (engine::Ref<engine::Text>, TextDes)
        (engine::Ref<engine::SceneObject>, Tran)
        (engine::Ref<engine::Button>, SignBtn)
        (engine::Ref<engine::Image>, SignBtnImg)
        (engine::Ref<engine::Text>, SignText)
        (std::shared_ptr<engine::Material>, DiscolorMaterial))

    std::int32_t MaxCount = 0;
    std::vector<std::int32_t> CardIds;
    Map<std::int32_t, engine::Ref<UISignSelectItem>> selectMap;
    std::vector<engine::Ref<engine::SceneObject>> TempObjs;

private:
    // The choice's handlers, registered as it first shows and unregistered as it goes.
    void Listen(bool on);
    void Clear();
    void OnSignedIn(std::shared_ptr<const ResSigninRewardMessage> reply);

    std::shared_ptr<engine::Template> itemTemplate_;
    bool registered_ = false;
};

void RegisterUISignSelectFormType();
