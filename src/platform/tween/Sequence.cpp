/*
 * Builds a sequence's timeline before it starts to play. Append, Join and AppendCallback pick a
 * start time from the slot's running duration and lastStart, then hand over to Insert or
 * InsertCallback, which check through Editable that changes are still allowed and place the item
 * with AddItem. A refused edit is logged and leaves the timeline as it was.
 */
#include "platform/tween/Sequence.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenSlot.h"

namespace pf {
namespace {

void Refuse(const char* operation, const char* why) {
    Log::Error(std::string("Sequence: ") + operation + " refused, " + why + "; ignored");
}

bool IsAncestor(const TweenSlot* candidate, const TweenSlot& slot) {
    for (const TweenSlot* s = &slot; s != nullptr; s = s->parent) {
        if (s == candidate) return true;
    }
    return false;
}

// Keeps the timeline sorted by start; equal starts stay in the order added.
void AddItem(TweenSlot& sequence, SequenceItem item) {
    auto at = std::upper_bound(
        sequence.items.begin(), sequence.items.end(), item.start,
        [](float start, const SequenceItem& other) { return start < other.start; });
    sequence.duration = std::max(sequence.duration, item.start + item.span);
    // Join reads this, so it follows the order of the calls and not the sorted order of the items.
    sequence.lastStart = item.start;
    sequence.items.insert(at, std::move(item));
}

}  // namespace

TweenSlot* Sequence::Editable(const char* operation) const {
    TweenSlot* slot = Slot();
    if (slot == nullptr) return nullptr;
    if (slot->started || slot->parent != nullptr) {
        Refuse(operation, "it has already started or joined another sequence");
        return nullptr;
    }
    return slot;
}

// Appending tweens of 1 s and 0.5 s starts them at 0 and 1 and makes the timeline 1.5 s long;
// joining one of 2 s then starts it at 1 too and stretches the timeline to 3 s.
Sequence& Sequence::Append(const TweenHandle& item) {
    TweenSlot* slot = Slot();
    return slot ? Insert(slot->duration, item) : *this;
}

Sequence& Sequence::Join(const TweenHandle& item) {
    TweenSlot* slot = Slot();
    return slot ? Insert(slot->lastStart, item) : *this;
}

Sequence& Sequence::Insert(float seconds, const TweenHandle& item) {
    TweenSlot* slot = Editable("Insert");
    // An inactive item (a finished tween, a shake of no duration) adds nothing.
    TweenSlot* child = item.Slot();
    if (slot == nullptr || child == nullptr) return *this;
    if (item.Manager() != Manager()) {
        Refuse("Insert", "the item belongs to another tween manager");
    } else if (child->parent != nullptr || child->started || IsAncestor(child, *slot)) {
        Refuse("Insert", "the item has started, is in a sequence already or contains this one");
    } else {
        if (child->LoopsForever()) {
            Log::Error(
                "Sequence::Insert: an item cannot loop forever inside a sequence; "
                "it plays once");
            // Must be set before Span() is read below, so that the item takes up the length of a
            // single play.
            child->loops = 1;
        }
        Manager()->Nest(*child, *slot);
        AddItem(*slot, {std::max(0.0f, seconds), child->Span(), child, nullptr, false});
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // Adds no item and leaves lastStart alone: a Join after an interval still lines up with the
    // item before it.
    if (TweenSlot* slot = Editable("AppendInterval")) slot->duration += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    TweenSlot* slot = Slot();
    return slot ? InsertCallback(slot->duration, std::move(callback)) : *this;
}

Sequence& Sequence::InsertCallback(float seconds, std::function<void()> callback) {
    if (TweenSlot* slot = Editable("InsertCallback")) {
        AddItem(*slot, {std::max(0.0f, seconds), 0, nullptr, std::move(callback), false});
    }
    return *this;
}

}  // namespace pf
