#include "engine/SqlitePreferenceStore.h"

#include "engine/Log.h"
#include "engine/PrivateFiles.h"

#include <fmt/chrono.h>
#include <fmt/format.h>
#include <pwd.h>
#include <sqlite3.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string_view>
#include <system_error>
#include <utility>
#include <variant>

namespace engine {

namespace fs = std::filesystem;

namespace {

// Every SQLite file starts with these 16 bytes. Looking at them before SQLite touches a file
// keeps SQLite from "recovering" a journal that sits beside a foreign file, so that journal goes
// aside with it as it was.
constexpr std::string_view SqliteHeader{"SQLite format 3\0", 16};

// `id` keeps the order keys were first set in: the upsert below leaves it alone on overwrite.
// It is a declared INTEGER PRIMARY KEY because VACUUM may renumber a bare rowid.
constexpr const char* CreateTableSql = "CREATE TABLE preferences (id INTEGER PRIMARY KEY, "
                                       "key TEXT NOT NULL UNIQUE, value TEXT NOT NULL)";
constexpr std::string_view TableShape = "id INTEGER, key TEXT, value TEXT";
constexpr const char* ShapeSql =
    "SELECT name || ' ' || type FROM pragma_table_info('preferences') ORDER BY cid";
constexpr const char* TablesSql = "SELECT name FROM sqlite_schema WHERE type = 'table' AND name "
                                  "NOT LIKE 'sqlite\\_%' ESCAPE '\\' "
                                  "ORDER BY name";

constexpr const char* SetSql = "INSERT INTO preferences (key, value) VALUES (?1, ?2) "
                               "ON CONFLICT (key) DO UPDATE SET value = excluded.value";
constexpr const char* GetSql = "SELECT value FROM preferences WHERE key = ?1";
constexpr const char* DeleteSql = "DELETE FROM preferences WHERE key = ?1";
constexpr const char* KeysSql = "SELECT key FROM preferences ORDER BY id";

// Each write runs alone in autocommit, so it is its own transaction. In WAL mode with
// synchronous=FULL its commit appends to the log and syncs it before the call returns, which
// survives a killed game and a power cut alike (NORMAL would only survive the first). WAL rather
// than a rollback journal because the game writes often (every coin, every setting): a WAL commit
// is one sync of an appended file, where a rollback journal must sync the journal, then the
// database, then remove the journal on every write. SQLite folds the log back into the file when
// the last connection closes, so a save that is not in use is a single file. Where WAL cannot
// work SQLite keeps its rollback journal, which with FULL is just as durable, only slower.
constexpr const char* DurabilitySql = "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL";

// Takes the write lock and lets it go, so that a file this session could not write (read-only,
// or held by another program) is known at the start and not at the first thing the player earns.
constexpr const char* WritableSql = "BEGIN IMMEDIATE; ROLLBACK";

// Long enough to ride out another copy of the game folding its log back, short enough that a
// lock nobody releases shows up as a logged error instead of a frozen game.
constexpr int BusyTimeoutMs = 2000;

// The files SQLite may keep beside a database; a damaged file takes them along.
constexpr std::array<std::string_view, 3> SiblingSuffixes{"-wal", "-journal", "-shm"};

// Why a file cannot serve as the store. Only a damaged file is moved aside: a locked file, a
// folder in the way or missing permissions say nothing about the file, which may be fine.
struct OpenFault {
    bool damaged;
    std::string what;
    int code = SQLITE_ERROR;
};

bool IsDamage(int code) {
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
    case SQLITE_READONLY:
    case SQLITE_INTERRUPT:
    case SQLITE_IOERR:
    case SQLITE_FULL:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return false;
    default:
        return true;
    }
}

// The faults the system explains better than SQLite does: SQLite says "disk I/O error", errno
// says the disk is full or the file too large.
bool HasSystemCause(int code) {
    switch (code & 0xff) {
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
    case SQLITE_FULL:
    case SQLITE_READONLY:
    case SQLITE_PERM:
        return true;
    default:
        return false;
    }
}

// The system's words for an error number, begun in lower case to run on in a sentence.
std::string SystemWords(std::error_code error) {
    std::string words = error.message();
    if (!words.empty() && words[0] >= 'A' && words[0] <= 'Z') words[0] = char(words[0] - 'A' + 'a');
    return words;
}

// Whether errno, cleared before each call into SQLite, still holds the cause: for a refused
// write it does (SQLite keeps no cause for a write past the file size limit); for a file that
// cannot be opened SQLite has looked at other files since.
bool ErrnoIsTheCause(int code) {
    return (code & 0xff) == SQLITE_IOERR || (code & 0xff) == SQLITE_FULL;
}

// SQLite's message for the fault that `code` reports, and the system's cause when it has one.
std::string Reason(sqlite3* db, int code) {
    std::string reason = sqlite3_errmsg(db);
    int system = sqlite3_system_errno(db);
    if (system == 0 && ErrnoIsTheCause(code)) system = errno;
    if (HasSystemCause(code) && system != 0) {
        reason += ": " + SystemWords(std::error_code(system, std::system_category()));
    }
    return reason;
}

OpenFault FaultOf(sqlite3* db, int code) {
    return {IsDamage(code), Reason(db, code), code};
}

// What keeps a file from being written: the file itself, or the folder its journals go in.
std::string WhyReadOnly(const fs::path& file) {
    if (::access(file.c_str(), W_OK) != 0 && errno != ENOENT) {
        return "the file: " + SystemWords(std::error_code(errno, std::system_category()));
    }
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    if (::access(folder.c_str(), W_OK) != 0) {
        return "its folder: " + SystemWords(std::error_code(errno, std::system_category()));
    }
    return {};
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    const auto size = static_cast<std::size_t>(sqlite3_column_bytes(statement, column));
    return text ? std::string(text, size) : std::string();
}

std::string Join(const std::vector<std::string>& parts) {
    std::string joined;
    for (const std::string& part : parts) joined += (joined.empty() ? "" : ", ") + part;
    return joined;
}

// Keys and values go in as bound text with their length, so quotes, semicolons and NUL bytes
// stay data and never become SQL. StatementUse drops the binding before the text goes away.
int BindText(sqlite3_stmt* statement, int index, const std::string& text) {
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
}

// Resets a statement and drops its parameters when a call is done with it. A read left unreset
// would hold its snapshot open and keep the log from ever being folded back into the file.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* used)
        : statement(used) {}
    ~StatementUse() {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

private:
    sqlite3_stmt* statement;
};

std::optional<OpenFault> Execute(sqlite3* db, const char* sql) {
    errno = 0;
    const int code = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (code == SQLITE_OK) return std::nullopt;
    return FaultOf(db, code);
}

// Runs `sql` to its end, keeping the first column of each row.
std::optional<OpenFault> Rows(sqlite3* db, const char* sql, std::vector<std::string>& rows) {
    sqlite3_stmt* statement = nullptr;
    errno = 0;
    int code = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (code == SQLITE_OK) {
        while ((code = sqlite3_step(statement)) == SQLITE_ROW)
            rows.push_back(ColumnText(statement, 0));
    }
    std::optional<OpenFault> fault;
    if (code != SQLITE_DONE) fault = FaultOf(db, code);
    sqlite3_finalize(statement);
    return fault;
}

// A non-empty file that does not start like an SQLite file cannot be one.
std::optional<OpenFault> CheckHeader(const fs::path& file) {
    std::error_code error;
    if (!fs::is_regular_file(file, error)) return std::nullopt;
    const std::uintmax_t size = fs::file_size(file, error);
    if (error || size == 0) return std::nullopt;

    std::ifstream in(file, std::ios::binary);
    if (!in.is_open()) return std::nullopt; // SQLite will say why it cannot be read
    std::array<char, SqliteHeader.size()> header{};
    in.read(header.data(), header.size());
    const std::string_view start(header.data(), static_cast<std::size_t>(in.gcount()));
    if (start == SqliteHeader) return std::nullopt;
    return OpenFault{true, "it is not an SQLite database"};
}

// Reads the whole file, which for a store of a few hundred keys costs nothing worth saving, and
// finds damage the schema alone does not show (a page of rows scribbled over).
std::optional<OpenFault> CheckIntegrity(sqlite3* db) {
    std::vector<std::string> findings;
    if (auto fault = Rows(db, "PRAGMA quick_check", findings)) return fault;
    if (findings.size() == 1 && findings.front() == "ok") return std::nullopt;
    return OpenFault{true,
                     "integrity check: " + (findings.empty() ? "no answer" : findings.front())};
}

// A database without tables is a new store and gets ours; one with our table in its shape is
// ours; anything else is somebody else's database or a store of ours that went wrong.
std::optional<OpenFault> CheckOrCreateTable(sqlite3* db) {
    std::vector<std::string> columns;
    if (auto fault = Rows(db, ShapeSql, columns)) return fault;
    if (!columns.empty()) {
        if (Join(columns) == TableShape) return std::nullopt;
        return OpenFault{true, "its preferences table has the columns " + Join(columns)};
    }
    std::vector<std::string> tables;
    if (auto fault = Rows(db, TablesSql, tables)) return fault;
    if (!tables.empty()) return OpenFault{true, "it holds other tables: " + Join(tables)};
    return Execute(db, CreateTableSql);
}

// SQLite opens a file it may not write read-only, without a word, and even takes the write lock
// on it; the first write would be the first to fail.
std::optional<OpenFault> CheckWritable(sqlite3* db) {
    if (sqlite3_db_readonly(db, "main") != 1) return std::nullopt;
    return OpenFault{false, sqlite3_errstr(SQLITE_READONLY), SQLITE_READONLY};
}

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
    return fs::path(file.native() + std::string(suffix));
}

