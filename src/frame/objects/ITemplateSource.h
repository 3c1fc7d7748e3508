#pragma once

#include <span>

#include "engine/Templates.h"
#include "frame/objects/DialogTemplate.h"

namespace ProjectUtils {

// One template file of a feature: the templates it registers and the dialogs among them.
class ITemplateSource {
public:
    virtual ~ITemplateSource() = default;
    virtual void Register(engine::Templates& templates) const = 0;
    virtual std::span<const DialogTemplate> Dialogs() const = 0;
};

}  // namespace ProjectUtils
