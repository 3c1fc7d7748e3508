#pragma once

#include <memory>

#include "util/views/FormatterBehaviour.h"
#include "util/views/IUpdateComponent.h"
#include "values/BigNumber.h"

namespace ProjectUtils {

// A coins amount on a label of the slot machine or the money machine: written when the label starts,
// when it is enabled and on each refresh of its screen.
class AmountFormatterBehaviour : public FormatterBehaviour<BigNumber>, public IUpdateComponent {
public:
    void UpdateView(bool) override { UpdateText(GetValue()); }

protected:
    // Zero without what the amount comes from.
    virtual ProjectUtils::BigNumber GetValue() const = 0;

    void Start() override { UpdateText(GetValue()); }
    void OnEnable() override { UpdateText(GetValue()); }
};

}  // namespace ProjectUtils
