#pragma once
#include <array>
#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Scripts/Data/EnumKeyDictionaryConverter.h"
#include "Scripts/Utils/OrderedDictionary.h"
#include "Scripts/Utils/SerializedDictionary.h"
#include "engine/core/DateTime.h"
#include "engine/core/Enum.h"

// The saved game's JSON: members keep the order they are written in.
using SaveJson = nlohmann::ordered_json;

// Writing is straight to text, in one pass: the saved document is turned into JSON once.
namespace savetext {
// Appends the JSON string of `text` (invalid UTF-8 replaced, as the library's writer does).
void Quote(std::string& out, std::string_view text);
void Int(std::string& out, int64_t v);
}  // namespace savetext

// Where a reader of the saved document is, and the faults it met (each with its JSON path).
class SaveReader {
public:
    // Records the fault and returns false, so readers can `return Fail(...)`.
    bool Fail(std::string_view message);
    // The first fault, or empty.
    const std::string& Error() const { return faults_.empty() ? kNone : faults_.front(); }
    // Every fault, as "/path/to/member: what was wrong", in document order.
    const std::vector<std::string>& Faults() const { return faults_; }
    void Push(std::string key) { path_.push_back(std::move(key)); }
    void Pop() { path_.pop_back(); }

private:
    static inline const std::string kNone;
    std::vector<std::string> path_;
    std::vector<std::string> faults_;
};

class SavePathGuard {
public:
    SavePathGuard(SaveReader& r, std::string key) : r_(r) { r_.Push(std::move(key)); }
    ~SavePathGuard() { r_.Pop(); }
    SavePathGuard(const SavePathGuard&) = delete;
    SavePathGuard& operator=(const SavePathGuard&) = delete;

private:
    SaveReader& r_;
};

// How one type is written to the saved document and read back. Read returns false (through
// SaveReader::Fail) when the value is of the wrong kind; whoever holds it then puts the default in
// its place (a record member, a list element) or drops it (a dictionary pair), so one bad value
// costs only itself.
template <class T, class Enable = void>
struct SaveCodec;

// Reads a member, list element or dictionary value. A stored null keeps the value it has (the
// default of a freshly made record) unless the type itself holds null.
template <class T>
bool ReadSaved(const SaveJson& v, T& out, SaveReader& r);

// The members of a saved record in the order they are written: its fields, then its properties.
template <class T>
class SaveFields {
public:
    struct Member {
        std::string name;
        // The member's name as a quoted JSON key with its colon.
        std::string key;
        std::function<void(const T&, std::string&)> write;
        // Empty for read-only properties, which are written and ignored when read.
        std::function<bool(T&, const SaveJson&, SaveReader&)> read;
        // Puts back the value a freshly made record has, after a read that failed.
        std::function<void(T&)> reset;
    };

    template <class M>
    SaveFields& operator()(const char* name, M T::*field) {
        Add({name,
             {},
             [field](const T& self, std::string& out) { SaveCodec<M>::Write(self.*field, out); },
             [field](T& self, const SaveJson& v, SaveReader& r) { return ReadSaved(v, self.*field, r); },
             [field](T& self) { self.*field = T{}.*field; }});
        return *this;
    }
    // A whole number that must lie in lo..hi (a count, an amount, an index); one outside takes
    // the default like any value that cannot be read.
    SaveFields& operator()(const char* name, int T::*field, int lo, int hi = std::numeric_limits<int>::max()) {
        Add({name,
             {},
             [field](const T& self, std::string& out) { savetext::Int(out, self.*field); },
             [field, lo, hi](T& self, const SaveJson& v, SaveReader& r) {
                 int value = self.*field;
                 if (!ReadSaved(v, value, r) || !InRange(value, lo, hi, r)) return false;
                 self.*field = value;
                 return true;
             },
             [field](T& self) { self.*field = T{}.*field; }});
        return *this;
    }
    // Written from the getter; read through the setter, so its rules (clamps) apply; a value
    // outside lo..hi takes the default instead.
    template <class V>
    SaveFields& Property(const char* name, V (T::*get)() const, void (T::*set)(V),
                         V lo = std::numeric_limits<V>::lowest(), V hi = std::numeric_limits<V>::max()) {
        Add({name,
             {},
             [get](const T& self, std::string& out) { SaveCodec<V>::Write((self.*get)(), out); },
             [set, lo, hi](T& self, const SaveJson& v, SaveReader& r) {
                 if (v.is_null()) return true;
                 V value{};
                 if (!SaveCodec<V>::Read(v, value, r) || !InRange(value, lo, hi, r)) return false;
                 (self.*set)(value);
                 return true;
             },
             [get, set](T& self) { (self.*set)((T{}.*get)()); }});
        return *this;
    }
    template <class V>
    SaveFields& ReadOnly(const char* name, V (T::*get)() const) {
        Add({name,
             {},
             [get](const T& self, std::string& out) { SaveCodec<V>::Write((self.*get)(), out); },
             nullptr,
             nullptr});
        return *this;
    }

