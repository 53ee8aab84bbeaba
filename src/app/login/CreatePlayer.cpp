/*
 * Runs the rename window from the first keystroke to the request. OnCreated ties typing to
 * CheckRoleNameLength, which trims a long name at once, and the create button to
 * OnCreateRoleClick, which puts the name through CheckRoleName and either shows the refusal or
 * sends the request. The close button, the back key, a pointer release and a sent name all end in
 * CloseWindow, which asks the lobby to hide the window.
 */
#include "app/login/CreatePlayer.h"

#include <exception>
#include <string>

#include "app/hooks/AppHook.h"
#include "app/hooks/SocialHooks.h"
#include "app/lobby/GameMain.h"
#include "engine/input/PointerRelay.h"
#include "engine/objects/SceneObject.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "foundation/FLogger.h"
#include "foundation/GankTools.h"
#include "foundation/Utf16.h"
#include "net/Networker.h"
#include "net/hooks/MessageBoxHook.h"
#include "net/hooks/SdkHook.h"
#include "net/older/MsgType.h"
#include "net/older/Network.h"
#include "protocol/player/PlayerMessages.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/framework/UIManagement.h"
#include "ui/framework/UIManagementOf.h"
#include "ui/lang/LanguageTool.h"

namespace createplayerdetail {

constexpr const char* kTitle = "brul_提示";

bool IsSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDFFF; }

// The name without its last character; a surrogate pair goes whole.
std::string DropLastCharacter(const std::string& name) {
    std::u16string units = utf16::FromUtf8(name);
    if (units.empty()) return name;
    std::size_t cut = 1;
    // Only a high unit followed by a low one counts as a pair. "ab" plus an emoji is four units,
    // so cutting two leaves "ab"; cutting one would leave half a character that has no valid UTF-8
    // form.
    if (units.size() >= 2 && units.back() >= 0xDC00 && units.back() <= 0xDFFF && units[units.size() - 2] >= 0xD800 &&
        units[units.size() - 2] <= 0xDBFF) {
        cut = 2;
    }
    units.resize(units.size() - cut);
    return utf16::ToUtf8(units);
}

// With no message box hook the refusal still stands for the caller; it just isn't shown.
void ShowOkBox(const CreatePlayer::Refusal& refusal) {
    auto boxes = Hook<MessageBoxHook>::Require("CreatePlayer");
    if (!boxes) return;
    boxes->ShowMessage(kTitle, refusal.boxText, refusal.isWarning, static_cast<std::int32_t>(MessageBoxButtonChoice::Ok),
                       {}, {}, "", "");
}

void CloseWindow() {
    if (GameMain* lobby = GameMain::Instance.TryGet()) lobby->ShowRenameUI(false);
}

}  // namespace createplayerdetail

bool CreatePlayer::HasSurrogate(const std::string& text) {
    for (char16_t unit : utf16::FromUtf8(text)) {
        // UTF-16 writes a character above U+FFFF as two surrogate units, so the first one found
        // settles the answer.
        if (createplayerdetail::IsSurrogate(unit)) return true;
    }
    return false;
}

std::optional<CreatePlayer::Refusal> CreatePlayer::CheckRoleName(const std::string& name) {
    // Display length is not a character count: 龙 measures 2 and a Latin letter 1, so six 龙 (12)
    // pass and six plus "a" (13) are too long. The order of the checks matters, since the first
    // failure decides both the box and the mark.
    const std::int32_t length = GankTools::DisplayLength(name);
    if (length == 0) return Refusal{"brul_角色名不能为空", true, "角色名不能为空"};
    if (length == 1) return Refusal{"brul_角色名太短", true, "角色名太短"};
    if (length > kMaxNameLength) return Refusal{"brul_角色名太长", true, "角色名太长"};
    std::string systemChar;
    if (GankTools::ContainsSystemChars(name, systemChar)) {
        // A bare space would be invisible in the message, so its word from the language table is
        // shown instead.
        const std::string shown = systemChar == " " ? LanguageTool::GetTextByKey("brul_空格") : systemChar;
        // This text has a placeholder and is therefore filled in here, while the refusals with a
        // fixed text hand over their bare key.
        return Refusal{LanguageTool::GetTextByKey("brul_角色名不能包含系统字符", shown), true, "角色名不能包含系统字符"};
    }
    if (HasSurrogate(name)) return Refusal{"brul_UI_Text_名字中不要输入表情符号", true, std::nullopt};
    std::string matched;
    // The filtered string that comes back is dropped: a blocked word refuses the whole name
    // instead of being masked, and only `matched` tells whether there was one.
    AppHook<SocialHooks>::Current().ReplaceKeyWordsEx(name, matched);
    if (!matched.empty()) {
        return Refusal{LanguageTool::GetTextByKey("brul_您输入的字符中含有敏感词汇请重新输入", matched), false,
                       "敏感词汇"};
    }
    return std::nullopt;
}

