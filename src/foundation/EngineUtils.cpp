/*
 * Implements the scene helpers: copying and resetting transforms, finding objects by name or path,
 * parsing numbers from text and probing for the ground. Name searches run in two ways. The
 * recursive ones go through children in order and differ in whether they want an exact name, a
 * part of it or a case-insensitive part. The walks and searches of EngineHierarchyUtils instead
 * share one static stack, which Drain fills and empties, so its entries belong to one walk at a
 * time. Parsing goes through ParseNumber, which reports bad text and values out of range as
 * different exceptions.
 */
#include "foundation/EngineUtils.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>
#include <type_traits>

#include "engine/objects/Layers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/Errors.h"
#include "foundation/FLogger.h"
#include "foundation/FileTreeSearch.h"
#include "foundation/StringBuilder.h"
#include "foundation/StringUtils.h"

using engine::SceneObject;
using engine::Transform;
using engine::Vector3;

namespace engineutilsdetail {

// ICU takes a 32-bit length, so the text must be shorter than 2 GiB. Malformed UTF-8 turns into
// replacement characters instead of failing.
icu::UnicodeString Unicode(std::string_view text) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

std::string Lower(std::string_view text) {
    icu::UnicodeString s = Unicode(text);
    s.toLower(icu::Locale::getRoot());
    std::string out;
    s.toUTF8String(out);
    return out;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    // Names are nearly always ASCII, where full case folding is plain A-Z to a-z: compare those without
    // making two ICU strings per node a search visits.
    const auto ascii = [](std::string_view s) {
        return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    };
    // Both sides have to be ASCII for the short way: the Kelvin sign, for one, folds to a plain
    // "k", so a single non-ASCII side already needs ICU.
    if (ascii(a) && ascii(b)) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        // The size test must come first, since std::equal reads as many characters from b as a
        // has.
        return a.size() == b.size() &&
               std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
    }
    // Lengths are not compared here because folding can change them: "ß" equals "SS".
    return Unicode(a).caseCompare(Unicode(b), U_FOLD_CASE_DEFAULT) == 0;
}

std::vector<std::string_view> SplitAt(std::string_view text, std::string_view separators) {
    return filetreesearch::SplitPath(text, separators);
}

std::string_view TrimSpace(std::string_view text) {
    constexpr std::string_view kSpace = " \t\n\r\f\v";
    const auto first = text.find_first_not_of(kSpace);
    // Blank or empty text gives an empty view, which ParseNumber then rejects.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// The decimal syntax of the number types in the C locale: white space around, an optional sign, digits,
// and for floats a '.' and an exponent. A malformed part is a FormatError, a value outside T an
// OverflowError.
template <class T>
T ParseNumber(std::string_view part) {
    std::string_view digits = TrimSpace(part);
    // The sign is taken off by hand because from_chars accepts no '+', and no '-' when it reads an
    // unsigned value.
    bool negative = false;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    // Rejects a blank part, a lone sign and a doubled one. Without the last test "--5" would pass
    // as a float, as from_chars reads the second minus itself.
    if (digits.empty() || digits.front() == '+' || digits.front() == '-') throw engine::FormatError();
    if constexpr (std::is_floating_point_v<T>) {
        // from_chars would also take "inf", "nan" and hex digits; the game's syntax is decimal only.
        for (char c : digits) {
            const bool decimal = (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E';
            if (!decimal) throw engine::FormatError();
        }
        T value{};
        const auto r = std::from_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::general);
        // The end pointer is tested before the error code, so trailing text counts as malformed
        // even when the number is also too large. "1.5.2" stops at the second dot and is a
        // FormatError, while "1e999" is read to its end and is an OverflowError.
        if (r.ptr != digits.data() + digits.size()) throw engine::FormatError();
        if (r.ec == std::errc::result_out_of_range) throw engine::OverflowError();
        if (r.ec != std::errc()) throw engine::FormatError();
        return negative ? -value : value;
    } else {
        // Read the magnitude wide, then fit it with its sign: "-0" is a valid unsigned zero.
        std::uint64_t magnitude = 0;
        const auto r = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude, 10);
        if (r.ptr != digits.data() + digits.size()) throw engine::FormatError();
        if (r.ec == std::errc::result_out_of_range) throw engine::OverflowError();
        if (r.ec != std::errc()) throw engine::FormatError();
        if (negative) {
            if (magnitude == 0) return T{0};
            if constexpr (std::is_unsigned_v<T>) {
                throw engine::OverflowError();
            } else {
                // A signed type reaches one further below zero than above. For 32 bits the limit
                // is 2147483648, so "-2147483648" passes and "-2147483649" overflows.
                const auto limit = static_cast<std::uint64_t>(std::numeric_limits<T>::max()) + 1u;
                if (magnitude > limit) throw engine::OverflowError();
                // Negated in 64 bits, because the magnitude of the lowest value does not fit T
                // before the sign is applied.
                return static_cast<T>(-static_cast<std::int64_t>(magnitude));
            }
        }
        if (magnitude > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) throw engine::OverflowError();
        return static_cast<T>(magnitude);
    }
}

