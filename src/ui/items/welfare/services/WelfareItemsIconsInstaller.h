#pragma once

#include <string_view>

#include "di/Container.h"
#include "di/IInstaller.h"

namespace WelfareView {

// The icons of the welfare services and of what they raise, both under "Icons/Welfare".
class WelfareItemsIconsInstaller final : public di::IInstaller {
public:
    static constexpr std::string_view ResourcesPath = "Icons/Welfare";

    void InstallBindings(di::Container& container) override;
};

}  // namespace WelfareView
