#pragma once

#include "engine/Error.h"

#include <concepts>
#include <cstring>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

namespace engine {

// A callback that knows who it is: a receiver and one of its member functions, or a free
// function. Lists of listeners (the event bus first of all) need to find a callback again to
// refuse it twice or to take it out, so two delegates are equal exactly when they call the same
// handler on the same receiver.
//
// Equality compares the receiver's address, the handler's bytes and the handler's type. The
// type matters: a member pointer's bytes say little on their own (g++ stores a virtual function
// as its slot in the vtable, so the first virtual of any two classes has the same bytes), and a
// freed receiver's address may come back as an object of another class. Lambdas are left out on
// purpose: they have no identity to find them by.
//
// Handlers may take their parameters in any form the delegate's arguments convert to, so a
// Delegate<const std::string&> can call `void OnText(std::string)` as well as
// `void OnText(const std::string&)`. The delegate does not keep its receiver alive; whoever
// registers it takes it out before the receiver goes.
template <class... Args> class Delegate final {
public:
    // A member function called on `target`. The receiver converts to the handler's class, so
    // a derived object can register a handler its base declares.
    template <class Receiver, class... Params>
    requires std::invocable<void (Receiver::*)(Params...), Receiver*, Args...>
    Delegate(std::type_identity_t<Receiver>* target, void (Receiver::*handler)(Params...))
        : receiver(target)
        , member(Cast<AnyMember>(handler))
        , handlerType(typeid(handler))
        , invoke(&CallMember<Receiver, decltype(handler)>) {}

    template <class Receiver, class... Params>
    requires std::invocable<void (Receiver::*)(Params...) const, const Receiver*, Args...>
    Delegate(const std::type_identity_t<Receiver>* target,
             void (Receiver::*handler)(Params...) const)
        : receiver(const_cast<Receiver*>(target)) // called back only through the const handler
        , member(Cast<AnyMember>(handler))
        , handlerType(typeid(handler))
        , invoke(&CallMember<const Receiver, decltype(handler)>) {}

    template <class... Params>
    requires std::invocable<void (*)(Params...), Args...> Delegate(void (*function)(Params...))
        : freeFunction(Cast<AnyFunction>(function))
        , handlerType(typeid(function))
        , invoke(&CallFunction<decltype(function)>) {}

    // Calls the handler. A delegate made from a null receiver or handler raises an Error here,
    // where the caller's catch point can report it, instead of crashing.
    void operator()(Args... args) const { invoke(*this, static_cast<Args&&>(args)...); }

    friend bool operator==(const Delegate& a, const Delegate& b) {
        return a.receiver == b.receiver && a.handlerType == b.handlerType &&
               std::memcmp(&a.member, &b.member, sizeof(AnyMember)) == 0 &&
               a.freeFunction == b.freeFunction;
    }

private:
    // Handlers are kept cast to these two types and cast back to their own before a call, the
    // one round trip of pointer casts the language promises to keep intact.
    struct Probe;
    using AnyMember = void (Probe::*)();
    using AnyFunction = void (*)();
    using Invoker = void (*)(const Delegate&, Args&&...);

    // The compiler warns at every cast between member pointer types; these are meant.
    template <class To, class From> static To Cast(From handler) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wcast-function-type"
        return reinterpret_cast<To>(handler);
#pragma GCC diagnostic pop
    }

    template <class Receiver, class Handler>
    static void CallMember(const Delegate& self, Args&&... args) {
        const auto handler = Cast<Handler>(self.member);
        if (!self.receiver || !handler) {
            throw Error("Delegate called without a receiver or handler");
        }
        (static_cast<Receiver*>(self.receiver)->*handler)(static_cast<Args&&>(args)...);
    }

    template <class Function> static void CallFunction(const Delegate& self, Args&&... args) {
        const auto function = Cast<Function>(self.freeFunction);
        if (!function) throw Error("Delegate called without a function");
        function(static_cast<Args&&>(args)...);
    }

    void* receiver = nullptr;
    AnyMember member = nullptr;
    AnyFunction freeFunction = nullptr;
    std::type_index handlerType;
    Invoker invoke;
};

} // namespace engine
