// Messages from the native part over any text, delivered to the real game: each input line
// is "Class.Operation argument", posted to the game's inbox as the native part posts, then
// delivered on the next frames. The game runs the house ("Main") on the shipped content; a
// first line "@Scene" puts that scene on top first (the shop, a mini game...), since a video's
// answer and the others reach whichever screen asked, and every screen must take any of them.
#include <filesystem>
#include <sstream>

#include "engine/native/NativeInbox.h"
#include "engine/scene/Services.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/support/TestGame.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLog();
    static TestGame* game = [] {
        auto* g = new TestGame("Main");
        g->returningPlayer();
        g->host->launch("Main");
        g->frames(30);
        return g;
    }();
    // A message may end the game (a quit from an exit panel): the next input starts it again.
    static std::string current = "Main";
    if (!game->host->engine()) {
        game->host->launch("Main");
        current = "Main";
    }
    engine::NativeInbox* inbox = game->engine().services().get<engine::NativeInbox>();
    if (!inbox) return 0;
    std::istringstream in(fuzz::text(data, size));
    std::string line;
    int posted = 0;
    if (in.peek() == '@' && std::getline(in, line)) {
        // Only a scene the game ships: a made-up name would only fail to load.
        const std::string scene = line.substr(1);
        const bool known =
            !scene.empty() && scene.find_first_of("/\\.") == std::string::npos &&
            std::filesystem::exists(game->engine().config().contentDir / "scenes" / (scene + ".scene.json"));
        if (known && scene != current && game->host->launch(scene)) {
            current = scene;
            game->frames(5);
        }
    }
    while (std::getline(in, line) && posted < 16) {
        const size_t dot = line.find('.');
        if (dot == std::string::npos) continue;
        const size_t space = line.find(' ', dot);
        engine::NativeMessage m;
        m.target = line.substr(0, dot);
        m.operation = line.substr(dot + 1, space == std::string::npos ? std::string::npos : space - dot - 1);
        if (space != std::string::npos) m.argument = line.substr(space + 1);
        inbox->post(std::move(m));
        ++posted;
    }
    game->frames(2);
    return 0;
}
