// Component callbacks in the order scenes and game code rely on.
#include <gtest/gtest.h>

#include <stdexcept>

#include "SceneTestSupport.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoader.h"

namespace {

// One log shared by all recorders, so the order between components shows as well as the order
// within one. It outlives a test, so each step clears it before acting.
std::vector<std::string> g_events;

// Writes its label and the name of the callback to the shared log. Update only counts, because an
// entry for every frame would drown the events that the tests compare as exact lists.
class Recorder : public engine::Component {
public:
    std::string label;
    int updates = 0;
    void Awake() override { g_events.push_back(label + ".Awake"); }
    void OnEnable() override { g_events.push_back(label + ".OnEnable"); }
    void Start() override { g_events.push_back(label + ".Start"); }
    void Update() override { ++updates; }
    void OnDisable() override { g_events.push_back(label + ".OnDisable"); }
    void OnDestroy() override { g_events.push_back(label + ".OnDestroy"); }
    void OnApplicationFocus(bool f) override { g_events.push_back(label + (f ? ".Focus" : ".Unfocus")); }
    void Ping() { g_events.push_back(label + ".Ping"); }
    // The sum shows that both arguments arrived and were converted: 2 and 3.f are logged as
    // "Add5".
    void Add(int a, float b) { g_events.push_back(label + ".Add" + std::to_string(a + static_cast<int>(b))); }
    // Does its first step, then fails.
    void Boom() {
        g_events.push_back(label + ".Boom");
        throw std::runtime_error("the oven is cold");
    }
    // The names given here are the ones scene files use for fields and that Invoke, callOperation
    // and invokeOperation use for operations.
    static void Register(engine::ClassBuilder<Recorder>& b) {
        b.field("label", &Recorder::label);
        b.op("Ping", &Recorder::Ping);
        b.op("Add", &Recorder::Add);
        b.op("Boom", &Recorder::Boom);
    }
};
ZUZU_REGISTER_COMPONENT(Recorder)

const char* kScene = R"({
  // comments are allowed
  "objects": [
    { "name": "A", "components": [ { "type": "Recorder", "fields": { "label": "a" } } ],
      "children": [ { "name": "Hidden", "active": false,
                      "components": [ { "type": "Recorder", "fields": { "label": "h" } } ] } ] },
    { "name": "B", "components": [ { "type": "Recorder", "fields": { "label": "b" } } ] }
  ] })";

