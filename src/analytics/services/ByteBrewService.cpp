/*
 * Starts the game-analytics client and reports completion within the same call, so start-up does
 * not wait for the library to come up.
 */
#include "analytics/services/ByteBrewService.h"

#include <stdexcept>

namespace Statistics {

ByteBrewService::ByteBrewService(std::shared_ptr<platform::IGameAnalytics> client)
    : m_Client(std::move(client)) {
    if (!m_Client) {
        throw std::invalid_argument("ByteBrewService: the client is required");
    }
}

void ByteBrewService::Init(Completion completion) {
    m_Client->Initialize();
    if (completion) {
        completion(*this);
    }
}

}  // namespace Statistics
