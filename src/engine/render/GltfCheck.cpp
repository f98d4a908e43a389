/*
 * Splits a .glb into its chunks by checked header arithmetic, then tests a parsed glTF document's
 * structure before it is read. Check runs its passes in a fixed order, since later ones lean on
 * earlier ones: object arrays first, then indices, then buffers, views and accessors, where each
 * result bounds the next, and the node tree last. Later passes therefore read indices without
 * testing them again. A pass reports a fault through Refuse, which throws, and Check turns that
 * into its false return and the text in `error`.
 */
#include "engine/render/GltfCheck.h"

#include <cstring>
#include <nlohmann/json.hpp>
#include <vector>

namespace engine {

namespace {

using Json = nlohmann::json;

// A fault found: the pointer and what is wrong, thrown inside this file only.
struct Fault {
    // The complete text, pointer included; Check copies it to `error` unchanged.
    std::string message;
};
// Never returns, so the code after a failed test may rely on the tested condition holding.
[[noreturn]] void Refuse(const std::string& pointer, const std::string& what) { throw Fault{pointer + ": " + what}; }

// Escapes a member name for a JSON pointer, so a key holding a slash does not read as two steps:
// "a/b~c" becomes "a~1b~0c". Working character by character keeps the "~" of an added "~1" from
// being escaped again.
std::string Escaped(const std::string& key) {
    std::string out;
    for (char c : key) {
        if (c == '~') {
            out += "~0";
        } else if (c == '/') {
            out += "~1";
        } else {
            out += c;
        }
    }
    return out;
}

// The caller must have made sure that at + 4 is within `bytes`, as nothing is tested here. Copying
// with memcpy allows an `at` of any alignment.
uint32_t ReadU32(std::string_view bytes, size_t at) {
    uint32_t v = 0;
    std::memcpy(&v, bytes.data() + at, 4);  // .glb files are little-endian, as every machine we build for
    return v;
}

// A missing member and one that is not an array both count as 0, so any index into them is out of
// range and loops over them do nothing.
size_t Count(const Json& doc, const char* array) {
    const auto it = doc.find(array);
    return it != doc.end() && it->is_array() ? it->size() : 0;
}

// The value at `key` of an object as a whole number of at least 0, or `fallback` when absent.
uint64_t Unsigned(const Json& object, const char* key, const std::string& pointer, uint64_t fallback,
                  bool required = false) {
    // `object` must be a JSON object, which CheckObjects has settled for the elements passed in
    // here.
    const auto it = object.find(key);
    if (it == object.end()) {
        if (required) Refuse(pointer, std::string("no \"") + key + "\"");
        return fallback;
    }
    // The parser stores whole numbers without a sign as unsigned, so -1, 2.0 and "2" are all
    // refused here, and the get below needs no conversion from a negative or a fraction.
    if (!it->is_number_unsigned())
        Refuse(pointer + "/" + key, "expected a whole number of at least 0, not " + it->dump());
    return it->get<uint64_t>();
}

// An index property pattern ("*" stands for every element or member) and the array it indexes;
// "animations/*/samplers" is the samplers of the animation the first "*" stood for.
struct IndexRule {
    // Starts at the document's root without a leading slash, as Split would turn that into an
    // empty first part.
    const char* path;
    const char* target;
    const char* what;
};
// The rows for scene nodes, node children, a view's buffer and an accessor's buffer view are
// relied on later: CheckViews, CheckAccessors and CheckNodeTree use those numbers as vector
// indices with no test of their own. A new index property that later code follows needs a row
// here.
constexpr IndexRule kIndexRules[] = {
    {"scene", "scenes", "scene"},
    {"scenes/*/nodes/*", "nodes", "node"},
    {"nodes/*/children/*", "nodes", "node"},
    {"nodes/*/mesh", "meshes", "mesh"},
    {"nodes/*/skin", "skins", "skin"},
    {"nodes/*/camera", "cameras", "camera"},
    {"meshes/*/primitives/*/attributes/*", "accessors", "accessor"},
    {"meshes/*/primitives/*/indices", "accessors", "accessor"},
    {"meshes/*/primitives/*/material", "materials", "material"},
    {"meshes/*/primitives/*/targets/*/*", "accessors", "accessor"},
    {"skins/*/joints/*", "nodes", "node"},
    {"skins/*/skeleton", "nodes", "node"},
    {"skins/*/inverseBindMatrices", "accessors", "accessor"},
    {"animations/*/channels/*/target/node", "nodes", "node"},
    {"animations/*/channels/*/sampler", "animations/*/samplers", "sampler"},
    {"animations/*/samplers/*/input", "accessors", "accessor"},
    {"animations/*/samplers/*/output", "accessors", "accessor"},
    {"accessors/*/bufferView", "bufferViews", "buffer view"},
    {"accessors/*/sparse/indices/bufferView", "bufferViews", "buffer view"},
    {"accessors/*/sparse/values/bufferView", "bufferViews", "buffer view"},
    {"bufferViews/*/buffer", "buffers", "buffer"},
    {"images/*/bufferView", "bufferViews", "buffer view"},
    {"textures/*/source", "images", "image"},
    {"textures/*/sampler", "samplers", "sampler"},
    {"materials/*/pbrMetallicRoughness/baseColorTexture/index", "textures", "texture"},
    {"materials/*/pbrMetallicRoughness/metallicRoughnessTexture/index", "textures", "texture"},
    {"materials/*/normalTexture/index", "textures", "texture"},
    {"materials/*/occlusionTexture/index", "textures", "texture"},
    {"materials/*/emissiveTexture/index", "textures", "texture"},
};

std::vector<std::string> Split(const char* path) {
    std::vector<std::string> out;
    std::string part;
    for (const char* p = path;; ++p) {
        if (*p == '/' || *p == '\0') {
            out.push_back(part);
            part.clear();
            if (*p == '\0') break;
        } else {
            part += *p;
        }
    }
    return out;
}

// Visits every value the pattern reaches: `at` is where the walk stands, `first` the key the first
// "*" stood for. Values of the wrong kind on the way are not the index's concern (the reader
// refuses or ignores them), so the walk only follows containers.
template <class F>
void Walk(const Json& at, const std::vector<std::string>& parts, size_t i, const std::string& pointer,
          const std::string& first, const F& visit) {
    // Every part is used up, so `at` is a value the whole pattern matched.
    if (i == parts.size()) {
        visit(at, pointer, first);
        return;
    }
    if (parts[i] == "*") {
        if (at.is_array()) {
            for (size_t k = 0; k < at.size(); ++k) {
                const std::string key = std::to_string(k);
                // Only the outermost "*" sets `first`; deeper ones pass it on. For
                // /animations/2/channels/0/sampler it stays "2", which is how the sampler rule
                // finds its own animation.
                Walk(at[k], parts, i + 1, pointer + "/" + key, first.empty() ? key : first, visit);
            }
        } else if (at.is_object()) {
            for (const auto& [key, value] : at.items()) {
                // Member names come from the file, such as attribute names, so they are escaped
                // for the pointer but passed on raw as `first`.
                Walk(value, parts, i + 1, pointer + "/" + Escaped(key), first.empty() ? key : first, visit);
            }
        }
        return;
    }
    // An absent property ends the walk without a fault, so optional indices may be left out. Where
    // one is required, as a view's "buffer" is, a later pass has to refuse its absence.
    if (!at.is_object()) return;
    const auto it = at.find(parts[i]);
    if (it != at.end()) Walk(*it, parts, i + 1, pointer + "/" + parts[i], first, visit);
}

void CheckIndices(const Json& doc) {
    for (const IndexRule& rule : kIndexRules) {
        Walk(doc, Split(rule.path), 0, "", "",
             [&](const Json& v, const std::string& pointer, const std::string& first) {
                 size_t size = 0;
                 if (std::strcmp(rule.target, "animations/*/samplers") == 0) {
                     // The walk got here through this animation, so both lookups exist, and
                     // `first` is a decimal position because CheckObjects has refused an
                     // "animations" that is not an array.
                     const Json& samplers = doc["animations"][std::stoul(first)];
                     size = Count(samplers, "samplers");
                 } else {
                     size = Count(doc, rule.target);
                 }
                 // The type is tested before the get below, so a string or negative number gives a
                 // fault with its pointer rather than a conversion.
                 if (!v.is_number_unsigned())
                     Refuse(pointer, std::string("a ") + rule.what + " index, not " + v.dump());
                 const uint64_t index = v.get<uint64_t>();
                 // Valid indices run from 0 to size - 1: with 3 meshes, 2 passes and 3 is refused.
                 // With an empty or absent array even 0 is refused.
                 if (index >= size) {
                     Refuse(pointer, "there is no " + std::string(rule.what) + " " + std::to_string(index) +
                                         " (there are " + std::to_string(size) + ")");
                 }
             });
    }
}

// Lets the later passes write doc[array][i] and look up members without testing kinds again. An
// absent array is fine, but one present with another type is refused, as is an element that is not
// an object.
void CheckObjects(const Json& doc) {
    for (const char* array : {"scenes", "nodes", "meshes", "skins", "animations", "accessors", "bufferViews", "buffers",
                              "images", "textures", "samplers", "materials", "cameras"}) {
        const auto it = doc.find(array);
        if (it == doc.end()) continue;
        if (!it->is_array()) Refuse("/" + std::string(array), "expected an array, not " + std::string(it->type_name()));
        for (size_t i = 0; i < it->size(); ++i) {
            if (!(*it)[i].is_object()) Refuse("/" + std::string(array) + "/" + std::to_string(i), "expected an object");
        }
    }
}

// Each buffer's length, checked against the .glb's BIN chunk where it lives there.
std::vector<uint64_t> CheckBuffers(const Json& doc, bool binary, size_t binSize) {
    std::vector<uint64_t> lengths;
    const size_t n = Count(doc, "buffers");
    for (size_t i = 0; i < n; ++i) {
        const Json& b = doc["buffers"][i];
        const std::string p = "/buffers/" + std::to_string(i);
        const uint64_t length = Unsigned(b, "byteLength", p, 0, true);
        // Only a buffer without a "uri" in a .glb is held against the chunk. The chunk may be
        // longer than the buffer, but not shorter. Other buffers keep their declared length, which
        // is what CheckViews measures against.
        if (binary && !b.contains("uri") && length > binSize) {
            Refuse(p + "/byteLength",
                   std::to_string(length) + " bytes, but the file's BIN chunk has " + std::to_string(binSize));
        }
        lengths.push_back(length);
    }
    return lengths;
}

struct View {
    // Kept in step with "bufferViews", so an accessor's index picks its view directly.
    uint64_t length = 0;
    // In bytes; 0 means the view gives none, and CheckAccessors then takes the elements as tightly
    // packed.
    uint64_t stride = 0;
};

std::vector<View> CheckViews(const Json& doc, const std::vector<uint64_t>& buffers) {
    std::vector<View> views;
    const size_t n = Count(doc, "bufferViews");
    for (size_t i = 0; i < n; ++i) {
        const Json& v = doc["bufferViews"][i];
        const std::string p = "/bufferViews/" + std::to_string(i);
        // CheckIndices passes over an absent "buffer", so it is refused here, before the unchecked
        // get below.
        if (!v.contains("buffer")) Refuse(p, "no \"buffer\"");
        const uint64_t buffer = v["buffer"].get<uint64_t>();  // checked as an index already
        const uint64_t offset = Unsigned(v, "byteOffset", p, 0);
        const uint64_t length = Unsigned(v, "byteLength", p, 0, true);
        const uint64_t stride = Unsigned(v, "byteStride", p, 0);
        const uint64_t size = buffers[buffer];
        // Compared as differences, so no sum can wrap.
        if (offset > size) {
            Refuse(p + "/byteOffset", std::to_string(offset) + " is past the end of buffer " + std::to_string(buffer) +
                                          " (" + std::to_string(size) + " bytes)");
        }
        // The test above makes the subtraction sound. In a buffer of 100 bytes, a view at 60 may
        // have up to 40 bytes, so a length of 50 is refused; at 100 only an empty view fits.
        if (length > size - offset) {
            Refuse(p + "/byteLength", std::to_string(length) + " bytes from " + std::to_string(offset) +
                                          " reach past the end of buffer " + std::to_string(buffer) + " (" +
                                          std::to_string(size) + " bytes)");
        }
        if (stride != 0 && (stride < 4 || stride > 252 || stride % 4 != 0)) {
            Refuse(p + "/byteStride", std::to_string(stride) + " is not a multiple of 4 from 4 to 252");
        }
        views.push_back({length, stride});
    }
    return views;
}

// Bytes per number, or 0 for an unknown type, which CheckAccessors refuses.
int ComponentSize(uint64_t type) {
    switch (type) {
        case 5120:  // byte
        case 5121:  // unsigned byte
            return 1;
        case 5122:  // short
        case 5123:  // unsigned short
            return 2;
        case 5125:  // unsigned int
        case 5126:  // float
            return 4;
        default:
            return 0;
    }
}

// Numbers per element, a matrix counting all its cells, or 0 for an unknown name. The match is
// exact and case-sensitive.
int Components(const std::string& type) {
    const struct {
        const char* name;
        int n;
    } kinds[] = {{"SCALAR", 1}, {"VEC2", 2}, {"VEC3", 3}, {"VEC4", 4}, {"MAT2", 4}, {"MAT3", 9}, {"MAT4", 16}};
    for (const auto& k : kinds) {
        if (type == k.name) return k.n;
    }
    return 0;
}

void CheckAccessors(const Json& doc, const std::vector<View>& views) {
    const size_t n = Count(doc, "accessors");
    for (size_t i = 0; i < n; ++i) {
        const Json& a = doc["accessors"][i];
        const std::string p = "/accessors/" + std::to_string(i);
        const uint64_t componentType = Unsigned(a, "componentType", p, 0, true);
        const int componentSize = ComponentSize(componentType);
        if (componentSize == 0)
            Refuse(p + "/componentType", std::to_string(componentType) + " is not a component type");
        const auto type = a.find("type");
        if (type == a.end()) Refuse(p, "no \"type\"");
        // A "type" that is not a string becomes 0 as well, so both mistakes end in the same fault.
        const int components = type->is_string() ? Components(type->get<std::string>()) : 0;
        if (components == 0) Refuse(p + "/type", type->dump() + " is not an accessor type");
        const uint64_t count = Unsigned(a, "count", p, 0, true);
        // Divided, so a count near 2^64 cannot wrap the product.
        if (count > GltfCheck::kMaxAccessorValues / static_cast<uint64_t>(components)) {
            Refuse(p + "/count", std::to_string(count) + " elements of " + std::to_string(components) +
                                     " numbers are more than an accessor may hold (" +
                                     std::to_string(GltfCheck::kMaxAccessorValues) + " numbers)");
        }
        const uint64_t offset = Unsigned(a, "byteOffset", p, 0);
        if (!a.contains("bufferView")) continue;  // all zeros
        const uint64_t viewIndex = a["bufferView"].get<uint64_t>();
        const View& view = views[viewIndex];
        const uint64_t element = static_cast<uint64_t>(componentSize) * static_cast<uint64_t>(components);
        // A VEC3 of floats is 3 * 4 = 12 bytes, so without a stride its elements start 12 bytes
        // apart.
        const uint64_t stride = view.stride ? view.stride : element;
        // A smaller stride would make elements overlap. The pointer names the view, since the
        // stride is stored there, though only the accessor shows that it is too small.
        if (stride < element) {
            Refuse("/bufferViews/" + std::to_string(viewIndex) + "/byteStride",
                   std::to_string(stride) + " is less than an element of accessor " + std::to_string(i) + " (" +
                       std::to_string(element) + " bytes)");
        }
        if (offset > view.length) {
            Refuse(p + "/byteOffset", std::to_string(offset) + " is past the end of buffer view " +
                                          std::to_string(viewIndex) + " (" + std::to_string(view.length) + " bytes)");
        }
        // At most 2^24 elements of at most 252 bytes: no overflow.
        const uint64_t reach = count == 0 ? 0 : (count - 1) * stride + element;
        if (reach > view.length - offset) {
            Refuse(p + "/count", std::to_string(count) + " elements from byte " + std::to_string(offset) +
                                     " reach past the end of buffer view " + std::to_string(viewIndex) + " (" +
                                     std::to_string(view.length) + " bytes)");
        }
    }
}

// The node tree: each node under one parent, no loops, at most kMaxNodeDepth levels; scenes list
// only roots, each once. Walked with a list, not by recursion.
void CheckNodeTree(const Json& doc) {
    const size_t n = Count(doc, "nodes");
    constexpr size_t kNone = static_cast<size_t>(-1);
    // The one parent found for each node; kNone marks a root once the loop below is done.
    std::vector<size_t> parent(n, kNone);
    for (size_t i = 0; i < n; ++i) {
        const auto children = doc["nodes"][i].find("children");
        if (children == doc["nodes"][i].end()) continue;
        if (!children->is_array()) Refuse("/nodes/" + std::to_string(i) + "/children", "expected an array");
        for (size_t k = 0; k < children->size(); ++k) {
            const size_t c = (*children)[k].get<size_t>();  // checked as an index already
            const std::string p = "/nodes/" + std::to_string(i) + "/children/" + std::to_string(k);
            if (c == i) Refuse(p, "node " + std::to_string(i) + " is its own child");
            // This also catches a child listed twice under the same parent.
            if (parent[c] != kNone) {
                Refuse(p, "node " + std::to_string(c) + " is already a child of node " + std::to_string(parent[c]) +
                              " (a node has one parent)");
            }
            parent[c] = i;
        }
    }
    // The level of each node, with a root at 1; -1 means not reached yet.
    std::vector<int> depth(n, -1);
    std::vector<size_t> open;
    for (size_t i = 0; i < n; ++i) {
        if (parent[i] != kNone) continue;
        depth[i] = 1;
        open.push_back(i);
        // With at most one parent per node and a root having none, each node is pushed at most
        // once, so the walk ends even when other nodes form a loop.
        while (!open.empty()) {
            const size_t at = open.back();
            open.pop_back();
            const auto children = doc["nodes"][at].find("children");
            if (children == doc["nodes"][at].end()) continue;
            for (const Json& child : *children) {
                const size_t c = child.get<size_t>();
                depth[c] = depth[at] + 1;
                // Level 64 passes and level 65 is refused, before the node is pushed.
                if (depth[c] > GltfCheck::kMaxNodeDepth) {
                    Refuse("/nodes/" + std::to_string(c),
                           "the node tree is deeper than " + std::to_string(GltfCheck::kMaxNodeDepth) + " levels");
                }
                open.push_back(c);
            }
        }
    }
    // Nodes no root reaches hang in a loop of parents.
    for (size_t i = 0; i < n; ++i) {
        // If node 1 holds 2 and 2 holds 1, both have a parent, so neither is a root and both keep
        // -1. Their descendants are unreached too, so the node named may hang below the loop.
        if (depth[i] < 0)
            Refuse("/nodes/" + std::to_string(i), "the node tree loops through node " + std::to_string(i));
    }
    const size_t scenes = Count(doc, "scenes");
    for (size_t s = 0; s < scenes; ++s) {
        const auto nodes = doc["scenes"][s].find("nodes");
        if (nodes == doc["scenes"][s].end() || !nodes->is_array()) continue;
        // Made afresh for each scene, so two scenes may share a root.
        std::vector<bool> listed(n, false);
        for (size_t k = 0; k < nodes->size(); ++k) {
            const size_t i = (*nodes)[k].get<size_t>();
            const std::string p = "/scenes/" + std::to_string(s) + "/nodes/" + std::to_string(k);
            if (parent[i] != kNone) {
                Refuse(p, "node " + std::to_string(i) + " is a child of node " + std::to_string(parent[i]) +
                              ", not a root");
            }
            if (listed[i]) Refuse(p, "node " + std::to_string(i) + " is listed twice");
            listed[i] = true;
        }
    }
}

}  // namespace

bool GltfCheck::SplitGlb(std::string_view bytes, std::string_view& json, std::string_view& bin, std::string& error) {
    json = {};
    bin = {};
    // The 12-byte file header and the first chunk's 8-byte header make 20 bytes; testing this
    // first covers the fixed reads up to offset 16.
    if (bytes.size() < 20 || bytes.substr(0, 4) != "glTF") {
        error = "not a binary glTF file";
        return false;
    }
    if (ReadU32(bytes, 4) != 2) {
        error = "glTF version " + std::to_string(ReadU32(bytes, 4)) + ", not 2";
        return false;
    }
    const uint64_t length = ReadU32(bytes, 8);
    // From here on the header's length is the limit, not the file's size, so bytes after it are
    // ignored.
    if (length > bytes.size()) {
        error = "the header gives a length of " + std::to_string(length) + " bytes, but the file has " +
                std::to_string(bytes.size());
        return false;
    }
    const uint64_t jsonLength = ReadU32(bytes, 12);
    // The chunk's type, the bytes "JSON" read as a little-endian number.
    if (ReadU32(bytes, 16) != 0x4E4F534A) {
        error = "the first chunk is not JSON";
        return false;
    }
    // Lengths are 32-bit and added in 64 bits: no sum wraps.
    const uint64_t jsonEnd = 20 + jsonLength;
    if (jsonLength == 0 || jsonEnd > length) {
        error = "the JSON chunk of " + std::to_string(jsonLength) + " bytes runs past the end of the file";
        return false;
    }
    // Both outputs are views into `bytes`, which must outlive them. `json` stays set if a later
    // chunk test fails, so go by the return value.
    json = bytes.substr(20, jsonLength);
    // A file that ends here has no BIN chunk, which is valid and leaves `bin` empty.
    if (jsonEnd == length) return true;
    if (jsonEnd + 8 > length) {
        error = "a chunk header cut short after the JSON";
        return false;
    }
    const uint64_t binLength = ReadU32(bytes, jsonEnd);
    // The bytes "BIN" and a zero, read the same way.
    if (ReadU32(bytes, jsonEnd + 4) != 0x004E4942) {
        error = "the second chunk is not BIN";
        return false;
    }
    if (jsonEnd + 8 + binLength > length) {
        error = "the BIN chunk of " + std::to_string(binLength) + " bytes runs past the end of the file";
        return false;
    }
    bin = bytes.substr(jsonEnd + 8, binLength);
    return true;
}

// `error` is written only on failure, and holds the first fault met, as the throw ends all the
// passes.
bool GltfCheck::Check(const Json& doc, bool binary, size_t binSize, std::string& error) {
    try {
        if (!doc.is_object()) Refuse("/", "a glTF file is a JSON object");
        CheckObjects(doc);
        CheckIndices(doc);
        const std::vector<uint64_t> buffers = CheckBuffers(doc, binary, binSize);
        const std::vector<View> views = CheckViews(doc, buffers);
        CheckAccessors(doc, views);
        CheckNodeTree(doc);
    } catch (const Fault& f) {
        error = f.message;
        return false;
    }
    return true;
}

}  // namespace engine
