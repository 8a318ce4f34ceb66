// Every state the game plays on the pet exists in both of its controllers (the small and the
// grown-up set), on the layers the game plays it on; the two sets have the same layers, among
// them every layer the code asks for by name; and the hand-over state "CheckIddleState" ends by
// calling the mood choice.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationLoader.h"
#include "engine/anim/Animator.h"
#include "engine/scene/SceneLoader.h"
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
    {"CheckIddleState", 0},
    {"JustState", 0},
    {"NormalIddle", 0},
    {"NormalIddle1", 0},
    {"KithenIddle", 0},
    {"KithenIddle 1", 0},
    {"KithenIddle 2", 0},
    {"SadIddle", 0},
    {"WcIddle", 0},
    {"WcIddle 1", 0},
    {"DirtyIddle", 0},
    {"DirtyIddle2", 0},
    {"SleepIddle", 0},
    {"SleepIddle1", 0},
    {"Sleep_Iddle", 0},
    {"Sleep_Start", 0},
    {"Wake_Up", 0},
    {"Teeth_Iddle", 0},
    {"Teeth_Iddle1", 0},
    {"SlideEnter", 0},
    {"SlideEnter1", 0},
    {"Hi_Iddle", 0},
    {"Look_Iddle", 0},
    {"Pet_Buy", 0},
    {"Listen_Start", 0},
    {"Listen_Iddle", 0},
    {"Speak_Start", 0},
    {"Speak_Iddle", 0},
    {"HeadPunch", 0},
    {"HeadPunch 1", 0},
    {"HeadPunch_Sleep", 0},
    {"StomachPunch", 0},
    {"Fall", 0},
    {"Fall2", 0},
    {"Patting_Start", 0},
    {"Patting_Iddle", 0},
    {"Tickling_Start", 0},
    {"Tickling_Iddle", 0},
    {"Tickling_End", 0},
    {"Scary_Effect_Game", 0},
    {"Birthday", 0},
    {"Level_small_to_big", 0},
    {"Eat_End", 0},
    {"Eat_End2", 0},
    {"Eat_End3", 0},
    {"BlendNormal", 7},
    {"BlendNoEat", 7},
    {"WcGo", 0},
    {"Sad_Reaction", 0},
    {"NormalState", 2},
    {"HeadTouchBath", 2},
    {"Bath_Start", 2},
    {"Bath_Start_Hot", 2},
    {"Bath_Start_Cold", 2},
    {"Bath_End", 2},
    {"Bath_End_Hot", 2},
    {"Bath_End_Cold", 2},
    {"Ice_Start", 2},
    {"IceIddle", 2},
    {"IceBrake", 2},
    {"Soap_Start", 2},
    {"Blend_Tree", 3},
    {"NormalIddle", 3},
    {"Teeth_Reaction", 3},
    {"NormalState", 4},
    {"After", 4},
    {"EyeR", 4},
    {"EyeL", 4},
    {"EyeLeshR", 4},
    {"EyeLeshL", 4},
    {"CheakR", 4},
    {"CheakL", 4},
    {"Buy_Iddle", 1},
    {"ArrowIddle", 1},
    {"NormalState", 0},
    {"Normal_State", 0},
    {"BIGHEAD", 10},
    {"BigHeadFall", 10},
    {"LegPunch L", 0},
    {"LegPunch L 1", 0},
    {"LegPunch R", 0},
    {"LegPunch R 1", 0},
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

void literalsIn(const std::string& text, std::set<std::string>& out) {
    static const std::regex literal(R"(\"((?:[^\"\\]|\\.)*)\")");
    for (std::sregex_iterator it(text.begin(), text.end(), literal), end; it != end; ++it)
        if ((*it)[1].length() > 0) out.insert((*it)[1]);
}

