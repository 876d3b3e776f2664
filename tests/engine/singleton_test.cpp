/*
 * Checks how a singleton component is found, created and replaced as applications and scenes come
 * and go. Looking up the instance searches the current application and creates a host object when
 * there is none, so the tests control the result through which application is alive and whether it
 * is quitting. Two small component types stand in for real singletons, one of them counting how
 * often it wakes.
 */
#include "engine/common/singleton.h"

#include <gtest/gtest.h>

#include "engine/dont_destroy_on_load.h"
#include "support/fake_services.h"

namespace singleton_probe {

// The probes live in a named namespace because the host object's name is built from the full type
// name, which the first test compares as text.
class Shared final : public QuelLibrary::Common::Singleton<Shared> {
public:
    int awakenings = 0;

protected:
    void OnAwake() override { ++awakenings; }
};

class Other final : public QuelLibrary::Common::Singleton<Other> {};

}  // namespace singleton_probe

namespace {

using singleton_probe::Other;
using singleton_probe::Shared;

class SingletonTest : public ::testing::Test {
protected:
    Game::Testing::FakeServices fakes;
};

TEST_F(SingletonTest, CreatesANamedHostObjectWhenNoneIsLive) {
    engine::Application app(fakes.Services());
    Shared* shared = Shared::Instance();
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared->GameObject().Name(), "(Singleton)singleton_probe::Shared");
    EXPECT_EQ(shared->awakenings, 1);
    EXPECT_EQ(Shared::Instance(), shared);
    // The repeated look-up added no second host object.
    EXPECT_EQ(app.RootCount(), 1u);
    EXPECT_EQ(QuelLibrary::Common::FullTypeName(typeid(Other)), "singleton_probe::Other");
}

TEST_F(SingletonTest, ADuplicateInALaterSceneIsDestroyedAndTheFirstKept) {
    std::map<int, engine::SceneBuilder> scenes;
    scenes[0] = [](engine::Scene& scene) {
        engine::GameObject& host = scene.CreateObject("first");
        // Keeps the first host alive when scene 1 replaces scene 0; without it there would be no
        // earlier instance for the second to duplicate.
        host.AddComponent<engine::DontDestroyOnLoad>();
        host.AddComponent<Shared>();
    };
    scenes[1] = [](engine::Scene& scene) { scene.CreateObject("second").AddComponent<Shared>(); };
    engine::Application app(fakes.Services(), scenes);
    app.LoadScene(0);
    app.ApplyPending();
    Shared* first = Shared::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GameObject().Name(), "first");

    app.LoadScene(1);
    // This one frame both carries out the requested load and clears away the duplicate, together
    // with the object that held it.
    app.Frame(0.1f);
    EXPECT_EQ(Shared::Instance(), first);
    EXPECT_EQ(first->awakenings, 1);
    EXPECT_EQ(app.FindObject("second"), nullptr);
    EXPECT_EQ(app.FindObjectsOfType<Shared>().size(), 1u);
}

TEST_F(SingletonTest, ADestroyedInstanceIsReplacedOnTheNextLookUp) {
    engine::Application app(fakes.Services());
    Shared* first = Shared::Instance();
    first->GameObject().Destroy();
    // After this call the first pointer is dangling, so the checks below use only the new one.
    // Comparing the two would prove nothing, as a new object may reuse the old address.
    app.ApplyPending();
    Shared* second = Shared::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(app.FindObjectsOfType<Shared>(), std::vector<Shared*>{second});
}

TEST_F(SingletonTest, EachApplicationHasItsOwnInstance) {
    engine::Application outer(fakes.Services());
    Shared* outerShared = Shared::Instance();
    {
        // While the inner application lives, look-ups go to it. Its end at the closing brace hands
        // them back to the outer one.
        engine::Application inner(fakes.Services());
        Shared* innerShared = Shared::Instance();
        ASSERT_NE(innerShared, nullptr);
        EXPECT_NE(innerShared, outerShared);
        EXPECT_EQ(&innerShared->App(), &inner);
        EXPECT_EQ(inner.FindObjectsOfType<Shared>().size(), 1u);
    }
    EXPECT_EQ(outer.FindObjectsOfType<Shared>(), std::vector<Shared*>{outerShared});
    // The outer one is found again, not replaced.
    EXPECT_EQ(Shared::Instance(), outerShared);
}

TEST_F(SingletonTest, ReturnsNothingOnceQuittingOrWithoutAnApplication) {
    EXPECT_EQ(Shared::Instance(), nullptr);
    {
        engine::Application app(fakes.Services());
        ASSERT_NE(Shared::Instance(), nullptr);
        // Asked without naming a type, since quitting applies to both probe types alike.
        EXPECT_FALSE(QuelLibrary::Common::Singleton<>::Quitting());
        app.Quit();
        EXPECT_TRUE(QuelLibrary::Common::Singleton<>::Quitting());
        EXPECT_EQ(Shared::Instance(), nullptr);
        // Other has never been created here, so the look-up must refuse to create it; the search
        // below confirms that nothing was left behind.
        EXPECT_EQ(Other::Instance(), nullptr);
        EXPECT_EQ(app.FindObjectsOfType<Other>().size(), 0u);
    }
    // A new application is a new run.
    engine::Application next(fakes.Services());
    EXPECT_FALSE(QuelLibrary::Common::Singleton<>::Quitting());
    // The type refused during the last run can be created again in this one.
    EXPECT_NE(Other::Instance(), nullptr);
}

}  // namespace
