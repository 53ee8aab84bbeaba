#pragma once

namespace engine {

// What an element tells the layout: its minimum, preferred and flexible sizes (-1 means it has no say)
// and the priority of its say over the others on the same object.
class LayoutElement {
public:
    virtual ~LayoutElement() = default;
    // Called before the sizes of an axis are read, children first.
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float MinWidth() const { return -1; }
    virtual float PreferredWidth() const { return -1; }
    virtual float FlexibleWidth() const { return -1; }
    virtual float MinHeight() const { return -1; }
    virtual float PreferredHeight() const { return -1; }
    virtual float FlexibleHeight() const { return -1; }
    virtual int LayoutPriority() const { return 0; }
};

// What sets rects: layout groups place children, fitters size their own rect. Horizontal runs before
// vertical, parents before children.
class LayoutController {
public:
    virtual ~LayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

}  // namespace engine