// The text of the first argument of a call whose opening parenthesis is at `open`: up to the
// first comma or closing parenthesis at the call's own depth.
std::string firstArgument(const std::string& text, size_t open) {
    int depth = 0;
    bool inString = false;
    for (size_t i = open + 1; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') inString = true;
        else if (c == '(') ++depth;
        else if (c == ')' && depth-- == 0) return text.substr(open + 1, i - open - 1);
        else if (c == ',' && depth == 0) return text.substr(open + 1, i - open - 1);
    }
    return {};
}

// State names the game code can play: every literal in the first argument of a play call
// (PlayAnim, CrossFade, CrossFadeInFixedTime, Play, the touch zones' play, the interface sounds'
// stopListening), so a name picked by a condition ("LegPunch L 1" or "LegPunch L") counts as
// well as a plain one; every literal in the tables whose rows name a `state`; and the scene
// files' configured taps ("AnimName": "X").
// The companions (game/pets) play their own controllers; the main pet's scan leaves them out and
// the companions' scan reads only them.
enum class Whose { MainPet, Companions };
std::set<std::string> namesFromGameAndScenes(Whose whose = Whose::MainPet) {
    std::set<std::string> out;
    const std::string companions = (kRoot / "game/pets").string();
    const std::regex call(R"(\b(?:PlayAnim|CrossFade|CrossFadeInFixedTime|Play|play|stopListening)\s*\()");
    const std::regex rowType(
        R"(struct\s+(\w+)\s*\{[^}]*\b(?:const char\s*\*|std::string_view|std::string)\s+state\s*;)");
    const std::regex field(R"(\"AnimName\"\s*:\s*\"([^\"]+)\")");
    for (auto& e : std::filesystem::recursive_directory_iterator(kRoot / "game")) {
        std::string path = e.path().string();
        if (!path.ends_with(".cpp") && !path.ends_with(".h")) continue;
        if (path.starts_with(companions) != (whose == Whose::Companions)) continue;
        const std::string text = readFile(e.path());
        for (std::sregex_iterator it(text.begin(), text.end(), call), end; it != end; ++it) {
            size_t open = static_cast<size_t>(it->position() + it->length() - 1);
            literalsIn(firstArgument(text, open), out);
        }
        // Tables of rows with a state column: every literal of their initialisers is a state.
        for (std::sregex_iterator it(text.begin(), text.end(), rowType), end; it != end; ++it) {
            const std::regex table("\\b" + (*it)[1].str() + R"((?:\s+\w+\s*\[\s*\]\s*=|\s*\{))");
            for (std::sregex_iterator t(text.begin(), text.end(), table); t != end; ++t) {
                size_t from = static_cast<size_t>(t->position());
                size_t to = text.find("};", from);
                if (to == std::string::npos) to = text.find('}', from);
                literalsIn(text.substr(from, to - from), out);
            }
        }
    }
    if (whose == Whose::Companions) return out;
    for (auto& e : std::filesystem::recursive_directory_iterator(kRoot / "content/scenes")) {
        // A scene's parts (Main/*.part.json) hold its objects as much as the scene file does.
        if (!e.path().string().ends_with(".scene.json") && !e.path().string().ends_with(".part.json")) continue;
        std::string text = readFile(e.path());
        for (std::sregex_iterator it(text.begin(), text.end(), field), end; it != end; ++it) out.insert((*it)[1]);
    }
    return out;
}

TEST(PetStates, TheStateScanSeesNamesChosenByAConditionAndTableRows) {
    const auto names = namesFromGameAndScenes();
    for (const char* n : {"LegPunch L", "LegPunch L 1", "LegPunch R 1", "Fall2", "KithenIddle 2", "DirtyIddle2",
                          "WcIddle", "Teeth_Iddle1", "SlideEnter1", "CheckIddleState"})
        EXPECT_TRUE(names.count(n)) << "the scan misses \"" << n << "\"";
}

