/*
 * Replaces the collaborators of the rocket quests with objects that a test can read and steer.
 * Calls made on them end up in public journals, counters and maps, with no drawing or waiting. The
 * way back is open too: the test raises the notices or runs the stored callbacks itself, and so
 * plays the user or the end of an animation.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "meta/activators/IHammerCreator.h"
#include "meta/activators/IQuest.h"
#include "meta/activators/IReplacementWindow.h"
#include "meta/activators/IRocketPart.h"
#include "meta/progress/IMetaQuestHandler.h"
#include "meta/quests/ICurrencyController.h"
#include "meta/quests/IGradeSelectPanel.h"
#include "meta/quests/IQuestVisualisator.h"

namespace Meta::RocketLogic::testing {

// What the part was asked, one line each; completes at once unless held.
class FakeVisualisator final : public IQuestVisualisator {
public:
    void SetTemporaryGrade(const std::string& key, platform::TimeSpan) override {
        Journal.push_back("preview " + key);
    }
    void ReturnSelectedGrade() override { Journal.push_back("return"); }
    // Unless held, completion is raised inside this call, so a listener has to subscribe before it
    // to hear it. The flag only changes the text: key "a" gives "set a built" with animation and
    // "set a" without, and both complete.
    void SetGrade(const std::string& key, bool animation) override {
        Journal.push_back("set " + key + (animation ? " built" : ""));
        if (!HoldAnimation) {
            m_OnComplete.Raise();
        }
    }
    ServerCooldown::Notice<>& OnComplete() override { return m_OnComplete; }
    void StartCooldown(platform::TimeSpan, double) override { Journal.push_back("cooldown"); }
    // Kept in a field and not in the journal, so repeated updates add no lines and only the last
    // value can be read.
    void UpdateCooldown(platform::TimeSpan left) override { Left = left; }
    void SetAsDisconnected() override { Journal.push_back("disconnected"); }
    void StopCooldown() override { Journal.push_back("stop"); }

    // Ends a grade set while HoldAnimation was true. It raises the notice at each call and doesn't
    // check that a grade is waiting.
    void FinishAnimation() { m_OnComplete.Raise(); }

    std::vector<std::string> Journal;
    platform::TimeSpan Left{};
    bool HoldAnimation = false;

private:
    ServerCooldown::Notice<> m_OnComplete;
};

// The notices are public so that a test can raise Select, Agree or Cancel as the user would.
// Hide() clears only IsShown; the grades and the highlight of the last Show() stay readable.
class FakeSelectPanel final : public IGradeSelectPanel {
public:
    ServerCooldown::Notice<>& OnCancel() override { return Cancel; }
    ServerCooldown::Notice<std::string>& OnSelect() override { return Select; }
    ServerCooldown::Notice<std::string>& OnAgree() override { return Agree; }
    void Show(const std::vector<UIGradeInfo>& grades, const std::string& highlighted) override {
        Shown = grades;
        Highlighted = highlighted;
        IsShown = true;
    }
    void Hide() override { IsShown = false; }
    void ShowNotEnoughCurrency() override { ++NotEnough; }

    ServerCooldown::Notice<> Cancel;
    ServerCooldown::Notice<std::string> Select;
    ServerCooldown::Notice<std::string> Agree;
    std::vector<UIGradeInfo> Shown;
    std::string Highlighted;
    bool IsShown = false;
    int NotEnough = 0;
};

class FakeCurrency final : public ICurrencyController {
public:
    explicit FakeCurrency(std::int32_t stars) : Stars(stars) {}
    std::int32_t GetValue() const override { return Stars; }
    void Consume(std::int32_t value) override {
        // A sum outside 1..Stars is ignored without a sign to the caller. From 3 stars, Consume(2)
        // leaves 1, a second Consume(2) changes nothing, and a negative value can't add stars.
        if (value >= 1 && value <= Stars) {
            Stars -= value;
        }
    }
    std::int32_t Stars;
};

// Puts the calls of all kinds in one list, so their order can be checked as well: DidRebuild("q",
// "u") adds "rebuild q u", and the end of the meta adds just "meta".
class RecordingQuestHandler final : public MetaSceneIntegration::IMetaQuestHandler {
public:
    void DidComplete(std::string_view q, std::string_view u) override { Add("complete", q, u); }
    void DidRebuild(std::string_view q, std::string_view u) override { Add("rebuild", q, u); }
    void DidFinishCooldown(std::string_view q, std::string_view u) override { Add("cooled", q, u); }
    void DidFinishMeta() override { Events.push_back("meta"); }

    std::vector<std::string> Events;

private:
    void Add(const char* what, std::string_view q, std::string_view u) {
        Events.push_back(std::string(what) + " " + std::string(q) + " " + std::string(u));
    }
};

// The test sets the answers directly. Bought and Selected are independent, so a quest can say that
// it has a grade while its selected grade is still empty.
class FakeQuest final : public IQuest {
public:
    explicit FakeQuest(std::string key, bool bought = false) : m_Key(std::move(key)), Bought(bought) {}
    const std::string& Key() const override { return m_Key; }
    const std::string& SelectedGrade() const override { return Selected; }
    bool HasAnyGrade() const override { return Bought; }
    void ShowSelectPanel() override { ++PanelShown; }

    bool Bought;
    std::string Selected;
    int PanelShown = 0;

private:
    std::string m_Key;
};

class FakePart final : public IRocketPart {
public:
    bool CanBeDisplayedInCurrentDesign() const override { return InDesign; }
    bool InDesign = true;
};

// A hammer's id is its index in Clicks: the first gets 0, the second 1. Clicks never shrinks, so
// ids aren't reused and Clicks[id] still finds the callback after Remove(), while Shown lists just
// the hammers not removed.
class FakeHammers final : public IHammerCreator {
public:
    HammerId Create(engine::Vector2, std::function<void()> onClick) override {
        Clicks.push_back(std::move(onClick));
        // The callback is already in the list here, hence the minus one.
        Shown.push_back(static_cast<HammerId>(Clicks.size() - 1));
        return Shown.back();
    }
    void Remove(HammerId hammer) override { std::erase(Shown, hammer); }

    std::vector<HammerId> Shown;
    std::vector<std::function<void()>> Clicks;
};

// Both maps are keyed by quest, so activating a field again replaces its grade and its callback.
// Deactivating drops only the entry in Fields; the callback stays in Clicks.
class FakeReplacementWindow final : public IReplacementWindow {
public:
    void ActivateField(const std::string& quest, const std::string& grade,
                       std::function<void()> onClick) override {
        Fields[quest] = grade;
        Clicks[quest] = std::move(onClick);
    }
    void DeactivateField(const std::string& quest) override { Fields.erase(quest); }
    void Hide() override { ++Hidden; }
    void FlipDesign() override { ++Flipped; }

    std::map<std::string, std::string> Fields;
    std::map<std::string, std::function<void()>> Clicks;
    int Hidden = 0;
    int Flipped = 0;
};

}  // namespace Meta::RocketLogic::testing
