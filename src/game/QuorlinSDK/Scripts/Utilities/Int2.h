#pragma once

// A pair of whole numbers.
class Int2 {
public:
    int x = 0;
    int y = 0;

    Int2() = default;
    Int2(int newX, int newY) : x(newX), y(newY) {}
    bool operator==(const Int2&) const = default;
};
