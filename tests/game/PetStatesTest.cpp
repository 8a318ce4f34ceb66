// Every state the game plays on the pet exists in both of its controllers (the small and the
// grown-up set), on the layers the game plays it on; the two sets have the same layers, among
// them every layer the code asks for by name; and the hand-over state "CheckIddleState" ends by
// calling the mood choice.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "engine/anim/AnimationLoader.h"
#include "engine/anim/Animator.h"
#include "game/core/CharacterManager.h"

namespace {

const std::filesystem::path kRoot = ZUZU_SOURCE_DIR;

// The states the game's design plays on the pet, by area; layers: 0 = base, the overlays the
// bath (2), sink (3), make-up (4) and wardrobe (1) play on; 10 is the head layer.
struct Played {
    const char* state;
    int layer;
};
const Played kDesignStates[] = {
    {"CheckIddleState", 0}, {"JustState", 0}, {"NormalIddle", 0}, {"NormalIddle1", 0}, {"KithenIddle", 0},
    {"KithenIddle 1", 0}, {"KithenIddle 2", 0}, {"SadIddle", 0}, {"WcIddle", 0}, {"WcIddle 1", 0},
    {"DirtyIddle", 0}, {"DirtyIddle2", 0}, {"SleepIddle", 0}, {"SleepIddle1", 0}, {"Sleep_Iddle", 0},
    {"Sleep_Start", 0}, {"Wake_Up", 0}, {"Teeth_Iddle", 0}, {"Teeth_Iddle1", 0}, {"SlideEnter", 0},
    {"SlideEnter1", 0}, {"Hi_Iddle", 0}, {"Look_Iddle", 0}, {"Pet_Buy", 0}, {"Listen_Start", 0},
    {"Listen_Iddle", 0}, {"Speak_Start", 0}, {"Speak_Iddle", 0}, {"HeadPunch", 0}, {"HeadPunch 1", 0},
    {"HeadPunch_Sleep", 0}, {"StomachPunch", 0}, {"Fall", 0}, {"Fall2", 0}, {"Patting_Start", 0},
    {"Patting_Iddle", 0}, {"Tickling_Start", 0}, {"Tickling_Iddle", 0}, {"Tickling_End", 0},
    {"Scary_Effect_Game", 0}, {"Birthday", 0}, {"Level_small_to_big", 0}, {"Eat_End", 0}, {"Eat_End2", 0},
    {"Eat_End3", 0}, {"BlendNormal", 7}, {"BlendNoEat", 7}, {"WcGo", 0}, {"Sad_Reaction", 0},
    {"NormalState", 2}, {"HeadTouchBath", 2}, {"Bath_Start", 2}, {"Bath_Start_Hot", 2}, {"Bath_Start_Cold", 2},
    {"Bath_End", 2}, {"Bath_End_Hot", 2}, {"Bath_End_Cold", 2}, {"Ice_Start", 2}, {"IceIddle", 2},
    {"IceBrake", 2}, {"Soap_Start", 2}, {"Blend_Tree", 3}, {"NormalIddle", 3}, {"Teeth_Reaction", 3},
    {"NormalState", 4}, {"After", 4}, {"EyeR", 4}, {"EyeL", 4}, {"EyeLeshR", 4}, {"EyeLeshL", 4},
    {"CheakR", 4}, {"CheakL", 4}, {"Buy_Iddle", 1}, {"ArrowIddle", 1}, {"NormalState", 0},
    {"Normal_State", 0}, {"BIGHEAD", 10}, {"BigHeadFall", 10},
};

std::shared_ptr<const engine::AnimatorController> load(const std::string& name) {
    auto r = engine::loadControllerFile((kRoot / "content/anim" / (name + ".controller.json")).string());
    for (auto& e : r.errors) ADD_FAILURE() << e;
    return r.controller;
}

std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// State names the game code plays with a literal: PlayAnim("X", ...), CrossFade("X", ...), Play("X", ...),
// and the scene files' configured taps ("AnimName": "X").
std::set<std::string> namesFromGameAndScenes() {
    std::set<std::string> out;
    std::regex call(R"((?:PlayAnim|CrossFade|CrossFadeInFixedTime|Play)\s*\(\s*\"([^\"]+)\")");
    std::regex field(R"(\"AnimName\"\s*:\s*\"([^\"]+)\")");
    auto scan = [&](const std::filesystem::path& dir, const std::regex& re, std::initializer_list<const char*> exts) {
        if (!std::filesystem::exists(dir)) return;
        for (auto& e : std::filesystem::recursive_directory_iterator(dir)) {
            std::string path = e.path().string();
            bool match = false;
            for (auto* x : exts) match |= path.ends_with(x);
            if (!match) continue;
            std::string text = readFile(e.path());
            for (std::sregex_iterator it(text.begin(), text.end(), re), end; it != end; ++it) out.insert((*it)[1]);
        }
    };
    scan(kRoot / "game", call, {".cpp", ".h"});
    scan(kRoot / "content/scenes", field, {".scene.json"});
    return out;
}

TEST(PetStates, BothControllersHaveEveryPlayedStateOnItsLayer) {
    for (const char* name : {"pet_small", "pet_big"}) {
        auto c = load(name);
        ASSERT_NE(c, nullptr) << name;
        engine::Animator a(c);
        EXPECT_GE(a.layerCount(), 12) << name;
        for (const auto& p : kDesignStates) EXPECT_TRUE(a.hasState(p.state, p.layer)) << name << ": \"" << p.state << "\" on layer " << p.layer;
    }
}

TEST(PetStates, StatesTheCodeAndScenesPlayExistInBothControllers) {
    auto small = load("pet_small"), big = load("pet_big");
    ASSERT_TRUE(small && big);
    engine::Animator s(small), b(big);
    // States of other animators the game code plays with the same calls (the HUD case, props,
    // mini-game figures, the camera): they are not the pet's.
    const std::set<std::string> notThePet = {"Inside", "Outside", "Iddle", "Back", "EnterAnim", "BackAnim", "Zero",
                                             "PlateBackFood", "Catch", "Start", "EXIT", "Frozen", "UnFrozen",
                                             "FreezeNon", "IntroEnd", "StickmanIddle", "StickmanWalk", "Rotate", "Broke"};
    for (const auto& n : namesFromGameAndScenes()) {
        if (notThePet.count(n)) continue;
        // Played on the base layer or an overlay; the head layer has only its two states.
        bool inSmall = s.hasState(n, 0) || s.hasState(n, 10), inBig = b.hasState(n, 0) || b.hasState(n, 10);
        EXPECT_TRUE(inSmall) << "pet_small lacks \"" << n << "\"";
        EXPECT_TRUE(inBig) << "pet_big lacks \"" << n << "\"";
    }
}

TEST(PetStates, EveryLayerTheCodeAsksForByNameIsInBothSets) {
    using PetLayer = CharacterManager::PetLayer;
    for (const char* set : {"pet_small", "pet_big"}) {
        auto c = load(set);
        ASSERT_TRUE(c) << set;
        for (int l = 0; l < static_cast<int>(PetLayer::Count); ++l) {
            const char* name = CharacterManager::layerName(static_cast<PetLayer>(l));
            EXPECT_GE(c->findLayer(name), 1) << set << " has no overlay layer \"" << name << "\"";
        }
    }
}

TEST(PetStates, SetsMatchLayerByLayerAndCheckIddleStateHandsBackToTheMoodChoice) {
    auto small = load("pet_small"), big = load("pet_big");
    ASSERT_TRUE(small && big);
    ASSERT_EQ(small->layers.size(), big->layers.size());
    for (size_t l = 0; l < small->layers.size(); ++l) {
        EXPECT_EQ(small->layers[l].name, big->layers[l].name);
        ASSERT_EQ(small->layers[l].states.size(), big->layers[l].states.size()) << "layer " << l;
        for (size_t i = 0; i < small->layers[l].states.size(); ++i)
            EXPECT_EQ(small->layers[l].states[i].name, big->layers[l].states[i].name);
    }
    for (auto c : {small, big}) {
        engine::Animator a(c);
        std::vector<std::string> calls;
        a.setEventCallback([&](const engine::AnimationEvent& e) { calls.push_back(e.function); });
        a.play("CheckIddleState", 0, 0);
        for (int i = 0; i < 30; ++i) a.update(1.f / 60);  // half a second: past the state's end
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "CheckIddleState"), 1) << c->name;
        // A one-shot reaction goes back through the mood choice on its own.
        a.play("HeadPunch", 0, 0);
        for (int i = 0; i < 90; ++i) a.update(1.f / 60);
        EXPECT_EQ(a.currentStateName(0), "CheckIddleState") << c->name;
    }
}

}  // namespace