bool TakenWithSiblings(const fs::path& file) {
    std::error_code ignored;
    if (fs::exists(file, ignored)) return true;
    for (std::string_view suffix : SiblingSuffixes) {
        if (fs::exists(WithSuffix(file, suffix), ignored)) return true;
    }
    return false;
}

std::string UtcStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    return fmt::format("{:%Y%m%dT%H%M%SZ}", utc);
}

// `<file>.corrupt-<UTC time>`, numbered when a file was already set aside within that second.
fs::path AsideName(const fs::path& file) {
    const std::string base = file.native() + ".corrupt-" + UtcStamp();
    fs::path candidate = base;
    for (int number = 2; TakenWithSiblings(candidate); ++number) {
        candidate = base + "-" + std::to_string(number);
    }
    return candidate;
}

struct Aside {
    fs::path target;
    std::vector<std::string> siblings; // the journal suffixes that went along
};

// Moves `file` and its journals aside under one new name. The journals keep their suffixes so
// that the copy still opens together with them for anyone who wants to rescue it.
std::variant<Aside, std::string> SetAside(const fs::path& file) {
    Aside aside{AsideName(file), {}};
    std::error_code error;
    fs::rename(file, aside.target, error);
    if (error) return error.message();
    for (std::string_view suffix : SiblingSuffixes) {
        const fs::path sibling = WithSuffix(file, suffix);
        if (!fs::exists(sibling, error)) continue;
        fs::rename(sibling, WithSuffix(aside.target, suffix), error);
        if (error) {
            return fmt::format("the file went to {} but its {} stayed: {}", aside.target.string(),
                               suffix, error.message());
        }
        aside.siblings.emplace_back(suffix);
    }
    return aside;
}

