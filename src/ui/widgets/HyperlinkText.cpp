/*
 * Splits link markup into the shown text and its link spans, and leads a click back to the link
 * under it. SetMarkup replaces the spans and the widget's text together; setting the text on the
 * widget directly would leave spans that no longer match. A click is turned from a screen point to
 * a local point, then to a character unit, then to the link that holds it.
 */
#include "ui/widgets/HyperlinkText.h"

#include "engine/input/PointerData.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/UiRect.h"
#include "engine/physics/RectUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextUnits.h"

std::string HyperlinkText::Parse(const std::string& markup, std::vector<Link>& links) {
    links.clear();
    std::string shown;
    int units = 0;
    std::size_t at = 0;
    while (at < markup.size()) {
        const std::size_t open = markup.find("<a href=\"", at);
        if (open == std::string::npos) break;
        const std::size_t hrefStart = open + 9;
        const std::size_t hrefEnd = markup.find('"', hrefStart);
        const std::size_t tagEnd = hrefEnd == std::string::npos ? hrefEnd : markup.find('>', hrefEnd);
        const std::size_t close = tagEnd == std::string::npos ? tagEnd : markup.find("</a>", tagEnd);
        // A missing quote, bracket or end tag, or a further attribute after the href, ends the
        // search. The position still stands after the last whole link, so everything from there on
        // is shown as written, later links included.
        if (close == std::string::npos || tagEnd != hrefEnd + 1) {
            // Not a whole link: the rest is plain text.
            break;
        }
        const std::string before = markup.substr(at, open - at);
        shown += before;
        // Counted in UTF-16 units to match the widget's character positions: an emoji is four
        // UTF-8 bytes but two units.
        units += static_cast<int>(engine::Utf8ToUtf16(before).size());
        const std::string inner = markup.substr(tagEnd + 1, close - tagEnd - 1);
        const int length = static_cast<int>(engine::Utf8ToUtf16(inner).size());
        links.push_back({units, units + length, markup.substr(hrefStart, hrefEnd - hrefStart)});
        shown += inner;
        units += length;
        at = close + 4;
    }
    shown += markup.substr(at);
    return shown;
}

engine::Text* HyperlinkText::TextWidget() const { return Owner()->GetComponent<engine::Text>(); }

void HyperlinkText::SetMarkup(const std::string& markup) {
    const std::string shown = Parse(markup, links_);
    if (engine::Text* text = TextWidget()) text->SetText(shown);
}

bool HyperlinkText::TapUnit(int unit) {
    for (const Link& link : links_) {
        if (unit >= link.first && unit < link.last) {
            onHrefClick.Invoke(link.href);
            return true;
        }
    }
    return false;
}

bool HyperlinkText::TapAt(engine::Vector2 localPoint) {
    engine::Text* text = TextWidget();
    if (text == nullptr) return false;
    const int unit = text->CharacterAt(localPoint);
    return unit >= 0 && TapUnit(unit);
}

void HyperlinkText::OnPointerClick(engine::PointerData& data) {
    const engine::UiRect* rect = Owner()->GetTransform()->AsUiRect();
    engine::Vector2 local;
    if (rect != nullptr && engine::RectUtility::ScreenPointToLocalPointInRect(*rect, data.position, nullptr, local)) {
        TapAt(local);
    }
}
