// The scene loader over any text: objects, components of every registered class (the
// game's included), their fields, references and templates, built into a scratch scene that
// is never loaded (so no component wakes).
#include <nlohmann/json.hpp>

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
    static auto* world = [] {
        auto* e =
            new engine::Engine(engine::EngineConfig{ZUZU_SOURCE_DIR "/content", "/nonexistent", 1}, *store, clock);
        engine::registerUiComponents();
        return e;
    }();
    (void)world;
    // A syntax error is the JSON library's business; the loader's starts with a document.
    const nlohmann::json doc = nlohmann::json::parse(data, data + size, nullptr, false, true);
    if (doc.is_discarded()) return 0;
    engine::Scene scratch(engine::Engine::current(), "Fuzz", -1);
    scratch.file = "Fuzz.scene.json";
    std::vector<std::string> errors;
    engine::SceneLoader::build(scratch, doc, errors);
    return 0;
}
