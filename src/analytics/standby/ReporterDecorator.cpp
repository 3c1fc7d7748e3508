/*
 * Looks up event names, parameter keys and property keys in one shared alias table and hands the
 * renamed report to the wrapped reporter, values untouched.
 */
#include "analytics/standby/ReporterDecorator.h"

#include <stdexcept>

namespace Statistics {

ReporterDecorator::ReporterDecorator(std::shared_ptr<IReporter> reporter) : m_Reporter(std::move(reporter)) {
    if (!m_Reporter) {
        throw std::invalid_argument("ReporterDecorator: the reporter is required");
    }
}

void ReporterDecorator::AddAlias(std::string originName, std::string alias) {
    m_Aliases.insert_or_assign(std::move(originName), std::move(alias));
}

// Looks up once and doesn't follow chains: with "a" to "b" and "b" to "c", "a" becomes "b".
std::string ReporterDecorator::Rename(std::string_view name) const {
    const auto alias = m_Aliases.find(name);
    return alias == m_Aliases.end() ? std::string(name) : alias->second;
}

UserProps ReporterDecorator::Rename(const UserProps& values) const {
    bool anyAlias = false;
    for (const auto& [key, value] : values) {
        anyAlias = anyAlias || m_Aliases.contains(key);
    }
    if (!anyAlias) {
        return values;
    }
    UserProps renamed;
    for (const auto& [key, value] : values) {
        // Runs in the order of the source map: with "a" to "c", the entries a=1, c=3 first give
        // c=1, then c=3.
        renamed.InsertOrAssign(Rename(key), value);
    }
    return renamed;
}

void ReporterDecorator::LogEvent(std::string_view eventName, const Parameters& parameters) {
    m_Reporter->LogEvent(Rename(eventName), Rename(parameters));
}

void ReporterDecorator::SetUserProps(const UserProps& properties) {
    m_Reporter->SetUserProps(Rename(properties));
}

}  // namespace Statistics
