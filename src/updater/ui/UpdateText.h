#pragma once

#include <cstdint>
#include <string>

namespace Quorvan::Update {

// Keys of the updater's own texts (the updater runs before the game's text tables are loaded).
enum class UpdataTextKey : std::int32_t {
    NetAbnormal = 1,
    DownMapFail,
    DownRemoteVersionFail,
    NetUnstable,
    LocalXMLNoExist,
    MapMD5NoRight,
    LocalParseFail,
    MapParseFail,
    RemoteXMLParseFail,
    RemoteXMLMD5,
    RemoteXMLNoExist,
    RemoteXMLPathFail,
    LocalXMLSaveFail,
    ResTransFail,
    ResFreedFail,
    InterruptedOp,
    QuitGame,
    Sure,
    Cancel,
    TipNoWifi,
    TipContinue,
    Quit,
    NoNet,
    Retry,
    TipMB,
    TipNoWifi1,
    ResTrans,
    ResInit,
    UpdateApp,
    CheckRes,
    ResUpdate,
    ResLoading,
    StartLoadRes,
    ResInitFail,
    GoUpdateNewApp,
    Go,
};

// The updater's texts. Until the text sets are filled in, each key gives its own name ("NetUnstable").
class UpdateText {
public:
    static std::string GetText(UpdataTextKey key);
    // The key's name; "" for a value outside the table.
    static std::string KeyName(UpdataTextKey key);
};

}  // namespace Quorvan::Update
