#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutElement.h"

namespace engine {

class Font;

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

// One UTF-16 unit of laid-out text.
struct TextUnitBox {
    Rect box;           // in the text's local space; zero area for tag units and line breaks
    Color color;
    float size = 0;     // the font size in force
    bool tag = false;   // part of a rich-text tag
    bool quad = false;  // the first unit of a <quad> tag, which carries its box
    bool bold = false, italic = false;
    bool shown = true;  // false when a truncated line holds it
};

struct TextLayoutResult {
    std::vector<TextUnitBox> units;
    Vector2 end;  // the pen after the last unit: the closing quad
    float width = 0, height = 0;
    int lineCount = 0;
};

// Text with deterministic metrics: each UTF-16 unit advances 0.5 × size for U+0000–U+024F and 1.0 × size
// otherwise; a line is 1.2 × (largest size on it) × lineSpacing high and the units sit on its bottom;
// wrapping breaks after the last space of the line, else before the unit that overflows. Rich-text tags
// (color, b, i, size, quad; names without case) take no width; a tag that does not parse, or is not closed,
// shows literally.
//
// Geometry: four vertices per unit (tags included, as zero-area quads unless a <quad> box), in the order
// top-left, top-right, bottom-right, bottom-left, then four closing vertices at the end of the text.
class Text : public Graphic, public LayoutElement {
public:
    std::string text;
    std::shared_ptr<Font> font;
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    float lineSpacing = 1;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;

    Text() { color = Color(0.196f, 0.196f, 0.196f, 1); }

    // Setting marks the geometry and the layout dirty.
    void SetText(const std::string& value);
    const std::string& GetText() const { return text; }

    float PreferredWidth() const override;
    float PreferredHeight() const override;
    float MinWidth() const override { return 0; }
    float MinHeight() const override { return 0; }

    // The layout within `width` (wrapping when the mode says so) and the rect's alignment.
    TextLayoutResult LayOut() const;
    // The box of unit i, or an empty rect when out of range.
    Rect CharacterRect(int index) const;
    // The unit whose box holds the local point; -1 when none.
    int CharacterAt(Vector2 localPoint) const;

    static TextLayoutResult LayOut(const std::u16string& units, const Text& style, Rect rect, bool wrap);

protected:
    void PopulateMesh(VertexBuffer& buffer) override;
    std::size_t TrailingVertices() const override { return 4; }
};

}  // namespace engine
