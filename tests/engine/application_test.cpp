/*
 * Runs the engine's application with fake services and checks which hooks its components receive,
 * and in what order. Recorder writes its hooks into one shared log, which tests compare as a
 * whole, so a missing, extra or misplaced call shows up. Labelled has no hooks and serves the
 * lookups by type. Several tests clear the log after the set-up, leaving just the part in
 * question. Objects are created and shown at once, while destruction and scene loads are requested
 * first and carried out at a frame's end or by ApplyPending.
 */
#include "engine/application.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/dont_destroy_on_load.h"
#include "support/fake_services.h"

namespace {

using Log = std::vector<std::string>;

// Writes every hook it receives as "<tag>.<Hook>" into a shared log.
class Recorder : public engine::Component {
public:
    // The log must outlive the application, whose end still writes OnHide and OnDestroy. The
    // fixture's log does, as each application is local to a test body.
    Recorder(Log& log, std::string tag) : _log(&log), _tag(std::move(tag)) {}
    void Awake() override { Write("Awake"); }
    void OnShow() override { Write("OnShow"); }
    void OnHide() override { Write("OnHide"); }
    void Update(float deltaTime) override {
        // The time is logged in whole milliseconds with the fraction cut off, so 0.0165 seconds
        // would read as 16.
        Write("Update(" + std::to_string(static_cast<int>(deltaTime * 1000)) + ")");
        // Runs after the log entry, so whatever the callback causes appears behind the Update that
        // caused it.
        if (onUpdate) onUpdate();
    }
    void OnApplicationPause(bool paused) override { Write(paused ? "Pause(true)" : "Pause(false)"); }
    void OnApplicationQuit() override { Write("Quit"); }
    void OnDestroy() override { Write("OnDestroy"); }

