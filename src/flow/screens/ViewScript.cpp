#include "flow/screens/ViewScript.h"

#include "engine/content/Registered.h"
#include "engine/scene/Node.h"

namespace fortsack {

void ViewScript::Describe(Fields& fields) {
    fields("container", _container);
}

void ViewScript::Wake() {
    if (_container && _container->IsActive())
        Hide();
    else
        active = false;
}

void ViewScript::Show() {
    if (_container)
        _container->SetActive(true);
    active = true;
}

void ViewScript::Hide() {
    if (_container)
        _container->SetActive(false);
    active = false;
}

} // namespace fortsack
