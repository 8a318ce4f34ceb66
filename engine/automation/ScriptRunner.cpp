#include "engine/automation/ScriptRunner.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <regex>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/clock/SettableClock.h"
#include "engine/clock/Ticks.h"
#include "engine/core/Log.h"
#include "engine/native/NativeInbox.h"
#include "engine/native/UrlOpener.h"
#include "engine/platform/Display.h"
#include "engine/platform/GameHost.h"
#include "engine/scene/AnimationStateReader.h"
#include "engine/scene/Component.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/NativeTransport.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Services.h"
#include "engine/scene/TextLookup.h"
#include "engine/scene/TouchRouter.h"
#include "engine/store/Store.h"
#include "engine/ui/FrameRenderer.h"
#include "engine/ui/KeyboardFocus.h"

namespace engine {
namespace {

// Turns seconds into a frame count in waitSeconds(): a wait of 0.5 is 30 frames.
constexpr int kFramesPerSecond = 60;

// ScriptError does not derive from std::exception, so the catch blocks for std::logic_error and
// std::exception below let it through to run(). Being noreturn, it can also end a function that
// must return a value.
[[noreturn]] void fail(const std::string& msg) { throw ScriptRunner::ScriptError{msg}; }

int toInt(const std::string& s) {
    try {
        size_t used = 0;
        long long v = std::stoll(s, &used);
        if (used != s.size() || v < INT32_MIN || v > INT32_MAX) fail("\"" + s + "\" is not a 32-bit integer");
        return static_cast<int>(v);
    } catch (const std::logic_error&) { fail("\"" + s + "\" is not an integer"); }
}

double toNumber(const std::string& s) {
    try {
        size_t used = 0;
        double v = std::stod(s, &used);
        if (used != s.size()) fail("\"" + s + "\" is not a number");
        return v;
    } catch (const std::logic_error&) { fail("\"" + s + "\" is not a number"); }
}

// Seconds of game time for `wait` and `background`: a real span, at most a year. Beyond it a
// frame count would overflow and the clock would leave every date the game can hold. Time in
// the background may run backwards (the device's clock set back while away), a wait may not.
double toSeconds(const std::string& s, const char* command, bool mayBeNegative) {
    constexpr double kYear = 366.0 * 24 * 3600;
    const double v = toNumber(s);
    if (!std::isfinite(v) || v < (mayBeNegative ? -kYear : 0) || v > kYear)
        fail(std::string(command) + " takes seconds from " + (mayBeNegative ? "minus a year" : "0") + " to a year (" +
             std::to_string(static_cast<long>(kYear)) + "), not \"" + s + "\"");
    return v;
}

// Scripts and stored strings may hold bytes that are not UTF-8; the output stays one line of
// valid JSON with U+FFFD in their place (nlohmann's default would throw).
template <class Json> std::string dumpJson(const Json& j) {
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// A bool does not count as a number here, which is why expect handles a bool against a number
// separately.
bool isNumber(const Value& v) { return v.type() == ValueType::Int || v.type() == ValueType::Float; }
// Call it only on a value that passed isNumber(): whatever is not an Int is read as a float.
double numberOf(const Value& v) { return v.type() == ValueType::Int ? v.asInt() : v.asFloat(); }

// Equal as a script means it: numbers within the tolerance whatever their type, lists element
// by element (so `expect rect PATH == [10,20,95,95]` holds for float coordinates).
bool sameValue(const Value& a, const Value& b, double tol) {
    // The extra 1e-6 absorbs float rounding and grows with b, but never drops below 1e-6: against
    // 1000 the slack is 0.001, against 0.5 it is 0.000001.
    if (isNumber(a) && isNumber(b))
        return std::fabs(numberOf(a) - numberOf(b)) <= tol + 1e-6 * std::max(1.0, std::fabs(numberOf(b)));
    const ValueList* la = a.asList();
    const ValueList* lb = b.asList();
    if (la && lb) {
        // The sizes must match before the loop, which indexes both lists by the length of the
        // first.
        if (la->size() != lb->size()) return false;
        for (size_t i = 0; i < la->size(); ++i)
            if (!sameValue((*la)[i], (*lb)[i], tol)) return false;
        return true;
    }
    // Reached by the other types and by a list against something that is not a list; the tolerance
    // plays no part here.
    return a == b;
}

}  // namespace

// Both are kept as references, so the host and the stream must outlive the runner.
ScriptRunner::ScriptRunner(GameHost& host, std::ostream& out) : host_(host), out_(out) {}

bool ScriptRunner::tokenize(const std::string& line, std::vector<std::string>& words, std::string& error) {
    words.clear();
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        if (i >= line.size()) break;
        std::string word;
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char c = line[i++];
                if (c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) word += line[i++];
                else if (c == '"') {
                    closed = true;
                    break;
                } else word += c;
            }
            if (!closed) {
                error = "unterminated string";
                return false;
            }
            // Mark quoted words so literals know they are strings: a leading NUL never occurs in text.
            word.insert(word.begin(), '\0');
        } else {
            while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) word += line[i++];
        }
        words.push_back(std::move(word));
    }
    return true;
}

static bool isOperator(const std::string& w) {
    return w == "==" || w == "!=" || w == "<" || w == "<=" || w == ">" || w == ">=";
}
static std::string unquote(const std::string& w) { return (!w.empty() && w[0] == '\0') ? w.substr(1) : w; }
static bool quoted(const std::string& w) { return !w.empty() && w[0] == '\0'; }

