#pragma once
// A fixture for interface components: an engine of the interface components with a canvas in
// its persistent scene, and a way to put a component's object on it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/clock/SettableClock.h"
#include "engine/core/Statics.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/store/Store.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UiModule.h"

namespace engine {

struct CanvasWorld : ::testing::Test {
    void SetUp() override {
        statics::resetAll();
        registerUiComponents();
        store = Store::inMemory();
        engine = std::make_unique<Engine>(EngineConfig{}, *store, clock);
        root = engine->scenes().persistentScene().CreateObject("Canvas");
        root->AddComponent<Canvas>();
    }
    // An object on the canvas with a 200 x 200 box at its centre.
    GameObject* boxOnCanvas(const std::string& name) {
        GameObject* o = engine->scenes().persistentScene().CreateObject(name);
        o->SetParent(root);
        o->transform.position = {540, 960, 0};
        o->AddComponent<UIRect>()->size = {200, 200};
        return o;
    }

    std::unique_ptr<Store> store;
    SettableClock clock;
    std::unique_ptr<Engine> engine;
    GameObject* root = nullptr;
};

}  // namespace engine
