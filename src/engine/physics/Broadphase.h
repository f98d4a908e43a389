#pragma once
// Bullet's bounding-volume broadphase, able to take a whole batch of new level geometry at once.
// Internal to the physics world.
#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

#include <vector>

namespace engine::physics_detail {

// Bullet puts each new object into its tree one at a time and looks for its pairs at once; a
// level of thousands of pieces placed in rows makes that tree deep and the loading superlinear.
// Between BeginStaticBatch and EndStaticBatch, new static objects wait outside the trees; at the
// end they go straight into the tree of resting objects, built balanced in one pass, and their
// pairs with the moving objects are found with one tree-against-tree walk. Bodies can arrive
// the same way. Anything that needs
// the trees whole (queries, stepping, moving or removing a waiting object) ends the batch first.
// Removals from the tree of resting objects wait the same way: a level going away leaves its
// leaves marked, and the next use of the trees takes them out one by one if they are few, or
// rebuilds the tree from what is left if they are many.
class Broadphase : public btDbvtBroadphase {
public:
    explicit Broadphase(btOverlappingPairCache* pairs);
    ~Broadphase() override;

    void BeginStaticBatch() { batching_ = true; }
    void EndStaticBatch();
    // The same for bodies entering together (a level's items): their tree of moving objects is
    // built in one pass, and their pairs found by tree walks.
    void BeginBodyBatch() { batchingMoving_ = true; }
    void EndBodyBatch();

    btBroadphaseProxy* createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType, void* userPtr,
                                   int group, int mask, btDispatcher* dispatcher) override;
    void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
    void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                 btDispatcher* dispatcher) override;
    void rayTest(const btVector3& rayFrom, const btVector3& rayTo, btBroadphaseRayCallback& callback,
                 const btVector3& aabbMin = btVector3(0, 0, 0), const btVector3& aabbMax = btVector3(0, 0, 0)) override;
    void aabbTest(const btVector3& aabbMin, const btVector3& aabbMax, btBroadphaseAabbCallback& callback) override;
    void calculateOverlappingPairs(btDispatcher* dispatcher) override;

private:
    // Takes the removed resting objects out and puts the waiting ones into their trees.
    void Flush();
    void FlushRemovals();
    void FlushStatics();
    void FlushMoving();
    bool batching_ = false;
    bool batchingMoving_ = false;
    std::vector<btDbvtProxy*> pending_;
    std::vector<btDbvtProxy*> pendingMoving_;
    // Leaves of removed resting objects still in their tree (their data cleared).
    std::vector<btDbvtNode*> removedStatics_;
};

}  // namespace engine::physics_detail
