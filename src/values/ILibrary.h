#pragma once

#include <optional>
#include <string_view>

namespace ProjectUtils {

// Whether a catalogue knows an item by name (ILibrary<>), and its record (ILibrary<TItem>).
template <typename TItem = void>
class ILibrary;

template <>
class ILibrary<void> {
public:
    virtual ~ILibrary() = default;
    virtual bool HasItem(std::string_view name) const = 0;
};

template <typename TItem>
class ILibrary : public ILibrary<void> {
public:
    // No value for an unknown name.
    virtual std::optional<TItem> GetItem(std::string_view name) const = 0;
};

}  // namespace ProjectUtils
