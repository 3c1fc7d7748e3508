/*
 * Turns analytics reports into readable text. A report reaches DevelopmentLogReporter, which
 * reduces its networks to a tag naming the running ones and, unless that tag is empty, passes the
 * report on to the shared DevelopmentLog, where Write appends it. DiagnosticsSaveHandler switches
 * that same log on or off from the game state. The log starts disabled, and reports made while it
 * is off are dropped, not kept for later.
 */
#include "devtools/diagnostics/DevelopmentLog.h"

#include <algorithm>
#include <type_traits>
#include <variant>

#include <fmt/format.h>

namespace Statistics {

namespace {

constexpr std::string_view UserPropsRecord = "UserProps";
constexpr std::string_view PurchaseRecord = "LogPurchase";

}  // namespace

std::string DevelopmentLog::ValueText(const UserPropValue& value) {
    return std::visit(
        [](const auto& held) -> std::string {
            using T = std::decay_t<decltype(held)>;
            // Booleans need their own branch: fmt would write them in lower case, as "true".
            if constexpr (std::is_same_v<T, bool>) {
                return held ? "True" : "False";
            } else if constexpr (std::is_same_v<T, std::string>) {
                return held;
            } else if constexpr (std::is_same_v<T, Decimal>) {
                return held.ToString();
            } else {
                // The remaining types go through fmt's default format, so 0.5 gives "0.5" and 3
                // gives "3".
                return fmt::format("{}", held);
            }
        },
        value);
}

void DevelopmentLog::Write(std::string_view tag, std::string_view name,
                           const IReporter::Parameters* parameters) {
    m_Text += fmt::format("[{}] {}\n", tag, name);
    // Null and empty parameters look the same: the header line alone, without braces.
    if (!parameters || parameters->empty()) {
        return;
    }
    m_Text += "{\n";
    for (const auto& [key, value] : *parameters) {
        m_Text += fmt::format("    {}: {}\n", key, ValueText(value));
    }
    m_Text += "}\n";
}

void DevelopmentLog::LogEvent(std::string_view tag, std::string_view eventName,
                              const IReporter::Parameters* parameters) {
    if (m_IsEnabled) {
        Write(tag, eventName, parameters);
    }
}

void DevelopmentLog::SetUserProps(std::string_view tag, const UserProps& props) {
    if (m_IsEnabled) {
        Write(tag, UserPropsRecord, &props);
    }
}

void DevelopmentLog::LogPurchase(std::string_view tag, const Product& product) {
    if (!m_IsEnabled) {
        return;
    }
    IReporter::Parameters parameters;
    // The order of these assignments is the order of the lines in the record.
    parameters["name"] = product.Name;
    parameters["storeID"] = product.StoreID;
    parameters["price"] = product.Price.Value;
    parameters["currency"] = product.Price.Currency;
    // A price already in dollars would only be repeated, so USD against USD adds nothing while EUR
    // against USD adds the line.
    if (product.Price.Currency != product.PriceInUSD.Currency) {
        parameters["priceInUSD"] = product.PriceInUSD.Value;
    }
    Write(tag, PurchaseRecord, &parameters);
}

DevelopmentLogReporter::DevelopmentLogReporter(std::vector<std::shared_ptr<IDiagnostics>> diagnostics,
                                               std::shared_ptr<DevelopmentLog> log)
    : m_Diagnostics(std::move(diagnostics)), m_Log(std::move(log)) {
    // The names are taken once here; whether a service runs is not asked until a report is tagged.
    for (const auto& entry : m_Diagnostics) {
        m_Networks.push_back(entry->Name());
    }
}

std::string DevelopmentLogReporter::Tag(const NetworkList& networks) const {
    std::string tag;
    for (const std::string& network : networks) {
        // A network without an entry is skipped just like one whose service is not running. With
        // only Firebase running, {"Facebook", "Amplitude", "Firebase"} gives "Firebase".
        const auto entry =
            std::find_if(m_Diagnostics.begin(), m_Diagnostics.end(),
                         [&](const auto& diagnostics) { return diagnostics->Name() == network; });
        if (entry == m_Diagnostics.end() || !(*entry)->IsInitialized()) {
            continue;
        }
        if (!tag.empty()) {
            tag += ", ";
        }
        // The names follow the order of the report's networks, not that of the entries.
        tag += network;
    }
    return tag;
}

void DevelopmentLogReporter::LogEvent(const NetworkList& networks, std::string_view eventName,
                                      const IReporter::Parameters* parameters) {
    // DevelopmentLog checks this as well; asking first avoids building a tag that would be thrown
    // away.
    if (!m_Log->IsEnabled()) {
        return;
    }
    // An empty tag means no service would take the report, so it leaves no record.
    if (const std::string tag = Tag(networks); !tag.empty()) {
        m_Log->LogEvent(tag, eventName, parameters);
    }
}

void DevelopmentLogReporter::SetUserProps(const NetworkList& networks, const UserProps& props) {
    if (!m_Log->IsEnabled()) {
        return;
    }
    if (const std::string tag = Tag(networks); !tag.empty()) {
        m_Log->SetUserProps(tag, props);
    }
}

void DevelopmentLogReporter::LogPurchase(const NetworkList& networks, const Product& product) {
    if (!m_Log->IsEnabled()) {
        return;
    }
    if (const std::string tag = Tag(networks); !tag.empty()) {
        m_Log->LogPurchase(tag, product);
    }
}

void DiagnosticsSaveHandler::Apply() {
    const bool developmentMode = m_State->DevelopmentMode;
    for (const auto& entry : m_Diagnostics) {
        // Passes on false as well as true, so leaving development mode turns verbose logging off
        // again.
        entry->SetVerboseLogging(developmentMode);
    }
    m_Log->SetIsEnabled(developmentMode);
}

}  // namespace Statistics
