#include "engine/anim/AnimationLoader.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <limits>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {
namespace {

using json = nlohmann::json;

// Collects errors for one file; every message carries the file name and the JSON pointer.
struct Errors {
    std::string file;
    // Not owned. It points at the result's error list, and the Errors of a clip file points at the
    // same list, so messages from all files stand together in the order they were found.
    std::vector<std::string>* out;
    // Parsers save this on entry and compare it at the end, which tells them whether anything
    // below them failed, even where a reader's empty result could also mean "absent".
    size_t count = 0;

    void add(const std::string& path, const std::string& message) {
        out->push_back(file + ": " + (path.empty() ? std::string("/") : path) + ": " + message);
        ++count;
    }
};

// Appends one step to a JSON pointer. A channel called "Mouth/open" becomes "Mouth~1open", so its
// slash is not taken for another level. Working character by character keeps the "~" of an escape
// from being escaped again.
std::string child(const std::string& path, std::string_view key) {
    std::string escaped;
    for (char c : key) {
        if (c == '~') escaped += "~0";
        else if (c == '/') escaped += "~1";
        else escaped += c;
    }
    return path + "/" + escaped;
}
std::string child(const std::string& path, size_t index) { return path + "/" + std::to_string(index); }

std::string inQuotes(std::string_view s) { return "\"" + std::string(s) + "\""; }

// Checks that `j` is an object whose keys are all among `allowed`.
bool checkObject(Errors& e, const json& j, const std::string& path, std::initializer_list<std::string_view> allowed) {
    if (!j.is_object()) {
        e.add(path, std::string("expected an object, found ") + j.type_name());
        return false;
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        bool known = false;
        for (auto a : allowed) known = known || a == it.key();
        // An unknown key is an error but no reason to stop: the result stays true, so the caller
        // goes on to check the known keys. The error still counts, and parseController withholds
        // the controller for it.
        if (!known) e.add(child(path, it.key()), "unknown key " + inQuotes(it.key()));
    }
    return true;
}

// The pointer leads into `obj` and lasts only as long as the parsed document. Null means the key
// is absent; a key written as JSON null is present, so the readers report it as a wrong type.
const json* field(const json& obj, std::string_view key) {
    auto it = obj.find(key);
    return it == obj.end() ? nullptr : &*it;
}

// Field readers: nothing when absent (an error if required) or of the wrong type (always an error).
std::optional<std::string> readString(Errors& e, const json& obj, std::string_view key, const std::string& path,
                                      bool required) {
    const json* v = field(obj, key);
    if (!v) {
        if (required) e.add(child(path, key), "missing (a string is required)");
        return std::nullopt;
    }
    if (!v->is_string()) {
        e.add(child(path, key), std::string("expected a string, found ") + v->type_name());
        return std::nullopt;
    }
    auto s = v->get<std::string>();
    if (s.empty()) {
        e.add(child(path, key), "must not be empty");
        return std::nullopt;
    }
    return s;
}

std::optional<float> readNumber(Errors& e, const json& obj, std::string_view key, const std::string& path,
                                bool required) {
    const json* v = field(obj, key);
    if (!v) {
        if (required) e.add(child(path, key), "missing (a number is required)");
        return std::nullopt;
    }
    if (!v->is_number()) {
        e.add(child(path, key), std::string("expected a number, found ") + v->type_name());
        return std::nullopt;
    }
    const double d = v->get<double>();
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) {
        e.add(child(path, key), "number out of range");
        return std::nullopt;
    }
    return static_cast<float>(d);
}

// Absence is silent here, as in readInt. A caller that requires the key or treats absence
// differently has to test for it with field.
std::optional<bool> readBool(Errors& e, const json& obj, std::string_view key, const std::string& path) {
    const json* v = field(obj, key);
    if (!v) return std::nullopt;
    if (!v->is_boolean()) {
        e.add(child(path, key), std::string("expected true or false, found ") + v->type_name());
        return std::nullopt;
    }
    return v->get<bool>();
}

