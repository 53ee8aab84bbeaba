/*
 * Turns picture tags inside a text into quads on a separate picture layer. PopulateMesh drives it:
 * it reparses the tags when the text changed, lays the text out in pixels, writes the glyph quads
 * back in canvas units, and then has CalcQuadTag place each picture from those vertices and
 * DrawSprite hand the mesh to the layer. The steps are tied together by one count: a tag's index
 * is in UTF-16 units and each unit owns four vertices, so unit i starts at vertex 4 * i. OnEnabled
 * must have found the layer and its atlas before pictures can appear.
 */
#include "ui/widgets/InlieText.h"

// PCRE2 needs this defined before its header is included; 8 selects the functions that work on
// bytes, as UTF-8 requires.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <charconv>
#include <cmath>
#include <system_error>

#include "engine/assets/AssetTypes.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/UiRect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextUnits.h"
#include "foundation/FLogger.h"

namespace inlie_text_detail {

using Code = std::unique_ptr<pcre2_code, decltype(&pcre2_code_free)>;

// Compiled on the first call and shared from then on; the static's initialisation is thread-safe.
// If compiling fails the result is null, and ParseTags then finds no tags.
const pcre2_code* TagRegex() {
    static const Code code = [] {
        int error = 0;
        PCRE2_SIZE offset = 0;
        pcre2_code* made = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(InlieText::kTagPattern.data()),
                                         InlieText::kTagPattern.size(), PCRE2_UTF | PCRE2_DOTALL, &error, &offset,
                                         nullptr);
        return Code(made, &pcre2_code_free);
    }();
    return code.get();
}

// UTF-16 units of the UTF-8 bytes [from, to) of valid UTF-8.
int Utf16Units(std::string_view utf8) {
    int units = 0;
    for (unsigned char b : utf8) {
        // Continuation bytes add nothing; the lead byte has already counted the character.
        if ((b & 0xC0) == 0x80) continue;
        // A lead byte from F0 up starts a four-byte character, which UTF-16 writes as a surrogate
        // pair. So C3 A9 counts 1, and an emoji starting with F0 counts 2.
        units += b >= 0xF0 ? 2 : 1;
    }
    return units;
}

// A decimal with a point as separator, the whole text and nothing else.
bool ReadDecimal(std::string_view s, float& out) {
    const char* end = s.data() + s.size();
    // from_chars ignores the locale, and the fixed format takes no exponent. For "50%", which the
    // pattern lets through, it stops before the percent sign, so the end check refuses it.
    auto [ptr, ec] = std::from_chars(s.data(), end, out, std::chars_format::fixed);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

}  // namespace inlie_text_detail

std::vector<SpriteTagInfor> InlieText::ParseTags(const std::string& text) {
    using namespace inlie_text_detail;
    std::vector<SpriteTagInfor> tags;
    const pcre2_code* regex = TagRegex();
    // A plain search spares text without tags the regex.
    if (!regex || text.find("<quad") == std::string::npos) return tags;
    std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> match(
        pcre2_match_data_create_from_pattern(regex, nullptr), &pcre2_match_data_free);
    const auto* subject = reinterpret_cast<PCRE2_SPTR>(text.data());
    PCRE2_SIZE start = 0;
    int units = 0;  // UTF-16 units before `start`
    int refused = 0;
    while (start < text.size()) {
        int rc = pcre2_match(regex, subject, text.size(), start, 0, match.get(), nullptr);
        if (rc == PCRE2_ERROR_NOMATCH) break;
        // Any other error gives up on the whole text, including tags already found.
        if (rc < 0) {
            FLogger::LogWarning("InlieText: the text is not valid UTF-8; no pictures");
            return {};
        }
        const PCRE2_SIZE* ov = pcre2_get_ovector_pointer(match.get());
        // Offsets come in pairs, start and end, with group 0 the whole match. The pattern's three
        // groups are all mandatory, so a match sets each pair.
        auto group = [&](int g) { return std::string_view(text).substr(ov[2 * g], ov[2 * g + 1] - ov[2 * g]); };
        // Only the gap since the last tag is counted, so the text is walked once. "ab<quad name=x
        // size=20 width=1.5 />" gives index 2, length 33 and size (30, 20).
        units += Utf16Units(std::string_view(text).substr(start, ov[0] - start));
        const int length = Utf16Units(group(0));
        float height = 0, width = 0;
        if (ReadDecimal(group(2), height) && ReadDecimal(group(3), width)) {
            tags.push_back({std::string(group(1)), units, {height * width, height}, length});
        } else {
            ++refused;
        }
        // Refused tags advance both counters too, otherwise the indexes of later tags would be
        // short.
        units += length;
        start = ov[1];
    }
    if (refused > 0) {
        FLogger::LogWarning("InlieText: " + std::to_string(refused) + " picture tag(s) without a decimal size skipped");
    }
    return tags;
}

