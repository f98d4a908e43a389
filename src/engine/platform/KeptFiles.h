#pragma once
#include <string>
#include <string_view>

namespace engine {

// Where KeepFileAside put a copy, and the oldest copy it removed to make room (both may be empty).
struct KeptFile {
    std::string path;
    std::string dropped;
};

// The name of the n-th kept copy: `base` for the first, then `base.2`, `base.3`, ...
std::string KeptCopyName(const std::string& base, int n);

// Keeps `text` as a new copy beside others kept before (never replacing one), at most `maxCount`
// copies: when all are taken the oldest goes and the rest move down one. `path` is empty when
// nothing could be written.
KeptFile KeepFileAside(const std::string& base, std::string_view text, int maxCount);

}  // namespace engine
