#include "protocol/qq/QQHandlers.h"

void ResFaceBookInfoHandler::Action() {
    if (auto sdk = Require<SdkHook>()) sdk->isBindChannel(Msg().Bind() == 1);
}

void ResFaceBookBindResultHandler::Action() {
    auto m = SharedMsg();
    if (m->Result() != 0) {
        if (auto box = Require<MessageBoxHook>()) {
            box->ShowMessage("brul_提示", "brul_UI_MessageBox_AccountAlreadyBind", false, 1, {}, {}, "", "");
        }
        return;
    }
    if (auto box = Require<MessageBoxHook>()) box->ShowReward(m->Rewards(), {}, {}, true);
    if (auto sdk = Require<SdkHook>()) sdk->isBindChannel(true);
    if (auto lobby = Require<LobbyHook>()) lobby->RefreshAccountStatus();
}
