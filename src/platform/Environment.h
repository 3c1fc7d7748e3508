#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The process environment, behind an interface so tests can set variables without touching
// the real one.
class IEnvironment {
public:
    virtual ~IEnvironment() = default;

    // The variable's value, or none when it is not set.
    virtual std::optional<std::string> Get(std::string_view name) const = 0;

    // The value when it is set and not empty: an empty variable counts as unset.
    std::optional<std::string> GetNonEmpty(std::string_view name) const {
        auto value = Get(name);
        if (value && value->empty()) {
            return std::nullopt;
        }
        return value;
    }
};

class SystemEnvironment final : public IEnvironment {
public:
    std::optional<std::string> Get(std::string_view name) const override;
};

}  // namespace platform
