// Plays the cells of a sprite sheet on its object's quad, in real time, by rewriting the texture coordinates of the
// object's own copy of the mesh. Enabling it starts it afresh.
#pragma once

#include "engine/scene/behaviour.h"

namespace kavrix {

class Mesh;

class kAnimatedTexture_Ext : public Behaviour {
public:
    int colCount = 4;
    int rowCount = 4;
    // The first cell, counted from the top left corner.
    int rowNumber = 0;
    int colNumber = 0;
    int totalCells = 4;
    int fps = 10;
    bool playOnce = true;
    bool stopAtEnd = false;  // keep the last cell; otherwise the coordinates collapse to the origin

    bool isEnd() const { return _isEnd; }
    // The lower left corner of the cell shown last.
    Vector2 offset() const { return _offset; }

    static void Describe(Type<kAnimatedTexture_Ext>& type);

private:
    void OnEnable() override { Restart(); }
    void Start() override;
    void Update() override;

    void Restart();
    void ShowCell(int cell);

    std::shared_ptr<Mesh> _showMesh;
    Vector2 _offset;
    float _startTime = 0;
    bool _isEnd = false;
};

}  // namespace kavrix
