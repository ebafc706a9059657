// The user's own melodies folder of an installed copy, where the collection dialogs start.
#pragma once

#include <string>

// Makes strUserFolder when it is missing (with its missing parents, each closed to other users)
// and then, only then, copies the collections (*.mcf) of strExamplesFolder into it, so that the
// user can edit them while the shipped ones stay untouched. A folder that exists is left as it
// is: the copies are made once, and an example the user removed stays removed. No file is ever
// written over, and a copy that fails part way is removed. Returns the number of copies made.
int PrepareUserMelodies(const std::string& strExamplesFolder, const std::string& strUserFolder);
