// Overrules the sizes that its object's other components want of a layout. A negative size leaves theirs in force.
#pragma once

#include "engine/canvas/layout/layout_rebuilder.h"
#include "engine/canvas/layout_element.h"

namespace kavrix {

class LayoutElement : public LayoutBehaviour, public ILayoutElement {
public:
    // The group above then leaves the object where it is.
    bool ignoreLayout() const { return _ignoreLayout; }
    void SetIgnoreLayout(bool ignore) { Set(_ignoreLayout, ignore); }

    float minWidth() const override { return _min.x; }
    void SetMinWidth(float width) { Set(_min.x, width); }
    float minHeight() const override { return _min.y; }
    void SetMinHeight(float height) { Set(_min.y, height); }
    float preferredWidth() const override { return _preferred.x; }
    void SetPreferredWidth(float width) { Set(_preferred.x, width); }
    float preferredHeight() const override { return _preferred.y; }
    void SetPreferredHeight(float height) { Set(_preferred.y, height); }
    float flexibleWidth() const override { return _flexible.x; }
    void SetFlexibleWidth(float weight) { Set(_flexible.x, weight); }
    float flexibleHeight() const override { return _flexible.y; }
    void SetFlexibleHeight(float weight) { Set(_flexible.y, weight); }
    int layoutPriority() const override { return 1; }

    static void Describe(Type<LayoutElement>& type);

private:
    bool _ignoreLayout = false;
    Vector2 _min{-1, -1};
    Vector2 _preferred{-1, -1};
    Vector2 _flexible{-1, -1};
};

}  // namespace kavrix
