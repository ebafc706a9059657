/*
 * Defines the same two answers, with discard starting as Yes and remove as No.
 */
#include "shell/Confirmation_Answers.h"

bool gblnDiscardAnswer = true;
bool gblnRemoveAnswer = false;