    std::function<void()> onUpdate;

private:
    void Write(const std::string& hook) { _log->push_back(_tag + "." + hook); }
    Log* _log;
    std::string _tag;
};

// Not derived from engine::Component, so a lookup by this type has to reach it through a component
// that also implements it.
class ILabelled {
public:
    virtual ~ILabelled() = default;
    virtual std::string Label() const = 0;
};

class Labelled : public engine::Component, public ILabelled {
public:
    explicit Labelled(std::string label) : _label(std::move(label)) {}
    std::string Label() const override { return _label; }

private:
    std::string _label;
};

class SpecialLabelled final : public Labelled {
public:
    using Labelled::Labelled;
};

class EngineTest : public ::testing::Test {
protected:
    Game::Testing::FakeServices fakes;
    Log log;
};

TEST_F(EngineTest, HooksRunInTheDocumentedOrder) {
    engine::Application app(fakes.Services());
    engine::GameObject& parent = app.CreateObject("parent");
    parent.AddComponent<Recorder>(log, "a");
    engine::GameObject& child = parent.CreateChild("child");
    child.AddComponent<Recorder>(log, "b");
    engine::GameObject& hidden = app.CreateObject("hidden");
    // Hidden before its component is added, so that component gets Awake but no OnShow, and later
    // neither OnHide nor Update.
    hidden.SetActive(false);
    hidden.AddComponent<Recorder>(log, "c");

    app.Frame(0.016f);
    parent.SetActive(false);
    // Nothing is logged for this frame: the child is hidden along with its parent, although its
    // own flag is still set.
    app.Frame(0.020f);
    parent.SetActive(true);
    // Pause and quit go to hidden components too, which is why "c" appears for them.
    app.Pause(true);
    app.Pause(false);
    child.Destroy();
    app.Frame(0.010f);
    app.Quit();

    const Log expected = {
        "a.Awake", "a.OnShow", "b.Awake", "b.OnShow", "c.Awake",
        "a.Update(16)", "b.Update(16)",
        "a.OnHide", "b.OnHide",
        "a.OnShow", "b.OnShow",
        "a.Pause(true)", "b.Pause(true)", "c.Pause(true)",
        "a.Pause(false)", "b.Pause(false)", "c.Pause(false)",
        // The destroyed child is dead at once (no Update) but is torn down at the frame's end.
        "a.Update(10)", "b.OnHide", "b.OnDestroy",
        "a.Quit", "c.Quit",
    };
    // Compared while the application is still alive, so the OnDestroy calls of "a" and "c" are not
    // in the list.
    EXPECT_EQ(log, expected);
}

TEST_F(EngineTest, ShownFollowsTheObjectAndEveryAncestor) {
    engine::Application app(fakes.Services());
    engine::GameObject& root = app.CreateObject("root");
    engine::GameObject& middle = root.CreateChild("middle");
    engine::GameObject& leaf = middle.CreateChild("leaf");
    auto* component = leaf.AddComponent<Labelled>("leaf");

    struct Case {
        bool root, middle, leaf, shown;
    };
    const Case cases[] = {
        {true, true, true, true},    {false, true, true, false}, {true, false, true, false},
        {true, true, false, false},  {false, false, false, false}, {true, true, true, true},
    };
    // The rows run one after another on the same objects, so the last one also checks that the
    // leaf is shown again after all three were switched off.
    for (const Case& c : cases) {
        root.SetActive(c.root);
        middle.SetActive(c.middle);
        leaf.SetActive(c.leaf);
        EXPECT_EQ(component->IsShown(), c.shown) << c.root << c.middle << c.leaf;
        EXPECT_EQ(leaf.ActiveInHierarchy(), c.shown);
        // Passing false leaves hidden components out; the default in the next line finds them as
        // well.
        EXPECT_EQ(app.FindObjectsOfType<Labelled>(false).size(), c.shown ? 1u : 0u);
        EXPECT_EQ(app.FindObjectsOfType<Labelled>().size(), 1u);
    }
}

TEST_F(EngineTest, MovingUnderAHiddenParentHidesAndCyclesAreRefused) {
    engine::Application app(fakes.Services());
    engine::GameObject& hiddenParent = app.CreateObject("hidden");
    hiddenParent.SetActive(false);
    engine::GameObject& object = app.CreateObject("object");
    engine::GameObject& child = object.CreateChild("child");
    object.AddComponent<Recorder>(log, "o");

    // Changing parents is enough to hide and show: the object's own flag stays set throughout, and
    // Awake is not repeated.
    object.SetParent(&hiddenParent);
    object.SetParent(nullptr);
    EXPECT_EQ(log, (Log{"o.Awake", "o.OnShow", "o.OnHide", "o.OnShow"}));
    EXPECT_EQ(app.RootCount(), 2u);
    // A parent may be neither the object itself nor something below it. The refused move must
    // leave the tree unchanged, which the check of the child's parent confirms.
    EXPECT_THROW(object.SetParent(&child), std::invalid_argument);
    EXPECT_THROW(object.SetParent(&object), std::invalid_argument);
    EXPECT_EQ(child.Parent(), &object);
}

TEST_F(EngineTest, DestructionDuringAFrameWaitsForTheFrameEnd) {
    engine::Application app(fakes.Services());
    auto* first = app.CreateObject("first").AddComponent<Recorder>(log, "first");
    engine::GameObject& second = app.CreateObject("second");
    second.AddComponent<Recorder>(log, "second");
    // The second object would have its turn later in this same frame. Destroying it first takes
    // that Update away, but its memory stays valid until the frame ends.
    first->onUpdate = [&] {
        second.Destroy();
        // Still in memory and still named, but no longer found.
        EXPECT_EQ(second.Name(), "second");
        EXPECT_EQ(app.FindObject("second"), nullptr);
        EXPECT_EQ(app.FindObjectsOfType<Recorder>().size(), 1u);
        log.push_back("destroy requested");
    };
    log.clear();
    app.Frame(0.5f);
    EXPECT_EQ(log, (Log{"first.Update(500)", "destroy requested", "second.OnHide", "second.OnDestroy"}));
    EXPECT_EQ(app.RootCount(), 1u);
}

TEST_F(EngineTest, ComponentsCreatedInAFrameStartUpdatingNextFrame) {
    engine::Application app(fakes.Services());
    auto* spawner = app.CreateObject("spawner").AddComponent<Recorder>(log, "s");
    spawner->onUpdate = [&] {
        // Awake and OnShow run inside AddComponent, in the middle of the frame, while the first
        // Update waits for frame 2.
        app.CreateObject("spawned").AddComponent<Recorder>(log, "n");
        // Clearing comes last because it destroys the lambda that is running, so its captures must
        // not be used afterwards. It also keeps the second frame from spawning another object.
        spawner->onUpdate = nullptr;
    };
    log.clear();
    app.Run(2, 0.001f);
    EXPECT_EQ(log, (Log{"s.Update(1)", "n.Awake", "n.OnShow", "s.Update(1)", "n.Update(1)"}));
    EXPECT_EQ(app.FrameCount(), 2u);
}

// The frame loop visits only what is shown, in creation order; what an Update shows or hides
// is found, or not, when its turn comes, as it would be by checking each component there.
TEST_F(EngineTest, ShowingAndHidingDuringAFrameFollowCreationOrder) {
    engine::Application app(fakes.Services());
    engine::GameObject& early = app.CreateObject("early");
    early.AddComponent<Recorder>(log, "e");
    early.SetActive(false);
    auto* a = app.CreateObject("a").AddComponent<Recorder>(log, "a");
    auto* b = app.CreateObject("b").AddComponent<Recorder>(log, "b");
    engine::GameObject& c = app.CreateObject("c");
    c.AddComponent<Recorder>(log, "c");
    engine::GameObject& late = app.CreateObject("late");
    late.AddComponent<Recorder>(log, "l");
    late.SetActive(false);
    a->onUpdate = [&] {
        c.SetActive(false);
        // Without this, "a" would hide "c" again in the second frame, where "c" is expected to
        // update.
        a->onUpdate = nullptr;
    };
    // b hides itself, then shows one created before it (its turn has passed) and one after.
    b->onUpdate = [&] {
        b->GameObject().SetActive(false);
        early.SetActive(true);
        late.SetActive(true);
    };
    log.clear();
    app.Frame(0.001f);
    // Hidden by "a" before its turn, "c" is skipped. "e" is shown after its place has passed and
    // has to wait, while "l" still lies ahead and updates in this very frame.
    EXPECT_EQ(log, (Log{"a.Update(1)", "c.OnHide", "b.Update(1)", "b.OnHide", "e.OnShow", "l.OnShow", "l.Update(1)"}));
    log.clear();
    c.SetActive(true);
    app.Frame(0.001f);
    // "e" now comes first, as it was created first, although it was shown later than the others.
    // "b" is still hidden by its own doing.
    EXPECT_EQ(log, (Log{"c.OnShow", "e.Update(1)", "a.Update(1)", "c.Update(1)", "l.Update(1)"}));
}

// A component without per-frame work is left out of the frame loop, and one destroyed during
// a frame is not updated after its destruction was asked for.
TEST_F(EngineTest, TheFrameLoopSkipsIdleAndDestroyedComponents) {
    engine::Application app(fakes.Services());
    engine::GameObject& object = app.CreateObject("o");
    object.AddComponent<Labelled>("idle");
    auto* first = object.AddComponent<Recorder>(log, "first");
    engine::GameObject& other = app.CreateObject("other");
    other.AddComponent<Recorder>(log, "second");
    first->onUpdate = [&] {
        other.Destroy();
        // The other object is gone after the first frame, so a second call through this reference
        // must not happen.
        first->onUpdate = nullptr;
    };
    log.clear();
    app.Run(2, 0.001f);
    EXPECT_EQ(log, (Log{"first.Update(1)", "second.OnHide", "second.OnDestroy", "first.Update(1)"}));
    EXPECT_EQ(object.GetComponent<ILabelled>()->Label(), "idle");
}

TEST_F(EngineTest, FindsComponentsByTypeOrInterfaceInCreationOrder) {
    engine::Application app(fakes.Services());
    engine::GameObject& a = app.CreateObject("a");
    a.AddComponent<Labelled>("one");
    a.AddComponent<Recorder>(log, "r");
    app.CreateObject("b").CreateChild("c").AddComponent<SpecialLabelled>("two");
    // Added to the first object last, so the expected "one", "two", "three" shows that results
    // follow the creation of components and are not grouped by object.
    a.AddComponent<Labelled>("three");

    std::vector<std::string> labels;
    for (ILabelled* item : app.FindObjectsOfType<ILabelled>()) labels.push_back(item->Label());
    EXPECT_EQ(labels, (std::vector<std::string>{"one", "two", "three"}));
    // A lookup by a base type also finds derived components, as "two" below shows, but not the
    // other way round: the plain Labelled ones are no SpecialLabelled.
    EXPECT_EQ(app.FindObjectsOfType<SpecialLabelled>().size(), 1u);
    EXPECT_EQ(a.GetComponent<Labelled>()->Label(), "one");
    EXPECT_EQ(a.GetComponents<Labelled>().size(), 2u);
    EXPECT_EQ(app.FindObject("b")->GetComponentInChildren<Labelled>()->Label(), "two");
    EXPECT_EQ(a.GetComponent<SpecialLabelled>(), nullptr);
}

TEST_F(EngineTest, SceneLoadKeepsPersistentObjectsAndBuildsAtTheFrameEnd) {
    std::map<int, engine::SceneBuilder> scenes;
    scenes[0] = [&](engine::Scene& scene) {
        scene.CreateObject("keeper").AddComponent<engine::DontDestroyOnLoad>();
        // The keeper can already be found while its scene is being built. The child carries no
        // mark of its own and is kept because of its parent.
        scene.App().FindObject("keeper")->CreateChild("kept child").AddComponent<Recorder>(log, "kept");
        scene.CreateObject("splash").AddComponent<Recorder>(log, "splash");
    };
    scenes[1] = [&](engine::Scene& scene) {
        log.push_back("build " + std::to_string(scene.Number()));
        scene.CreateObject("game").AddComponent<Recorder>(log, "game");
    };
    engine::Application app(fakes.Services(), scenes);
    EXPECT_EQ(app.SceneNumber(), -1);
    // Only a request: the builder runs in ApplyPending, and until then the scene number stays at
    // -1.
    app.LoadScene(0);
    app.ApplyPending();
    EXPECT_EQ(app.SceneNumber(), 0);

    auto* splash = app.FindObject("splash")->GetComponent<Recorder>();
    splash->onUpdate = [&] {
        app.LoadScene(1);
        log.push_back("load requested");
    };
    log.clear();
    app.Frame(0.1f);
    // The splash object asks for the load from its own Update and finishes that call first. The
    // old scene is then torn down before the new builder runs, so the two scenes' objects do not
    // overlap.
    EXPECT_EQ(log, (Log{"kept.Update(100)", "splash.Update(100)", "load requested", "splash.OnHide",
                        "splash.OnDestroy", "build 1", "game.Awake", "game.OnShow"}));
    EXPECT_EQ(app.SceneNumber(), 1);
    ASSERT_NE(app.FindObject("kept child"), nullptr);
    EXPECT_EQ(app.FindObject("splash"), nullptr);
    EXPECT_TRUE(app.FindObject("kept child")->IsPersistent());
    // A number without a builder is refused at the request itself and not at the end of the frame.
    EXPECT_THROW(app.LoadScene(7), std::invalid_argument);
}

TEST_F(EngineTest, ComponentsReachTheServicesAndTheCurrentApplication) {
    EXPECT_EQ(engine::Application::Current(), nullptr);
    {
        engine::Application app(fakes.Services());
        auto* component = app.CreateObject("x").AddComponent<Labelled>("x");
        EXPECT_EQ(component->Services().clock, &fakes.clock);
        EXPECT_EQ(&component->App(), &app);
        EXPECT_EQ(engine::Application::Current(), &app);
        {
            engine::Application other(fakes.Services());
            // The newest application becomes the current one, and its end hands the place back to
            // the one before. With a single slot that is just emptied, the outer application would
            // be lost.
            EXPECT_EQ(engine::Application::Current(), &other);
            EXPECT_NE(other.RunId(), app.RunId());
        }
        EXPECT_EQ(engine::Application::Current(), &app);
    }
    EXPECT_EQ(engine::Application::Current(), nullptr);
}

TEST_F(EngineTest, EndingTheApplicationDestroysEverything) {
    {
        engine::Application app(fakes.Services());
        engine::GameObject& keeper = app.CreateObject("keeper");
        // Persistence protects against a scene change, not against the end of the application.
        keeper.MarkPersistent();
        keeper.AddComponent<Recorder>(log, "k");
        app.CreateObject("plain").AddComponent<Recorder>(log, "p");
        log.clear();
    }
    // Checked outside the block because the destructor writes these entries.
    EXPECT_EQ(log, (Log{"k.OnHide", "k.OnDestroy", "p.OnHide", "p.OnDestroy"}));
}

}  // namespace

