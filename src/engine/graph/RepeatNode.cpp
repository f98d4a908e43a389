#include "engine/graph/RepeatNode.h"

#include "engine/graph/NodeRegistry.h"

namespace engine {

NodeStatus RepeatNode::Start() { return Settle(StartChild(0)); }

// Woken when the child finished, or a tick after it finished at once: either way, again.
NodeStatus RepeatNode::Update() { return Settle(StartChild(0)); }

ENGINE_REGISTER_NODE(RepeatNode, {.id = flow_ids::kRepeat,
                                  .name = "Repeat",
                                  .displayName = "Repeat",
                                  .story = "Repeat forever",
                                  .category = "Flow",
                                  .description = "Starts its child again each time it finishes",
                                  .minChildren = 1,
                                  .maxChildren = 1});

}  // namespace engine
