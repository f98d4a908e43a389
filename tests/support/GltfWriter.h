#pragma once
#include <cstdint>
#include <cstring>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace test {

// Builds small glTF binary files in tests: append typed arrays to the one buffer, each as its own
// buffer view and accessor, then write the header, JSON and BIN chunks.
class GltfWriter {
public:
    nlohmann::json doc = {{"asset", {{"version", "2.0"}}}};

    // Adds an accessor over the values; returns its index. `type` is "SCALAR", "VEC3", "MAT4"...
    int Floats(const std::vector<float>& v, const char* type, int width) {
        return Add(v.data(), v.size() * 4, 5126, static_cast<int>(v.size()) / width, type);
    }
    int Shorts(const std::vector<uint16_t>& v, const char* type, int width) {
        return Add(v.data(), v.size() * 2, 5123, static_cast<int>(v.size()) / width, type);
    }
    int Indices(const std::vector<uint32_t>& v) {
        return Add(v.data(), v.size() * 4, 5125, static_cast<int>(v.size()), "SCALAR");
    }

    // A writer holding a .glb file's JSON and BIN chunk, to change and write again (no checks: the
    // file is one the test trusts).
    static GltfWriter FromGlb(const std::string& glb) {
        GltfWriter w;
        const auto u32 = [&glb](size_t at) {
            uint32_t x = 0;
            std::memcpy(&x, glb.data() + at, 4);
            return x;
        };
        const uint32_t jsonLength = u32(12);
        w.doc = nlohmann::json::parse(glb.substr(20, jsonLength));
        const size_t binAt = 20 + jsonLength;
        if (binAt + 8 <= glb.size()) w.bin_ = glb.substr(binAt + 8, u32(binAt));
        return w;
    }

    // The BIN chunk, to change in place.
    std::string& Bin() { return bin_; }

    std::string Glb() {
        doc["buffers"] = nlohmann::json::array({{{"byteLength", bin_.size()}}});
        return Glb(doc.dump());
    }
    // The file with `json` as its JSON chunk: text a JSON writer would not write (NaN, deep nesting).
    std::string Glb(std::string json) const {
        while (json.size() % 4) json += ' ';
        std::string bin = bin_;
        while (bin.size() % 4) bin += '\0';
        std::string out;
        const auto u32 = [&out](uint32_t x) { out.append(reinterpret_cast<const char*>(&x), 4); };
        out += "glTF";
        u32(2);
        u32(static_cast<uint32_t>(12 + 8 + json.size() + 8 + bin.size()));
        u32(static_cast<uint32_t>(json.size()));
        out += "JSON";
        out += json;
        u32(static_cast<uint32_t>(bin.size()));
        out += std::string("BIN\0", 4);
        out += bin;
        return out;
    }

private:
    int Add(const void* data, size_t bytes, int componentType, int count, const char* type) {
        while (bin_.size() % 4) bin_ += '\0';
        const size_t offset = bin_.size();
        bin_.append(static_cast<const char*>(data), bytes);
        doc["bufferViews"].push_back({{"buffer", 0}, {"byteOffset", offset}, {"byteLength", bytes}});
        doc["accessors"].push_back({{"bufferView", doc["bufferViews"].size() - 1},
                                    {"componentType", componentType},
                                    {"count", count},
                                    {"type", type}});
        return static_cast<int>(doc["accessors"].size()) - 1;
    }
    std::string bin_;
};

}  // namespace test
