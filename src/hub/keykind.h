#pragma once
// Which keyer a keyer page serves; the page passes it with every value it
// sends through the hub.

#include <cstdint>

enum class KeyKind : uint8_t {
    None,   // a page with another name: sends nothing
    Luma,   // "Luma Key"
    Chroma, // "Chroma Key"
};
