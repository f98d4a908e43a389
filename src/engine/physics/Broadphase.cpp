#include "engine/physics/Broadphase.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include <algorithm>
#include <cstdint>
#include <new>
#include <numeric>

#include "engine/core/Prefetch.h"

namespace engine::physics_detail {

namespace {

// Batches smaller than this go into the tree one by one, as Bullet would put them.
constexpr size_t kMinBatch = 64;

// The doubly linked stage lists of Bullet's broadphase.
void ListAppend(btDbvtProxy* item, btDbvtProxy*& list) {
    item->links[0] = nullptr;
    item->links[1] = list;
    if (list) list->links[0] = item;
    list = item;
}

void ListRemove(btDbvtProxy* item, btDbvtProxy*& list) {
    if (item->links[0]) {
        item->links[0]->links[1] = item->links[1];
    } else {
        list = item->links[1];
    }
    if (item->links[1]) item->links[1]->links[0] = item->links[0];
}

// Nodes are allocated as Bullet allocates its own, so its tree frees them.
btDbvtNode* NewNode() { return new (btAlignedAlloc(sizeof(btDbvtNode), 16)) btDbvtNode(); }

btDbvtVolume Merged(const btDbvtVolume& a, const btDbvtVolume& b) {
    btVector3 lo = a.Mins(), hi = a.Maxs();
    lo.setMin(b.Mins());
    hi.setMax(b.Maxs());
    return btDbvtVolume::FromMM(lo, hi);
}

// Spreads the low 10 bits of v three places apart (for a 30-bit Morton code).
uint32_t Spread(uint32_t v) {
    v &= 0x3FFu;
    v = (v | (v << 16)) & 0x030000FFu;
    v = (v | (v << 8)) & 0x0300F00Fu;
    v = (v | (v << 4)) & 0x030C30C3u;
    v = (v | (v << 2)) & 0x09249249u;
    return v;
}

btDbvtNode* BuildRange(btDbvtNode** leaves, size_t count, btDbvtNode* parent) {
    if (count == 1) {
        leaves[0]->parent = parent;
        return leaves[0];
    }
    btDbvtNode* node = NewNode();
    node->parent = parent;
    const size_t half = count / 2;
    node->childs[0] = BuildRange(leaves, half, node);
    node->childs[1] = BuildRange(leaves + half, count - half, node);
    node->volume = Merged(node->childs[0]->volume, node->childs[1]->volume);
    return node;
}

// A balanced tree over the leaves: ordered along a space-filling curve, then halved.
btDbvtNode* BuildTree(std::vector<btDbvtNode*>& leaves) {
    if (leaves.empty()) return nullptr;
    btVector3 lo = leaves[0]->volume.Center(), hi = lo;
    for (const btDbvtNode* n : leaves) {
        lo.setMin(n->volume.Center());
        hi.setMax(n->volume.Center());
    }
    const btVector3 extent = hi - lo;
    const btVector3 scale(extent.x() > 0 ? 1023.0f / extent.x() : 0.0f, extent.y() > 0 ? 1023.0f / extent.y() : 0.0f,
                          extent.z() > 0 ? 1023.0f / extent.z() : 0.0f);
    std::vector<std::pair<uint32_t, btDbvtNode*>> keyed;
    keyed.reserve(leaves.size());
    for (btDbvtNode* n : leaves) {
        const btVector3 q = (n->volume.Center() - lo) * scale;
        const uint32_t code = Spread(static_cast<uint32_t>(q.x())) | (Spread(static_cast<uint32_t>(q.y())) << 1) |
                              (Spread(static_cast<uint32_t>(q.z())) << 2);
        keyed.emplace_back(code, n);
    }
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < keyed.size(); ++i) leaves[i] = keyed[i].second;
    return BuildRange(leaves.data(), leaves.size(), nullptr);
}

// Takes a tree apart: its leaves are kept, its inner nodes freed.
void CollectLeaves(btDbvtNode* root, std::vector<btDbvtNode*>& out) {
    if (!root) return;
    std::vector<btDbvtNode*> stack{root};
    while (!stack.empty()) {
        btDbvtNode* n = stack.back();
        stack.pop_back();
        if (n->isleaf()) {
            out.push_back(n);
        } else {
            stack.push_back(n->childs[0]);
            stack.push_back(n->childs[1]);
            btAlignedFree(n);
        }
    }
}

// New leaves for a batch of proxies, with room for `more` leaves to be joined later.
std::vector<btDbvtNode*> LeavesOf(const std::vector<btDbvtProxy*>& batch, size_t more) {
    std::vector<btDbvtNode*> leaves;
    leaves.reserve(batch.size() + more);
    // The proxies were made one per piece among everything else a piece builds: at thousands of
    // pieces they have left the caches by now, so each is asked for a few pieces ahead.
    constexpr size_t kAhead = 8;
    for (size_t i = 0; i < batch.size(); ++i) {
        if (i + kAhead < batch.size()) PrefetchForWrite(batch[i + kAhead], 128);
        btDbvtProxy* p = batch[i];
        btDbvtNode* leaf = NewNode();
        leaf->volume = btDbvtVolume::FromMM(p->m_aabbMin, p->m_aabbMax);
        leaf->data = p;
        leaf->childs[1] = nullptr;
        p->leaf = leaf;
        leaves.push_back(leaf);
    }
    return leaves;
}

// Makes `set` one balanced tree of its leaves and the batch's tree `added`, whose leaves are
// `leaves`: an empty set takes `added` as it is.
void JoinInto(btDbvt& set, btDbvtNode* added, std::vector<btDbvtNode*>& leaves) {
    if (set.m_root) {
        std::vector<btDbvtNode*> sameLeaves;
        CollectLeaves(added, sameLeaves);  // frees its inner nodes; its leaves are in `leaves`
        CollectLeaves(set.m_root, leaves);
        added = BuildTree(leaves);
    }
    set.m_root = added;
    set.m_leaves = static_cast<int>(leaves.size());
}

// Reports every two overlapping leaves to the pair cache, as Bullet's own tree walk does.
struct PairFinder : btDbvt::ICollide {
    btDbvtBroadphase* owner = nullptr;
    const btDbvtNode* leaf = nullptr;
    void Process(const btDbvtNode* a, const btDbvtNode* b) override {
        if (a == b) return;
        owner->m_paircache->addOverlappingPair(static_cast<btBroadphaseProxy*>(a->data),
                                               static_cast<btBroadphaseProxy*>(b->data));
        ++owner->m_newpairs;
    }
    void Process(const btDbvtNode* n) override { Process(n, leaf); }
};

}  // namespace

