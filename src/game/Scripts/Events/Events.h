/*
 * Gives each payload type its own concrete channel and listener class, since the engine registers
 * and describes named types, not templates. A channel and a listener fit together when they share
 * the payload type.
 */
#pragma once
#include <string>

#include "Scripts/Events/BaseEventListener.h"
#include "Scripts/Events/VoidEvent.h"

class InteractData;

// The typed channels and their listeners.
class BoolEvent : public BaseEvent<bool> {};
class IntEvent : public BaseEvent<int> {};
class FloatEvent : public BaseEvent<float> {};
class StringEvent : public BaseEvent<std::string> {};
// The payload is a bare pointer, so the channel keeps nothing alive; listeners get the same object
// the raiser passed.
class InteractDataEvent : public BaseEvent<InteractData*> {};

class BoolEventListener : public BaseEventListener<bool> {
public:
    static void Describe(engine::Fields<BoolEventListener>& f);
};
class IntEventListener : public BaseEventListener<int> {
public:
    static void Describe(engine::Fields<IntEventListener>& f);
};
class FloatEventListener : public BaseEventListener<float> {
public:
    static void Describe(engine::Fields<FloatEventListener>& f);
};
class StringEventListener : public BaseEventListener<std::string> {
public:
    static void Describe(engine::Fields<StringEventListener>& f);
};
class InteractDataEventListener : public BaseEventListener<InteractData*> {
public:
    static void Describe(engine::Fields<InteractDataEventListener>& f);
};