template <class T>
std::vector<T> ParseList(std::string_view str) {
    std::vector<T> out;
    // A bad part throws out of the loop, so the caller gets the complete list or an exception,
    // never part of a list.
    for (std::string_view part : SplitAt(str, ",")) out.push_back(ParseNumber<T>(part));
    return out;
}

// Children of `parent` whose lower-cased name contains `lowered` and that are active in the hierarchy
// (and, with `needBox`, carry a box collider themselves); depth first, a match ends its branch.
Transform* FindContaining(Transform* parent, const std::string& lowered, bool needBox) {
    // `lowered` must already be in lower case, or a name can never match. An empty one is
    // contained in every name and so matches the first child that passes the other tests.
    for (Transform* child : parent->Children()) {
        if (EngineUtils::IsAbsent(child)) continue;
        SceneObject* obj = child->Owner();
        if (Lower(obj->Name()).find(lowered) != std::string::npos && obj->ActiveInHierarchy() &&
            (!needBox || obj->GetComponent<engine::BoxCollider>() != nullptr)) {
            return child;
        }
        // Reached also by a child whose name matches but which fails the active or collider test,
        // so a fitting object deeper down is still found.
        if (Transform* below = FindContaining(child, lowered, needBox)) return below;
    }
    return nullptr;
}

// Adds the outermost matches to `result` without clearing it. A match is not searched further:
// with "arm", an "Arm_L" below a matching "Arm" is left out.
void FindAllContaining(Transform* parent, const std::string& lowered, std::vector<Transform*>& result) {
    for (Transform* child : parent->Children()) {
        if (EngineUtils::IsAbsent(child)) continue;
        SceneObject* obj = child->Owner();
        if (Lower(obj->Name()).find(lowered) != std::string::npos && obj->ActiveInHierarchy()) {
            result.push_back(child);
        } else {
            FindAllContaining(child, lowered, result);
        }
    }
}

// Case-sensitive, and a child without "Bip" in its name cuts off its whole subtree, even if bones
// with that mark lie below it. Each bone is added before its own children; the starting transform
// is neither tested nor added.
void CollectBones(Transform* trans, std::vector<Transform*>& bones) {
    for (Transform* child : trans->Children()) {
        if (EngineUtils::IsAbsent(child)) continue;
        if (child->Owner()->Name().find("Bip") == std::string::npos) continue;
        bones.push_back(child);
        CollectBones(child, bones);
    }
}

// Empties the shared stack on every way out of a walk or search.
struct StackEmptier {
    QuickList<Transform*>& stack;
    // As a destructor it also runs when a visit throws or a search returns early, so leftover
    // entries cannot leak into the next walk.
    ~StackEmptier() {
        while (stack.Count() > 0) stack.Pop();
    }
};

enum class Step { Descend, Skip, Found };

// Pops the shared stack until it is empty; `visit` says whether to push the entry's children (first child
// first, so the last is visited next), skip its subtree, or end with it.
template <class Visit>
Transform* Drain(Transform* current, const Visit& visit) {
    QuickList<Transform*>& stack = EngineHierarchyUtils::SearchStack();
    StackEmptier emptier{stack};
    stack.Add(current);
    while (stack.Count() > 0) {
        Transform* t = stack.Pop();
        // Tested when popped and not when pushed, so this covers an absent starting transform as
        // well as an entry that went absent while it waited.
        if (EngineUtils::IsAbsent(t)) continue;
        const Step step = visit(t);
        if (step == Step::Found) return t;
        if (step == Step::Descend) {
            // Children are read after the visit, so those the visit added or removed are taken
            // into account. With children A and B, B and everything under it are handled before A.
            for (Transform* child : t->Children()) stack.Add(child);
        }
    }
    return nullptr;
}

}  // namespace engineutilsdetail

namespace eud = engineutilsdetail;

// ---- transforms ----

TransformData EngineUtils::GetTransformData(Transform* trans) {
    // Position and rotation are in world space but the scale is local, the same mix that
    // CopyTransformSRT uses.
    return TransformData(trans->Position(), trans->Rotation(), trans->LocalScale());
}

