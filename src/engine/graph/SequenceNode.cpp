/*
 * Registers the sequence as a flow node that accepts any number of children, none included; its
 * running comes from the in-order base class, constructed with Failure as the deciding result.
 */
#include "engine/graph/SequenceNode.h"

#include "engine/graph/NodeRegistry.h"

namespace engine {

ENGINE_REGISTER_NODE(SequenceNode, {.id = flow_ids::kSequence,
                                    .name = "Sequence",
                                    .displayName = "Sequence",
                                    .story = "Do in order",
                                    .category = "Flow",
                                    .description = "Runs its children in order until one fails",
                                    .minChildren = 0,
                                    .maxChildren = -1});

}  // namespace engine
