#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/Behaviour.h"
#include "util/localization/LocalizedString.h"
#include "values/BigNumber.h"
#include "values/Duration.h"

namespace RequirementsView {

// One requirement line as a panel shows it: read live, so a check mark follows the model.
class IRequirement {
public:
    virtual ~IRequirement() = default;
    virtual std::string Category() const = 0;
    virtual std::string Description() const = 0;
    virtual bool IsFullFilled() const = 0;
};

using RequirementPtr = std::shared_ptr<const IRequirement>;

}  // namespace RequirementsView

namespace TimerView {

// What a cell's timer counts.
class ITimer {
public:
    virtual ~ITimer() = default;
    virtual bool IsActive() const = 0;
    virtual ProjectUtils::Duration PeriodsRemain() const = 0;
};

// A speed-up a cell offers.
class ISpeedUp {
public:
    virtual ~ISpeedUp() = default;
    virtual bool IsAvailable() const = 0;
    virtual void Activate() = 0;
};

// Every screen component that shows a timer.
class ITimerComponent {
public:
    virtual ~ITimerComponent() = default;
    virtual void SetTimer(std::shared_ptr<ITimer> timer) = 0;
};

}  // namespace TimerView

namespace ItemsView {

enum class PaymentType : std::int32_t { Income = 0, Expenses = 1 };

struct OneTimePayment {
    PaymentType Type = PaymentType::Expenses;
    ProjectUtils::BigNumber Value;

    static const OneTimePayment Free;

    operator ProjectUtils::BigNumber() const { return Value; }
    std::tuple<PaymentType, ProjectUtils::BigNumber> GetValues() const { return {Type, Value}; }
    friend bool operator==(const OneTimePayment& a, const OneTimePayment& b) {
        return a.Type == b.Type && a.Value == b.Value;
    }
};

struct MonthlyPayment {
    PaymentType Type = PaymentType::Expenses;
    ProjectUtils::BigNumber Value;
    // Months the monthly part runs; 0 is no fixed term.
    std::uint32_t Duration = 0;

    static const MonthlyPayment Free;

    operator ProjectUtils::BigNumber() const { return Value; }
    std::tuple<PaymentType, ProjectUtils::BigNumber, std::uint32_t> GetValues() const {
        return {Type, Value, Duration};
    }
    friend bool operator==(const MonthlyPayment& a, const MonthlyPayment& b) {
        return a.Type == b.Type && a.Value == b.Value && a.Duration == b.Duration;
    }
};

inline const OneTimePayment OneTimePayment::Free{PaymentType::Expenses, ProjectUtils::BigNumber(0)};
inline const MonthlyPayment MonthlyPayment::Free{PaymentType::Expenses, ProjectUtils::BigNumber(0), 0};

// What a cell asks or pays: once when taken, and every month.
struct Payment {
    OneTimePayment OneTimePart = OneTimePayment::Free;
    MonthlyPayment MonthlyPart = MonthlyPayment::Free;

    static const Payment Free;

    Payment() = default;
    Payment(OneTimePayment oneTime, MonthlyPayment monthly) : OneTimePart(oneTime), MonthlyPart(monthly) {}
    Payment(PaymentType type, ProjectUtils::BigNumber oneTime, ProjectUtils::BigNumber monthly,
            std::uint32_t duration)
        : OneTimePart{type, oneTime}, MonthlyPart{type, monthly, duration} {}
    Payment(PaymentType oneTimeType, ProjectUtils::BigNumber oneTime, PaymentType monthlyType,
            ProjectUtils::BigNumber monthly, std::uint32_t duration)
        : OneTimePart{oneTimeType, oneTime}, MonthlyPart{monthlyType, monthly, duration} {}

    PaymentType Type() const { return OneTimePart.Type; }
    std::uint32_t Duration() const { return MonthlyPart.Duration; }
    bool HasOneTimePart() const { return OneTimePart.Value > 0; }
    bool HasMonthlyPart() const { return MonthlyPart.Value > 0; }
    bool HasDuration() const { return MonthlyPart.Duration != 0; }
    // A negative value counts as free.
    bool IsFree() const { return !HasOneTimePart() && !HasMonthlyPart(); }
    Payment TakeOneTimePart() const { return {OneTimePart, MonthlyPayment::Free}; }
    Payment TakeMonthlyPart() const { return {OneTimePayment::Free, MonthlyPart}; }
    std::tuple<OneTimePayment, MonthlyPayment> GetValues() const { return {OneTimePart, MonthlyPart}; }