// A warning or error that says the game reached for something that is not there: an object, an
// operation, a state or layer, a sound, an asset. The game goes on past these by design, so
// only the runner can hold a script to them.
bool namesSomethingMissing(std::string_view message) {
    static const std::regex missing(
        R"((\bno (object|operation|state|layer|parameter|controller|sound|clip|sprite|component|template|material|channel|asset)\b)"
        R"(|\bhas no (operation|component|material|state|field|static)\b)"
        R"(|\bunknown (asset|sound|class|state|layer|controller|template|clip)\b)"
        R"(|\bnames no\b|\bis not in the catalogue\b|\bis missing\b))");
    return std::regex_search(message.begin(), message.end(), missing);
}

int ScriptRunner::run(const std::string& text, const std::string& name) {
    std::istringstream in(text);
    return runWatched(in, name, &text);
}

int ScriptRunner::runStream(std::istream& in, const std::string& name) {
    streaming_ = true;
    return runWatched(in, name, nullptr);
}

int ScriptRunner::runWatched(std::istream& in, const std::string& name, const std::string* prescan) {
    scriptName_ = name;
    line_ = 0;
    // `#! expect-error TEXT` declares a log line the script provokes on purpose: each such line
    // must be logged at least once, and every other line naming something missing fails the run.
    struct Expected {
        std::string text;
        int line;
        bool seen = false;
    };
    std::vector<Expected> expected;
    if (prescan) {
        std::istringstream scan(*prescan);
        static const std::string kExpect = "#! expect-error ";
        int n = 0;
        for (std::string l; std::getline(scan, l);) {
            ++n;
            if (!l.empty() && l.back() == '\r') l.pop_back();
            auto at = l.find_first_not_of(" \t");
            if (at != std::string::npos && l.compare(at, kExpect.size(), kExpect) == 0)
                expected.push_back({l.substr(at + kExpect.size()), n});
        }
    }
    std::vector<std::string> unexpected;
    log::Sink previous;
    previous = log::setSink([&](LogLevel level, std::string_view message) {
        if (level >= LogLevel::Warning) {
            bool declared = false;
            for (Expected& e : expected)
                if (message.find(e.text) != std::string_view::npos) declared = e.seen = true;
            if (!declared && namesSomethingMissing(message))
                unexpected.push_back(scriptName_ + ":" + std::to_string(line_) + ": " + std::string(message));
        }
        if (previous) previous(level, message);
        else log::writeToStderr(level, message);
    });
    struct RestoreSink {
        log::Sink& previous;
        ~RestoreSink() { log::setSink(std::move(previous)); }
    } restore{previous};
    unexpected_ = &unexpected;
    int status = runLines(in, name);
    unexpected_ = nullptr;
    if (status == 2) return status;
    for (const std::string& u : unexpected)
        std::cerr
            << u
            << "\n  the game logged a missing name (declare it with `#! expect-error TEXT` if the script means it)\n";
    for (const Expected& e : expected)
        if (!e.seen) std::cerr << name << ":" << e.line << ": `#! expect-error " << e.text << "` was never logged\n";
    bool allSeen = std::all_of(expected.begin(), expected.end(), [](const Expected& e) { return e.seen; });
    if (status == 0 && (!unexpected.empty() || !allSeen)) status = 1;
    return status;
}

int ScriptRunner::runLines(std::istream& in, const std::string& name) {
    std::string lineText;
    while (std::getline(in, lineText)) {
        ++line_;
        auto hash = lineText.find_first_not_of(" \t\r");
        if (hash == std::string::npos || lineText[hash] == '#') continue;
        if (!lineText.empty() && lineText.back() == '\r') lineText.pop_back();
        std::vector<std::string> words;
        std::string error;
        try {
            if (!tokenize(lineText, words, error)) fail(error);
            if (words.empty()) continue;
            rawWords_ = words;
            execute(words);
        } catch (const ScriptError& e) {
            std::cerr << name << ":" << line_ << ": " << e.message << "\n";
            std::cerr << "  " << lineText << "\n";
            if (!streaming_) return 2;
            nlohmann::ordered_json j = {{"line", line_}, {"wrong", e.message}};
            out_ << dumpJson(j) << std::endl;
            failed_ = true;
        }
        if (streaming_ && unexpected_) {
            for (; reportedUnexpected_ < unexpected_->size(); ++reportedUnexpected_) {
                nlohmann::ordered_json j = {{"line", line_}, {"missing", (*unexpected_)[reportedUnexpected_]}};
                out_ << dumpJson(j) << std::endl;
            }
            out_.flush();
        }
    }
    return failed_ ? 1 : 0;
}

// Guards the code that dereferences host_.engine(). `what` is the command or expression name shown
// in the message.
void ScriptRunner::needEngine(const char* what) {
    if (!host_.engine()) fail(std::string("`") + what + "` needs a running game: use `start` or `relaunch` first");
}

// Checks the engine before each frame, because a frame may end the game; the remaining frames are
// then dropped without an error.
void ScriptRunner::frames(int n) {
    for (int i = 0; i < n && host_.engine(); ++i) host_.frame();
}

