#pragma once

#include <string_view>
#include <vector>

#include "engine/input/PointerHandlers.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"

// A pager for a horizontal scroll view driven by swipes and two buttons: a mostly horizontal swipe longer
// than 5 % of the screen width turns one page when the drag ends, and the view follows the chosen page's
// position smoothly. `pageCount` items make a page.
class ScrollRectHelper : public engine::Script, public engine::PressAndDragHandler {
public:
    static constexpr std::string_view kTypeName = "ScrollRectHelper";
    static constexpr int state_null = 0;
    static constexpr int state_touch = 1;
    static constexpr int state_add = 2;

    ScrollRectHelper();

    SCREEN_FIELDS(ScrollRectHelper,
        (float, smooting, 5)
        (int, pageCount, 1))
    std::vector<engine::Ref<engine::SceneObject>> listItem;
    engine::ScrollView* srect = nullptr;
    float pageIndex = 0;
    bool isDrag = false;
    std::vector<float> listPageValue;
    float targetPos = 0;
    float nowindex = 0;
    engine::Ref<engine::Transform> content;
    engine::Ref<engine::SceneObject> rightBtn;
    engine::Ref<engine::SceneObject> leftBtn;
    float fingerActionSensitivity = 0;
    float fingerBeginX = 0, fingerBeginY = 0;
    float fingerCurrentX = 0, fingerCurrentY = 0;
    float fingerSegmentX = 0, fingerSegmentY = 0;
    int fingerTouchState = state_null;
    bool isRight = false;
    bool isLeft = false;

    void ListPageValueInit();
    void ToAddFingerAction();
    void BtnLeftGo();
    void BtnRightGo();

    void OnPointerDown(engine::PointerData& data) override;
    void OnPointerUp(engine::PointerData& data) override;
    void OnBeginDrag(engine::PointerData& data) override;
    void OnDrag(engine::PointerData& data) override;
    void OnEndDrag(engine::PointerData& data) override;

    void OnCreated() override;
    void OnEnabled() override { ListPageValueInit(); }
    void OnDisabled() override;
    void OnStarted() override;
    void OnFrame(float deltaTime) override;

private:
    // One page back (-1) or forward (+1), within the pages.
    void Turn(int direction);
};
