#pragma once
// The objects of a list's items (curves, limits, markers), made once per item on first use, so
// that every handle a program gets to one item is the same object. Items reach a list only by
// being added at its end, so the objects made so far stay those of their items.

#include <cstddef>
#include <memory>
#include <vector>

namespace velograph::dispatch {

template <class ItemObject>
class ItemObjects {
public:
    // The object of item `index` of a list of `count` items (index < count); make(i) makes the
    // object of item i, for the items that have none yet.
    template <class Make>
    const std::shared_ptr<ItemObject>& at(std::size_t index, std::size_t count, Make&& make)
    {
        while (items_.size() < count)
            items_.push_back(make(items_.size()));
        return items_[index];
    }

private:
    std::vector<std::shared_ptr<ItemObject>> items_;
};

} // namespace velograph::dispatch
