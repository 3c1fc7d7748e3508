#pragma once

#include <string>
#include <string_view>

#include "store/catalogue/StoreItemDefinition.h"

namespace StoreItems {

// Reads the "Reward" cell of one section into the definition; false rejects the row.
class IRewardColumnReader {
public:
    virtual ~IRewardColumnReader() = default;
    virtual const std::string& Section() const = 0;
    virtual bool Read(StoreItemDefinition& entry, std::string_view cell) const = 0;
};

}  // namespace StoreItems
