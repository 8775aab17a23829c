#pragma once

#include <string>
#include <utility>

namespace td {

// One rung of a network's ladder as the source is handed it at set-up: the network's id of the
// ad unit and the price it pays.
class ADInput final {
public:
    ADInput(std::string id, int price)
        : ID(std::move(id))
        , Price(price) {}

    std::string ID;
    int Price = 0;
};

} // namespace td
