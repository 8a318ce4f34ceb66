#pragma once
// The automation runner: drives the real game from a script, one command a line, and prints
// one JSON object per output line (print, where, expect). Exit status: 0 every expectation
// held, 1 some failed, 2 the script is wrong (its line is named on standard error).
// The commands and expressions are documented in docs/automation.md and `zuzu --help`.
#include <iosfwd>
#include <map>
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
    // Runs commands as they arrive on `in` (a pipe from a driver that chooses each step from
    // what the last printed): each line runs when it is read, its output is flushed before the
    // next is read, and a logged missing name is printed at once as {"line":N,"missing":"..."}.
    // A wrong line is named on standard error and skipped instead of ending the run.
    int runStream(std::istream& in, const std::string& scriptName);
    // Splits a line into words: spaces separate, "double quotes" group with \" and \\ escapes.
    static bool tokenize(const std::string& line, std::vector<std::string>& words, std::string& error);

    struct ScriptError {
        std::string message;
    };

private:
    int runLines(std::istream& in, const std::string& scriptName);
    int runWatched(std::istream& in, const std::string& scriptName, const std::string* prescan);
    // One line's words as a command reads them: its name, its arguments (unquoted, a script
    // error when missing) and a check that no more follow.
    struct Args {
        const std::vector<std::string>& w;
        std::string cmd;
        std::string arg(size_t i) const;
        void noMore(size_t n) const;
    };
    static const std::map<std::string, void (ScriptRunner::*)(const Args&), std::less<>>& commands();
    void execute(const std::vector<std::string>& w);
    void commandClock(const Args& line);
    void commandStore(const Args& line);
    void commandStart(const Args& line);
    void commandFrames(const Args& line);
    void commandWait(const Args& line);
    void commandBackground(const Args& line);
    void commandQuit(const Args& line);
    void commandKill(const Args& line);
    void commandRelaunch(const Args& line);
    void commandCall(const Args& line);
    void commandTap(const Args& line);
    void commandQuickTap(const Args& line);
    void commandLayout(const Args& line);
    void commandTapAt(const Args& line);
    void commandPressAt(const Args& line);
    void commandMove(const Args& line);
    void commandRelease(const Args& line);
    void commandDrag(const Args& line);
    void commandKey(const Args& line);
    void commandType(const Args& line);
    void commandExpect(const Args& line);
    void commandPrint(const Args& line);
    void commandScreenshot(const Args& line);
    void commandWhere(const Args& line);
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
    bool streaming_ = false;                          // runStream: report as it goes, go on past wrong lines
    std::vector<std::string>* unexpected_ = nullptr;  // the missing names logged so far
    size_t reportedUnexpected_ = 0;                   // how many of them runStream has printed
    std::vector<std::string> rawWords_;
    LayoutCheck layout_;  // the overlaps a script declared intended
};

}  // namespace engine
