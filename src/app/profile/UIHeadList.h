#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "app/profile/HeadData.h"
#include "app/profile/HeadType.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/runtime/Boxed.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"

class HeadInfo;
class UIHeadItem;
class UIHeadPreview;
class UIPageItem;

// The paged grid of avatar slots: twelve slots reused by every page and type, the page markers and the
// selection frame.
class UIHeadList : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "UIHeadList";
    static constexpr std::int32_t pageCount = 12;

    SCREEN_FIELDS(UIHeadList,
        (engine::Ref<engine::SceneObject>, headGrid)
        (engine::Ref<engine::Button>, leftBtn)
        (engine::Ref<engine::Button>, rightBtn)
        (engine::Ref<engine::Text>, pageText)
        (engine::Ref<engine::Image>, checkBox)
        (engine::Ref<UIHeadItem>, headItem)
        (engine::Ref<UIHeadPreview>, headPreview)
        (engine::Ref<engine::SceneObject>, pageItem))
    std::vector<engine::Ref<UIPageItem>> pageItemList;
    HeadType headType = HeadType::InitIcon;
    std::int32_t pageNum = 0;
    std::int32_t pageTotal = 0;
    bool isHaveShow = false;
    std::vector<HeadData> tempList;
    std::optional<HeadData> headData;
    std::vector<engine::Ref<UIHeadItem>> HeadObject;
    engine::Ref<UIHeadItem> selectedItem;

    // Registers the list, its slot, page marker and preview components. Idempotent.
    static void RegisterTypes();
    // Pages of `count` avatars, twelve to a page.
    static std::int32_t PagesOf(std::size_t count);

    void InitHeadIcon();
    void RefreshPermanentHead();
    void ClearHeadObject() { HeadObject.clear(); }
    void OnChangeHeadType(std::int32_t type);
    void OnPageLeft();
    void OnPageRight();
    void RefreshHeadItem();

    void OnHaveHead(bool on);
    void OnClickHeadItem(engine::Ref<UIHeadItem> item);
    void OnChangeHead(std::shared_ptr<T_headResolve> row);
    void OnActivateHead(std::shared_ptr<HeadInfo> head);
    void OnBeOverdueHead(std::int32_t headId);
    // The logout: the list stops listening.
    void OnConnect(engine::Boxed);

    void OnStarted() override;
    void OnEnabled() override;
    void OnDestroyed() override;

private:
    void Listen(bool on);
    void FrameOn(UIHeadItem* slot);
    void HideFrame();
    void ShowPageText();
    void RefreshPage();
    UIPageItem* MarkerAt(std::int32_t i);
    bool started_ = false;
};