std::string WhatMoved(const Aside& aside) {
    if (aside.siblings.empty()) return "it";
    return "it and its " + Join(aside.siblings);
}

// A store made before stores were private, and the journals beside it, lose the bits that let
// others read them. One that cannot be narrowed still serves; the log says so.
void KeepPrivate(const fs::path& file) {
    std::vector<fs::path> files{file};
    for (std::string_view suffix : SiblingSuffixes) files.push_back(WithSuffix(file, suffix));
    for (const fs::path& each : files) {
        if (const std::error_code error = PrivateFiles::Narrow(each)) {
            Log::Warning(fmt::format("Preference store {}: cannot make {} private ({})",
                                     file.string(), each.string(), SystemWords(error)));
        }
    }
}

} // namespace

// One open database and the statements the store runs on it, finalised and closed together.
class SqlitePreferenceStore::Connection {
public:
    struct Opening {
        // Null only when not even memory could hold the values.
        std::unique_ptr<Connection> connection;
        // Why the file could not serve, when this session keeps its values in memory.
        std::optional<std::string> fault;
    };

    // The store in `file`, made for the owner alone. A damaged file is set aside for a new one;
    // when the file cannot be used at all this session keeps its values in memory.
    static Opening Open(const fs::path& file, Purpose purpose);

    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    sqlite3* const db;
    sqlite3_stmt* set = nullptr;
    sqlite3_stmt* get = nullptr;
    sqlite3_stmt* remove = nullptr;
    sqlite3_stmt* keys = nullptr;

private:
    using Opened = std::variant<std::unique_ptr<Connection>, OpenFault>;

