#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Text.h"
#include "ui/widgets/SpriteAsset.h"
#include "ui/widgets/SpriteGraphic.h"

// One picture tag of the text.
struct SpriteTagInfor {
    std::string name;
    int index = 0;          // the tag's first UTF-16 unit in the text
    engine::Vector2 size;   // (size x width, size)
    int Length = 0;         // the whole tag, in UTF-16 units
};

// The geometry of one picture: corners left-low, right-high, right-low, left-high.
struct InlineSpriteInfor {
    engine::Vector3 textpos;
    std::array<engine::Vector3, 4> vertices{};
    std::array<engine::Vector2, 4> uv{};
    std::array<int, 6> triangles{};
};

// A text that shows atlas pictures in its flow. The author writes
// <quad name=NAME size=H width=F /> where a picture goes; the layout keeps an empty H x (H*F) box there,
// the text blanks the placeholder's glyph, and the picture layer (SpriteGraphic, on this object or a child)
// draws the named picture into the box.
class InlieText : public engine::Text {
public:
    static constexpr std::string_view kTypeName = "InlieText";
    static constexpr std::string_view kTagPattern =
        "<quad name=(.+?) size=(\\d*\\.?\\d+%?) width=(\\d*\\.?\\d+%?) />";

    std::vector<InlineSpriteInfor> listSprite;
    std::shared_ptr<SpriteAsset> m_spriteAsset;
    std::vector<SpriteTagInfor> listTagInfor;
    SpriteGraphic* m_spriteGraphic = nullptr;
    SpriteGraphic* m_spriteCanvasRenderer = nullptr;

    // The tags of a text, in text order; a tag whose size or width is not a plain decimal number is left out
    // with a warning. Shared by every instance (one compiled pattern).
    static std::vector<SpriteTagInfor> ParseTags(const std::string& text);

    void CalcQuadTag(const std::vector<engine::UiVertex>& vertices);
    void DrawSprite();
    // The pixels per unit the layout is generated at: the canvas' scale factor (1 without a canvas).
    float PixelsPerUnit() const;

    void OnEnabled() override;

protected:
    void PopulateMesh(engine::VertexBuffer& buffer) override;
    // The rebuild already drops the layout's closing vertices.
    std::size_t TrailingVertices() const override { return 0; }

private:
    // The layout as the text generator gives it, in pixels: four vertices per laid-out unit (units of
    // truncated lines are dropped), then four closing vertices.
    std::vector<engine::UiVertex> GenerateLayout(float pixelsPerUnit) const;

    std::array<engine::UiVertex, 4> m_TempVerts{};
    std::string parsedText_;
    bool parsed_ = false;
};
