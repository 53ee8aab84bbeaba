#pragma once

#include <cstdint>
#include <functional>

#include "engine/math/Vector3.h"
#include "engine/ui/UiForward.h"
#include "foundation/Callback.h"

// What the guild and social layers read and ask of the lobby, in one place. Each call goes to the live lobby
// (LobbyView::Current()) and does nothing without one, unless a test set the member of Seams that answers it.
struct LobbyCalls {
    // The calls a test answers or observes itself.
    struct Answers {
        std::function<bool()> exists;
        std::function<void(bool)> showGuildTip;
        std::function<bool()> searchGuildFormShowing;
        std::function<void()> hideSearchGuildForm;
        std::function<void(engine::SceneObject*, Callback<>)> showDeckList;
        std::function<void(std::int64_t)> enterHonorForm;
        std::function<bool()> isSocilaVisible;
        std::function<void(bool)> showSocilaRedPoint;
        std::function<void(bool)> showAndHideMailTip;
        std::function<void(bool)> showMainUIAnima;
        std::function<void()> cardPackageShopTip;
        std::function<void()> onUnlockFunction;
        std::function<void(std::int32_t card, engine::Vector3 pos)> showCardDetail;
        std::function<engine::Transform*()> gameMainCanvasObj;
    };

    static inline Answers Seams;
    static void Reset() { Seams = Answers{}; }

    static bool Exists();
    static void ShowGuildTip(bool show);
    // Hides the lobby's guild search form when it shows.
    static void HideSearchGuildForm();
    static void ShowDeckList(engine::SceneObject* content, Callback<> confirm);
    static void EnterHonorForm(std::int64_t playerId);
    static bool IsSocialVisible();
    static void ShowSocialRedPoint(bool show);
    static void ShowAndHideMailTip(bool show);
    static void ShowMainUIAnima(bool show);
    static void CardPackageShopTip();
    static void OnUnlockFunction();
    static void ShowCardDetail(std::int32_t card, engine::Vector3 pos);
    // The transform of the lobby's GameMainCanvasObj, the parent of the mail form; none without it.
    static engine::Transform* GameMainCanvasObj();
};
