/*
 * Answers each text lookup with the key's own name, read from a table whose rows follow the enum's
 * order.
 */
#include "updater/ui/UpdateText.h"

#include <array>

namespace Quorvan::Update {
namespace {

// Row n holds the name of key n + 1, so a new key needs its name at the same place as in the enum.
constexpr std::array<const char*, 36> kUpdateTextKeyNames = {
    "NetAbnormal",       "DownMapFail",     "DownRemoteVersionFail", "NetUnstable",   "LocalXMLNoExist",
    "MapMD5NoRight",     "LocalParseFail",  "MapParseFail",          "RemoteXMLParseFail", "RemoteXMLMD5",
    "RemoteXMLNoExist",  "RemoteXMLPathFail", "LocalXMLSaveFail",    "ResTransFail",  "ResFreedFail",
    "InterruptedOp",     "QuitGame",        "Sure",                  "Cancel",        "TipNoWifi",
    "TipContinue",       "Quit",            "NoNet",                 "Retry",         "TipMB",
    "TipNoWifi1",        "ResTrans",        "ResInit",               "UpdateApp",     "CheckRes",
    "ResUpdate",         "ResLoading",      "StartLoadRes",          "ResInitFail",   "GoUpdateNewApp",
    "Go",
};
// Stops the build when the last key and the table size differ; it does not notice two swapped
// names.
static_assert(static_cast<int>(UpdataTextKey::Go) == static_cast<int>(kUpdateTextKeyNames.size()));

}  // namespace

std::string UpdateText::KeyName(UpdataTextKey key) {
    // Keys start at 1 and rows at 0: NetUnstable is 4 and reads row 3.
    const auto index = static_cast<std::int32_t>(key) - 1;
    if (index < 0 || index >= static_cast<std::int32_t>(kUpdateTextKeyNames.size())) return "";
    return kUpdateTextKeyNames[static_cast<std::size_t>(index)];
}

std::string UpdateText::GetText(UpdataTextKey key) { return KeyName(key); }

}  // namespace Quorvan::Update
