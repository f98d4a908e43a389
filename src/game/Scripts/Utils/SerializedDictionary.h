#pragma once
#include <vector>

#include "Scripts/Utils/OrderedDictionary.h"
#include "engine/content/Fields.h"

// A dictionary that content can store: besides its pairs it keeps a key list and a value list,
// filled before it is written and turned back into pairs after it is read. In content it is
// {"keyData": [...], "valueData": [...]}.
template <class K, class V>
class SerializedDictionary : public OrderedDictionary<K, V> {
public:
    // Copies the pairs into the two lists, in order.
    void OnBeforeSerialize() {
        keyData.clear();
        valueData.clear();
        for (const auto& [key, value] : *this) {
            keyData.push_back(key);
            valueData.push_back(value);
        }
    }
    // Rebuilds the pairs from the lists: position i pairs keyData[i] with valueData[i], a later
    // duplicate key wins, and the surplus of the longer list is ignored.
    void OnAfterDeserialize() {
        this->Clear();
        for (size_t i = 0; i < keyData.size() && i < valueData.size(); ++i) this->Set(keyData[i], valueData[i]);
    }

    const std::vector<K>& KeyData() const { return keyData; }
    const std::vector<V>& ValueData() const { return valueData; }

    bool operator==(const SerializedDictionary& other) const { return OrderedDictionary<K, V>::operator==(other); }

private:
    friend struct engine::FieldCodec<SerializedDictionary<K, V>>;
    std::vector<K> keyData;
    std::vector<V> valueData;
};

namespace engine {

template <class K, class V>
struct FieldCodec<SerializedDictionary<K, V>> {
    static void Read(const Json& v, SerializedDictionary<K, V>& out, LoadContext& ctx) {
        detail::ExpectType(v, v.is_object(), "an object with \"keyData\" and \"valueData\"", ctx);
        for (const auto& [key, value] : v.items()) {
            if (key != "keyData" && key != "valueData") {
                PathGuard g(ctx, key);
                ctx.Fail("unknown field '" + key + "'");
            }
        }
        out.keyData.clear();
        out.valueData.clear();
        if (v.contains("keyData")) {
            PathGuard g(ctx, "keyData");
            FieldCodec<std::vector<K>>::Read(v["keyData"], out.keyData, ctx);
        }
        if (v.contains("valueData")) {
            PathGuard g(ctx, "valueData");
            FieldCodec<std::vector<V>>::Read(v["valueData"], out.valueData, ctx);
        }
        // Values that are local references are filled in only once the file is read.
        out.OnAfterDeserialize();
        ctx.AfterResolve([&out] { out.OnAfterDeserialize(); });
    }
    // Writes the lists OnBeforeSerialize would fill, without touching the dictionary.
    static Json Write(const SerializedDictionary<K, V>& v, SaveContext& ctx) {
        std::vector<K> keys;
        std::vector<V> values;
        for (const auto& [key, value] : v) {
            keys.push_back(key);
            values.push_back(value);
        }
        Json out = Json::object();
        out["keyData"] = FieldCodec<std::vector<K>>::Write(keys, ctx);
        out["valueData"] = FieldCodec<std::vector<V>>::Write(values, ctx);
        return out;
    }
};

}  // namespace engine
