#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "economy/model/IBusinessHandler.h"

namespace BusinessSystem {

// Hands every business event to the handlers in the order they were added. A handler added or
// removed during an event does not change who receives that event.
class BusinessDispatcher {
public:
    // Ignored when already there.
    void AddHandler(std::shared_ptr<IBusinessHandler> handler);
    void RemoveHandler(const std::shared_ptr<IBusinessHandler>& handler);

    void OnBusinessBought(const std::string& name);
    void OnBusinessUpgraded(const std::string& name, std::uint32_t level, bool isFree);
    void OnManagerBought(const std::string& name);
    void OnMegaManagerBought(const std::string& name);
    void OnAutoCollectBought();

private:
    void Deliver(const std::function<void(IBusinessHandler&)>& call);

    std::vector<std::shared_ptr<IBusinessHandler>> m_Handlers;
};

}  // namespace BusinessSystem
