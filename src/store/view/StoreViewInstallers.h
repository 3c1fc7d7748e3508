#pragma once

#include "di/Container.h"
#include "di/IInstaller.h"

namespace StoreView {

// The life-time, health and happiness pages with the guards that shut them under a booster, and
// before them the tickets dialog's and the businesses' pages, the first of the store's low pages.
class AgeStoreInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

// The store items' texts: the formatter chain and the titles.
class StoreRewardFormatterInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

// The store items' and rewards' icons, and the tickets reward's icons by amount.
class StoreIconInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

// The store window: its pages, rows, row factories and start-up rows, the store dialogs, the
// navigator of the store layer.
class StoreViewInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

// The layout in use: the store layer's template, the long page, and its icons, titles and reward
// texts.
class StoreViewOldInstaller final : public di::IInstaller {
public:
    static constexpr const char* OldStoreStyle = "OldStore";
    static constexpr const char* OldStoreBundleStyle = "OldStoreBundle";
    void InstallBindings(di::Container& container) override;
};

}  // namespace StoreView
