#pragma once

#include <cstddef>
#include <deque>
#include <vector>

namespace engine {

// Vectors lent out for the length of one call and kept for the next, so that a walk that needs
// a list of its own every frame stops allocating once the lists have grown to their size. The
// calls may nest (a hook run from a walk starts another walk): each level has its own vector,
// and a deque keeps the outer levels' vectors where they are while a deeper one is added.
template <class T> class ScratchBuffers final {
public:
    class Lease final {
    public:
        explicit Lease(ScratchBuffers& owner)
            : buffers(owner)
            , buffer(owner.Take()) {}
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        ~Lease() { --buffers.depth; }

        std::vector<T>& operator*() const { return buffer; }
        std::vector<T>* operator->() const { return &buffer; }

    private:
        ScratchBuffers& buffers;
        std::vector<T>& buffer;
    };

    // An empty vector, its room kept from the last time this level was lent.
    Lease Borrow() { return Lease(*this); }

private:
    std::vector<T>& Take() {
        if (depth == levels.size()) levels.emplace_back();
        std::vector<T>& buffer = levels[depth++];
        buffer.clear();
        return buffer;
    }

    std::deque<std::vector<T>> levels;
    std::size_t depth = 0;
};

} // namespace engine
