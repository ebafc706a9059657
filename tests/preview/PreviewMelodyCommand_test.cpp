/*
 * Checks that the preview command, given seven numbers in turn, makes exactly four calls on the
 * recording player, in order, and ignores the other numbers.
 */
#include <gtest/gtest.h>

#include <vector>

#include "preview/IPreviewPlayer.h"
#include "support/RecordingPlayers.h"

namespace {

TEST(PreviewMelodyCommand, SelectsTheOperationByNumberAndIgnoresOthers) {
  RecordingPreviewPlayer player;
  gfrmPreviewMelodyAMovie = &player;
  for (int command : {0, 1, 2, 3, 4, 9, -1}) PreviewMelodyCommand(command);
  // Cleared before the local player goes out of scope, so nothing keeps a pointer to it after this
  // test.
  gfrmPreviewMelodyAMovie = nullptr;
  EXPECT_EQ(player.calls, (std::vector<std::string>{"load", "unload", "play", "stop"}));
}

}  // namespace
