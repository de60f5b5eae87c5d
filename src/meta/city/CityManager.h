#pragma once

namespace fortsack {

/// The remote item of the older city meta.
struct CityManagerRemote {
    /// The level index from which the city opens.
    int unlocksAfterLevel = 15;
};

/// The older city meta. So far only its remote item, which the daily reminder reads.
class CityManager {
public:
    using CityManagerRemote = fortsack::CityManagerRemote;

    /// Defaults until the publisher's SDK has started.
    static inline CityManagerRemote remoteTune;
};

} // namespace fortsack