float InlieText::PixelsPerUnit() const {
    engine::Canvas* canvas = GetCanvas();
    // Callers multiply and divide by this, so a scale of zero or less is replaced by 1.
    return canvas && canvas->scaleFactor > 0 ? canvas->scaleFactor : 1.0f;
}

void InlieText::OnEnabled() {
    engine::Text::OnEnabled();
    if (!m_spriteGraphic && Owner()) m_spriteGraphic = Owner()->GetComponentInChildren<SpriteGraphic>(true);
    if (m_spriteGraphic && !m_spriteCanvasRenderer) {
        m_spriteCanvasRenderer = m_spriteGraphic->Owner()->GetComponentInChildren<SpriteGraphic>(true);
    }
    // CalcQuadTag reads this copy, so an atlas given to the graphic later is not picked up here
    // until the next enable.
    if (m_spriteGraphic) m_spriteAsset = m_spriteGraphic->m_spriteAsset;
}

std::vector<engine::UiVertex> InlieText::GenerateLayout(float ppu) const {
    engine::TextLayoutResult l = LayOut();
    std::vector<engine::UiVertex> out;
    out.reserve(l.units.size() * 4 + 4);
    auto at = [&](float x, float y, engine::Color c) { return engine::UiVertex{{x * ppu, y * ppu, 0}, c, {}}; };
    for (const engine::TextUnitBox& u : l.units) {
        // Stopping, rather than skipping single units, keeps unit i at vertex 4 * i for all that
        // is kept.
        if (!u.shown) break;  // the generator keeps no vertices for truncated lines
        // The fourth corner is (xMin, yMin); CalcQuadTag anchors the picture on it.
        const engine::Rect& b = u.box;
        out.insert(out.end(), {at(b.xMin(), b.yMax(), u.color), at(b.xMax(), b.yMax(), u.color),
                               at(b.xMax(), b.yMin(), u.color), at(b.xMin(), b.yMin(), u.color)});
    }
    const engine::UiVertex end = at(l.end.x, l.end.y, color);
    out.insert(out.end(), {end, end, end, end});
    return out;
}

void InlieText::PopulateMesh(engine::VertexBuffer& buffer) {
    // The text was marked since the last parse: its tags first.
    if (!parsed_ || parsedText_ != text) {
        listTagInfor = ParseTags(text);
        parsedText_ = text;
        parsed_ = true;
    }
    // Returns before the buffer is cleared, so without a font the buffer and the pictures stay as
    // they were.
    if (!font) return;

    const float ppu = PixelsPerUnit();
    std::vector<engine::UiVertex> layout = GenerateLayout(ppu);

    // Pixel rounding of the alignment's reference corner.
    engine::Vector2 roundingOffset;
    if (engine::UiRect* r = RectTransform()) {
        const engine::Rect rect = r->GetRect();
        // Reads the alignment as a cell of a 3 x 3 grid, column by remainder and row by quotient,
        // so it depends on the enum's order. Value 5 is column 2, row 1: pivot (1, 0.5), which
        // picks xMax and yMax below.
        const int a = static_cast<int>(alignment);
        const float pivotX = static_cast<float>(a % 3) * 0.5f;
        const float pivotY = 1.0f - static_cast<float>(a / 3) * 0.5f;
        const engine::Vector2 corner{pivotX == 1 ? rect.xMax() : rect.xMin(), pivotY == 0 ? rect.yMin() : rect.yMax()};
        // At 2 pixels per unit a corner at 10.3 is pixel 20.6, rounds to 21 and comes back as
        // 10.5, so the text shifts by 0.2.
        const engine::Vector2 snapped{std::nearbyint(corner.x * ppu) / ppu, std::nearbyint(corner.y * ppu) / ppu};
        roundingOffset = {snapped.x - corner.x, snapped.y - corner.y};
    }

    // Leaves out the four closing vertices; n stays a multiple of four, so the loop below ends on
    // a complete quad.
    const std::size_t n = layout.size() >= 4 ? layout.size() - 4 : 0;
    buffer.Clear();
    for (const SpriteTagInfor& tag : listTagInfor) {
        const std::size_t first = static_cast<std::size_t>(tag.index) * 4;
        // The bound on n matters for a tag in truncated lines, whose vertices were not generated.
        for (std::size_t k = first; k < first + 4 && k < n; ++k) layout[k].uv = {0, 0};
    }
    const float unitsPerPixel = 1.0f / ppu;
    const bool round = roundingOffset.x != 0 || roundingOffset.y != 0;
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t slot = i & 3;
        m_TempVerts[slot] = layout[i];
        m_TempVerts[slot].position = m_TempVerts[slot].position * unitsPerPixel;
        if (round) {
            m_TempVerts[slot].position.x += roundingOffset.x;
            m_TempVerts[slot].position.y += roundingOffset.y;
        }
        if (slot == 3) buffer.AddQuad(m_TempVerts[0], m_TempVerts[1], m_TempVerts[2], m_TempVerts[3]);
    }
    // Must follow the loop above: it looks up the final vertices by unit, which relies on AddQuad
    // adding four per unit in order.
    CalcQuadTag(buffer.vertices);
    DrawSprite();
}

