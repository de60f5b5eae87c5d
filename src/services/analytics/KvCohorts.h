#pragma once

#include "engine/content/Asset.h"

#include <string>
#include <string_view>

namespace fortsack {

/// The player's A/B test group as the game's variant switches ask for it: a switch is on only when the
/// group's name equals its own exactly.
namespace KvCohorts {

/// Whether the player is in the group of this exact name; never without a group.
bool IsCohort(std::string_view name);
/// Whether the survival mode is offered (its remote item's switch).
bool SurvivalAvailable();
/// Whether the player's group exists and contains the text.
bool ContainsString(std::string_view text);

} // namespace KvCohorts

/// A test group named by content.
class CohortData final : public Asset {
public:
    void Describe(Fields& fields) override;

    const std::string& CohortName() const { return _cohortName; }
    bool IsCurrentCohort() const { return KvCohorts::IsCohort(_cohortName); }

private:
    std::string _cohortName;
};

} // namespace fortsack
