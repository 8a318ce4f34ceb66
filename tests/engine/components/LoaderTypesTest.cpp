// Every content loader over values of the wrong type: none may throw (an uncaught JSON type
// error ends the game with no file named); each names the file, the object path and the key,
// and goes on or refuses that file.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/AnimationLoader.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/SoundRecipe.h"
#include "engine/core/Log.h"
#include "engine/render/VectorSprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoader.h"
#include "tests/engine/scene/SceneTestSupport.h"

namespace {

// Runs one loader over a text, under the name `file`; returns every error and log line.
using Loader = std::function<std::vector<std::string>(const std::string& text, const std::string& file)>;

// Some loaders report only through the log, so this turns log lines into a list like the one the
// others return. The sink writes into a local vector, so the old sink must be back before the
// function returns.
std::vector<std::string> captureLog(const std::function<void()>& body) {
    std::vector<std::string> lines;
    auto old = engine::log::setSink([&](engine::LogLevel level, std::string_view line) {
        // Debug lines are dropped, so they can't count as a report. The line is copied, as a
        // string_view need not outlive the call.
        if (level != engine::LogLevel::Debug) lines.emplace_back(line);
    });
    body();
    engine::log::setSink(std::move(old));
    return lines;
}

// The scene validator reads from disk, so the text is first written into the world's own scene
// folder.
std::vector<std::string> loadScene(const std::string& text, const std::string& file) {
    SceneWorld world;
    world.writeScene("Typed", text);
    const auto path = world.dir / "scenes" / "Typed.scene.json";
    auto errors = engine::SceneLoader::validate(path);
    // Swaps the full path for the short name the cases look for. Each error must contain the path:
    // if find fails, replace throws out_of_range, and the test reports that as a throw.
    for (auto& e : errors) e.replace(e.find(path.string()), path.string().size(), file);
    return errors;
}

// No clip reader is passed, so the controller texts in the cases carry their clips inline.
std::vector<std::string> loadController(const std::string& text, const std::string& file) {
    return engine::parseController(text, file).errors;
}

// A controller whose clips live in a clip file holding `text`.
std::vector<std::string> loadClipFile(const std::string& text, const std::string& file) {
    // The host controller is sound apart from the clip file, and its one state plays clip "a", the
    // name used in the clip cases. The reader returns the text whatever name it is asked for.
    const std::string ctrl = R"({ "clipFiles": [")" + file + R"("],
        "layers": [ { "name": "Base", "states": [ { "name": "A", "clip": "a" } ] } ] })";
    return engine::parseController(ctrl, "host.controller.json", [&](const std::string&) { return text; }).errors;
}

// The sprite itself is dropped; only the errors parse adds to the list matter here.
std::vector<std::string> loadArt(const std::string& text, const std::string& file) {
    std::vector<std::string> errors;
    engine::VectorSprite::parse(text, file, errors);
    return errors;
}

std::vector<std::string> loadSounds(const std::string& text, const std::string& file) {
    return captureLog([&] { engine::parseSoundRecipes(text, file); });
}

std::vector<std::string> loadMixer(const std::string& text, const std::string& file) {
    // The mixer reports in two ways, and both are checked: the log lines are returned, and
    // loadLayout must also refuse the layout by returning false.
    return captureLog([&] {
        engine::AudioMixer mixer(44100, 512);
        EXPECT_FALSE(mixer.loadLayout(text, file));
    });
}

// One row of the table. The parts in named follow each loader's own style: objects[0] for scenes,
// /clips/0 for controllers and clips, 'ding' for sounds.
struct Case {
    const char* what;
    Loader load;
    const char* file;
    // A std::string rather than a plain pointer, because some rows join two pieces of text.
    std::string text;
    std::vector<std::string> named;  // each must appear in one error line, with the file
};

