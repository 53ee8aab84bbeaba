#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include "engine/ui/TextUnits.h"
#include "support/engine/ui/UiTestSupport.h"

namespace engine {
namespace Text_test {

using namespace uitest;

// A 100 x 100 text rect with its pivot in the centre: x runs from -50, y from -50 to 50.
Text* MakeText(const std::string& s, int size = 20) {
    // The label gets its own canvas, so each call stands apart from earlier ones in the same test.
    Canvas* canvas = MakeCanvas("Canvas");
    auto* t = MakeRect(canvas->Owner(), "Label", {0, 0}, {100, 100})->Owner()->AddComponent<Text>();
    t->fontSize = size;
    t->SetText(s);
    return t;
}

// Widths and heights are for size 20. The unclosed "<b>ab" is five literal units, 50 wide;
// "<color=#ff00>a</color>" has four hex digits, so its 22 units show and take 220;
// "<size=40>a</size>b" is 20 + 10 wide and 1.2 * 40 = 48 high.
struct MetricCase {
    const char* name;
    const char* text;
    float lineSpacing;
    float preferredWidth, preferredHeight;
};

const MetricCase kMetrics[] = {
    {"latin_half_size", "ab", 1, 20, 24},
    {"cjk_full_size", "\xE4\xB8\xAD" "a", 1, 30, 24},
    {"astral_is_two_units", "\xF0\x9F\x98\x80", 1, 40, 24},
    {"latin_extended_b_end_is_half", "\xC9\x8F", 1, 10, 24},  // U+024F
    {"ipa_start_is_full", "\xC9\x90", 1, 20, 24},               // U+0250
    {"tags_take_no_width", "<b>ab</b>", 1, 20, 24},
    {"tag_names_match_without_case", "<Color=#ff0000>ab</color>", 1, 20, 24},
    {"unclosed_tag_shows_literally", "<b>ab", 1, 50, 24},
    {"unknown_tag_shows_literally", "<u>a</u>", 1, 80, 24},
    {"bad_colour_shows_literally", "<color=#ff00>a</color>", 1, 220, 24},
    {"square_brackets_are_text", "[ff0000]x[-]", 1, 120, 24},
    {"line_spacing_scales_lines", "a\nb", 1.5f, 10, 72},
    {"size_tag_sets_advance_and_line", "<size=40>a</size>b", 1, 30, 48},
    {"empty_text_has_one_line", "", 1, 0, 24},
};

class TextMetricsTest : public ::testing::TestWithParam<MetricCase> {};

TEST_P(TextMetricsTest, PreferredSizesFollowTheDocumentedMetrics) {
    const MetricCase& c = GetParam();
    Text* t = MakeText(c.text);
    t->lineSpacing = c.lineSpacing;
    // Without this the wider cases would wrap at 100 and their heights would count several lines.
    t->horizontalOverflow = HorizontalWrapMode::Overflow;
    EXPECT_FLOAT_EQ(t->PreferredWidth(), c.preferredWidth);
    EXPECT_FLOAT_EQ(t->PreferredHeight(), c.preferredHeight);
}

INSTANTIATE_TEST_SUITE_P(Metrics, TextMetricsTest, ::testing::ValuesIn(kMetrics),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TextRichTest, ColourTagsColourTheirUnitsAndTextStaysVerbatim) {
    // The opening tag fills units 1 to 11, a and b are 12 and 13, the closing tag runs from 14 to
    // 21, and y is 22. The mixed case also shows that the closing name is matched without case.
    const std::string s = "x<color=red>ab</COLOR>y";
    Text* t = MakeText(s);
    t->color = Color::blue;
    TextLayoutResult l = t->LayOut();
    ASSERT_EQ(l.units.size(), s.size());
    EXPECT_EQ(t->text, s);
    EXPECT_FALSE(l.units[0].tag);
    EXPECT_EQ(l.units[0].color, Color::blue);
    for (std::size_t i = 1; i < 12; ++i) EXPECT_TRUE(l.units[i].tag) << i;
    EXPECT_EQ(l.units[12].color, Color::red);
    EXPECT_EQ(l.units[13].color, Color::red);
    EXPECT_TRUE(l.units[14].tag);
    EXPECT_EQ(l.units[s.size() - 1].color, Color::blue);
    // With rich text off every unit is text.
    t->richText = false;
    // All 23 units now advance 10 each, 230 in total.
    EXPECT_FLOAT_EQ(t->PreferredWidth(), static_cast<float>(s.size()) * 10);
}

// A line of many '<' without a '>' (another player's chat line) shows them literally and still finds the
// tags after them; each '<' once looked for its '>' through the rest of the text, which took minutes here.
TEST(TextRichTest, ManyOpeningBracketsShowLiterallyAndTheTagsAfterThemHold) {
    // The real tag starts at unit 300000 and its letter is unit 300003. The '<' just before it
    // shares the same '>', but the body "<b" does not parse, so it must stay literal.
    const std::u16string u = std::u16string(300000, u'<') + u"<b>a</b>";
    Text style;
    const TextLayoutResult l = Text::LayOut(u, style, Rect(0, 0, 100, 100), false);
    ASSERT_EQ(l.units.size(), u.size());
    EXPECT_FALSE(l.units[0].tag);
    EXPECT_FALSE(l.units[299999].tag);
    EXPECT_TRUE(l.units[300000].tag);
    EXPECT_TRUE(l.units[300003].bold);
    EXPECT_FALSE(l.units[300003].tag);
}

TEST(TextWrapTest, BreaksAfterTheLastSpaceElseAtTheOverflowingUnit) {
    struct Case {
        const char* text;
        int lines;
        int firstOfSecondLine;
    };
    // Ten units fit in a width of 100. The first case breaks after the space at 4, the second has
    // no space and breaks at 10, and the third overflows at 10 but goes back to the space at 8, so
    // its second line starts at 9.
    for (Case c : {Case{"aaaa bbbbbbb", 2, 5}, Case{"abcdefghijkl", 2, 10}, Case{"aa bb cc dd ee", 2, 9}}) {
        Text* t = MakeText(c.text);
        TextLayoutResult l = t->LayOut();
        EXPECT_EQ(l.lineCount, c.lines) << c.text;
        Rect first = t->CharacterRect(c.firstOfSecondLine);
        EXPECT_FLOAT_EQ(first.x, -50) << c.text;
        // A unit sits on the bottom of its line, and the second line ends 48 below the top.
        EXPECT_FLOAT_EQ(first.y, 50 - 48) << c.text;
        EXPECT_FLOAT_EQ(t->PreferredHeight(), 48) << c.text;
    }
}

TEST(TextWrapTest, AlignmentPlacesLinesAndTruncateHidesLinesThatDoNotFit) {
    Text* t = MakeText("ab");
    t->alignment = TextAnchor::LowerRight;
    // The line is 20 wide and 24 high, so it starts at -50 + 80 = 30 and rests on the bottom edge
    // at -50.
    EXPECT_EQ(t->CharacterRect(0), Rect(30, -50, 10, 20));
    t->alignment = TextAnchor::MiddleCenter;
    // Centred, the line starts at -10, which puts the second unit at 0; its bottom is 12 - 24 =
    // -12.
    EXPECT_EQ(t->CharacterRect(1), Rect(0, -12, 10, 20));
    // Five lines of 24 in a rect 100 high: the fifth is cut.
    t->SetText("a\nb\nc\nd\ne");
    t->alignment = TextAnchor::UpperLeft;
    TextLayoutResult l = t->LayOut();
    // Unit 6 is the d on the fourth line and unit 8 the e on the fifth; the odd units are line
    // breaks.
    EXPECT_TRUE(l.units[6].shown);
    EXPECT_FALSE(l.units[8].shown);
    EXPECT_EQ(l.units[8].box.width, 0);
    t->verticalOverflow = VerticalWrapMode::Overflow;
    EXPECT_TRUE(t->LayOut().units[8].shown);
}

TEST(TextGeometryTest, FourVerticesPerUnitInOrderPlusFourClosing) {
    const std::string quad = "<quad name=coin size=30 width=2 />";
    const std::string s = "a" + quad + "b";
    Text* t = MakeText(s);
    const VertexBuffer& q = t->Quads();
    const std::size_t units = s.size();
    ASSERT_EQ(q.Count(), units * 4 + 4);
    for (std::size_t i = 0; i < units; ++i) {
        Rect r = t->CharacterRect(static_cast<int>(i));
        const auto& v = q.vertices;
        EXPECT_EQ(v[4 * i].position, Vector3(r.xMin(), r.yMax(), 0)) << i;      // top-left
        EXPECT_EQ(v[4 * i + 1].position, Vector3(r.xMax(), r.yMax(), 0)) << i;  // top-right
        EXPECT_EQ(v[4 * i + 2].position, Vector3(r.xMax(), r.yMin(), 0)) << i;  // bottom-right
        EXPECT_EQ(v[4 * i + 3].position, Vector3(r.xMin(), r.yMin(), 0)) << i;  // bottom-left
    }
    // The quad reserves size x (size * width) at its first unit; its other units and line height follow.
    Rect box = t->CharacterRect(1);
    // 30 * 2 = 60 wide; the box starts after the 10 taken by the a, at -50 + 10 = -40.
    EXPECT_FLOAT_EQ(box.width, 60);
    EXPECT_FLOAT_EQ(box.height, 30);
    EXPECT_FLOAT_EQ(box.x, -40);
    for (std::size_t i = 2; i <= quad.size(); ++i) EXPECT_EQ(t->CharacterRect(static_cast<int>(i)).width, 0) << i;
    // The b follows at -40 + 60 = 20. The quad is the largest item on the line, so the line is 1.2
    // * 30 = 36 high.
    EXPECT_FLOAT_EQ(t->CharacterRect(static_cast<int>(units - 1)).x, 20);
    EXPECT_FLOAT_EQ(t->PreferredHeight(), 36);
    // The closing vertices sit at the pen after the last unit.
    const auto& end = q.vertices[units * 4];
    EXPECT_EQ(end.position, Vector3(30, 50 - 36, 0));
    // A malformed quad shows as text.
    t->SetText("<quad name=coin size=x width=2 />");
    // The size x is not a number, so all 33 units are shown and take 330.
    EXPECT_GT(t->PreferredWidth(), 100);
}

TEST(TextGeometryTest, HyperlinkLookupsFindUnitsByPoint) {
    Text* t = MakeText("ab cd");
    // The units are 10 wide and span y 26 to 46. An x offset of 35 falls in unit 3, the c, while x
    // = 45 lies past the end of the text at 0.
    EXPECT_EQ(t->CharacterAt({-50 + 35, 40}), 3);
    EXPECT_EQ(t->CharacterAt({-50 + 5, 40}), 0);
    EXPECT_EQ(t->CharacterAt({45, 40}), -1);
    EXPECT_EQ(t->CharacterRect(99), Rect());
}

// Records how many vertices it was handed, then cuts the mesh to two triangles so the test can
// tell that its result is the one used.
class RecordingEffect : public MeshEffect {
public:
    std::size_t seen = 0;
    void ModifyMesh(std::vector<UiVertex>& triangles) override {
        seen = triangles.size();
        triangles.resize(6);  // the hook may replace the mesh
    }
};

TEST(MeshEffectTest, EffectsSeeSixVerticesPerUnitAndMayReplaceThem) {
    Text* t = MakeText("a<b>c</b>");
    auto* rec = t->Owner()->AddComponent<RecordingEffect>();
    // Mesh() has to run first, since it is what calls the effect and fills in seen.
    EXPECT_EQ(t->Mesh().size(), 6u);
    // Nine units, tags included, at six vertices each: 54. The four closing vertices are not among
    // them.
    EXPECT_EQ(rec->seen, 9u * 6);
    // Switched off so that its cut to six vertices does not affect the shadow counts below.
    rec->SetEnabled(false);
    auto* shadow = t->Owner()->AddComponent<Shadow>();
    shadow->effectDistance = {2, -3};
    const auto& mesh = t->Mesh();
    // The shadow adds a second set of 54, so the text's own vertices start at index 54.
    ASSERT_EQ(mesh.size(), 9u * 6 * 2);
    // The shadow copy first, offset and coloured; then the text.
    EXPECT_FLOAT_EQ(mesh[0].position.x, mesh[54].position.x + 2);
    EXPECT_FLOAT_EQ(mesh[0].position.y, mesh[54].position.y - 3);
    EXPECT_FLOAT_EQ(mesh[0].color.a, 0.5f * t->color.a);
    // Triangle order per unit: top-left, top-right, bottom-right, bottom-right, bottom-left, top-left.
    const auto& quads = t->Quads().vertices;
    EXPECT_EQ(mesh[54 + 3].position, quads[2].position);
    EXPECT_EQ(mesh[54 + 5].position, quads[0].position);
    shadow->SetEnabled(false);
    t->Owner()->AddComponent<Outline>();
    // Four outline copies plus the text itself.
    EXPECT_EQ(t->Mesh().size(), 9u * 6 * 5);
}

TEST(TextUnitsTest, CutsCountUtf16UnitsAndKeepPairsWhole) {
    const std::string smile = "\xF0\x9F\x98\x80";
    EXPECT_EQ(Utf16Length("a" + smile), 3);
    // A limit of 2 falls between the two halves of the emoji, so the cut moves back to 1; a limit
    // of 3 keeps the pair.
    EXPECT_EQ(CutToUnits("a" + smile + "b", 2), "a");
    EXPECT_EQ(CutToUnits("a" + smile + "b", 3), "a" + smile);
    EXPECT_EQ(CutToUnits("\xE4\xB8\xAD\xE6\x96\x87", 1), "\xE4\xB8\xAD");
    // The byte FF can't start a sequence, so it becomes U+FFFD, three bytes in UTF-8, and the a
    // after it survives.
    EXPECT_EQ(Utf16ToUtf8(Utf8ToUtf16("\xFF" "a")), "\xEF\xBF\xBD" "a");
}

}  // namespace Text_test
}  // namespace engine
