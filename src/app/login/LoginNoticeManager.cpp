/*
 * Builds the list of login announcements from numbered language keys and creates the panel that
 * shows them. The list is reloaded on each getNoticeList call, so it follows the table's current
 * content.
 */
#include "app/login/LoginNoticeManager.h"

#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/templates/Instantiate.h"
#include "foundation/FLogger.h"
#include "foundation/StaticState.h"
#include "ui/framework/CustomResources.h"
#include "ui/lang/LanguageTool.h"

// After Reset the pointer is empty, so the next call tracks the reset again and builds a new
// object. References taken before a Reset dangle.
LoginNoticeManager& LoginNoticeManager::Instance() {
    if (!m_instance) {
        foundationdetail::TrackStaticReset(&Reset);
        m_instance = std::make_unique<LoginNoticeManager>();
    }
    return *m_instance;
}

void LoginNoticeManager::Reset() { m_instance.reset(); }

namespace {

// The texts store a line break as the two characters backslash and n.
std::string NoticeLineBreaks(std::string text) {
    std::size_t at = 0;
    while ((at = text.find("\\n", at)) != std::string::npos) {
        text.replace(at, 2, "\n");
        // Steps past the newline just written. With a, backslash, n, b the match is at 1, two
        // characters become one, and the search resumes at 2.
        at += 1;
    }
    return text;
}

}  // namespace

void LoginNoticeManager::loadNoticeData() {
    m_noticeList.clear();
    for (int n = 1; n <= kMaxNotices; ++n) {
        const std::string titleKey = "brul_系统公告标题" + std::to_string(n);
        const std::string detailKey = "brul_系统公告内容" + std::to_string(n);
        // A gap doesn't end the loop: 4 still loads when 3 lacks its text.
        if (!LanguageTool::isHaveKey(titleKey) || !LanguageTool::isHaveKey(detailKey)) continue;
        m_noticeList.push_back(
            {LanguageTool::GetTextByKey(titleKey), NoticeLineBreaks(LanguageTool::GetTextByKey(detailKey))});
    }
}

const std::vector<LoginNoticeManager::LoginNotice>& LoginNoticeManager::getNoticeList() {
    loadNoticeData();
    // The next call clears and refills this same vector, so callers that keep the entries must
    // copy them.
    return m_noticeList;
}

engine::SceneObject* LoginNoticeManager::showNoticeUI(engine::SceneObject* parent) {
    const auto panelTemplate = CustomResources::GetTemplateByName("LoginNoticeUI");
    if (!panelTemplate) {
        FLogger::LogWarning("LoginNoticeUI template missing");
        return nullptr;
    }
    engine::SceneObject* panel =
        engine::Instantiate(panelTemplate, parent != nullptr ? parent->GetTransform() : nullptr, false);
    panel->GetTransform()->SetLocalPosition({0, 0, 0});
    panel->GetTransform()->SetLocalScale({1, 1, 1});
    panel->SetActive(true);
    return panel;
}
