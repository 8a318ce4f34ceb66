#pragma once
// The real game in a test or benchmark: a host on the shipped content with a fresh data folder
// (removed afterwards), the app's installers, and a returning player's save when asked for.
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "app/AppSetup.h"
#include "engine/platform/GameHost.h"
#include "engine/store/Store.h"
#include "game/rewards/ShortDate.h"

struct TestGame {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("zuzu-test-" + std::to_string(std::random_device{}()));
    std::unique_ptr<engine::GameHost> host;

    explicit TestGame(std::string firstScene = "Main", bool headless = true,
                      std::vector<std::pair<std::string, std::string>> settings = {}) {
        engine::HostConfig c;
        c.contentDir = ZUZU_SOURCE_DIR "/content";
        c.dataDir = dir;
        c.firstScene = std::move(firstScene);
        c.settableClock = true;
        c.headless = headless;
        c.settings = std::move(settings);
        host = std::make_unique<engine::GameHost>(c);
        zuzu::setUpHost(*host);
        host->boot();
    }
    ~TestGame() {
        host.reset();
        std::filesystem::remove_all(dir);
    }

    // A player past the tutorial whose last room was `room` (the kitchen, by default, where no
    // promotion panel pops up over the house), with every meter at `meters` and clean teeth.
    void returningPlayer(int room = 1, float meters = 70) {
        auto& s = host->store();
        s.setInt("firstlaunchh", 1);
        s.setInt("firsttimeenter", 1);
        s.setInt("RoomCount", room);
        s.setInt("isBrushTeeth", 1);
        for (const char* k : {"happyvalue", "kitchenvalue", "wcvalue", "sleepvalue", "beautyvalue"})
            s.setFloat(k, meters);
        // Today's daily coins were collected already, so no reward panel holds the house.
        s.setString("RewardDate", rewards::shortDate(host->clock()));
        s.flush();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) host->frame();
    }
    engine::Engine& engine() { return *host->engine(); }
};