Transform* EngineUtils::Reset(Transform* trans) {
    trans->SetLocalScale(Vector3(1, 1, 1));
    trans->SetLocalRotation(engine::Quaternion::identity);
    trans->SetLocalPosition(Vector3(0, 0, 0));
    return trans;
}

SceneObject* EngineUtils::ResetTransform(SceneObject* obj) {
    Reset(obj->GetTransform());
    return obj;
}

void EngineUtils::CopyTransform(Transform* from, Transform* to) {
    // The parent is set first because the local values below are relative to it; under the same
    // parent they give the same placement.
    to->SetParent(from->Parent(), false);
    to->SetLocalPosition(from->LocalPosition());
    to->SetLocalRotation(from->LocalRotation());
    to->SetLocalScale(from->LocalScale());
}

// Leaves the parent of `to` alone. World position and rotation will agree, but the scale is local,
// so the sizes can differ when the parents are scaled differently.
void EngineUtils::CopyTransformSRT(Transform* from, Transform* to) {
    to->SetPosition(from->Position());
    to->SetRotation(from->Rotation());
    to->SetLocalScale(from->LocalScale());
}

SceneObject* EngineUtils::AddChild(SceneObject* parent) {
    SceneObject* obj = SceneObject::Create();
    // Without a parent the new object is still returned, with its layer and transform as created.
    if (IsAbsent(parent)) return obj;
    SetLayer(obj->GetTransform(), parent->Layer(), true);
    Transform* t = obj->GetTransform();
    t->SetParent(parent->GetTransform(), false);
    t->SetLocalPosition(Vector3(0, 0, 0));
    t->SetLocalRotation(engine::Quaternion::identity);
    t->SetLocalScale(Vector3(1, 1, 1));
    return obj;
}

void EngineUtils::SetLayer(Transform* trans, int layer, bool recursive) {
    trans->Owner()->SetLayer(layer);
    if (!recursive) return;
    for (Transform* child : trans->Children()) {
        if (!IsAbsent(child)) SetLayer(child, layer, true);
    }
}

void EngineUtils::SetSceneObjectActive(Transform* tran, bool isActive) {
    if (IsAbsent(tran)) return;
    tran->Owner()->SetActive(isActive);
}

std::int32_t EngineUtils::GetLayerMask(const std::vector<std::string>& layers) {
    std::uint32_t mask = 0;
    for (const std::string& name : layers) {
        // The & 31 keeps the shift defined for a number outside 0 to 31; -1 would select bit 31.
        // Layers 0 and 5 together give 1 | 32 = 33, and an empty list gives 0.
        mask |= 1u << (static_cast<std::uint32_t>(engine::Layers::NameToLayer(name)) & 31u);
    }
    return static_cast<std::int32_t>(mask);
}

// ---- hierarchy queries ----

Transform* EngineUtils::RequireChildTransform(Transform* parent, const std::string& childName) {
    if (Transform* found = parent->Find(childName)) return found;
    SceneObject* obj = SceneObject::Create(childName);
    obj->GetTransform()->SetParent(parent, true);
    return obj->GetTransform();
}

// Looks at direct children only and accepts a part of the name, case-sensitively: "Arm" also takes
// "ForeArm" if that comes first.
Transform* EngineUtils::GetChildByName(Transform* parentTran, std::string_view childName) {
    for (Transform* child : parentTran->Children()) {
        if (!IsAbsent(child) && child->Owner()->Name().find(childName) != std::string::npos) return child;
    }
    return nullptr;
}

// The walk starts at `current` itself, so a transform counts as its own parent here. CheckChild
// starts one level higher to rule that out.
Transform* EngineUtils::FindParent(Transform* current, Transform* targetParent) {
    for (Transform* t = current; !IsAbsent(t); t = t->Parent()) {
        if (t == targetParent) return targetParent;
    }
    return nullptr;
}

bool EngineUtils::CheckChild(Transform* parent, Transform* child) {
    if (IsAbsent(parent) || IsAbsent(child)) return false;
    return FindParent(child->Parent(), parent) != nullptr;
}

// `trans` itself is tested first, then its ancestors, and the nearest whose name contains the text
// wins.
Transform* EngineUtils::GetParentTransform(Transform* trans, std::string_view parentName) {
    for (Transform* t = trans; !IsAbsent(t); t = t->Parent()) {
        if (t->Owner()->Name().find(parentName) != std::string::npos) return t;
    }
    return nullptr;
}

std::string EngineUtils::GetTransPath(Transform* trans) { return GetTransPathFrom(trans, nullptr); }

