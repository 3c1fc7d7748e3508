#pragma once

#include <cstdint>
#include <functional>

#include "tutorial/stages/IScript.h"

namespace Tutorial {

// A milestone of messages, ready while its trigger holds.
class InfoStageScript final : public IScript {
public:
    using Trigger = std::function<bool()>;

    InfoStageScript(Trigger trigger, std::uint32_t messagesCount);

    bool IsReady() override { return m_Trigger(); }
    engine::Routine GetSteps(TutorialLayer& layer) override;

private:
    Trigger m_Trigger;
    std::uint32_t m_MessagesCount;
};

}  // namespace Tutorial
