#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// Reading a run's JSON Lines trace in tests.
namespace trace {

std::vector<nlohmann::json> read(const std::filesystem::path& file);
// The events of one kind, in order.
std::vector<nlohmann::json> only(const std::vector<nlohmann::json>& events, const std::string& ev);
// Whether a clip started (a "sound" event with that clip).
bool played(const std::vector<nlohmann::json>& events, const std::string& clip);

}  // namespace trace
