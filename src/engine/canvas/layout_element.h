// What a component wants of the layout around it. A negative size is no opinion; of several elements on one object,
// those of the highest priority count. A change is announced with CanvasUpdateRegistry::MarkLayoutForRebuild.
#pragma once

namespace kavrix {

class ILayoutElement {
public:
    // Called, children first, before the widths or the heights are read. Heights may depend on the settled width.
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}

    virtual float minWidth() const { return 0; }
    virtual float preferredWidth() const = 0;
    virtual float flexibleWidth() const { return -1; }
    virtual float minHeight() const { return 0; }
    virtual float preferredHeight() const = 0;
    virtual float flexibleHeight() const { return -1; }
    virtual int layoutPriority() const { return 0; }

protected:
    ~ILayoutElement() = default;
};

}  // namespace kavrix