TEST(PetStates, BothControllersHaveEveryPlayedStateOnItsLayer) {
    for (const char* name : {"pet_small", "pet_big"}) {
        auto c = load(name);
        ASSERT_NE(c, nullptr) << name;
        engine::Animator a(c);
        EXPECT_GE(a.layerCount(), 12) << name;
        for (const auto& p : kDesignStates)
            EXPECT_TRUE(a.hasState(p.state, p.layer)) << name << ": \"" << p.state << "\" on layer " << p.layer;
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
                                             "FreezeNon", "Enter", "Hide", "Unhide", "IntroEnd", "StickmanIddle",
                                             "StickmanWalk", "ExitPanel", "Rotate", "Broke",
                                             // the reward cards, the prize wheel's lights and pointer, the offers
                                             "Loop", "End", "ArrowClick", "EnterPromo",
                                             // the claw machine's prize ball opening
                                             "Ball",
                                             // the food sorting game's bags
                                             "ClickCorrect", "ClickWrong",
                                             // the draw-lines chooser's size pages sliding
                                             "left", "right",
                                             // the tap-jump games' kick (on the pet's bounce, above
                                             // its rig) and the rabbits popping from their holes
                                             "ClickPlayer", "Click", "Exit"};
    // Literals that sit in a scanned argument or row but are not state names at all.
    const std::set<std::string> notStates = {"issleep", "IsDirty", "isBrushTeeth", "all", "head", "disable"};
    for (const auto& n : namesFromGameAndScenes()) {
        if (notThePet.count(n) || notStates.count(n)) continue;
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

// The hooks of the pet's voice controller that only the pet's animations call: each must be
// called by a clip that some state plays, or that part of the pet (its sounds, the thought
// bubble, its effects, the fall's end, the frost) never happens. The clip numbers the events
// pass must exist in the tables the home scene gives the controller.
TEST(PetStates, EveryAnimationHookIsCalledAndItsNumberIsInTheScenesTable) {
    // Hook -> the field of CharacterControllSound its number indexes (empty: no table).
    const std::vector<std::pair<std::string, std::string>> hooks = {{"PlayFX", "FXs"},
                                                                    {"PlaySound", "Sounds"},
                                                                    {"PlayBathroom", "BathRoom"},
                                                                    {"PlayBirthday", "Birthday"},
                                                                    {"PlayEat", "Eat"},
                                                                    {"PlayKitchen", "Kitchen"},
                                                                    {"PlaySleep", "Sleep"},
                                                                    {"PlayWardrobe", "Wardrobe"},
                                                                    {"PlayWc", "Wc"},
                                                                    {"PlayListen", "Listen"},
                                                                    {"PlayMakeUp", "MakeUp"},
                                                                    {"PlayPetBuy", "PetBuy"},
                                                                    {"PlayPunch", "Punchs"},
                                                                    {"PlaySinkRoom", "SinkRoom"},
                                                                    {"PlaySmallToBig", "SmallToBig"},
                                                                    {"PlayEmpty", ""},
                                                                    {"CanLook", ""},
                                                                    {"EnableParticles", "Particles"},
                                                                    {"FreezyChar", ""},
                                                                    {"IsFalled", ""},
                                                                    {"IsNotFalled", ""},
                                                                    {"CheckIddleState", ""},
                                                                    {"FoodThinkDE", "FoodThinkImage"}};

    nlohmann::json voice;
    {
        std::vector<std::string> errors;
        auto parsed =
            engine::SceneLoader::parseFile(kRoot / "content/scenes/Main.scene.json", errors);  // parts read in
        ASSERT_NE(parsed, nullptr) << (errors.empty() ? "" : errors[0]);
        const nlohmann::json& scene = *parsed;
        std::function<void(const nlohmann::json&)> find = [&](const nlohmann::json& o) {
            for (const auto& c : o.value("components", nlohmann::json::array()))
                if (c.value("type", "") == "CharacterControllSound")
                    voice = c.value("fields", nlohmann::json::object());
            for (const auto& ch : o.value("children", nlohmann::json::array())) find(ch);
        };
        for (const auto& o : scene["objects"]) find(o);
    }
    ASSERT_FALSE(voice.is_null()) << "the home scene has no CharacterControllSound";

    for (const char* name : {"pet_small", "pet_big"}) {
        SCOPED_TRACE(name);
        auto c = load(name);
        ASSERT_NE(c, nullptr);
        std::set<int> played;
        for (const auto& layer : c->layers)
            for (const auto& st : layer.states)
                if (st.clip >= 0) played.insert(st.clip);
        std::map<std::string, int> calls;
        for (int ci : played) {
            for (const auto& e : c->clips[static_cast<size_t>(ci)].events) {
                ++calls[e.function];
                auto hook = std::find_if(hooks.begin(), hooks.end(), [&](auto& h) { return h.first == e.function; });
                if (hook == hooks.end() || hook->second.empty() || e.intValue < 0) continue;
                size_t size = voice.value(hook->second, nlohmann::json::array()).size();
                EXPECT_LT(static_cast<size_t>(e.intValue), size)
                    << "clip \"" << e.clip << "\" calls " << e.function << "(" << e.intValue << ") but the scene's "
                    << hook->second << " holds " << size;
            }
        }
        for (const auto& h : hooks) EXPECT_GT(calls[h.first], 0) << "no clip calls " << h.first;
    }
}

}  // namespace

// Every state the companions' code plays (its mood table, its sulk, its wish) and every look the
// design gives them exists in each companion's controller; the wish opens and closes the bubble,
// and every one-shot goes back to the idle on its own.
TEST(PetStates, EachCompanionHasEveryStateItsCodePlays) {
    const auto played = namesFromGameAndScenes(Whose::Companions);
    for (const char* n : {"SadIddle", "Sleep_Iddle", "NormalIddle", "Enter_Anim", "Enter_Anim2", "Iddle_MiniGame",
                          "Sad_Reaction", "SleepIddle"})
        EXPECT_TRUE(played.count(n)) << "the companions' scan misses \"" << n << "\"";
    const std::set<std::string> notStates = {"Need"};  // the animator parameter it sets
    for (const char* name : {"companion1", "companion2", "companion3"}) {
        auto c = load(name);
        ASSERT_NE(c, nullptr) << name;
        engine::Animator a(c);
        for (const auto& n : played)
            if (!notStates.count(n)) EXPECT_TRUE(a.hasState(n, 0)) << name << " lacks \"" << n << "\"";
        // The looks: idle, happy, sad, sleepy, asleep, hungry, dirty, the sulk, a dance.
        for (const char* n : {"NormalIddle", "Enter_Anim", "SadIddle", "SleepIddle", "Sleep_Iddle", "Sleep_Funny",
                              "HungryIddle", "DirtyIddle", "Sad_Reaction", "Dance"})
            EXPECT_TRUE(a.hasState(n, 0)) << name << " lacks \"" << n << "\"";
        std::vector<std::string> calls;
        a.setEventCallback([&](const engine::AnimationEvent& e) { calls.push_back(e.function); });
        a.play("Iddle_MiniGame", 0, 0);
        for (int i = 0; i < 240; ++i) a.update(1.f / 60);
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "EDMiniCharThink"), 2) << name;
        EXPECT_EQ(a.currentStateName(0), "NormalIddle") << name;
        for (const char* oneShot : {"Sad_Reaction", "Enter_Anim", "Enter_Anim2"}) {
            a.play(oneShot, 0, 0);
            for (int i = 0; i < 60 * 8; ++i) a.update(1.f / 60);
            EXPECT_EQ(a.currentStateName(0), "NormalIddle") << name << " after " << oneShot;
        }
        // The sad idle shows the need it echoes.
        a.play("SadIddle", 0, 0);
        a.setInteger("Need", 1);
        for (int i = 0; i < 30; ++i) a.update(1.f / 60);
        EXPECT_EQ(a.currentStateName(0), "HungryIddle") << name;
    }
}
