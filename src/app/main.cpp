/*
 * Hands the arguments to CommandLine::Run and exits with its result.
 */
#include "app/CommandLine.h"

int main(int argc, char** argv) {
    return td::CommandLine::Run(argc, argv);
}
