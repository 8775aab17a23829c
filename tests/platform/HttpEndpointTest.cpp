#include "platform/HttpEndpoint.h"

#include <gtest/gtest.h>

namespace {

using td::HttpEndpoint;

// What is left out of an address is what a browser would take for it; the refusals are in the
// deployment settings' test, where a build's address is checked.
TEST(HttpEndpoint, AnAddressIsTakenApartForItsSocket) {
    struct Case {
        const char* address;
        HttpEndpoint endpoint;
    };
    const Case cases[] = {
        {"http://records.example.invalid", {"records.example.invalid", "80", "/"}},
        {"http://127.0.0.1:8080", {"127.0.0.1", "8080", "/"}},
        {"http://a-b.example.invalid:65535/in/batch?game=1",
         {"a-b.example.invalid", "65535", "/in/batch?game=1"}},
    };
    for (const Case& c : cases) EXPECT_EQ(HttpEndpoint::Parse(c.address), c.endpoint) << c.address;
}

} // namespace