std::string EngineUtils::GetTransPathFrom(Transform* trans, Transform* from) {
    std::vector<const std::string*> names;
    names.push_back(&trans->Owner()->Name());
    if (trans != from) {
        // Names are gathered from the leaf upwards and read backwards below. `from` is left out:
        // for Root/Arm/Hand, starting from Root gives "Arm/Hand". When `trans` is `from`, the path
        // is just its own name.
        for (Transform* t = trans->Parent(); t && t != from; t = t->Parent()) names.push_back(&t->Owner()->Name());
    }
    // When `from` was never met the walk ran to the root, which is the whole path as asked.
    ::StringBuilder& sb = StringUtils::NewStringBuilder();
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        if (it != names.rbegin()) sb.Append('/');
        sb.Append(**it);
    }
    return sb.ToString();
}

// Counts the transforms strictly between the two: 0 for the direct parent, 1 for the grandparent.
// The result is -1 when `from` is no ancestor, which includes `trans` itself and null.
int EngineUtils::GetHierarchyDepthFrom(Transform* trans, Transform* from) {
    int between = 0;
    for (Transform* t = trans->Parent(); t; t = t->Parent()) {
        if (t == from) return between;
        ++between;
    }
    return -1;
}

Transform* EngineUtils::Find(std::string_view path) {
    const std::vector<std::string_view> segments = eud::SplitAt(path, "/\\");
    SceneObject* first = SceneObject::Find(std::string(segments.front()));
    if (IsAbsent(first)) return nullptr;
    Transform* current = first->GetTransform();
    for (std::size_t i = 1; i < segments.size(); ++i) {
        Transform* next = nullptr;
        // Later segments must equal a child's name exactly. The first such child is taken for
        // good: if two siblings share a name, only the first one's children are tried for the rest
        // of the path.
        for (Transform* child : current->Children()) {
            if (!IsAbsent(child) && child->Owner()->Name() == segments[i]) {
                next = child;
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
    }
    return current;
}

void EngineUtils::FindAllChildContainsString(Transform* parent, std::string_view contains,
                                             std::vector<Transform*>* result) {
    if (!result || IsAbsent(parent) || parent->ChildCount() == 0) return;
    eud::FindAllContaining(parent, eud::Lower(contains), *result);
}

// `parent` must be present, as its children are read without a test; it is not a candidate itself.
Transform* EngineUtils::FindChildContainsString(Transform* parent, std::string_view contains) {
    return eud::FindContaining(parent, eud::Lower(contains), false);
}

Transform* EngineUtils::FindChildContainsStringWithBoxCollider(Transform* parent, std::string_view contains) {
    return eud::FindContaining(parent, eud::Lower(contains), true);
}

Transform* EngineUtils::GetBoneTransform(SceneObject* obj, const std::string& boneName) {
    if (IsAbsent(obj) || IsAbsent(obj->GetTransform())) {
        FLogger::LogError("gameObj is not valid in EngineUtils::GetBoneTransform");
        return nullptr;
    }
    // Depth first in child order with an exact name, so a match under the first child wins over a
    // later direct child. `obj` itself is not compared.
    for (Transform* child : obj->GetTransform()->Children()) {
        if (IsAbsent(child)) continue;
        if (child->Owner()->Name() == boneName) return child;
        if (Transform* below = GetBoneTransform(child->Owner(), boneName)) return below;
    }
    return nullptr;
}

void EngineUtils::GetAllBoneTransforms(SceneObject* obj, std::vector<Transform*>& boneTransforms) {
    if (IsAbsent(obj) || IsAbsent(obj->GetTransform())) {
        FLogger::LogError("gameObj is not valid in EngineUtils::GetAllBoneTransforms");
        return;
    }
    eud::CollectBones(obj->GetTransform(), boneTransforms);
}

// ---- geometry, numbers, parsing ----

bool EngineUtils::IsPointInField2D(Vector3 point, const std::vector<Vector3>& field) {
    // The field is an axis-aligned rectangle: corner 0 holds the low x and y, corner 1 the high y
    // and corner 3 the high x. Corner 2 is not read, though four are required. Edges count as
    // inside: with (0,0), (0,2), (4,2), (4,0) the point (4,2) is in and (5,1) is out.
    if (field.size() < 4) throw engine::IndexRangeError();
    return field[0].x <= point.x && point.x <= field[3].x && field[0].y <= point.y && point.y <= field[1].y;
}

// True when every point of `a` lies in `b`; an empty `a` is therefore true, and `b` is then not
// examined.
bool EngineUtils::IsFieldAInFieldB2D(const std::vector<Vector3>& a, const std::vector<Vector3>& b) {
    for (const Vector3& p : a) {
        if (!IsPointInField2D(p, b)) return false;
    }
    return true;
}

std::vector<std::int32_t> EngineUtils::DecimalNumDecompse(std::int32_t num) {
    std::vector<std::int32_t> out;
    if (num < 0) {
        // Shifting the sign bit down would never run out of bits; a negative sum of powers is not asked for.
        FLogger::LogWarning("EngineUtils::DecimalNumDecompse takes no negative number");
        return out;
    }
    // Splits the number into its powers of two, lowest first: 13 gives 1, 4, 8 and 0 gives an
    // empty list. As the number is not negative, the loop ends by i = 31 and the shift stays
    // defined.
    for (int i = 0; (num >> i) != 0; ++i) {
        if ((num >> i) & 1) out.push_back(static_cast<std::int32_t>(1u << i));
    }
    return out;
}

Vector3 EngineUtils::ParseVector3(std::string_view str) {
    const auto parts = eud::SplitAt(str, ",");
    // Too few parts is an IndexRangeError before anything is parsed, and parts after the third are
    // ignored: "1, 2,3,4" gives (1, 2, 3). Brackets are not accepted.
    if (parts.size() < 3) throw engine::IndexRangeError();
    return Vector3(eud::ParseNumber<float>(parts[0]), eud::ParseNumber<float>(parts[1]),
                   eud::ParseNumber<float>(parts[2]));
}

engine::Vector2 EngineUtils::ParseVector2(std::string_view str) {
    const auto parts = eud::SplitAt(str, ",");
    if (parts.size() < 2) throw engine::IndexRangeError();
    return engine::Vector2(eud::ParseNumber<float>(parts[0]), eud::ParseNumber<float>(parts[1]));
}

std::vector<std::int32_t> EngineUtils::ParseIntList(std::string_view str) { return eud::ParseList<std::int32_t>(str); }

std::vector<std::uint32_t> EngineUtils::ParseUintList(std::string_view str) {
    return eud::ParseList<std::uint32_t>(str);
}

std::vector<float> EngineUtils::ParseFloatList(std::string_view str) { return eud::ParseList<float>(str); }

Vector3 EngineUtils::VerticalRayCastGround(Vector3 pos) {
    // Starts one unit up so that ground level with `pos` is still below the start of the ray.
    const Vector3 start(pos.x, pos.y + 1, pos.z);
    const std::int32_t mask =
        static_cast<std::int32_t>(1u << (static_cast<std::uint32_t>(engine::Layers::NameToLayer("Default")) & 31u));
    if (auto hit = engine::Physics::Raycast(start, Vector3(0, -1, 0), 50.0f, mask)) {
        // The added 0.01 places the result just above the surface. With pos.y 5 and ground at 2,
        // the ray starts at 6 and travels 4, giving 2.01.
        return Vector3(pos.x, start.y + 0.01f - hit->distance, pos.z);
    }
    // A miss gives the origin, not `pos`.
    return Vector3(0, 0, 0);
}

// ---- hierarchy walks ----

QuickList<Transform*>& EngineHierarchyUtils::SearchStack() {
    static QuickList<Transform*> stack;
    return stack;
}

void EngineHierarchyUtils::WalkHierarchy(Transform* current, const Walker& walker) {
    // The walker's answer only decides whether to go below the entry: false skips that subtree and
    // the walk goes on with the rest. Found is never returned, so Drain's result is always null
    // and is dropped.
    eud::Drain(current, [&walker](Transform* t) { return walker.Invoke(t) ? eud::Step::Descend : eud::Step::Skip; });
}

Transform* EngineHierarchyUtils::SearchHierarchy(Transform* current, std::string_view name, bool ignoreCase) {
    // An empty tag switches the tag test off.
    return SearchHierarchyWithTag(current, name, ignoreCase, {});
}

Transform* EngineHierarchyUtils::SearchHierarchyWithTag(Transform* current, std::string_view name, bool ignoreCase,
                                                        std::string_view tag) {
    // `current` is itself a candidate, and inactive objects are too. Since Drain takes the last
    // child first, the later of two equally named siblings is the one returned.
    return eud::Drain(current, [&](Transform* t) {
        SceneObject* obj = t->Owner();
        if (tag.empty() || obj->Tag() == tag) {
            const bool match = ignoreCase ? eud::EqualIgnoringCase(obj->Name(), name) : obj->Name() == name;
            if (match) return eud::Step::Found;
        }
        // A wrong tag or name rules out only this object; its children are still searched.
        return eud::Step::Descend;
    });
}
