/*
 * Holds one value of many possible types behind a common class, together with a record of its
 * type. Constructors convert built-in values to a few wide forms in m_Value and put other copyable
 * types into it as objects, inline or shared. Readers ask GetKind() first and then call the
 * matching accessor, or use As() for an object of a known type. For objects the constructor also
 * keeps a function in m_Text that knows the type, so ObjectText() can print them later.
 */
#pragma once

#include <chrono>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <variant>

#include "platform/culture/Culture.h"

namespace TextUtils {

struct NamedArg;
class FormatArg;

namespace detail {

template <typename T>
concept BuiltInArg = std::is_arithmetic_v<T> || std::is_same_v<T, std::string> ||
    std::is_same_v<T, std::string_view> || std::is_same_v<T, const char*> || std::is_same_v<T, char*> ||
    std::is_same_v<T, std::nullptr_t> || std::is_same_v<T, platform::DateTime>;

template <typename T>
struct IsDuration : std::false_type {};
template <typename Rep, typename Period>
struct IsDuration<std::chrono::duration<Rep, Period>> : std::true_type {};

// The checks stop at the first that fails, so is_copy_constructible_v is not asked about FormatArg
// itself, whose constructors depend on this concept.
template <typename T>
concept ObjectArg =
    !BuiltInArg<T> && !IsDuration<T>::value && !std::is_array_v<T> && !std::is_same_v<T, FormatArg> &&
    !std::is_same_v<T, NamedArg> && std::is_copy_constructible_v<T>;

// The value must point to a T. The signature does not mention T, so that m_Text can hold this
// function for any object type. A type without a ToString() that converts to std::string gives
// empty text.
template <typename T>
std::string PlainText(const void* value) {
    if constexpr (requires(const T& t) { std::string(t.ToString()); }) {
        return std::string(static_cast<const T*>(value)->ToString());
    } else {
        return {};
    }
}

}  // namespace detail

// One argument of a formatted text: a number, a text, a time span, a date, or a value of any other
// type (BigNumber, Duration, PluralNoun, ...) that a registered formatter prints. Formatters are
// chosen by the argument's exact type, which the argument remembers.
class FormatArg {
public:
    // GetKind() casts the index of the variant to this enum, so a new kind needs the same place in
    // both lists.
    enum class Kind { Null, Bool, Signed, Unsigned, Float, Double, String, TimeSpan, DateTime, Object };

    FormatArg() = default;
    FormatArg(std::nullptr_t) {}
    FormatArg(bool value) : m_Value(value), m_Type(typeid(bool)) {}
    FormatArg(char value) : m_Value(std::string(1, value)), m_Type(typeid(std::string)) {}
    // Widens the value to 64 bits but records the original type: a short 5 is stored as
    // std::int64_t with the type short.
    template <std::signed_integral T>
    requires(!std::is_same_v<T, char> && !std::is_same_v<T, bool>) FormatArg(T value)
        : m_Value(static_cast<std::int64_t>(value)), m_Type(typeid(T)) {}
    template <std::unsigned_integral T>
    requires(!std::is_same_v<T, char> && !std::is_same_v<T, bool>) FormatArg(T value)
        : m_Value(static_cast<std::uint64_t>(value)), m_Type(typeid(T)) {}
    FormatArg(float value) : m_Value(value), m_Type(typeid(float)) {}
    FormatArg(double value) : m_Value(value), m_Type(typeid(double)) {}
    // A null pointer becomes a null argument, since std::string cannot be built from one.
    FormatArg(const char* value)
        : FormatArg(value == nullptr ? FormatArg() : FormatArg(std::string(value))) {}
    FormatArg(std::string value) : m_Value(std::move(value)), m_Type(typeid(std::string)) {}
    FormatArg(std::string_view value) : m_Value(std::string(value)), m_Type(typeid(std::string)) {}
    // Any duration prints as a time span; spans beyond its range saturate.
    template <typename Rep, typename Period>
    FormatArg(std::chrono::duration<Rep, Period> value)
        : m_Value(ToTimeSpan(value)), m_Type(typeid(platform::TimeSpan)) {}
    FormatArg(platform::DateTime value) : m_Value(value), m_Type(typeid(platform::DateTime)) {}

