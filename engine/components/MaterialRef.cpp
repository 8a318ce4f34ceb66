#include "engine/components/MaterialRef.h"

#include <nlohmann/json.hpp>

namespace engine {

bool FieldCodec<MaterialRef>::read(const nlohmann::json& j, MaterialRef& out, FieldContext& ctx) {
    if (j.is_null()) {
        out = {};
        return true;
    }
    if (!j.is_string()) {
        ctx.error = "expected \"object path#material number\"";
        return false;
    }
    std::string s = j.get<std::string>();
    MaterialRef r;
    if (auto hash = s.rfind('#'); hash != std::string::npos) {
        std::string n = s.substr(hash + 1);
        if (n.empty() || n.find_first_not_of("0123456789") != std::string::npos) {
            ctx.error = "\"" + n + "\" is not a material number";
            return false;
        }
        r.index = std::stoi(n);
        s.resize(hash);
    }
    if (!FieldCodec<SpriteRenderer*>::read(nlohmann::json(s), r.renderer, ctx)) return false;
    if (r.renderer && !r.renderer->materialSlots.empty() &&
        r.index >= static_cast<int>(r.renderer->materialSlots.size())) {
        ctx.error = "object \"" + s + "\" has no material " + std::to_string(r.index);
        return false;
    }
    out = r;
    return true;
}

}  // namespace engine