TEST(LoaderTypes, WrongTypesAreReportedWithFileObjectAndKeyAndNeverThrow) {
    const Case cases[] = {
        {"scene name", loadScene, "T.scene.json", R"({ "objects": [ { "name": 5 } ] })", {"objects[0]", "\"name\""}},
        {"scene layer",
         loadScene,
         "T.scene.json",
         R"({ "objects": [ { "name": "A", "layer": "x" } ] })",
         {"objects[0]", "\"layer\""}},
        {"scene active",
         loadScene,
         "T.scene.json",
         R"({ "objects": [ { "name": "A", "children": [ { "name": "B", "active": 1 } ] } ] })",
         {"objects[0].children[0]", "\"active\""}},
        {"scene tag", loadScene, "T.scene.json", R"({ "objects": [ { "tag": ["x"] } ] })", {"objects[0]", "\"tag\""}},
        {"scene enabled",
         loadScene,
         "T.scene.json",
         R"({ "objects": [ { "name": "A", "components": [ { "type": "Camera", "enabled": "yes" } ] } ] })",
         {"objects[0].components[0]", "\"enabled\""}},
        {"scene position",
         loadScene,
         "T.scene.json",
         R"({ "objects": [ { "position": [1e300, 0, 0] } ] })",
         {"objects[0].position"}},
        {"mixer volumeDb",
         loadMixer,
         "mixer.json",
         R"({ "groups": [ { "name": "Master" }, { "name": "UI", "parent": "Master", "volumeDb": "loud" } ] })",
         {"group 'UI'", "\"volumeDb\""}},
        {"mixer target",
         loadMixer,
         "mixer.json",
         R"({ "groups": [ { "name": "Master" } ], "parameters": [ { "name": "v", "group": "Master", "target": {} } ] })",
         {"parameter 'v'", "\"target\""}},
        {"mixer pitch window",
         loadMixer,
         "mixer.json",
         R"({ "groups": [ { "name": "Master", "pitchShift": { "window": "wide" } } ] })",
         {"group 'Master'", "\"window\""}},
        {"controller layer name",
         loadController,
         "c.controller.json",
         std::string(R"({ "clips": [ { "name": "a", "length": 1, "tracks": {} } ],)") +
             R"( "layers": [ { "name": 5, "states": [ { "name": "A", "clip": "a" } ] } ] })",
         {"/layers/0", "name"}},
        {"controller state loop",
         loadController,
         "c.controller.json",
         std::string(R"({ "clips": [ { "name": "a", "length": 1, "tracks": {} } ],)") +
             R"( "layers": [ { "name": "B", "states": [ { "name": "A", "clip": "a", "speed": "fast" } ] } ] })",
         {"/layers/0/states/0", "speed"}},
        {"clip length",
         loadClipFile,
         "x.clips.json",
         R"({ "clips": [ { "name": "a", "length": "long" } ] })",
         {"/clips/0", "length"}},
        {"clip loop",
         loadClipFile,
         "x.clips.json",
         R"({ "clips": [ { "name": "a", "length": 1, "loop": "yes", "tracks": {} } ] })",
         {"/clips/0", "loop"}},
        {"clip key",
         loadClipFile,
         "x.clips.json",
         R"({ "clips": [ { "name": "a", "length": 1, "tracks": { "Body.x": [["zero", 1]] } } ] })",
         {"/clips/0/tracks"}},
        {"art name", loadArt, "a.json", R"({ "name": 5, "shapes": [] })", {"name"}},
        {"art slot", loadArt, "a.json", R"({ "slots": { "skin": 5 }, "shapes": [] })", {"slots.skin"}},
        {"art radius",
         loadArt,
         "a.json",
         R"({ "shapes": [ { "type": "circle", "center": [0, 0], "radius": "big", "fill": "#FFFFFF" } ] })",
         {"shapes[0]", "radius"}},
        {"art huge number",
         loadArt,
         "a.json",
         R"({ "shapes": [ { "type": "circle", "center": [1e300, 0], "radius": 3, "fill": "#FFFFFF" } ] })",
         {"shapes[0]"}},
        {"sound volume",
         loadSounds,
         "sounds.json",
         R"({ "sounds": { "ding": { "layers": [ { "wave": "sine" } ], "volume": "loud" } } })",
         {"'ding'", "'volume'"}},
        {"sound loop",
         loadSounds,
         "sounds.json",
         R"({ "sounds": { "ding": { "layers": [ { "wave": "sine" } ], "loop": 1 } } })",
         {"'ding'", "'loop'"}},
        {"sound wave",
         loadSounds,
         "sounds.json",
         R"({ "sounds": { "ding": { "layers": [ { "wave": 5 } ] } } })",
         {"'ding' layer 0", "'wave'"}},
        {"sound instrument",
         loadSounds,
         "sounds.json",
         R"({ "instruments": { "bell": [ { "freq": "high" } ] }, "sounds": {} })",
         {"instrument 'bell'", "'freq'"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> errors;
        EXPECT_NO_THROW(errors = c.load(c.text, c.file));
        ASSERT_FALSE(errors.empty()) << "nothing reported";
        for (const std::string& part : c.named) {
            bool found = false;
            for (const std::string& e : errors)
                found = found || (e.find(c.file) != std::string::npos && e.find(part) != std::string::npos);
            std::string all;
            for (const std::string& e : errors) all += e + "\n";
            EXPECT_TRUE(found) << "no error names " << c.file << " and " << part << ":\n" << all;
        }
    }
}

}  // namespace