    explicit Connection(sqlite3* database)
        : db(database) {}

    static Opened OpenFile(const fs::path& file, Purpose purpose);
    static Opened OpenMemory();
    static Opened Prepared(std::unique_ptr<Connection> connection);
    // `why` for the log, `fault` for the owner.
    static Opening SessionOnly(const std::string& why, const std::string& fault);
};

SqlitePreferenceStore::Connection::Opening
SqlitePreferenceStore::Connection::Open(const fs::path& file, Purpose purpose) {
    const std::string name = file.string();
    if (file.has_parent_path()) {
        if (const std::error_code error = PrivateFiles::CreateFolders(file.parent_path())) {
            const std::string why = "its folder cannot be made: " + SystemWords(error);
            return SessionOnly(fmt::format("Preference store {}: {}", name, why), why);
        }
    }
    KeepPrivate(file);

    Opened opened = OpenFile(file, purpose);
    if (auto* ready = std::get_if<std::unique_ptr<Connection>>(&opened)) {
        return {std::move(*ready), std::nullopt};
    }
    OpenFault fault = std::get<OpenFault>(opened);
    if ((fault.code & 0xff) == SQLITE_READONLY) {
        if (const std::string why = WhyReadOnly(file); !why.empty()) fault.what += " (" + why + ")";
    }
    if (!fault.damaged) {
        return SessionOnly(
            fmt::format("Preference store {} cannot be opened ({})", name, fault.what), fault.what);
    }

    const auto setAside = SetAside(file);
    if (const auto* failure = std::get_if<std::string>(&setAside)) {
        return SessionOnly(fmt::format("Preference store {} is damaged ({}) and cannot be moved "
                                       "aside ({})",
                                       name, fault.what, *failure),
                           fault.what);
    }
    const Aside& aside = std::get<Aside>(setAside);
    Log::Warning(fmt::format("Preference store {} is damaged ({}); moved {} to {} and started an "
                             "empty store",
                             name, fault.what, WhatMoved(aside), aside.target.string()));

    opened = OpenFile(file, purpose);
    if (auto* ready = std::get_if<std::unique_ptr<Connection>>(&opened)) {
        return {std::move(*ready), std::nullopt};
    }
    const std::string& afresh = std::get<OpenFault>(opened).what;
    return SessionOnly(
        fmt::format("Preference store {} cannot be started afresh ({})", name, afresh), afresh);
}

