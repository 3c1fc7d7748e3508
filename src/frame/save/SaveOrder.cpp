#include "frame/save/SaveOrder.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "di/TypeId.h"

namespace SaveSystem {

namespace {

std::string NameOf(std::type_index type) {
    return di::detail::Demangle(type.name());
}

void CheckUnique(const std::vector<std::type_index>& types) {
    for (auto it = types.begin(); it != types.end(); ++it) {
        if (std::find(std::next(it), types.end(), *it) != types.end()) {
            throw std::invalid_argument("SaveOrder: " + NameOf(*it) + " is listed twice");
        }
    }
}

std::size_t Find(const std::vector<std::type_index>& types, std::type_index type) {
    const auto it = std::find(types.begin(), types.end(), type);
    if (it == types.end()) {
        throw std::invalid_argument("SaveOrder: " + NameOf(type) + " has no place in the save order");
    }
    return static_cast<std::size_t>(it - types.begin());
}

}  // namespace

SaveOrder::SaveOrder(std::vector<std::type_index> handlers, std::vector<std::type_index> postHandlers)
    : m_Handlers(std::move(handlers)), m_PostHandlers(std::move(postHandlers)) {
    CheckUnique(m_Handlers);
    CheckUnique(m_PostHandlers);
}

std::size_t SaveOrder::PlaceOf(const ISaveHandler& handler) const {
    return Find(m_Handlers, typeid(handler));
}

std::size_t SaveOrder::PlaceOf(const IPostSaveHandler& handler) const {
    return Find(m_PostHandlers, typeid(handler));
}

}  // namespace SaveSystem
