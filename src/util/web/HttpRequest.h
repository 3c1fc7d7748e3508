#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/routine/Routine.h"
#include "platform/web/WebTransport.h"
#include "values/Assert.h"

namespace ProjectUtils {

// A one-shot GET whose reply text is read as a JSON value of type T (no envelope, and the HTTP
// status is not looked at).
template <class T>
class HttpRequest {
public:
    HttpRequest(std::shared_ptr<platform::IWebTransport> transport, std::string url)
        : m_Transport(std::move(transport)), m_Url(std::move(url)) {
        DebugUtils::Assert::IsNotNull(m_Transport);
        DebugUtils::Assert::IsNotEmpty(m_Url);
    }

    // Sends the request and waits for it; stopping the routine drops the request.
    engine::Routine Send() { return Run(m_State, m_Transport, m_Url); }

    // The platform request has finished.
    bool IsDone() const { return m_State->Done; }
    bool IsSuccessful() const { return m_State->Successful; }
    // T's default until a reply was read successfully.
    const T& GetResult() const { return m_State->Result; }

private:
    struct State {
        bool Done = false;
        bool Successful = false;
        T Result{};
        std::string Text;
    };

    // Cancels a transfer still running when the routine is destroyed before its end.
    struct Guard {
        std::shared_ptr<platform::IWebTransport> Transport;
        std::shared_ptr<State> Request;
        std::optional<platform::WebTransferId> Id;
        ~Guard() {
            if (Id && !Request->Done) {
                Transport->Cancel(*Id);
            }
        }
    };

    static engine::Routine Run(std::shared_ptr<State> state,
                               std::shared_ptr<platform::IWebTransport> transport, std::string url) {
        state->Done = false;
        state->Successful = false;
        state->Result = T{};
        Guard guard{transport, state, std::nullopt};
        platform::WebTransfer transfer;
        transfer.Url = std::move(url);
        guard.Id = transport->Send(std::move(transfer), [state](platform::WebTransferResult result) {
            state->Text = std::move(result.Body);
            state->Done = true;
        });
        // A named wait: g++ 12 destroys a yielded temporary that owns captures twice.
        engine::WaitUntil finished{[state] { return state->Done; }};
        co_yield std::move(finished);
        try {
            nlohmann::json reply = nlohmann::json::parse(state->Text);
            if (!reply.is_null()) {
                state->Result = reply.template get<T>();
                state->Successful = true;
            }
        } catch (const std::exception& e) {
            state->Result = T{};
            engine::Log::Warning(std::string("HttpRequest reply not read: ") + e.what());
        }
    }

    std::shared_ptr<platform::IWebTransport> m_Transport;
    std::string m_Url;
    std::shared_ptr<State> m_State = std::make_shared<State>();
};

}  // namespace ProjectUtils
