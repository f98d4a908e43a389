#pragma once
// A plain public field that a system mirrors elsewhere (a collider's size and a body's mass in
// the physics world, an object's layer). It reads and writes like its value, and every write
// that changes it bumps one process-wide count, so the system compares its mirror with the
// fields only after an edit instead of every frame.
#include <cstdint>
#include <type_traits>

namespace engine {

struct FieldEdits {
    // Changing writes to synced fields so far.
    static inline uint64_t count = 0;
};

template <class T>
class SyncedField {
public:
    SyncedField() = default;
    // Implicit, so the field is declared, assigned and passed like a plain T.
    SyncedField(const T& value) : value_(value) {}  // NOLINT(google-explicit-constructor)
    SyncedField(const SyncedField&) = default;
    SyncedField& operator=(const SyncedField& other) {
        Set(other.value_);
        return *this;
    }
    SyncedField& operator=(const T& value) {
        Set(value);
        return *this;
    }

    operator const T&() const { return value_; }  // NOLINT(google-explicit-constructor)
    const T& Get() const { return value_; }
    const T* operator->() const { return &value_; }

    void Set(const T& value) {
        if (value_ == value) return;
        value_ = value;
        ++FieldEdits::count;
    }

    // Vectors and other class values compare without first naming the conversion (their own
    // operators are templates, which do not see it); numbers use the built-in ones.
    friend bool operator==(const SyncedField& a, const T& b) requires(!std::is_arithmetic_v<T> && !std::is_enum_v<T>) {
        return a.value_ == b;
    }

private:
    T value_{};
};

}  // namespace engine