SqlitePreferenceStore::Connection::Opened
SqlitePreferenceStore::Connection::OpenFile(const fs::path& file, Purpose purpose) {
    if (auto fault = CheckHeader(file)) return *fault;
    // Made here rather than by SQLite, whose files are readable by all; the journals SQLite adds
    // beside it take its mode.
    if (const std::error_code error = PrivateFiles::CreateFile(file)) {
        return OpenFault{false, SystemWords(error)};
    }
    sqlite3* db = nullptr;
    errno = 0;
    const int code =
        sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    std::unique_ptr<Connection> connection(new Connection(db)); // closes db on every way out
    if (code != SQLITE_OK) return FaultOf(db, code);
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, BusyTimeoutMs);

    // Only reads until the file is known to be ours, so that a foreign file goes aside unchanged.
    if (auto fault = CheckIntegrity(db)) return *fault;
    if (auto fault = CheckOrCreateTable(db)) return *fault;
    if (auto fault = Execute(db, DurabilitySql)) return *fault;
    if (purpose == Purpose::Keeping) {
        if (auto fault = Execute(db, WritableSql)) return *fault;
        if (auto fault = CheckWritable(db)) return *fault;
    }
    return Prepared(std::move(connection));
}

SqlitePreferenceStore::Connection::Opened SqlitePreferenceStore::Connection::OpenMemory() {
    sqlite3* db = nullptr;
    const int code = sqlite3_open_v2(
        ":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_MEMORY, nullptr);
    std::unique_ptr<Connection> connection(new Connection(db));
    if (code != SQLITE_OK) return FaultOf(db, code);
    if (auto fault = Execute(db, CreateTableSql)) return *fault;
    return Prepared(std::move(connection));
}

SqlitePreferenceStore::Connection::Opened
SqlitePreferenceStore::Connection::Prepared(std::unique_ptr<Connection> connection) {
    const std::pair<sqlite3_stmt**, const char*> statements[] = {
        {&connection->set, SetSql},
        {&connection->get, GetSql},
        {&connection->remove, DeleteSql},
        {&connection->keys, KeysSql},
    };
    for (const auto& [statement, sql] : statements) {
        const int code = sqlite3_prepare_v3(connection->db, sql, -1, SQLITE_PREPARE_PERSISTENT,
                                            statement, nullptr);
        if (code != SQLITE_OK) return FaultOf(connection->db, code);
    }
    return connection;
}

// The game plays on with what it sets this session; the file stays as it was for the player
// (or support) to look at.
SqlitePreferenceStore::Connection::Opening
SqlitePreferenceStore::Connection::SessionOnly(const std::string& why, const std::string& fault) {
    Log::Error(why + "; preferences set in this session will not be kept");
    Opened opened = OpenMemory();
    if (auto* ready = std::get_if<std::unique_ptr<Connection>>(&opened)) {
        return {std::move(*ready), fault};
    }
    Log::Error("Preference store: cannot keep preferences even in memory (" +
               std::get<OpenFault>(opened).what + ")");
    return {nullptr, fault};
}

SqlitePreferenceStore::Connection::~Connection() {
    for (sqlite3_stmt* statement : {set, get, remove, keys}) sqlite3_finalize(statement);
    sqlite3_close_v2(db);
}

fs::path SqlitePreferenceStore::DefaultFolder(std::string_view programName) {
    return DataHome() / programName;
}

fs::path SqlitePreferenceStore::DataHome() {
    // A relative XDG_DATA_HOME is invalid by the XDG rules and is ignored like an empty one.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) {
        const fs::path folder(data);
        if (folder.is_absolute()) return folder;
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return fs::path(home) / ".local" / "share";
    }
    // No HOME (a stripped environment): the account's home from the user database, and failing
    // that the current folder, which at least keeps the save somewhere the player can find it.
    std::array<char, 4096> buffer{};
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        found->pw_dir && *found->pw_dir) {
        return fs::path(found->pw_dir) / ".local" / "share";
    }
    return fs::path(".local") / "share";
}

