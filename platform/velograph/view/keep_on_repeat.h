#pragma once
// When a picture kept between paints is made and when it is used. The first time a key comes,
// the thing is drawn as it is: a pan or a zoom changes the key at every paint and would pay for a
// picture it never uses. The second time in a row the picture is made, and from then on it is
// used while the key stays.

namespace velograph::view {

template <class Key>
class KeepOnRepeat {
public:
    enum class Step {
        Draw,  // draw directly, keep nothing
        Make,  // make the picture, then call kept() (or lost() when that failed), and use it
        Use,   // use the picture kept for this key
    };

    // What to do for `key` at this paint.
    Step next(const Key& key)
    {
        if (valid_ && key == kept_)
            return Step::Use;
        if (!(key == lastMiss_)) {
            lastMiss_ = key;
            return Step::Draw;
        }
        return Step::Make;
    }
    // The picture now shows `key`.
    void kept(const Key& key)
    {
        kept_ = key;
        valid_ = true;
    }
    // The picture is gone: it could not be made.
    void lost() { valid_ = false; }
    // Starts anew, as though no key had come.
    void forget()
    {
        valid_ = false;
        lastMiss_ = Key{};
    }

private:
    Key kept_{};
    Key lastMiss_{};
    bool valid_ = false;
};

} // namespace velograph::view
