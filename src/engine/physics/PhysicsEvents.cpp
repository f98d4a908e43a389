// Contact bookkeeping: which collider pairs touch after each step, and the enter, stay and exit
// callbacks that follow from it.
#include <algorithm>

#include "engine/physics/CharacterMover.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"

namespace engine {

using namespace physics_detail;

void PhysicsWorld::GatherPairs() {
    // A body awake at the start of this step, even if it has just fallen asleep.
    auto stirred = [this](const btCollisionObject* o) {
        if (o->isActive()) return true;
        return o->getUserIndex() == kTagBody &&
               static_cast<const RigidBody*>(o->getUserPointer())->state_->activeStep == stepCount_;
    };
    const int manifolds = bullet_.Dispatcher().getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* m = bullet_.Dispatcher().getManifoldByIndexInternal(i);
        const int points = m->getNumContacts();
        if (points == 0) continue;
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        // Bullet left two resting objects alone, and so do we: their pair stands as it was.
        if (!stirred(o0) && !stirred(o1)) continue;
        for (int j = 0; j < points; ++j) {
            const btManifoldPoint& pt = m->getContactPoint(j);
            Collider* c0 = ColliderOf(o0, pt.m_index0);
            Collider* c1 = ColliderOf(o1, pt.m_index1);
            if (!c0 || !c1 || c0 == c1) continue;
            const ColliderState& s0 = *c0->state_;
            const ColliderState& s1 = *c1->state_;
            if (s0.body && s0.body == s1.body) continue;  // parts of one body
            const bool trigger = s0.applied.role == Role::Trigger || s1.applied.role == Role::Trigger;
            // Triggers need a body or a character on one side; collisions a dynamic body.
            if (trigger ? !(HasBody(*c0) || HasBody(*c1)) : !(IsDynamic(*c0) || IsDynamic(*c1))) continue;

            const bool firstIsZero = c0->Id() < c1->Id();
            Collider* a = firstIsZero ? c0 : c1;
            Collider* b = firstIsZero ? c1 : c0;
            const PairKey key{a->Id(), b->Id()};
            auto [it, inserted] = pairs_.try_emplace(key);
            Pair& pair = it->second;
            if (inserted) {
                pair.key = key;
                pair.a = a;
                pair.b = b;
                pair.trigger = trigger;
                a->state_->pairs.push_back(key);
                b->state_->pairs.push_back(key);
            }
            if (pair.awakeSlot < 0) WakePair(pair);
            if (pair.seenStep != stepCount_) {
                pair.seenStep = stepCount_;
                pair.contacts.clear();
                pair.impulse = Vec3(0);
            }
            if (trigger) continue;
            // Bullet's normal points from body 1 towards body 0; ours from b towards a.
            const Vec3 normal = FromBt(pt.m_normalWorldOnB) * (firstIsZero ? 1.0f : -1.0f);
            ContactPoint cp;
            cp.point = (FromBt(pt.getPositionWorldOnA()) + FromBt(pt.getPositionWorldOnB())) * 0.5f;
            cp.normal = normal;
            cp.separation = pt.getDistance();
            pair.contacts.push_back(cp);
            pair.impulse += normal * pt.getAppliedImpulse();
        }
    }

    // The Bullet object a collider lives in: its own, or its body's.
    auto bulletObjectOf = [](const ColliderState& s) -> const btCollisionObject* {
        if (s.object) return s.object.get();
        return s.memberOf ? s.memberOf->state_->body.get() : nullptr;
    };
    std::vector<Event> events;
    for (size_t i = 0; i < awakePairs_.size();) {
        Pair& pair = *awakePairs_[i];
        Collider* a = pair.a.Get();
        Collider* b = pair.b.Get();
        if (!a || !b) {
            ErasePair(pair.key);
            continue;
        }
        const btCollisionObject* oa = bulletObjectOf(*a->state_);
        const btCollisionObject* ob = bulletObjectOf(*b->state_);
        // Bullet does not test two objects that are both at rest, so their contact stands.
        const bool resting = oa && ob && !oa->isActive() && !ob->isActive();
        if (pair.seenStep == stepCount_ || resting) {
            if (!pair.entered) {
                events.push_back({EventKind::Enter, pair.key, pair.a, pair.b, pair.trigger,
                                  MakeCollision(*a, *b, pair, true, false), MakeCollision(*b, *a, pair, false, false)});
            } else if (pair.trigger) {
                events.push_back({EventKind::Stay, pair.key, pair.a, pair.b, true, {}, {}});
            }
            // Triggers report every step they are touched; a resting contact waits for a wake.
            if (resting && !pair.trigger) {
                SleepPair(pair);
            } else {
                ++i;
            }
            continue;
        }
        if (pair.entered) {
            events.push_back({EventKind::Exit, pair.key, pair.a, pair.b, pair.trigger,
                              MakeCollision(*a, *b, pair, true, true), MakeCollision(*b, *a, pair, false, true)});
        }
        ErasePair(pair.key);
    }
    // In the order of the colliders' ids, whatever order the pairs were found in.
    std::stable_sort(events.begin(), events.end(), [](const Event& x, const Event& y) { return x.key < y.key; });
    DeliverEvents(events);
}

