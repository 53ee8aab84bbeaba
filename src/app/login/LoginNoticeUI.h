#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/login/LoginNoticeManager.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/ui/UiForward.h"

class HyperlinkText;

// The login notice panel: the announcements' titles as buttons, and the chosen one's text beside them with
// tappable links.
class LoginNoticeUI : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "LoginNoticeUI";

    engine::Ref<engine::Transform> m_transform;
    engine::Ref<HyperlinkText> m_NoticeText;
    engine::Ref<engine::Transform> m_noticeItemView;
    engine::Ref<engine::SceneObject> m_noticeItem;
    std::vector<LoginNoticeManager::LoginNotice> m_noticeDataList;
    std::vector<engine::Ref<engine::SceneObject>> items;

    void OnCreated() override;
    void onClickNoticeItem(engine::SceneObject* item);
    // Opens only absolute http and https addresses; anything else is logged and left alone.
    void onClickURL(const std::string& url);
    static bool IsOpenableUrl(const std::string& url);
};
