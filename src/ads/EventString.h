#pragma once

#include <string>

namespace fortsack {

/// The scenario names under which ad decisions are reported: a prefix and the scenario's number.
class EventString {
public:
    static std::string scenario_rv_show_x(int number) { return "scenario_rv_show_" + std::to_string(number); }
    static std::string scenario_rv_click_x(int number) {
        return "scenario_rv_click_" + std::to_string(number);
    }
    static std::string scenario_inter_x(int number) { return "scenario_inter_" + std::to_string(number); }
    static std::string scenario_native_x(int number) { return "scenario_native_" + std::to_string(number); }
    static std::string scenario_rv_x(int number) { return "scenario_rv_" + std::to_string(number); }
};

} // namespace fortsack
