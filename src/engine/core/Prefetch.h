#pragma once
// Memory hints for loops over thousands of objects, which wait on memory rather than on their
// work: each asks for the lines a later item will read while it works on the current one. Only
// hints: nothing at the address is read, so a stale or wrong one costs a wasted request.
#include <cstddef>

namespace engine {

// The `bytes` from `p` on, a 64-byte line at a time.
inline void Prefetch(const void* p, size_t bytes = 64) {
    for (size_t o = 0; o < bytes; o += 64) __builtin_prefetch(static_cast<const char*>(p) + o);
}

// The same, for memory about to be written.
inline void PrefetchForWrite(const void* p, size_t bytes = 64) {
    for (size_t o = 0; o < bytes; o += 64) __builtin_prefetch(static_cast<const char*>(p) + o, 1);
}

}  // namespace engine
