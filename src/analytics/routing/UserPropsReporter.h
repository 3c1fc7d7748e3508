/*
 * Sends user properties to the reporters of the chosen networks, with delivery and its guards
 * inherited from ReportersFanOut.
 */
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "analytics/routing/IUserPropsReporter.h"
#include "analytics/routing/ReportersFanOut.h"
#include "di/Deps.h"

namespace Statistics {

// The user-properties fan-out.
class UserPropsReporter final : public ReportersFanOut<IUserPropsReporter> {
public:
    // Appears in the errors Deliver logs when a reporter throws or a nested report is dropped.
    static constexpr std::string_view ReportName = "SetUserProps";

    UserPropsReporter(std::vector<std::shared_ptr<IUserPropsReporter>> reporters,
                      NetworksFilter defaultFilter);

    void SetUserProps(const UserProps& props);
    void SetUserProps(const NetworksFilter& filter, const UserProps& props);
    void SetUserProps(const NetworkList& networks, const UserProps& props);
    // The name is used as given and is not checked against the default filter.
    void SetUserProps(std::string_view network, const UserProps& props);
};

}  // namespace Statistics
