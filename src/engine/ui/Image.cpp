#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/assets/AssetTypes.h"
#include "engine/math/Mathf.h"
#include "engine/objects/UiRect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"

namespace engine {

namespace {

// One piece along an axis: its extent in the rect and in uv.
struct Span {
    float a, b, ua, ub;
};

// An axis cut for sliced and tiled images: the two border strips, and the centre either whole or in tiles
// of `tile` units (zero for one piece). Borders too wide for the rect shrink in proportion.
std::vector<Span> CutAxis(float lo, float hi, float borderLo, float borderHi, float uvLo, float uvHi,
                          float uvInnerLo, float uvInnerHi, float tile) {
    std::vector<Span> out;
    float size = hi - lo;
    if (size <= 0) return out;
    if (borderLo + borderHi > size && borderLo + borderHi > 0) {
        float k = size / (borderLo + borderHi);
        borderLo *= k;
        borderHi *= k;
    }
    if (borderLo > 0) out.push_back({lo, lo + borderLo, uvLo, uvInnerLo});
    float ca = lo + borderLo, cb = hi - borderHi;
    if (cb > ca) {
        // A bounded tile count: a tiny tile over a large rect would otherwise make a mesh of millions.
        constexpr float kMaxTiles = 100;
        if (tile > 0 && (cb - ca) / tile > kMaxTiles) tile = (cb - ca) / kMaxTiles;
        if (tile <= 0) {
            out.push_back({ca, cb, uvInnerLo, uvInnerHi});
        } else {
            for (float x = ca; x < cb - 1e-4f * tile; x += tile) {
                float end = std::min(x + tile, cb);
                // A cut last tile shows the same part of the sprite, from its start.
                out.push_back({x, end, uvInnerLo, uvInnerLo + (uvInnerHi - uvInnerLo) * (end - x) / tile});
            }
        }
    }
    if (borderHi > 0) out.push_back({hi - borderHi, hi, uvInnerHi, uvHi});
    return out;
}

Vector2 Lerp2(Vector2 a, Vector2 b, Vector2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }

}  // namespace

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
    } else if (type == Type::Filled) {
        PopulateRadial(buffer, rect, uv);
        return;
    } else if ((type == Type::Sliced || type == Type::Tiled) && sprite) {
        PopulatePieces(buffer, rect, uv);
        return;
    }
    buffer.AddRectQuad(rect, color, uv);
}

void Image::PopulatePieces(VertexBuffer& buffer, Rect rect, Rect uv) {
    // Borders are sprite pixels (left, bottom, right, top); in the rect they are canvas units.
    float k = PixelsPerUnitScale();
    Vector4 b = sprite->border;
    float sw = sprite->rect.width > 0 ? sprite->rect.width : 1, sh = sprite->rect.height > 0 ? sprite->rect.height : 1;
    float uvL = uv.xMin() + uv.width * b.x / sw, uvR = uv.xMax() - uv.width * b.z / sw;
    float uvB = uv.yMin() + uv.height * b.y / sh, uvT = uv.yMax() - uv.height * b.w / sh;
    float tileW = 0, tileH = 0;
    if (type == Type::Tiled) {
        tileW = std::max(0.0f, sprite->rect.width - b.x - b.z) / k;
        tileH = std::max(0.0f, sprite->rect.height - b.y - b.w) / k;
    }
    std::vector<Span> cols = CutAxis(rect.xMin(), rect.xMax(), b.x / k, b.z / k, uv.xMin(), uv.xMax(), uvL, uvR, tileW);
    std::vector<Span> rows = CutAxis(rect.yMin(), rect.yMax(), b.y / k, b.w / k, uv.yMin(), uv.yMax(), uvB, uvT, tileH);
    // Top row first, left to right, as text and simple quads run.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        for (const Span& col : cols) {
            buffer.AddRectQuad(Rect::MinMaxRect(col.a, row->a, col.b, row->b), color,
                               Rect::MinMaxRect(col.ua, row->ua, col.ub, row->ub));
        }
    }
}

