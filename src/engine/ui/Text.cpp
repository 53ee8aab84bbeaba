/*
 * Lays a string out into one box per UTF-16 unit and turns the boxes into vertices. The tag parser
 * collects rich-text tags and keeps those that pair up; the static LayOut then gives units their
 * style and advance, breaks them into lines and places the lines in the rect. Measuring, hit
 * testing and mesh building each run that layout afresh, so they share no cached result. Tag units
 * stay in the result without an advance, so index i means the same unit in the UTF-16 text, the
 * layout and the vertices.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>

#include "engine/objects/UiRect.h"
#include "engine/ui/TextUnits.h"

namespace engine {

namespace {

enum class TagKind { Color, Bold, Italic, Size, Quad };

// A parsed tag is a candidate until FindTags sets matched; unmatched ones are shown as plain text.
struct TagSpan {
    std::size_t begin = 0, end = 0;  // units [begin, end)
    TagKind kind = TagKind::Bold;
    bool closing = false;
    Color color;
    float size = 0;
    // A factor on the quad's height, not a length: size 30 with width 2 advances 60.
    float quadWidth = 1;
    bool matched = false;
};

std::string Lower(const std::u16string& s, std::size_t from, std::size_t to) {
    std::string out;
    for (std::size_t i = from; i < to; ++i) {
        char16_t c = s[i];
        // The empty result makes ParseTag refuse the whole candidate, so it stays literal.
        if (c > 0x7F) return {};  // tags are ASCII
        out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    return out;
}

bool ParseNumber(const std::string& s, float& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    double v = std::strtod(s.c_str(), &end);
    // strtod must use up the whole string, so "12px" fails. Writing the test as !(v >= 0) turns
    // away NaN along with negatives, and the upper bound turns away infinity.
    if (end != s.c_str() + s.size() || !(v >= 0) || v > 1e6) return false;
    out = static_cast<float>(v);
    return true;
}

// Takes lower-case digits alone, which is enough because ParseTag has already lowered the tag
// body.
int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

bool ParseColor(std::string v, Color& out) {
    // The length test keeps a single quote character from counting as both the opening and the
    // closing one.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.substr(1, v.size() - 2);
    if (!v.empty() && v[0] == '#') {
        std::string h = v.substr(1);
        if (h.size() != 6 && h.size() != 8) return false;
        // Alpha starts at 255, so six digits give an opaque colour: #ff0000 becomes 255, 0, 0, 255
        // and then (1, 0, 0, 1).
        int bytes[4] = {0, 0, 0, 255};
        for (std::size_t i = 0; i < h.size(); i += 2) {
            int hi = Hex(h[i]), lo = Hex(h[i + 1]);
            if (hi < 0 || lo < 0) return false;
            bytes[i / 2] = hi * 16 + lo;
        }
        out = Color(static_cast<float>(bytes[0]) / 255.0f, static_cast<float>(bytes[1]) / 255.0f,
                    static_cast<float>(bytes[2]) / 255.0f, static_cast<float>(bytes[3]) / 255.0f);
        return true;
    }
    static const std::map<std::string, Color> named = {
        {"black", Color::black}, {"blue", Color::blue},   {"cyan", Color::cyan},       {"gray", Color::gray},
        {"grey", Color::grey},   {"green", Color::green}, {"magenta", Color::magenta}, {"red", Color::red},
        {"white", Color::white}, {"yellow", Color::yellow}};
    auto it = named.find(v);
    if (it == named.end()) return false;
    out = it->second;
    return true;
}

// A tag candidate at units[begin] == '<' whose first '>' after it is units[close] (npos: none); false
// when it does not parse.
bool ParseTag(const std::u16string& u, std::size_t begin, std::size_t close, TagSpan& tag) {
    // A tag whose '>' lies more than 512 units away is literal. The bound also limits what Lower
    // copies when many '<' share one distant '>'.
    if (close == std::u16string::npos || close - begin > 512) return false;
    std::string body = Lower(u, begin + 1, close);
    if (body.empty()) return false;
    tag.begin = begin;
    tag.end = close + 1;
    if (body[0] == '/') {
        std::string name = body.substr(1);
        tag.closing = true;
        if (name == "color") tag.kind = TagKind::Color;
        else if (name == "b") tag.kind = TagKind::Bold;
        else if (name == "i") tag.kind = TagKind::Italic;
        else if (name == "size") tag.kind = TagKind::Size;
        else return false;
        return true;
    }
    // The space after the name is required, so "<quad/>" is not a quad. A body that passes has at
    // least six characters, which keeps size() - 6 below from wrapping round.
    if (body.rfind("quad ", 0) == 0 && body.back() == '/') {
        tag.kind = TagKind::Quad;
        // Negative means no size was given; LayOut then uses the font size in force.
        tag.size = -1;
        std::string attrs = body.substr(5, body.size() - 6);
        std::size_t p = 0;
        while (p < attrs.size()) {
            while (p < attrs.size() && attrs[p] == ' ') ++p;
            if (p >= attrs.size()) break;
            // Attributes are split at spaces without regard to quotes: name="a b" leaves the piece
            // b" with no '=', and the whole tag becomes literal.
            std::size_t q = attrs.find(' ', p);
            std::string a = attrs.substr(p, q == std::string::npos ? std::string::npos : q - p);
            p = q == std::string::npos ? attrs.size() : q;
            std::size_t eq = a.find('=');
            if (eq == std::string::npos || eq == 0) return false;
            std::string key = a.substr(0, eq), value = a.substr(eq + 1);
            // Other keys, such as name, need the key=value form but their values are ignored.
            // Numbers must be unquoted, since ParseNumber stops at a quote.
            if (key == "size") {
                if (!ParseNumber(value, tag.size)) return false;
            } else if (key == "width") {
                if (!ParseNumber(value, tag.quadWidth)) return false;
            }
        }
        return true;
    }
    std::size_t eq = body.find('=');
    std::string name = body.substr(0, eq);
    std::string value = eq == std::string::npos ? std::string() : body.substr(eq + 1);
    if (name == "b" || name == "i") {
        if (eq != std::string::npos) return false;
        tag.kind = name == "b" ? TagKind::Bold : TagKind::Italic;
        return true;
    }
    if (name == "color") {
        tag.kind = TagKind::Color;
        return ParseColor(value, tag.color);
    }
    if (name == "size") {
        tag.kind = TagKind::Size;
        return ParseNumber(value, tag.size) && tag.size > 0;
    }
    return false;
}

// Tags that parse and pair up (opening with closing, innermost first); quads stand alone.
std::vector<TagSpan> FindTags(const std::u16string& u) {
    std::vector<TagSpan> spans;
    // The first '>' after the current '<', found once for every '<' before it: a text of many '<' and no
    // '>' (a player's chat line) is read over once, not once per '<'.
    std::size_t close = 0;
    for (std::size_t i = 0; i < u.size(); ++i) {
        if (u[i] != u'<') continue;
        // A '>' still ahead of i is also the first one after it, so it can be reused. In "<<b>"
        // both '<' share the '>' at 3: the body "<b" fails to parse, then "b" succeeds.
        if (close != std::u16string::npos && close <= i) close = u.find(u'>', i + 1);
        TagSpan t;
        if (ParseTag(u, i, close, t)) spans.push_back(t);
    }
    // Indices of opening tags still waiting for their partner. A closing tag is compared with the
    // innermost one alone: in "<b><i>a</b></i>" the </b> meets <i> and stays literal, </i> pairs,
    // and <b> is left unmatched.
    std::vector<std::size_t> open;
    for (std::size_t k = 0; k < spans.size(); ++k) {
        TagSpan& t = spans[k];
        if (t.kind == TagKind::Quad) {
            t.matched = true;
        } else if (!t.closing) {
            open.push_back(k);
        } else if (!open.empty() && spans[open.back()].kind == t.kind) {
            spans[open.back()].matched = true;
            t.matched = true;
            open.pop_back();
        }
    }
    // Tags may overlap only when one was literal; drop literal ones and any that overlap an earlier tag.
    std::vector<TagSpan> out;
    std::size_t covered = 0;
    for (auto& t : spans) {
        // The result is in text order without overlaps, which LayOut's single nextTag cursor
        // depends on. In "<quad a=<quad />" both candidates parse, and the inner one is dropped.
        if (!t.matched || t.begin < covered) continue;
        covered = t.end;
        out.push_back(t);
    }
    return out;
}

float Advance(char16_t unit, float size) { return unit <= 0x024F ? 0.5f * size : size; }

}  // namespace

void Text::SetText(const std::string& value) {
    // An unchanged string leaves the geometry and layout clean. Assigning the public field
    // directly marks nothing dirty.
    if (value == text) return;
    text = value;
    SetVerticesDirty();
    Layout::MarkDirty(RectTransform());
}

// Works in three passes: style and advance per unit, line breaks, then placement. Line breaks need
// every advance, and vertical alignment needs the height of all shown lines, so the passes can't
// be merged or swapped.
TextLayoutResult Text::LayOut(const std::u16string& u, const Text& style, Rect rect, bool wrap) {
    TextLayoutResult result;
    const std::size_t n = u.size();
    result.units.resize(n);
    std::vector<float> advance(n, 0);

    // Styles per unit.
    std::vector<TagSpan> tags = style.richText ? FindTags(u) : std::vector<TagSpan>{};
    // Colours and sizes are stacks with the component's own style at the bottom. The size() > 1
    // tests below keep that entry, so back() is valid throughout.
    std::vector<Color> colors{style.color};
    std::vector<float> sizes{static_cast<float>(style.fontSize)};
    // Depth counters rather than flags: with a bold fontStyle, "<b>a</b>" goes 1, 2, 1 and the
    // text after the tag is still bold.
    int bold = (style.fontStyle == FontStyle::Bold || style.fontStyle == FontStyle::BoldAndItalic) ? 1 : 0;
    int italic = (style.fontStyle == FontStyle::Italic || style.fontStyle == FontStyle::BoldAndItalic) ? 1 : 0;
    std::size_t nextTag = 0;
    for (std::size_t i = 0; i < n; ++i) {
        TextUnitBox& box = result.units[i];
        if (nextTag < tags.size() && tags[nextTag].begin == i) {
            const TagSpan& t = tags[nextTag];
            switch (t.kind) {
                case TagKind::Color:
                    if (t.closing) {
                        if (colors.size() > 1) colors.pop_back();
                    }
                    else colors.push_back(t.color);
                    break;
                case TagKind::Size:
                    if (t.closing) {
                        if (sizes.size() > 1) sizes.pop_back();
                    }
                    else sizes.push_back(t.size);
                    break;
                case TagKind::Bold: bold += t.closing ? -1 : 1; break;
                case TagKind::Italic: italic += t.closing ? -1 : 1; break;
                case TagKind::Quad: break;
            }
            // Marks the whole tag ahead of the loop, so later iterations give its units no advance
            // and the line pass takes none of them for a space or a line break.
            for (std::size_t k = t.begin; k < t.end; ++k) result.units[k].tag = true;
            if (t.kind == TagKind::Quad) {
                float h = t.size >= 0 ? t.size : sizes.back();
                box.quad = true;
                box.size = h;
                advance[i] = h * t.quadWidth;
            }
            ++nextTag;
        }
        box.color = colors.back();
        if (!box.quad) box.size = sizes.back();
        box.bold = bold > 0;
        box.italic = italic > 0;
        // A quad's first unit is a tag unit too, so the advance set for it above is not
        // overwritten here.
        if (!box.tag && u[i] != u'\n') advance[i] = Advance(u[i], box.size);
    }

    // Lines.
    struct Line {
        std::size_t begin, end;
        float width = 0, height = 0;
    };
    std::vector<Line> lines;
    const float limit = rect.width;
    std::size_t lineStart = 0;
    float width = 0;
    std::ptrdiff_t lastSpace = -1;
    for (std::size_t i = 0; i < n; ++i) {
        bool breakUnit = !result.units[i].tag && u[i] == u'\n';
        if (breakUnit) {
            // The line break belongs to the line it ends, so the lines cover the units without
            // gaps: "a\nb" gives [0, 2) and [2, 3).
            lines.push_back({lineStart, i + 1});
            lineStart = i + 1;
            width = 0;
            lastSpace = -1;
            continue;
        }
        float adv = advance[i];
        // Requiring width > 0 lets a unit wider than the rect have a line to itself instead of
        // leaving an empty line before it. The small tolerance absorbs rounding in the summed
        // advances.
        if (wrap && adv > 0 && width > 0 && width + adv > limit + 1e-3f) {
            std::size_t at = i;
            // At size 20 and width 100, "aaaa bbbbbbb" overflows at unit 10; the last space is
            // unit 4, so the next line starts at 5 and carries units 5 to 9, 50 wide.
            if (lastSpace >= static_cast<std::ptrdiff_t>(lineStart)) {
                at = static_cast<std::size_t>(lastSpace) + 1;
            } else if (u[i] >= 0xDC00 && u[i] <= 0xDFFF && i > lineStart) {
                at = i - 1;  // keep a surrogate pair on one line
            }
            // Fails when the surrogate pair itself starts the line; the pair then stays there
            // although it is too wide.
            if (at > lineStart) {
                lines.push_back({lineStart, at});
                lineStart = at;
                width = 0;
                for (std::size_t k = lineStart; k < i; ++k) width += advance[k];
                lastSpace = -1;
            }
        }
        if (!result.units[i].tag && u[i] == u' ') lastSpace = static_cast<std::ptrdiff_t>(i);
        width += adv;
    }
    // Pushed even when empty, so empty text has one line and text ending in a line break has a
    // blank last line.
    lines.push_back({lineStart, n});

    for (Line& line : lines) {
        float biggest = 0;
        for (std::size_t k = line.begin; k < line.end; ++k) {
            line.width += advance[k];
            // Tag units are left out, so a size tag with no text of its own size on the line
            // doesn't make the line taller.
            if (advance[k] > 0 || result.units[k].quad) biggest = std::max(biggest, result.units[k].size);
        }
        // A blank line takes the size at its line break, or the component's font size when it lies
        // past the last unit.
        if (biggest == 0) biggest = line.begin < n ? result.units[line.begin].size : static_cast<float>(style.fontSize);
        line.height = 1.2f * biggest * style.lineSpacing;
        // Width and height cover truncated lines too, so the preferred height does not shrink to
        // what fits.
        result.width = std::max(result.width, line.width);
        result.height += line.height;
    }
    result.lineCount = static_cast<int>(lines.size());

    // Which lines show, and where the block sits.
    bool truncate = style.verticalOverflow == VerticalWrapMode::Truncate;
    std::size_t shownLines = lines.size();
    float shownHeight = result.height;
    if (truncate) {
        float used = 0;
        shownLines = 0;
        for (const Line& line : lines) {
            // Stops at the first line that doesn't fit, even if a later one is smaller. Lines of
            // 24 in a height of 100 show four, 96 in total.
            if (used + line.height > rect.height + 1e-3f) break;
            used += line.height;
            ++shownLines;
        }
        shownHeight = used;
    }
    // Relies on TextAnchor listing three columns per row, top row first: value 4 gives 0.5 and
    // 0.5, value 8 gives 1 and 1.
    int a = static_cast<int>(style.alignment);
    float hAlign = static_cast<float>(a % 3) * 0.5f;
    float vAlign = static_cast<float>(a / 3) * 0.5f;
    // The y axis points up, so the block starts at yMax and moves down by its share of the spare
    // height. One line of 24 centred in a rect from -50 to 50 has its top at 50 - 76 * 0.5 = 12.
    float top = rect.yMax() - (rect.height - shownHeight) * vAlign;
    for (std::size_t li = 0; li < lines.size(); ++li) {
        const Line& line = lines[li];
        float bottom = top - line.height;
        float pen = rect.xMin() + (rect.width - line.width) * hAlign;
        bool shown = li < shownLines;
        for (std::size_t k = line.begin; k < line.end; ++k) {
            TextUnitBox& box = result.units[k];
            float h = box.quad ? box.size : (advance[k] > 0 ? box.size : 0);
            box.shown = shown;
            // Hidden units collapse to a point but keep their entry, so the vertex count does not
            // depend on truncation.
            box.box = shown ? Rect(pen, bottom, advance[k], h) : Rect(pen, bottom, 0, 0);
            pen += advance[k];
        }
        result.end = {pen, bottom};
        top = bottom;
    }
    return result;
}

TextLayoutResult Text::LayOut() const {
    UiRect* r = RectTransform();
    Rect rect = r ? r->GetRect() : Rect();
    return LayOut(Utf8ToUtf16(text), *this, rect, horizontalOverflow == HorizontalWrapMode::Wrap);
}

// Measured without wrapping, so the width does not depend on the current rect.
float Text::PreferredWidth() const { return LayOut(Utf8ToUtf16(text), *this, Rect(), false).width; }

// With wrapping on, the height depends on the rect's present width, so the width has to be settled
// before this is asked.
float Text::PreferredHeight() const {
    UiRect* r = RectTransform();
    Rect rect = r ? r->GetRect() : Rect();
    return LayOut(Utf8ToUtf16(text), *this, rect, horizontalOverflow == HorizontalWrapMode::Wrap).height;
}

// Lays out the whole text on each call; a caller needing many boxes does better with one LayOut().
Rect Text::CharacterRect(int index) const {
    TextLayoutResult l = LayOut();
    if (index < 0 || index >= static_cast<int>(l.units.size())) return {};
    return l.units[static_cast<std::size_t>(index)].box;
}

// Boxes are as high as the font size, not the line, so a point in the gap above them finds
// nothing. Hidden units have no area and are passed over.
int Text::CharacterAt(Vector2 p) const {
    TextLayoutResult l = LayOut();
    for (std::size_t i = 0; i < l.units.size(); ++i) {
        const TextUnitBox& u = l.units[i];
        if (u.tag && !u.quad) continue;
        if (u.box.width > 0 && u.box.height > 0 && u.box.Contains(p)) return static_cast<int>(i);
    }
    return -1;
}

void Text::PopulateMesh(VertexBuffer& buffer) {
    TextLayoutResult l = LayOut();
    buffer.vertices.reserve(l.units.size() * 4 + 4);
    for (const TextUnitBox& u : l.units) {
        Rect b = u.box;
        buffer.AddQuad({{b.xMin(), b.yMax(), 0}, u.color, {}}, {{b.xMax(), b.yMax(), 0}, u.color, {}},
                       {{b.xMax(), b.yMin(), 0}, u.color, {}}, {{b.xMin(), b.yMin(), 0}, u.color, {}});
    }
    // Added even for empty text, matching the 4 that TrailingVertices reports.
    UiVertex end{{l.end.x, l.end.y, 0}, color, {}};
    buffer.AddQuad(end, end, end, end);
}

}  // namespace engine
