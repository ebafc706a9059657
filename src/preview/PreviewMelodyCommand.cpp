/*
 * Passes a numbered preview command to the one registered player, gfrmPreviewMelodyAMovie; with no
 * player set, or an unknown command, nothing happens.
 */
#include "preview/IPreviewPlayer.h"

IPreviewPlayer* gfrmPreviewMelodyAMovie = nullptr;

void PreviewMelodyCommand(int32_t lngCommand) {
  IPreviewPlayer* player = gfrmPreviewMelodyAMovie;
  if (!player) return;
  switch (lngCommand) {
    case kPreviewLoadMelody:
      player->LoadMelody();
      break;
    case kPreviewUnloadMelody:
      player->UnloadMelody();
      break;
    case kPreviewPlayMelody:
      player->PlayMelody();
      break;
    case kPreviewStopMelody:
      player->StopMelody();
      break;
    default:
      break;
  }
}