void InlieText::CalcQuadTag(const std::vector<engine::UiVertex>& vertices) {
    // Cleared before the early returns, so that DrawSprite then sends an empty mesh and old
    // pictures disappear.
    listSprite.clear();
    if (listTagInfor.empty()) return;
    const SpriteAsset* atlas = m_spriteAsset.get();
    if (!atlas || atlas->listSpriteInfor.empty()) {
        FLogger::LogWarning("InlieText: the picture atlas is missing or empty; no pictures");
        return;
    }
    const engine::Texture* texture = atlas->texSource.get();
    const float W = texture ? static_cast<float>(texture->width) : 0;
    const float H = texture ? static_cast<float>(texture->height) : 0;
    const bool sized = W > 0 && H > 0;
    if (!sized) FLogger::LogWarning("InlieText: the atlas texture has no size; pictures get no atlas area");
    auto u = [W, sized](float x) { return sized ? x / W : 0.0f; };
    auto v = [H, sized](float y) { return sized ? y / H : 0.0f; };
    int dropped = 0;
    for (const SpriteTagInfor& tag : listTagInfor) {
        const std::size_t anchor = static_cast<std::size_t>(tag.index) * 4 + 3;
        // A tag beyond the last laid-out unit, as after truncation, has no anchor and is counted
        // instead of drawn.
        if (tag.index < 0 || anchor >= vertices.size()) {
            ++dropped;
            continue;
        }
        InlineSpriteInfor info;
        info.textpos = vertices[anchor].position;
        const float w = tag.size.x, h = tag.size.y;
        const engine::Vector3 p = info.textpos;
        // The picture is centred 2 units above the anchor: a height of 20 spans y - 8 to y + 12.
        info.vertices = {p + engine::Vector3(0, 2 - h / 2, 0), p + engine::Vector3(w, 2 + h / 2, 0),
                         p + engine::Vector3(w, 2 - h / 2, 0), p + engine::Vector3(0, 2 + h / 2, 0)};
        // An unknown name falls back to the first atlas entry; among entries of the same name the
        // last one wins.
        engine::Rect rect = atlas->listSpriteInfor.front().rect;
        for (const SpriteInfor& s : atlas->listSpriteInfor) {
            if (s.name == tag.name) rect = s.rect;
        }
        const float x = rect.x, y = rect.y, rw = rect.width, rh = rect.height;
        // Same corner order as the vertices. On a 256-wide texture, x 64 and width 64 give u from
        // 0.25 to 0.5.
        info.uv = {engine::Vector2(u(x), v(y)), engine::Vector2(u(x + rw), v(y + rh)), engine::Vector2(u(x + rw), v(y)),
                   engine::Vector2(u(x), v(y + rh))};
        listSprite.push_back(info);
    }
    if (dropped > 0) {
        FLogger::LogWarning("InlieText: " + std::to_string(dropped) + " picture tag(s) outside the laid-out text");
    }
}

void InlieText::DrawSprite() {
    SpriteMesh mesh;
    mesh.vertices.reserve(listSprite.size() * 4);
    mesh.uv.reserve(listSprite.size() * 4);
    mesh.triangles.reserve(listSprite.size() * 6);
    for (std::size_t k = 0; k < listSprite.size(); ++k) {
        const InlineSpriteInfor& s = listSprite[k];
        mesh.vertices.insert(mesh.vertices.end(), s.vertices.begin(), s.vertices.end());
        mesh.uv.insert(mesh.uv.end(), s.uv.begin(), s.uv.end());
        const int b = static_cast<int>(4 * k);
        // Two triangles share the diagonal from b to b + 1. The second picture, with b = 4, gets
        // 4, 5, 6 and 5, 4, 7.
        mesh.triangles.insert(mesh.triangles.end(), {b, b + 1, b + 2, b + 1, b, b + 3});
    }
    if (!m_spriteGraphic) return;
    m_spriteGraphic->setMesh(mesh);
    m_spriteGraphic->UpdateMaterial();
}
