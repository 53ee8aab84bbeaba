#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/HookSlot.h"
#include "ui/hooks/CardUiHooks.h"

// The card layer as the tests below it stand it in: each call recorded in `calls`, and each operation
// answered by the function a test set (`onRefresh` ...) or, without one, by the least the card layer
// promises: the twinkle rule (ids above 100000), no material, no card view (-1).
class RecordingCardUiHooks : public CardUiHooks {
public:
    // The double in the slot: the one installed, or a fresh one installed now.
    static RecordingCardUiHooks& InSlot() {
        if (auto* installed = dynamic_cast<RecordingCardUiHooks*>(HookSlot<CardUiHooks>::Installed()))
            return *installed;
        auto made = std::make_shared<RecordingCardUiHooks>();
        HookSlot<CardUiHooks>::Set(made);
        return *made;
    }

    bool IsTwinkleCard(std::int32_t cardId) override {
        calls.emplace_back("IsTwinkleCard");
        return isTwinkle ? isTwinkle(cardId) : cardId > 100000;
    }
    std::shared_ptr<engine::Material> GetMatByName(const std::string& name) override {
        calls.emplace_back("GetMatByName");
        return materials ? materials(name) : nullptr;
    }
    void RefreshCardView(engine::SceneObject* view, std::int32_t cardId, std::int32_t id) override {
        calls.emplace_back("RefreshCardView");
        if (onRefresh) onRefresh(view, cardId, id);
    }
    void AddCardViewOnClick(engine::SceneObject* view, Callback<> action) override {
        calls.emplace_back("AddCardViewOnClick");
        if (onAddClick) onAddClick(view, std::move(action));
    }
    std::int32_t CardViewGUID(engine::SceneObject* view) override {
        calls.emplace_back("CardViewGUID");
        return viewGuid ? viewGuid(view) : -1;
    }
    void ShowCardInfoMessage(std::int32_t cardId, std::int32_t cardType, std::int32_t cardNum,
                             const std::string& titleInfo, const std::string& content, Callback<> onOkEvent) override {
        calls.emplace_back("ShowCardInfoMessage");
        if (onCardInfo) onCardInfo(cardId, cardType, cardNum, titleInfo, content, std::move(onOkEvent));
    }
    void DragWithPage(const engine::PointerData& data) override {
        calls.emplace_back("DragWithPage");
        if (onDrag) onDrag(data);
    }
    void DragWithPageEnd() override {
        calls.emplace_back("DragWithPageEnd");
        if (onDragEnd) onDragEnd();
    }

    int CallCount(const std::string& name) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), name));
    }

    std::function<bool(std::int32_t)> isTwinkle;
    std::function<std::shared_ptr<engine::Material>(const std::string&)> materials;
    std::function<void(engine::SceneObject*, std::int32_t, std::int32_t)> onRefresh;
    std::function<void(engine::SceneObject*, Callback<>)> onAddClick;
    std::function<std::int32_t(engine::SceneObject*)> viewGuid;
    std::function<void(std::int32_t, std::int32_t, std::int32_t, const std::string&, const std::string&, Callback<>)>
        onCardInfo;
    std::function<void(const engine::PointerData&)> onDrag;
    std::function<void()> onDragEnd;
    std::vector<std::string> calls;
};
