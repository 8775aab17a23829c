/*
 * Prints analytics payloads back as readable records, one tab-separated line each. Run picks
 * standard input, the given file or the log in the save folder, and Decode reads it line by line
 * through AnalyticsLine. Lines that do not decode go to the error stream and turn the exit code to
 * kBadArguments, while a file that cannot be opened ends the run with BadInput.
 */
#include "app/AnalyticsCommand.h"

#include "app/AnalyticsLine.h"
#include "app/BadInput.h"
#include "app/CommandLine.h"
#include "engine/Resources.h"
#include "persistence/Deployment.h"
#include "platform/AnalyticsQueue.h"

#include <fmt/format.h>

#include <fstream>
#include <istream>
#include <ostream>

namespace td {

namespace {

constexpr const char* kStandardInput = "-";

std::ifstream Opened(const std::filesystem::path& path) {
    // Checked ahead of opening so that each cause gets its own message; on some platforms a folder
    // can be opened as a stream and would only fail on reading.
    if (!std::filesystem::exists(path)) throw BadInput(path.string() + ": no such file");
    if (std::filesystem::is_directory(path))
        throw BadInput(path.string() + ": a folder, not a file");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw BadInput(path.string() + ": cannot be read");
    return in;
}

// A field as one cell of a tab-separated line. The ad log's parameter holds tabs and line
// breaks of its own; written as escapes, with the backslash that marks them, they keep each
// record on one line and each field in its column.
std::string Cell(std::string_view field) {
    // Escaping the backslash too keeps a real tab, printed as \t, apart from a backslash and a t
    // that were already in the field, printed as \\t.
    std::string cell;
    for (const char c : field) {
        switch (c) {
        case '\\':
            cell += "\\\\";
            break;
        case '\t':
            cell += "\\t";
            break;
        case '\n':
            cell += "\\n";
            break;
        case '\r':
            cell += "\\r";
            break;
        default:
            cell += c;
        }
    }
    return cell;
}

void Print(const AnalyticsLine::Record& record, std::ostream& out) {
    for (std::size_t field = 0; field < record.size(); ++field) {
        out << (field == 0 ? "" : "\t") << Cell(record[field]);
    }
    out << '\n';
}

// Prints the records of every line of `in`; false when a line did not decode.
bool Decode(std::istream& in, const std::string& name, const Command::Context& context) {
    bool allRead = true;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // The try sits inside the loop so that one bad line does not end the reading. Records
        // returns a line's records together, so a line that fails prints none of them.
        try {
            for (const AnalyticsLine::Record& record : AnalyticsLine::Records(line)) {
                Print(record, context.out);
            }
        } catch (const BadInput& fault) {
            context.err << name << ':' << number << ": " << fault.what() << '\n';
            allRead = false;
        }
    }
    return allRead;
}

} // namespace

AnalyticsCommand::AnalyticsCommand(CLI::App& parent)
    : command(parent.add_subcommand("analytics", "Read what the game reported to analytics")) {
    command->require_subcommand(1);
    CLI::App* decode =
        command->add_subcommand("decode", "Print the records of every payload in a file");
    CLI::Option* fileOption = decode->add_option(
        "file", file,
        fmt::format("Payloads one a line, or an analytics client's log; {} for standard input "
                    "(default: the {} beside the player's own save)",
                    kStandardInput, AnalyticsQueue::kFileName));
    // A named file and a save folder would both say what to read, so the parser refuses the two
    // together.
    options.AddSaveFolderTo(*decode)->excludes(fileOption);
    options.AddDataTo(*decode);
}

int AnalyticsCommand::Run(const Context& context) const {
    const engine::Resources resources(options.DataFolder(context.executable));
    const Deployment deployment(resources);
    if (file == kStandardInput) {
        return Decode(context.in, "standard input", context) ? 0 : CommandLine::kBadArguments;
    }
    const std::filesystem::path path = FileToRead();
    std::ifstream in = Opened(path);
    return Decode(in, path.string(), context) ? 0 : CommandLine::kBadArguments;
}

std::filesystem::path AnalyticsCommand::FileToRead() const {
    if (file) return *file;
    // The save folder is checked only when no file is named, as only then is it read.
    options.CheckSaveFolder();
    return options.SaveFolderOrPlayers() / AnalyticsQueue::kFileName;
}

} // namespace td
