#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "di/Deps.h"

namespace WishesSystem {

struct WishNames {
    static constexpr std::string_view DogWish = "DogWish";
    static constexpr std::string_view DatingWish = "DatingWish";
    static constexpr std::string_view ManagerWish = "ManagerWish";
    static constexpr std::string_view AccommodationWish = "AccommodationWish";
    static constexpr std::string_view CarWish = "CarWish";
};

class IWish {
public:
    virtual ~IWish() = default;
    virtual bool IsActive() const = 0;
    virtual bool IsCompleted() const = 0;
    virtual bool IsCompletedNewGamesToo() const = 0;
    virtual void Reset() = 0;
    virtual void Activate() = 0;
    virtual void Complete(bool isNewGameToo) = 0;
    virtual const std::string& GetName() const = 0;
};

// One wish: active from its trigger until its solution; a fulfilment may hold for later lives.
class Wish final : public IWish {
public:
    explicit Wish(std::string name) : m_Name(std::move(name)) {}

    bool IsActive() const override { return m_Active; }
    bool IsCompleted() const override { return m_Completed; }
    bool IsCompletedNewGamesToo() const override { return m_CompletedNewGameToo; }
    // A fulfilment for later lives stays.
    void Reset() override {
        m_Completed = m_Completed && m_CompletedNewGameToo;
        m_Active = false;
    }
    // A fulfilled wish can become active again.
    void Activate() override { m_Active = true; }
    void Complete(bool isNewGameToo) override {
        m_Completed = true;
        m_CompletedNewGameToo = isNewGameToo;
        m_Active = false;
    }
    const std::string& GetName() const override { return m_Name; }

private:
    std::string m_Name;
    bool m_Active = false;
    bool m_Completed = false;
    bool m_CompletedNewGameToo = false;
};

using WishPtr = std::shared_ptr<IWish>;

// The five wishes in their fixed order.
class Wishes {
public:
    Wishes();

    // False for a name that is no wish or a wish already active.
    bool Activate(std::string_view name);
    // False for a name that is no wish or a wish that is not active.
    bool Complete(std::string_view name, bool isNewGameToo);

    bool HasActiveWishes() const { return ActiveCount() > 0; }
    std::size_t ActiveCount() const;
    std::size_t Count() const { return m_Wishes.size(); }
    std::vector<WishPtr> GetActiveWishes() const;
    std::vector<WishPtr> GetCompletedWishes() const;
    const std::vector<WishPtr>& GetAll() const { return m_Wishes; }
    // Null for a name that is no wish.
    WishPtr Find(std::string_view name) const;

private:
    std::vector<WishPtr> m_Wishes;
};

// Whether a wish may become active: its solution is not at hand.
class IAvailabilityResolver {
public:
    virtual ~IAvailabilityResolver() = default;
    virtual bool Available(const std::string& wishName) const = 0;
};

// True when some bound resolver says so, asked in binding order.
class WishesAvailabilityResolver {
public:
    using Inject = di::Deps<std::vector<std::shared_ptr<IAvailabilityResolver>>>;
    explicit WishesAvailabilityResolver(std::vector<std::shared_ptr<IAvailabilityResolver>> resolvers)
        : m_Resolvers(std::move(resolvers)) {}

    bool Available(const std::string& wishName) const;

private:
    std::vector<std::shared_ptr<IAvailabilityResolver>> m_Resolvers;
};

class IWishHandler {
public:
    virtual ~IWishHandler() = default;
    virtual void OnActivated(const std::string& wishName) = 0;
    virtual void OnCompleted(const std::string& wishName) = 0;
};

// Every bound wish handler, in binding order.
class WishDispatcher {
public:
    using Inject = di::Deps<std::vector<std::shared_ptr<IWishHandler>>>;
    explicit WishDispatcher(std::vector<std::shared_ptr<IWishHandler>> handlers)
        : m_Handlers(std::move(handlers)) {}

    void OnActivated(const std::string& wishName) {
        for (const auto& handler : m_Handlers) {
            handler->OnActivated(wishName);
        }
    }
    void OnCompleted(const std::string& wishName) {
        for (const auto& handler : m_Handlers) {
            handler->OnCompleted(wishName);
        }
    }

private:
    std::vector<std::shared_ptr<IWishHandler>> m_Handlers;
};

// Activates a wish whose solution is not at hand, and fulfils an active one.
class WishesActivator {
public:
    using Inject = di::Deps<Wishes, WishesAvailabilityResolver, WishDispatcher>;
    WishesActivator(std::shared_ptr<Wishes> wishes,
                    std::shared_ptr<const WishesAvailabilityResolver> resolver,
                    std::shared_ptr<WishDispatcher> dispatcher);

    void TryToActivate(const std::string& wishName);
    void TryToComplete(const std::string& wishName, bool isNewGameToo);

private:
    std::shared_ptr<Wishes> m_Wishes;
    std::shared_ptr<const WishesAvailabilityResolver> m_Resolver;
    std::shared_ptr<WishDispatcher> m_Dispatcher;
};

}  // namespace WishesSystem
