#pragma once
// The automation runner: drives the real game from a script, one command a line, and prints
// one JSON object per output line (print, where, expect). Exit status: 0 every expectation
// held, 1 some failed, 2 the script is wrong (its line is named on standard error).
// The commands and expressions are documented in docs/automation.md and `zuzu --help`.
#include <iosfwd>
#include <string>
#include <vector>

#include "engine/automation/LayoutCheck.h"
#include "engine/core/Math.h"
#include "engine/core/Value.h"

namespace engine {

class GameHost;

class ScriptRunner {
public:
    ScriptRunner(GameHost& host, std::ostream& out);
    // Runs a whole script; returns the exit status.
    int run(const std::string& scriptText, const std::string& scriptName);
    // Splits a line into words: spaces separate, "double quotes" group with \" and \\ escapes.
    static bool tokenize(const std::string& line, std::vector<std::string>& words, std::string& error);

    struct ScriptError {
        std::string message;
    };

private:
    void execute(const std::vector<std::string>& w);
    Value evaluate(const std::vector<std::string>& w, size_t& at);
    Value parseLiteral(const std::string& word) const;
    void needEngine(const char* what);
    class GameObject* object(const std::string& path);
    void frames(int n);
    void waitSeconds(double seconds);
    void pointerAt(int kind, Vec2 canvas);
    Vec2 centreOf(const std::string& path);
    bool areaOf(class GameObject* o, Rect& out);
    Vec2 windowPoint(const std::string& x, const std::string& y);
    static bool namesClassMember(const std::string& word);
    class Component* componentOn(class GameObject* o, const std::string& cls);

    GameHost& host_;
    std::ostream& out_;
    std::string scriptName_;  // for messages that do not stop the script
    int line_ = 0;
    bool failed_ = false;
    bool started_ = false;
    std::vector<std::string> rawWords_;
    LayoutCheck layout_;  // the overlaps a script declared intended
};

}  // namespace engine
