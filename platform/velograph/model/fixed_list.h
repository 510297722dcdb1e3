#pragma once
// A list of a fixed number of items, each with a role the index names: the plot's texts and its
// colours. Programs reach an item by its number, which is checked; the control's own code by its
// role, which cannot be out of range.

#include "model_error.h"

#include <array>
#include <cstddef>
#include <utility>

namespace velograph::model {

template <class Item, class Role, std::size_t N>
class FixedList {
public:
    static constexpr std::size_t Size = N;

    std::size_t count() const { return N; }
    // The item at index 0..N-1; throws when out of range.
    Item& item(std::size_t index)
    {
        checkIndex(index, N);
        return items_[index];
    }
    const Item& item(std::size_t index) const
    {
        checkIndex(index, N);
        return items_[index];
    }
    Item& item(Role role) { return items_[static_cast<std::size_t>(role)]; }
    const Item& item(Role role) const { return items_[static_cast<std::size_t>(role)]; }

protected:
    // Each item made by `make(role)`.
    template <class Make>
    explicit FixedList(const Make& make) : items_(makeAll(make, std::make_index_sequence<N>()))
    {
    }

private:
    template <class Make, std::size_t... I>
    static std::array<Item, N> makeAll(const Make& make, std::index_sequence<I...>)
    {
        return {make(static_cast<Role>(I))...};
    }

    std::array<Item, N> items_;
};

} // namespace velograph::model