std::optional<int> readInt(Errors& e, const json& obj, std::string_view key, const std::string& path) {
    const json* v = field(obj, key);
    if (!v) return std::nullopt;
    // Goes by how the number is written: 3 passes, while 3.0 is stored as a floating-point number
    // and is refused.
    if (!v->is_number_integer()) {
        e.add(child(path, key), std::string("expected an integer, found ") + v->type_name());
        return std::nullopt;
    }
    const auto i = v->get<long long>();
    if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) {
        e.add(child(path, key), "integer out of range");
        return std::nullopt;
    }
    return static_cast<int>(i);
}

// Null covers both an absent key and a wrong type; only the latter, or a missing required key,
// adds an error. An empty array is returned like a filled one, so callers that need an element
// check for that themselves.
const json* readArray(Errors& e, const json& obj, std::string_view key, const std::string& path, bool required) {
    const json* v = field(obj, key);
    if (!v) {
        if (required) e.add(child(path, key), "missing (an array is required)");
        return nullptr;
    }
    if (!v->is_array()) {
        e.add(child(path, key), std::string("expected an array, found ") + v->type_name());
        return nullptr;
    }
    return v;
}

struct NamedInterpolation {
    std::string_view name;
    Interpolation value;
};
constexpr NamedInterpolation kInterpolations[] = {
    {"linear", Interpolation::Linear},
    {"step", Interpolation::Step},
    {"smooth", Interpolation::Smooth},
};

// The match is exact, including case. An unknown name gives nothing and no message, because only
// parseKey knows the path to report.
std::optional<Interpolation> interpolationNamed(std::string_view name) {
    for (const auto& row : kInterpolations)
        if (row.name == name) return row.value;
    return std::nullopt;
}

// A key is [time, value], [time, value, "step"] or {"t": time, "v": value, "ease": "smooth"}.
std::optional<Keyframe> parseKey(Errors& e, const json& j, const std::string& path) {
    // Both forms only fill t, v and ease; the sign of the time and the interpolation name are
    // checked once, below. [0.5, 1, "step"] gives t = 0.5, v = 1 and ease = "step", hence a Step
    // key; without the third element the key stays Linear.
    Keyframe key;
    std::optional<float> t, v;
    std::optional<std::string> ease;
    if (j.is_array()) {
        if (j.size() < 2 || j.size() > 3) {
            e.add(path, "a key is [time, value] or [time, value, \"linear\"|\"step\"|\"smooth\"]");
            return std::nullopt;
        }
        auto number = [&](size_t i) -> std::optional<float> {
            if (!j[i].is_number() || !std::isfinite(j[i].get<double>())) {
                e.add(child(path, i), std::string("expected a number, found ") + j[i].type_name());
                return std::nullopt;
            }
            return j[i].get<float>();
        };
        // Both numbers are read before either is tested, so a key with two bad elements yields two
        // messages.
        t = number(0);
        v = number(1);
        if (j.size() == 3) {
            if (!j[2].is_string()) {
                e.add(child(path, 2), std::string("expected an interpolation name, found ") + j[2].type_name());
                return std::nullopt;
            }
            ease = j[2].get<std::string>();
        }
        if (!t || !v) return std::nullopt;
    } else {
        if (!checkObject(e, j, path, {"t", "v", "ease"})) return std::nullopt;
        t = readNumber(e, j, "t", path, true);
        v = readNumber(e, j, "v", path, true);
        // Presence is tested first because readString returns nothing both for an absent and for a
        // bad value. Absent keeps Linear; bad has to end the key here, or it would pass as Linear.
        if (field(j, "ease")) {
            ease = readString(e, j, "ease", path, false);
            if (!ease) return std::nullopt;
        }
        if (!t || !v) return std::nullopt;
    }
    if (*t < 0) {
        e.add(path, "a key's time must not be negative");
        return std::nullopt;
    }
    key.time = *t;
    key.value = *v;
    if (ease) {
        auto interp = interpolationNamed(*ease);
        if (!interp) {
            // The name sits at index 2 in the array form and under "ease" in the object form, so
            // the pointer has to follow the form used.
            e.add(j.is_array() ? child(path, 2) : child(path, "ease"),
                  "unknown interpolation " + inQuotes(*ease) + " (linear, step or smooth)");
            return std::nullopt;
        }
        key.interpolation = *interp;
    }
    return key;
}

