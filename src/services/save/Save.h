#pragma once

#include "engine/core/Event.h"

namespace fortsack {

class Fields;

/// The base of every save record. A record describes its members in `Describe`, which also gives their
/// order in the stored JSON.
class Save {
public:
    virtual ~Save() = default;
    virtual void Describe(Fields& fields) = 0;
};

/// The owner of a save record, which tells when the record changed.
class ISavable {
public:
    virtual ~ISavable() = default;
    /// Raised after every change of the record.
    virtual Event<>& OnChanged() = 0;
    /// The record that is written and populated; it lives as long as its owner.
    virtual Save& GetSave() = 0;
};

} // namespace fortsack
