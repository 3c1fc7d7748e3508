#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

#include "engine/Component.h"

namespace engine {

// dynamic_cast<T*>(component), remembered per dynamic type. A cast that fails walks the class
// tree comparing type names (by strcmp, the game's libraries being shared objects), and the
// frame asks the same few questions of the same few types for every object, every frame. For a
// given dynamic type the answer is always the same: no, or the same offset.
template <class T>
T* ComponentCast(Component* component) {
    if (component == nullptr) {
        return nullptr;
    }
    // A small table by the type's address; two types on one slot only cost a cast again.
    struct Slot {
        const std::type_info* Type = nullptr;
        std::ptrdiff_t Offset = 0;
    };
    constexpr std::size_t Slots = 64;
    constexpr std::ptrdiff_t NoMatch = PTRDIFF_MIN;
    thread_local std::array<Slot, Slots> slots;
    const std::type_info* type = &typeid(*component);
    Slot& slot = slots[(reinterpret_cast<std::uintptr_t>(type) >> 4) % Slots];
    if (slot.Type != type) {
        T* match = dynamic_cast<T*>(component);
        slot.Type = type;
        slot.Offset = match == nullptr
                          ? NoMatch
                          : reinterpret_cast<const char*>(match) - reinterpret_cast<const char*>(component);
    }
    if (slot.Offset == NoMatch) {
        return nullptr;
    }
    return reinterpret_cast<T*>(reinterpret_cast<char*>(component) + slot.Offset);
}

}  // namespace engine