std::optional<AnimationEvent> parseEvent(Errors& e, const json& j, const std::string& path, float length) {
    if (!checkObject(e, j, path, {"time", "call", "string", "int", "float"})) return std::nullopt;
    const size_t before = e.count;
    AnimationEvent ev;
    auto time = readNumber(e, j, "time", path, true);
    auto call = readString(e, j, "call", path, true);
    int arguments = 0;
    if (field(j, "string")) {
        ++arguments;
        const json& s = j["string"];
        if (s.is_string()) {
            ev.argument = EventArgument::String;
            ev.stringValue = s.get<std::string>();
        } else {
            e.add(child(path, "string"), std::string("expected a string, found ") + s.type_name());
        }
    }
    if (field(j, "int")) {
        ++arguments;
        if (auto i = readInt(e, j, "int", path)) {
            ev.argument = EventArgument::Int;
            ev.intValue = *i;
        }
    }
    if (field(j, "float")) {
        ++arguments;
        if (auto f = readNumber(e, j, "float", path, false)) {
            ev.argument = EventArgument::Float;
            ev.floatValue = *f;
        }
    }
    if (arguments > 1) e.add(path, "an event takes at most one argument (string, int or float)");
    if (time && (*time < 0 || *time > length))
        e.add(child(path, "time"),
              "event time " + std::to_string(*time) + " lies outside the clip (0.." + std::to_string(length) + " s)");
    if (e.count != before || !time || !call) return std::nullopt;
    ev.time = *time;
    ev.function = *call;
    return ev;
}

// Reads every member even after a failure, so that the mistakes in one clip are reported together,
// and decides only at the end whether to return it.
std::optional<AnimationClip> parseClip(Errors& e, const json& j, const std::string& path) {
    if (!checkObject(e, j, path, {"name", "length", "loop", "tracks", "events"})) return std::nullopt;
    const size_t before = e.count;
    AnimationClip clip;
    auto name = readString(e, j, "name", path, true);
    // Has to come before the events, which are checked against clip.length.
    if (auto length = readNumber(e, j, "length", path, true)) {
        if (*length > 0) clip.length = *length;
        else e.add(child(path, "length"), "a clip's length must be above 0 seconds");
    }
    clip.loop = readBool(e, j, "loop", path).value_or(false);
    if (const json* tracks = field(j, "tracks")) {
        const std::string tracksPath = child(path, "tracks");
        if (!tracks->is_object()) {
            e.add(tracksPath, std::string("expected an object of channel name to keys, found ") + tracks->type_name());
        } else {
            // The library keeps object keys sorted, so tracks end up in order of channel name, not
            // in the order of the file. channelIndex is left at -1 here.
            for (auto it = tracks->begin(); it != tracks->end(); ++it) {
                const std::string trackPath = child(tracksPath, it.key());
                if (it.key().empty()) {
                    e.add(trackPath, "a channel name must not be empty");
                    continue;
                }
                if (!it->is_array() || it->empty()) {
                    e.add(trackPath, "expected a non-empty array of keys");
                    continue;
                }
                AnimationTrack track;
                track.channel = it.key();
                // A bad key is left out and reading goes on. That can leave a track short or even
                // empty, but the key's error makes the count check below refuse the whole clip.
                for (size_t k = 0; k < it->size(); ++k)
                    if (auto key = parseKey(e, (*it)[k], child(trackPath, k))) track.keys.push_back(*key);
                clip.tracks.push_back(std::move(track));
            }
        }
    }
    if (const json* events = readArray(e, j, "events", path, false)) {
        for (size_t i = 0; i < events->size(); ++i)
            if (auto ev = parseEvent(e, (*events)[i], child(child(path, "events"), i), clip.length))
                clip.events.push_back(std::move(*ev));
    }
    if (e.count != before || !name) return std::nullopt;
    clip.name = *name;
    return clip;
}

