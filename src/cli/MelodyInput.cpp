#include "cli/MelodyInput.h"

#include <iostream>

#include "cli/CliMessages.h"
#include "notation/Checking_Melody_Validity.h"

namespace cli {

int ReadMelodyArgument(const Args& args, const char* usage, std::string& strText) {
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    std::cout << UsageLine(usage) << '\n';
    return -1;
  }
  if (args.size() > 1) {
    std::cerr << "tonvale-cli: " << Message(Cause::TooManyMelodyArguments) << '\n'
              << UsageLine(usage) << '\n';
    return kExitUsage;
  }
  strText = args.empty() ? ReadAllStdin() : args[0];
  return kExitOk;
}

bool CheckMelodyOnConsole(ConsoleTextBox& box, bool blnQuietEmpty) {
  const bool blnValid = CheckMelody(box, "");
  // Only a bad entry is selected and focused; an empty or too long melody is not. The checker
  // says nothing of an empty melody.
  if (!blnValid && box.HasFocus()) {
    std::cerr << "selection " << box.SelStart() << ' ' << box.SelLength() << '\n';
  } else if (!blnValid && !blnQuietEmpty &&
             box.Text().find_first_not_of(' ') == std::string::npos) {
    std::cerr << "tonvale-cli: " << Message(Cause::EmptyMelody) << '\n';
  }
  return blnValid;
}

}  // namespace cli
