#pragma once

#include "engine/core/EnumNames.h"
#include "engine/scene/Component.h"

namespace fortsack {

BOOST_DEFINE_ENUM_CLASS(FitMode, Unconstrained, MinSize, PreferredSize)

/// Sizes its node's rectangle from what it holds, on each axis: from its layout group's children, or else
/// from its text or its image. The canvas runs it while laying out, before the children are placed.
class ContentSizeFitter : public Component {
public:
    void Describe(Fields& fields) override;

    /// Sets the rectangle's width from its content, unless the horizontal fit is unconstrained.
    virtual void SetLayoutHorizontal();
    /// Sets the rectangle's height likewise, at the width it has.
    virtual void SetLayoutVertical();

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

private:
    void Fit(int axis, FitMode mode);
};

} // namespace fortsack