Broadphase::Broadphase(btOverlappingPairCache* pairs) : btDbvtBroadphase(pairs) {}

Broadphase::~Broadphase() { Flush(); }

void Broadphase::FlushRemovals() {
    if (removedStatics_.empty()) return;
    btDbvt& fixed = m_sets[FIXED_SET];
    const size_t removed = removedStatics_.size();
    const size_t all = static_cast<size_t>(fixed.m_leaves);
    if (removed < kMinBatch || removed * 4 < all) {
        for (btDbvtNode* leaf : removedStatics_) fixed.remove(leaf);
    } else {
        std::vector<btDbvtNode*> leaves;
        leaves.reserve(all);
        CollectLeaves(fixed.m_root, leaves);
        std::vector<btDbvtNode*> kept;
        kept.reserve(all - std::min(all, removed));
        for (btDbvtNode* leaf : leaves) {
            if (leaf->data) {
                kept.push_back(leaf);
            } else {
                btAlignedFree(leaf);
            }
        }
        fixed.m_root = BuildTree(kept);
        fixed.m_leaves = static_cast<int>(kept.size());
    }
    removedStatics_.clear();
}

btBroadphaseProxy* Broadphase::createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType,
                                           void* userPtr, int group, int mask, btDispatcher* dispatcher) {
    const auto* object = static_cast<const btCollisionObject*>(userPtr);
    const bool resting = object && object->isStaticObject();
    if (!object || !(resting ? batching_ : batchingMoving_)) {
        // Bullet looks for the new object's pairs in both trees at once.
        FlushRemovals();
        return btDbvtBroadphase::createProxy(aabbMin, aabbMax, shapeType, userPtr, group, mask, dispatcher);
    }
    auto* proxy = new (btAlignedAlloc(sizeof(btDbvtProxy), 16)) btDbvtProxy(aabbMin, aabbMax, userPtr, group, mask);
    proxy->m_uniqueId = ++m_gid;
    proxy->leaf = nullptr;
    proxy->stage = resting ? static_cast<int>(STAGECOUNT) : m_stageCurrent;
    ListAppend(proxy, m_stageRoots[proxy->stage]);
    (resting ? pending_ : pendingMoving_).push_back(proxy);
    return proxy;
}

void Broadphase::destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
    auto* p = static_cast<btDbvtProxy*>(proxy);
    if (!p->leaf) Flush();
    if (p->stage != static_cast<int>(STAGECOUNT)) {
        btDbvtBroadphase::destroyProxy(proxy, dispatcher);
        return;
    }
    // What Bullet does, but the leaf stays in the tree of resting objects, marked, until the
    // trees are next used.
    p->leaf->data = nullptr;
    removedStatics_.push_back(p->leaf);
    ListRemove(p, m_stageRoots[p->stage]);
    m_paircache->removeOverlappingPairsContainingProxy(p, dispatcher);
    btAlignedFree(p);
    m_needcleanup = true;
}

