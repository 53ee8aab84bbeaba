/*
 * Draws one avatar slot and one page marker. SetIcon fills or empties a slot, and the Refresh
 * calls then adjust cover, size and sign, so they have to follow it. A click is only broadcast;
 * moving the frame and shrinking the other slots is left to the listeners.
 */
#include "app/profile/UIHeadItem.h"

#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "ui/framework/CustomResources.h"

namespace headitemdetail {

template <class C>
void ScaleOf(const engine::Ref<C>& part, float scale) {
    if (C* c = part.TryGet()) c->Owner()->GetTransform()->SetLocalScale(engine::Vector3(scale, scale, scale));
}

}  // namespace headitemdetail

void UIHeadItem::SetIcon(const std::optional<HeadData>& record) {
    if (!record) {
        CfgInfo.reset();
        Data.reset();
        Owner()->SetActive(false);
        return;
    }
    Data = record;
    CfgInfo = record->headCfg;
    Owner()->SetActive(true);
    // Slots are reused between pages, so the size and sign of the previous avatar are reset here.
    // A caller marks the avatar in use afterwards.
    RefreshUse(false);
    if (engine::Image* image = icon.TryGet()) {
        // A record without a table row clears the picture, so the previous one does not remain.
        image->SetSprite(CfgInfo ? CustomResources::GetSpriteByName("UI/Head/" + CfgInfo->CardId()) : nullptr);
    }
}

// Changes the record alone: a hidden slot stays hidden but can still be passed to the preview.
void UIHeadItem::SetConfigInfo(const std::optional<HeadData>& record) {
    if (!record) return;
    Data = record;
    CfgInfo = record->headCfg;
}

void UIHeadItem::RefreshHeadColor(bool owned) {
    if (engine::Image* mask = maskImage.TryGet()) mask->SetEnabled(!owned);
}

// Being in use enlarges icon and cover just as a click does, but also turns on the sign and the
// text.
void UIHeadItem::RefreshUse(bool inUse) {
    headitemdetail::ScaleOf(icon, inUse ? 1.5f : 1.2f);
    headitemdetail::ScaleOf(maskImage, inUse ? 1.2f : 1.0f);
    if (engine::Image* sign = UseSign.TryGet()) sign->SetEnabled(inUse);
    if (engine::Text* text = iconText.TryGet()) text->SetEnabled(inUse);
}

// Leaves the in-use sign and text alone, so the avatar in use keeps them while another is
// selected.
void UIHeadItem::Shrink() {
    headitemdetail::ScaleOf(icon, 1.2f);
    headitemdetail::ScaleOf(maskImage, 1.0f);
}

void UIHeadItem::OnClick() {
    headitemdetail::ScaleOf(icon, 1.5f);
    headitemdetail::ScaleOf(maskImage, 1.2f);
    EventManager::Instance().Broadcast(UIEventDefine::UIRefreshHeadPreview, engine::Ref<UIHeadItem>(this));
}

void UIPageItem::SetEnabled(bool on) { Owner()->SetActive(on); }

void UIPageItem::Refresh(bool current) {
    if (engine::Image* image = highlight.TryGet()) image->SetEnabled(current);
    if (engine::Image* image = ordinary.TryGet()) image->SetEnabled(!current);
}
