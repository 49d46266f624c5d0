// Replaces the colours of a label, or any graphic, by a gradient over its whole mesh. It can follow a toggle, with a
// pair of colours, an outline colour and a leading mark for each of its states.
#pragma once

#include "engine/canvas/mesh_effects.h"

namespace kavrix {

class Toggle;

class GradientText : public BaseMeshEffect {
public:
    enum class Type { Vertical, Horizontal };

    static constexpr Color32 kWhite{255, 255, 255, 255};
    static constexpr Color32 kBlack{0, 0, 0, 255};

    Type GradientType = Type::Vertical;
    float Offset = 0;
    Color32 StartColor = kWhite;  // at the top or right
    Color32 EndColor = kBlack;
    Color32 OnStartColor = kWhite;
    Color32 OnEndColor = kBlack;
    Color32 OffStartColor = kWhite;
    Color32 OffEndColor = kBlack;
    Color32 OnOutlineColor = kBlack;
    Color32 OffOutlineColor = kBlack;

    void SetGradientColor(Color32 start, Color32 end);
    void SetGray(bool gray);
    void _OnToggle(bool on);

    void ModifyMesh(VertexHelper& mesh) override;
    static void Describe(kavrix::Type<GradientText>& type);

protected:
    void Start() override;

private:
    void ShowMark(bool shown);

    Handle<Toggle> _ToggleComp;
    Handle<Outline> _OutLineComp;
    std::string _InsertSpace;
    bool _IsGray = false;
};

}  // namespace kavrix
