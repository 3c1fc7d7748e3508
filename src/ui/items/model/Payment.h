/*
 * Describes money as a direction, income or expenses, with an amount beside it. Payment joins a
 * one-time and a monthly part, and the Take methods keep one of them and put the Free constant in
 * place of the other. Equality and the hashes at the end read the same fields, so these types can
 * be keys of unordered containers.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <tuple>

#include "values/BigNumber.h"

namespace ItemsView {

enum class PaymentType : std::int32_t { Income = 0, Expenses = 1 };

struct OneTimePayment {
    PaymentType Type = PaymentType::Expenses;
    ProjectUtils::BigNumber Value;

    static const OneTimePayment Free;

    // Drops the direction: an income of 50 and an expense of 50 both convert to 50. The conversion
    // is implicit, so compare Type as well where the direction matters.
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

// These two must stay above Payment::Free, whose default members copy them when it is built.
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
    // For parts that run in different directions, such as a price paid once for a monthly income.
    Payment(PaymentType oneTimeType, ProjectUtils::BigNumber oneTime, PaymentType monthlyType,
            ProjectUtils::BigNumber monthly, std::uint32_t duration)
        : OneTimePart{oneTimeType, oneTime}, MonthlyPart{monthlyType, monthly, duration} {}

    // The direction of the one-time part alone. Payment(Income, 0, 50, 0).TakeMonthlyPart()
    // answers Expenses here, because Free has replaced that part; MonthlyPart.Type still says
    // Income.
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

    // Types count even at a zero amount: an Income payment of 0 differs from Payment::Free,
    // although IsFree is true for both.
    friend bool operator==(const Payment& a, const Payment& b) {
        return a.OneTimePart == b.OneTimePart && a.MonthlyPart == b.MonthlyPart;
    }
};

inline const Payment Payment::Free{};

}  // namespace ItemsView

// A hash may read only fields that operator== compares; otherwise equal payments could land in
// different buckets. A field added to one belongs in the other.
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
    // The factor 31 weighs the parts differently, so that swapping their hashes generally changes
    // the sum.
    std::size_t operator()(const ItemsView::Payment& p) const {
        return std::hash<ItemsView::OneTimePayment>()(p.OneTimePart) * 31 +
               std::hash<ItemsView::MonthlyPayment>()(p.MonthlyPart);
    }
};
