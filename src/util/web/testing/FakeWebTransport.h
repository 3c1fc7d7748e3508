#pragma once

#include <map>
#include <utility>
#include <vector>

#include "platform/web/WebTransport.h"

namespace ProjectUtils::testing {

// Keeps the transfers it is given; a test finishes them with Complete, as the main thread would.
class FakeWebTransport final : public platform::IWebTransport {
public:
    platform::WebTransferId Send(platform::WebTransfer transfer, Completion completion) override {
        const platform::WebTransferId id = m_NextId++;
        Sent.push_back(transfer);
        m_Running.emplace(id, std::move(completion));
        return id;
    }
    void Cancel(platform::WebTransferId id) override {
        if (m_Running.erase(id) > 0) {
            Cancelled.push_back(id);
        }
    }

    std::size_t RunningCount() const { return m_Running.size(); }

    // Finishes the oldest running transfer.
    void Complete(platform::WebTransferResult result) {
        auto first = m_Running.begin();
        Completion completion = std::move(first->second);
        m_Running.erase(first);
        completion(std::move(result));
    }
    void Reply(int httpStatus, std::string body) {
        Complete({platform::WebTransferOutcome::Completed, httpStatus, std::move(body), {}});
    }

    std::vector<platform::WebTransfer> Sent;
    std::vector<platform::WebTransferId> Cancelled;

private:
    std::map<platform::WebTransferId, Completion> m_Running;
    platform::WebTransferId m_NextId = 1;
};

}  // namespace ProjectUtils::testing