// Serves both the inline clips and each clip file. All of them append to the same out.clips, and
// states later refer to a clip by its index in that vector.
void parseClipList(Errors& e, const json& clips, const std::string& path, AnimatorController& out) {
    for (size_t i = 0; i < clips.size(); ++i) {
        const std::string clipPath = child(path, i);
        auto clip = parseClip(e, clips[i], clipPath);
        if (!clip) continue;
        // Because `out` is shared, this also finds clips from files read earlier: "walk" in two
        // files is reported at the second one, and the first keeps its place.
        if (out.findClip(clip->name) >= 0) {
            e.add(child(clipPath, "name"), "duplicate clip " + inQuotes(clip->name));
            continue;
        }
        out.clips.push_back(std::move(*clip));
    }
}

struct NamedType {
    std::string_view name;
    ParameterType type;
};
constexpr NamedType kParameterTypes[] = {
    {"bool", ParameterType::Bool},
    {"float", ParameterType::Float},
    {"int", ParameterType::Int},
    {"trigger", ParameterType::Trigger},
};

// Which condition modes each parameter type accepts, and whether the mode takes a value.
struct ModeRule {
    std::string_view name;
    ConditionMode mode;
    bool takesValue;
    // One flag per parameter type, in the order the rows below fill them; modeAllows picks the one
    // that applies.
    bool onBool, onTrigger, onFloat, onInt;
};
// Read a row as name, mode, takes a value, then bool, trigger, float, int. So "greater" needs a
// value and works on float and int, "equals" and "notEqual" work on int alone, and a trigger
// accepts only "if".
constexpr ModeRule kModes[] = {
    {"if", ConditionMode::If, false, true, true, false, false},
    {"ifNot", ConditionMode::IfNot, false, true, false, false, false},
    {"greater", ConditionMode::Greater, true, false, false, true, true},
    {"less", ConditionMode::Less, true, false, false, true, true},
    {"equals", ConditionMode::Equals, true, false, false, false, true},
    {"notEqual", ConditionMode::NotEqual, true, false, false, false, true},
};

bool modeAllows(const ModeRule& rule, ParameterType type) {
    switch (type) {
        case ParameterType::Bool: return rule.onBool;
        case ParameterType::Trigger: return rule.onTrigger;
        case ParameterType::Float: return rule.onFloat;
        case ParameterType::Int: return rule.onInt;
    }
    return false;
}

// Returning data() as a C string works because the names in the table are string literals and so
// end in a zero character. A view of part of a longer text would not do here.
const char* typeName(ParameterType type) {
    for (const auto& row : kParameterTypes)
        if (row.type == type) return row.name.data();
    return "?";
}

