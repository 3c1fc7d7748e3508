#pragma once

#include <cstddef>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "frame/save/ISaveHandler.h"

namespace SaveSystem {

// The order the save processor calls its handlers in, by their classes: the save handlers in the
// order they save (so the members of the save file follow it), load and start a new life, and the
// post-save handlers in the order they hear of a load or a new life. It does not depend on where
// or in which order the handlers are bound.
class SaveOrder {
public:
    template <class... THandlers>
    static std::vector<std::type_index> Of() {
        return {std::type_index(typeid(THandlers))...};
    }

    // A class listed twice is an error (std::invalid_argument).
    SaveOrder(std::vector<std::type_index> handlers, std::vector<std::type_index> postHandlers);

    // The handler's place by its class; a class the order does not list is an error
    // (std::invalid_argument), so that a new handler cannot be left out.
    std::size_t PlaceOf(const ISaveHandler& handler) const;
    std::size_t PlaceOf(const IPostSaveHandler& handler) const;

private:
    using Places = std::unordered_map<std::type_index, std::size_t>;

    // Found by hash: the processor asks for a place for every handler it already holds each time
    // it adds one.
    Places m_Handlers;
    Places m_PostHandlers;
};

}  // namespace SaveSystem
