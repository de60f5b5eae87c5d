#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace fortsack {

class FeedbackData;

/// Plays a feedback each time the button on its node is clicked.
class ButtonFeedback : public Component {
public:
    void Describe(Fields& fields) override;
    void Wake() override;

private:
    std::shared_ptr<FeedbackData> _onClickFeedback;
};

} // namespace fortsack