void parseParameters(Errors& e, const json& params, const std::string& path, AnimatorController& out) {
    for (size_t i = 0; i < params.size(); ++i) {
        const std::string p = child(path, i);
        const json& j = params[i];
        if (!checkObject(e, j, p, {"name", "type", "default"})) continue;
        auto name = readString(e, j, "name", p, true);
        auto typeText = readString(e, j, "type", p, true);
        if (!name || !typeText) continue;
        AnimatorParameter param;
        param.name = *name;
        bool known = false;
        for (const auto& row : kParameterTypes)
            if (row.name == *typeText) {
                param.type = row.type;
                known = true;
            }
        // Without a type neither the default nor the modes can be checked, so the parameter is not
        // added. Conditions that name it are then reported as well, as naming an unknown
        // parameter.
        if (!known) {
            e.add(child(p, "type"), "unknown parameter type " + inQuotes(*typeText) + " (bool, float, int or trigger)");
            continue;
        }
        // Every default is held as a float: true becomes 1, the integer 3 becomes 3.0. A bad
        // default is reported but the parameter is still added, which spares the conditions that
        // name it a misleading second error. Without a "default" key the field keeps its initial
        // value.
        if (field(j, "default")) {
            switch (param.type) {
                case ParameterType::Bool:
                    if (auto b = readBool(e, j, "default", p)) param.defaultValue = *b ? 1.f : 0.f;
                    break;
                case ParameterType::Float:
                    if (auto f = readNumber(e, j, "default", p, false)) param.defaultValue = *f;
                    break;
                case ParameterType::Int:
                    if (auto n = readInt(e, j, "default", p)) param.defaultValue = static_cast<float>(*n);
                    break;
                case ParameterType::Trigger:
                    e.add(child(p, "default"), "a trigger has no default (it starts clear)");
                    break;
            }
        }
        if (out.findParameter(param.name) >= 0) {
            e.add(child(p, "name"), "duplicate parameter " + inQuotes(param.name));
            continue;
        }
        out.parameters.push_back(std::move(param));
    }
}

void parseConditions(Errors& e, const json& list, const std::string& path, const AnimatorController& ctrl,
                     AnimatorTransition& out) {
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string p = child(path, i);
        const json& j = list[i];
        if (!checkObject(e, j, p, {"parameter", "mode", "value"})) continue;
        auto name = readString(e, j, "parameter", p, true);
        auto modeText = readString(e, j, "mode", p, true);
        if (!name || !modeText) continue;
        TransitionCondition cond;
        cond.parameter = ctrl.findParameter(*name);
        if (cond.parameter < 0) {
            e.add(child(p, "parameter"), "unknown parameter " + inQuotes(*name));
            continue;
        }
        const ParameterType type = ctrl.parameters[cond.parameter].type;
        const ModeRule* rule = nullptr;
        for (const auto& row : kModes)
            if (row.name == *modeText) rule = &row;
        if (!rule) {
            e.add(child(p, "mode"),
                  "unknown mode " + inQuotes(*modeText) + " (if, ifNot, greater, less, equals, notEqual)");
            continue;
        }
        if (!modeAllows(*rule, type)) {
            e.add(child(p, "mode"), "mode " + inQuotes(*modeText) + " does not apply to the " + typeName(type) +
                                        " parameter " + inQuotes(*name));
            continue;
        }
        cond.mode = rule->mode;
        if (rule->takesValue) {
            auto value = type == ParameterType::Int ? [&]() -> std::optional<float> {
                if (!field(j, "value")) {
                    e.add(child(p, "value"), "missing (an integer is required)");
                    return std::nullopt;
                }
                auto n = readInt(e, j, "value", p);
                return n ? std::optional<float>(static_cast<float>(*n)) : std::nullopt;
            }()
                : readNumber(e, j, "value", p, true);
            if (!value) continue;
            cond.threshold = *value;
        } else if (field(j, "value")) {
            e.add(child(p, "value"), "mode " + inQuotes(*modeText) + " takes no value");
            continue;
        }
        out.conditions.push_back(cond);
    }
}