    friend bool operator==(const Payment& a, const Payment& b) {
        return a.OneTimePart == b.OneTimePart && a.MonthlyPart == b.MonthlyPart;
    }
};

inline const Payment Payment::Free{};

// What every cell is built for: a name (also its text and icon key) and a category.
class Item {
public:
    Item(std::string name, std::string category) : m_Name(std::move(name)), m_Category(std::move(category)) {}
    virtual ~Item() = default;

    const std::string& Name() const { return m_Name; }
    const std::string& Category() const { return m_Category; }

private:
    std::string m_Name;
    std::string m_Category;
};

using ItemPtr = std::shared_ptr<const Item>;

// An item that can be taken and held; its answers are read live at every refresh.
class InventoryItem : public Item {
public:
    enum class State : std::int32_t {
        Locked = 0,
        Available = 1,
        NotAvailable = 2,
        Active = 3,
        SpeedUp = 4,
        Premium = 5
    };

    using Item::Item;

    virtual State GetState() const = 0;
    virtual std::vector<RequirementsView::RequirementPtr> GetRequirements() const { return {}; }
    virtual bool IsHidden() const { return false; }
    virtual std::shared_ptr<TimerView::ITimer> Timer() const { return nullptr; }
    virtual std::shared_ptr<TimerView::ISpeedUp> SpeedUp() const { return nullptr; }
    virtual Payment GetPayment() const { return Payment::Free; }
};

// A fixed state and payment; the rest as the base gives.
class SimpleInventoryItem final : public InventoryItem {
public:
    SimpleInventoryItem(std::string name, std::string category, State state, Payment payment)
        : InventoryItem(std::move(name), std::move(category)), m_State(state), m_Payment(payment) {}

    State GetState() const override { return m_State; }
    Payment GetPayment() const override { return m_Payment; }

private:
    State m_State;
    Payment m_Payment;
};

// The cell components that take the cell's item.
class IItemComponent {
public:
    virtual ~IItemComponent() = default;
    virtual void SetItem(ItemPtr item) = 0;
};

// A base for cell components that take the item and may be refreshed.
class ItemBehaviour : public engine::Behaviour, public IItemComponent {
public:
    virtual void UpdateView(bool animated) {}
};

// How a screen asks for an item to be taken.
class IActivator {
public:
    virtual ~IActivator() = default;
    virtual bool IsAvailable(const ItemPtr& item) const = 0;
    virtual void Activate(const ItemPtr& item) = 0;
};

}  // namespace ItemsView

namespace ItemsListView {

// A section title row.
class DelimiterItem final : public ItemsView::Item {
public:
    static constexpr std::string_view CategoryName = "Delimeter";

    explicit DelimiterItem(std::optional<LocalizationUtils::LocalizedString> title = std::nullopt)
        : Item(std::string(), std::string(CategoryName)), m_Title(std::move(title)) {}

    std::string Title() const { return m_Title ? m_Title->ToString() : std::string(); }

private:
    std::optional<LocalizationUtils::LocalizedString> m_Title;
};

// Several items shown side by side in one row.
class GroupItem final : public ItemsView::Item {
public:
    explicit GroupItem(std::vector<ItemsView::ItemPtr> items)
        : Item(std::string(), items.empty() || !items.front() ? std::string() : items.front()->Category()),
          m_Items(std::move(items)) {}

    const std::vector<ItemsView::ItemPtr>& Items() const { return m_Items; }

private:
    std::vector<ItemsView::ItemPtr> m_Items;
};

}  // namespace ItemsListView

template <>
struct std::hash<ItemsView::OneTimePayment> {
    std::size_t operator()(const ItemsView::OneTimePayment& p) const {
        std::size_t h = std::hash<int>()(static_cast<int>(p.Type));
        return h * 31 + std::hash<ProjectUtils::BigNumber>()(p.Value);
    }
};

template <>
struct std::hash<ItemsView::MonthlyPayment> {
    std::size_t operator()(const ItemsView::MonthlyPayment& p) const {
        std::size_t h = std::hash<int>()(static_cast<int>(p.Type));
        h = h * 31 + std::hash<ProjectUtils::BigNumber>()(p.Value);
        return h * 31 + std::hash<std::uint32_t>()(p.Duration);
    }
};

template <>
struct std::hash<ItemsView::Payment> {
    std::size_t operator()(const ItemsView::Payment& p) const {
        return std::hash<ItemsView::OneTimePayment>()(p.OneTimePart) * 31 +
               std::hash<ItemsView::MonthlyPayment>()(p.MonthlyPart);
    }
};
