/*
 * Checks that a delegate compares equal by its receiver and handler together, and that calling it
 * passes the arguments on to that handler. The small types below record what reached them, in
 * their own fields or in a vector passed by reference, so a test calls the delegate first and
 * reads the record afterwards. Handlers are plain, const and virtual members as well as free
 * functions.
 */
#include "engine/Delegate.h"

#include <gtest/gtest.h>

#include <new>
#include <string>
#include <vector>

namespace {

struct Counter {
    int hits = 0;
    int total = 0;
    void Hit() { ++hits; }
    void Other() {}
    void Add(int amount) { total += amount; }
    void Report(std::vector<int>& out) const { out.push_back(hits); }
};

// A free function has no receiver to keep its count in, so the count is global and outlives a
// test. The test that reads it sets it to 0 first.
int freeHits = 0;
void FreeHit() {
    ++freeHits;
}
void OtherFree() {}

struct Base {
    virtual ~Base() = default;
    virtual void Speak(std::vector<std::string>& said) { said.push_back("base"); }
};

struct Derived final : Base {
    void Speak(std::vector<std::string>& said) override { said.push_back("derived"); }
};

// Two unrelated classes whose first virtual function sits in the same vtable slot, so that
// their member pointers have the same bytes.
struct First {
    virtual ~First() = default;
    virtual void Hit() {}
};
struct Second {
    virtual ~Second() = default;
    virtual void Hit() {}
};

TEST(Delegate, IsEqualExactlyWhenReceiverAndHandlerAreTheSame) {
    Counter a;
    Counter b;
    using D = engine::Delegate<>;
    struct Case {
        const char* what;
        D left;
        D right;
        bool equal;
    };
    const Case cases[] = {
        {"same receiver, same handler", {&a, &Counter::Hit}, {&a, &Counter::Hit}, true},
        {"same receiver, other handler", {&a, &Counter::Hit}, {&a, &Counter::Other}, false},
        {"other receiver, same handler", {&a, &Counter::Hit}, {&b, &Counter::Hit}, false},
        {"same free function", {&FreeHit}, {&FreeHit}, true},
        {"other free function", {&FreeHit}, {&OtherFree}, false},
        {"free function against member", {&FreeHit}, {&a, &Counter::Hit}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.left == c.right, c.equal) << c.what;
}

// A receiver freed and replaced by an object of another class at the same address must not
// pass for the old one, even though address and member-pointer bytes match.
TEST(Delegate, HandlersOfDifferentClassesAtOneAddressDiffer) {
    // Aligned for both classes and as large as the two together, so either fits from the first
    // byte and both objects get the same address.
    alignas(First) alignas(Second) unsigned char storage[sizeof(First) + sizeof(Second)];
    First* first = new (storage) First;
    const engine::Delegate<> old(first, &First::Hit);
    // From here on the old delegate refers to an object that has ended: it is compared below but
    // must not be called.
    first->~First();
    Second* second = new (storage) Second;
    const engine::Delegate<> replacement(second, &Second::Hit);
    EXPECT_FALSE(old == replacement);
    second->~Second();
}

TEST(Delegate, CallsTheHandlerOnItsReceiverWithTheArguments) {
    Counter counter;
    engine::Delegate<>(&counter, &Counter::Hit)();
    engine::Delegate<int>(&counter, &Counter::Add)(5);
    engine::Delegate<const int&>(&counter, &Counter::Add)(2); // a by-value handler, too
    EXPECT_EQ(counter.hits, 1);
    EXPECT_EQ(counter.total, 7);

    std::vector<int> reported;
    const Counter& constant = counter;
    engine::Delegate<std::vector<int>&>(&constant, &Counter::Report)(reported);
    EXPECT_EQ(reported, std::vector<int>{1});

    freeHits = 0;
    engine::Delegate<>{&FreeHit}();
    EXPECT_EQ(freeHits, 1);
}

TEST(Delegate, AVirtualHandlerReachesTheReceiversOverride) {
    Derived derived;
    std::vector<std::string> said;
    // A call through a pointer to a virtual member picks the override by the object's real type,
    // so naming Base::Speak still says "derived".
    engine::Delegate<std::vector<std::string>&>(&derived, &Base::Speak)(said);
    EXPECT_EQ(said, std::vector<std::string>{"derived"});
}

TEST(Delegate, ANullReceiverRaisesAnErrorInsteadOfCrashing) {
    Counter* nobody = nullptr;
    // Building the delegate on null must succeed; the error belongs to the call.
    const engine::Delegate<> delegate(nobody, &Counter::Hit);
    EXPECT_THROW(delegate(), engine::Error);
}

} // namespace
