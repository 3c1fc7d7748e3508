/*
 * Turns the different ways of choosing networks into calls to the base's Deliver. Without a choice
 * the default filter is used, and a single name becomes a list of one.
 */
#include "analytics/routing/UserPropsReporter.h"

#include <string>

namespace Statistics {

UserPropsReporter::UserPropsReporter(std::vector<std::shared_ptr<IUserPropsReporter>> reporters,
                                     NetworksFilter defaultFilter)
    : ReportersFanOut(std::move(reporters), std::move(defaultFilter)) {}

void UserPropsReporter::SetUserProps(const UserProps& props) {
    SetUserProps(DefaultFilter(), props);
}

void UserPropsReporter::SetUserProps(const NetworksFilter& filter, const UserProps& props) {
    // The lambda may capture the properties by reference because Deliver calls it before returning
    // and does not keep it.
    Deliver(filter, ReportName, [&](IUserPropsReporter& reporter, const NetworkList& networks) {
        reporter.SetUserProps(networks, props);
    });
}

void UserPropsReporter::SetUserProps(const NetworkList& networks, const UserProps& props) {
    // `chosen` is the same full list the caller passed, since Deliver does not narrow it for each
    // reporter.
    Deliver(networks, ReportName, [&](IUserPropsReporter& reporter, const NetworkList& chosen) {
        reporter.SetUserProps(chosen, props);
    });
}

void UserPropsReporter::SetUserProps(std::string_view network, const UserProps& props) {
    SetUserProps(NetworkList{std::string(network)}, props);
}

}  // namespace Statistics
