#pragma once

#include <initializer_list>
#include <memory>
#include <span>
#include <string>

#include "util/localization/Localization.h"

namespace LocalizationUtils {

// A key (or a pattern of "(key)" references) resolved at each use and filled with arguments
// through the format context. A missing translation formats the key itself.
class LocalizedFormat {
public:
    LocalizedFormat(std::shared_ptr<const Localization> localization, std::string key);

    const std::string& Key() const { return m_Key; }
    std::string ToString() const;
    std::string ToString(std::span<const TextUtils::FormatArg> args) const;
    std::string ToString(std::initializer_list<TextUtils::FormatArg> args) const {
        return ToString(std::span<const TextUtils::FormatArg>(args.begin(), args.size()));
    }
    std::string ToString(std::span<const TextUtils::NamedArg> args) const;
    std::string ToString(std::initializer_list<TextUtils::NamedArg> args) const {
        return ToString(std::span<const TextUtils::NamedArg>(args.begin(), args.size()));
    }
    std::string ToString(const TextUtils::NamedArgsFormatter::Resolver& args) const;

private:
    std::shared_ptr<const Localization> m_Localization;
    std::string m_Key;
};

}  // namespace LocalizationUtils