std::optional<AnimatorTransition> parseTransition(Errors& e, const json& j, const std::string& path,
                                                  const AnimatorController& ctrl, const AnimatorLayer& layer,
                                                  bool fromAnyState) {
    if (!checkObject(e, j, path,
                     {"to", "exitTime", "duration", "seconds", "offset", "conditions", "canTransitionToSelf"}))
        return std::nullopt;
    const size_t before = e.count;
    AnimatorTransition t;
    if (auto to = readString(e, j, "to", path, true)) {
        t.destination = layer.findState(*to);
        if (t.destination < 0)
            e.add(child(path, "to"), "unknown state " + inQuotes(*to) + " in layer " + inQuotes(layer.name));
    }
    if (auto exit = readNumber(e, j, "exitTime", path, false)) {
        if (fromAnyState) e.add(child(path, "exitTime"), "an Any State transition has no source to exit from");
        else if (*exit < 0) e.add(child(path, "exitTime"), "must not be negative");
        t.hasExitTime = true;
        t.exitTime = *exit;
    }
    if (field(j, "duration") && field(j, "seconds"))
        e.add(path, "give either \"duration\" (a fraction of the source state's length) or \"seconds\", not both");
    if (auto d = readNumber(e, j, "duration", path, false)) {
        if (*d < 0) e.add(child(path, "duration"), "must not be negative");
        t.duration = *d;
    }
    if (auto s = readNumber(e, j, "seconds", path, false)) {
        if (*s < 0) e.add(child(path, "seconds"), "must not be negative");
        t.duration = *s;
        t.fixedDuration = true;
    }
    if (auto offset = readNumber(e, j, "offset", path, false)) {
        if (*offset < 0 || *offset > 1) e.add(child(path, "offset"), "must lie in 0..1");
        t.offset = *offset;
    }
    if (auto self = readBool(e, j, "canTransitionToSelf", path)) {
        if (!fromAnyState) e.add(child(path, "canTransitionToSelf"), "applies only to Any State transitions");
        t.canTransitionToSelf = *self;
    }
    if (const json* conditions = readArray(e, j, "conditions", path, false))
        parseConditions(e, *conditions, child(path, "conditions"), ctrl, t);
    if (e.count != before) return std::nullopt;
    if (!t.hasExitTime && t.conditions.empty()) {
        // It would fire on every frame; certainly not what the artist meant.
        e.add(path, "a transition needs an exit time or at least one condition");
        return std::nullopt;
    }
    return t;
}

// `out` may be a list inside `layer` itself. That works because appending a transition does not
// move or change the states by name that parseTransition searches.
void parseTransitionList(Errors& e, const json& owner, std::string_view key, const std::string& path,
                         const AnimatorController& ctrl, const AnimatorLayer& layer, bool fromAnyState,
                         std::vector<AnimatorTransition>& out) {
    const json* list = readArray(e, owner, key, path, false);
    if (!list) return;
    for (size_t i = 0; i < list->size(); ++i)
        if (auto t = parseTransition(e, (*list)[i], child(child(path, key), i), ctrl, layer, fromAnyState))
            out.push_back(std::move(*t));
}

struct NamedBlending {
    std::string_view name;
    LayerBlending value;
};
constexpr NamedBlending kBlendings[] = {{"override", LayerBlending::Override}, {"additive", LayerBlending::Additive}};

