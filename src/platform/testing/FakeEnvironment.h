/*
 * Stands in for the process environment with a map, so tests set and unset variables without
 * touching the real ones.
 */
#pragma once

#include <map>
#include <string>

#include "platform/Environment.h"

namespace platform::testing {

class FakeEnvironment final : public IEnvironment {
public:
    FakeEnvironment() = default;
    FakeEnvironment(std::initializer_list<std::pair<const std::string, std::string>> values)
        : m_Values(values) {}

    void Set(std::string name, std::string value) { m_Values[std::move(name)] = std::move(value); }
    void Unset(std::string_view name) {
        if (auto it = m_Values.find(name); it != m_Values.end()) {
            m_Values.erase(it);
        }
    }

    // A variable set to an empty text comes back as an empty string; only one that is absent gives
    // nullopt.
    std::optional<std::string> Get(std::string_view name) const override {
        auto it = m_Values.find(name);
        if (it == m_Values.end()) {
            return std::nullopt;
        }
        return it->second;
    }

private:
    // The transparent comparison lets find take a string_view without building a string.
    std::map<std::string, std::string, std::less<>> m_Values;
};

}  // namespace platform::testing
