/*
 * Turns C++ members into named, type-erased readers and writers, and holds the codecs that move
 * values between them and JSON. Register and StructInfo run a class's Describe with a Fields
 * builder, which stores lambdas in a TypeInfo; a reader later finds a field by its JSON key and
 * calls its lambda with a void* to the object. That pointer must be to the very type the table was
 * built for. Codecs nest for lists and structs, and a refused value ends the read by throwing
 * through LoadContext::Fail.
 */
#pragma once
#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/content/LoadContext.h"
#include "engine/content/LocalizedString.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/SyncedField.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/Component.h"

namespace engine {

// How a field type is read from content and written back. Specialise it for new value types.
template <class T, class Enable = void>
struct FieldCodec;

template <class T>
concept Described = requires {
    &T::Describe;
};

namespace detail {
// Declared for decltype alone and never called: matching &T::Describe against the parameter
// deduces X. If a class only inherits Base::Describe(Fields<Base>&), X is Base, and the builder
// must then be a Fields<Base>.
template <class X>
X DescribeArg(void (*)(Fields<X>&));
// The class whose Describe T uses (T's own, or the nearest base's).
template <class T>
using DescribedAs = decltype(DescribeArg(&T::Describe));

const char* JsonTypeName(const Json& v);
void ExpectType(const Json& v, bool ok, const char* wanted, LoadContext& ctx);
// "the number 1e+38 is out of range (from 0 to 100)".
std::string OutOfRange(const Json& v, double min, double max);
}  // namespace detail

// The values a number field may take from content, both ends included.
template <class T>
struct FieldRange {
    T min;
    T max;
};

// The builder a class's Describe fills in: its fields and methods by name.
template <class T>
class Fields {
public:
    Fields(TypeInfo& info, std::function<T*(void*)> cast) : info_(info), cast_(std::move(cast)) {}

    // A field; the name is the one content uses.
    template <class C, class M>
    Fields& operator()(const char* name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>, "the member must belong to the described class or a base");
        // The stored lambdas outlive this builder, a local in Register and StructInfo, so they
        // hold their own copy of the cast instead of `this`.
        auto cast = cast_;
        FieldInfo field;
        field.name = name;
        // The void* becomes a T* first and a C* second: with several bases, C may sit at an offset
        // inside T, and going straight from void* to C* would miss it.
        field.read = [cast, member](void* self, const Json& v, LoadContext& ctx) {
            FieldCodec<M>::Read(v, static_cast<C*>(cast(self))->*member, ctx);
        };
        field.write = [cast, member](const void* self, SaveContext& ctx) {
            return FieldCodec<M>::Write(static_cast<C*>(cast(const_cast<void*>(self)))->*member, ctx);
        };
        // A scene event's codec lists its calls.
        if constexpr (requires(const M& m) { FieldCodec<M>::Calls(m); }) {
            field.calls = [cast, member](const void* self) {
                return FieldCodec<M>::Calls(static_cast<C*>(cast(const_cast<void*>(self)))->*member);
            };
        }
        Put(info_.fields, std::move(field));
        return *this;
    }

    // A number field content must give within `range`: a value outside it is refused with its
    // pointer, so no content number the game cannot use soundly (a speed of 1e38) gets in.
    template <class C, class M>
    Fields& operator()(const char* name, M C::*member, FieldRange<M> range) {
        static_assert(std::is_arithmetic_v<M>, "only number fields have ranges");
        // The plain overload sets up the name and the writer; only the reader is replaced below.
        // Find cannot return null here, since Put has just stored an entry with this name.
        operator()(name, member);
        auto cast = cast_;
        FieldInfo& field = *Find(info_.fields, name);
        field.read = [cast, member, range](void* self, const Json& v, LoadContext& ctx) {
            // Read into a local, so a refused number never reaches the object. In a float field
            // with a range of 0 to 100, 100 passes and 100.5 throws; the negated test refuses NaN
            // as well, which fails both comparisons.
            M value{};
            FieldCodec<M>::Read(v, value, ctx);
            if (!(value >= range.min && value <= range.max)) {
                ctx.Fail(detail::OutOfRange(v, static_cast<double>(range.min), static_cast<double>(range.max)));
            }
            static_cast<C*>(cast(self))->*member = value;
        };
        return *this;
    }

