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
};

}  // namespace ProjectUtils
