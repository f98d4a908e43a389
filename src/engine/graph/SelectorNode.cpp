/*
 * Registers the selector as a flow node that accepts any number of children, none included; its
 * running comes from the in-order base class, which the constructor gives Success as the deciding
 * result.
 */
#include "engine/graph/SelectorNode.h"

#include "engine/graph/NodeRegistry.h"

namespace engine {

ENGINE_REGISTER_NODE(SelectorNode, {.id = flow_ids::kSelector,
                                    .name = "Selector",
                                    .displayName = "Selector",
                                    .story = "Try in order",
                                    .category = "Flow",
                                    .description = "Runs its children in order until one succeeds",
                                    .minChildren = 0,
                                    .maxChildren = -1});

}  // namespace engine
