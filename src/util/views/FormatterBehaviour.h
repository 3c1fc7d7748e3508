/*
 * Turns stored values and a localized pattern into text and publishes it. UpdateText stores its
 * arguments and calls OnValueChanged, which sends the result of GetText to the listeners. GetText
 * resolves the pattern and calls the two-argument Format, which the specializations forward, with
 * their stored values, to a longer overload that subclasses can replace. Init has to come before
 * the first UpdateText, or that update publishes an empty string.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "util/localization/Localization.h"
#include "util/localization/LocalizedText.h"
#include "util/text/CompositeFormat.h"
#include "util/text/IFormatContext.h"

namespace ProjectUtils {

// Left undefined on purpose of the specializations below: a list of more than three values names
// an incomplete type and does not compile.
template <class... Ts>
class FormatterBehaviour;

// A label's text made from values and a localized pattern; the finished text goes to the
// listeners of the screen (usually a label). The forms with one to three values derive from this.
template <>
class FormatterBehaviour<> : public engine::Behaviour {
public:
    // Stores the services without publishing, so a text sent out earlier stays as it was until the
    // next update.
    void Init(std::shared_ptr<TextUtils::IFormatContext> formatContext,
              std::shared_ptr<LocalizationUtils::Localization> localization) {
        m_FormatContext = std::move(formatContext);
        m_Localization = std::move(localization);
    }

    LocalizationUtils::LocalizedText m_Format;
    engine::Event<std::string> m_OnValueChanged;

    // Empty until both the format context and the localization are there.
    virtual std::string GetText() const {
        if (m_FormatContext == nullptr || m_Localization == nullptr) {
            return {};
        }
        // The pattern is resolved again on each call and not cached here, so a change to m_Format
        // shows in the next GetText.
        return Format(*m_FormatContext, m_Format.ToString(*m_Localization));
    }

protected:
    virtual std::string Format(const TextUtils::IFormatContext& context, const std::string& format) const = 0;

    // Invokes the listeners even when the text is empty or the same as before.
    void OnValueChanged() { m_OnValueChanged.Invoke(GetText()); }

private:
    std::shared_ptr<TextUtils::IFormatContext> m_FormatContext;
    std::shared_ptr<LocalizationUtils::Localization> m_Localization;
};

// One value; an empty pattern shows the value alone.
template <class T>
class FormatterBehaviour<T> : public FormatterBehaviour<> {
public:
    // The value is stored before the notice because Format reads it from m_Arg; keeping it also
    // lets GetText be called again later.
    void UpdateText(T arg) {
        m_Arg = std::move(arg);
        OnValueChanged();
    }

protected:
    std::string Format(const TextUtils::IFormatContext& context, const std::string& format) const override {
        return Format(context, format, m_Arg);
    }
    // The overload to override for a different rendering of the value; GetText still returns early
    // without calling it while a service is missing.
    virtual std::string Format(const TextUtils::IFormatContext& context, const std::string& format,
                               const T& arg) const {
        // Both branches become a string_view, so the pattern is not copied; the view stays valid
        // because format outlives the call.
        return TextUtils::CompositeFormat::Format(&context, format.empty() ? std::string_view("{0}") : format,
                                                  {TextUtils::FormatArg(arg)});
    }

    T m_Arg{};
};

// Two values; an empty pattern shows nothing.
template <class T1, class T2>
class FormatterBehaviour<T1, T2> : public FormatterBehaviour<> {
public:
    void UpdateText(T1 arg1, T2 arg2) {
        m_Arg1 = std::move(arg1);
        m_Arg2 = std::move(arg2);
        OnValueChanged();
    }

protected:
    std::string Format(const TextUtils::IFormatContext& context, const std::string& format) const override {
        return Format(context, format, m_Arg1, m_Arg2);
    }
    virtual std::string Format(const TextUtils::IFormatContext& context, const std::string& format,
                               const T1& arg1, const T2& arg2) const {
        // Arguments are numbered in the order of UpdateText: 3 and 10 with "{0}/{1}" give "3/10".
        return TextUtils::CompositeFormat::Format(&context, format,
                                                  {TextUtils::FormatArg(arg1), TextUtils::FormatArg(arg2)});
    }

    T1 m_Arg1{};
    T2 m_Arg2{};
};

// Three values; an empty pattern shows nothing.
template <class T1, class T2, class T3>
class FormatterBehaviour<T1, T2, T3> : public FormatterBehaviour<> {
public:
    void UpdateText(T1 arg1, T2 arg2, T3 arg3) {
        m_Arg1 = std::move(arg1);
        m_Arg2 = std::move(arg2);
        m_Arg3 = std::move(arg3);
        OnValueChanged();
    }

protected:
    std::string Format(const TextUtils::IFormatContext& context, const std::string& format) const override {
        return Format(context, format, m_Arg1, m_Arg2, m_Arg3);
    }
    virtual std::string Format(const TextUtils::IFormatContext& context, const std::string& format,
                               const T1& arg1, const T2& arg2, const T3& arg3) const {
        return TextUtils::CompositeFormat::Format(
            &context, format,
            {TextUtils::FormatArg(arg1), TextUtils::FormatArg(arg2), TextUtils::FormatArg(arg3)});
    }

    T1 m_Arg1{};
    T2 m_Arg2{};
    T3 m_Arg3{};
};

}  // namespace ProjectUtils
