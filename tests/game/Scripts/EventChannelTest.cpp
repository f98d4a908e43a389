/*
 * Tests how an event channel calls its listeners, using a scene loaded from JSON written to a
 * temporary folder. Two objects each pair a listener with a probe, and both listeners name the
 * same channel asset. Raising the channel therefore runs listener, configured response and probe,
 * and the probe's list shows what arrived.
 */
#include <gtest/gtest.h>

#include "Scripts/Events/Events.h"
#include "engine/content/Fields.h"
#include "support/TestWorld.h"

using namespace engine;

// Records what its channel responses pass it.
class ChannelProbe : public Component {
public:
    std::vector<std::string> got;
    void Hear(int v) { got.push_back(name + ":" + std::to_string(v)); }
    // The scene names its response method as text, so Hear must be described under that exact name
    // to be found.
    static void Describe(Fields<ChannelProbe>& f) { f.Method("Hear", &ChannelProbe::Hear); }
};
ENGINE_REGISTER(ChannelProbe);

namespace {

TEST(EventChannelTest, ListenersAnswerInEnableOrderOnceEachAndRejoinAtTheEnd) {
    test::TempDir dir;
    dir.Write("count.json", R"({"type": "IntEvent"})");
    dir.Write("scene.json", R"({"objects": [
        {"id": "a", "name": "a", "components": [
            {"type": "ChannelProbe"},
            {"type": "IntEventListener", "eventChannel": {"$asset": "count.json"},
             "onEventRaised": [{"target": {"$ref": "a"}, "method": "Hear"}]}]},
        {"id": "b", "name": "b", "components": [
            {"type": "ChannelProbe"},
            {"type": "IntEventListener", "eventChannel": {"$asset": "count.json"},
             "onEventRaised": [{"target": {"$ref": "b"}, "method": "Hear"}]}]}
    ]})");
    test::TestWorld world({.contentDir = dir.Path()});
    world.Runtime().Scenes().LoadScene("scene.json");
    // Has to be the same instance the scene's listeners registered with; a second copy would have
    // no listeners and the probes would stay empty.
    auto* channel = world.Runtime().GetContent().Load<IntEvent>("count.json");
    SceneObject* a = FindObject("a");
    auto* listenerA = a->GetComponent<IntEventListener>();
    std::vector<std::string> heard;

    channel->RaiseEvent(1);
    listenerA->OnEnable();  // enabling again registers nothing new
    channel->RaiseEvent(2);
    a->SetActive(false);
    a->SetActive(true);  // back at the end of the calling order
    channel->RaiseEvent(3);

    auto* pa = a->GetComponent<ChannelProbe>();
    auto* pb = FindObject("b")->GetComponent<ChannelProbe>();
    EXPECT_EQ(pa->got, (std::vector<std::string>{"a:1", "a:2", "a:3"}));
    EXPECT_EQ(pb->got, (std::vector<std::string>{"b:1", "b:2", "b:3"}));
    // Two entries, not three, show that the extra OnEnable left no duplicate. The order began as
    // a, b and is now b, a, because switching a off removed it and switching it on appended it.
    ASSERT_EQ(channel->Listeners().size(), 2u);
    EXPECT_EQ(channel->Listeners()[0], FindObject("b")->GetComponent<IntEventListener>());

    VoidEvent empty;
    empty.RaiseEvent();  // no listeners: nothing happens
}

}  // namespace
