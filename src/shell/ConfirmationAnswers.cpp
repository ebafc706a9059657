/*
 * Defines the two answers: discard starts as Yes and remove as No.
 */
#include "shell/ConfirmationAnswers.h"

bool gblnDiscardAnswer = true;
bool gblnRemoveAnswer = false;
