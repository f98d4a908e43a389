#pragma once
#include <cstddef>
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace engine {

// What a glTF file must be before the model loader reads it, checked on the file's own bytes and
// JSON so that no file can crash the loader, wrap a size or offset, allocate without bound or read
// outside a buffer. Each fault is named by its JSON pointer: "/accessors/3/count: ...".
//
// Checked: the .glb header and chunk lengths; every index (scene, node, child, mesh, skin, joint,
// accessor, buffer view, buffer, material, texture, image, sampler) in range; buffer views within
// their buffers and accessors within their views, added up without overflow; accessors of at most
// kMaxAccessorValues numbers; a node tree where each node has one parent, with no loop and at most
// kMaxNodeDepth levels.
class GltfCheck {
public:
    // The most numbers one accessor may hold (64 MB as floats): a model never needs more, and an
    // accessor without a buffer view is still laid out in full.
    static constexpr uint64_t kMaxAccessorValues = uint64_t(1) << 24;
    // The deepest node tree a model may have (a skeleton needs a few dozen levels).
    static constexpr int kMaxNodeDepth = 64;

    // Splits a .glb file into its JSON text and its BIN chunk (empty when it has none); false with
    // the reason in `error`.
    static bool SplitGlb(std::string_view bytes, std::string_view& json, std::string_view& bin, std::string& error);

    // Checks a parsed glTF document. `binary` says it came from a .glb whose BIN chunk has
    // `binSize` bytes. False with "<pointer>: <what is wrong>" in `error`.
    static bool Check(const nlohmann::json& doc, bool binary, size_t binSize, std::string& error);
};

}  // namespace engine