    template <typename T>
    requires detail::ObjectArg<T> FormatArg(T value) : m_Type(typeid(T)), m_Text(&detail::PlainText<T>) {
        // Small values are stored as raw bytes without an allocation, which needs a trivially
        // copyable type because copying the argument copies only the bytes. Other values are held
        // by a shared pointer, so copies of the argument share one object.
        if constexpr (std::is_trivially_copyable_v<T> && sizeof(T) <= sizeof(Inline) &&
                      alignof(T) <= alignof(Inline)) {
            Inline storage;
            ::new (storage.Bytes) T(value);
            m_Value = storage;
        } else {
            m_Value = std::shared_ptr<const void>(std::make_shared<const T>(std::move(value)));
        }
    }

    Kind GetKind() const {
        std::size_t index = m_Value.index();
        return index >= static_cast<std::size_t>(Kind::Object) ? Kind::Object : static_cast<Kind>(index);
    }
    bool IsNull() const { return GetKind() == Kind::Null; }
    // The type the argument was made from (int, double, std::string, BigNumber, ...).
    std::type_index Type() const { return m_Type; }

    // The value of a non-built-in argument of exactly type T, or null.
    template <typename T>
    const T* As() const {
        // A type match alone is not enough: for a built-in such as int the types agree, but
        // neither object form is found and the result is null.
        if (m_Type != std::type_index(typeid(T))) {
            return nullptr;
        }
        if (auto inline_ = std::get_if<Inline>(&m_Value)) {
            return std::launder(reinterpret_cast<const T*>(inline_->Bytes));
        }
        if (auto shared = std::get_if<std::shared_ptr<const void>>(&m_Value)) {
            return static_cast<const T*>(shared->get());
        }
        return nullptr;
    }

    // This and the accessors below throw std::bad_variant_access when the argument is of another
    // kind, so check GetKind() first.
    bool AsBool() const { return std::get<bool>(m_Value); }
    std::int64_t AsSigned() const { return std::get<std::int64_t>(m_Value); }
    std::uint64_t AsUnsigned() const { return std::get<std::uint64_t>(m_Value); }
    float AsFloat() const { return std::get<float>(m_Value); }
    double AsDouble() const { return std::get<double>(m_Value); }
    const std::string& AsString() const { return std::get<std::string>(m_Value); }
    platform::TimeSpan AsTimeSpan() const { return std::get<platform::TimeSpan>(m_Value); }
    platform::DateTime AsDateTime() const { return std::get<platform::DateTime>(m_Value); }

    // The plain text of an object argument: its ToString() when the type has one, else empty.
    std::string ObjectText() const;

private:
    struct Inline {
        alignas(8) unsigned char Bytes[16];
    };

    template <typename Rep, typename Period>
    static platform::TimeSpan ToTimeSpan(std::chrono::duration<Rep, Period> value) {
        using Wide = std::chrono::duration<long double, std::ratio<1, 10'000'000>>;
        // One second gives 10,000,000 ticks. The floating-point count can go beyond the range of
        // std::int64_t, so it is compared with the limits before the cast back.
        long double ticks = std::chrono::duration_cast<Wide>(value).count();
        // Written as a negated comparison so that NaN, for which every ordering test is false,
        // comes in here and becomes zero.
        if (!(ticks < static_cast<long double>(platform::TimeSpan::max().count()))) {
            return ticks != ticks ? platform::TimeSpan::zero() : platform::TimeSpan::max();
        }
        if (!(ticks > static_cast<long double>(platform::TimeSpan::min().count()))) {
            return platform::TimeSpan::min();
        }
        return platform::TimeSpan(static_cast<std::int64_t>(ticks));
    }

    // Order matches Kind; both object forms come last.
    std::variant<std::monostate, bool, std::int64_t, std::uint64_t, float, double, std::string,
                 platform::TimeSpan, platform::DateTime, Inline, std::shared_ptr<const void>>
        m_Value;
    std::type_index m_Type = typeid(std::nullptr_t);
    // Set only by the object constructor; null for all other kinds.
    std::string (*m_Text)(const void*) = nullptr;
};

}  // namespace TextUtils
