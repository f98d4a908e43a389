#pragma once

// Can drink milk from a bottle.
class IMilkFeed {
public:
    virtual ~IMilkFeed() = default;
    virtual void GetMilk(int type) = 0;
};