TEST(Lifecycle, AwakeAndEnableAtLoadStartBeforeFirstUpdateInactiveWaits) {
    SceneWorld w;
    g_events.clear();
    w.writeScene("S", kScene);
    ASSERT_NE(w.engine->scenes().loadNow("S", engine::LoadMode::Single), nullptr);
    // Loading wakes and enables the active objects at once, each one fully before the next. There
    // is no Start yet and nothing from the inactive child.
    EXPECT_EQ(g_events, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
    g_events.clear();
    w.frames(1);
    EXPECT_EQ(g_events, (std::vector<std::string>{"a.Start", "b.Start"}));

    // The inactive child wakes when it is first shown.
    g_events.clear();
    // A path is the scene name, a colon and then object names separated by slashes. Inactive
    // objects are found too.
    engine::GameObject* hidden = w.engine->FindObject("S:A/Hidden");
    ASSERT_NE(hidden, nullptr);
    hidden->SetActive(true);
    // Both callbacks run inside SetActive, with no frame in between.
    EXPECT_EQ(g_events, (std::vector<std::string>{"h.Awake", "h.OnEnable"}));
    g_events.clear();
    // Deactivating the parent disables the whole subtree.
    w.engine->FindObject("S:A")->SetActive(false);
    // Callbacks go from parent to child. The child's own active flag stays set; only its parent
    // switches it off.
    EXPECT_EQ(g_events, (std::vector<std::string>{"a.OnDisable", "h.OnDisable"}));
}

TEST(Lifecycle, DestroyIsDeferredToTheEndOfTheFrameAndNullSafe) {
    SceneWorld w;
    w.writeScene("S", kScene);
    w.engine->scenes().loadNow("S", engine::LoadMode::Single);
    w.frames(1);
    g_events.clear();
    engine::GameObject* b = w.engine->FindObject("S:B");
    engine::Destroy(b);
    engine::Destroy(b);  // twice is harmless
    engine::Destroy(static_cast<engine::GameObject*>(nullptr));
    EXPECT_NE(w.engine->FindObject("S:B"), nullptr) << "still there until the frame ends";
    w.frames(1);
    EXPECT_EQ(w.engine->FindObject("S:B"), nullptr);
    // The exact list also shows that the second Destroy added no further callbacks.
    EXPECT_EQ(g_events, (std::vector<std::string>{"b.OnDisable", "b.OnDestroy"}));
}

TEST(Lifecycle, FocusAndOperationsByName) {
    SceneWorld w;
    w.writeScene("S", kScene);
    w.engine->scenes().loadNow("S", engine::LoadMode::Single);
    g_events.clear();
    // Before Start a component has loaded nothing, so it must not save on focus loss.
    w.engine->SetFocus(false);
    w.engine->SetFocus(true);
    EXPECT_TRUE(g_events.empty());
    // Runs Start on both recorders, after which focus changes reach them.
    w.frames(1);
    g_events.clear();
    w.engine->SetFocus(false);
    w.engine->SetFocus(true);
    // Every component hears of the loss before any hears of the return, in scene order.
    EXPECT_EQ(g_events, (std::vector<std::string>{"a.Unfocus", "b.Unfocus", "a.Focus", "b.Focus"}));

    // The first instance in scene order is the recorder on A, as the "a." entries below confirm.
    auto* a = w.engine->FirstInstance("Recorder");
    ASSERT_NE(a, nullptr);
    g_events.clear();
    std::string error;
    std::vector<engine::Value> args{engine::Value(2), engine::Value(3.f)};
    EXPECT_TRUE(engine::callOperation(*a, "Add", args, &error)) << error;
    EXPECT_EQ(g_events, (std::vector<std::string>{"a.Add5"}));
    // Unknown names, wrong counts and wrong types are errors, not crashes.
    EXPECT_FALSE(engine::callOperation(*a, "Nope", {}, &error));
    // The message contains the name that was asked for, so a typing error in a scene can be
    // traced.
    EXPECT_NE(error.find("Nope"), std::string::npos);
    EXPECT_FALSE(engine::callOperation(*a, "Add", {}, &error));
    std::vector<engine::Value> bad{engine::Value("x"), engine::Value(1)};
    // The count is right here, but "x" cannot become the int that Add takes first.
    EXPECT_FALSE(engine::callOperation(*a, "Add", bad, &error));
}

TEST(Lifecycle, AnOperationThatThrowsIsReportedAsFailedNotDone) {
    SceneWorld w;
    w.writeScene("S", kScene);
    w.engine->scenes().loadNow("S", engine::LoadMode::Single);
    w.frames(1);
    auto* a = w.engine->FirstInstance("Recorder");
    ASSERT_NE(a, nullptr);
    g_events.clear();
    std::string error;
    // The exception is caught inside invokeOperation and turned into an outcome, with its text
    // placed in error.
    EXPECT_EQ(engine::invokeOperation(*a, "Boom", {}, &error), engine::CallOutcome::Failed);
    EXPECT_NE(error.find("Recorder.Boom failed: the oven is cold"), std::string::npos) << error;
    // callOperation reduces the outcomes to a bool, so a throw looks the same as an unknown name;
    // use invokeOperation where the difference matters.
    EXPECT_FALSE(engine::callOperation(*a, "Boom", {}, &error));
    // What it did before it threw stays done.
    EXPECT_EQ(g_events, (std::vector<std::string>{"a.Boom", "a.Boom"}));
    // The other outcomes keep their names.
    EXPECT_EQ(engine::invokeOperation(*a, "Ping", {}, &error), engine::CallOutcome::Done);
    EXPECT_EQ(engine::invokeOperation(*a, "Nope", {}, &error), engine::CallOutcome::UnknownOperation);
    EXPECT_EQ(engine::invokeOperation(*a, "Add", {}, &error), engine::CallOutcome::BadArguments);

    // A delayed call that throws is logged with its name, and the calls due after it still run.
    g_events.clear();
    w.logged.clear();
    // The failing call is due first on purpose: Ping at 0.2 s must survive it. Twenty frames of
    // about 1/60 s cover 0.33 s, enough for both.
    a->Invoke("Boom", 0.1f);
    a->Invoke("Ping", 0.2f);
    w.frames(20);
    EXPECT_EQ(g_events, (std::vector<std::string>{"a.Boom", "a.Ping"}));
    EXPECT_TRUE(w.loggedContains("delayed call Boom: Recorder.Boom failed: the oven is cold"));
}

TEST(Lifecycle, DelayedCallsRunOnceWhenDueAndUnknownNamesAreLogged) {
    SceneWorld w;
    w.writeScene("S", kScene);
    w.engine->scenes().loadNow("S", engine::LoadMode::Single);
    w.frames(1);
    auto* a = w.engine->FirstInstance("Recorder");
    g_events.clear();
    a->Invoke("Ping", 0.5f);
    EXPECT_TRUE(a->IsInvoking("Ping"));
    // At about 1/60 s a frame, 29 frames reach 0.483 s and two more reach 0.517 s. Frame 30 falls
    // on the due time itself, where rounding could decide, so nothing is checked there.
    w.frames(29);
    EXPECT_TRUE(g_events.empty());
    w.frames(2);
    EXPECT_EQ(g_events, (std::vector<std::string>{"a.Ping"}));
    w.frames(60);
    // A second more brings no repeat: the call is dropped once it has run.
    EXPECT_EQ(g_events.size(), 1u);
    a->Invoke("NoSuchOp", 0.1f);
    // No frame has run since Invoke, so the unknown name is logged when the call is made and not
    // when it would be due.
    EXPECT_TRUE(w.loggedContains("NoSuchOp"));
    // Game time stops with the time scale; delayed calls wait.
    g_events.clear();
    a->Invoke("Ping", 0.1f);
    // The call was already queued when time stopped. After time resumes, seven frames make about
    // 0.117 s, just past the 0.1 s delay.
    w.engine->time().timeScale = 0;
    w.frames(60);
    EXPECT_TRUE(g_events.empty());
    w.engine->time().timeScale = 1;
    w.frames(7);
    EXPECT_EQ(g_events.size(), 1u);
}

// The live set is cached between changes: every kind of change must show in the next frame's
// updates and in activeInHierarchy at once, down a hierarchy and after moves.
TEST(Lifecycle, LiveSetFollowsEveryChangeOfTheHierarchy) {
    SceneWorld w;
    w.writeScene("S", kScene);
    ASSERT_NE(w.engine->scenes().loadNow("S", engine::LoadMode::Single), nullptr);
    engine::GameObject* a = w.engine->FindObject("S:A");
    engine::GameObject* b = w.engine->FindObject("S:B");
    engine::GameObject* hidden = w.engine->FindObject("S:A/Hidden");
    auto* ra = a->GetComponent<Recorder>();
    auto* rb = b->GetComponent<Recorder>();
    auto* rh = hidden->GetComponent<Recorder>();
    // Runs one frame and returns how many updates it brought. The result must be 1 for a live
    // component and 0 for any other; a higher number would mean it is listed twice.
    auto updatesAfterFrame = [&](Recorder* r) {
        int before = r->updates;
        w.frames(1);
        return r->updates - before;
    };
    EXPECT_EQ(updatesAfterFrame(ra), 1);
    EXPECT_EQ(rh->updates, 0);

    hidden->SetActive(true);
    EXPECT_TRUE(hidden->activeInHierarchy());
    // Start and the first Update fall in the same frame, so a newly shown object does not lose
    // one.
    EXPECT_EQ(updatesAfterFrame(rh), 1);
    a->SetActive(false);  // the child goes dark with its parent
    EXPECT_FALSE(hidden->activeInHierarchy());
    EXPECT_EQ(updatesAfterFrame(rh), 0);

    // The object's own flag was still set; only its old parent kept it dark, so the move alone
    // brings it back.
    hidden->SetParent(b);  // moved under an active parent: live again
    EXPECT_TRUE(hidden->activeInHierarchy());
    EXPECT_EQ(updatesAfterFrame(rh), 1);
    b->SetActive(false);
    EXPECT_FALSE(hidden->activeInHierarchy());
    EXPECT_EQ(updatesAfterFrame(rb), 0);
    b->SetActive(true);

    // Added while the object is inactive, so it gets its first update only after the object is
    // switched on.
    auto* added = static_cast<Recorder*>(a->AddComponent("Recorder"));
    a->SetActive(true);
    EXPECT_EQ(updatesAfterFrame(added), 1);
    // The former child now belongs to b and survives. Once the frame below has run, a, ra and
    // added point to freed objects and must not be used again.
    engine::Destroy(a);
    w.frames(1);
    EXPECT_EQ(w.engine->FindObject("S:A"), nullptr);
    EXPECT_EQ(updatesAfterFrame(rh), 1);  // the rest goes on without the freed ones

    engine::GameObject* made = w.engine->scenes().activeScene()->CreateObject("Made");
    auto* rm = static_cast<Recorder*>(made->AddComponent("Recorder"));
    EXPECT_EQ(updatesAfterFrame(rm), 1);
    // Destroys the component alone. The object stays, so it can still be asked afterwards, but rm
    // is no longer valid after the frame.
    w.engine->Destroy(rm);
    w.frames(1);
    EXPECT_EQ(made->GetComponent<Recorder>(), nullptr);
}

// The frame loop walks, per callback, only the classes that override it; these record which
// callbacks reach them and in what order.
std::vector<std::string> g_calls;

// Overrides only LateUpdate among the per-frame callbacks, so the flags checked below must show
// that one and no other.
class LateOnly : public engine::Component {
public:
    std::string label;
    void LateUpdate() override { g_calls.push_back(label + ".Late"); }
    static void Register(engine::ClassBuilder<LateOnly>& b) { b.field("label", &LateOnly::label); }
};
ZUZU_REGISTER_COMPONENT(LateOnly)

// Its Update and FixedUpdate come from a base between it and Component.
class SteppingBase : public engine::Component {
public:
    void Update() override { g_calls.push_back(label() + ".Update"); }
    void FixedUpdate() override { g_calls.push_back(label() + ".Fixed"); }
    // Pure virtual, so this base cannot be created itself; only the class derived from it is
    // registered.
    virtual std::string label() const = 0;
};
class DerivedStepper : public SteppingBase {
public:
    std::string name;
    std::string label() const override { return name; }
    // Makes another object live from Start: that one starts on the next frame, not this one.
    void Start() override {
        // The object called Later carries this class too. When its own Start runs, it finds itself
        // already active and the call changes nothing.
        if (auto* other = gameObject()->scene()->Find("Later")) other->SetActive(true);
    }
    // The scene field is called "label", but it fills name, because label is a function in this
    // class.
    static void Register(engine::ClassBuilder<DerivedStepper>& b) { b.field("label", &DerivedStepper::name); }
};
ZUZU_REGISTER_COMPONENT(DerivedStepper)

TEST(Lifecycle, EachPerFrameCallbackReachesExactlyTheClassesThatOverrideIt) {
    // The flags belong to the class and can be read before any scene or instance exists.
    EXPECT_TRUE(engine::ClassInfoOf<LateOnly>::info->hasLateUpdate);
    EXPECT_FALSE(engine::ClassInfoOf<LateOnly>::info->hasUpdate);
    EXPECT_FALSE(engine::ClassInfoOf<LateOnly>::info->hasFixedUpdate);
    EXPECT_TRUE(engine::ClassInfoOf<DerivedStepper>::info->hasUpdate);
    EXPECT_TRUE(engine::ClassInfoOf<DerivedStepper>::info->hasFixedUpdate);
    EXPECT_FALSE(engine::ClassInfoOf<DerivedStepper>::info->hasLateUpdate);

    SceneWorld w;
    w.writeScene("S", R"({ "objects": [
      { "name": "Late", "components": [ { "type": "LateOnly", "fields": { "label": "l" } } ] },
      { "name": "Step", "components": [ { "type": "DerivedStepper", "fields": { "label": "s" } } ] },
      { "name": "Later", "active": false,
        "components": [ { "type": "DerivedStepper", "fields": { "label": "t" } } ] } ] })");
    ASSERT_NE(w.engine->scenes().loadNow("S", engine::LoadMode::Single), nullptr);
    g_calls.clear();
    w.frames(1, 0.02);  // one fixed step
    EXPECT_EQ(g_calls, (std::vector<std::string>{"s.Update", "l.Late"}))
        << "no fixed step before the first Start; the object Start showed waits for its own Start";
    g_calls.clear();
    w.frames(1, 0.02);
    // The object shown in the last frame has its Start now, after the fixed step, so it gets
    // Update but no Fixed until the next frame.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"s.Fixed", "s.Update", "t.Update", "l.Late"}));

    // Reordering siblings reorders the callbacks at once.
    w.engine->FindObject("S:Later")->SetSiblingIndex(0);
    g_calls.clear();
    w.frames(1, 0.02);
    // Callbacks go phase by phase: the fixed steps of all objects, then all updates, then the late
    // ones. Sibling order counts only within a phase.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"t.Fixed", "s.Fixed", "t.Update", "s.Update", "l.Late"}));

    // A disabled component is skipped by every callback until enabled again.
    w.engine->FindObject("S:Late")->GetComponent<LateOnly>()->setEnabled(false);
    g_calls.clear();
    w.frames(1, 0.02);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"t.Fixed", "s.Fixed", "t.Update", "s.Update"}));
}