void Broadphase::setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                         btDispatcher* dispatcher) {
    // A moved object looks for its pairs in both trees.
    FlushRemovals();
    if (!static_cast<btDbvtProxy*>(proxy)->leaf) Flush();
    btDbvtBroadphase::setAabb(proxy, aabbMin, aabbMax, dispatcher);
}

void Broadphase::rayTest(const btVector3& rayFrom, const btVector3& rayTo, btBroadphaseRayCallback& callback,
                         const btVector3& aabbMin, const btVector3& aabbMax) {
    Flush();
    btDbvtBroadphase::rayTest(rayFrom, rayTo, callback, aabbMin, aabbMax);
}

void Broadphase::aabbTest(const btVector3& aabbMin, const btVector3& aabbMax, btBroadphaseAabbCallback& callback) {
    Flush();
    btDbvtBroadphase::aabbTest(aabbMin, aabbMax, callback);
}

void Broadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
    Flush();
    btDbvtBroadphase::calculateOverlappingPairs(dispatcher);
}

void Broadphase::EndStaticBatch() {
    Flush();
    batching_ = false;
}

void Broadphase::EndBodyBatch() {
    Flush();
    batchingMoving_ = false;
}

void Broadphase::Flush() {
    FlushRemovals();
    FlushStatics();
    FlushMoving();
}

void Broadphase::FlushStatics() {
    if (pending_.empty()) return;
    std::vector<btDbvtProxy*> batch;
    batch.swap(pending_);
    btDbvt& fixed = m_sets[FIXED_SET];
    btDbvt& moving = m_sets[DYNAMIC_SET];
    PairFinder finder;
    finder.owner = this;
    const size_t existing = static_cast<size_t>(fixed.m_leaves);
    if (batch.size() < kMinBatch || batch.size() * 2 < existing) {
        // A few pieces into a large level: one by one, each with its own pair search, taken in
        // a scattered order so that a row of new pieces does not grow one deep branch.
        const size_t n = batch.size();
        size_t stride = n / 2 + 1;
        while (std::gcd(stride, n) != 1) ++stride;
        for (size_t i = 0, j = 0; i < n; ++i, j = (j + stride) % n) {
            btDbvtProxy* p = batch[j];
            p->leaf = fixed.insert(btDbvtVolume::FromMM(p->m_aabbMin, p->m_aabbMax), p);
        }
        for (btDbvtProxy* p : batch) {
            finder.leaf = p->leaf;
            moving.collideTV(moving.m_root, p->leaf->volume, finder);
            fixed.collideTV(fixed.m_root, p->leaf->volume, finder);
        }
        return;
    }
    // A level arriving: its pieces as one balanced tree, paired with what is there in two walks,
    // then one tree for everything at rest.
    std::vector<btDbvtNode*> leaves = LeavesOf(batch, existing);
    btDbvtNode* added = BuildTree(leaves);
    moving.collideTTpersistentStack(moving.m_root, added, finder);
    fixed.collideTTpersistentStack(fixed.m_root, added, finder);
    JoinInto(fixed, added, leaves);
}

void Broadphase::FlushMoving() {
    if (pendingMoving_.empty()) return;
    std::vector<btDbvtProxy*> batch;
    batch.swap(pendingMoving_);
    btDbvt& fixed = m_sets[FIXED_SET];
    btDbvt& moving = m_sets[DYNAMIC_SET];
    PairFinder finder;
    finder.owner = this;
    if (batch.size() < kMinBatch) {
        // As Bullet puts a new moving object in: into the tree, then its pairs.
        for (btDbvtProxy* p : batch) {
            p->leaf = moving.insert(btDbvtVolume::FromMM(p->m_aabbMin, p->m_aabbMax), p);
            finder.leaf = p->leaf;
            moving.collideTV(moving.m_root, p->leaf->volume, finder);
            fixed.collideTV(fixed.m_root, p->leaf->volume, finder);
        }
        return;
    }
    std::vector<btDbvtNode*> leaves = LeavesOf(batch, static_cast<size_t>(moving.m_leaves));
    // Their pairs among themselves, with what rests and with what already moves.
    btDbvtNode* added = BuildTree(leaves);
    moving.collideTTpersistentStack(added, added, finder);
    fixed.collideTTpersistentStack(fixed.m_root, added, finder);
    moving.collideTTpersistentStack(moving.m_root, added, finder);
    JoinInto(moving, added, leaves);
}

}  // namespace engine::physics_detail
