#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "values/text/INumberShorteningModel.h"
#include "values/text/ShortenNumber.h"

namespace TextUtils {

// The same for a plain double, with every value above 1 going through the model.
class NumberShortener {
public:
    NumberShortener(std::shared_ptr<const INumberShorteningModel> model, std::uint32_t digitsCountAfterPoint);

    ShortenNumber Shorten(double value) const;
    std::string Print(double value) const;

private:
    std::shared_ptr<const INumberShorteningModel> m_Model;
    std::uint32_t m_DigitsCountAfterPoint;
};

}  // namespace TextUtils
