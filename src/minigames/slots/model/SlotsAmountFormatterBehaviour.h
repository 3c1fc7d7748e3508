#pragma once

#include <memory>

#include "util/views/FormatterBehaviour.h"
#include "util/views/IUpdateComponent.h"
#include "values/BigNumber.h"

namespace SlotsIntegration {

// A coins amount of the slot machine on a label: written when the label starts, when it is enabled
// and on each refresh of its screen.
class SlotsAmountFormatterBehaviour : public ProjectUtils::FormatterBehaviour<ProjectUtils::BigNumber>,
                                      public ProjectUtils::IUpdateComponent {
public:
    void UpdateView(bool) override { UpdateText(GetValue()); }

protected:
    // Zero without what the amount comes from.
    virtual ProjectUtils::BigNumber GetValue() const = 0;

    void Start() override { UpdateText(GetValue()); }
    void OnEnable() override { UpdateText(GetValue()); }
};

}  // namespace SlotsIntegration
