#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "frame/IUpdateDispatcher.h"

namespace ProjectUtils {

// Observers are called lowest priority first, ties in registration order. Screens register and
// unregister while a post runs, so both are safe then: an observer added during a post is first
// called by the next post, one removed during a post is skipped if not reached yet. A Post() from
// inside an observer is dropped. A post of a narrower scope than anything skips the observers that
// do not follow it. Posts made under a hold become one post when the last hold ends, reaching every
// observer that follows any of them.
class UpdateDispatcher final : public IUpdateDispatcher {
public:
    static constexpr std::ptrdiff_t NotFound = -1;

    class Hold {
    public:
        explicit Hold(UpdateDispatcher& dispatcher) : m_Dispatcher(dispatcher) { ++m_Dispatcher.m_Holds; }
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        UpdateDispatcher& m_Dispatcher;
    };

    void Post(UpdateScope scope = UpdateScope::Anything);
    void AddObserver(IObserver* observer, int priority) override;
    void AddObserver(IPriorityObserver* observer) override;
    void RemoveObserver(IObserver* observer) override;

    PostScopes Delivering() const override { return m_Delivering; }

    bool IsEnumerating() const { return m_EnumeratingObserversCount > 0; }
    bool Contains(const IObserver* observer) const { return IndexOf(observer) != NotFound; }

private:
    struct Node {
        IObserver* Observer;
        std::int64_t Priority;
        bool FollowsExperience;
        bool FollowsCoins;

        bool Follows(PostScopes scopes) const { return scopes.Reaches(FollowsExperience, FollowsCoins); }
    };

    std::ptrdiff_t IndexOf(const IObserver* observer) const;
    // First position in [0, end) whose priority is greater than the given one.
    std::size_t InsertPosition(std::int64_t priority, std::size_t end) const;
    void Deliver(PostScopes scopes);
    void Notify(std::size_t position);
    void FinishPost();
    // The positions a narrow post reaches: most posts are of the coins or the months, and reach
    // few of the observers.
    const std::vector<std::size_t>& FollowersOf(PostScopes scopes);
    void ForgetFollowers();

    std::vector<Node> m_Observers;
    std::size_t m_EnumeratingObserversCount = 0;
    bool m_HasClearedObservers = false;
    int m_Holds = 0;
    PostScopes m_Held;
    PostScopes m_Delivering = PostScopes::Anything();
    struct Followers {
        PostScopes Scopes;
        std::vector<std::size_t> Positions;
        bool Valid = false;
    };
    std::array<Followers, 3> m_Followers{
        Followers{PostScopes::Of(UpdateScope::Experience), {}, false},
        Followers{PostScopes::Of(UpdateScope::Coins), {}, false},
        Followers{PostScopes::Of(UpdateScope::Experience) | PostScopes::Of(UpdateScope::Coins), {}, false}};
};

}  // namespace ProjectUtils