namespace {

// Moves another object under its own when it is destroyed.
class Adopter final : public engine::Component {
public:
    explicit Adopter(engine::GameObject& orphan) : _orphan(&orphan) {}
    // Changes the tree in the middle of a teardown. The orphan must still exist at that point, as
    // just a pointer to it is kept.
    void OnDestroy() override { _orphan->SetParent(&GameObject()); }

private:
    engine::GameObject* _orphan;
};

TEST_F(EngineTest, AnObjectMovedUnderOneBeingTornDownGoesWithIt) {
    engine::Application app(fakes.Services());
    engine::GameObject& orphan = app.CreateObject("orphan");
    orphan.AddComponent<Recorder>(log, "orphan");
    // Destroy marks the adopter for the teardown that ApplyPending carries out below; the orphan
    // itself is never marked.
    app.CreateObject("adopter").AddComponent<Adopter>(orphan)->GameObject().Destroy();
    log.clear();
    app.ApplyPending();
    // The orphan is hidden and destroyed once each, although it joined when the teardown had
    // already begun. Left behind, it would hang under a parent that no longer exists.
    EXPECT_EQ(log, (Log{"orphan.OnHide", "orphan.OnDestroy"}));
    EXPECT_EQ(app.RootCount(), 0u);
    EXPECT_TRUE(app.FindObjectsOfType<Recorder>().empty());
}

}  // namespace
