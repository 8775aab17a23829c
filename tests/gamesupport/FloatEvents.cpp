/*
 * Records what a float event carries by registering a member function on the bus, and removes it
 * with the same object and method pair.
 */
#include "gamesupport/FloatEvents.h"

#include "core/EventManager.h"

#include <gtest/gtest.h>

namespace support {

FloatEvents::FloatEvents(td::Eu_Event heardEvent)
    : event(heardEvent) {
    td::EventManager<float>::Instance()->Registe(event, {this, &FloatEvents::Heard});
}

FloatEvents::~FloatEvents() {
    if (auto* bus = td::EventManager<float>::Instance())
        bus->UnRegiste(event, {this, &FloatEvents::Heard});
}

float FloatEvents::Last() const {
    EXPECT_FALSE(values.empty()) << "nothing was heard";
    // EXPECT_FALSE does not return, so the empty case needs its own value; back() on an empty
    // vector is undefined.
    return values.empty() ? 0 : values.back();
}

} // namespace support
