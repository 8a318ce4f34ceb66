// A scene made of parts over any text: the fuzzed bytes are a part file that a scene includes
// (content/scenes/Main is built this way), read with the includes expanded as a scene file is
// loaded, then built into a scratch scene that is never loaded. The part may include others,
// itself or paths outside the scenes folder: each is an error the loader reports, never a crash.
#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "engine/clock/SettableClock.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoader.h"
#include "engine/store/Store.h"
#include "engine/ui/UiModule.h"
#include "tests/fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLog();
    static auto store = engine::Store::inMemory();
    static engine::SettableClock clock;
    static const std::filesystem::path scenes = [] {
        const auto dir =
            std::filesystem::temp_directory_path() / ("zuzu-fuzz-part-" + std::to_string(getpid())) / "scenes";
        std::filesystem::create_directories(dir / "Parts");
        std::ofstream(dir / "Fuzz.scene.json")
            << R"({"objects": [{"include": "Parts/Fuzz.part.json", "name": "Included"},)"
               R"( {"name": "Plain", "children": [{"include": "Parts/Fuzz.part.json"}]}]})";
        std::ofstream(dir / "Parts" / "Other.part.json") << R"({"name": "Other", "children": []})";
        return dir;
    }();
    static auto* world = [] {
        auto* e =
            new engine::Engine(engine::EngineConfig{ZUZU_SOURCE_DIR "/content", "/nonexistent", 1}, *store, clock);
        engine::registerUiComponents();
        return e;
    }();
    (void)world;
    {
        std::ofstream out(scenes / "Parts" / "Fuzz.part.json", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    std::vector<std::string> errors;
    const auto doc = engine::SceneLoader::parseFile(scenes / "Fuzz.scene.json", errors);
    if (!doc) return 0;
    engine::Scene scratch(engine::Engine::current(), "Fuzz", -1);
    scratch.file = (scenes / "Fuzz.scene.json").string();
    engine::SceneLoader::build(scratch, *doc, errors);
    return 0;
}