    // A field read and written through accessors.
    template <class V>
    Fields& Property(const char* name, std::function<V(const T&)> get, std::function<void(T&, V)> set) {
        auto cast = cast_;
        FieldInfo field;
        field.name = name;
        field.read = [cast, set](void* self, const Json& v, LoadContext& ctx) {
            // Starts from V's own default, not from what `get` returns, so parts of a struct that
            // content leaves out are reset. `set` runs once, after the whole value has been read
            // without error.
            V value{};
            FieldCodec<V>::Read(v, value, ctx);
            set(*cast(self), std::move(value));
        };
        field.write = [cast, get](const void* self, SaveContext& ctx) {
            return FieldCodec<V>::Write(get(*cast(const_cast<void*>(self))), ctx);
        };
        Put(info_.fields, std::move(field));
        return *this;
    }

    // A method scene events may call, with no argument; `raises` names the scene events of the
    // same object it may raise.
    template <class C, class R>
    Fields& Method(const char* name, R (C::*method)(), std::initializer_list<const char*> raises = {}) {
        auto cast = cast_;
        MethodInfo m;
        m.name = name;
        m.arity = 0;
        m.raises.assign(raises.begin(), raises.end());
        // Any argument the event carries is ignored, and so is the method's result.
        m.invoke = [cast, method](void* self, const std::any*) { (static_cast<C*>(cast(self))->*method)(); };
        Put(info_.methods, std::move(m));
        return *this;
    }

    // A method scene events may call with one argument: the event's, or one fixed in content.
    template <class C, class R, class A>
    Fields& Method(const char* name, R (C::*method)(A), std::initializer_list<const char*> raises = {}) {
        using Arg = std::decay_t<A>;
        auto cast = cast_;
        MethodInfo m;
        m.name = name;
        m.arity = 1;
        m.raises.assign(raises.begin(), raises.end());
        m.argType = &typeid(Arg);
        // The any must hold exactly an Arg, since any_cast does not convert: an int offered to a
        // float method yields null, and then the method is not called and nothing is reported.
        m.invoke = [cast, method](void* self, const std::any* arg) {
            const Arg* value = arg ? std::any_cast<Arg>(arg) : nullptr;
            if (value) (static_cast<C*>(cast(self))->*method)(*value);
        };
        m.parseArg = [](const Json& v, LoadContext& ctx) -> std::any {
            Arg value{};
            FieldCodec<Arg>::Read(v, value, ctx);
            return value;
        };
        m.writeArg = [](const std::any& v, SaveContext& ctx) -> Json {
            const Arg* value = std::any_cast<Arg>(&v);
            return value ? FieldCodec<Arg>::Write(*value, ctx) : Json();
        };
        Put(info_.methods, std::move(m));
        return *this;
    }

    // Adds the fields and methods of a base class.
    template <class Base>
    Fields& Inherit() {
        using X = detail::DescribedAs<Base>;
        static_assert(std::is_base_of_v<X, T>);
        // The base fills the same TypeInfo through a cast chained from void* to T* to X*. Where
        // both define a name, the later call wins: Inherit first lets the class replace a base
        // entry, Inherit last puts the base's back.
        auto cast = cast_;
        Fields<X> base(info_, [cast](void* p) -> X* { return static_cast<X*>(cast(p)); });
        X::Describe(base);
        return *this;
    }

private:
    template <class Item>
    static Item* Find(std::vector<Item>& list, const char* name) {
        for (auto& existing : list) {
            if (existing.name == name) return &existing;
        }
        return nullptr;
    }
    template <class Item>
    static void Put(std::vector<Item>& list, Item item) {
        for (auto& existing : list) {
            if (existing.name == item.name) {
                // The whole entry is swapped in place, so no lambda of the old one (such as
                // `calls`) lingers and names stay unique.
                existing = std::move(item);
                return;
            }
        }
        list.push_back(std::move(item));
    }

    TypeInfo& info_;
    std::function<T*(void*)> cast_;
};

