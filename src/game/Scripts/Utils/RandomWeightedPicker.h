#pragma once
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include "Scripts/Utils/IWeighted.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

// Picks one item of a fixed list at random, each with a chance proportional to its weight. T is an
// IWeighted or a pointer to one.
template <class T>
class RandomWeightedPicker {
public:
    // A picker over `items`, or null (with the reason in `error` and the log) when the list is
    // missing or empty, or when `checkWeights` finds a weight of 0 or below. `shallowCopy` picks
    // from a copy of the list; otherwise the caller's list is used and must outlive the picker
    // (later changes to it are seen by picks, not by the total weight).
    static std::unique_ptr<RandomWeightedPicker> Create(const std::vector<T>* items, bool checkWeights = true,
                                                        bool shallowCopy = true, std::string* error = nullptr) {
        std::string reason;
        if (!items) {
            reason = "Value cannot be null. (Parameter 'items')";
        } else if (items->empty()) {
            reason = "items cannot be empty";
        } else if (checkWeights) {
            double total = 0;
            for (const T& item : *items) {
                const float w = WeightOf(item);
                if (std::isnan(w) || std::isinf(w)) {
                    reason = "There exists some items with a weight that is not a finite number";
                    break;
                }
                if (w <= 0) {
                    reason = "There exists some items with a non positive weight";
                    break;
                }
                total += w;
            }
            if (reason.empty() && total > std::numeric_limits<float>::max()) {
                reason = "The weights add up to more than a float holds";
            }
        }
        if (!reason.empty()) {
            engine::Log::Error("RandomWeightedPicker: " + reason);
            if (error) *error = reason;
            return nullptr;
        }
        return std::unique_ptr<RandomWeightedPicker>(new RandomWeightedPicker(*items, shallowCopy));
    }

    // One item: a roll in [0, total weight) walked down the list by each weight. When rounding
    // leaves the roll past the last item, the last item with a positive weight is taken; nothing
    // only when no item has a positive weight.
    std::optional<T> PickAnItem() {
        const std::vector<T>& list = Items();
        double r = std::uniform_real_distribution<double>(0.0, 1.0)(random_.Engine()) * totalWeight_;
        const T* lastPositive = nullptr;
        for (const T& item : list) {
            const float w = WeightOf(item);
            if (w > 0) lastPositive = &item;
            r -= w;
            if (r < 0) return item;
        }
        if (lastPositive) return *lastPositive;
        return std::nullopt;
    }

    // A new generator: seeded with `seed`, or with a fresh seed from the game's shared source.
    void ResetRandomGenerator(std::optional<int> seed = std::nullopt) {
        random_.Seed(seed ? static_cast<uint64_t>(static_cast<uint32_t>(*seed)) : FreshSeed());
    }

    float TotalWeight() const { return totalWeight_; }
    const std::vector<T>& Items() const { return copy_ ? *copy_ : *shared_; }

private:
    RandomWeightedPicker(const std::vector<T>& items, bool shallowCopy) : random_(FreshSeed()) {
        if (shallowCopy) {
            copy_ = std::make_unique<std::vector<T>>(items);
        } else {
            shared_ = &items;
        }
        for (const T& item : items) totalWeight_ += WeightOf(item);
    }

    static float WeightOf(const T& item) {
        if constexpr (std::is_pointer_v<T>) {
            return item ? item->Weight() : 0.0f;
        } else {
            return item.Weight();
        }
    }
    // Drawn from the shared source rather than the clock, so seeded runs repeat.
    static uint64_t FreshSeed() { return static_cast<uint64_t>(engine::Random::Global().Engine()()); }

    std::unique_ptr<std::vector<T>> copy_;
    const std::vector<T>* shared_ = nullptr;
    float totalWeight_ = 0;
    engine::Random random_;
};
