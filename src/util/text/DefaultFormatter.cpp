/*
 * Chooses the printing by the argument's Kind: numbers, time spans and dates go to the culture
 * with the specifier, while bools, texts and objects ignore it. Format() only forwards to the
 * static FormatValue(), which CompositeFormat calls directly when there is no custom formatter.
 */
#include "util/text/DefaultFormatter.h"

namespace TextUtils {

std::string DefaultFormatter::Format(std::string_view specifier, const FormatArg& arg,
                                     const IFormatProvider* provider) const {
    return FormatValue(specifier, arg, provider);
}

std::string DefaultFormatter::FormatValue(std::string_view specifier, const FormatArg& arg,
                                          const IFormatProvider* provider) {
    using Kind = FormatArg::Kind;
    // Declared outside the lambda so that the current culture stays alive until the function
    // returns; the lambda hands out a reference to it.
    std::shared_ptr<const platform::Culture> current;
    // Runs only in the cases that need a culture, so a null, bool, text or object argument does
    // not look one up.
    auto culture = [&]() -> const platform::Culture& {
        if (provider != nullptr) {
            return provider->GetCulture();
        }
        current = platform::Culture::Current();
        return *current;
    };
    switch (arg.GetKind()) {
        case Kind::Null:
            return {};
        case Kind::Bool:
            return arg.AsBool() ? "True" : "False";
        case Kind::Signed:
            return culture().FormatNumber(arg.AsSigned(), specifier);
        case Kind::Unsigned:
            return culture().FormatNumber(arg.AsUnsigned(), specifier);
        case Kind::Float:
            return culture().FormatNumber(arg.AsFloat(), specifier);
        case Kind::Double:
            return culture().FormatNumber(arg.AsDouble(), specifier);
        case Kind::String:
            return arg.AsString();
        case Kind::TimeSpan:
            return culture().FormatTimeSpan(arg.AsTimeSpan(), specifier);
        case Kind::DateTime:
            return culture().FormatDate(arg.AsDateTime(), specifier);
        case Kind::Object:
            return arg.ObjectText();
    }
    return {};
}

}  // namespace TextUtils
