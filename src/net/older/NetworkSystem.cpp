/*
 * Ties the reconnect canvas to the link's events. OnStarted registers the handlers, the broadcasts
 * then show or hide the canvas, and OnDestroyed takes the event handlers out again. The login flag
 * is read from Network at the moment of the disconnect.
 */
#include "net/older/NetworkSystem.h"

#include "foundation/FLogger.h"
#include "foundation/KyrEventDispatch.h"
#include "net/older/Network.h"

namespace {

// An unset or destroyed canvas gives null here and the call does nothing.
void NetworkSystemShowCanvas(const engine::Ref<engine::SceneObject>& canvas, bool show) {
    if (engine::SceneObject* c = canvas.TryGet()) c->SetActive(show);
}

}  // namespace

std::string IPaddress::ToString() const {
    return ServerName + "  " + address + " :" + std::to_string(port) + " : " + serverID;
}

void NetworkSystem::OnCreated() {
    me = this;
    UpdateDownloadAddress = downloadAddressSetting;
}

void NetworkSystem::OnStarted() {
    if (engine::SceneObject* owner = Owner()) owner->KeepAcrossLoads();
    const engine::Ref<NetworkSystem> self(this);
    KyrEventDispatch::RegisterEvent(GameEventType::OnDisconnect, DelegateEvent(self, &NetworkSystem::OnDisconnect));
    KyrEventDispatch::RegisterEvent(GameEventType::OnConnect, DelegateEvent(self, &NetworkSystem::OnConnect));
    // Logout shares OnConnect because both only hide the canvas.
    KyrEventDispatch::RegisterEvent(GameEventType::LoginOut, DelegateEvent(self, &NetworkSystem::OnConnect));
    // The lambda captures nothing, so it does not depend on this object's lifetime.
    Network::Instance().RegisterMessageHandler(
        17, Network::MessageHandler([](std::istream& body) { Network::Instance().OnReconnectHandshakeResult(body); }));
}

// Each delegate is rebuilt from the same target and method as in OnStarted; keep the two lists in
// step.
void NetworkSystem::OnDestroyed() {
    const engine::Ref<NetworkSystem> self(this);
    KyrEventDispatch::UnregisterEvent(GameEventType::OnDisconnect, DelegateEvent(self, &NetworkSystem::OnDisconnect));
    KyrEventDispatch::UnregisterEvent(GameEventType::OnConnect, DelegateEvent(self, &NetworkSystem::OnConnect));
    KyrEventDispatch::UnregisterEvent(GameEventType::LoginOut, DelegateEvent(self, &NetworkSystem::OnConnect));
    // A newer instance may have taken over me, and then it must stay.
    if (me == this) me = nullptr;
}

void NetworkSystem::OnDisconnect(const engine::Boxed&) {
    if (Network::isLogin) NetworkSystemShowCanvas(canvas, true);
    FLogger::Log("断开连接");
}

void NetworkSystem::OnConnect(const engine::Boxed&) { NetworkSystemShowCanvas(canvas, false); }

void NetworkSystem::ResetStatics() {
    me = nullptr;
    downloadAddressSetting.clear();
}
