#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "frame/IUpdateDispatcher.h"

namespace Markers {

// One name's badge, its look-ups done once: on exactly while its set marks the name. Valid while
// the set that resolved it lives.
class IMarker {
public:
    virtual ~IMarker() = default;
    virtual bool IsOn() const = 0;
};

using MarkerPtr = std::shared_ptr<const IMarker>;

// Is the attention badge of this name on? Names are plain strings; unknown names are off.
class IMarkersSet {
public:
    virtual ~IMarkersSet() = default;
    virtual bool IsMarked(std::string_view name) const = 0;
    // For a view that asks the same name on every post. Null for a name this set never marks.
    virtual MarkerPtr Resolve(std::string_view name) const;
    // Whether a post of the scope can change the badge of the name (a post of anything always
    // can). A set that does not tell is taken to follow every post.
    virtual bool Follows(std::string_view /*name*/, ProjectUtils::UpdateScope /*scope*/) const {
        return true;
    }
};

using MarkersSetPtr = std::shared_ptr<const IMarkersSet>;
using Names = std::set<std::string, std::less<>>;

// A badge that asks its condition each time.
template <class TCondition>
class ConditionMarker final : public IMarker {
public:
    explicit ConditionMarker(TCondition condition) : m_Condition(std::move(condition)) {}
    bool IsOn() const override { return m_Condition(); }

private:
    // A condition may keep what it worked out once.
    mutable TCondition m_Condition;
};

template <class TCondition>
MarkerPtr MakeMarker(TCondition condition) {
    return std::make_shared<ConditionMarker<TCondition>>(std::move(condition));
}

}  // namespace Markers