void ScriptRunner::waitSeconds(double s) {
    // Headless frames last 1/60 s, or 1/N under a cap of N frames a second.
    const int cap = host_.display() ? host_.display()->maxFps() : 0;
    const bool headless = !host_.display() || host_.display()->isHeadless();
    int count = static_cast<int>(std::ceil(s * (headless && cap > 0 ? cap : kFramesPerSecond) - 1e-9));
    if (!host_.display() || host_.display()->isHeadless()) {
        frames(count);
        return;
    }
    // A window's frames last what its display takes (a vsync a little faster or slower than
    // 1/60 s, or a slow frame), so a count of frames would end the wait early or late and a
    // script would tap a panel before it is up. Here the wait runs until that much frame time
    // has passed, and at least as many frames as headless would run for it.
    Engine* e = host_.engine();
    double until = e->time().unscaledTime + s - 1e-6;
    // Paused without focus the game's time stands still: the wait then lasts its frames.
    for (int i = 0; host_.engine() == e && (i < count || (e->time().unscaledTime < until && !host_.paused())); ++i)
        host_.frame();
}

// Never returns null: a missing object fails the script. Expressions that accept a missing object,
// such as `active`, call FindObject themselves.
GameObject* ScriptRunner::object(const std::string& path) {
    needEngine("an object path");
    GameObject* o = host_.engine()->FindObject(path);
    if (!o) fail("no object at \"" + path + "\"");
    return o;
}

