/*
 * Gives a scene test its whole environment: construct a SceneWorld, write scene files, load them
 * through the engine, then step time with frames. Log messages are collected for the world's
 * lifetime, so a test can search them afterwards.
 */
#pragma once
// A tiny world for scene tests: a temporary content folder with scene files written by the
// test, an in-memory store, a settable clock and an engine.
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/clock/SettableClock.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/scene/Engine.h"
#include "engine/store/Store.h"

struct SceneWorld {
    std::filesystem::path dir;
    std::unique_ptr<engine::Store> store = engine::Store::inMemory();
    engine::SettableClock clock;
    std::unique_ptr<engine::Engine> engine;
    std::vector<std::string> logged;
    engine::log::Sink oldSink;

    SceneWorld() {
        // The random suffix keeps test processes running at the same time out of each other's
        // folders.
        dir = std::filesystem::temp_directory_path() / ("zuzu-scene-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(dir / "scenes");
        oldSink = engine::log::setSink([this](engine::LogLevel, std::string_view m) { logged.emplace_back(m); });
        engine::statics::resetAll();
        engine = std::make_unique<engine::Engine>(engine::EngineConfig{dir, dir, 1}, *store, clock);
    }
    ~SceneWorld() {
        // The order matters: the engine goes first, while the store and clock it was given still
        // live and its last messages can still be logged. The sink captures this, so it must be
        // replaced before the members die.
        engine.reset();
        engine::log::setSink(oldSink);
        std::filesystem::remove_all(dir);
    }
    void writeScene(const std::string& name, const std::string& json) {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // a load reads it.
        std::ofstream(dir / "scenes" / (name + ".scene.json")) << json;
    }
    void frames(int n, double dt = 1.0 / 60) {
        for (int i = 0; i < n; ++i) engine->Frame(dt);
    }
    bool loggedContains(const std::string& text) const {
        for (auto& l : logged)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }
};
