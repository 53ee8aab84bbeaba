#pragma once

#include <cstdint>
#include <string>

#include "foundation/HookSlot.h"
#include "ui/lang/LanguageEnum.h"

// What the UI framework reads of the app, which links after it: the client's language, the quit
// confirmation, the title's login, the buff bonus texts of credited amounts, the guild's action tips and
// the older link's download address and re-login. The app installs its implementer at start-up
// (HookSlot<AppUiHooks>); tests register their own. Main thread only.
class AppUiHooks {
public:
    virtual ~AppUiHooks() = default;

    // ClientSetting.Language.
    virtual LanguageEnum Language() = 0;
    // Launcher.QuitGame: the quit confirmation.
    virtual void QuitGame() = 0;
    // Whether a title screen is live, and Title.ShowLogin on it.
    virtual bool IsTitleLive() = 0;
    virtual void TitleShowLogin() = 0;
    // Player.GoldBonusText / DustBonusText of a credited amount: the amount with the buffs' bonus.
    virtual std::string GoldBonusText(std::int32_t amount) = 0;
    virtual std::string DustBonusText(std::int32_t amount) = 0;
    // PopupTipsSystem.StartTips: the guild action tips.
    virtual void StartTips() = 0;
    // NetworkSystem.UpdateDownloadAddress and Network.ReLogin.
    virtual std::string UpdateDownloadAddress() = 0;
    virtual void ReLogin() = 0;
};