namespace {

Rect unite(const Rect& a, const Rect& b) {
    float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    float x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

// What the visible objects under o draw, united; false when they draw nothing.
bool drawnBounds(const GameObject* o, Rect& out) {
    bool any = false;
    for (auto& c : o->components()) {
        Rect r;
        if (!c->isActiveAndEnabled() || !c->drawsSomething() || !c->canvasBounds(r)) continue;
        out = any ? unite(out, r) : r;
        any = true;
    }
    for (auto& child : o->children()) {
        Rect r;
        if (!child->activeInHierarchy() || !drawnBounds(child.get(), r)) continue;
        out = any ? unite(out, r) : r;
        any = true;
    }
    return any;
}

}  // namespace

// The area a script touches and measures: the object's hit area (an object that handles
// touches), else the first box one of its components has, else what it and its visible
// descendants draw (a pet's body made of parts, a group of sprites).
bool ScriptRunner::areaOf(GameObject* o, Rect& out) {
    for (auto& c : o->components())
        if (c->handlesTouches() && c->canvasBounds(out)) return true;
    for (auto& c : o->components())
        if (c->canvasBounds(out)) return true;
    return drawnBounds(o, out);
}

Vec2 ScriptRunner::centreOf(const std::string& path) {
    GameObject* o = object(path);
    Rect r;
    if (areaOf(o, r)) return {r.x + r.w / 2, r.y + r.h / 2};
    fail("object \"" + path + "\" has no area to touch and draws nothing");
}

// Scripts write window coordinates while pointer events take canvas ones. `rect` converts the
// other way, so the numbers it prints can be used with `tap-at`.
Vec2 ScriptRunner::windowPoint(const std::string& x, const std::string& y) {
    return host_.display()->windowToCanvas({static_cast<float>(toNumber(x)), static_cast<float>(toNumber(y))});
}

// "Class.member" with a registered class before the dot; an object path names no class.
bool ScriptRunner::namesClassMember(const std::string& word) {
    // Splits at the first dot only and does not check that the member exists; callers look that up
    // and report it.
    auto dot = word.find('.');
    return dot != std::string::npos && Registry::global().find(word.substr(0, dot)) != nullptr;
}

// An unregistered class is a script error, but an object without that component gives null, which
// `field` and `anim` turn into a null value and `call` into a failure.
Component* ScriptRunner::componentOn(GameObject* o, const std::string& cls) {
    if (!Registry::global().find(cls)) fail("unknown class \"" + cls + "\"");
    return o->GetComponentByClass(cls);
}

// `kind` is cast straight to PointerEvent::Kind, and the callers pass 0 to press, 1 to move and 2
// to release, so the order of that enum matters. The event is only queued; each caller runs a
// frame afterwards.
void ScriptRunner::pointerAt(int kind, Vec2 canvas) {
    host_.engine()->input().queuePointer({static_cast<PointerEvent::Kind>(kind), 0, canvas});
}

Value ScriptRunner::parseLiteral(const std::string& w) const {
    if (quoted(w)) return Value(unquote(w));
    if (w == "true") return Value(true);
    if (w == "false") return Value(false);
    if (w == "null") return Value();
    if (!w.empty() && (w[0] == '[' || w[0] == '{')) {
        try {
            return Value::fromJson(nlohmann::json::parse(w));
        } catch (const std::exception&) { fail("\"" + w + "\" is not a JSON value"); }
    }
    bool integer = !w.empty() && w.find_first_not_of("-0123456789") == std::string::npos;
    if (integer) {
        try {
            long long v = std::stoll(w);
            if (v >= INT32_MIN && v <= INT32_MAX) return Value(static_cast<int>(v));
        } catch (const std::logic_error&) {}
    }
    try {
        size_t used = 0;
        double d = std::stod(w, &used);
        if (used == w.size()) return Value(static_cast<float>(d));
    } catch (const std::logic_error&) {}
    return Value(w);  // a bare word is a string
}

Value ScriptRunner::evaluate(const std::vector<std::string>& w, size_t& at) {
    auto word = [&]() -> std::string {
        if (at >= w.size()) fail("expression is incomplete");
        return unquote(w[at++]);
    };
    std::string head = word();
    if (head == "store.int" || head == "store.float" || head == "store.string" || head == "store.has") {
        std::string key = word();
        Store& s = host_.store();
        if (head == "store.int") return Value(s.getInt(key, 0));
        if (head == "store.float") return Value(s.getFloat(key, 0.f));
        if (head == "store.string") return Value(s.getString(key, ""));
        return Value(s.hasKey(key));
    }
    if (head == "data.exists" || head == "data.count") {
        // Files the game wrote, by a path inside the data folder (never outside it): whether
        // one is there, or how many files a folder holds (a name made from the time need not
        // be known).
        const std::filesystem::path rel(word());
        for (const auto& part : rel)
            if (part == "..") fail(head + " takes a path inside the data folder");
        if (rel.is_absolute()) fail(head + " takes a path inside the data folder");
        const std::filesystem::path path = host_.config().dataDir / rel;
        std::error_code ec;
        if (head == "data.exists") return Value(std::filesystem::exists(path, ec));
        int files = 0;
        for (std::filesystem::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec))
            files += it->is_regular_file(ec);
        return Value(files);
    }
    if (head == "field") {
        needEngine("field");
        std::string qualified = word();
        // `field PATH Class.name` reads the component on that object (several carry the class).
        GameObject* on = nullptr;
        if (!namesClassMember(qualified) && at < w.size() && namesClassMember(unquote(w[at]))) {
            on = object(qualified);
            qualified = word();
        }
        auto dot = qualified.find('.');
        if (dot == std::string::npos) fail("field takes Class.name or PATH Class.name");
        std::string cls = qualified.substr(0, dot), name = qualified.substr(dot + 1);
        const ClassInfo* ci = Registry::global().find(cls);
        if (!ci) fail("unknown class \"" + cls + "\"");
        if (!on)
            if (auto* st = ci->staticField(name)) return st->get();
        const FieldInfo* fi = ci->field(name);
        if (!fi) fail("class " + cls + " has no " + (on ? "" : "static or ") + "field \"" + name + "\"");
        Component* c = on ? componentOn(on, cls) : host_.engine()->FirstInstance(cls);
        if (!c) return Value();  // no live instance: nothing to read
        return fi->get(*c);
    }
    if (head == "controls") {
        // The controls a player could touch now: each live object that handles touches and
        // that a touch at the centre of its area reaches (nothing drawn over it takes the
        // touch, and under a modal layer only the layer's own).
        needEngine("controls");
        Engine& e = *host_.engine();
        std::vector<GameObject*> candidates;
        e.forEachComponent([&](Component& c) {
            GameObject* o = c.gameObject();
            if (c.isActiveAndEnabled() && c.handlesTouches() && !o->pendingDestroy() &&
                (candidates.empty() || candidates.back() != o))
                candidates.push_back(o);
        });
        ValueList paths;
        for (size_t i = 0; i < candidates.size(); ++i) {
            GameObject* o = candidates[i];
            if (std::find(candidates.begin(), candidates.begin() + i, o) != candidates.begin() + i) continue;
            Rect r;
            if (!areaOf(o, r) || r.w <= 0 || r.h <= 0) continue;
            if (TouchRouter::pick(e, {r.x + r.w / 2, r.y + r.h / 2}) == o) paths.push_back(Value(o->path()));
        }
        return Value(paths);
    }
    if (head == "count") {
        // How many live objects carry the class (as `where` lists them).
        needEngine("count");
        std::string cls = word();
        if (!Registry::global().find(cls)) fail("unknown class \"" + cls + "\"");
        int n = 0;
        for (Component* c : host_.engine()->AllInstances(cls))
            n += c->gameObject()->activeInHierarchy() && !c->gameObject()->pendingDestroy();
        return Value(n);
    }
    if (head == "window.fullscreen" || head == "window.maxfps" || head == "window.paused" || head == "window.focus") {
        Display* d = host_.display();
        if (head == "window.fullscreen") return Value(d && d->fullscreen());
        if (head == "window.maxfps") return Value(d ? d->maxFps() : 0);
        if (head == "window.paused") return Value(host_.paused());
        return Value(host_.engine() && host_.engine()->hasFocus());
    }
    if (head == "focus.path" || head == "focus.rect") {
        // The control the keyboard's focus ring is on (null while the ring is hidden), and the
        // ring's rect in window pixels.
        KeyboardFocus* f = host_.keyboardFocus();
        GameObject* o = f ? f->focused() : nullptr;
        if (!o) return Value();
        if (head == "focus.path") return Value(o->path());
        Rect r = host_.display()->canvasToWindow(f->ringRect());
        return Value(ValueList{r.x, r.y, r.w, r.h});
    }
    if (head == "time.scale") {
        needEngine("time.scale");
        return Value(host_.engine()->time().timeScale);
    }
    if (head == "anim") {
        needEngine("anim");
        std::string cls = word();
        // `anim PATH Class LAYER`: the animator of that object's Class component.
        GameObject* on = nullptr;
        if (!Registry::global().find(cls) && at < w.size() && Registry::global().find(unquote(w[at]))) {
            on = object(cls);
            cls = word();
        }
        // The layer by number or by name ("Base Layer", "Look").
        const std::string layerWord = word();
        const bool byNumber = !layerWord.empty() && layerWord.find_first_not_of("-0123456789") == std::string::npos;
        if (!Registry::global().find(cls)) fail("unknown class \"" + cls + "\"");
        Component* c = on ? componentOn(on, cls) : host_.engine()->FirstInstance(cls);
        if (!c) return Value();
        if (!AnimationStateReader::read) fail("this build has no animator");
        int layer = byNumber ? toInt(layerWord) : AnimationStateReader::layerIndex(*c, layerWord);
        if (layer < 0 && !byNumber) fail("the animator of " + cls + " has no layer named \"" + layerWord + "\"");
        auto state = AnimationStateReader::read(*c, layer);
        return state ? Value(*state) : Value();
    }
    if (head == "scene.loaded") {
        std::string name = word();
        return Value(host_.engine() && host_.engine()->scenes().IsLoaded(name));
    }
    if (head == "scene.active") {
        if (!host_.engine()) return Value();
        Scene* s = host_.engine()->scenes().activeScene();
        return s ? Value(s->name()) : Value();
    }
    if (head == "active") {
        needEngine("active");
        std::string path = word();
        GameObject* o = host_.engine()->FindObject(path);
        return Value(o != nullptr && o->activeInHierarchy());
    }
    if (head == "text") {
        GameObject* o = object(word());
        for (auto& c : o->components())
            if (auto* t = c->textValue()) return Value(*t);
        fail("object \"" + o->path() + "\" holds no text");
    }
    if (head == "rect") {
        std::string path = word();
        GameObject* o = object(path);
        Rect r;
        if (!areaOf(o, r)) fail("object \"" + path + "\" has no area and draws nothing");
        Rect win = host_.display()->canvasToWindow(r);
        return Value(ValueList{win.x, win.y, win.w, win.h});
    }
    if (head == "layout.overlaps") {
        // `layout.overlaps PATH...`: the unintended overlaps among the interface under them.
        needEngine("layout.overlaps");
        std::vector<GameObject*> roots;
        while (at < w.size() && !isOperator(unquote(w[at]))) roots.push_back(object(word()));
        if (roots.empty()) fail("layout.overlaps takes the paths of the screens to check");
        auto* frames = host_.engine()->services().get<FrameRenderer>();
        const Vec2 canvas = host_.display()->windowToCanvas(host_.display()->windowSize());
        ValueList list;
        for (std::string& pair : layout_.overlaps(*host_.engine(), roots, canvas, frames ? &frames->text() : nullptr))
            list.push_back(Value(std::move(pair)));
        return Value(std::move(list));
    }
    if (head == "overlap") {
        // `overlap PATH PATH`: the area, in window pixels, the two objects' areas share.
        Rect a, b;
        GameObject* oa = object(word());
        GameObject* ob = object(word());
        if (!areaOf(oa, a) || !areaOf(ob, b)) fail("`overlap` needs two objects with an area");
        a = host_.display()->canvasToWindow(a);
        b = host_.display()->canvasToWindow(b);
        float iw = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
        float ih = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
        return Value(iw > 0 && ih > 0 ? iw * ih : 0.f);
    }
    if (head == "material") {
        std::string path = word();
        int index = toInt(word());
        GameObject* o = object(path);
        // An optional channel word (r, g, b or a) picks one component of the colour.
        int channel = -1;
        if (at < w.size()) {
            const std::string& c = w[at];
            if (c == "r" || c == "g" || c == "b" || c == "a") {
                channel = std::string("rgba").find(c[0]);
                ++at;
            }
        }
        for (auto& c : o->components()) {
            Color col;
            if (!c->materialColor(index, col)) continue;
            const float parts[4] = {col.r, col.g, col.b, col.a};
            if (channel >= 0) return Value(parts[channel]);
            return Value(ValueList{col.r, col.g, col.b, col.a});
        }
        fail("object \"" + path + "\" has no material " + std::to_string(index));
    }
    if (head == "text.key") {
        // The current language's text for a key, as a label with that key shows it.
        std::string key = word();
        if (!TextLookup::read) fail("this build has no language tables");
        return Value(TextLookup::read(key));
    }
    if (head == "link.count") return Value(static_cast<int>(requestedLinks().size()));
    if (head == "link.last") return requestedLinks().empty() ? Value() : Value(requestedLinks().back());
    if (head == "native.count" || head == "native.last") {
        std::string method = word();
        NativeTransport* t = host_.engine() ? host_.engine()->services().get<NativeTransport>() : nullptr;
        if (head == "native.count") return Value(t ? t->count(method) : 0);
        const NativeCall* call = t ? t->last(method) : nullptr;
        if (!call) return Value();
        if (call->args.size() == 1) return Value(call->args[0]);
        ValueList args;
        for (auto& a : call->args) args.emplace_back(a);
        return Value(std::move(args));
    }
    fail("unknown expression \"" + head + "\"");
}

