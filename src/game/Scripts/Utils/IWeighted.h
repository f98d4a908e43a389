#pragma once

// Something a RandomWeightedPicker can choose, with a chance proportional to its weight.
class IWeighted {
public:
    virtual ~IWeighted() = default;
    virtual float Weight() const = 0;
};
