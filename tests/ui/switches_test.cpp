/*
 * Checks an on/off switch, the switchers that follow it and the two-state widgets that hold a
 * state of their own. A Switch announces its state through StateChanged, and a switcher listens
 * while it is shown and applies the state to its view. The two-state widgets take no Switch and
 * are driven directly through TrySwitch or Switch. Missing references must raise an error that
 * names the object.
 */
#include <gtest/gtest.h>

#include "engine/widgets/sprite_renderer.h"
#include "engine/widgets/text.h"
#include "localization/live/localized_text.h"
#include "ui/switch.h"
#include "ui/switch_two_entities.h"
#include "ui/switchers.h"
#include "ui/ui_fixture.h"

namespace {

using namespace QuelLibrary::UI;

class SwitchTest : public UiTesting::UiTest {};

TEST_F(SwitchTest, TrySetStateNotifiesOnlyOnAChangeAndSetStateAlways) {
    auto* state = View("Switch").AddComponent<Switch>();
    std::vector<bool> seen;
    auto subscription = state->StateChanged.Subscribe([&](bool on) { seen.push_back(on); });
    // A new Switch starts on, so this asks for the state it already has and stays silent.
    state->TrySetState(true);
    EXPECT_TRUE(seen.empty());
    state->SetState(true);
    state->TrySetState(false);
    state->TrySetState(false);
    // SetState(true) repeats the current state and still notifies, giving the true; of the two
    // TrySetState(false) calls only the first is a change, giving the single false.
    EXPECT_EQ((std::vector<bool>{true, false}), seen);
    EXPECT_FALSE(state->IsOn());
}

TEST_F(SwitchTest, SwitchersMirrorTheStateWhileShownAndCatchUpWhenShownAgain) {
    // In place before the label is created, so that its keys BUY and NO have values to resolve to.
    fakes.assets.Texts["Localization/English.json"] = R"({"Data":[{"Key":"BUY","Value":"Buy"},{"Key":"NO","Value":"Too dear"}]})";
    auto& card = View("Card");
    auto* state = card.AddComponent<Switch>(false);
    auto* image = View("Icon", &card).AddComponent<engine::Image>("coin", engine::Color{0.2f, 0.4f, 0.6f, 1.0f});
    auto* button = ButtonOn(card, "Buy");
    auto& on = View("On", &card);
    auto& off = View("Off", &card);
    auto& label = View("Label", &card);
    label.AddComponent<engine::Text>();
    auto* text = label.AddComponent<QuelLibrary::LocalizationSpace::LocalizedText>("NO");
    auto* frame = View("Frame", &card).AddComponent<engine::Image>("frame");
    const engine::Color green{0, 1, 0, 1}, grey{0.5f, 0.5f, 0.5f, 1};

    card.AddComponent<AlphaSwitcher>(state, image);
    card.AddComponent<ButtonActivitySwitcher>(state, button);
    card.AddComponent<EntitiesSwitcher>(state, std::vector<engine::GameObject*>{&on}, std::vector<engine::GameObject*>{&off});
    card.AddComponent<GraphicColorSwitcher>(state, frame, green, grey);
    card.AddComponent<TextSwitcher>(state, text, "BUY", "NO");

    auto expectLook = [&](bool isOn) {
        EXPECT_FLOAT_EQ(isOn ? 1.0f : 0.5f, image->Alpha());
        EXPECT_FLOAT_EQ(0.4f, image->GetColor().g);  // only the alpha channel moves
        EXPECT_EQ(isOn, button->Interactable());
        EXPECT_EQ(isOn, on.ActiveSelf());
        EXPECT_EQ(!isOn, off.ActiveSelf());
        EXPECT_EQ(isOn ? green : grey, frame->GetColor());
        EXPECT_EQ(isOn ? "Buy" : "Too dear", label.GetComponent<engine::Text>()->GetText());
    };
    // No SetState has run yet, so this look can come only from the switchers applying the initial
    // off state when they were added.
    expectLook(false);
    state->SetState(true);
    expectLook(true);

    // Hidden switchers ignore changes and apply the state when shown again.
    card.SetActive(false);
    state->SetState(false);
    EXPECT_TRUE(button->Interactable());
    card.SetActive(true);
    expectLook(false);
}

// Counts Apply calls in an int owned by the test, so a leftover subscription shows up as more than
// one call for a single change.
class CountingSwitcher final : public Switcher {
public:
    CountingSwitcher(Switch* state, int& applies) : Switcher(state, "CountingSwitcher"), _applies(&applies) {}

private:
    void Apply(bool) override { ++*_applies; }
    // There is no view here to demand, so the check has nothing to do.
    void RequireView() override {}
    int* _applies;
};

TEST_F(SwitchTest, RepeatedShowAndHideLeavesExactlyOneSubscription) {
    auto& view = View("Row");
    auto* state = view.AddComponent<Switch>();
    int applies = 0;
    view.AddComponent<CountingSwitcher>(state, applies);
    for (int i = 0; i < 3; ++i) {
        view.SetActive(false);
        view.SetActive(true);
    }
    // Showing the row applies the state too, so the count is cleared to measure only the change
    // below.
    applies = 0;
    state->SetState(false);
    // If hiding did not unsubscribe, the first show and the three repeats would leave four
    // subscriptions and this would be 4.
    EXPECT_EQ(1, applies);
    view.SetActive(false);
    state->SetState(true);
    EXPECT_EQ(1, applies);
    EXPECT_FALSE(state->StateChanged.HasSubscribers());
}

TEST_F(SwitchTest, ASwitcherWithoutItsSwitchOrViewIsASceneError) {
    auto& a = View("PriceTag");
    UiTesting::ExpectSceneError([&] { a.AddComponent<ButtonActivitySwitcher>(nullptr, ButtonOn(a, "B")); }, "PriceTag");
    auto& b = View("Badge");
    auto* state = b.AddComponent<Switch>();
    // The reverse of the case above: the switch is present and the view is missing.
    UiTesting::ExpectSceneError([&] { b.AddComponent<AlphaSwitcher>(state, nullptr); }, "Badge");
    auto& c = View("Marker");
    UiTesting::ExpectSceneError([&] { c.AddComponent<SwitchTwoImages>(nullptr, "a", "b"); }, "Marker");
}

TEST_F(SwitchTest, TwoStateWidgetsIgnoreTheirStoredStateAndApplyTheOther) {
    auto& object = View("Widgets");
    auto* image = object.AddComponent<engine::Image>("authored");
    auto* images = object.AddComponent<SwitchTwoImages>(image, "first", "second");
    // The stored state starts as true whatever the image shows, so this call is refused and the
    // sprite stays "authored" instead of becoming "first".
    EXPECT_FALSE(images->TrySwitch(true));
    EXPECT_EQ("authored", image->Sprite());
    EXPECT_TRUE(images->TrySwitch(false));
    EXPECT_EQ("second", image->Sprite());
    EXPECT_TRUE(images->TrySwitch(true));
    EXPECT_EQ("first", image->Sprite());

    auto* button = object.AddComponent<engine::Button>();
    auto* activity = object.AddComponent<SwitchButtonActivity>();  // finds the button on its object
    EXPECT_EQ(button, &activity->Button());
    EXPECT_TRUE(activity->TrySwitch(false));
    EXPECT_FALSE(button->Interactable());
    EXPECT_FALSE(activity->TrySwitch(false));

    auto* custom = object.AddComponent<SwitchCustomButtonImageActivity>(button, image, "on", "off");
    EXPECT_TRUE(custom->TrySwitch(false));
    EXPECT_EQ("off", image->Sprite());
    custom->Switch(true);
    EXPECT_EQ("on", image->Sprite());
    // The button has been off since activity switched it off, so this shows that Switch drives the
    // button as well as the sprite.
    EXPECT_TRUE(button->Interactable());

    const engine::Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    // The last argument makes the stored state start as false, so TrySwitch(true) counts as a
    // change; the widgets above start as true and would refuse it.
    auto* colors = object.AddComponent<SwitchTwoImageColors>(image, red, blue, false);
    EXPECT_TRUE(colors->TrySwitch(true));
    EXPECT_EQ(red, image->GetColor());
    auto* sprite = View("Factory").AddComponent<engine::SpriteRenderer>("factory");
    auto* tint = sprite->GameObject().AddComponent<SwitchTwoSpriteColor>(sprite, red, blue);
    EXPECT_TRUE(tint->TrySwitch(false));
    EXPECT_EQ(blue, sprite->GetColor());
}

}  // namespace
