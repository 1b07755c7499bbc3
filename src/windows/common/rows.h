#pragma once
// A table of a window's description: where its rows start and how many
// there are, taken from a fixed array. An empty table has none.

#include <cstddef>

template <class Row>
class Rows
{
public:
    constexpr Rows() = default;
    template <std::size_t N>
    constexpr Rows(const Row (&rows)[N]) : first(rows), count(int(N))
    {
    }
    const Row *begin() const { return first; }
    const Row *end() const { return first + count; }
    int size() const { return count; }
    bool isEmpty() const { return count == 0; }

private:
    const Row *first = nullptr;
    int count = 0;
};
