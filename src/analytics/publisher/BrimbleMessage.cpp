/*
 * Builds a chunk of events with either a fresh hash or a given one.
 */
#include "analytics/publisher/BrimbleMessage.h"

#include <utility>

namespace Common::BrimbleAnalytics {

// Messages is declared before Hash, so it is already filled when ComputeHash reads it.
BrimbleMessage::BrimbleMessage(std::vector<BrimbleEvent> messages)
    : Messages(std::move(messages)), Hash(ComputeHash(Messages)) {}

BrimbleMessage::BrimbleMessage(std::vector<BrimbleEvent> messages, std::int32_t hash)
    : Messages(std::move(messages)), Hash(hash) {}

std::int32_t BrimbleMessage::ComputeHash(const std::vector<BrimbleEvent>& messages) {
    if (messages.empty()) {
        return 0;
    }
    // Order counts: event hashes 2 and 3 give 2 x 31 + 3 = 65.
    std::int32_t h = messages.front().Hash();
    for (std::size_t i = 1; i < messages.size(); ++i) {
        h = HashHelper::Combine(h, messages[i].Hash());
    }
    return h;
}

}  // namespace Common::BrimbleAnalytics
