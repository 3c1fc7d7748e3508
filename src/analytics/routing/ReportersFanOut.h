/*
 * Delivers one report in turn to the reporters of a set of networks. The constructor sorts the
 * reporters, builds the index and collects the known network names; nothing here rebuilds them
 * later. A filter is first turned into a list of names, so both Deliver overloads end in the list
 * one, which stops nested reports and catches what a reporter throws. Derived classes supply the
 * call that hands over their own kind of report.
 */
#pragma once

#include <cxxabi.h>
#include <algorithm>
#include <cstdlib>
#include <exception>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "analytics/routing/MultiKeysContainer.h"
#include "analytics/routing/NetworksFilter.h"
#include "engine/Log.h"

namespace Statistics {

// The common part of the three fan-outs: the reporters ordered by Order (stable), indexed by
// their networks, and the delivery of one report to the reporters of the chosen networks.
template <class TReporter>
class ReportersFanOut {
public:
    using ReporterPtr = std::shared_ptr<TReporter>;

    // Relies on the order in which the members are declared: m_Ordered is constructed first,
    // Ordered() fills it while m_Reporters is initialised, and KnownNetworks() then reads it. With
    // m_Ordered below m_Reporters, Ordered() would write to a member that does not exist yet.
    ReportersFanOut(std::vector<ReporterPtr> reporters, NetworksFilter defaultFilter)
        : m_Reporters(Ordered(std::move(reporters)),
                      [](const ReporterPtr& reporter) { return reporter->GetNetworks(); }),
          m_DefaultFilter(std::move(defaultFilter)),
          m_Networks(KnownNetworks(m_Ordered)) {}

    const NetworksFilter& DefaultFilter() const { return m_DefaultFilter; }
    const NetworkList& KnownNetworks() const { return *m_Networks; }

protected:
    // Calls `call(reporter, networks)` on every reporter of the networks. A reporter that throws
    // is logged by name with the report's name and the next one is called: a report never fails
    // towards the feature.
    template <class F>
    void Deliver(const NetworkList& networks, std::string_view reportName, F&& call) {
        if (networks.empty()) {
            return;
        }
        // The flag belongs to this object, so a reporter may still report through a different
        // fan-out while it is being called.
        if (m_IsDelivering) {
            engine::Log::Error("Analytics: \"" + std::string(reportName) +
                               "\" was reported from inside a report of the same kind and is dropped");
            return;
        }
        m_IsDelivering = true;
        auto each = [&](const ReporterPtr& reporter) {
            try {
                // The reporter gets the whole chosen list, not just the names it declared itself.
                call(*reporter, networks);
            } catch (const std::exception& e) {
                engine::Log::Error("Analytics reporter " + TypeName(*reporter) + " failed on \"" +
                                   std::string(reportName) + "\": " + e.what());
            } catch (...) {
                engine::Log::Error("Analytics reporter " + TypeName(*reporter) + " failed on \"" +
                                   std::string(reportName) + "\"");
            }
        };
        if (networks.size() == 1) {
            m_Reporters.ForEach(networks.front(), each);
        } else {
            m_Reporters.ForEach(std::span<const std::string>(networks), each);
        }
        m_IsDelivering = false;
    }
    template <class F>
    void Deliver(const NetworksFilter& filter, std::string_view reportName, F&& call) {
        // The filter chooses against the known networks. A null result delivers nothing, just as
        // an empty list does.
        const NetworksFilter::List networks = filter.GetNetworks(m_Networks);
        if (networks) {
            Deliver(*networks, reportName, std::forward<F>(call));
        }
    }

private:
    // Keeps one sorted copy in m_Ordered and returns the other for the index. Orders 1, 0, 0, -1
    // become -1, 0, 0, 1, with the two zeros left as they came.
    std::vector<ReporterPtr> Ordered(std::vector<ReporterPtr> reporters) {
        std::stable_sort(reporters.begin(), reporters.end(),
                         [](const ReporterPtr& a, const ReporterPtr& b) { return a->Order() < b->Order(); });
        m_Ordered = reporters;
        return reporters;
    }
    // Lists each name once, where it first appears: reporters with {Amplitude}, {Firebase} and
    // {Amplitude, Adjust} give Amplitude, Firebase, Adjust. A reporter without networks adds
    // nothing.
    static NetworksFilter::List KnownNetworks(const std::vector<ReporterPtr>& reporters) {
        auto known = std::make_shared<NetworkList>();
        for (const ReporterPtr& reporter : reporters) {
            for (const std::string& name : reporter->GetNetworks()) {
                if (std::find(known->begin(), known->end(), name) == known->end()) {
                    known->push_back(name);
                }
            }
        }
        return known;
    }
    static std::string TypeName(const TReporter& reporter) {
        // On a reference to a polymorphic object typeid gives the actual class, so the log names
        // the concrete reporter and not TReporter.
        const char* mangled = typeid(reporter).name();
        int status = 0;
        // The result is allocated with malloc, so it is copied into a string and then released
        // with free. On failure it is null, which free accepts, and the mangled name is used
        // instead.
        char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
        std::string name = status == 0 && demangled ? demangled : mangled;
        std::free(demangled);
        return name;
    }

    std::vector<ReporterPtr> m_Ordered;
    MultiKeysContainer<ReporterPtr> m_Reporters;
    NetworksFilter m_DefaultFilter;
    NetworksFilter::List m_Networks;
    bool m_IsDelivering = false;
};

}  // namespace Statistics
