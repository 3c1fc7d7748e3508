#pragma once

#include <map>
#include <utility>
#include <vector>

#include "platform/web/WebTransport.h"

namespace ProjectUtils::testing {

// Keeps the transfers it is given; a test finishes them with Complete, as the main thread would,
// after reading a completed reply with the transfer's reader, as the transfer's thread would.
class FakeWebTransport final : public platform::IWebTransport {
public:
    platform::WebTransferId Send(platform::WebTransfer transfer, Completion completion) override {
        const platform::WebTransferId id = m_NextId++;
        Sent.push_back(transfer);
        m_Running.emplace(id, Running{std::move(completion), std::move(transfer.ReadReply)});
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
        Running running = std::move(first->second);
        m_Running.erase(first);
        if (result.Outcome == platform::WebTransferOutcome::Completed && running.ReadReply &&
            !result.Reply.has_value()) {
            result.Reply = running.ReadReply(result);
        }
        running.Done(std::move(result));
    }
    void Reply(int httpStatus, std::string body) {
        Complete({platform::WebTransferOutcome::Completed, httpStatus, std::move(body), {}});
    }
    // The running transfer's time-out has passed.
    void TimeOut() {
        platform::WebTransferResult result;
        result.Outcome = platform::WebTransferOutcome::ConnectionError;
        result.TimedOut = true;
        result.Error = "Timeout was reached";
        Complete(std::move(result));
    }

    std::vector<platform::WebTransfer> Sent;
    std::vector<platform::WebTransferId> Cancelled;

private:
    struct Running {
        Completion Done;
        platform::ReplyReader ReadReply;
    };

    std::map<platform::WebTransferId, Running> m_Running;
    platform::WebTransferId m_NextId = 1;
};

}  // namespace ProjectUtils::testing
