#pragma once
#include <cstddef>
#include <unordered_map>
#include <vector>

namespace engine {

// The components a system drives, in the order they were added. A removal leaves a hole that is
// closed later (after a pass, once holes are many), so a pass never skips or repeats an entry
// and adding, removing and finding cost the same with ten entries or ten thousand; entries added
// during a pass wait for the next one.
template <class T>
class ActiveSet {
public:
    void Add(T* item) {
        if (!item || places_.contains(item)) return;
        places_.emplace(item, items_.size());
        items_.push_back(item);
    }
    void Remove(T* item) {
        auto it = places_.find(item);
        if (it == places_.end()) return;
        items_[it->second] = nullptr;
        places_.erase(it);
        ++holes_;
        if (depth_ == 0 && holes_ * 2 > items_.size()) Compact();
    }
    bool Contains(const T* item) const { return places_.contains(const_cast<T*>(item)); }
    size_t Size() const { return places_.size(); }
    template <class Fn>
    void ForEach(Fn fn) {
        ++depth_;
        const size_t count = items_.size();
        for (size_t i = 0; i < count; ++i) {
            if (T* item = items_[i]) fn(*item);
        }
        if (--depth_ == 0) Compact();
    }
    // The live entries, in order.
    std::vector<T*> Items() const {
        std::vector<T*> out;
        out.reserve(places_.size());
        for (T* item : items_) {
            if (item) out.push_back(item);
        }
        return out;
    }

private:
    void Compact() {
        if (holes_ == 0) return;
        size_t out = 0;
        for (T* item : items_) {
            if (!item) continue;
            places_[item] = out;
            items_[out++] = item;
        }
        items_.resize(out);
        holes_ = 0;
    }
    std::vector<T*> items_;
    std::unordered_map<T*, size_t> places_;
    int depth_ = 0;
    size_t holes_ = 0;
};

}  // namespace engine
