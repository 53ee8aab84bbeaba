#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/input/PointerHandlers.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/UiForward.h"
#include "foundation/Callback.h"

// A pager for a horizontal scroll view: when a drag ends the view snaps to the nearest page (page i at
// i / (pages - 1)) and the page callback runs with the page's index.
class UUICenterOnChild : public engine::Script, public engine::BeginDragHandler, public engine::EndDragHandler {
public:
    static constexpr std::string_view kTypeName = "UUICenterOnChild";

    SCREEN_FIELDS(UUICenterOnChild,
        (float, scrollSpeed, 8))
    engine::Ref<engine::Transform> uUIGrid;
    engine::ScrollView* scrollRect = nullptr;
    std::vector<float> pageArray;
    float targetPagePosition = 0;
    bool isDrag = false;
    int pageCount = 0;
    int currentPage = 0;
    std::vector<engine::Ref<engine::Transform>> items;
    std::shared_ptr<engine::Tweener<float>> moveTween;
    Callback<int> action;

    void InitPageArray();
    void ToLeft();
    void ToRight();
    int GetCurrentPageIndex() const { return currentPage; }
    void SetCurrentPageIndex(int index);
    int GetTotalPages() const { return pageCount; }
    void AddEndDragAction(Callback<int> callback) { action = std::move(callback); }

    void OnBeginDrag(engine::PointerData& data) override;
    void OnEndDrag(engine::PointerData& data) override;

    void OnCreated() override;
    void OnEnabled() override { InitPageArray(); }

private:
    void SetTarget(int page);
};
