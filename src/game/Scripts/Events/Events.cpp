/*
 * Implements the channel without a payload and makes the event types known to the engine. An
 * enabled listener registers with its channel, a raise on the channel calls it, and it passes the
 * call on to its scene response. The typed listeners share their logic through the templates and
 * add just their field descriptions here.
 */
#include "Scripts/Events/Events.h"

#include "engine/content/Fields.h"

void VoidEvent::Register(VoidEventListener* listener) {
    // A listener is held once, so enabling it twice does not make it respond twice.
    if (std::find(_listeners.begin(), _listeners.end(), listener) == _listeners.end()) _listeners.push_back(listener);
}

void VoidEvent::Unregister(VoidEventListener* listener) { std::erase(_listeners, listener); }

void VoidEvent::RaiseEvent() {
    // The loop walks a copy because a response may register or unregister listeners, which would
    // invalidate iterators into the live list.
    const auto listeners = _listeners;
    for (auto* listener : listeners) {
        // The live list is checked again before each call: if the first response disables the
        // second listener, the second is skipped, and its pointer is not followed.
        if (std::find(_listeners.begin(), _listeners.end(), listener) != _listeners.end()) listener->OnEventRaised();
    }
}

void VoidEvent::Describe(engine::Fields<VoidEvent>&) {}

void VoidEventListener::OnEnable() {
    if (eventChannel) eventChannel->Register(this);
}

void VoidEventListener::OnDisable() {
    if (eventChannel) eventChannel->Unregister(this);
}

void VoidEventListener::Describe(engine::Fields<VoidEventListener>& f) {
    f("eventChannel", &VoidEventListener::eventChannel)("onEventRaised", &VoidEventListener::onEventRaised);
}

void BoolEventListener::Describe(engine::Fields<BoolEventListener>& f) { DescribeListener(f); }
void IntEventListener::Describe(engine::Fields<IntEventListener>& f) { DescribeListener(f); }
void FloatEventListener::Describe(engine::Fields<FloatEventListener>& f) { DescribeListener(f); }
void StringEventListener::Describe(engine::Fields<StringEventListener>& f) { DescribeListener(f); }
void InteractDataEventListener::Describe(engine::Fields<InteractDataEventListener>& f) { DescribeListener(f); }

ENGINE_REGISTER(VoidEvent);
ENGINE_REGISTER(BoolEvent);
ENGINE_REGISTER(IntEvent);
ENGINE_REGISTER(FloatEvent);
ENGINE_REGISTER(StringEvent);
ENGINE_REGISTER(InteractDataEvent);
ENGINE_REGISTER(VoidEventListener);
ENGINE_REGISTER(BoolEventListener);
ENGINE_REGISTER(IntEventListener);
ENGINE_REGISTER(FloatEventListener);
ENGINE_REGISTER(StringEventListener);
ENGINE_REGISTER(InteractDataEventListener);