void PhysicsWorld::WakePair(Pair& pair) {
    if (pair.awakeSlot >= 0) return;
    pair.awakeSlot = static_cast<int>(awakePairs_.size());
    awakePairs_.push_back(&pair);
}

void PhysicsWorld::SleepPair(Pair& pair) {
    if (pair.awakeSlot < 0) return;
    Pair* last = awakePairs_.back();
    awakePairs_[static_cast<size_t>(pair.awakeSlot)] = last;
    last->awakeSlot = pair.awakeSlot;
    awakePairs_.pop_back();
    pair.awakeSlot = -1;
}

void PhysicsWorld::ErasePair(PairKey key) {
    auto it = pairs_.find(key);
    if (it == pairs_.end()) return;
    Pair& pair = it->second;
    SleepPair(pair);
    for (Collider* c : {pair.a.Get(), pair.b.Get()}) {
        if (c) std::erase(c->state_->pairs, key);
    }
    pairs_.erase(it);
}

Collision PhysicsWorld::MakeCollision(Collider& self, Collider& other, const Pair& pair, bool selfIsA,
                                      bool exiting) const {
    Collision c;
    if (pair.trigger) return c;
    c.collider = &other;
    c.rigidBody = other.state_->body;
    c.object = &other.Object();
    c.transform = c.rigidBody ? &c.rigidBody->GetTransform() : &other.GetTransform();
    auto velocityOf = [this](const Collider& x) -> Vec3 {
        const RigidBody* b = x.state_->body;
        if (!b) {
            if (const auto* mover = dynamic_cast<const CharacterMover*>(&x)) return mover->Velocity();
            return Vec3(0);
        }
        const auto& bs = *b->state_;
        if (bs.applied.isKinematic) return bs.body ? FromBt(bs.body->getLinearVelocity()) : Vec3(0);
        // A body asleep when the step began was still.
        return bs.activeStep == stepCount_ ? bs.velocityBeforeStep : Vec3(0);
    };
    c.relativeVelocity = velocityOf(other) - velocityOf(self);
    if (exiting) return c;
    const float sign = selfIsA ? 1.0f : -1.0f;
    c.impulse = pair.impulse * sign;
    for (const ContactPoint& p : pair.contacts) {
        ContactPoint cp = p;
        cp.normal = p.normal * sign;
        cp.thisCollider = &self;
        cp.otherCollider = &other;
        c.contacts.push_back(cp);
    }
    return c;
}

void PhysicsWorld::DeliverEvents(std::vector<Event>& events) {
    // Callbacks may enable, disable or destroy colliders; each event checks the pair again first.
    auto stillValid = [this](const Event& e) {
        if (!e.a || !e.b) return false;
        if (e.kind == EventKind::Exit) return true;
        auto it = pairs_.find(e.key);
        if (it == pairs_.end()) return false;
        return e.kind == EventKind::Enter || it->second.entered;
    };
    for (Event& e : events) {
        if (!stillValid(e)) continue;
        if (e.kind == EventKind::Enter) {
            Pair& pair = pairs_.find(e.key)->second;
            if (pair.entered) continue;
            pair.entered = true;
        }
        Send(*e.a, *e.b, e.kind, e.trigger, e.forA);
        if (!stillValid(e)) continue;
        Send(*e.b, *e.a, e.kind, e.trigger, e.forB);
    }
}

void PhysicsWorld::Send(Collider& self, Collider& other, EventKind kind, bool trigger, const Collision& collision) {
    // The collider's own object hears it, and so does the object of the body it moves with.
    std::vector<Ref<Component>> receivers;
    auto collect = [&receivers](const SceneObject& o) {
        for (const auto& comp : o.Components()) receivers.emplace_back(comp.get());
    };
    collect(self.Object());
    const RigidBody* body = self.state_->body;
    if (body && &body->Object() != &self.Object()) collect(body->Object());
    const Ref<Collider> otherRef(&other);
    for (auto& r : receivers) {
        Component* comp = r.Get();
        Collider* o = otherRef.Get();
        if (!o) return;
        if (!comp || !comp->IsActiveAndEnabled()) continue;
        if (trigger) {
            if (kind == EventKind::Enter) comp->OnTriggerEnter(*o);
            if (kind == EventKind::Stay) comp->OnTriggerStay(*o);
            if (kind == EventKind::Exit) comp->OnTriggerExit(*o);
        } else {
            if (kind == EventKind::Enter) comp->OnCollisionEnter(collision);
            if (kind == EventKind::Exit) comp->OnCollisionExit(collision);
        }
    }
}

}  // namespace engine
