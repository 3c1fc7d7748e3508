#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "analytics/routing/IEventsReporter.h"
#include "analytics/routing/IPurchaseReporter.h"
#include "analytics/routing/IUserPropsReporter.h"
#include "analytics/services/IDiagnostics.h"
#include "di/Deps.h"
#include "frame/game/GameState.h"
#include "frame/save/ISaveHandler.h"

namespace Statistics {

// A text log of what the game reports to the analytics services, for testers to share. It writes
// only while enabled (development mode); its text stays for the whole run.
class DevelopmentLog {
public:
    bool IsEnabled() const { return m_IsEnabled; }
    void SetIsEnabled(bool enabled) { m_IsEnabled = enabled; }

    void LogEvent(std::string_view tag, std::string_view eventName, const IReporter::Parameters* parameters);
    void SetUserProps(std::string_view tag, const UserProps& props);
    void LogPurchase(std::string_view tag, const Product& product);
    const std::string& GetText() const { return m_Text; }

    // The default text of a reported value.
    static std::string ValueText(const UserPropValue& value);

private:
    void Write(std::string_view tag, std::string_view name, const IReporter::Parameters* parameters);

    bool m_IsEnabled = false;
    std::string m_Text;
};

// Writes every report into the development log beside the real services, tagged with those of the
// report's networks whose service is running.
class DevelopmentLogReporter final : public IEventsReporter,
                                     public IUserPropsReporter,
                                     public IPurchaseReporter {
public:
    using Inject = di::Deps<std::vector<std::shared_ptr<IDiagnostics>>, DevelopmentLog>;
    DevelopmentLogReporter(std::vector<std::shared_ptr<IDiagnostics>> diagnostics,
                           std::shared_ptr<DevelopmentLog> log);

    int Order() const override { return ReportersOrder::Normal; }
    const NetworkList& GetNetworks() const override { return m_Networks; }
    void LogEvent(const NetworkList& networks, std::string_view eventName,
                  const IReporter::Parameters* parameters) override;
    void SetUserProps(const NetworkList& networks, const UserProps& props) override;
    void LogPurchase(const NetworkList& networks, const Product& product) override;

    // The given networks that have a running service, joined with ", ".
    std::string Tag(const NetworkList& networks) const;

private:
    std::vector<std::shared_ptr<IDiagnostics>> m_Diagnostics;
    std::shared_ptr<DevelopmentLog> m_Log;
    NetworkList m_Networks;
};

// After every load and every new life the services' verbose logging and the development log follow
// development mode.
class DiagnosticsSaveHandler final : public SaveSystem::IPostSaveHandler {
public:
    using Inject =
        di::Deps<std::vector<std::shared_ptr<IDiagnostics>>, DevelopmentLog, ProjectUtils::GameState>;
    DiagnosticsSaveHandler(std::vector<std::shared_ptr<IDiagnostics>> diagnostics,
                           std::shared_ptr<DevelopmentLog> log,
                           std::shared_ptr<const ProjectUtils::GameState> state)
        : m_Diagnostics(std::move(diagnostics)), m_Log(std::move(log)), m_State(std::move(state)) {}

    void OnLoaded() override { Apply(); }
    void OnRestarted() override { Apply(); }

private:
    void Apply();

    std::vector<std::shared_ptr<IDiagnostics>> m_Diagnostics;
    std::shared_ptr<DevelopmentLog> m_Log;
    std::shared_ptr<const ProjectUtils::GameState> m_State;
};

}  // namespace Statistics
