#pragma once
#include <string>

#include "engine/content/Asset.h"

namespace engine {

// Authored text that code parses itself (name lists, embedded documents):
// {"type": "TextAsset", "text": "..."}.
class TextAsset : public Asset {
public:
    std::string text;

    static void Describe(Fields<TextAsset>& f);
};

}  // namespace engine
