// The second halves of two-process tests. A test starts this same test program with the switch
// --child=<name> (ChildArguments); the program then runs that half instead of the tests and
// exits with its result.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <string>

using ChildMain = std::function<int()>;

inline std::map<std::string, ChildMain>& ChildProcesses() {
  static std::map<std::string, ChildMain> halves;
  return halves;
}

inline bool RegisterChildProcess(const std::string& name, ChildMain main) {
  ChildProcesses()[name] = std::move(main);
  return true;
}

inline QStringList ChildArguments(const std::string& name) {
  return {QString::fromStdString("--child=" + name)};
}

// The exit code of the half named by a --child switch; -1 when there is no such switch.
inline int RunChildProcess(int argc, char** argv) {
  const std::string prefix = "--child=";
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument.rfind(prefix, 0) != 0) continue;
    const auto half = ChildProcesses().find(argument.substr(prefix.size()));
    return half == ChildProcesses().end() ? 127 : half->second();
  }
  return -1;
}