std::string ScriptRunner::Args::arg(size_t i) const {
    if (i >= w.size()) fail("`" + cmd + "` is missing an argument");
    return unquote(w[i]);
}

void ScriptRunner::Args::noMore(size_t n) const {
    if (w.size() > n) fail("`" + cmd + "` takes " + std::to_string(n - 1) + " argument(s)");
}

// The commands by name (docs/automation.md describes each); a command of several names runs one
// handler that reads its name where the names differ.
const std::map<std::string, void (ScriptRunner::*)(const ScriptRunner::Args&), std::less<>>& ScriptRunner::commands() {
    static const std::map<std::string, void (ScriptRunner::*)(const Args&), std::less<>> table = {
        {"clock", &ScriptRunner::commandClock},
        {"store", &ScriptRunner::commandStore},
        {"start", &ScriptRunner::commandStart},
        {"frames", &ScriptRunner::commandFrames},
        {"wait", &ScriptRunner::commandWait},
        {"background", &ScriptRunner::commandBackground},
        {"quit", &ScriptRunner::commandQuit},
        {"kill", &ScriptRunner::commandKill},
        {"relaunch", &ScriptRunner::commandRelaunch},
        {"call", &ScriptRunner::commandCall},
        {"native", &ScriptRunner::commandCall},
        {"tap", &ScriptRunner::commandTap},
        {"press", &ScriptRunner::commandTap},
        {"quick-tap", &ScriptRunner::commandQuickTap},
        {"quick-tap-at", &ScriptRunner::commandQuickTap},
        {"layout", &ScriptRunner::commandLayout},
        {"tap-at", &ScriptRunner::commandTapAt},
        {"press-at", &ScriptRunner::commandPressAt},
        {"move", &ScriptRunner::commandMove},
        {"move-at", &ScriptRunner::commandMove},
        {"release", &ScriptRunner::commandRelease},
        {"drag", &ScriptRunner::commandDrag},
        {"key", &ScriptRunner::commandKey},
        {"type", &ScriptRunner::commandType},
        {"expect", &ScriptRunner::commandExpect},
        {"print", &ScriptRunner::commandPrint},
        {"screenshot", &ScriptRunner::commandScreenshot},
        {"where", &ScriptRunner::commandWhere},
    };
    return table;
}

