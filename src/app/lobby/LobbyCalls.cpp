/*
 * Answers guild and social requests through the static Seams first and the live LobbyView second,
 * with nothing cached between calls. Plain requests share the Forward template, while calls that
 * return a value or test a form first spell the same order out. Seams is shared by all callers, so
 * a member set there stays in force for later calls until it is cleared, as Reset() does.
 */
#include "app/lobby/LobbyCalls.h"

#include <utility>

#include "app/lobby/LobbyView.h"
#include "engine/objects/SceneObject.h"
#include "ui/framework/UIBase.h"

namespace lobbycalls_detail {

// The test's answer when it set one, else the live lobby's, else nothing.
template <class Seam, class Call, class... A>
void Forward(const Seam& seam, Call call, A&&... args) {
    // An empty std::function tests false. Only one branch runs, so an argument such as
    // ShowDeckList's confirm is handed on at most once.
    if (seam) {
        seam(std::forward<A>(args)...);
    } else if (LobbyView* lobby = LobbyView::Current()) {
        (lobby->*call)(std::forward<A>(args)...);
    }
}

}  // namespace lobbycalls_detail

using lobbycalls_detail::Forward;

bool LobbyCalls::Exists() { return Seams.exists ? Seams.exists() : LobbyView::Current() != nullptr; }

void LobbyCalls::ShowGuildTip(bool show) { Forward(Seams.showGuildTip, &LobbyView::ShowGuildTip, show); }

void LobbyCalls::HideSearchGuildForm() {
    if (Seams.hideSearchGuildForm) {
        // Without searchGuildFormShowing the form counts as shown and the hide seam runs; when it
        // answers false nothing happens. The live lobby is left alone either way.
        if (!Seams.searchGuildFormShowing || Seams.searchGuildFormShowing()) Seams.hideSearchGuildForm();
        return;
    }
    LobbyView* lobby = LobbyView::Current();
    // The form is tested before IsShow(), since a lobby may hold no form.
    if (lobby != nullptr && lobby->searchGuildForm && lobby->searchGuildForm->IsShow()) lobby->searchGuildForm->Hide();
}

void LobbyCalls::ShowDeckList(engine::SceneObject* content, Callback<> confirm) {
    Forward(Seams.showDeckList, &LobbyView::ShowDeckList, content, std::move(confirm));
}

void LobbyCalls::EnterHonorForm(std::int64_t playerId) {
    Forward(Seams.enterHonorForm, &LobbyView::EnterHonorForm, playerId);
}

bool LobbyCalls::IsSocialVisible() {
    if (Seams.isSocilaVisible) return Seams.isSocilaVisible();
    LobbyView* lobby = LobbyView::Current();
    return lobby != nullptr && lobby->isSocilaVisible();
}

void LobbyCalls::ShowSocialRedPoint(bool show) {
    Forward(Seams.showSocilaRedPoint, &LobbyView::showSocilaRedPoint, show);
}

void LobbyCalls::ShowAndHideMailTip(bool show) {
    Forward(Seams.showAndHideMailTip, &LobbyView::ShowAndHideMailTip, show);
}

void LobbyCalls::ShowMainUIAnima(bool show) { Forward(Seams.showMainUIAnima, &LobbyView::ShowMainUIAnima, show); }

void LobbyCalls::CardPackageShopTip() { Forward(Seams.cardPackageShopTip, &LobbyView::CardPackageShopTip); }

void LobbyCalls::OnUnlockFunction() { Forward(Seams.onUnlockFunction, &LobbyView::OnUnlockFunction); }

void LobbyCalls::ShowCardDetail(std::int32_t card, engine::Vector3 pos) {
    Forward(Seams.showCardDetail, &LobbyView::ShowCardDetail, card, pos);
}

engine::Transform* LobbyCalls::GameMainCanvasObj() {
    if (Seams.gameMainCanvasObj) return Seams.gameMainCanvasObj();
    LobbyView* lobby = LobbyView::Current();
    // A missing lobby and a missing canvas both end as null here, so GetTransform() is reached
    // only with a canvas.
    engine::SceneObject* canvas = lobby != nullptr ? lobby->GameMainCanvasObj.TryGet() : nullptr;
    return canvas != nullptr ? canvas->GetTransform() : nullptr;
}
