/*
 * Forwards the calls on tween handles to the node they share, doing nothing when a handle is
 * empty. State and playback commands go to the node directly, while calls that build a sequence
 * pass through Setup, which also refuses a killed node.
 */
#include "engine/tween/Tween.h"

namespace engine {

// Completion is read from the root, so a tween nested in a sequence stays active after its own
// end, until the whole sequence completes.
bool TweenBase::IsActive() const { return node_ && node_->Active() && !node_->Root().completed; }

bool TweenBase::IsPlaying() const { return node_ && node_->Playing(); }

bool TweenBase::IsComplete() const { return node_ && node_->Root().completed; }

void TweenBase::Kill(bool complete) const {
    if (node_) node_->Kill(complete);
}

void TweenBase::Complete() const {
    if (node_) node_->Complete();
}

void TweenBase::Pause() const {
    if (node_ && node_->IsRoot() && !node_->killed) node_->paused = true;
}

void TweenBase::Play() const {
    if (node_ && node_->IsRoot() && !node_->killed) node_->paused = false;
}

void TweenBase::Rewind() const {
    if (node_) node_->Rewind();
}

detail::TweenNode* TweenBase::Setup() const { return node_ && !node_->killed ? node_.get() : nullptr; }

Sequence::Sequence(std::shared_ptr<detail::SequenceNode> node) : TweenOptions(std::move(node)) {}

// The unchecked cast holds because a Sequence is constructed only from a SequenceNode; a null from
// Setup stays null.
detail::SequenceNode* Sequence::Node() const { return static_cast<detail::SequenceNode*>(Setup()); }

Sequence& Sequence::Append(const TweenBase& tween) {
    if (auto* s = Node()) s->Insert(s->End(), tween.node_);
    return *this;
}

Sequence& Sequence::Join(const TweenBase& tween) {
    // Uses the recorded lastStart where Append uses End(), so the tween runs beside the previous
    // part instead of after it.
    if (auto* s = Node()) s->Insert(s->lastStart, tween.node_);
    return *this;
}

Sequence& Sequence::Insert(float at, const TweenBase& tween) {
    if (auto* s = Node()) s->Insert(at, tween.node_);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto* s = Node()) s->Extend(seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (auto* s = Node()) s->Prepend(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    if (auto* s = Node()) s->InsertCallback(s->End(), std::move(fn));
    return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> fn) {
    if (auto* s = Node()) s->InsertCallback(at, std::move(fn));
    return *this;
}

}  // namespace engine