void ScriptRunner::execute(const std::vector<std::string>& w) {
    const Args line{w, unquote(w[0])};
    auto it = commands().find(line.cmd);
    if (it == commands().end()) fail("unknown command \"" + line.cmd + "\"");
    (this->*(it->second))(line);
}

void ScriptRunner::commandClock(const Args& line) {
    line.noMore(3);
    auto local = Ticks::parseIsoLocal(line.arg(1));
    auto offset = Ticks::parseUtcOffset(line.w.size() > 2 ? line.arg(2) : "+00:00");
    if (!local) fail("\"" + line.arg(1) + "\" is not a local time like 2026-03-05T14:15:02");
    if (!offset) fail("\"" + line.arg(2) + "\" is not a UTC offset like +01:00");
    if (!host_.settableClock()) fail("the clock is not settable in this run");
    host_.settableClock()->set(*local, *offset);
}

void ScriptRunner::commandStore(const Args& line) {
    std::string type = line.arg(1);
    Store& s = host_.store();
    if (type == "delete") {
        line.noMore(3);
        s.deleteKey(line.arg(2));
    } else if (type == "int") {
        line.noMore(4);
        s.setInt(line.arg(2), toInt(line.arg(3)));
    } else if (type == "float") {
        line.noMore(4);
        s.setFloat(line.arg(2), static_cast<float>(toNumber(line.arg(3))));
    } else if (type == "string") {
        line.noMore(4);
        s.setString(line.arg(2), line.arg(3));
    } else {
        fail("store takes int, float, string or delete");
    }
    // The script means the value to be on disk; a flush that did not get it there is a
    // failure of the run, as an expectation that does not hold is.
    if (!s.flush()) {
        failed_ = true;
        std::cerr << scriptName_ << ":" << line_ << ": the store could not be flushed; the value is not saved\n";
    }
}

void ScriptRunner::commandStart(const Args& line) {
    line.noMore(2);
    if (!host_.booted()) host_.boot();
    std::optional<std::string> scene;
    if (line.w.size() > 1) scene = line.arg(1);
    if (!host_.launch(scene)) fail("scene \"" + scene.value_or(host_.config().firstScene) + "\" could not be loaded");
    started_ = true;
}

void ScriptRunner::commandFrames(const Args& line) {
    line.noMore(2);
    needEngine("frames");
    int n = toInt(line.arg(1));
    if (n < 0) fail("frames takes a count of 0 or more");
    frames(n);
}

void ScriptRunner::commandWait(const Args& line) {
    line.noMore(2);
    needEngine("wait");
    waitSeconds(toSeconds(line.arg(1), "wait", false));
}

void ScriptRunner::commandBackground(const Args& line) {
    line.noMore(2);
    needEngine("background");
    host_.background(toSeconds(line.arg(1), "background", true));
}

void ScriptRunner::commandQuit(const Args& line) {
    line.noMore(1);
    host_.quit();
}

void ScriptRunner::commandKill(const Args& line) {
    line.noMore(1);
    host_.kill();
}

void ScriptRunner::commandRelaunch(const Args& line) {
    line.noMore(1);
    host_.kill();
    host_.boot();
    if (!host_.launch()) fail("the first scene could not be loaded");
}

