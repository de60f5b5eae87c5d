#pragma once

#include "engine/storage/PreferenceStore.h"

#include <string>
#include <string_view>

namespace fortsack {

/// The player's settings and counters: ints, floats and texts by key, in one file of the device's data
/// directory, read on first use. All the changes of a frame reach the disk together, after `frameEnded`,
/// without the frame waiting for it; quitting and losing focus wait until they are there. A key holds one
/// type at a time: asking for another type gives the fallback.
namespace Preferences {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool Has(std::string_view key);
void Delete(std::string_view key);
void DeleteAll();

/// Every key with its value, sorted by key.
const PreferenceStore::Values& All();

/// Writes the changes now and waits until the disk has them, or the write has failed.
void Flush();

} // namespace Preferences
} // namespace fortsack