    const std::vector<Member>& Members() const { return members_; }
    template <class V>
    static bool InRange(V value, V lo, V hi, SaveReader& r) {
        if (value >= lo && value <= hi) return true;
        std::string range = std::to_string(lo) + " to " + std::to_string(hi);
        if (hi == std::numeric_limits<V>::max()) range = "at least " + std::to_string(lo);
        return r.Fail(std::to_string(value) + " is out of range (" + range + ")");
    }
    const Member* Find(const std::string& name) const {
        auto it = byName_.find(name);
        return it == byName_.end() ? nullptr : &members_[it->second];
    }

private:
    void Add(Member m) {
        savetext::Quote(m.key, m.name);
        m.key += ':';
        byName_.emplace(m.name, members_.size());
        members_.push_back(std::move(m));
    }
    std::vector<Member> members_;
    std::unordered_map<std::string, size_t> byName_;
};

template <class T>
concept SavedRecord = requires(SaveFields<T>& f) {
    T::DescribeSave(f);
};

template <SavedRecord T>
const SaveFields<T>& SaveFieldsOf() {
    static const SaveFields<T> fields = [] {
        SaveFields<T> f;
        T::DescribeSave(f);
        return f;
    }();
    return fields;
}

// ---- Values ----

template <>
struct SaveCodec<bool> {
    static void Write(bool v, std::string& out) { out += v ? "true" : "false"; }
    static bool Read(const SaveJson& v, bool& out, SaveReader& r) {
        if (!v.is_boolean()) return r.Fail("expected true or false");
        out = v.get<bool>();
        return true;
    }
};

template <>
struct SaveCodec<int> {
    static void Write(int v, std::string& out) { savetext::Int(out, v); }
    static bool Read(const SaveJson& v, int& out, SaveReader& r);
};

// Floats are written as the shortest decimal that reads back to the same float (0.2, not
// 0.20000000298...).
template <>
struct SaveCodec<float> {
    static void Write(float v, std::string& out);
    static bool Read(const SaveJson& v, float& out, SaveReader& r);
};

template <>
struct SaveCodec<std::string> {
    static void Write(const std::string& v, std::string& out) { savetext::Quote(out, v); }
    static bool Read(const SaveJson& v, std::string& out, SaveReader& r) {
        if (!v.is_string()) return r.Fail("expected a string");
        out = v.get<std::string>();
        return true;
    }
};

// A text that may be null.
template <>
struct SaveCodec<std::optional<std::string>> {
    static constexpr bool kHoldsNull = true;
    static void Write(const std::optional<std::string>& v, std::string& out) {
        if (v) {
            savetext::Quote(out, *v);
        } else {
            out += "null";
        }
    }
    static bool Read(const SaveJson& v, std::optional<std::string>& out, SaveReader& r) {
        if (v.is_null()) {
            out.reset();
            return true;
        }
        std::string text;
        if (!SaveCodec<std::string>::Read(v, text, r)) return false;
        out = std::move(text);
        return true;
    }
};

template <>
struct SaveCodec<engine::DateTime> {
    static void Write(const engine::DateTime& v, std::string& out) { savetext::Quote(out, v.ToRoundTripString()); }
    static bool Read(const SaveJson& v, engine::DateTime& out, SaveReader& r) {
        if (!v.is_string() || !engine::DateTime::TryParseRoundTrip(v.get_ref<const std::string&>(), out)) {
            return r.Fail("expected an ISO 8601 date and time");
        }
        return true;
    }
};

// Enum values are written as numbers; numbers and names (in any letter case) are read.
template <engine::ReflectedEnum E>
struct SaveCodec<E> {
    static void Write(E v, std::string& out) { savetext::Int(out, static_cast<int>(v)); }
    static bool Read(const SaveJson& v, E& out, SaveReader& r);
};

template <class T, class A>
struct SaveCodec<std::vector<T, A>> {
    static void Write(const std::vector<T, A>& list, std::string& out) {
        out += '[';
        for (size_t i = 0; i < list.size(); ++i) {
            if (i) out += ',';
            SaveCodec<T>::Write(list[i], out);
        }
        out += ']';
    }
    static bool Read(const SaveJson& v, std::vector<T, A>& out, SaveReader& r) {
        if (!v.is_array()) return r.Fail("expected an array");
        out.clear();
        out.resize(v.size());
        for (size_t i = 0; i < v.size(); ++i) {
            SavePathGuard g(r, std::to_string(i));
            if constexpr (std::is_same_v<T, bool>) {
                bool b = false;
                ReadSaved(v[i], b, r);
                out[i] = b;
            } else if (!ReadSaved(v[i], out[i], r)) {
                out[i] = T{};
            }
        }
        return true;
    }
};

