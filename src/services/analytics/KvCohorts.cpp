/*
 * Answers variant questions from the cohort LumoQuib reports, asking anew on every call. Without a
 * cohort, both name checks are false.
 */
#include "services/analytics/KvCohorts.h"

#include "engine/content/Registered.h"
#include "flow/SurvivalScreen.h"
#include "services/LumoQuib.h"

namespace fortsack {

bool KvCohorts::IsCohort(std::string_view name) {
    const std::optional<std::string> cohort = LumoQuib::GetPlayerCohort();
    return cohort && *cohort == name;
}

// Doesn't look at the cohort: the switch comes from the survival screen's remote settings.
bool KvCohorts::SurvivalAvailable() {
    return SurvivalScreen::remoteTune.enabled;
}

// Case matters, and an empty text matches any existing cohort.
bool KvCohorts::ContainsString(std::string_view text) {
    const std::optional<std::string> cohort = LumoQuib::GetPlayerCohort();
    return cohort && cohort->find(text) != std::string::npos;
}

void CohortData::Describe(Fields& fields) {
    fields.Required("cohortName", _cohortName);
}

template class Registered<CohortData>;

} // namespace fortsack
