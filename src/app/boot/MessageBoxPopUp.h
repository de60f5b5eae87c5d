#pragma once

#include "framework/ui/UIScreen.h"

#include <string>

namespace fortsack {

class Button;
class Text;

/// What a message popup says.
struct MessageBoxPopUpProperties : IScreenProperties {
    explicit MessageBoxPopUpProperties(std::string content) : Content(std::move(content)) {}

    std::string Content;
};

/// A popup with a message and one button that closes it.
class MessageBoxPopUp : public UIScreen<MessageBoxPopUpProperties> {
public:
    void Describe(Fields& fields) override;

protected:
    void OnCreated() override;
    void OnOpened() override;
    void OnDestroyed() override;

private:
    Ref<Text> _label;
    Ref<Button> _button;
};

/// Blocks the screen while a purchase runs.
class LoadingPanel : public UIScreen<> {};

} // namespace fortsack