// A fixed-length array: a stored list of another length fills what it has and drops the rest.
template <class T, size_t N>
struct SaveCodec<std::array<T, N>> {
    static void Write(const std::array<T, N>& list, std::string& out) {
        out += '[';
        for (size_t i = 0; i < N; ++i) {
            if (i) out += ',';
            SaveCodec<T>::Write(list[i], out);
        }
        out += ']';
    }
    static bool Read(const SaveJson& v, std::array<T, N>& out, SaveReader& r) {
        if (!v.is_array()) return r.Fail("expected an array");
        out = {};
        for (size_t i = 0; i < v.size() && i < N; ++i) {
            SavePathGuard g(r, std::to_string(i));
            if (!ReadSaved(v[i], out[i], r)) out[i] = T{};
        }
        return true;
    }
};

// ---- Dictionaries ----

// Dictionary keys as member names: strings as they are, whole numbers as decimal text, enums by
// name. A name that is not a key of the type drops its pair, not the document.
template <class K, class Enable = void>
struct SaveKey;

template <>
struct SaveKey<std::string> {
    static std::string Text(const std::string& k) { return k; }
    static bool Parse(const std::string& text, std::string& out) {
        out = text;
        return true;
    }
};

template <>
struct SaveKey<int> {
    static std::string Text(int k) { return std::to_string(k); }
    static bool Parse(const std::string& text, int& out) {
        const char* end = text.data() + text.size();
        const auto [ptr, ec] = std::from_chars(text.data(), end, out);
        return ec == std::errc() && ptr == end;
    }
};

template <engine::ReflectedEnum E>
struct SaveKey<E> {
    static std::string Text(E k) { return engine::EnumName(k); }
    static bool Parse(const std::string& text, E& out) { return EnumKeyDictionaryConverter::TryParseKey(text, out); }
};

template <class K, class V>
struct SaveCodec<OrderedDictionary<K, V>> {
    static void Write(const OrderedDictionary<K, V>& d, std::string& out) {
        out += '{';
        bool first = true;
        for (const auto& [key, value] : d) {
            if (!first) out += ',';
            first = false;
            savetext::Quote(out, SaveKey<K>::Text(key));
            out += ':';
            SaveCodec<V>::Write(value, out);
        }
        out += '}';
    }
    // Replaces whatever the dictionary held; a pair whose value cannot be read is dropped.
    static bool Read(const SaveJson& v, OrderedDictionary<K, V>& out, SaveReader& r) {
        out.Clear();
        if (!v.is_object()) return r.Fail("expected an object");
        out.Reserve(v.size());
        for (const auto& [name, value] : v.items()) {
            K key{};
            if (!SaveKey<K>::Parse(name, key)) continue;
            SavePathGuard g(r, name);
            V item{};
            if (ReadSaved(value, item, r)) out.Set(key, std::move(item));
        }
        return true;
    }
};

// Saved like a plain dictionary; its content lists are not written.
template <class K, class V>
struct SaveCodec<SerializedDictionary<K, V>> {
    static void Write(const SerializedDictionary<K, V>& d, std::string& out) {
        SaveCodec<OrderedDictionary<K, V>>::Write(d, out);
    }
    static bool Read(const SaveJson& v, SerializedDictionary<K, V>& out, SaveReader& r) {
        return SaveCodec<OrderedDictionary<K, V>>::Read(v, out, r);
    }
};

// ---- Records ----

template <SavedRecord T>
struct SaveCodec<T> {
    static void Write(const T& v, std::string& out) {
        out += '{';
        bool first = true;
        for (const auto& m : SaveFieldsOf<T>().Members()) {
            if (!first) out += ',';
            first = false;
            out += m.key;
            m.write(v, out);
        }
        out += '}';
    }
    // Members the record does not know are ignored; members missing, or that cannot be read, keep
    // their defaults.
    static bool Read(const SaveJson& v, T& out, SaveReader& r) {
        if (!v.is_object()) return r.Fail("expected an object");
        const SaveFields<T>& fields = SaveFieldsOf<T>();
        for (const auto& [name, value] : v.items()) {
            const auto* m = fields.Find(name);
            if (!m || !m->read) continue;
            SavePathGuard g(r, name);
            if (!m->read(out, value, r)) m->reset(out);
        }
        return true;
    }
};

template <class T>
concept SaveHoldsNull = requires {
    SaveCodec<T>::kHoldsNull;
};

template <class T>
bool ReadSaved(const SaveJson& v, T& out, SaveReader& r) {
    if constexpr (!SaveHoldsNull<T>) {
        if (v.is_null()) return true;
    }
    return SaveCodec<T>::Read(v, out, r);
}

// ---- Enum rules ----

template <engine::ReflectedEnum E>
bool SaveCodec<E>::Read(const SaveJson& v, E& out, SaveReader& r) {
    if (v.is_string()) {
        if (!EnumKeyDictionaryConverter::TryParseName(v.get_ref<const std::string&>(), out)) {
            return r.Fail("'" + v.get<std::string>() + "' is not a " +
                          std::string(engine::EnumTableFor<E>().TypeName()));
        }
        return true;
    }
    int n = 0;
    if (!SaveCodec<int>::Read(v, n, r)) return false;
    out = static_cast<E>(n);
    return true;
}
