// The pet's cost per frame, headless: its animator (12 layers, every pet channel), both rigs
// of the stage (the small and the grown-up pet side by side) and building the frame's draw list.
// PetAnimateOnly leaves drawing out, to tell the two apart.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <vector>

#include "app/AppSetup.h"
#include "engine/components/AnimatorComponent.h"
#include "engine/components/Rig.h"
#include "engine/platform/GameHost.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Services.h"
#include "engine/ui/FrameRenderer.h"

namespace {

struct Stage {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("zuzu-petbench-" + std::to_string(std::random_device{}()));
    std::unique_ptr<engine::GameHost> host;
    engine::AnimatorComponent* anim = nullptr;
    std::vector<engine::Rig*> rigs;
    Stage() {
        engine::HostConfig c;
        c.contentDir = ZUZU_SOURCE_DIR "/content";
        c.dataDir = dir;
        c.firstScene = "PetStage";
        c.settableClock = true;
        host = std::make_unique<engine::GameHost>(c);
        zuzu::setUpHost(*host);
        host->boot();
        host->launch();
        for (int i = 0; i < 5; ++i) host->frame();
        engine::GameObject* pet = host->engine()->FindObject("PetStage:Pet");
        anim = pet->GetComponent<engine::AnimatorComponent>();
        pet->GetComponentsInChildren(rigs);
        anim->CrossFade("NormalIddle", 0.1f, 0, 0);
    }
    ~Stage() {
        host.reset();
        std::filesystem::remove_all(dir);
    }
};

void BM_PetAnimateAndDraw(benchmark::State& state) {
    Stage s;
    auto* frames = s.host->engine()->services().get<engine::FrameRenderer>();
    auto box = engine::Letterbox::fit(1080, 1920);
    size_t vertices = 0;
    for (auto _ : state) {
        s.anim->Step(1.f / 60);
        for (auto* r : s.rigs) r->Apply();
        // Builds the list without drawing it, so no rasterising is counted.
        const auto& list = frames->build(*s.host->engine(), box);
        benchmark::DoNotOptimize(&list);
    }
    // Taken from the first rig only, and 0 when none was found.
    state.counters["rig channels"] = static_cast<double>(s.rigs.empty() ? 0 : s.rigs[0]->boundCount());
    (void)vertices;
}
BENCHMARK(BM_PetAnimateAndDraw);

void BM_PetAnimateOnly(benchmark::State& state) {
    Stage s;
    for (auto _ : state) {
        s.anim->Step(1.f / 60);
        for (auto* r : s.rigs) r->Apply();
    }
}
BENCHMARK(BM_PetAnimateOnly);

}  // namespace

BENCHMARK_MAIN();
