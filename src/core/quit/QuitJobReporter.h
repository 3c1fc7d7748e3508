#pragma once

#include <string_view>

#include "core/quit/IAppsFlyerReporter.h"
#include "core/quit/IQuitJobHandler.h"
#include "di/Deps.h"
#include "di/Optional.h"

namespace GameCore {

// Tells the attribution network that a job was quit.
class QuitJobReporter final : public IQuitJobHandler {
public:
    static constexpr std::string_view EventName = "quit_job";
    // The network's parameter key starts with a tab.
    static constexpr std::string_view JobKey = "\tjob";

    using Inject = di::Deps<di::Optional<Statistics::IAppsFlyerReporter>>;

    explicit QuitJobReporter(di::Optional<Statistics::IAppsFlyerReporter> reporter);

    void OnQuit(std::string_view jobName) override;

private:
    di::Optional<Statistics::IAppsFlyerReporter> m_Reporter;
};

}  // namespace GameCore
