// What a tween or sequence is known by for kills: nothing, an integer (a
// component's instance id, as the animation shortcuts use) or the identity of
// an object (compared by address, never dereferenced).
#pragma once

namespace pf {

class TweenTag {
  public:
    enum class Kind { None, Number, Object };

    constexpr TweenTag() = default;
    constexpr TweenTag(long number) : kind_(Kind::Number), number_(number) {}
    constexpr TweenTag(int number) : TweenTag(long(number)) {}
    static constexpr TweenTag OfObject(const void* object) {
        TweenTag tag;
        if (object != nullptr) {
            tag.kind_ = Kind::Object;
            tag.object_ = object;
        }
        return tag;
    }

    constexpr long Number() const { return number_; }
    // A tag of None matches nothing, not even another None.
    constexpr bool Matches(const TweenTag& o) const {
        if (kind_ == Kind::None || kind_ != o.kind_) return false;
        return kind_ == Kind::Number ? number_ == o.number_ : object_ == o.object_;
    }

  private:
    Kind kind_ = Kind::None;
    long number_ = 0;
    const void* object_ = nullptr;
};

}  // namespace pf
