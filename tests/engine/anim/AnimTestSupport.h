#pragma once
// Helpers shared by the animator tests: build a controller from inline JSON, capture the log.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationLoader.h"
#include "engine/core/Log.h"

namespace animtest {

inline std::shared_ptr<const engine::AnimatorController> load(const std::string& text) {
    auto result = engine::parseController(text, "test.controller.json");
    for (const auto& e : result.errors) ADD_FAILURE() << e;
    return result.controller;
}

// Collects error lines while alive.
struct LogCapture {
    std::vector<std::string> errors;
    engine::log::Sink previous;
    LogCapture() {
        previous = engine::log::setSink([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error) errors.emplace_back(line);
        });
    }
    ~LogCapture() { engine::log::setSink(std::move(previous)); }
};

}  // namespace animtest