void parseLayers(Errors& e, const json& layers, const std::string& path, AnimatorController& ctrl) {
    if (layers.empty()) e.add(path, "a controller needs at least one layer");
    for (size_t li = 0; li < layers.size(); ++li) {
        const std::string lp = child(path, li);
        const json& lj = layers[li];
        if (!checkObject(e, lj, lp, {"name", "weight", "blending", "defaultState", "states", "anyState"})) continue;
        AnimatorLayer layer;
        auto name = readString(e, lj, "name", lp, true);
        layer.name = name.value_or("layer " + std::to_string(li));
        if (name && ctrl.findLayer(*name) >= 0) e.add(child(lp, "name"), "duplicate layer " + inQuotes(*name));
        if (auto w = readNumber(e, lj, "weight", lp, false)) {
            if (*w < 0 || *w > 1) e.add(child(lp, "weight"), "must lie in 0..1");
            layer.defaultWeight = *w;
        }
        if (auto blending = readString(e, lj, "blending", lp, false)) {
            bool known = false;
            for (const auto& row : kBlendings)
                if (row.name == *blending) {
                    layer.blending = row.value;
                    known = true;
                }
            if (!known)
                e.add(child(lp, "blending"), "unknown blending " + inQuotes(*blending) + " (override or additive)");
        }
        // States first, so transitions may name states that come later in the list.
        const json* states = readArray(e, lj, "states", lp, true);
        if (states && states->empty()) e.add(child(lp, "states"), "a layer needs at least one state");
        if (states) {
            for (size_t si = 0; si < states->size(); ++si) {
                const std::string sp = child(child(lp, "states"), si);
                const json& sj = (*states)[si];
                if (!checkObject(e, sj, sp, {"name", "clip", "speed", "loop", "transitions"})) continue;
                AnimatorState state;
                auto stateName = readString(e, sj, "name", sp, true);
                if (!stateName) continue;
                state.name = *stateName;
                if (layer.findState(state.name) >= 0)
                    e.add(child(sp, "name"),
                          "duplicate state " + inQuotes(state.name) + " in layer " + inQuotes(layer.name));
                if (auto clip = readString(e, sj, "clip", sp, false)) {
                    state.clip = ctrl.findClip(*clip);
                    if (state.clip < 0) e.add(child(sp, "clip"), "unknown clip " + inQuotes(*clip));
                    else state.loop = ctrl.clips[state.clip].loop;
                }
                if (auto speed = readNumber(e, sj, "speed", sp, false)) {
                    if (*speed < 0) e.add(child(sp, "speed"), "must not be negative");
                    state.speed = *speed;
                }
                if (auto loop = readBool(e, sj, "loop", sp)) state.loop = *loop;
                layer.states.push_back(std::move(state));
            }
            for (size_t si = 0; si < states->size(); ++si) {
                const json& sj = (*states)[si];
                if (!sj.is_object()) continue;
                // Match by name: a state that failed to parse was skipped above.
                auto n = sj.find("name");
                if (n == sj.end() || !n->is_string()) continue;
                const int index = layer.findState(n->get<std::string>());
                if (index < 0) continue;
                parseTransitionList(e, sj, "transitions", child(child(lp, "states"), si), ctrl, layer, false,
                                    layer.states[index].transitions);
            }
        }
        parseTransitionList(e, lj, "anyState", lp, ctrl, layer, true, layer.anyStateTransitions);
        if (auto def = readString(e, lj, "defaultState", lp, false)) {
            layer.defaultState = layer.findState(*def);
            if (layer.defaultState < 0) {
                e.add(child(lp, "defaultState"),
                      "unknown state " + inQuotes(*def) + " in layer " + inQuotes(layer.name));
                layer.defaultState = 0;
            }
        }
        ctrl.layers.push_back(std::move(layer));
    }
}

std::optional<json> parseJson(Errors& e, std::string_view text) {
    try {
        return json::parse(text.begin(), text.end(), nullptr, true, true);
    } catch (const json::exception& ex) {
        e.add("", std::string("not valid JSON: ") + ex.what());
        return std::nullopt;
    }
}

// `path` is the place in the controller file that names the clip file. A file that cannot be read
// is reported there; mistakes inside it are reported under the file's own name with pointers into
// that file.
void loadClipFile(Errors& parent, const std::string& name, const std::string& path, const ClipFileReader& reader,
                  AnimatorController& ctrl) {
    // Calling an empty std::function would throw, and parseController would then stop reading and
    // report only a general error.
    if (!reader) {
        parent.add(path, "clip file " + inQuotes(name) + " cannot be read here");
        return;
    }
    auto text = reader(name);
    if (!text) {
        parent.add(path, "cannot read clip file " + inQuotes(name));
        return;
    }
    // Counts from 0 for this file but writes to the parent's list.
    Errors e{name, parent.out};
    auto j = parseJson(e, *text);
    if (j && checkObject(e, *j, "", {"clips"})) {
        if (const json* clips = readArray(e, *j, "clips", "", true)) parseClipList(e, *clips, "/clips", ctrl);
    }
    // The messages are already in the shared list, but the count is not. Without this line
    // parseController would see no errors and return a controller that lacks the clips refused
    // here.
    parent.count += e.count;
}

