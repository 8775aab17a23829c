/*
 * Judges a save folder against its commit log, in stages that each rely on the one before. The log
 * is read first, since its records say what the save owes; then the folder's files, the database's
 * own structure and finally the values are checked. All stages add to one list of faults, and a
 * stage that finds any keeps the later ones from running. The game's own save is opened last,
 * after SQLite has looked at the file directly.
 */
#include "reliability/KillCheck.h"

#include "engine/SqlitePreferenceStore.h"
#include "reliability/CommitLog.h"
#include "reliability/KillWriteSequence.h"
#include "reliability/OpenedSave.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <set>
#include <stdexcept>

namespace reliability {

namespace {

// The mark the store puts in the name of a file it moved aside as damaged.
constexpr std::string_view kSetAsideMark = ".corrupt-";

std::filesystem::path StoreFile(const std::filesystem::path& saveFolder) {
    return saveFolder / engine::SqlitePreferenceStore::FileName;
}

} // namespace

KillCheck::Result KillCheck::Run(const std::filesystem::path& executable,
                                 const std::filesystem::path& saveFolder,
                                 const std::filesystem::path& commitLog) {
    Result result;
    const std::vector<long long> records = CheckLog(commitLog, result);
    result.committed = static_cast<long long>(records.size());
    // A writer killed before its first write may have made no store yet; one that made it must
    // still have left it healthy.
    if (records.empty() && !std::filesystem::exists(StoreFile(saveFolder))) return result;
    CheckFiles(saveFolder, result);
    // The store would set a damaged file aside on opening, hiding what was wrong with it.
    if (!result.faults.empty()) return result;
    CheckIntegrity(StoreFile(saveFolder), result);
    // With no record there is no committed value to compare, so a healthy store is all that is
    // asked.
    if (!result.faults.empty() || records.empty()) return result;
    CheckEntries(executable, saveFolder, records.back(), result);
    return result;
}

void KillCheck::CheckFiles(const std::filesystem::path& saveFolder, Result& result) {
    if (!std::filesystem::exists(StoreFile(saveFolder))) {
        result.faults.push_back(StoreFile(saveFolder).string() + ": missing");
    }
    // The folder is scanned even when the store is missing, so a store that was moved aside gives
    // both faults, and the second explains the first. The mark is searched for anywhere in the
    // name because more text can follow it.
    for (const auto& file : std::filesystem::directory_iterator(saveFolder)) {
        if (file.path().filename().string().find(kSetAsideMark) != std::string::npos) {
            result.faults.push_back(file.path().string() + ": the store set it aside as damaged");
        }
    }
}

void KillCheck::CheckIntegrity(const std::filesystem::path& storeFile, Result& result) {
    sqlite3* db = nullptr;
    const auto fault = [&](const std::string& what) {
        result.faults.push_back(fmt::format("{}: {}", storeFile.string(), what));
    };
    // Without SQLITE_OPEN_CREATE a missing file is an error instead of a new, empty and healthy
    // database. Write access lets SQLite recover from a journal that a killed writer left behind.
    if (sqlite3_open_v2(storeFile.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        fault(std::string("cannot open: ") + sqlite3_errmsg(db));
        // SQLite usually hands back a handle even when opening fails, and it must still be closed;
        // closing null does nothing.
        sqlite3_close(db);
        return;
    }
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) != SQLITE_OK) {
        fault(std::string("integrity check: ") + sqlite3_errmsg(db));
    }
    int step = SQLITE_DONE;
    // A sound database answers with the single row "ok", a damaged one with a row for each problem
    // found, and each such row becomes a fault. When preparing failed, the statement is null and
    // the loop is skipped.
    while (statement && (step = sqlite3_step(statement)) == SQLITE_ROW) {
        const auto* finding = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        if (std::string_view(finding ? finding : "") != "ok") {
            fault(std::string("integrity check: ") + (finding ? finding : "no answer"));
        }
    }
    // Damage can also make the check itself stop with an error, which ends the loop without a row
    // to report it.
    if (statement && step != SQLITE_DONE) {
        fault(std::string("integrity check: ") + sqlite3_errmsg(db));
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
}

std::vector<long long> KillCheck::CheckLog(const std::filesystem::path& commitLog, Result& result) {
    std::vector<long long> records;
    try {
        records = CommitLog::Read(commitLog);
    } catch (const std::runtime_error& damaged) {
        result.faults.push_back(damaged.what());
        // Returning no records leaves the committed count at 0, and the fault already added stops
        // the run before the entries are compared.
        return {};
    }
    // Each writer goes on from the record before it, so the log counts 1, 2, 3, ...
    for (std::size_t line = 0; line < records.size(); ++line) {
        const long long expected = static_cast<long long>(line) + 1;
        if (records[line] != expected) {
            result.faults.push_back(fmt::format("{} line {}: write {} where {} belongs",
                                                commitLog.string(), line + 1, records[line],
                                                expected));
            return {};
        }
    }
    return records;
}

void KillCheck::CheckEntries(const std::filesystem::path& executable,
                             const std::filesystem::path& saveFolder, long long last,
                             Result& result) {
    OpenedSave opened(executable, saveFolder);
    td::SaveData& save = opened.Save();
    // The writer may have been killed between the save taking this write and the log recording it,
    // so its value is allowed but not required.
    const long long inFlight = last + 1;
    std::set<std::string> checked;
    // The latest write of each entry; older ones of the same entry were meant to be overwritten.
    for (long long write = last; write >= std::max(1LL, last - KillWriteSequence::kCycle + 1);
         --write) {
        const std::string entry = KillWriteSequence::EntryOf(write);
        // Going backwards, the first write met for an entry is its latest, so only that one is
        // compared.
        if (!checked.insert(entry).second) continue;
        const std::string held = KillWriteSequence::Read(save, write);
        if (held == KillWriteSequence::ExpectedAfter(write)) continue;
        // With last at 50, write 51 goes to the same list as write 45, so that list may hold "6,5"
        // from 45 or "2,6" from 51. Other entries get no such allowance.
        if (KillWriteSequence::EntryOf(inFlight) == entry &&
            held == KillWriteSequence::ExpectedAfter(inFlight)) {
            continue;
        }
        result.faults.push_back(fmt::format("{}: holds \"{}\", but write {} committed \"{}\"",
                                            entry, held, write,
                                            KillWriteSequence::ExpectedAfter(write)));
    }
}

} // namespace reliability
