// Per-frame cost of the production model on the game's ticker, for catalogues of 10,
// 100, 1,000 and 10,000 factories in chains, every factory levelled and merchants at work.
//
// One iteration is one frame of 1/60 s: the production timer advances every cycle; cycles
// that end add their units, pay knowledge points, let the waiting consumers start, and sell
// the surplus through the merchants into the wallet; the booster expiry tracker, the research
// process and the 3-second automatic building run as they do in the game.
//
// Targets: the time per factory ("per_factory") stays within 1.5x from 100 to 10,000
// factories, and 1,000 factories take under 167 microseconds per frame. "checks_per_frame"
// counts recipe stock checks: they happen at cycle starts and while a factory waits for an
// ingredient, so they track "cycles_per_frame", never frames × factories.
//
// "BM_BuildGame" is the start-up: building the model must cost the same per factory at 1,000
// and 10,000 factories (no search over all factories for each one).
//
// Run from a release build: build/<dir>/bench/production_bench

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "automation/auto_building_collection.h"
#include "automation/auto_building_process.h"
#include "automation/auto_trade_collection.h"
#include "boosters/booster_collection.h"
#include "boosters/tracker_ads_booster.h"
#include "core/currency.h"
#include "core/ticker.h"
#include "platform/standard_random.h"
#include "platform/system_clock.h"
#include "production/consumption_resource.h"
#include "production/craft_resource_collection.h"
#include "production/factory_resource_collection.h"
#include "production/production_timer.h"
#include "research/knowledge_factory.h"
#include "research/knowledge_resource_collection.h"
#include "research/research_resource_collection.h"
#include "research/research_speed.h"
#include "research/researching_resource.h"

namespace {

using namespace Game;

constexpr float FrameTime = 1.0f / 60.0f;
constexpr int Level = 20;

// Chains of five: two raw resources, an intermediate good made from the first, and two
// finished goods of two ingredients each. Outputs are set so every ingredient has a surplus
// left for the merchants at equal levels.
std::vector<Data::CraftResourceConfig> MakeCatalogue(int count) {
    std::vector<Data::CraftResourceConfig> catalogue;
    for (int id = 1; id <= count; ++id) {
        const int base = id - (id - 1) % 5;  // first id of this chain
        Data::CraftResourceConfigData data;
        data.Id = id;
        data.Name = "RESOURCE." + std::to_string(id);
        data.Icon = "resource";
        data.ResearchPoints = 10 * id;
        data.UpgradePrice = ScientificNotation(10.0 * id);
        data.SellPrice = ScientificNotation(1.0 + id);
        switch ((id - 1) % 5) {
            case 0:
                data.CountProduction = 4;
                break;  // feeds 2 + 1 per level
            case 1:
                data.CountProduction = 2;
                break;  // feeds 1 per level
            case 2:
                data.CountProduction = 2;
                data.Recipe = {{base, 2}};
                break;
            case 3:
                data.CountProduction = 2;
                data.Recipe = {{base + 2, 1}, {base + 1, 1}};
                break;
            case 4:
                data.CountProduction = 1;
                data.Recipe = {{base + 3, 1}, {base, 1}};
                break;
        }
        catalogue.emplace_back(std::move(data));
    }
    return catalogue;
}

// The model of one game, built the way the game state builds it.
struct World {
    explicit World(int count)
        : random(12345),
          resources(MakeSaved(count), MakeCatalogue(count)),
          factories(MakeLevels(count), resources, random),
          trade(MakeMerchants(count), resources),
          knowledges(MakeKnowledge(count), resources),
          researches({1, {}}, resources),
          autoBuildings(MakeAutoBuilding(count), resources),
          boosters({}, clock),
          speed(researches),
          coins(ScientificNotation(1e6)),
          knowledgePoints(ScientificNotation(0.0)) {
        TemporaryBooster& autoTradeBooster = boosters.GetItem(BoosterType::AutoTrade);
        TemporaryBooster& knowledgeBooster = boosters.GetItem(BoosterType::Knowledge);
        for (FactoryResource& factory : factories) {
            consumption.push_back(std::make_unique<ConsumptionResource>(
                factory, factories, *trade.GetItem(factory.Id()), coins, autoTradeBooster));
            knowledge.push_back(std::make_unique<KnowledgeFactory>(
                knowledgePoints, factory, *knowledges.GetItem(factory.Id()), knowledgeBooster));
        }
        production.Init(factories);
        researching.Construct(speed);
        ticker.Add(production);
        ticker.Add(tracker);
        ticker.Add(researching);
        ticker.Add(building);
    }

