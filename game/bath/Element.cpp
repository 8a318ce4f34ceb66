#include "game/bath/Element.h"

#include <nlohmann/json.hpp>

using namespace engine;

bool FieldCodec<Element>::read(const nlohmann::json& j, Element& out, FieldContext& ctx) {
    if (!j.is_object()) {
        ctx.error = "expected a soap entry { imgtoset, img, cost, watchvideo, Selectedbuttons }";
        return false;
    }
    // Filled apart from `out`, which therefore stays untouched when a property fails.
    Element e;
    std::string base = ctx.jsonPath;
    for (auto& [k, v] : j.items()) {
        ctx.jsonPath = base + "." + k;
        bool ok = true;
        if (k == "imgtoset") ok = FieldCodec<std::string>::read(v, e.imgtoset, ctx);
        else if (k == "img") ok = FieldCodec<ObjectTemplate>::read(v, e.img, ctx);
        else if (k == "cost") ok = FieldCodec<int>::read(v, e.cost, ctx);
        else if (k == "watchvideo") ok = FieldCodec<bool>::read(v, e.watchvideo, ctx);
        else if (k == "Selectedbuttons") ok = FieldCodec<std::vector<GameObject*>>::read(v, e.Selectedbuttons, ctx);
        else if (k != "//") {
            ctx.error = "unknown soap entry property \"" + k + "\"";
            ok = false;
        }
        if (!ok) return false;
    }
    // Restored only on success; after a failure the path still names the offending property.
    ctx.jsonPath = base;
    out = std::move(e);
    return true;
}
