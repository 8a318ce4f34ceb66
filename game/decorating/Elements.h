#pragma once
// One catalogue item: a sofa, a wall paper, a hat, a fur pattern. A plain record written in the
// scene as an object of the fields below; see InstatiateArrangItems for how each category uses
// the item's template, materials and textures.
#include <string>
#include <vector>

#include "engine/components/MaterialRef.h"
#include "engine/scene/FieldCodec.h"

struct Elements {
    bool coin = true;                               // no operation reads it
    bool watchvideo = false;                        // offered for a rewarded video instead of coins
    std::string nameofElement;                      // shown under the catalogue
    int price = 0;                                  // coins
    int tempprice = 0;                              // no operation reads it
    int buyedObject = 0;                            // 1 owned, 0 not owned; other values leave the action button alone
    engine::ObjectTemplate Template;                // placed on the anchor (furniture, hats, glasses, special outfits)
    std::string ImgOfObject;                        // no operation reads it
    std::vector<engine::MaterialRef> MatForObject;  // receive this item's textures (eyes, fur, face make-up)
    std::vector<std::string> AllTex;                // textures: decal sprite or pattern names, by category
    bool Hue = false;                               // can be tinted with the hue slider
};

template <> struct engine::FieldCodec<Elements> {
    static const char* typeName() { return "catalogue item"; }
    static bool read(const nlohmann::json& j, Elements& out, FieldContext& ctx);
    static Value toValue(const Elements& e) { return Value(e.nameofElement); }
};
