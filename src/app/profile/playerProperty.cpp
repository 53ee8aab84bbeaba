/*
 * Turns button clicks and typed amounts into requests on the older link. Start wires the two
 * buttons, and each request first passes Disabled, so with the switch off a click only writes a
 * log line. The reply to a money request is decoded merely to see whether it can be read; its
 * values are not used here.
 */
#include "app/profile/playerProperty.h"

#include <charconv>
#include <exception>
#include <iterator>
#include <optional>
#include <string>

#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/FLogger.h"
#include "net/older/MsgType.h"
#include "net/older/Network.h"
#include "net/older/OlderCodec.h"
#include "net/older/OlderLinkRecords.h"
#include "ui/tool/ScreenClicks.h"
#include "ui/tool/UITool.h"

namespace playerpropertydetail {

// The trimmed text as a decimal integer; none for anything else (an empty text included).
std::optional<std::int32_t> Amount(const engine::Ref<engine::Text>& input) {
    const engine::Text* text = input.TryGet();
    if (!text) return std::nullopt;
    const std::string& raw = text->text;
    const auto first = raw.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return std::nullopt;
    const auto last = raw.find_last_not_of(" \t\r\n");
    // Both ends are known to exist here, because an all-blank text has already returned. " 10 "
    // has first 1 and last 2, giving "10".
    const std::string trimmed = raw.substr(first, last - first + 1);
    std::int32_t value = 0;
    const char* begin = trimmed.data();
    const char* end = begin + trimmed.size();
    // std::from_chars accepts a minus sign but no plus, so a leading plus is stepped over.
    if (*begin == '+') ++begin;
    const auto [at, error] = std::from_chars(begin, end, value);
    // Parsing stops at the first foreign character, so "12a" and "1.5" fail on the end check,
    // while 99999999999 fails with a range error.
    if (error != std::errc() || at != end) return std::nullopt;
    return value;
}

}  // namespace playerpropertydetail

void playerProperty::RegisterTypes() {
    SCREEN_TYPE(playerProperty) SCREEN_METHODS(playerProperty, AddMoney, Refresh);
}

// Guards the requests at the moment of use, so a switch flipped after start still takes effect on
// them.
bool playerProperty::Disabled() {
    if (enabled) return false;
    FLogger::Log("test panel disabled");
    return true;
}

void playerProperty::OnStarted() {
    engine::Ref<playerProperty> self(this);
    // The reply handler is registered only if the switch is on at start, whereas the clicks are
    // wired either way because their methods check for themselves.
    if (enabled) {
        Network::Instance().RegisterMessageHandler(static_cast<std::int32_t>(VornNet::MsgType::S2C_TempAddMoneyResult),
                                                   Network::MessageHandler(self, &playerProperty::AddMoneyCallback));
    }
    CallOnClick(AddAllBtn, self, &playerProperty::AddAllCards);
    CallOnClick(UnlockBtn, self, &playerProperty::UnlockPacks);
}

void playerProperty::AddAllCards() {
    if (Disabled()) return;
    try {
        MsgEnterCardPackShop record;
        record.PackShop = 1;
        Network::Instance().Send(static_cast<std::uint16_t>(VornNet::MsgType::C2S_TempAddAllCards), record);
    } catch (const std::exception& e) {
        FLogger::LogError(e.what());
    }
}

void playerProperty::UnlockPacks() {
    if (Disabled()) return;
    try {
        // Set before the send, so the packs count as unlocked on the client even if sending
        // throws.
        UITool::isUnlockPack = true;
        MsgEnterCardPackShop record;
        record.PackShop = 1;
        Network::Instance().Send(static_cast<std::uint16_t>(VornNet::MsgType::C2S_TempUnlockCardPack), record);
    } catch (const std::exception& e) {
        FLogger::LogError(std::string("playerProperty.UnlockPacks: ") + e.what());
    }
}

void playerProperty::AddMoney() {
    if (Disabled()) return;
    const auto coin = playerpropertydetail::Amount(TempAddCoinInput);
    const auto diamond = playerpropertydetail::Amount(TempAddDiamondInput);
    const auto crystal = playerpropertydetail::Amount(TempAddCrystalInput);
    // All three amounts must parse before anything is sent; one empty field stops the whole
    // request, so a 0 has to be typed.
    if (!coin || !diamond || !crystal) {
        FLogger::LogWarning("playerProperty.AddMoney: an amount is not a whole number");
        return;
    }
    MsgTempAddMoney record;
    record.coin = *coin;
    record.diamond = *diamond;
    record.crystal = *crystal;
    Network::Instance().Send(static_cast<std::uint16_t>(VornNet::MsgType::C2S_TempAddMoney), record);
}

void playerProperty::AddMoneyCallback(std::istream& stream) {
    try {
        // Takes everything left in the stream, since the decoder works on a complete string.
        const std::string body((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
        (void)VornNet::Decode<MsgTempAddMoney>(body);
    } catch (const std::exception&) {
        FLogger::Log("加钱失败");
    }
}
