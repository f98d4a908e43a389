#pragma once

namespace engine {

// The one T the running game uses (its frame timing, calendar clock, routines, prefs...), bound
// by its owner for as long as it lives, so lower layers reach it without knowing who owns it.
// Bindings nest: when one ends the one before comes back, so a test's inner runtime leaves the
// outer one bound.
template <class T>
class Bound {
public:
    explicit Bound(T* value) : previous_(current_) { current_ = value; }
    ~Bound() { current_ = previous_; }
    Bound(const Bound&) = delete;
    Bound& operator=(const Bound&) = delete;

    // Binds another value in this binding's place (a new clock); the one before stays the one
    // that comes back.
    void Rebind(T* value) { current_ = value; }
    // The bound value, or null when nothing is bound.
    static T* Get() { return current_; }

private:
    static inline T* current_ = nullptr;
    T* previous_;
};

}  // namespace engine
