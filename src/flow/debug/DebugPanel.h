#pragma once

#include "flow/screens/ViewScript.h"

namespace fortsack {

/// The developer's panel of debug options over the run, a button per entry of `DebugOptions` labelled with
/// the entry's name. A debug build opens and closes it with the F1 key; the admin screen opens it too.
class DebugPanel : public ViewScript {
public:
    void Describe(Fields& fields) override;
    void Update() override;
    void Show() override;
    void Hide() override;
};

} // namespace fortsack
