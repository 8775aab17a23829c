/*
 * Reads the volume rows into a list and answers lookups from it. Each row is parsed and checked,
 * then compared with the rows already accepted, and only then added. The first bad row throws, so
 * Load never returns a partly filled table.
 */
#include "battle/SFXCFG.h"

#include "engine/DataError.h"
#include "engine/JsonFieldReader.h"
#include "engine/TableFile.h"

#include <algorithm>

namespace td {

namespace {

using Pointer = nlohmann::json::json_pointer;

const std::string kFileName = std::string(SFXCFG::kFile) + ".json";

SFXCFG_Data ReadRow(const nlohmann::json& row, const Pointer& where) {
    SFXCFG_Data data;
    engine::JsonFieldReader fields(row, kFileName, where);
    fields("SFXName", data.SFXName)("Volume", data.Volume);
    fields.RejectUnknown({});
    if (data.SFXName.empty()) {
        throw engine::DataError::AtField(kFileName, where / "SFXName", "expected a clip's name");
    }
    if (data.Volume < 0) {
        throw engine::DataError::AtField(kFileName, where / "Volume", "expected 0 or more");
    }
    return data;
}

// Two rows for one clip would leave the designer guessing which volume plays.
void RejectRepeat(const std::vector<SFXCFG_Data>& rows, const SFXCFG_Data& row,
                  const Pointer& where) {
    // Only earlier rows are searched, so the error points at the second of two equal names.
    if (std::ranges::find(rows, row.SFXName, &SFXCFG_Data::SFXName) != rows.end()) {
        throw engine::DataError::AtField(kFileName, where / "SFXName",
                                         "the clip " + row.SFXName + " already has a row");
    }
}

} // namespace

SFXCFG SFXCFG::Load(const engine::Resources& resources) {
    SFXCFG cfg;
    engine::TableFile::ForEachRow(resources, kFile, "DataList",
                                  [&](const nlohmann::json& row, const Pointer& where) {
                                      SFXCFG_Data data = ReadRow(row, where);
                                      // Must run before the row is added, or the row would find
                                      // itself and be rejected as a repeat.
                                      RejectRepeat(cfg.DataList, data, where);
                                      cfg.DataList.push_back(std::move(data));
                                  });
    return cfg;
}

float SFXCFG::VolumeOf(std::string_view clipName) const {
    // The whole name must match: a row for "ArrowHit-2" says nothing about "ArrowHit".
    const auto row = std::ranges::find(DataList, clipName, &SFXCFG_Data::SFXName);
    // A row with volume 0 yields 0; the default applies only when no row is found.
    return row == DataList.end() ? 1.0f : row->Volume;
}

} // namespace td