// Cuts at the first dot, where std::filesystem's own stem cuts at the last:
// "anim/hero.controller.json" gives "hero", not "hero.controller".
std::string stem(const std::string& sourceName) {
    std::string s = std::filesystem::path(sourceName).filename().string();
    auto dot = s.find('.');
    return dot == std::string::npos ? s : s.substr(0, dot);
}

}  // namespace

// The result holds either a controller and no errors, or a null controller and at least one error.
// Standard exceptions thrown while reading are turned into an error entry and do not reach the
// caller.
ControllerLoadResult parseController(std::string_view text, const std::string& sourceName,
                                     const ClipFileReader& readClipFile) {
    ControllerLoadResult result;
    // Declared outside the try block so the handler can still add to it. It points into `result`,
    // which must therefore outlive it.
    Errors e{sourceName, &result.errors};
    try {
        auto root = parseJson(e, text);
        if (!root) return result;
        if (!checkObject(e, *root, "", {"name", "parameters", "layers", "clips", "clipFiles"})) return result;
        auto ctrl = std::make_shared<AnimatorController>();
        ctrl->source = sourceName;
        // The root's path is the empty string, so a bad name is reported at "/name". The fallback
        // applies to an absent and a bad name alike, but a bad one has also been counted as an
        // error.
        ctrl->name = readString(e, *root, "name", "", false).value_or(stem(sourceName));
        if (const json* files = readArray(e, *root, "clipFiles", "", false)) {
            for (size_t i = 0; i < files->size(); ++i) {
                const std::string p = child("/clipFiles", i);
                if (!(*files)[i].is_string()) {
                    e.add(p, std::string("expected a file name, found ") + (*files)[i].type_name());
                    continue;
                }
                loadClipFile(e, (*files)[i].get<std::string>(), p, readClipFile, *ctrl);
            }
        }
        if (const json* clips = readArray(e, *root, "clips", "", false)) parseClipList(e, *clips, "/clips", *ctrl);
        if (const json* params = readArray(e, *root, "parameters", "", false))
            parseParameters(e, *params, "/parameters", *ctrl);
        if (const json* layers = readArray(e, *root, "layers", "", true)) parseLayers(e, *layers, "/layers", *ctrl);
        // Up to here the controller may have gaps, such as a state whose clip was not found.
        // finalize runs only once nothing has failed.
        if (e.count > 0) return result;
        ctrl->finalize();
        result.controller = std::move(ctrl);
    } catch (const std::exception& ex) {
        // The readers check types before reading, so this is a last line of defence.
        e.add("", std::string("unexpected error while reading: ") + ex.what());
        result.controller.reset();
    }
    return result;
}

// The messages are both logged and returned. parseController itself logs nothing, so code that
// calls it directly has to deal with result.errors.
ControllerLoadResult loadControllerFile(const std::string& path) {
    auto readAll = [](const std::filesystem::path& p) -> std::optional<std::string> {
        std::ifstream in(p, std::ios::binary);
        if (!in) return std::nullopt;
        std::ostringstream s;
        s << in.rdbuf();
        // Without this check, a read that broke off halfway would be handed on as if it were the
        // full text.
        if (in.bad()) return std::nullopt;
        return s.str();
    };
    ControllerLoadResult result;
    auto text = readAll(path);
    if (!text) {
        result.errors.push_back(path + ": cannot read the file");
    } else {
        const auto folder = std::filesystem::path(path).parent_path();
        // Clip files are looked up from the controller's folder, not the working directory:
        // "data/hero.json" naming "walk.json" reads "data/walk.json". The lambda holds `readAll`
        // and `folder` by reference, which is enough because parseController uses it only during
        // the call.
        result = parseController(*text, path, [&](const std::string& name) { return readAll(folder / name); });
    }
    for (const auto& message : result.errors) log::error(message);
    return result;
}

}  // namespace engine
