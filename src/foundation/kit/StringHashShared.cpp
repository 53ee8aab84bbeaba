#include "foundation/kit/StringHashShared.h"

#include <unicode/utf8.h>

#include <algorithm>
#include <atomic>

namespace Common {

std::uint32_t HashUtf16Units(std::string_view text) {
    constexpr std::uint32_t kMul = 399283u;
    constexpr std::uint32_t kUnit = 131925805u;
    std::uint32_t h = 0;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    std::int32_t i = 0;
    while (i < length) {
        if (bytes[i] < 0x80) {
            h = h * kMul + static_cast<std::uint32_t>(bytes[i]) * kUnit;
            ++i;
            continue;
        }
        UChar32 cp = 0;
        U8_NEXT(bytes, i, length, cp);
        if (cp < 0) cp = 0xFFFD;
        if (cp <= 0xFFFF) {
            h = h * kMul + static_cast<std::uint32_t>(cp) * kUnit;
        } else {
            h = h * kMul + static_cast<std::uint32_t>(U16_LEAD(cp)) * kUnit;
            h = h * kMul + static_cast<std::uint32_t>(U16_TRAIL(cp)) * kUnit;
        }
    }
    return h;
}

bool ProbeFreeHashValue(const std::unordered_set<std::uint32_t>& inUse, std::uint32_t start, std::uint32_t mask,
                        std::uint32_t& value) {
    value = start;
    while (inUse.contains(value)) {
        value = (value + 1u) & mask;
        if (value == start) {
            value = 0;
            return false;
        }
    }
    return true;
}

void HashStringEvent::Add(const HashString& hasher) {
    if (hasher.IsNull()) return;
    std::shared_ptr<const List> current = std::atomic_load(&list_);
    for (;;) {
        auto next = std::make_shared<List>();
        if (current) {
            next->reserve(current->size() + 1);
            *next = *current;
        }
        next->push_back(hasher);
        std::shared_ptr<const List> replacement = std::move(next);
        if (std::atomic_compare_exchange_weak(&list_, &current, replacement)) return;
    }
}

void HashStringEvent::Remove(const HashString& hasher) {
    if (hasher.IsNull()) return;
    std::shared_ptr<const List> current = std::atomic_load(&list_);
    for (;;) {
        if (!current) return;
        const auto found = std::find(current->rbegin(), current->rend(), hasher);
        if (found == current->rend()) return;
        const auto index = static_cast<std::size_t>(current->rend() - found) - 1;
        std::shared_ptr<const List> replacement;
        if (current->size() > 1) {
            auto next = std::make_shared<List>();
            next->reserve(current->size() - 1);
            next->insert(next->end(), current->begin(), current->begin() + static_cast<std::ptrdiff_t>(index));
            next->insert(next->end(), current->begin() + static_cast<std::ptrdiff_t>(index) + 1, current->end());
            replacement = std::move(next);
        }
        if (std::atomic_compare_exchange_weak(&list_, &current, replacement)) return;
    }
}

std::size_t HashStringEvent::Count() const {
    const std::shared_ptr<const List> current = std::atomic_load(&list_);
    return current ? current->size() : 0;
}

bool HashStringEvent::Invoke(const std::string& s, std::uint32_t& hash) const {
    const std::shared_ptr<const List> current = std::atomic_load(&list_);
    if (!current || current->empty()) return false;
    for (const HashString& f : *current) hash = f.Invoke(s);
    return true;
}

}  // namespace Common
