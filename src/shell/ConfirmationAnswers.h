// The answers the two confirmation windows leave for their callers: true for Yes, false for No.
// Each keeps its last value until the next answer.
#pragma once

extern bool gblnDiscardAnswer;  // "Melody has changed. Do you want to discard changes ?"
extern bool gblnRemoveAnswer;   // "Are you sure you want to remove the selected melody ?"
