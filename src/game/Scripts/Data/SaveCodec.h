#pragma once
#include <algorithm>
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
#include <utility>
#include <vector>

#include "Scripts/Data/EnumKeyDictionaryConverter.h"
#include "Scripts/Data/UnknownSaveMembers.h"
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
// The shortest decimal that reads back to the same float (0.2, not 0.20000000298...); null when
// it is not finite.
void Float(std::string& out, float v);
}  // namespace savetext

// Where a reader of the saved document is, and the faults it met (each with its JSON path).
class SaveReader {
public:
    static inline const std::string kDefaultUsed = "the default is used instead";

    // Records a value that cannot be read (whoever holds it puts its default in its place) and
    // returns false, so readers can `return Fail(...)`.
    bool Fail(std::string_view message);
    // Records a value that was read but out of range and was brought into it; `used` says what
    // is used instead ("1 is used instead").
    void Clamped(std::string_view message, std::string_view used);
    // Records a whole record the document does not hold (or holds as null) at the current path.
    void Missing();
    // The first fault, or empty.
    const std::string& Error() const { return faults_.empty() ? kNone : faults_.front(); }
    // Every fault, as "/path/to/member: what was wrong", in document order.
    const std::vector<std::string>& Faults() const { return faults_; }
    // What became of each fault, in the same order (kDefaultUsed, "1 is used instead").
    const std::vector<std::string>& Remedies() const { return remedies_; }
    // The path of every record that was missing and starts from its defaults.
    const std::vector<std::string>& MissingRecords() const { return missing_; }
    void Push(std::string key) { path_.push_back(std::move(key)); }
    void Pop() { path_.pop_back(); }

private:
    std::string Path() const;
    static inline const std::string kNone;
    std::vector<std::string> path_;
    std::vector<std::string> faults_;
    std::vector<std::string> remedies_;
    std::vector<std::string> missing_;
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

template <class T>
class SaveFields;

template <class T>
concept SavedRecord = requires(SaveFields<T>& f) {
    T::DescribeSave(f);
};

// A dictionary's codec: it can keep the pairs whose keys it cannot read, and write them back.
template <class M>
concept SavedDictionary = requires {
    SaveCodec<M>::kDictionary;
};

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
        // The member is a record itself: a document without it is logged.
        bool record = false;
    };

    template <class M>
    SaveFields& operator()(const char* name, M T::*field) {
        if constexpr (SavedDictionary<M>) {
            // Pairs whose keys this build cannot read are kept with the record and written back.
            const std::string member = name;
            Add({name,
                 {},
                 [field, member](const T& self, std::string& out) {
                     SaveCodec<M>::Write(self.*field, out, self.unknownMembers.KeysOf(member));
                 },
                 [field, member](T& self, const SaveJson& v, SaveReader& r) {
                     if (v.is_null()) return true;
                     SaveTexts unknown;
                     const bool read = SaveCodec<M>::Read(v, self.*field, r, &unknown);
                     self.unknownMembers.SetKeysOf(member, std::move(unknown));
                     return read;
                 },
                 [field, member](T& self) {
                     self.*field = T{}.*field;
                     self.unknownMembers.SetKeysOf(member, {});
                 }});
        } else {
            Add({name,
                 {},
                 [field](const T& self, std::string& out) { SaveCodec<M>::Write(self.*field, out); },
                 [field](T& self, const SaveJson& v, SaveReader& r) { return ReadSaved(v, self.*field, r); },
                 [field](T& self) { self.*field = T{}.*field; },
                 SavedRecord<M>});
        }
        return *this;
    }
    // A number that must lie in the range `range` gives (asked at each read, so it may follow the
    // configuration); one outside is clamped into it, a fault that names it.
    SaveFields& operator()(const char* name, float T::*field, std::function<std::pair<float, float>()> range) {
        Add({name,
             {},
             [field](const T& self, std::string& out) { savetext::Float(out, self.*field); },
             [field, range](T& self, const SaveJson& v, SaveReader& r) {
                 float value = self.*field;
                 if (!ReadSaved(v, value, r)) return false;
                 const auto [lo, hi] = range();
                 if (!(value >= lo && value <= hi)) {
                     const float used = std::clamp(value, lo, hi);
                     r.Clamped(FloatText(value) + " is out of range (" + RangeText(lo, hi) + ")",
                               FloatText(used) + " is used instead");
                     value = used;
                 }
                 self.*field = value;
                 return true;
             },
             [field](T& self) { self.*field = T{}.*field; }});
        return *this;
    }
    SaveFields& operator()(const char* name, float T::*field, float lo, float hi) {
        return (*this)(name, field, std::function<std::pair<float, float>()>([lo, hi] { return std::pair{lo, hi}; }));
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
    // The index of a member in Members(), or -1.
    int Find(const std::string& name) const {
        auto it = byName_.find(name);
        return it == byName_.end() ? -1 : static_cast<int>(it->second);
    }

private:
    // A number as a message shows it: six digits at most (0.45, not the float's 0.45000002).
    static std::string FloatText(float v) {
        char text[32];
        const auto written = std::to_chars(text, text + sizeof text, v, std::chars_format::general, 6);
        return std::string(text, written.ptr);
    }
    static std::string RangeText(float lo, float hi) {
        if (hi == std::numeric_limits<float>::max()) return "at least " + FloatText(lo);
        return FloatText(lo) + " to " + FloatText(hi);
    }
    void Add(Member m) {
        savetext::Quote(m.key, m.name);
        m.key += ':';
        byName_.emplace(m.name, members_.size());
        members_.push_back(std::move(m));
    }
    std::vector<Member> members_;
    std::unordered_map<std::string, size_t> byName_;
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

template <>
struct SaveCodec<float> {
    static void Write(float v, std::string& out) { savetext::Float(out, v); }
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

// Writes a JSON text as it was stored under `name` (a member or a key), after `first` others.
void AppendKept(std::string& out, bool& first, const std::string& name, const std::string& json);

template <class K, class V>
struct SaveCodec<OrderedDictionary<K, V>> {
    static constexpr bool kDictionary = true;
    // `unknown`: pairs kept from the stored document whose keys are no keys of K, written after.
    static void Write(const OrderedDictionary<K, V>& d, std::string& out, const SaveTexts* unknown = nullptr) {
        out += '{';
        bool first = true;
        for (const auto& [key, value] : d) {
            if (!first) out += ',';
            first = false;
            savetext::Quote(out, SaveKey<K>::Text(key));
            out += ':';
            SaveCodec<V>::Write(value, out);
        }
        if (unknown) {
            for (const auto& [key, json] : *unknown) AppendKept(out, first, key, json);
        }
        out += '}';
    }
    // Replaces whatever the dictionary held; a pair whose value cannot be read is dropped. A pair
    // whose key is no key of K goes to `unknown` as its JSON text (dropped without one).
    static bool Read(const SaveJson& v, OrderedDictionary<K, V>& out, SaveReader& r, SaveTexts* unknown = nullptr) {
        out.Clear();
        if (unknown) unknown->clear();
        if (!v.is_object()) return r.Fail("expected an object");
        out.Reserve(v.size());
        for (const auto& [name, value] : v.items()) {
            K key{};
            if (!SaveKey<K>::Parse(name, key)) {
                if (unknown)
                    unknown->emplace_back(name, value.dump(-1, ' ', false, SaveJson::error_handler_t::replace));
                continue;
            }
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
    static constexpr bool kDictionary = true;
    static void Write(const SerializedDictionary<K, V>& d, std::string& out, const SaveTexts* unknown = nullptr) {
        SaveCodec<OrderedDictionary<K, V>>::Write(d, out, unknown);
    }
    static bool Read(const SaveJson& v, SerializedDictionary<K, V>& out, SaveReader& r, SaveTexts* unknown = nullptr) {
        return SaveCodec<OrderedDictionary<K, V>>::Read(v, out, r, unknown);
    }
};

// ---- Records ----

template <SavedRecord T>
struct SaveCodec<T> {
    static_assert(std::is_same_v<decltype(T::unknownMembers), UnknownSaveMembers>,
                  "a saved record keeps what it cannot read in a member `UnknownSaveMembers unknownMembers`");

    static void Write(const T& v, std::string& out) {
        out += '{';
        bool first = true;
        for (const auto& m : SaveFieldsOf<T>().Members()) {
            if (!first) out += ',';
            first = false;
            out += m.key;
            m.write(v, out);
        }
        for (const auto& [name, json] : v.unknownMembers.members) AppendKept(out, first, name, json);
        out += '}';
    }
    // Members the record does not know are kept as they are, to be written back; members missing,
    // or that cannot be read, keep their defaults (a missing record is noted in the reader).
    static bool Read(const SaveJson& v, T& out, SaveReader& r) {
        if (!v.is_object()) return r.Fail("expected an object");
        const SaveFields<T>& fields = SaveFieldsOf<T>();
        const auto& members = fields.Members();
        std::vector<bool> held(members.size(), false);
        out.unknownMembers.members.clear();
        for (const auto& [name, value] : v.items()) {
            const int index = fields.Find(name);
            if (index < 0) {
                out.unknownMembers.members.emplace_back(name,
                                                        value.dump(-1, ' ', false, SaveJson::error_handler_t::replace));
                continue;
            }
            const auto& m = members[static_cast<size_t>(index)];
            held[static_cast<size_t>(index)] = !value.is_null();
            if (!m.read) continue;
            SavePathGuard g(r, name);
            if (!m.read(out, value, r)) m.reset(out);
        }
        for (size_t i = 0; i < members.size(); ++i) {
            if (!members[i].record || held[i]) continue;
            SavePathGuard g(r, members[i].name);
            r.Missing();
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
