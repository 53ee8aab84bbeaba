#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/UiForward.h"

// The login announcements, read from the language table so they follow the player's language: up to nine
// numbered pairs of title and text keys.
class LoginNoticeManager {
public:
    struct LoginNotice {
        std::string title;
        std::string detail;
    };
    static constexpr int kMaxNotices = 9;

    static LoginNoticeManager& Instance();
    // Drops the instance (static state is reset between runs).
    static void Reset();

    void loadNoticeData();
    const std::vector<LoginNotice>& getNoticeList();
    // Creates the panel "LoginNoticeUI" under `parent`, shown; none when the template is missing.
    engine::SceneObject* showNoticeUI(engine::SceneObject* parent);

private:
    std::vector<LoginNotice> m_noticeList;
    static inline std::unique_ptr<LoginNoticeManager> m_instance;
};
