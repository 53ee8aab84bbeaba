#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Common {

// The keyed part of the value tables: text keys compared exactly, walked in the order the keys were added.
// A removed entry leaves a hole that the walk skips; the holes are squeezed out once they outnumber the
// live entries, so removal stays cheap and the walk stays short. A key added again after its removal goes
// to the end.
template <class V>
class ValueKeyedPart {
public:
    using Slot = std::shared_ptr<V>;

    std::size_t Count() const { return index_.size(); }

    const Slot* Find(const std::string& key) const {
        const auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }

    // Adds the key with its value; the caller has made sure the key is absent.
    void Add(const std::string& key, Slot value) {
        index_.emplace(key, entries_.size());
        try {
            entries_.emplace_back(key, std::move(value));
        } catch (...) {
            index_.erase(key);
            throw;
        }
    }

    bool Remove(const std::string& key) {
        const auto it = index_.find(key);
        if (it == index_.end()) return false;
        const std::size_t at = it->second;
        index_.erase(it);
        entries_[at].second.reset();
        entries_[at].first.clear();
        if (entries_.size() - index_.size() > index_.size()) Squeeze();
        return true;
    }

    void Clear() {
        entries_.clear();
        index_.clear();
    }

    void Reserve(std::size_t n) {
        entries_.reserve(n);
        index_.reserve(n);
    }

    // Calls f(key, value) for each entry in the order of addition.
    template <class F>
    void ForEach(F&& f) const {
        for (const auto& [key, value] : entries_) {
            if (value) f(key, value);
        }
    }

private:
    void Squeeze() {
        std::size_t to = 0;
        for (std::size_t from = 0; from < entries_.size(); ++from) {
            if (!entries_[from].second) continue;
            if (to != from) entries_[to] = std::move(entries_[from]);
            index_[entries_[to].first] = to;
            ++to;
        }
        entries_.resize(to);
    }

    // A hole has a null value.
    std::vector<std::pair<std::string, Slot>> entries_;
    std::unordered_map<std::string, std::size_t> index_;
};

}  // namespace Common
