#pragma once

#include <cstdint>
#include <map>
#include <memory>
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

// One language's set of the updater's texts.
class TextBase {
public:
    TextBase() = default;
    virtual ~TextBase() = default;
    // The key's text; "" when the set lacks the key.
    virtual std::string GetText(UpdataTextKey key) const;

protected:
    std::map<UpdataTextKey, std::string> m_dic;
};

// The five sets; each constructor adds all 36 keys in its language.
class CN : public TextBase {
public:
    CN();
};
class EN : public TextBase {
public:
    EN();
};
class DE : public TextBase {
public:
    DE();
};
class FR : public TextBase {
public:
    FR();
};
class RU : public TextBase {
public:
    RU();
};

// The updater's texts in the language stored under "systemLanguage". The set is rebuilt whenever the
// stored number differs from the one it was built for, so a switch elsewhere in the app takes effect at
// the next lookup. Main thread only.
class UpdateText {
public:
    static std::string GetText(UpdataTextKey key);
    // Chooses the language (from the device when none is stored yet, storing it) and builds its set.
    static void ResetLanguage();
    // The key's name; "" for a value outside the table.
    static std::string KeyName(UpdataTextKey key);
    // The language number the set in use was built for; 0 before the first lookup.
    static std::int32_t Language();
    static void ResetStatics();
};

}  // namespace Quorvan::Update