// Builds the TypeInfo in two steps: kind, factory and casts first, then the fields, which Describe
// writes into the entry that Add returns. T's base class picks the kind, and Component is tested
// before Asset.
template <class T>
bool TypeRegistry::Register(const char* name) {
    auto info = std::make_unique<TypeInfo>();
    info->name = name;
    info->cppType = std::type_index(typeid(T));
    if constexpr (std::is_base_of_v<Component, T>) {
        info->kind = TypeKind::Component;
        info->hooks = HookMaskOf<T>();
    } else if constexpr (std::is_base_of_v<Asset, T>) {
        info->kind = TypeKind::Asset;
    } else {
        info->kind = TypeKind::Struct;
    }
    if constexpr (std::is_base_of_v<Object, T>) {
        // Abstract classes and those without a default constructor get no `create`; ObjectCopier
        // skips components of such types.
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
            info->create = [] { return std::unique_ptr<Object>(new T()); };
        }
        // The void* must be made from a T*, not straight from the Object*, as the cast given to
        // the builder below turns it back into a T*; the two addresses can differ.
        info->fromObject = [](Object* o) -> void* { return static_cast<T*>(o); };
    }
    TypeInfo& added = Add(std::move(info));
    if constexpr (Described<T>) {
        using X = detail::DescribedAs<T>;
        Fields<X> f(added, [](void* p) -> X* { return static_cast<T*>(p); });
        X::Describe(f);
    }
    return true;
}

// The field table of a plain serialisable struct, built on first use.
template <class T>
const TypeInfo& StructInfo() {
    // Built once, on the first call, with the thread-safe start of a local static. Describe only
    // stores lambdas, and codecs ask for StructInfo when they run, so a struct that holds a list
    // of its own type does not re-enter this initialiser.
    static const TypeInfo info = [] {
        TypeInfo i;
        i.name = typeid(T).name();
        i.kind = TypeKind::Struct;
        i.cppType = std::type_index(typeid(T));
        using X = detail::DescribedAs<T>;
        Fields<X> f(i, [](void* p) -> X* { return static_cast<T*>(p); });
        X::Describe(f);
        return i;
    }();
    return info;
}

// ---- Codecs ----

template <>
struct FieldCodec<bool> {
    static void Read(const Json& v, bool& out, LoadContext& ctx);
    static Json Write(bool v, SaveContext&);
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
    static void Read(const Json& v, T& out, LoadContext& ctx) {
        detail::ExpectType(v, v.is_number(), "a number", ctx);
        // Numbers outside the field's type are refused: a cast would wrap them or be undefined.
        const double d = v.get<double>();
        if constexpr (std::is_integral_v<T>) {
            // A whole value written as a decimal is accepted: 3.0 reads as 3, while 3.5 throws.
            if (!v.is_number_integer() && !v.is_number_unsigned() && d != std::trunc(d)) {
                ctx.Fail("expected a whole number");
            }
            // Integers are compared as 64-bit integers, since a double cannot hold each one
            // exactly. Unsigned comes first because is_number_integer is also true for unsigned
            // numbers, and one above the int64_t range would turn negative. For an int8_t, 300
            // fails against 127 and -200 against -128.
            const bool fits =
                v.is_number_unsigned() ? v.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<T>::max())
                : v.is_number_integer()
                    ? v.get<int64_t>() >= static_cast<int64_t>(std::numeric_limits<T>::min()) &&
                          (v.get<int64_t>() < 0 || static_cast<uint64_t>(v.get<int64_t>()) <=
                                                       static_cast<uint64_t>(std::numeric_limits<T>::max()))
                    : d >= static_cast<double>(std::numeric_limits<T>::min()) &&
                          d <= static_cast<double>(std::numeric_limits<T>::max());
            if (!fits) ctx.Fail("the number " + v.dump() + " is out of range");
        } else {
            // Written so that NaN fails too. A float field refuses 1e39, which is beyond its
            // largest value of about 3.4e38.
            if (!(std::fabs(d) <= static_cast<double>(std::numeric_limits<T>::max()))) {
                ctx.Fail("the number " + v.dump() + " is out of range");
            }
        }
        out = v.get<T>();
    }
    static Json Write(T v, SaveContext&) { return Json(v); }
};

template <>
struct FieldCodec<std::string> {
    static void Read(const Json& v, std::string& out, LoadContext& ctx);
    static Json Write(const std::string& v, SaveContext&);
};