void ScriptRunner::commandCall(const Args& line) {
    needEngine(line.cmd.c_str());
    size_t first = 2;  // the first argument's word
    GameObject* on = nullptr;
    // `call PATH Class.Op ARGS` calls the component on that object.
    if (line.cmd == "call" && !namesClassMember(line.arg(1)) && line.w.size() > 2 && namesClassMember(line.arg(2))) {
        on = object(line.arg(1));
        first = 3;
    }
    std::string qualified = line.arg(first - 1);
    auto dot = qualified.find('.');
    if (dot == std::string::npos) fail("`" + line.cmd + "` takes Class.Operation");
    std::string cls = qualified.substr(0, dot), op = qualified.substr(dot + 1);
    std::string error;
    if (!Registry::global().findOp(cls, op, &error)) fail(error);
    std::vector<Value> args;
    for (size_t i = first; i < line.w.size(); ++i)
        args.push_back(line.cmd == "native" ? Value(unquote(line.w[i])) : parseLiteral(line.w[i]));
    Component* target = on ? componentOn(on, cls) : host_.engine()->FirstInstance(cls);
    if (!target) fail(on ? "object \"" + on->path() + "\" carries no " + cls : "no live instance of " + cls);
    // A native message goes through the inbox when the game has one, so it reaches the
    // game on the main loop at the start of the next frame, as the native part's do.
    NativeInbox* inbox = line.cmd == "native" ? host_.engine()->services().get<NativeInbox>() : nullptr;
    if (inbox) {
        if (args.size() != 1) fail("`native` takes Class.Operation and one string argument");
        inbox->post({cls, op, args[0].asString()});
    } else if (CallOutcome outcome = invokeOperation(*target, op, args, &error); outcome == CallOutcome::Failed) {
        // The call was right and the game failed it: a failed check of the game, as a false
        // expectation is (exit 1), not a fault of the script; the script goes on.
        failed_ = true;
        std::cerr << "line " << line_ << ": `" << line.cmd << " " << qualified << "` failed: " << error << "\n";
    } else if (outcome != CallOutcome::Done) {
        fail(error);
    }
}

void ScriptRunner::commandTap(const Args& line) {
    line.noMore(2);
    needEngine(line.cmd.c_str());
    Vec2 c = centreOf(line.arg(1));
    pointerAt(0, c);
    frames(1);
    if (line.cmd == "tap") {
        pointerAt(2, c);
        frames(1);
    }
}

void ScriptRunner::commandQuickTap(const Args& line) {
    // Down and up in one frame, as a quick click, a touch tap or any click during a slow
    // frame arrive.
    line.noMore(line.cmd == "quick-tap" ? 2 : 3);
    needEngine(line.cmd.c_str());
    Vec2 c = line.cmd == "quick-tap" ? centreOf(line.arg(1)) : windowPoint(line.arg(1), line.arg(2));
    pointerAt(0, c);
    pointerAt(2, c);
    frames(1);
}

void ScriptRunner::commandLayout(const Args& line) {
    // `layout allow PATTERN PATTERN`: an overlap the layout check does not report.
    line.noMore(4);
    if (line.arg(1) != "allow") fail("layout takes allow PATTERN PATTERN");
    layout_.allow(line.arg(2), line.arg(3));
}

void ScriptRunner::commandTapAt(const Args& line) {
    line.noMore(3);
    needEngine("tap-at");
    Vec2 c = windowPoint(line.arg(1), line.arg(2));
    pointerAt(0, c);
    frames(1);
    pointerAt(2, c);
    frames(1);
}

void ScriptRunner::commandPressAt(const Args& line) {
    line.noMore(3);
    needEngine("press-at");
    pointerAt(0, windowPoint(line.arg(1), line.arg(2)));
    frames(1);
}

void ScriptRunner::commandMove(const Args& line) {
    // The held pointer glides from where it is to the target, one step a frame, and stays
    // down, so a script can carry a food or a tool and then `release`.
    line.noMore(line.cmd == "move" ? 3 : 4);
    needEngine(line.cmd.c_str());
    if (!host_.engine()->input().pointerHeld()) fail("`" + line.cmd + "` moves a held pointer: `press` first");
    Vec2 to = line.cmd == "move" ? centreOf(line.arg(1)) : windowPoint(line.arg(1), line.arg(2));
    int n = toInt(line.arg(line.cmd == "move" ? 2 : 3));
    if (n < 1) fail("`" + line.cmd + "` takes 1 frame or more");
    Vec2 from = host_.engine()->input().pointerPosition();
    for (int i = 1; i <= n; ++i) {
        pointerAt(1, from + (to - from) * (static_cast<float>(i) / n));
        frames(1);
    }
}

void ScriptRunner::commandRelease(const Args& line) {
    line.noMore(1);
    needEngine("release");
    pointerAt(2, host_.engine()->input().pointerPosition());
    frames(1);
}

void ScriptRunner::commandDrag(const Args& line) {
    line.noMore(4);
    needEngine("drag");
    Vec2 a = centreOf(line.arg(1)), b = centreOf(line.arg(2));
    int n = toInt(line.arg(3));
    if (n < 1) fail("drag takes 1 frame or more");
    pointerAt(0, a);
    frames(1);
    for (int i = 1; i <= n; ++i) {
        pointerAt(1, a + (b - a) * (static_cast<float>(i) / n));
        frames(1);
    }
    pointerAt(2, b);
    frames(1);
}

namespace {
// The keys a script may press, by the names docs/automation.md lists.
int keyNamed(const std::string& name) {
    static const std::pair<const char*, int> kKeys[] = {
        {"tab", keycode::Tab},      {"shift+tab", keycode::ShiftTab},
        {"enter", keycode::Return}, {"space", keycode::Space},
        {"f11", keycode::F11},      {"f12", keycode::F12},
        {"backspace", 8},
    };
    for (auto& [n, k] : kKeys)
        if (name == n) return k;
    // A letter or a digit: its own character, as the window queues it.
    if (name.size() == 1 && ((name[0] >= 'a' && name[0] <= 'z') || (name[0] >= '0' && name[0] <= '9'))) return name[0];
    return 0;
}
}  // namespace

