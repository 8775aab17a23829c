// The program `scripts/kill-test` runs: `write SAVE_FOLDER COMMIT_LOG` hammers the save in that
// folder until it is killed, recording each write the save took; `check SAVE_FOLDER COMMIT_LOG`
// then says whether the save kept every write recorded, and how many there were.
#include "engine/Resources.h"
#include "reliability/CommitLog.h"
#include "reliability/KillCheck.h"
#include "reliability/KillWriter.h"
#include "reliability/OpenedSave.h"

#include <exception>
#include <filesystem>
#include <iostream>
#include <string_view>

namespace {

constexpr int kFaults = 1;
constexpr int kCannotRun = 2;

int Write(const std::filesystem::path& self, const std::filesystem::path& folder,
          const std::filesystem::path& log) {
    reliability::CommitLog commits(log);
    reliability::OpenedSave opened(self, folder);
    // The script waits for this line, so that most of its kills land among the writes.
    std::cout << "writing from " << commits.Last() + 1 << std::endl;
    reliability::KillWriter::Run(opened.Save(), commits, std::nullopt);
    return 0;
}

int Check(const std::filesystem::path& self, const std::filesystem::path& folder,
          const std::filesystem::path& log) {
    const reliability::KillCheck::Result result = reliability::KillCheck::Run(self, folder, log);
    for (const std::string& fault : result.faults) std::cout << "fault: " << fault << '\n';
    std::cout << "committed " << result.committed << '\n';
    return result.faults.empty() ? 0 : kFaults;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4 ||
        (argv[1] != std::string_view("write") && argv[1] != std::string_view("check"))) {
        std::cerr << "usage: " << argv[0] << " write|check SAVE_FOLDER COMMIT_LOG\n";
        return kCannotRun;
    }
    try {
        const std::filesystem::path self = engine::Resources::ExecutablePath(argv[0]);
        return argv[1] == std::string_view("write") ? Write(self, argv[2], argv[3])
                                                    : Check(self, argv[2], argv[3]);
    } catch (const std::exception& fault) {
        std::cerr << argv[0] << ": " << fault.what() << '\n';
        return kCannotRun;
    }
}
