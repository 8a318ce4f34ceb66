#include "game/minigames/snakegame/SnakeChunk.h"

#include <algorithm>
#include <cmath>

#include "game/minigames/snakegame/SnakeIso.h"

namespace {
std::vector<SnakeChunk*> chunks;
}

const std::vector<SnakeChunk*>& SnakeChunk::live() { return chunks; }

void SnakeChunk::OnEnable() {
    if (std::find(chunks.begin(), chunks.end(), this) == chunks.end()) chunks.push_back(this);
}

void SnakeChunk::OnDisable() { std::erase(chunks, this); }

bool SnakeChunk::tileUnder(float x, float z) {
    constexpr float half = kTile / 2;
    for (const SnakeChunk* c : chunks) {
        const engine::Vec3 o = snakeiso::worldPoint(c->gameObject());
        for (const engine::Vec3& t : c->Cells)
            if (std::fabs(o.x + t.x - x) <= half && std::fabs(o.z + t.z - z) <= half) return true;
    }
    return false;
}

uint8_t SnakeChunk::hiddenSides(size_t i) {
    if (hidden_.size() != Cells.size()) {
        hidden_.assign(Cells.size(), 0);
        const auto at = [&](float x, float z) {
            for (const engine::Vec3& c : Cells)
                if (std::fabs(c.x - x) < 0.01f && std::fabs(c.z - z) < 0.01f) return true;
            return false;
        };
        for (size_t k = 0; k < Cells.size(); ++k)
            hidden_[k] = static_cast<uint8_t>((at(Cells[k].x - kTile, Cells[k].z) ? 1 : 0) |
                                              (at(Cells[k].x, Cells[k].z - kTile) ? 2 : 0));
    }
    return i < hidden_.size() ? hidden_[i] : 0;
}

void SnakeChunk::Register(engine::ClassBuilder<SnakeChunk>& b) { b.field("Cells", &SnakeChunk::Cells); }

ZUZU_REGISTER_COMPONENT(SnakeChunk)