template <ReflectedEnum E>
struct FieldCodec<E> {
    static void Read(const Json& v, E& out, LoadContext& ctx) {
        if (v.is_string()) {
            if (!EnumParse(v.get<std::string>(), out)) {
                ctx.Fail("'" + v.get<std::string>() + "' is not a " + std::string(EnumTableFor<E>().TypeName()));
            }
            return;
        }
        detail::ExpectType(v, v.is_number_integer(), "an enum name or number", ctx);
        // A cast would accept any number, so one that matches no enumerator is refused before it.
        const int64_t n = v.get<int64_t>();
        if (!EnumIsDefined<E>(n))
            ctx.Fail(std::to_string(n) + " is not a " + std::string(EnumTableFor<E>().TypeName()));
        out = static_cast<E>(n);
    }
    static Json Write(E v, SaveContext&) { return Json(EnumName(v)); }
};

template <>
struct FieldCodec<Vec2> {
    static void Read(const Json& v, Vec2& out, LoadContext& ctx);
    static Json Write(const Vec2& v, SaveContext&);
};
template <>
struct FieldCodec<Vec3> {
    static void Read(const Json& v, Vec3& out, LoadContext& ctx);
    static Json Write(const Vec3& v, SaveContext&);
};
template <>
struct FieldCodec<Vec4> {
    static void Read(const Json& v, Vec4& out, LoadContext& ctx);
    static Json Write(const Vec4& v, SaveContext&);
};
// Rotations are Euler degrees [x, y, z] in content.
template <>
struct FieldCodec<Quat> {
    static void Read(const Json& v, Quat& out, LoadContext& ctx);
    static Json Write(const Quat& v, SaveContext&);
};
// Colours are [r, g, b], [r, g, b, a] or "#RRGGBB" / "#RRGGBBAA".
template <>
struct FieldCodec<Color> {
    static void Read(const Json& v, Color& out, LoadContext& ctx);
    static Json Write(const Color& v, SaveContext&);
};

template <class T>
struct FieldCodec<SyncedField<T>> {
    static void Read(const Json& v, SyncedField<T>& out, LoadContext& ctx) {
        // Starts from the current value, so a struct keeps the parts content omits, and the result
        // is assigned back once, after the read has succeeded.
        T value = out.Get();
        FieldCodec<T>::Read(v, value, ctx);
        out = value;
    }
    static Json Write(const SyncedField<T>& v, SaveContext& ctx) { return FieldCodec<T>::Write(v.Get(), ctx); }
};

template <class T, class A>
struct FieldCodec<std::vector<T, A>> {
    static void Read(const Json& v, std::vector<T, A>& out, LoadContext& ctx) {
        detail::ExpectType(v, v.is_array(), "an array", ctx);
        out.clear();
        // Sized once before the reads: a $ref element is filled in later through the address of
        // its slot, and growing the list item by item would move the slots. Clearing first makes
        // each element start from its default.
        out.resize(v.size());
        for (size_t i = 0; i < v.size(); ++i) {
            PathGuard g(ctx, i);
            // vector<bool> hands out proxies, which cannot bind to the codec's bool&, so the value
            // passes through a local.
            if constexpr (std::is_same_v<T, bool>) {
                bool b = false;
                FieldCodec<bool>::Read(v[i], b, ctx);
                out[i] = b;
            } else {
                FieldCodec<T>::Read(v[i], out[i], ctx);
            }
        }
    }
    static Json Write(const std::vector<T, A>& list, SaveContext& ctx) {
        Json out = Json::array();
        for (const auto& item : list) out.push_back(FieldCodec<T>::Write(item, ctx));
        return out;
    }
};

template <class T, size_t N>
struct FieldCodec<std::array<T, N>> {
    static void Read(const Json& v, std::array<T, N>& out, LoadContext& ctx) {
        detail::ExpectType(v, v.is_array() && v.size() == N, "an array of the right length", ctx);
        for (size_t i = 0; i < N; ++i) {
            PathGuard g(ctx, i);
            FieldCodec<T>::Read(v[i], out[i], ctx);
        }
    }
    static Json Write(const std::array<T, N>& list, SaveContext& ctx) {
        Json out = Json::array();
        for (const auto& item : list) out.push_back(FieldCodec<T>::Write(item, ctx));
        return out;
    }
};

