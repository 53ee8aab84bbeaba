#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/events/Signal.h"
#include "engine/input/PointerHandlers.h"
#include "engine/math/Vector2.h"
#include "engine/objects/Script.h"
#include "engine/ui/UiForward.h"

// A text with tappable links: `<a href="target">shown</a>` in the markup shows its inner text, and a tap on
// one of those characters raises onHrefClick with the target. The text widget is the one on the same
// object. Malformed markup is shown as it stands.
class HyperlinkText : public engine::Script, public engine::PointerClickHandler {
public:
    static constexpr std::string_view kTypeName = "HyperlinkText";

    struct Link {
        int first = 0;  // UTF-16 units of the shown text, [first, last)
        int last = 0;
        std::string href;
    };

    engine::Signal<std::string> onHrefClick;

    void SetMarkup(const std::string& markup);
    const std::vector<Link>& Links() const { return links_; }
    // The tap at a point in the text's local space; true when it hit a link.
    bool TapAt(engine::Vector2 localPoint);
    // The tap on one UTF-16 unit of the shown text.
    bool TapUnit(int unit);
    void OnPointerClick(engine::PointerData& data) override;

    // The shown text and its links of a markup text.
    static std::string Parse(const std::string& markup, std::vector<Link>& links);

private:
    engine::Text* TextWidget() const;
    std::vector<Link> links_;
};
