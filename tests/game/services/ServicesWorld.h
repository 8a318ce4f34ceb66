#pragma once
// A bare engine for the services' tests: a temporary data folder and content folder (scenes
// written by the test), a settable clock, the recording native transport, and one recording
// component class that stands in for the screens a reward or refresh reaches by name. The
// stand-in is registered only under names no real component has yet, so a test that needs it
// for a name the game has since built reports itself skipped rather than shadowing the real one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/clock/SettableClock.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/native/NativeSetup.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Services.h"
#include "engine/store/Store.h"
#include "engine/ui/UiModule.h"

namespace services_test {

inline std::vector<std::string>& calls() {
    static std::vector<std::string> c;
    return c;
}

// Records "Class.Op(args)" for every operation a reward or a refresh may call.
class OwnerProbe : public engine::Component {
public:
    void record(const std::string& op, const std::string& args = "") {
        calls().push_back(std::string(className()) + "." + op + "(" + args + ")");
    }
    void ContinueVideo() { record("ContinueVideo"); }
    void ClickOnPotion(bool z) { record("ClickOnPotion", z ? "true" : "false"); }
    void DoubleITCoins() { record("DoubleITCoins"); }
    void GetRewardWatchVideo() { record("GetRewardWatchVideo"); }
    void AddFoodDirect(int i) { record("AddFoodDirect", std::to_string(i)); }
    void CheckFood() { record("CheckFood"); }
    void Odgledano() { record("Odgledano"); }
    void RefreshText() { record("RefreshText"); }
    void RefreshCoinDisplay() { record("RefreshCoinDisplay"); }
    void ClickPlay(int n, float d, int) { record("ClickPlay", std::to_string(n)); }
    static void Register(engine::ClassBuilder<OwnerProbe>& b) {
        b.op("ContinueVideo", &OwnerProbe::ContinueVideo);
        b.op("ClickOnPotion", &OwnerProbe::ClickOnPotion);
        b.op("DoubleITCoins", &OwnerProbe::DoubleITCoins);
        b.op("GetRewardWatchVideo", &OwnerProbe::GetRewardWatchVideo);
        b.op("AddFoodDirect", &OwnerProbe::AddFoodDirect);
        b.op("CheckFood", &OwnerProbe::CheckFood);
        b.op("Odgledano", &OwnerProbe::Odgledano);
        b.op("RefreshText", &OwnerProbe::RefreshText);
        b.op("RefreshCoinDisplay", &OwnerProbe::RefreshCoinDisplay);
        b.op("ClickPlay", &OwnerProbe::ClickPlay);
    }
};

// True when `name` is (now) the probe; false when a real component of that name exists.
inline bool probeAs(const std::string& name) {
    static std::vector<std::string> mine;
    for (auto& m : mine)
        if (m == name) return true;
    if (engine::Registry::global().find(name)) return false;
    engine::ClassInfo& info = engine::Registry::global().add(name);
    info.create = [] { return std::unique_ptr<engine::Component>(new OwnerProbe()); };
    engine::ClassBuilder<OwnerProbe> b(info);
    OwnerProbe::Register(b);
    mine.push_back(name);
    return true;
}

class ServicesWorld : public ::testing::Test {
protected:
    void SetUp() override {
        engine::statics::resetAll();
        calls().clear();
        auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = std::filesystem::temp_directory_path() /
              (std::string("zuzu-services-") + info->test_suite_name() + "-" + info->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "content" / "scenes");
        std::filesystem::create_directories(dir / "data");
        previousSink = engine::log::setSink([this](engine::LogLevel, std::string_view m) { logged.emplace_back(m); });
        boot();
    }
    void TearDown() override {
        eng.reset();
        store.reset();
        engine::log::setSink(previousSink);
        std::filesystem::remove_all(dir);
    }
    // A new process on the same data folder.
    void boot() {
        eng.reset();
        if (store) store->flush();
        store.reset();
        engine::statics::resetAll();
        store = engine::Store::open(dir / "data");
        engine::registerUiComponents();
        eng = std::make_unique<engine::Engine>(engine::EngineConfig{dir / "content", dir / "data", 1}, *store, clock);
        native = &engine::installRecordingNative(*eng);
    }
    void writeScene(const std::string& name, const std::string& objectsJson) {
        std::ofstream(dir / "content" / "scenes" / (name + ".scene.json"))
            << "{ \"name\": \"" << name << "\", \"objects\": " << objectsJson << " }";
    }
    engine::Component* spawn(const std::string& className, const std::string& objectName = "") {
        auto* o = eng->scenes().persistentScene().CreateObject(objectName.empty() ? className : objectName);
        return o->AddComponent(className);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) eng->Frame(1.0 / 60);
    }
    void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }
    std::vector<std::string> callsTo(std::string_view method) const {
        std::vector<std::string> out;
        for (auto& c : native->history())
            if (c.method == method) out.push_back(c.args.empty() ? "" : c.args.front());
        return out;
    }
    bool loggedContaining(std::string_view a, std::string_view b = {}) const {
        for (auto& l : logged)
            if (l.find(a) != std::string::npos && l.find(b) != std::string::npos) return true;
        return false;
    }

    std::filesystem::path dir;
    engine::SettableClock clock;
    std::unique_ptr<engine::Store> store;
    std::unique_ptr<engine::Engine> eng;
    engine::RecordingTransport* native = nullptr;
    std::vector<std::string> logged;
    engine::log::Sink previousSink;
};

}  // namespace services_test