template <class T>
struct FieldCodec<std::optional<T>> {
    static void Read(const Json& v, std::optional<T>& out, LoadContext& ctx) {
        // Null means empty and is handled here, so T's codec never sees it.
        if (v.is_null()) {
            out.reset();
            return;
        }
        T value{};
        FieldCodec<T>::Read(v, value, ctx);
        out = std::move(value);
    }
    static Json Write(const std::optional<T>& v, SaveContext& ctx) {
        return v ? FieldCodec<T>::Write(*v, ctx) : Json(nullptr);
    }
};

namespace detail {
template <class T>
std::function<bool(Object*)> Acceptor(T*& slot) {
    // Captures the slot by reference: for a $ref this runs in ResolveDeferred, so the slot must
    // still exist at the same address then. A target of the wrong type leaves it untouched.
    return [&slot](Object* o) {
        if constexpr (std::is_base_of_v<Object, T>) {
            T* t = dynamic_cast<T*>(o);
            if (t) slot = t;
            return t != nullptr;
        } else {
            T* t = dynamic_cast<T*>(o);
            if (t) slot = t;
            return t != nullptr;
        }
    };
}
template <class T>
const Object* AsObject(const T* p) {
    if constexpr (std::is_base_of_v<Object, T>) {
        return p;
    } else {
        // For an interface outside the Object tree, this finds the object that implements it. T
        // must be polymorphic, and a target that is no Object comes out null and is written as
        // null.
        return dynamic_cast<const Object*>(p);
    }
}
}  // namespace detail

// A reference that reads null once its target is destroyed.
template <class T>
struct FieldCodec<Ref<T>> {
    static void Read(const Json& v, Ref<T>& out, LoadContext& ctx) {
        // Cleared first, because a null reference returns from ReadReference without calling the
        // callback, and an old target would stay.
        out = nullptr;
        ctx.ReadReference(
            v,
            [&out](Object* o) {
                T* t = dynamic_cast<T*>(o);
                if (t) out = t;
                return t != nullptr;
            },
            typeid(T).name());
    }
    static Json Write(const Ref<T>& v, SaveContext& ctx) { return ctx.Reference(detail::AsObject(v.Get())); }
};

// A plain pointer, for content assets that live as long as the content.
template <class T>
struct FieldCodec<T*, std::enable_if_t<std::is_class_v<T>>> {
    static void Read(const Json& v, T*& out, LoadContext& ctx) {
        out = nullptr;
        ctx.ReadReference(v, detail::Acceptor(out), typeid(T).name());
    }
    static Json Write(T* v, SaveContext& ctx) { return ctx.Reference(detail::AsObject(v)); }
};

// A plain struct with its own Describe, read as a JSON object.
template <class T>
struct FieldCodec<T, std::enable_if_t<Described<T> && !std::is_base_of_v<Object, T>>> {
    static void Read(const Json& v, T& out, LoadContext& ctx) {
        detail::ExpectType(v, v.is_object(), "an object", ctx);
        const TypeInfo& info = StructInfo<T>();
        for (const auto& [key, value] : v.items()) {
            const FieldInfo* field = info.FindField(key);
            // A misspelt key stops the load instead of being ignored, and the message points at
            // the struct, as the key is not pushed yet. Fields that are absent keep the value they
            // had.
            if (!field) ctx.Fail("unknown field '" + key + "'");
            PathGuard g(ctx, key);
            field->read(&out, value, ctx);
        }
    }
    static Json Write(const T& v, SaveContext& ctx) {
        Json out = Json::object();
        for (const auto& field : StructInfo<T>().fields) out[field.name] = field.write(&v, ctx);
        return out;
    }
};

// A value kept as content wrote it, for a field whose meaning is known only later (a graph
// node's constant, read once the variable it is compared with is known).
template <>
struct FieldCodec<Json> {
    static void Read(const Json& v, Json& out, LoadContext&) { out = v; }
    // A discarded value is the library's mark for a failed parse, not JSON, so null is written in
    // its place.
    static Json Write(const Json& v, SaveContext&) { return v.is_discarded() ? Json() : v; }
};

template <>
struct FieldCodec<LocalizedString> {
    static void Read(const Json& v, LocalizedString& out, LoadContext& ctx);
    static Json Write(const LocalizedString& v, SaveContext&);
};

// Reads every field present in `value` into `self`, whose registered type is `info`.
void ReadFields(const TypeInfo& info, void* self, const Json& value, LoadContext& ctx,
                std::initializer_list<std::string_view> skip = {});

}  // namespace engine
