#pragma once

namespace ProjectUtils {

// The one refresh signal of the game: whatever changes what a screen shows ends with Post(), and
// every observer re-reads the model.
class IUpdateDispatcher {
public:
    class IObserver {
    public:
        virtual ~IObserver() = default;
        virtual void OnUpdate() = 0;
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
