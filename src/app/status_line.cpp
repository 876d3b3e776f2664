#include "app/status_line.h"

#include <fmt/format.h>

#include "app/game_scene.h"

namespace Game {

std::string StatusLine(const GameScene& scene, double playedSeconds) {
    GameInfo& info = scene.Info();
    int open = 0;
    for (const FactoryResource& factory : info.Factories())
        if (factory.Level() > 0) ++open;
    int researched = 0;
    for (const ResearchResource& research : info.Researches())
        if (research.IsResearched()) ++researched;
    const auto minutes = static_cast<long long>(playedSeconds / 60.0);
    return fmt::format("[{}:{:02}] coins {} | knowledge {} | gems {} | factories {}/{} | researched {} | "
                       "research level {} | prestige x{:.2f} (+{:.3f} earned)",
                       minutes / 60, minutes % 60, info.Currency().Coins().Value().ToString(),
                       info.Currency().KnowledgePoints().Value().ToString(), info.Currency().Gems().Value(), open,
                       info.Factories().Count(), researched, info.Researches().ResearchLevel().Value(),
                       info.Prestige().Value(), scene.Scope().EarnedPrestige().Value());
}

}  // namespace Game