void CreatePlayer::CheckRoleNameLength() {
    engine::TextInput* field = inputName.TryGet();
    if (!field) return;
    // SetText below raises the change event that leads back to this method, so this return for a
    // name that fits is what ends the chain. Seven 龙 measure 14, lose one, and come back as 12.
    if (GankTools::DisplayLength(field->GetText()) <= kMaxNameLength) return;
    field->characterLimit = kMaxNameLength;
    field->SetText(createplayerdetail::DropLastCharacter(field->GetText()));
    createplayerdetail::ShowOkBox(Refusal{"brul_角色名太长", true, std::nullopt});
}

void CreatePlayer::OnCreateRoleClick() {
    try {
        engine::TextInput* field = inputName.TryGet();
        if (!field) return;
        const std::string name = field->GetText();
        if (auto refusal = CheckRoleName(name)) {
            createplayerdetail::ShowOkBox(*refusal);
            // A refusal without a mark, such as the one for emoji, shows its box but leaves no
            // statistics entry.
            if (refusal->mark) {
                if (auto sdk = Hook<SdkHook>::Require("CreatePlayer")) sdk->LogMark(kCreateRoleClientFail, *refusal->mark);
            }
            return;
        }
        ReqChangePlayerNameMessage request;
        request.Name(name);
        Networker::Instance().SendMessage(request, ReqChangePlayerNameMessage::ID);
        // The window closes as soon as the request is sent, without waiting for the server's
        // answer. Player::Name is not touched here; the reply's handler stores it.
        createplayerdetail::CloseWindow();
    } catch (const std::exception& e) {
        // An exception ends here as a log entry, so it does not travel on into the button's click
        // event.
        FLogger::LogError(std::string("CreatePlayer.OnCreateRoleClick: ") + e.what());
    }
}

void CreatePlayer::Hide(engine::PointerData&) { createplayerdetail::CloseWindow(); }

void CreatePlayer::RegisterTypes() {
    SCREEN_TYPE(CreatePlayer) SCREEN_METHODS(CreatePlayer, CheckRoleNameLength, OnCreateRoleClick);
}

void CreatePlayer::OnCreated() {
    UIManagement* back = UIManagementOf(Owner());
    m_UIment = engine::Ref<UIManagement>(back);
    back->callback = Callback<>([] { createplayerdetail::CloseWindow(); });
    // The listeners hold a Ref and not `this`: once the window is destroyed TryGet yields null,
    // and a late event does nothing.
    engine::Ref<CreatePlayer> self(this);
    if (engine::TextInput* field = inputName.TryGet()) {
        typing_ = field->onValueChanged.AddListener([self](std::string) {
            if (CreatePlayer* window = self.TryGet()) window->CheckRoleNameLength();
        });
    }
    if (engine::Button* button = CreateButton.TryGet()) {
        create_ = button->onClick.AddListener([self] {
            if (CreatePlayer* window = self.TryGet()) window->OnCreateRoleClick();
        });
    }
    // The template's close button closes the window as the back key does.
    if (engine::Button* button = m_closeBtn.TryGet()) {
        close_ = button->onClick.AddListener([] { createplayerdetail::CloseWindow(); });
    }
}

void CreatePlayer::OnStarted() {
    Network::isLogin = true;
    if (engine::PointerRelay* relay = m_event.TryGet()) {
        engine::Ref<CreatePlayer> self(this);
        relay->AddEntry(engine::PointerEventKind::Up, [self](engine::PointerData& data) {
            if (CreatePlayer* window = self.TryGet()) window->Hide(data);
        });
    }
}

// Updates Network each frame while the window lives; the rename request itself goes out through
// Networker.
void CreatePlayer::OnFrame(float) { Network::Instance().Update(); }

void CreatePlayer::OnDestroyed() {
    Network::Instance().UnregisterMessageHandler(static_cast<std::int32_t>(VornNet::MsgType::S2C_CreateRoleResult));
}
