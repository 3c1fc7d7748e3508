#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "analytics/routing/IEventsReporter.h"
#include "analytics/routing/IPurchaseReporter.h"
#include "analytics/routing/IUserPropsReporter.h"

namespace Statistics::Testing {

// A reporter of every kind that writes its name into a shared log when it is called, with the
// networks it was handed; it can be made to throw.
class NamedReporter final : public IEventsReporter, public IUserPropsReporter, public IPurchaseReporter {
public:
    using Log = std::vector<std::string>;

    NamedReporter(std::string name, int order, NetworkList networks, std::shared_ptr<Log> log)
        : m_Name(std::move(name)), m_Order(order), m_Networks(std::move(networks)), m_Log(std::move(log)) {}

    int Order() const override { return m_Order; }
    const NetworkList& GetNetworks() const override { return m_Networks; }
    void LogEvent(const NetworkList& networks, std::string_view eventName,
                  const IReporter::Parameters* parameters) override {
        Called(networks);
        LastEvent = std::string(eventName);
        LastParameters = parameters;
        LastValues = parameters ? std::optional<IReporter::Parameters>(*parameters) : std::nullopt;
    }
    void SetUserProps(const NetworkList& networks, const UserProps& props) override {
        Called(networks);
        LastProps = props;
    }
    void LogPurchase(const NetworkList& networks, const Product&) override { Called(networks); }

    bool Throws = false;
    NetworkList LastNetworks;
    std::string LastEvent;
    // The map as handed over (valid only during the call) and a copy of it.
    const IReporter::Parameters* LastParameters = nullptr;
    std::optional<IReporter::Parameters> LastValues;
    UserProps LastProps;

private:
    void Called(const NetworkList& networks) {
        m_Log->push_back(m_Name);
        LastNetworks = networks;
        if (Throws) {
            throw std::runtime_error(m_Name + " is broken");
        }
    }

    std::string m_Name;
    int m_Order;
    NetworkList m_Networks;
    std::shared_ptr<Log> m_Log;
};

}  // namespace Statistics::Testing
