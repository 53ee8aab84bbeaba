/*
 * Creates objects from templates, projects world points, builds and unescapes text, and handles
 * the grey-out material, tween restarts, chance draws and stage sums. Both CreateObject overloads
 * finish in PlaceAtZero, and CreateRectObject adds rect placement to the template one. The text
 * functions keep no state; AddLineBreaks makes one left-to-right pass and reads its hex digits
 * through HexRun. The material cache and the shared flags are static members, which ResetStatics
 * puts back.
 */
#include "ui/tool/UITool.h"

#include <algorithm>

#include "engine/console/Console.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/objects/UiRect.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Random.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"
#include "engine/tween/TweenComponent.h"
#include "foundation/EventManager.h"
#include "foundation/FLogger.h"
#include "foundation/UIEventDefine.h"
#include "foundation/Utf16.h"
#include "ui/UiStatics.h"
#include "ui/framework/CustomResources.h"

namespace {

// The constant exists for its initializer, which makes the registration call during static
// initialization; nothing reads the value.
[[maybe_unused]] const bool kUIToolRegistered = RegisterUiStatics();

// Parenting comes first: keeping the world position rewrites the local values, so a zero position
// and unit scale set earlier would be lost. Rotation is not set here.
void PlaceAtZero(engine::SceneObject* instance, engine::Transform* parent) {
    engine::Transform* t = instance->GetTransform();
    if (parent != nullptr) t->SetParent(parent, true);
    t->SetLocalPosition(engine::Vector3(0, 0, 0));
    t->SetLocalScale(engine::Vector3(1, 1, 1));
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The value of `count` hex digits at `at`, or -1 when they are not all there.
long HexRun(std::string_view text, std::size_t at, std::size_t count) {
    // The length is checked before any read, so a sequence cut off by the end of the text gives
    // -1.
    if (at + count > text.size()) return -1;
    long value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const int d = HexDigit(text[at + i]);
        if (d < 0) return -1;
        // "4F" gives 4, then 4 * 16 + 15 = 79. Callers ask for at most four digits, so the value
        // stays within 0xFFFF.
        value = value * 16 + d;
    }
    return value;
}

bool IsAsciiAlnum(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

engine::SceneObject* UITool::CreateObject(const std::shared_ptr<engine::Template>& go, engine::Transform* parent) {
    if (!go) return nullptr;
    engine::SceneObject* instance = engine::Instantiate(std::shared_ptr<const engine::Template>(go));
    if (instance == nullptr) return nullptr;
    PlaceAtZero(instance, parent);
    return instance;
}

engine::SceneObject* UITool::CreateObject(const engine::SceneObject* go, engine::Transform* parent) {
    if (go == nullptr || !go->IsAlive()) return nullptr;
    engine::SceneObject* instance = engine::Instantiate(*go);
    if (instance == nullptr) return nullptr;
    PlaceAtZero(instance, parent);
    return instance;
}

engine::SceneObject* UITool::CreateRectObject(const std::shared_ptr<engine::Template>& go, engine::Transform* parent) {
    // Both checks run before anything is instantiated, so a throw leaves no stray object behind.
    if (!go) throw engine::ArgumentNullError("go");
    if (parent == nullptr) throw engine::ArgumentNullError("parent");
    engine::SceneObject* instance = CreateObject(go, parent);
    if (instance == nullptr) return nullptr;
    // A zero local position is not a zero anchored position for every anchor and pivot, so the
    // rect is set separately. An instance without a rect keeps the placement from CreateObject.
    if (engine::UiRect* rect = instance->GetTransform()->AsUiRect()) {
        rect->SetAnchoredPosition(engine::Vector2(0, 0));
        rect->SetSizeDelta(engine::Vector2(0, 0));
    }
    return instance;
}

engine::Vector3 UITool::CalcPos(engine::Vector3 vec3, const engine::Camera* cam) {
    // A destroyed camera counts as none given and falls back to the main one.
    if (cam == nullptr || !cam->IsAlive()) cam = engine::Camera::Main();
    if (cam == nullptr) return engine::Vector3(0, 0, 0);
    engine::Vector3 screen = cam->WorldToScreenPoint(vec3);
    return engine::Vector3(screen.x, screen.y, 0);
}

std::string UITool::AddColor(std::string_view colorStr, std::string_view str) {
    std::string out;
    // 17 is the fixed markup: 8 characters of opening tag, 1 for its bracket and 8 of closing tag.
    out.reserve(colorStr.size() + str.size() + 17);
    out.append("<Color=#").append(colorStr).append(">").append(str).append("</Color>");
    return out;
}

std::string UITool::AddLineBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        // A backslash in last place has nothing to escape and is copied; this check also makes the
        // read of the next character valid.
        if (c != '\\' || i + 1 >= text.size()) {
            out.push_back(c);
            ++i;
            continue;
        }
        const char e = text[i + 1];
        char simple = 0;
        switch (e) {
            case 'n': simple = '\n'; break;
            case 't': simple = '\t'; break;
            case 'r': simple = '\r'; break;
            case 'f': simple = '\f'; break;
            case 'v': simple = '\v'; break;
            case 'a': simple = '\a'; break;
            case 'e': simple = '\x1B'; break;
            default: break;
        }
        if (simple != 0) {
            out.push_back(simple);
            i += 2;
            continue;
        }
        if (e == 'x') {
            const long v = HexRun(text, i + 2, 2);
            if (v >= 0) {
                // The two digits are a code point, not a raw byte: \x41 appends character 65, "A",
                // and skips four characters.
                utf16::AppendCodePoint(out, static_cast<char32_t>(v));
                i += 4;
                continue;
            }
        } else if (e == 'u') {
            const long v = HexRun(text, i + 2, 4);
            if (v >= 0xD800 && v <= 0xDBFF && i + 7 < text.size() && text[i + 6] == '\\' && text[i + 7] == 'u') {
                const long low = HexRun(text, i + 8, 4);
                if (low >= 0xDC00 && low <= 0xDFFF) {
                    const char32_t cp = 0x10000 + ((static_cast<char32_t>(v) - 0xD800) << 10) +
                                        (static_cast<char32_t>(low) - 0xDC00);
                    utf16::AppendCodePoint(out, cp);
                    i += 12;
                    continue;
                }
            }
            // A lone surrogate is no character: kept as written.
            if (v >= 0 && (v < 0xD800 || v > 0xDFFF)) {
                utf16::AppendCodePoint(out, static_cast<char32_t>(v));
                i += 6;
                continue;
            }
        } else if (static_cast<unsigned char>(e) < 0x80 && !IsAsciiAlnum(e)) {
            // Both characters are consumed, so an escaped backslash followed by n yields a
            // backslash and a plain n, not a line break. Bytes from 0x80 up are excluded and stay
            // with their backslash.
            out.push_back(e);
            i += 2;
            continue;
        }
        // Unknown: the backslash stays, and the next character is read as plain text.
        out.push_back(c);
        ++i;
    }
    return out;
}

