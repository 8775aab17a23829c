/*
 * Runs one text through the chosen Tool_RunTime conversion and prints the result with a line
 * break. Run builds the resources and the deployment before it touches standard input, which it
 * reads only when no text argument was given.
 */
#include "app/CodecCommand.h"

#include "app/BadInput.h"
#include "engine/Resources.h"
#include "persistence/CodecError.h"
#include "persistence/Deployment.h"
#include "persistence/Tool_RunTime.h"

#include <istream>
#include <iterator>
#include <ostream>

namespace td {

namespace {

std::string ReadAll(std::istream& in) {
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The pair is tested first, as removing the line feed alone would leave a carriage return
    // behind. Two breaks at the end leave one.
    if (text.ends_with("\r\n")) {
        text.resize(text.size() - 2);
    } else if (text.ends_with('\n')) {
        text.pop_back();
    }
    return text;
}

} // namespace

CodecCommand::CodecCommand(CLI::App& parent)
    : command(
          parent.add_subcommand("codec", "Encode or decode a text as the save and analytics do")) {
    command->add_option("operation", operation, "tofx, fromfx, compress or decompress")
        ->required()
        ->check(CLI::IsMember({"tofx", "fromfx", "compress", "decompress"}));
    command->add_option("text", text, "The text (default: standard input)");
    options.AddDataTo(*command);
}

int CodecCommand::Run(const Context& context) const {
    const engine::Resources resources(options.DataFolder(context.executable));
    const Deployment deployment(resources);
    context.out << Apply(text ? *text : ReadAll(context.in)) << '\n';
    return 0;
}

// The option check admits four names, so the last return is reached for decompress alone. A codec
// failure becomes BadInput, which CommandLine reports with exit code 2.
std::string CodecCommand::Apply(const std::string& input) const {
    try {
        if (operation == "tofx") return Tool_RunTime::ToFX(input);
        if (operation == "fromfx") return Tool_RunTime::FromFX(input);
        if (operation == "compress") return Tool_RunTime::Compress(input);
        return Tool_RunTime::Decompress(input);
    } catch (const CodecError& error) {
        throw BadInput(std::string("cannot decode: ") + error.what());
    }
}

} // namespace td
