#pragma once

#include <string_view>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/ui/UiForward.h"

// The backdrop of a pack opening: the share buttons and the currency bar. Its template carries no
// component; the hub adds this one (ShopControl::LoadCardPackBack), which finds its parts on creation.
// It binds no button.
class OpenPackageBack : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "OpenPackageBack";
    static constexpr const char* kTemplate = "OpenPackageBack";
    static constexpr const char* kShareFBPath = "Button/ShareFB";
    static constexpr const char* kShareQQPath = "Button/ShareQQ";
    static constexpr const char* kShareQQIconPath = "Button/ShareQQ/Icon";
    static constexpr const char* kPriceNodePath = "Button/prieceNode";

    engine::Ref<engine::Button> m_shareFB;
    engine::Ref<engine::Button> m_shareQQ;
    engine::Ref<engine::SceneObject> m_shareQQIcon;

    void OnCreated() override;
};

void RegisterOpenPackageBackType();
