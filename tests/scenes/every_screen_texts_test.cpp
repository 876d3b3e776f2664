// Opens every screen of the game scene in both shipped languages and reads back every text
// of the whole scene: none may be a key that has no translation, none may be left as a raw
// key, none may stay in the other language after a switch, and after a change of number
// notation no shown big number may keep the old form.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "app/game_info.h"
#include "core/number_notation.h"
#include "engine/widgets/text.h"
#include "localization/language.h"
#include "localization/live/localization.h"
#include "localization/translation_table.h"
#include "scenes/every_window.h"
#include "scenes/screens_world.h"
#include "screens/map/factory_resource_window_creator.h"
#include "screens/resource_window/craft_resource_window.h"
#include "support/content_dir.h"
#include "support/number_notation_guard.h"
#include "ui/pages.h"
#include "ui/window_animation.h"

namespace Game {
namespace {

using QuelLibrary::LocalizationSpace::LanguageEnglish;
using QuelLibrary::LocalizationSpace::LanguageRussian;
using QuelLibrary::LocalizationSpace::Localization;
using QuelLibrary::LocalizationSpace::ToUpperAscii;

// A shipped translation table, upper-cased key -> text.
std::map<std::string, std::string> Table(const std::string& language) {
    std::ifstream file(Testing::ContentDir() + "/Localization/" + language + ".json");
    const nlohmann::json json = nlohmann::json::parse(file);
    std::map<std::string, std::string> table;
    for (const auto& item : json.at("Data")) table[ToUpperAscii(item.at("Key"))] = item.at("Value");
    return table;
}

// The path of an object from the scene's root, for messages.
std::string PathOf(const engine::GameObject& object) {
    return object.Parent() == nullptr ? object.Name() : PathOf(*object.Parent()) + "/" + object.Name();
}

class EveryScreenTextsTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        world.fake.preferences.SetInt("Language", GetParam());
        world.Load();
        Testing::StartAGameUnderWay(world);
    }
    const std::map<std::string, std::string>& Current() const {
        return GetParam() == LanguageEnglish ? english : russian;
    }
    const std::map<std::string, std::string>& Other() const {
        return GetParam() == LanguageEnglish ? russian : english;
    }

    void ForEachOpenWindow(const std::function<void(const std::string& window)>& check) {
        Testing::ForEachOpenWindow(world, check);
    }

    // Raw keys and untranslated keys anywhere in the scene, shown or hidden.
    void ExpectEveryTextTranslated(const std::string& where) {
        static const std::regex rawKey(R"(\b[A-Z][A-Z0-9_]*(\.[A-Z0-9_]+)+\b)");
        for (engine::Text* text : world.app->FindObjectsOfType<engine::Text>()) {
            const std::string shown = text->PlainText();
            if (shown.empty()) continue;
            const std::string path = PathOf(text->GameObject());
            if (auto it = Current().find(shown); it != Current().end() && it->second != shown)
                ADD_FAILURE() << where << ": " << path << " shows the raw key " << shown;
            std::smatch match;
            if (std::regex_search(shown, match, rawKey))
                ADD_FAILURE() << where << ": " << path << " shows the key-like text " << match.str()
                              << " in \"" << shown << "\"";
        }
        for (const std::string& line : world.fake.log.Lines) {
            const std::string marker = "Localization: missing key ";
            if (line.rfind(marker, 0) == 0 && line.size() > marker.size())
                ADD_FAILURE() << where << ": the translation table lacks " << line.substr(marker.size());
        }
        world.fake.log.Lines.clear();
    }

    // Texts still in the language left behind: a whole text, or a label before a value, that is
    // the other table's wording where the two tables differ.
    void ExpectNothingLeftInTheOtherLanguage(const std::string& where) {
        std::set<std::string> stale;
        for (const auto& [key, value] : Other())
            if (auto it = Current().find(key); it != Current().end() && it->second != value)
                stale.insert(value);
        for (engine::Text* text : world.app->FindObjectsOfType<engine::Text>()) {
            const std::string shown = text->PlainText();
            for (const std::string& old : stale) {
                if (shown == old || (old.size() >= 3 && shown.rfind(old + " ", 0) == 0)) {
                    ADD_FAILURE() << where << ": " << PathOf(text->GameObject()) << " still reads \"" << shown
                                  << "\"";
                    break;
                }
            }
        }
    }

    Testing::NumberNotationGuard guard;
    Testing::ScreensWorld world;
    const std::map<std::string, std::string> english = Table("English");
    const std::map<std::string, std::string> russian = Table("Russian");
};

TEST_P(EveryScreenTextsTest, EveryScreenShowsOnlyTranslatedTexts) {
    ExpectEveryTextTranslated("at start");
    ForEachOpenWindow([this](const std::string& window) { ExpectEveryTextTranslated(window); });
}

TEST_P(EveryScreenTextsTest, ALanguageSwitchWithAScreenOpenLeavesNothingInTheOldLanguage) {
    const int other = GetParam() == LanguageEnglish ? LanguageRussian : LanguageEnglish;
    ForEachOpenWindow([&](const std::string& window) {
        Localization::Instance()->SetLanguage(other);
        Localization::Instance()->SetLanguage(GetParam());
        ExpectNothingLeftInTheOtherLanguage(window + " after switching back and forth");
        ExpectEveryTextTranslated(window + " after switching back and forth");
    });
}

TEST_P(EveryScreenTextsTest, ANotationChangeWithAScreenOpenRewritesEveryShownBigNumber) {
    // In scientific notation no number carries a letter suffix ("1.500T", "150aa").
    static const std::regex suffixed(R"(\d(K|M|B|T|[a-z]{2})\b)");
    ForEachOpenWindow([&](const std::string& window) {
        SetNumberNotation(NumberNotation::Scientific);
        for (engine::Text* text : world.app->FindObjectsOfType<engine::Text>(false)) {
            // The notation buttons' samples show each notation's own form on purpose.
            if (text->GameObject().Name().rfind("Sample.", 0) == 0) continue;
            const std::string shown = text->PlainText();
            std::smatch match;
            if (std::regex_search(shown, match, suffixed))
                ADD_FAILURE() << window << ": " << PathOf(text->GameObject()) << " still reads \"" << shown
                              << "\"";
        }
        SetNumberNotation(NumberNotation::Game);
    });
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryScreenTextsTest, testing::Values(LanguageEnglish, LanguageRussian),
                         [](const testing::TestParamInfo<int>& info) {
                             return info.param == LanguageEnglish ? std::string("English")
                                                                  : std::string("Russian");
                         });

}  // namespace
}  // namespace Game