    // Spreads the cycles out, as in a game that has been running for a while.
    void WarmUp() {
        for (int frame = 0; frame < 600; ++frame) ticker.Advance(FrameTime);
    }

    static CraftResourceCollectionSavedData MakeSaved(int count) {
        CraftResourceCollectionSavedData saved;
        for (int id = 1; id <= count; ++id) saved.ResourceCollection.push_back({id, 1000});
        return saved;
    }
    static Data::FactoryResourceCollectionSavedData MakeLevels(int count) {
        Data::FactoryResourceCollectionSavedData saved;
        for (int id = 1; id <= count; ++id) saved.FactoryCollection.push_back({id, Level});
        return saved;
    }
    static std::vector<Data::AutoTradeSavedData> MakeMerchants(int count) {
        std::vector<Data::AutoTradeSavedData> saved;
        for (int id = 1; id <= count; ++id) saved.push_back({id, 100, 100});
        return saved;
    }
    static std::vector<Data::KnowledgeResourceSavedData> MakeKnowledge(int count) {
        std::vector<Data::KnowledgeResourceSavedData> saved;
        for (int id = 1; id <= count; ++id) saved.push_back({id, 3, 2});
        return saved;
    }
    static Data::AutoBuildingCollectionSavedData MakeAutoBuilding(int count) {
        Data::AutoBuildingCollectionSavedData saved{true, std::vector<Data::AutoBuildingSavedData>{}};
        for (int id = 1; id <= count; ++id)
            saved.AutoBuildingCollection->push_back({id, Level + 50, Level + 50});
        return saved;
    }

    std::uint64_t Checks() const {
        std::uint64_t checks = 0;
        for (const FactoryResource& factory : factories) checks += factory.Recipe().ChecksCount();
        return checks;
    }

    Platform::SystemClock clock;
    Platform::StandardRandom random;
    CraftResourceCollection resources;
    FactoryResourceCollection factories;
    AutoTradeCollection trade;
    KnowledgeResourceCollection knowledges;
    ResearchResourceCollection researches;
    AutoBuildingCollection autoBuildings;
    BoosterCollection boosters;
    ResearchSpeed speed;
    ScnCurrency coins;
    ScnCurrency knowledgePoints;
    std::vector<std::unique_ptr<ConsumptionResource>> consumption;
    std::vector<std::unique_ptr<KnowledgeFactory>> knowledge;
    ProductionTimer production;
    TrackerAdsBooster tracker{boosters, clock};
    ResearchingResource researching;
    AutoBuildingProcess building{autoBuildings, factories, researches, coins, clock};
    Ticker ticker;
};

void BM_ProductionFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    World world(count);
    world.WarmUp();
    int cycles = 0;
    std::vector<Subscription> watch;
    for (FactoryResource& factory : world.factories)
        watch.push_back(factory.OnProductionCompleted.Subscribe([&cycles](int) { ++cycles; }));

    const std::uint64_t checksBefore = world.Checks();
    for (auto _ : state) world.ticker.Advance(FrameTime);
    const double frames = static_cast<double>(state.iterations());

    state.counters["factories"] = count;
    state.counters["per_factory"] = benchmark::Counter(
        count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["cycles_per_frame"] = cycles / frames;
    state.counters["checks_per_frame"] = static_cast<double>(world.Checks() - checksBefore) / frames;
    benchmark::DoNotOptimize(world.coins.Value());
}

// The timer's own walk over the factories, without the work of finished cycles: frames of no
// time, so no cycle ends. This part alone must stay flat per factory.
void BM_ProductionTimerWalk(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    World world(count);
    world.WarmUp();
    for (auto _ : state) world.ticker.Advance(0.0);
    state.counters["per_factory"] = benchmark::Counter(
        count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Building the model at start-up: stocks, factories, merchants, knowledge, research, the
// consumption records and the components. Must grow linearly: "per_factory" stays flat from
// 1,000 to 10,000 factories.
void BM_BuildGame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        World world(count);
        benchmark::DoNotOptimize(world.consumption.back()->Consumption());
    }
    state.counters["per_factory"] = benchmark::Counter(
        count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_ProductionFrame)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ProductionTimerWalk)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildGame)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
