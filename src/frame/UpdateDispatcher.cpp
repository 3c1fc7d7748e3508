/*
 * Delivers refresh posts to a list of observers kept sorted by priority. Post either adds its
 * scope to the held set or goes to Deliver, which visits all positions or just the cached ones
 * that follow a narrow scope, then lets FinishPost tidy up. While observers are being called the
 * list is not reordered or shrunk: additions go to the tail and removals only null the pointer, so
 * indices stay valid. A non-zero enumerating count marks that state, and adding or removing an
 * observer makes the cached positions stale.
 */
#include "frame/UpdateDispatcher.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <stdexcept>
#include <utility>

#include "engine/Log.h"

namespace ProjectUtils {

std::ptrdiff_t UpdateDispatcher::IndexOf(const IObserver* observer) const {
    for (std::size_t i = 0; i < m_Observers.size(); ++i) {
        if (m_Observers[i].Observer == observer) {
            return static_cast<std::ptrdiff_t>(i);
        }
    }
    return NotFound;
}

// Upper bound places an equal priority after those already there, which keeps ties in registration
// order: 0 into {-1, 0, 0, 5} gives 3. The range before end must be sorted.
std::size_t UpdateDispatcher::InsertPosition(std::int64_t priority, std::size_t end) const {
    auto it = std::upper_bound(m_Observers.begin(), m_Observers.begin() + static_cast<std::ptrdiff_t>(end),
                               priority, [](std::int64_t p, const Node& node) { return p < node.Priority; });
    return static_cast<std::size_t>(it - m_Observers.begin());
}

void UpdateDispatcher::AddObserver(IObserver* observer, int priority) {
    if (observer == nullptr) {
        throw std::invalid_argument("UpdateDispatcher: observer is null");
    }
    // A node cleared during a post no longer matches, so an observer removed in that post can be
    // added again before it ends.
    if (Contains(observer)) {
        return;
    }
    Node node{observer, priority, observer->Follows(UpdateScope::Experience),
              observer->Follows(UpdateScope::Coins)};
    ForgetFollowers();
    if (IsEnumerating()) {
        // placed when the post finishes, so the positions being visited never shift
        m_Observers.push_back(node);
        return;
    }
    m_Observers.insert(
        m_Observers.begin() + static_cast<std::ptrdiff_t>(InsertPosition(priority, m_Observers.size())),
        node);
}

void UpdateDispatcher::AddObserver(IPriorityObserver* observer) {
    if (observer == nullptr) {
        throw std::invalid_argument("UpdateDispatcher: observer is null");
    }
    AddObserver(observer, observer->Priority());
}

void UpdateDispatcher::RemoveObserver(IObserver* observer) {
    auto index = IndexOf(observer);
    if (index == NotFound) {
        return;
    }
    ForgetFollowers();
    if (IsEnumerating()) {
        m_Observers[static_cast<std::size_t>(index)].Observer = nullptr;
        m_HasClearedObservers = true;
        return;
    }
    m_Observers.erase(m_Observers.begin() + index);
}

UpdateDispatcher::Hold::~Hold() {
    // The held scopes are taken out as they are delivered, so the next hold starts empty. A hold
    // without posts delivers nothing.
    if (--m_Dispatcher.m_Holds == 0 && !m_Dispatcher.m_Held.IsEmpty()) {
        m_Dispatcher.Deliver(std::exchange(m_Dispatcher.m_Held, PostScopes()));
    }
}

void UpdateDispatcher::Post(UpdateScope scope) {
    if (m_Holds > 0) {
        m_Held = m_Held | PostScopes::Of(scope);
        return;
    }
    Deliver(PostScopes::Of(scope));
}

void UpdateDispatcher::Deliver(PostScopes scope) {
    if (IsEnumerating()) {
        return;
    }
    // Fixed before the first call, so observers appended during this post lie beyond the range
    // visited.
    m_EnumeratingObserversCount = m_Observers.size();
    if (m_EnumeratingObserversCount == 0) {
        return;
    }
    m_Delivering = scope;
    if (scope.IsAnything()) {
        for (std::size_t i = 0; i < m_EnumeratingObserversCount; ++i) {
            Notify(i);
        }
    } else {
        for (const std::size_t position : FollowersOf(scope)) {
            Notify(position);
        }
    }
    FinishPost();
}

void UpdateDispatcher::Notify(std::size_t position) {
    // Null once removed during this post.
    IObserver* observer = m_Observers[position].Observer;
    if (observer == nullptr) {
        return;
    }
    try {
        observer->OnUpdate();
    } catch (const std::exception& e) {
        engine::Log::Exception(e);
    } catch (...) {
        engine::Log::Exception(std::current_exception());
    }
}

const std::vector<std::size_t>& UpdateDispatcher::FollowersOf(PostScopes scopes) {
    Followers* followers = &m_Followers.back();
    for (Followers& entry : m_Followers) {
        if (entry.Scopes == scopes) {
            followers = &entry;
            break;
        }
    }
    if (!followers->Valid) {
        followers->Positions.clear();
        for (std::size_t i = 0; i < m_Observers.size(); ++i) {
            if (m_Observers[i].Follows(followers->Scopes)) {
                followers->Positions.push_back(i);
            }
        }
        followers->Valid = true;
    }
    return followers->Positions;
}

// Only the flags change: Deliver may still be walking a Positions vector when an observer adds or
// removes another, and clearing it here would invalidate that loop.
void UpdateDispatcher::ForgetFollowers() {
    for (Followers& entry : m_Followers) {
        entry.Valid = false;
    }
}

// Appended nodes are moved into place one at a time, each against the sorted part before it.
// Cleared nodes keep their priority, so they do not disturb the search; erasing them first would
// shift the index where the appended ones begin.
void UpdateDispatcher::FinishPost() {
    for (std::size_t i = m_EnumeratingObserversCount; i < m_Observers.size(); ++i) {
        Node node = m_Observers[i];
        std::size_t position = InsertPosition(node.Priority, i);
        std::move_backward(m_Observers.begin() + static_cast<std::ptrdiff_t>(position),
                           m_Observers.begin() + static_cast<std::ptrdiff_t>(i),
                           m_Observers.begin() + static_cast<std::ptrdiff_t>(i + 1));
        m_Observers[position] = node;
    }
    if (m_HasClearedObservers) {
        std::erase_if(m_Observers, [](const Node& node) { return node.Observer == nullptr; });
        m_HasClearedObservers = false;
    }
    m_EnumeratingObserversCount = 0;
    m_Delivering = PostScopes::Anything();
}

}  // namespace ProjectUtils
