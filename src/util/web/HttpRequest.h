#pragma once

#include <any>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/routine/Routine.h"
#include "platform/web/WebTransport.h"
#include "util/web/ReplyJson.h"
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
        // The transfer thread's Parsed.
        std::any Reply;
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

    // What a reply text reads as; made on the transfer's thread.
    struct Parsed {
        std::optional<T> Value;
        std::string Error;
    };

    static Parsed Read(const std::string& text) {
        Parsed parsed;
        try {
            nlohmann::json reply = ReplyJson::Parse(text);
            if (!reply.is_null()) {
                parsed.Value = reply.template get<T>();
            }
        } catch (const std::exception& e) {
            parsed.Value.reset();
            parsed.Error = e.what();
        }
        return parsed;
    }

    static engine::Routine Run(std::shared_ptr<State> state,
                               std::shared_ptr<platform::IWebTransport> transport, std::string url) {
        state->Done = false;
        state->Successful = false;
        state->Result = T{};
        Guard guard{transport, state, std::nullopt};
        platform::WebTransfer transfer;
        transfer.Url = std::move(url);
        transfer.ReadReply = [](const platform::WebTransferResult& reply) {
            return std::any(Read(reply.Body));
        };
        guard.Id = transport->Send(std::move(transfer), [state](platform::WebTransferResult result) {
            state->Text = std::move(result.Body);
            state->Reply = std::move(result.Reply);
            state->Done = true;
        });
        // A named wait: g++ 12 destroys a yielded temporary that owns captures twice.
        engine::WaitUntil finished{[state] { return state->Done; }};
        co_yield std::move(finished);
        Parsed parsed;
        if (auto* read = std::any_cast<Parsed>(&state->Reply)) {
            parsed = std::move(*read);
        } else {
            parsed = Read(state->Text);
        }
        state->Reply.reset();
        if (parsed.Value) {
            state->Result = std::move(*parsed.Value);
            state->Successful = true;
        } else if (!parsed.Error.empty()) {
            engine::Log::Warning("HttpRequest reply not read: " + parsed.Error);
        }
    }

    std::shared_ptr<platform::IWebTransport> m_Transport;
    std::string m_Url;
    std::shared_ptr<State> m_State = std::make_shared<State>();
};

}  // namespace ProjectUtils
