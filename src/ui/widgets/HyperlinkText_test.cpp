/*
 * Checks the split of markup into shown text and spans, then that taps by unit raise the right
 * target through a listener.
 */
#include "ui/widgets/HyperlinkText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/events/DelegateTarget.h"
#include "engine/objects/SceneObject.h"
#include "engine/ui/Text.h"

namespace HyperlinkText_test {

TEST(HyperlinkTextTest, MarkupShowsTheInnerTextAndKeepsLinkSpansInUtf16Units) {
    // In the third row the first character is unit 0 and the link fills 1 and 2; the emoji takes
    // units 3 and 4, so the second link starts at 5. The last two rows, an unclosed link and one
    // with a second attribute, stay as written and give no link.
    const struct {
        const char* markup;
        const char* shown;
        std::vector<HyperlinkText::Link> links;
    } cases[] = {
        {"plain", "plain", {}},
        {"<a href=\"http://a\">x</a>", "x", {{0, 1, "http://a"}}},
        {"前<a href=\"u1\">链接</a>😀<a href=\"u2\">b</a>!", "前链接😀b!", {{1, 3, "u1"}, {5, 6, "u2"}}},
        {"<a href=\"u\">open", "<a href=\"u\">open", {}},
        {"<a href=\"u\" x>t</a>", "<a href=\"u\" x>t</a>", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.markup);
        std::vector<HyperlinkText::Link> links;
        EXPECT_EQ(HyperlinkText::Parse(c.markup, links), c.shown);
        ASSERT_EQ(links.size(), c.links.size());
        for (std::size_t i = 0; i < links.size(); ++i) {
            EXPECT_EQ(links[i].first, c.links[i].first);
            EXPECT_EQ(links[i].last, c.links[i].last);
            EXPECT_EQ(links[i].href, c.links[i].href);
        }
    }
}

TEST(HyperlinkTextTest, ATapOnALinkCharacterRaisesItsTarget) {
    engine::SceneObject* o = engine::SceneObject::CreateUi("Text");
    engine::Text* text = o->AddComponent<engine::Text>();
    auto* links = o->AddComponent<HyperlinkText>();
    std::vector<std::string> raised;
    links->onHrefClick.AddListener(engine::DelegateTarget::Closure(), [&raised](const std::string& href) {
        raised.push_back(href);
    }).Release();
    links->SetMarkup("ab<a href=\"http://h\">cd</a>");
    EXPECT_EQ(text->GetText(), "abcd");
    // The link spans units 2 and 3: 1 is just before it, 4 just past its open end, and neither
    // raises anything.
    EXPECT_FALSE(links->TapUnit(1));
    EXPECT_TRUE(links->TapUnit(3));
    EXPECT_FALSE(links->TapUnit(4));
    EXPECT_EQ(raised, (std::vector<std::string>{"http://h"}));
}

}  // namespace HyperlinkText_test
