#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/AssetTypes.h"
#include "engine/math/Mathf.h"
#include "engine/objects/UiRect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"

namespace engine {

void Image::SetSprite(std::shared_ptr<Sprite> s) {
    if (s == sprite) return;
    sprite = std::move(s);
    SetAllDirty();
    Layout::MarkDirty(RectTransform());
}

void Image::SetFillAmount(float amount) {
    amount = Mathf::Clamp01(amount);
    if (amount == fillAmount) return;
    fillAmount = amount;
    SetVerticesDirty();
}

float Image::PixelsPerUnitScale() const {
    // Sprite pixels per canvas unit: the canvas' reference pixels per unit over the sprite's own.
    float reference = 100;
    if (Canvas* c = GetCanvas()) reference = c->RootCanvas()->referencePixelsPerUnit;
    float spritePpu = sprite && sprite->pixelsPerUnit > 0 ? sprite->pixelsPerUnit : 100;
    return spritePpu / reference;
}

void Image::SetNativeSize() {
    UiRect* r = RectTransform();
    if (!sprite || !r) return;
    float k = PixelsPerUnitScale();
    r->SetAnchorMax(r->AnchorMin());
    r->SetSizeDelta({sprite->rect.width / k, sprite->rect.height / k});
    SetAllDirty();
}

std::shared_ptr<Texture> Image::mainTexture() const {
    if (sprite && sprite->texture) return sprite->texture;
    return Graphic::mainTexture();
}

float Image::PreferredWidth() const { return sprite ? sprite->rect.width / PixelsPerUnitScale() : 0; }
float Image::PreferredHeight() const { return sprite ? sprite->rect.height / PixelsPerUnitScale() : 0; }

void Image::PopulateMesh(VertexBuffer& buffer) {
    UiRect* r = RectTransform();
    if (!r) return;
    Rect rect = r->GetRect();
    Rect uv(0, 0, 1, 1);
    if (sprite && sprite->texture && sprite->texture->width > 0 && sprite->texture->height > 0) {
        auto tw = static_cast<float>(sprite->texture->width), th = static_cast<float>(sprite->texture->height);
        uv = Rect(sprite->rect.x / tw, sprite->rect.y / th, sprite->rect.width / tw, sprite->rect.height / th);
    }
    if (preserveAspect && sprite && sprite->rect.height > 0 && rect.height > 0) {
        float spriteRatio = sprite->rect.width / sprite->rect.height;
        float rectRatio = rect.width / rect.height;
        if (spriteRatio > rectRatio) {
            float h = rect.width / spriteRatio;
            rect = Rect(rect.x, rect.y + (rect.height - h) * r->Pivot().y, rect.width, h);
        } else {
            float w = rect.height * spriteRatio;
            rect = Rect(rect.x + (rect.width - w) * r->Pivot().x, rect.y, w, rect.height);
        }
    }
    if (type == Type::Filled && (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical)) {
        // Linear fills cut the quad from the origin side; radial fills are drawn whole at the fill's extent.
        float f = Mathf::Clamp01(fillAmount);
        if (f <= 0) return;
        if (fillMethod == FillMethod::Horizontal) {
            float w = rect.width * f, uw = uv.width * f;
            if (fillOrigin == 1) {
                rect = Rect(rect.xMax() - w, rect.y, w, rect.height);
                uv = Rect(uv.xMax() - uw, uv.y, uw, uv.height);
            } else {
                rect.width = w;
                uv.width = uw;
            }
        } else {
            float h = rect.height * f, uh = uv.height * f;
            if (fillOrigin == 1) {
                rect = Rect(rect.x, rect.yMax() - h, rect.width, h);
                uv = Rect(uv.x, uv.yMax() - uh, uv.width, uh);
            } else {
                rect.height = h;
                uv.height = uh;
            }
        }
    } else if (type == Type::Filled && fillAmount <= 0) {
        return;
    }
    buffer.AddRectQuad(rect, color, uv);
}

void TextureImage::SetTexture(std::shared_ptr<Texture> t) {
    if (t == texture) return;
    texture = std::move(t);
    SetAllDirty();
}

void TextureImage::SetNativeSize() {
    UiRect* r = RectTransform();
    if (!texture || !r) return;
    r->SetAnchorMax(r->AnchorMin());
    r->SetSizeDelta({static_cast<float>(texture->width) * uvRect.width, static_cast<float>(texture->height) * uvRect.height});
    SetVerticesDirty();
}

std::shared_ptr<Texture> TextureImage::mainTexture() const { return texture ? texture : Graphic::mainTexture(); }

void TextureImage::PopulateMesh(VertexBuffer& buffer) {
    if (UiRect* r = RectTransform()) buffer.AddRectQuad(r->GetRect(), color, uvRect);
}

}  // namespace engine
