/*
 * Turns two lists of handler classes into lookups from class to list index, and answers a
 * handler's place from its dynamic type. Duplicates are refused at construction and unknown
 * classes at lookup, both with the class name in the message.
 */
#include "frame/save/SaveOrder.h"

#include <stdexcept>
#include <string>

#include "di/TypeId.h"

namespace SaveSystem {

namespace {

std::string NameOf(std::type_index type) {
    return di::detail::Demangle(type.name());
}

std::unordered_map<std::type_index, std::size_t> PlacesOf(const std::vector<std::type_index>& types) {
    std::unordered_map<std::type_index, std::size_t> places;
    for (std::size_t i = 0; i < types.size(); ++i) {
        // emplace leaves an existing entry alone and reports false, so {A, B, A} throws at index
        // 2.
        if (!places.emplace(types[i], i).second) {
            throw std::invalid_argument("SaveOrder: " + NameOf(types[i]) + " is listed twice");
        }
    }
    return places;
}

std::size_t Find(const std::unordered_map<std::type_index, std::size_t>& places, std::type_index type) {
    const auto it = places.find(type);
    if (it == places.end()) {
        throw std::invalid_argument("SaveOrder: " + NameOf(type) + " has no place in the save order");
    }
    return it->second;
}

}  // namespace

SaveOrder::SaveOrder(std::vector<std::type_index> handlers, std::vector<std::type_index> postHandlers)
    : m_Handlers(PlacesOf(handlers)), m_PostHandlers(PlacesOf(postHandlers)) {}

std::size_t SaveOrder::PlaceOf(const ISaveHandler& handler) const {
    // typeid on a polymorphic reference gives the object's most derived class, so a subclass of a
    // listed class needs its own entry.
    return Find(m_Handlers, typeid(handler));
}

std::size_t SaveOrder::PlaceOf(const IPostSaveHandler& handler) const {
    return Find(m_PostHandlers, typeid(handler));
}

}  // namespace SaveSystem
