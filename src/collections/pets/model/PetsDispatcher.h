/*
 * Passes news of granted pet levels and skins to the registered handlers, synchronously and in the
 * order they were added. With none registered, a call does nothing.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "collections/pets/model/SourceType.h"

namespace PetsSystem {

// Hears every grant of a pet level or a skin.
class IPetsHandler {
public:
    virtual ~IPetsHandler() = default;
    virtual void OnPetCollected(const std::string& name, std::uint32_t level, SourceType source) = 0;
    virtual void OnSkinCollected(const std::string& petName, const std::string& skin, SourceType source) = 0;
};

// Every bound pets handler, in binding order.
class PetsDispatcher {
public:
    // Must not be null: the loops below call through it unchecked. Adding one from inside a
    // handler's call would break the running loop, since push_back may move the elements.
    void AddHandler(std::shared_ptr<IPetsHandler> handler) { m_Handlers.push_back(std::move(handler)); }

    void OnPetCollected(const std::string& name, std::uint32_t level, SourceType source) {
        for (const auto& handler : m_Handlers) {
            handler->OnPetCollected(name, level, source);
        }
    }
    void OnSkinCollected(const std::string& petName, const std::string& skin, SourceType source) {
        for (const auto& handler : m_Handlers) {
            handler->OnSkinCollected(petName, skin, source);
        }
    }

private:
    std::vector<std::shared_ptr<IPetsHandler>> m_Handlers;
};

}  // namespace PetsSystem
