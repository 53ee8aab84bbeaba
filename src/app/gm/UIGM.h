#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/routines/Routine.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"

struct GmCommandResult;

// The game masters' console: sends commands to the game server as text, typed or picked from a fixed
// table by button index. It is compiled in but does nothing unless the preference kSettingKey is 1; the
// server must still authorise every command against the account's role.
class UIGM : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "UIGM";
    static constexpr const char* kSettingKey = "debug.gmConsole";

    SCREEN_FIELDS(UIGM,
        (engine::Ref<engine::TextInput>, mChatInput)
        (engine::Ref<engine::Button>, mChatSend)
        (engine::Ref<engine::Button>, mActiveBtn)
        (engine::Ref<engine::Button>, mUnActiveBtn)
        (engine::Ref<engine::SceneObject>, mPanel)
        (engine::Ref<engine::Text>, IP))
    // A draw count typed by the tester; nothing reads it.
    static inline std::int32_t ChouKA = 0;

    // The command of a table index; empty for any index outside the table.
    static std::string CommandOf(std::int32_t index);
    static bool Enabled();

    void OnStarted() override;
    void ActiveBtn();
    void UnActiveBtn();
    void SendMsg();
    void OnClick(std::int32_t index);
    void SetThailand();
    void SetYINNI();
    void SetChoukaCishu();
    // Registered by name, started by nothing: 10000 requests, one per frame.
    engine::Routine GetGoldCard();

    // The claim result carried in a GmCommandResult's bytes.
    struct ClaimResult {
        std::int32_t kind = 0;
        std::int32_t ID = 0;
        std::int32_t amount = 0;
    };
    // Applies a GM result to the local player data; no link registers it.
    static void OnGmCommandResult(const GmCommandResult& result, const ClaimResult& claim);

    static void Register();

private:
    // False (and logged once per console) while the console is disabled.
    bool Allowed();
    void Send(const std::string& command);
    bool warned_ = false;
};

// Inverts its sprite's vertical flip every frame.
class loopFlip : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "loopFlip";
    SCREEN_FIELDS(loopFlip,
        (engine::Ref<engine::SpriteRenderer>, sp))
    void OnFrame(float) override;
};
