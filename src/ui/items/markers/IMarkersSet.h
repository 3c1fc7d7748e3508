#pragma once

#include <cstddef>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "frame/IUpdateDispatcher.h"

namespace Markers {

// One name's badge, its look-ups done once: on exactly while its set marks the name. Valid while
// the set that resolved it lives.
class IMarker {
public:
    virtual ~IMarker() = default;
    virtual bool IsOn() const = 0;
    // The same, asked on a post by a view that asked after every earlier post reaching it: what
    // the post cannot change may be kept from the last ask. A post of anything asks it all.
    virtual bool IsOnAfter(ProjectUtils::PostScopes /*post*/) const { return IsOn(); }
};

using MarkerPtr = std::shared_ptr<const IMarker>;

class IMarkersSet;

// A marker asked by another on each of the other's asks. One skipped since its last ask (a
// short-circuit, a closed gate) missed posts, and is asked whole the next time.
class AskedMarker {
public:
    explicit AskedMarker(MarkerPtr marker) : m_Marker(std::move(marker)) {}
    const MarkerPtr& Marker() const { return m_Marker; }
    bool Ask(ProjectUtils::PostScopes post) const {
        const bool on = m_Marker->IsOnAfter(m_Asked ? post : ProjectUtils::PostScopes::Anything());
        m_Asked = true;
        return on;
    }
    void Skip() const { m_Asked = false; }

private:
    MarkerPtr m_Marker;
    mutable bool m_Asked = false;
};

// Several markers, on while any is: each keeps its last answer through posts that cannot change
// it, as its set tells; the ones after the first on are skipped.
class MarkerMembers {
public:
    // The set's marker of the name, following the posts the set tells; nothing for a name the set
    // never marks.
    void Add(const IMarkersSet& set, std::string_view name);
    std::size_t Size() const { return m_Members.size(); }
    // Null without members.
    MarkerPtr First() const { return m_Members.empty() ? nullptr : m_Members.front().Marker.Marker(); }
    bool IsAnyOnAfter(ProjectUtils::PostScopes post) const;

private:
    struct Member {
        AskedMarker Marker;
        bool FollowsExperience;
        bool FollowsCoins;
        // The last answer, while it stands.
        mutable bool Known = false;
        mutable bool On = false;
    };
    std::vector<Member> m_Members;
};

// A marker on while its gate is open and its inner marker is. The gates (a guard, the hints
// setting, the item cooldown) move only with posts of anything: a narrower post keeps the last.
template <class TGate>
class GatedMarker final : public IMarker {
public:
    GatedMarker(TGate gate, MarkerPtr inner) : m_Gate(std::move(gate)), m_Inner(std::move(inner)) {}
    bool IsOn() const override { return IsOnAfter(ProjectUtils::PostScopes::Anything()); }
    bool IsOnAfter(ProjectUtils::PostScopes post) const override {
        if (!m_Known || post.IsAnything()) {
            m_Open = m_Gate();
            m_Known = true;
        }
        if (!m_Open) {
            m_Inner.Skip();
            return false;
        }
        return m_Inner.Ask(post);
    }

private:
    mutable TGate m_Gate;
    AskedMarker m_Inner;
    mutable bool m_Known = false;
    mutable bool m_Open = false;
};

template <class TGate>
MarkerPtr MakeGatedMarker(TGate gate, MarkerPtr inner) {
    return std::make_shared<GatedMarker<TGate>>(std::move(gate), std::move(inner));
}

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
