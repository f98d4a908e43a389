#pragma once
#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

// A dictionary that walks its pairs in the order they were added, so saved and authored maps keep
// their order. Look-ups go through a hash index; removing a pair keeps the order of the others.
template <class K, class V>
class OrderedDictionary {
public:
    using Entry = std::pair<K, V>;
    using iterator = typename std::vector<Entry>::iterator;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    // The value under the key, added with its default first when missing.
    V& operator[](const K& key) {
        if (auto it = index_.find(key); it != index_.end()) return entries_[it->second].second;
        index_.emplace(key, entries_.size());
        entries_.emplace_back(key, V{});
        return entries_.back().second;
    }
    // Adds the pair or replaces the value; a replaced pair keeps its place.
    void Set(const K& key, V value) { (*this)[key] = std::move(value); }
    // Adds the pair unless the key is present.
    bool TryAdd(const K& key, V value) {
        if (ContainsKey(key)) return false;
        index_.emplace(key, entries_.size());
        entries_.emplace_back(key, std::move(value));
        return true;
    }
    V* Find(const K& key) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    const V* Find(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    bool TryGetValue(const K& key, V& out) const {
        const V* v = Find(key);
        if (v) out = *v;
        return v != nullptr;
    }
    bool ContainsKey(const K& key) const { return index_.count(key) > 0; }
    bool Remove(const K& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return false;
        const size_t at = it->second;
        index_.erase(it);
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at));
        for (auto& [k, i] : index_) {
            if (i > at) --i;
        }
        return true;
    }
    void Clear() {
        entries_.clear();
        index_.clear();
    }
    size_t Count() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }
    void Reserve(size_t n) {
        entries_.reserve(n);
        index_.reserve(n);
    }

    // Keys must not be changed through iteration; values may.
    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

    // Equal when they hold the same pairs in the same order.
    bool operator==(const OrderedDictionary& other) const { return entries_ == other.entries_; }

private:
    std::vector<Entry> entries_;
    std::unordered_map<K, size_t> index_;
};
