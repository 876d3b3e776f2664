/*
 * Puts the two localized text components on objects that carry an engine::Text and reads back what
 * that widget shows. A component writes its text when it is added and again when its key, its
 * value or the language changes. The tests share one application per fixture and switch the
 * language through Loc().
 */
#include <gtest/gtest.h>

#include "engine/application.h"
#include "engine/widgets/text.h"
#include "localization/live/localization.h"
#include "localization/live/localized_text.h"
#include "localization/live/multi_value_localized_text.h"
#include "support/fake_services.h"

namespace {

using namespace QuelLibrary::LocalizationSpace;

class TextComponentsTest : public ::testing::Test {
protected:
    // The application already exists when this body runs, as members are built first. The tables
    // still arrive in time, because no test has touched the localization yet.
    TextComponentsTest() {
        fakes.assets.Texts["Localization/English.json"] =
            R"({"Data":[{"Key":"COINS","Value":"coins"},{"Key":"DAY","Value":"Day"},{"Key":"LEVEL","Value":"Level"}]})";
        fakes.assets.Texts["Localization/Russian.json"] =
            R"({"Data":[{"Key":"COINS","Value":"монеты"},{"Key":"DAY","Value":"День"},{"Key":"LEVEL","Value":"Уровень"}]})";
    }
    engine::Text* TextObject(const std::string& name) { return app.CreateObject(name).AddComponent<engine::Text>(); }
    Localization& Loc() { return *Localization::Instance(); }

    // Must stay above app: members are built in this order and destroyed in reverse, so the
    // services outlive the application that uses them.
    Game::Testing::FakeServices fakes;
    engine::Application app{fakes.Services()};
};

TEST_F(TextComponentsTest, LocalizedTextRendersItsKeyAndFollowsTheLanguage) {
    auto* text = TextObject("Title");
    auto* localized = text->GameObject().AddComponent<LocalizedText>("day");
    EXPECT_EQ("Day", text->GetText());
    Loc().SetLanguage(30);
    EXPECT_EQ("День", text->GetText());
    localized->SetKey("no.such.key");
    EXPECT_EQ("NO.SUCH.KEY", text->GetText());
    text->GameObject().Destroy();
    // Destroy only marks the object; the removal takes place here, before the next language
    // change.
    app.ApplyPending();
    Loc().SetLanguage(10);  // a destroyed text is no longer called
}

TEST_F(TextComponentsTest, LocalizedTextWithoutAKeyYetKeepsItsTextAndLogsNothing) {
    auto* text = TextObject("Name");
    text->SetText("placeholder");
    auto* localized = text->GameObject().AddComponent<LocalizedText>("");
    Loc().SetLanguage(30);
    EXPECT_EQ("placeholder", text->GetText());
    EXPECT_TRUE(fakes.log.Lines.empty()) << fakes.log.Lines.front();
    // The first key given is rendered at once, in the language chosen meanwhile.
    localized->SetKey("coins");
    EXPECT_EQ("монеты", text->GetText());
}

TEST_F(TextComponentsTest, MultiValueTextJoinsPartsWithoutSeparatorsAndAppendsItsValue) {
    auto* text = TextObject("Reward");
    using Part = MultiValueLocalizedText::ValueData;
    using Type = MultiValueLocalizedText::TypeValue;
    auto* multi = text->GameObject().AddComponent<MultiValueLocalizedText>(
        std::vector<Part>{{Type::Value, "+"}, {Type::Key, "coins"}, {Type::Value, "!"}});
    EXPECT_EQ("+coins!", text->GetText());
    multi->SetValue("x2");
    // The value follows the joined parts after one blank, although the parts have none between
    // them.
    EXPECT_EQ("+coins! x2", text->GetText());
    Loc().SetLanguage(30);
    // The value set earlier survives the new rendering.
    EXPECT_EQ("+монеты! x2", text->GetText());
}

}  // namespace
