#pragma once
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/content/Content.h"
#include "engine/content/LoadContext.h"

namespace test {

// Asset files a test writes in memory, for worlds that read the game's own content folder (where
// tests write nothing): a path ending in ".mem" ("graphs/eat.mem") is read from here instead of
// from disk. Each runtime reads a path once, so give each document its own path per test.
class MemoryAssets {
public:
    static void Put(const std::string& path, const nlohmann::json& document) {
        static const bool registered = (engine::Content::RegisterImporter(".mem", &Read), true);
        (void)registered;
        Documents()[path] = document;
    }

private:
    static nlohmann::json Read(engine::Content&, const std::string& path) {
        auto it = Documents().find(path);
        if (it == Documents().end()) throw engine::ContentError(path + ": no document of that path in memory");
        return it->second;
    }
    static std::map<std::string, nlohmann::json>& Documents() {
        static std::map<std::string, nlohmann::json> documents;
        return documents;
    }
};

}  // namespace test