TEST(Loader, ErrorsNameTheFileAndThePath) {
    SceneWorld w;
    w.writeScene("Bad", R"({ "objects": [
        { "name": "X", "components": [ { "type": "NoSuchComponent" } ] },
        { "name": "Y", "components": [ { "type": "Recorder", "fields": { "nope": 1, "label": 5 } } ] },
        { "name": "Z", "components": [ { "type": "Camera", "fields": { "depth": "deep" } } ] } ] })");
    // Reads the file without loading the scene, and collects every error instead of stopping at
    // the first.
    auto errors = engine::SceneLoader::validate(w.dir / "scenes" / "Bad.scene.json");
    // The file name and the wanted path must occur in the same message; finding them in two
    // different errors does not count.
    auto has = [&](const std::string& s) {
        for (auto& e : errors)
            if (e.find("Bad.scene.json") != std::string::npos && e.find(s) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(has("objects[0].components[0].type: unknown component \"NoSuchComponent\""));
    EXPECT_TRUE(has("objects[1].components[0].fields.nope"));
    // A number is not turned into text for a string field, so 5 is an error here.
    EXPECT_TRUE(has("objects[1].components[0].fields.label"));
    EXPECT_TRUE(has("objects[2].components[0].fields.depth"));
    // A scene with errors does not load; the engine carries on.
    EXPECT_EQ(w.engine->scenes().loadNow("Bad", engine::LoadMode::Single), nullptr);
    // A missing file gives the same null result as a faulty one, so callers need one check for
    // both.
    EXPECT_EQ(w.engine->scenes().loadNow("Missing", engine::LoadMode::Single), nullptr);
    w.writeScene("Broken", "{ not json");
    EXPECT_EQ(w.engine->scenes().loadNow("Broken", engine::LoadMode::Single), nullptr);
}

}  // namespace
