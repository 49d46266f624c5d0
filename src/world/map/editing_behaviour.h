// The base of the components that maps are authored with. While one is selected it draws itself over the cameras that
// show gizmos.
#pragma once

#include "engine/render/shape_batch.h"
#include "engine/scene/behaviour.h"

namespace kavrix {

class EditingBehaviour : public Behaviour {
public:
    bool IsSelect() const { return _isSelect; }
    void SetIsSelect(bool selected) { _isSelect = selected; }

    static void Describe(Type<EditingBehaviour>& type);

private:
    virtual void OnDrawGizmosSelected(ShapeBatch& shapes) = 0;

    bool _isSelect = false;
    Gizmo _gizmo{[this](ShapeBatch& shapes) {
        if (_isSelect && isActiveAndEnabled()) OnDrawGizmosSelected(shapes);
    }};
};

}  // namespace kavrix
