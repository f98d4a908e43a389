#pragma once
#include <algorithm>
#include <vector>

namespace engine {

// The components a system drives, in the order they were added. A removal during a pass leaves
// a hole that is closed afterwards, so a pass never skips or repeats an entry; entries added
// during a pass wait for the next one.
template <class T>
class ActiveSet {
public:
    void Add(T* item) {
        if (std::find(items_.begin(), items_.end(), item) == items_.end()) items_.push_back(item);
    }
    void Remove(T* item) {
        auto it = std::find(items_.begin(), items_.end(), item);
        if (it == items_.end()) return;
        *it = nullptr;
        holes_ = true;
        if (depth_ == 0) Compact();
    }
    bool Contains(const T* item) const { return std::find(items_.begin(), items_.end(), item) != items_.end(); }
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
        for (T* item : items_) {
            if (item) out.push_back(item);
        }
        return out;
    }

private:
    void Compact() {
        if (!holes_) return;
        std::erase(items_, nullptr);
        holes_ = false;
    }
    std::vector<T*> items_;
    int depth_ = 0;
    bool holes_ = false;
};

}  // namespace engine
