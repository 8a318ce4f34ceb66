#include "game/decorating/Elements.h"

#include <nlohmann/json.hpp>

using namespace engine;

bool FieldCodec<Elements>::read(const nlohmann::json& j, Elements& out, FieldContext& ctx) {
    if (!j.is_object()) {
        ctx.error = "expected a catalogue item { nameofElement, price, Template, ... }";
        return false;
    }
    Elements e;
    std::string base = ctx.jsonPath;
    for (auto& [k, v] : j.items()) {
        ctx.jsonPath = base + "." + k;
        bool ok = true;
        if (k == "coin") ok = FieldCodec<bool>::read(v, e.coin, ctx);
        else if (k == "watchvideo") ok = FieldCodec<bool>::read(v, e.watchvideo, ctx);
        else if (k == "nameofElement") ok = FieldCodec<std::string>::read(v, e.nameofElement, ctx);
        else if (k == "price") ok = FieldCodec<int>::read(v, e.price, ctx);
        else if (k == "tempprice") ok = FieldCodec<int>::read(v, e.tempprice, ctx);
        else if (k == "buyedObject") ok = FieldCodec<int>::read(v, e.buyedObject, ctx);
        else if (k == "Template") ok = FieldCodec<ObjectTemplate>::read(v, e.Template, ctx);
        else if (k == "ImgOfObject") ok = FieldCodec<std::string>::read(v, e.ImgOfObject, ctx);
        else if (k == "MatForObject") ok = FieldCodec<std::vector<MaterialRef>>::read(v, e.MatForObject, ctx);
        else if (k == "AllTex") ok = FieldCodec<std::vector<std::string>>::read(v, e.AllTex, ctx);
        else if (k == "Hue") ok = FieldCodec<bool>::read(v, e.Hue, ctx);
        else if (k != "//") {
            ctx.error = "unknown catalogue item property \"" + k + "\"";
            ok = false;
        }
        if (!ok) return false;
    }
    ctx.jsonPath = base;
    out = std::move(e);
    return true;
}
