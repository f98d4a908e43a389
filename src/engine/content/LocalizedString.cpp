/*
 * Looks a text up by its key at each Get, so a change of text source shows at once, and keeps only
 * the key in JSON.
 */
#include "engine/content/LocalizedString.h"

#include "engine/content/Fields.h"
#include "engine/core/Bound.h"

namespace engine {

std::string LocalizedString::Get() const {
    if (key.empty()) return {};
    const TextSource* source = Bound<const TextSource>::Get();
    return source ? source->Get(key) : key;
}

void FieldCodec<LocalizedString>::Read(const Json& v, LocalizedString& out, LoadContext& ctx) {
    // Other members of the object are ignored; an object without "key" goes to the string reader.
    if (v.is_object() && v.contains("key")) {
        FieldCodec<std::string>::Read(v["key"], out.key, ctx);
        return;
    }
    FieldCodec<std::string>::Read(v, out.key, ctx);
}

Json FieldCodec<LocalizedString>::Write(const LocalizedString& v, SaveContext&) { return Json(v.key); }

}  // namespace engine
