#pragma once
// One soap of the bath's list: its icon in the offer panel, the model put into the soap holder,
// its price and its three markers. A plain record written in the scene as an object of the
// fields below; BathRoomManager reads it.
#include <string>
#include <vector>

#include "engine/scene/FieldCodec.h"

struct Element {
    std::string imgtoset;                              // sprite of the soap's icon in the offer panel
    engine::ObjectTemplate img;                        // the soap model placed in the soap holder
    int cost = 0;                                      // price in coins, >= 0
    bool watchvideo = false;                           // not for sale: selecting it does nothing
    std::vector<engine::GameObject*> Selectedbuttons;  // markers: [0] locked, [1] owned, [2] selected
};

template <> struct engine::FieldCodec<Element> {
    static const char* typeName() { return "soap entry"; }
    static bool read(const nlohmann::json& j, Element& out, FieldContext& ctx);
    static Value toValue(const Element& e) { return Value(e.cost); }
};