void Image::PopulateRadial(VertexBuffer& buffer, Rect rect, Rect uv) {
    float f = Mathf::Clamp01(fillAmount);
    if (f <= 0) return;
    const Vector2 up{0, 1}, down{0, -1}, left{-1, 0}, right{1, 0};
    Vector2 centre;
    std::vector<Vector2> dirs;  // clockwise; each neighbouring pair bounds one quarter of the sweep
    int origin = ((fillOrigin % 4) + 4) % 4;
    Vector2 lo = rect.min(), hi = rect.max(), mid = rect.center();
    switch (fillMethod) {
        case FillMethod::Radial90: {
            const Vector2 corners[] = {{lo.x, lo.y}, {lo.x, hi.y}, {hi.x, hi.y}, {hi.x, lo.y}};
            const Vector2 first[] = {up, right, down, left};
            centre = corners[origin];
            dirs = {first[origin], first[(origin + 1) % 4]};
            break;
        }
        case FillMethod::Radial180: {
            const Vector2 edges[] = {{mid.x, lo.y}, {lo.x, mid.y}, {mid.x, hi.y}, {hi.x, mid.y}};
            const Vector2 first[] = {left, up, right, down};
            centre = edges[origin];
            dirs = {first[origin], first[(origin + 1) % 4], first[(origin + 2) % 4]};
            break;
        }
        default: {
            const Vector2 first[] = {down, right, up, left};
            // Clockwise from the origin side: down, left, up, right for a bottom origin.
            const Vector2 cw[] = {down, left, up, right};
            int start = 0;
            while (!(cw[start] == first[origin])) ++start;
            centre = mid;
            for (int i = 0; i <= 4; ++i) dirs.push_back(cw[(start + i) % 4]);
            break;
        }
    }
    if (!fillClockwise) std::reverse(dirs.begin(), dirs.end());
    // The vector from the centre to the rect's edge along an axis direction.
    auto reach = [&](Vector2 d) {
        if (d.x > 0) return Vector2{hi.x - centre.x, 0};
        if (d.x < 0) return Vector2{lo.x - centre.x, 0};
        if (d.y > 0) return Vector2{0, hi.y - centre.y};
        return Vector2{0, lo.y - centre.y};
    };
    auto toUv = [&](Vector2 p) {
        Vector2 t{rect.width != 0 ? (p.x - lo.x) / rect.width : 0, rect.height != 0 ? (p.y - lo.y) / rect.height : 0};
        return Lerp2(uv.min(), uv.max(), t);
    };
    auto vert = [&](Vector2 p) { return UiVertex{{p.x, p.y, 0}, color, toUv(p)}; };
    int quarters = static_cast<int>(dirs.size()) - 1;
    for (int q = 0; q < quarters; ++q) {
        float part = Mathf::Clamp01(f * static_cast<float>(quarters) - static_cast<float>(q));
        if (part <= 0) break;
        // In the quarter's own box (u along the sweep's start, v along its end, both 0..1) the swept part
        // is every point within part x 90 degrees of the u axis, measured in box units.
        Vector2 U = reach(dirs[static_cast<std::size_t>(q)]), V = reach(dirs[static_cast<std::size_t>(q) + 1]);
        auto at = [&](float u, float v) { return Vector2{centre.x + U.x * u + V.x * v, centre.y + U.y * u + V.y * v}; };
        float angle = part * Mathf::PI * 0.5f;
        Vector2 p0 = at(0, 0), p1 = at(1, 0), p2, p3;
        if (part >= 1) {
            p2 = at(1, 1);
            p3 = at(0, 1);
        } else if (angle <= Mathf::PI * 0.25f) {
            p2 = p3 = at(1, std::tan(angle));
        } else {
            p2 = at(1, 1);
            p3 = at(1 / std::tan(angle), 1);
        }
        buffer.AddQuad(vert(p0), vert(p1), vert(p2), vert(p3));
    }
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
