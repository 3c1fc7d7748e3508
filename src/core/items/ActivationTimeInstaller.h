#pragma once

#include "di/Container.h"

namespace GameCore {

// The date each held item was taken and the items dropped since the last settlement, with their
// save record and what the dropped items still owe. Needs the calendar, the held items and the
// items factory.
class ActivationTimeInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace GameCore
