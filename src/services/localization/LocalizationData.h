#pragma once

#include "engine/content/Asset.h"

#include <string>
#include <vector>

namespace fortsack {

/// One key with a text for each language column of its sheet.
struct LocalizationRow {
    void Describe(Fields& fields);

    std::string key;
    /// In the order of the sheet's `languageCodes`.
    std::vector<std::string> translations;
};

/// A table of translations: one column per language code.
struct LocalizationSheet {
    void Describe(Fields& fields);

    std::string name;
    std::vector<std::string> languageCodes;
    std::vector<LocalizationRow> translationRows;
};

/// The game's translations, loaded as "LocData".
class LocalizationData final : public Asset {
public:
    void Describe(Fields& fields) override;
    void Loaded() override;

    /// Null when the index is below 0; else the sheet at the index, clamped to the list.
    const LocalizationSheet* SelectedSheet() const;

    int selectedSheetIndex = -1;
    std::vector<LocalizationSheet> sheetVersions;
};

} // namespace fortsack
