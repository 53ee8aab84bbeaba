/*
 * Sends game master commands to the server as text and applies their results to the local player's
 * data. Typed text, table buttons and the card routine all pass the Allowed() gate and then meet
 * in Send(), which picks the link. Folding the panel, setting the SDK area and reading the draw
 * count do not ask the gate, as they send no command. OnGmCommandResult is static and works on the
 * Player state alone, without a console object.
 */
#include "app/gm/UIGM.h"

#include <algorithm>
#include <array>
#include <limits>
#include <charconv>
#include <string>
#include <utility>

#include "app/core/CallLog.h"
#include "app/core/GameCenter.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/SdkHooks.h"
#include "app/player/Player.h"
#include "app/player/PlayerDataInfo.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "foundation/CompositeFormat.h"
#include "foundation/FLogger.h"
#include "net/Networker.h"
#include "net/older/OlderLinkRecords.h"
#include "protocol/system/SystemMessages.h"

namespace {

// The index is the number a button passes to OnClick, not the row's position in the array.
struct GmTableEntry {
    std::int32_t index;
    const char* command;
};

// The indexes run 1 to 27, 100 to 105 and 200 to 201, which makes 27 + 6 + 2 = 35 rows. Keep the
// array size equal to the row count: a spare row would hold index 0 with a null command, and
// CommandOf(0) would build a string from that null.
constexpr std::array<GmTableEntry, 35> kGmCommands = {{
    {1, "&addgold 9999"},         {2, "&addenergy 999"},       {3, "&adddiamond 9999"},
    {4, "&resetmohe"},            {5, "&addfenchen 9999"},     {6, "&addallcard"},
    {7, "&addballoon"},           {8, "&openjifen"},           {9, "&openjinku"},
    {10, "&openzhousai"},         {11, "&openmohe"},           {12, "&SIGNIN"},
    {13, "&openpackage 5"},       {14, "&winjinku 11"},        {15, "&yulelevelto 10"},
    {16, "&checkcardpackage"},    {17, "&resetsignin"},        {18, "&cardpackagepoint 5000"},
    {19, "&pvemaster"},           {20, "&pveboss"},            {21, "&suicide"},
    {22, "&resetbox"},            {23, "&addmonthcard"},       {24, "&funlvupto 10"},
    {25, "&god 1"},               {26, "&god 0"},              {27, "&AddAllGoldCard"},
    {100, "&pay 0"},              {101, "&paydiamond 1"},      {102, "&paydiamond com.quorvan.galdrenvoke.ballon"},
    {103, "&paydiamond 3"},       {104, "&paydiamond 4"},      {105, "&paydiamond 5"},
    {200, "&OPPONENTSURRENDER"},  {201, "&skipnewbie"},
}};

// A server amount added to a player field; clamped, never a signed overflow.
void GmAdd(std::int32_t& field, std::int32_t amount) {
    // The sum is taken in 64 bits, where two 32-bit values always fit. For example 2147483646 + 10
    // gives 2147483656, which is then clamped to 2147483647.
    const std::int64_t sum = std::int64_t{field} + amount;
    field = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// Switches the whole object carrying the component, not just the component; an unset reference is
// skipped.
void GmSetShown(engine::Component* c, bool shown) {
    if (c != nullptr) c->Owner()->SetActive(shown);
}

}  // namespace

std::string UIGM::CommandOf(std::int32_t index) {
    for (const GmTableEntry& e : kGmCommands) {
        if (e.index == index) return e.command;
    }
    return {};
}

// The preference is read on each call, so a change takes effect at once on a console that already
// exists. A missing value or any number but 1 means disabled.
bool UIGM::Enabled() { return engine::Prefs::GetInt(kSettingKey, 0) == 1; }

bool UIGM::Allowed() {
    if (Enabled()) return true;
    // The flag is never cleared, so switching the preference on and off again logs no second line.
    if (!warned_) {
        warned_ = true;
        FLogger::Log("GM console disabled");
    }
    return false;
}

void UIGM::Send(const std::string& command) {
    ReqGmCommandMessage message;
    // The command travels as data; it is never used as a format.
    message.GmCommand(command);
    CallLog::Add("Networker.SendMessage " + std::to_string(ReqGmCommandMessage::ID));
    // OnStarted makes the same choice of link, so the address it shows belongs to the link the
    // commands use. Change both together.
    Networker& link = GameCenter::networker ? *GameCenter::networker : Networker::Instance();
    link.SendMessage(message, ReqGmCommandMessage::ID);
}

void UIGM::OnStarted() {
    // Asks Enabled() rather than Allowed(), so a disabled console starts without using up its one
    // log line. The address is written only here and does not follow a later change of link.
    if (!Enabled()) return;
    if (engine::Text* text = IP.TryGet()) {
        const Networker& link = GameCenter::networker ? *GameCenter::networker : Networker::Instance();
        text->SetText(Format("当前登录服务器 {0} == {1}", {engine::Boxed(link.IP), engine::Boxed(link.Port)}));
    }
}

void UIGM::ActiveBtn() {
    if (!Allowed()) return;
    GmSetShown(mChatInput.TryGet(), true);
    GmSetShown(mChatSend.TryGet(), true);
    if (engine::SceneObject* panel = mPanel.TryGet()) panel->SetActive(true);
    GmSetShown(mUnActiveBtn.TryGet(), true);
    GmSetShown(mActiveBtn.TryGet(), false);
}

// Has no gate, so the console can be folded even while disabled. It leaves the opening button as
// the only one of these controls shown.
void UIGM::UnActiveBtn() {
    GmSetShown(mChatInput.TryGet(), false);
    if (engine::SceneObject* panel = mPanel.TryGet()) panel->SetActive(false);
    GmSetShown(mChatSend.TryGet(), false);
    GmSetShown(mUnActiveBtn.TryGet(), false);
    GmSetShown(mActiveBtn.TryGet(), true);
}

void UIGM::SendMsg() {
    if (!Allowed()) return;
    const engine::TextInput* input = mChatInput.TryGet();
    // An unset input is sent as an empty command, just like an empty text.
    Send(input != nullptr ? input->GetText() : std::string());
}

void UIGM::OnClick(std::int32_t index) {
    if (!Allowed()) return;
    // An index outside the table still sends a message, with an empty command.
    Send(CommandOf(index));
}

void UIGM::SetThailand() { AppHook<SdkHooks>::Current().SetArea("泰国"); }

void UIGM::SetYINNI() { AppHook<SdkHooks>::Current().SetArea("印度尼西亚"); }

void UIGM::SetChoukaCishu() {
    const engine::TextInput* input = mChatInput.TryGet();
    const std::string text = input != nullptr ? input->GetText() : std::string();
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number counts only if it fits 32 bits and the parse used up the whole text. "-3" gives
    // -3, "7x" stops at the x and gives 0, and "99999999999" is out of range and gives 0.
    ChouKA = (error == std::errc() && end == text.data() + text.size()) ? value : 0;
}

engine::Routine UIGM::GetGoldCard() {
    for (std::int32_t id = 1000; id < 11000; ++id) {
        // The gate is asked before each request, so switching the preference off ends the run at
        // the next frame. The ids go from 1000 to 10999.
        if (!Allowed()) co_return;
        Send("&GETGOLDCARD " + std::to_string(id));
        co_await engine::NextFrame{};
    }
}

void UIGM::OnGmCommandResult(const GmCommandResult& result, const ClaimResult& claim) {
    // Without player data the four additions to it are skipped, while the recharge amount goes to
    // the save data, which is fetched separately.
    PlayerDataInfo* data = Player::PlayerData.get();
    const std::int32_t amount = claim.amount;
    switch (result.CommandKind) {
        case GmCommandResultKind::AddGoldOk: if (data) GmAdd(data->Gold, amount); break;
        case GmCommandResultKind::AddVitalityOk: if (data) GmAdd(data->Vitality, amount); break;
        case GmCommandResultKind::AddDiamondsOk: if (data) GmAdd(data->Diamonds, amount); break;
        case GmCommandResultKind::AddPackPointsOk: if (data) GmAdd(data->Points, amount); break;
        case GmCommandResultKind::AddRechargeAmountOk: GmAdd(Player::EnsureSaveData().PayAmount, amount); break;
        case GmCommandResultKind::AddCardOk: Player::AcquireCard(claim.ID, amount); break;
        // The three buff kinds add a fixed 1 and ignore the claim's amount.
        case GmCommandResultKind::AddBalloonOk: Player::AddBuff(1, 1); break;
        case GmCommandResultKind::AddWishOk: Player::AddBuff(2, 1); break;
        case GmCommandResultKind::AddIllusionBoxOk: Player::AddBuff(3, 1); break;
        default: break;
    }
    // Runs for every kind, also for those that changed nothing above.
    Player::RefreshInfo();
}

void UIGM::Register() {
    SCREEN_TYPE(UIGM)
        SCREEN_METHODS(UIGM, ActiveBtn, UnActiveBtn, SendMsg, OnClick, SetThailand, SetYINNI, SetChoukaCishu)
        SCREEN_ROUTINES(UIGM, GetGoldCard);
    SCREEN_TYPE(loopFlip);
}

void loopFlip::OnFrame(float) {
    if (engine::SpriteRenderer* s = sp.TryGet()) s->flipY = !s->flipY;
}
