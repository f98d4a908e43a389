#pragma once
#include <cstdint>
#include <string>

namespace engine {

// Whole numbers with thousands grouped the way a culture ("en-US", "de-DE"...) writes them.
std::string FormatGrouped(int64_t value, const std::string& culture);
// The thousands separator of a culture ("," when the culture is unknown).
std::string GroupSeparator(const std::string& culture);
// A number with exactly `decimals` decimals, written as en-US does (a dot, no grouping).
std::string FormatFixed(double value, int decimals);

}  // namespace engine
