/*
 * Rebuilds messages from storage; the two-argument constructor takes the stored hash as it is, and
 * an error in one event ends the whole conversion.
 */
#include "analytics/publisher/BrimbleMessageFromInfoConverter.h"

#include "analytics/publisher/BrimbleEventFromInfoConverter.h"

namespace Common::BrimbleAnalytics {

std::vector<BrimbleMessage> BrimbleMessageFromInfoConverter::Convert(
    const std::vector<BrimbleMessageInfo>& infos) {
    std::vector<BrimbleMessage> messages;
    messages.reserve(infos.size());
    for (const auto& info : infos) {
        messages.emplace_back(BrimbleEventFromInfoConverter::Convert(info.Events), info.Hash);
    }
    return messages;
}

}  // namespace Common::BrimbleAnalytics
