/*
 * Saves text under the first free name of a numbered set, and when the set is full shifts the
 * copies down to free the last name.
 */
#include "engine/platform/KeptFiles.h"

#include <filesystem>

#include "engine/platform/AtomicFile.h"

namespace engine {

std::string KeptCopyName(const std::string& base, int n) { return n <= 1 ? base : base + "." + std::to_string(n); }

KeptFile KeepFileAside(const std::string& base, std::string_view text, int maxCount) {
    namespace fs = std::filesystem;
    KeptFile out;
    std::error_code ec;
    int slot = 1;
    while (slot <= maxCount && fs::exists(KeptCopyName(base, slot), ec)) ++slot;
    if (slot > maxCount) {
        slot = maxCount;
        out.dropped = KeptCopyName(base, 1);
        for (int n = 2; n <= maxCount; ++n) {
            // Lowest first, so each rename lands on a name already given up: with three copies,
            // `base.2` replaces `base`, then `base.3` becomes `base.2`.
            fs::rename(KeptCopyName(base, n), KeptCopyName(base, n - 1), ec);
            if (ec) return {};
        }
        if (maxCount == 1) fs::remove(base, ec);
    }
    const std::string path = KeptCopyName(base, slot);
    if (!WriteFileAtomic(path, text)) return {};
    out.path = path;
    return out;
}

}  // namespace engine
