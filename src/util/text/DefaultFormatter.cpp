#include "util/text/DefaultFormatter.h"

namespace TextUtils {

std::string DefaultFormatter::Format(std::string_view spec, const FormatArg& arg,
                                     const IFormatProvider* provider) const {
    return FormatValue(spec, arg, provider);
}

std::string DefaultFormatter::FormatValue(std::string_view spec, const FormatArg& arg,
                                          const IFormatProvider* provider) {
    using Kind = FormatArg::Kind;
    std::shared_ptr<const platform::Culture> current;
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
            return culture().FormatNumber(arg.AsSigned(), spec);
        case Kind::Unsigned:
            return culture().FormatNumber(arg.AsUnsigned(), spec);
        case Kind::Float:
            return culture().FormatNumber(arg.AsFloat(), spec);
        case Kind::Double:
            return culture().FormatNumber(arg.AsDouble(), spec);
        case Kind::String:
            return arg.AsString();
        case Kind::TimeSpan:
            return culture().FormatTimeSpan(arg.AsTimeSpan(), spec);
        case Kind::DateTime:
            return culture().FormatDate(arg.AsDateTime(), spec);
        case Kind::Object:
            return arg.ObjectText();
    }
    return {};
}

}  // namespace TextUtils
