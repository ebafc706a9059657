// Runs the built tonvale-cli with arguments and standard input, capturing what it writes.
#pragma once

#include <string>
#include <vector>

struct CliResult {
  int exitCode = -1;
  std::string out;
  std::string err;
};

CliResult RunCli(const std::vector<std::string>& args, const std::string& strInput = "");

// Runs any program (a path) the same way.
CliResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                     const std::string& strInput = "");
