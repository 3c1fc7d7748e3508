#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "frame/session/IReporter.h"

namespace Statistics {

// Renames events, parameters and properties by aliases on their way to another reporter (not
// bound in the game).
class ReporterDecorator final : public IReporter {
public:
    explicit ReporterDecorator(std::shared_ptr<IReporter> reporter);

    // Sets or replaces the alias of a name.
    void AddAlias(std::string originName, std::string alias);

    void LogEvent(std::string_view eventName, const Parameters& parameters) override;
    void SetUserProps(const UserProps& properties) override;

private:
    std::string Rename(std::string_view name) const;
    // The same map when no key has an alias; a later entry landing on a taken key replaces it.
    UserProps Rename(const UserProps& values) const;

    std::shared_ptr<IReporter> m_Reporter;
    std::map<std::string, std::string, std::less<>> m_Aliases;
};

}  // namespace Statistics
