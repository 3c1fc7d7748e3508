#pragma once

namespace ProjectUtils {

// What a post says has changed.
enum class UpdateScope {
    Anything,
    // Only the months counted for held jobs and courses: the most frequent post of a day.
    Experience,
    // Only the coins and the businesses that earned them: a day's collections.
    Coins,
};

// What one post carries: anything, or the narrow scopes of the posts it joins.
class PostScopes {
public:
    static constexpr PostScopes Anything() { return PostScopes(AnythingBits); }
    static constexpr PostScopes Of(UpdateScope scope) {
        switch (scope) {
            case UpdateScope::Experience:
                return PostScopes(ExperienceBit);
            case UpdateScope::Coins:
                return PostScopes(CoinsBit);
            case UpdateScope::Anything:
                break;
        }
        return Anything();
    }
    // None: joined with others, only theirs.
    constexpr PostScopes() = default;

    constexpr PostScopes operator|(PostScopes other) const { return PostScopes(m_Bits | other.m_Bits); }
    constexpr bool IsEmpty() const { return m_Bits == 0; }
    constexpr bool IsAnything() const { return m_Bits == AnythingBits; }
    // Whether the post reaches what follows these narrow scopes; a post of anything reaches all.
    constexpr bool Reaches(bool followsExperience, bool followsCoins) const {
        return IsAnything() || ((m_Bits & ExperienceBit) != 0 && followsExperience) ||
               ((m_Bits & CoinsBit) != 0 && followsCoins);
    }
    friend constexpr bool operator==(PostScopes, PostScopes) = default;

private:
    static constexpr unsigned ExperienceBit = 1U;
    static constexpr unsigned CoinsBit = 2U;
    static constexpr unsigned AnythingBits = ExperienceBit | CoinsBit | 4U;
    constexpr explicit PostScopes(unsigned bits) : m_Bits(bits) {}

    unsigned m_Bits = 0;
};

// The one refresh signal of the game: whatever changes what a screen shows ends with Post(), and
// every observer re-reads the model.
class IUpdateDispatcher {
public:
    class IObserver {
    public:
        virtual ~IObserver() = default;
        virtual void OnUpdate() = 0;
        // Whether posts of the scope reach this observer; posts of anything reach every observer.
        // Asked once, when the observer is added.
        virtual bool Follows(UpdateScope /*scope*/) const { return true; }
    };

    class IPriorityObserver : public IObserver {
    public:
        virtual int Priority() const = 0;
    };

    virtual ~IUpdateDispatcher() = default;
    virtual void AddObserver(IObserver* observer, int priority) = 0;
    virtual void AddObserver(IPriorityObserver* observer) = 0;
    virtual void RemoveObserver(IObserver* observer) = 0;
    // What the post being delivered carries, for an observer that keeps what a narrower post
    // cannot change; anything outside a post.
    virtual PostScopes Delivering() const { return PostScopes::Anything(); }
};

}  // namespace ProjectUtils
