#pragma once
// The board's touch handling and cell bookkeeping. Every frame the pointer is looked up on the
// shown grid (cells numbered 1..N² row by row); a press on a dot starts its colour's line, a drag
// extends it one orthogonal neighbour at a time, and the release drops a line that did not reach
// its second dot and tests the board: every cell covered solves the level.
//
// Steps that break the rules remove the offending colour's lines: a diagonal step, doubling
// back, entering a covered cell, meeting another colour's dot. A pointer that jumps past the
// line's end to a cell that is not its neighbour is not a step at all: it is refused and the
// line waits at its end for the finger to come back.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class LineColor;

class DetectionScript : public engine::Component {
public:
    static constexpr int kColours = 5;  // 0 blue, 1 green, 2 red, 3 orange, 4 white
    static inline DetectionScript* instance = nullptr;

    std::vector<bool> UsedParts;         // per cell (number - 1): covered by a line
    std::vector<std::string> whatColor;  // per cell: "plava", "zelena", "crvena", "orange", "bela" or ""
    std::string KlikName;                // the cell the finger was last over
    std::string hit;                     // the cell under the pointer this frame ("" when none)
    int hittingNumber = 0;               // points in the line being drawn
    engine::GameObject* ParentLine = nullptr;
    engine::GameObject* LineBlue = nullptr;  // the line objects, named "CreateLine<Colour>"
    engine::GameObject* LineGreen = nullptr;
    engine::GameObject* LineRed = nullptr;
    engine::GameObject* LineOrange = nullptr;
    engine::GameObject* LineWhite = nullptr;
    LineColor* LineSpawnBlue = nullptr;  // the drawer of each colour
    LineColor* LineSpawnGreen = nullptr;
    LineColor* LineSpawnRed = nullptr;
    LineColor* LineSpawnOrange = nullptr;
    LineColor* LineSpawnWhite = nullptr;
    bool BluStart = false, RedStart = false, GreenStart = false, OrangeStart = false, WhiteStart = false;
    int BluCompleted = 0, RedCompleted = 0, GreenCompleted = 0, OrangeCompleted = 0, WhiteCompleted = 0;
    engine::GameObject* Partikal = nullptr;  // the sparkle that follows the finger
    bool startb = true;                      // no press is in progress

    // The board's place on the canvas (pixels): its centre and its width.
    engine::Vec2 BoardCenter{540, 1000};
    float BoardSize = 900;

    // Sizes the bookkeeping to an N×N grid: "3" -> 9 cells ... "7" -> 49.
    void SizeGrid(std::string size);
    int GridSize() const { return size_; }
    // The pointer's three phases, also reached by the runner's `call`.
    void Press(int cell);
    void Held(int cell);
    void Release();
    void DestroyBack();            // every line removed, every cell uncovered
    void RemoveLines(int colour);  // one colour's lines removed and its cells uncovered
    bool AllCovered() const;
    // The cell (1..N²) at a canvas position, or 0 off the board.
    int CellAt(engine::Vec2 canvas) const;
    engine::Vec3 CellCenter(int cell) const;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    static void Register(engine::ClassBuilder<DetectionScript>& b);

private:
    int size_ = 3;
    bool wasHeld_ = false;
    int drawing() const;  // the colour being drawn, or -1
    void setDrawing(int colour);
    int& state(int colour);
    LineColor* drawer(int colour) const;
    engine::GameObject* lineObject(int colour) const;
    int dotColour(int cell) const;  // from the level's dots on the shown grid, -1 when none
    void step(int colour, int cell);
    void paint() const;
};