void ScriptRunner::commandKey(const Args& line) {
    line.noMore(2);
    needEngine("key");
    const std::string name = line.arg(1);
    if (name == "back" || name == "escape") host_.engine()->input().queueBack();
    else if (int k = keyNamed(name)) host_.engine()->input().queueKey(k);
    else fail("key takes back, escape, tab, shift+tab, enter, space, f11, f12, backspace, a letter or a digit");
    frames(1);
}

void ScriptRunner::commandType(const Args& line) {
    line.noMore(2);
    needEngine("type");
    host_.engine()->input().queueText(line.arg(1));
    frames(1);
}

void ScriptRunner::commandExpect(const Args& line) {
    size_t at = 1;
    Value v = evaluate(line.w, at);
    if (at >= line.w.size()) fail("expect needs an operator and a value");
    std::string op = unquote(line.w[at++]);
    if (op != "==" && op != "!=" && op != "<" && op != "<=" && op != ">" && op != ">=")
        fail("\"" + op + "\" is not one of == != < <= > >=");
    if (at >= line.w.size()) fail("expect needs a value after " + op);
    Value want = parseLiteral(line.w[at++]);
    double tol = 0;
    if (at < line.w.size()) {
        std::string t = unquote(line.w[at++]);
        if (t.empty() || t[0] != '~') fail("the tolerance is written ~N");
        tol = toNumber(t.substr(1));
    }
    if (at < line.w.size()) fail("expect has extra words");
    bool ok;
    if (isNumber(v) && isNumber(want)) {
        double a = numberOf(v), b = numberOf(want);
        bool eq = std::fabs(a - b) <= tol + 1e-6 * std::max(1.0, std::fabs(b));
        if (op == "==") ok = eq;
        else if (op == "!=") ok = !eq;
        else if (op == "<") ok = a < b - tol;
        else if (op == "<=") ok = a <= b + tol;
        else if (op == ">") ok = a > b + tol;
        else ok = a >= b - tol;
    } else if (v.type() == ValueType::List && want.type() == ValueType::List && (op == "==" || op == "!=")) {
        // Lists of numbers (a colour, a rect) compare element by element, within TOL.
        const ValueList& a = *v.asList();
        const ValueList& b = *want.asList();
        bool eq = a.size() == b.size();
        for (size_t i = 0; eq && i < a.size(); ++i) {
            if (isNumber(a[i]) && isNumber(b[i])) {
                double x = numberOf(a[i]), y = numberOf(b[i]);
                eq = std::fabs(x - y) <= tol + 1e-6 * std::max(1.0, std::fabs(y));
            } else {
                eq = a[i] == b[i];
            }
        }
        ok = op == "==" ? eq : !eq;
    } else {
        // Non-numbers compare as equal or not; strings also order.
        bool eq =
            sameValue(v, want, tol) || (v.type() == ValueType::Bool && isNumber(want) && v.asInt() == want.asInt());
        if (op == "==") ok = eq;
        else if (op == "!=") ok = !eq;
        else if (v.type() == ValueType::String && want.type() == ValueType::String) {
            auto a = v.asString(), b = want.asString();
            ok = op == "<" ? a < b : op == "<=" ? a <= b : op == ">" ? a > b : a >= b;
        } else ok = false;
    }
    if (!ok) failed_ = true;
    std::string text;
    for (size_t i = 1; i < line.w.size(); ++i)
        text += (i > 1 ? " " : "") + (quoted(line.w[i]) ? dumpJson(nlohmann::json(unquote(line.w[i]))) : line.w[i]);
    nlohmann::ordered_json j = {{"line", line_}, {"expect", text}, {"ok", ok}, {"value", v.toJson()}};
    out_ << dumpJson(j) << std::endl;
}

void ScriptRunner::commandPrint(const Args& line) {
    size_t at = 1;
    Value v = evaluate(line.w, at);
    if (at < line.w.size()) fail("print has extra words");
    std::string text;
    for (size_t i = 1; i < line.w.size(); ++i) text += (i > 1 ? " " : "") + unquote(line.w[i]);
    nlohmann::ordered_json j = {{"line", line_}, {"expr", text}, {"value", v.toJson()}};
    out_ << dumpJson(j) << std::endl;
}

void ScriptRunner::commandScreenshot(const Args& line) {
    line.noMore(2);
    needEngine("screenshot");
    if (!host_.display()->screenshot(*host_.engine(), line.arg(1))) fail("the screenshot could not be written");
}

void ScriptRunner::commandWhere(const Args& line) {
    line.noMore(2);
    needEngine("where");
    std::string cls = line.arg(1);
    if (!Registry::global().find(cls)) fail("unknown class \"" + cls + "\"");
    ValueList paths;
    for (Component* c : host_.engine()->AllInstances(cls))
        if (c->gameObject()->activeInHierarchy()) paths.push_back(Value(c->gameObject()->path()));
    nlohmann::ordered_json j = {{"line", line_}, {"where", cls}, {"value", Value(paths).toJson()}};
    out_ << dumpJson(j) << std::endl;
}

}  // namespace engine