std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::OpenInFolder(const fs::path& folder,
                                                                           Purpose purpose) {
    return std::make_unique<SqlitePreferenceStore>(folder / FileName, purpose);
}

SqlitePreferenceStore::SqlitePreferenceStore(fs::path file, Purpose purpose)
    : path(std::move(file)) {
    Connection::Opening opening = Connection::Open(path, purpose);
    connection = std::move(opening.connection);
    if (opening.fault) firstFault = Fault{Fault::Kind::CannotOpen, path.string(), *opening.fault};
}

SqlitePreferenceStore::~SqlitePreferenceStore() = default;

void SqlitePreferenceStore::SetString(const std::string& key, const std::string& value) {
    lastFailure.clear();
    if (const std::optional<std::string> why =
            Run(connection ? connection->set : nullptr, key, &value)) {
        ReportFailure("a value cannot be written", *why, true);
    }
}

std::string SqlitePreferenceStore::GetString(const std::string& key) const {
    return Find(key).value_or(std::string());
}

bool SqlitePreferenceStore::HasKey(const std::string& key) const {
    return Find(key).has_value();
}

void SqlitePreferenceStore::DeleteKey(const std::string& key) {
    lastFailure.clear();
    if (const std::optional<std::string> why =
            Run(connection ? connection->remove : nullptr, key, nullptr)) {
        ReportFailure("a value cannot be deleted", *why, true);
    }
}

// Nothing waits to be written: every write was synced before its call returned.
void SqlitePreferenceStore::Flush() {}

std::vector<std::string> SqlitePreferenceStore::Keys() const {
    lastFailure.clear();
    std::vector<std::string> keys;
    if (!connection) return keys;
    std::optional<std::string> why;
    {
        sqlite3_stmt* statement = connection->keys;
        const StatementUse use(statement);
        errno = 0;
        int code = SQLITE_OK;
        while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
            keys.push_back(ColumnText(statement, 0));
        }
        if (code != SQLITE_DONE) why = Reason(connection->db, code);
    }
    if (why) ReportFailure("the keys cannot be listed", *why, false);
    return keys;
}

std::optional<std::string> SqlitePreferenceStore::Find(const std::string& key) const {
    lastFailure.clear();
    if (!connection) return std::nullopt;
    std::string why;
    {
        sqlite3_stmt* statement = connection->get;
        const StatementUse use(statement);
        errno = 0;
        int code = BindText(statement, 1, key);
        if (code == SQLITE_OK) {
            code = sqlite3_step(statement);
            if (code == SQLITE_ROW) return ColumnText(statement, 0);
            if (code == SQLITE_DONE) return std::nullopt;
        }
        why = Reason(connection->db, code);
    }
    ReportFailure("a value cannot be read", why, false);
    return std::nullopt;
}

std::optional<std::string> SqlitePreferenceStore::Run(sqlite3_stmt* statement,
                                                      const std::string& key,
                                                      const std::string* value) const {
    if (!statement) return "the store is not open";
    const StatementUse use(statement);
    errno = 0;
    int code = BindText(statement, 1, key);
    if (code == SQLITE_OK && value) code = BindText(statement, 2, *value);
    if (code == SQLITE_OK) code = sqlite3_step(statement);
    if (code == SQLITE_DONE) return std::nullopt;
    return Reason(connection->db, code);
}

// The key is left out: it is the owner's name for the value, often encoded, and the owner says
// which value it was when it hears of the failure. The log may call back into the store (a
// listener that records faults), so every statement is reset by now, the fault is kept first,
// and this call's reason is put back last.
void SqlitePreferenceStore::ReportFailure(std::string_view action, const std::string& why,
                                          bool lostWrite) const {
    if (lostWrite && !firstFault) firstFault = Fault{Fault::Kind::WriteLost, path.string(), why};
    Log::Error(fmt::format("Preference store {}: {}: {}", path.string(), action, why));
    lastFailure = why;
}

} // namespace engine