std::string UITool::ConcatStrings(std::span<const std::string> strs) {
    std::size_t size = 0;
    for (const auto& s : strs) size += s.size();
    std::string out;
    out.reserve(size);
    for (const auto& s : strs) out += s;
    return out;
}

std::string UITool::CalcGPCurrency(std::string_view price) {
    std::string out;
    out.reserve(price.size());
    for (char c : price) {
        // Only letters go: "US$4.99" becomes "$4.99", while "4.99 USD" keeps its trailing space.
        // Bytes of non-ASCII currency signs pass through.
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) out.push_back(c);
    }
    return out;
}

std::shared_ptr<engine::Material> UITool::DisColor() {
    // Callers share one material instance, so a change made to it shows wherever it is used.
    if (_disColor) return _disColor;
    _disColor = CustomResources::GetMatByName("DisColor");
    return _disColor;
}

void UITool::PlayTween(engine::TweenComponent* scale) {
    if (scale == nullptr || !scale->IsAlive()) {
        FLogger::LogError("the tweenScale is null");
        return;
    }
    // Rewinding before activation keeps the object from appearing in the state its last run ended
    // in.
    scale->ResetToBeginning();
    scale->Owner()->SetActive(true);
    scale->SetEnabled(true);
    scale->PlayForward();
}

void UITool::RegisterCurrentForm(const Callback<>& action) {
    EventManager::Instance().RegisterEventHandle(UIEventDefine::CloseCurrentForm, action);
}

// With 30, the draws 0 to 29 succeed. Zero or less never succeeds, and 100 or more always does.
bool UITool::CalProb(std::int32_t num) { return engine::Random::Range(0, 100) < num; }

std::int32_t UITool::SumStages(std::span<const std::int32_t> taskTimes, std::int32_t claimedStages) {
    // Negative counts are caught before the cast, which would turn them into huge sizes and select
    // the whole list. For {3, 5, 10}, a count of 2 sums to 8 and a count of 7 to 18.
    const std::size_t n = claimedStages <= 0 ? 0 : std::min(taskTimes.size(), static_cast<std::size_t>(claimedStages));
    std::uint32_t sum = 0;
    // Wraps as the game's int sum would, without signed overflow.
    for (std::size_t i = 0; i < n; ++i) sum += static_cast<std::uint32_t>(taskTimes[i]);
    return static_cast<std::int32_t>(sum);
}

// Returns the mutable static members to their declared initial values; a new one must be added
// here or it carries over. Handlers registered through RegisterCurrentForm are not removed.
void UITool::ResetStatics() {
    isAchievementTip = false;
    ReturnToTutorial = false;
    isReset = ReconnectCase::None;
    isUnlockPack = false;
    CurrentPage = CurrentPageType::MainScreen;
    _disColor.reset();
    utcDateTime = {};
}
