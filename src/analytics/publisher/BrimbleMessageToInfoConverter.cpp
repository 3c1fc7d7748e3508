/*
 * Turns messages into their stored form in the same order, each with the hash it already has, so
 * that loading need not compute one.
 */
#include "analytics/publisher/BrimbleMessageToInfoConverter.h"

#include "analytics/publisher/BrimbleEventToInfoConverter.h"

namespace Common::BrimbleAnalytics {

std::vector<BrimbleMessageInfo> BrimbleMessageToInfoConverter::Convert(
    const std::vector<BrimbleMessage>& messages) {
    std::vector<BrimbleMessageInfo> infos;
    infos.reserve(messages.size());
    for (const auto& message : messages) {
        infos.push_back({BrimbleEventToInfoConverter::Convert(message.Messages), message.Hash});
    }
    return infos;
}

}  // namespace Common::BrimbleAnalytics
