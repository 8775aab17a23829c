#pragma once

#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

namespace engine {

// A queue that adds at the back and takes from the front in storage it keeps: once it has grown
// to the most it holds at a time, it allocates nothing more, where a deque gives back and takes
// new blocks as its ends wander. It is read oldest first, by index or by iteration.
template <class T> class RingBuffer final {
public:
    class const_iterator final {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;

        const_iterator() = default;
        const_iterator(const RingBuffer* owner, std::size_t index)
            : buffer(owner)
            , at(index) {}

        reference operator*() const { return (*buffer)[at]; }
        pointer operator->() const { return &(*buffer)[at]; }
        const_iterator& operator++() {
            ++at;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++at;
            return before;
        }
        bool operator==(const const_iterator& other) const { return at == other.at; }

    private:
        const RingBuffer* buffer = nullptr;
        std::size_t at = 0;
    };

    std::size_t size() const { return count; }
    // How many it holds before it must grow.
    std::size_t capacity() const { return slots.size(); }
    bool empty() const { return count == 0; }
    void clear() {
        head = 0;
        count = 0;
    }

    // Room for `room` elements from the start, for a queue whose longest length is known.
    void reserve(std::size_t room) {
        if (room > slots.size()) Grow(room);
    }

    // 0 is the oldest.
    const T& operator[](std::size_t index) const { return slots[Slot(index)]; }
    T& operator[](std::size_t index) { return slots[Slot(index)]; }
    const T& front() const { return (*this)[0]; }
    const T& back() const { return (*this)[count - 1]; }

    void push_back(T value) {
        if (count == slots.size()) Grow(slots.empty() ? 8 : slots.size() * 2);
        slots[Slot(count)] = std::move(value);
        ++count;
    }
    // The front element stays in its slot until it is written over, so what it holds (a
    // string's room) serves the next element there.
    void pop_front() {
        head = Slot(1);
        --count;
    }

    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, count}; }

private:
    std::size_t Slot(std::size_t index) const {
        const std::size_t slot = head + index;
        return slot < slots.size() ? slot : slot - slots.size();
    }

    // More room, the elements moved over oldest first.
    void Grow(std::size_t room) {
        std::vector<T> larger(room);
        for (std::size_t i = 0; i < count; ++i) larger[i] = std::move((*this)[i]);
        slots = std::move(larger);
        head = 0;
    }

    std::vector<T> slots;
    std::size_t head = 0;
    std::size_t count = 0;
};

} // namespace engine
