#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/objects/Transform.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"
#include "hashmap/Map.h"
#include "protocol/challenge/ChallengeRecords.h"
#include "protocol/chat/ChatRecords.h"
#include "social/SocialSystem.h"
#include "social/screens/SocialFormSupport.h"

// The world page of the social form: the newest block of the world chat, older lines 20 at a time when the
// player scrolls near the top, and the world challenge entries, one per challenge and replaced at the bottom
// on each state change. While follow mode is on the view stays pinned to the newest line.
class UIWorldForm : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "UIWorldForm";
    static constexpr const char* kTemplate = "UI/Social/UIWorldForm";
    static constexpr const char* kChallengeTemplate = "UI/Social/ChallengeItem";
    // The heights RefreshMore adds for the lines it puts above the view, whatever the lines measure.
    static constexpr float kExpressionLineHeight = 258;
    static constexpr float kTextLineHeight = 138;
    // The normalized scroll positions that stop and resume following, and that ask for older lines.
    static constexpr float kFollowThreshold = 0.1f;
    static constexpr float kReadMoreThreshold = 0.9f;
    // DestoryOldObj's cap.
    static constexpr std::int32_t kMaxChildren = 30;

    SCREEN_FIELDS(UIWorldForm,
        (engine::Ref<engine::Transform>, m_chatScrollView)
        (engine::Ref<engine::ScrollView>, mscrollRect))
    socialforms::ChatLineTemplates lines;
    std::shared_ptr<engine::Template> m_challengeItem;
    std::int32_t m_chatItemCount = 0;
    Map<std::int64_t, engine::Ref<engine::SceneObject>> m_challengeObjMap;
    engine::Ref<engine::UiRect> rect;
    engine::Vector2 initPos;
    bool SelfPostion = false;
    std::vector<engine::Ref<engine::SceneObject>> ChatObjs;
    float m_chatHeight = 0;

    std::int64_t SelfChallengeID() const { return selfChallengeID_; }
    void SelfChallengeID(std::int64_t id) { selfChallengeID_ = id; }

    void ShowWordMsg();
    void AddSocialItem(const std::shared_ptr<ClientChatInfo>& msg, bool setFirst);
    void RefreshMore(std::shared_ptr<std::vector<std::shared_ptr<ClientChatInfo>>> list);
    void AddChallengeMsg(const std::shared_ptr<ClientChallengeInfo>& challengeInfo, SocialSystem::ChallengeStateEnum state);
    void updateChallengeObj(std::int64_t challengeID, engine::SceneObject* entry);
    void OnChallengeCancel(std::int64_t challengeID);
    void DestoryAllObj();
    void DestoryOldObj();
    void updatePosition();

    void OnCreated() override;
    void OnFrame(float deltaTime) override;
    void OnDestroyed() override;

private:
    engine::UiRect* ContentRect() const;
    std::int64_t selfChallengeID_ = 0;
    bool registered_ = false;
};

// Registers the component with the template fields it binds; the social start-up calls it.
void RegisterUIWorldFormTypes();
